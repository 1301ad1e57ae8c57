// The layout file: every rectangle the game draws, per sheet, in one place. The game code reads
// it through a generated header (constants and grid functions); the sheet manifests place their
// art at its frames, and compiling a sheet proves every frame has art.
//
// One declaration a line, '#' starts a comment:
//   sheet KEY SURFACE FILE [resource]     a sheet: its key (lower_case, the header's namespace),
//                                         its surface slot, and the bitmap file under the data
//                                         folder (or the bitmap resource's name)
//   KEY NAME L T R B [MARK]               a single frame (right and bottom exclusive)
//   KEY NAME grid L T W H COLUMNS COUNT [step SX SY] [MARK...]
//                                         COUNT cells of W x H; cell i is at
//                                         (L + (i % COLUMNS) * SX, T + (i / COLUMNS) * SY),
//                                         where the step SX, SY is W, H unless given
// NAME is CamelCase. A MARK says what a frame may hold instead of art:
//   blank      nothing is checked (a frame the code never draws, or one that overlaps others)
//   empty      the frame must be wholly transparent (drawn, but must show nothing)
// On a grid a mark may name cells: "empty=0", "blank=7-11,14". Without a list it covers every
// cell. A frame of no area (R = L or B = T) must be marked.
#pragma once

#include <string>
#include <vector>

#include "graphics/bmp.h"

enum LayoutMark : int { MarkArt = 0, MarkBlank = 1, MarkEmpty = 2 };

struct LayoutRect {
  int left, top, right, bottom;
};

struct LayoutFrame {
  std::string name;
  bool grid = false;
  LayoutRect rect = {0, 0, 0, 0};  // single frame, or the grid's first cell
  int columns = 1;
  int count = 1;
  int step_x = 0, step_y = 0;     // grid: distance between cells
  std::vector<LayoutMark> marks;  // one per cell
  int line = 0;

  LayoutRect Cell(int i) const;
};

struct LayoutSheet {
  std::string key;
  int surface = 0;
  std::string file;  // as written: "GUI\ArmsImg"
  bool resource = false;
  int line = 0;
  std::vector<LayoutFrame> frames;

  const LayoutFrame* Find(const std::string& name) const;
};

struct Layout {
  std::string path;  // the file it was read from, for messages
  std::vector<LayoutSheet> sheets;

  const LayoutSheet* Find(const std::string& key) const;
};

// Errors read "file:line: what is wrong".
bool ParseLayout(const std::string& text, const std::string& file, Layout* out, std::string* error);
bool LoadLayout(const std::string& path, Layout* out, std::string* error);

// The C++ header the game includes: namespace layout::KEY per sheet with kSurface, kFile,
// a constexpr Rect per single frame, and NAME(i) with kNAMECount per grid; plus the tables
// layout::kSheets and layout::kFrames (every cell, with its mark) for checks that walk them all.
std::string GenerateLayoutHeader(const Layout& layout, const std::string& source_name);

// Checks `image` against every frame of the sheet: inside the picture, art where the frame must
// have art (an opaque, non-black pixel), none where it must be empty. Errors name the layout's
// file and the frame's line.
bool CheckLayoutFrames(const Layout& layout, const LayoutSheet& sheet, const Image& image,
                       std::string* error);

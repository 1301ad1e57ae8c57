// Galleries: for one sprite sheet, a test stage that places every character type the sheet
// holds in a pen of its own (walls, a flat floor, a slope and a pool), runs it headless on the
// build's data with the game's own passes, checks every picture each character shows, and
// draws the whole stage at chosen frames.
//
// A gallery file (tests/fixtures/galleries/NAME.txt), one statement a line, '#' comments:
//   sheet SURFACE [NAME]   the sheet the types draw from: 20 symbols, 23 cast, or a stage sheet
//                          (21, 22) with the name of its file, "Npc\Npc<NAME>"
//   beside SURFACE NAME    the stage's other sheet (21 or 22, not the gallery's), loaded for the
//                          characters the types spawn that draw from it
//   frames N               frames to run (default 600)
//   shots F...             frames drawn whole (default: the last)
//   visit N                frames the player stands in each pen before going on (default 40)
//   type T [right] [direction D] [event E] [flag F] [rowsheet S] [invisible] [close]
//                          a type of the sheet, facing left unless `right` (or made with the
//                          direction value D, for a type that reads more from it), with the
//                          event and flag numbers given; `rowsheet S` for a type whose table
//                          row names sheet S but which draws from this one (its routine
//                          switches sheets); `invisible` for a type that draws nothing; `close`
//                          for one the player must stand right by (he stands on its spot in its
//                          pen). A type may be listed more than once (both facings, other events).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/types.h"

struct GalleryEntry {
  int32_t type = 0;
  int32_t direction = 0;
  int32_t event = 0;
  int32_t flag = 0;
  int row_sheet = -1;  // the sheet its table row names, when not the gallery's
  bool invisible = false;
  bool close = false;
  int line = 0;
};

struct Gallery {
  std::string name;  // the file's base name
  int surface = -1;
  std::string sheet;        // the stage sheet's name, for surfaces 21 and 22
  int beside_surface = -1;  // the stage's other sheet, if one is named
  std::string beside_sheet;
  int frames = 600;
  std::vector<int> shots;
  int visit = 40;
  std::vector<GalleryEntry> types;
};

// Errors read "file:line: what is wrong".
bool ParseGallery(const std::string& text, const std::string& file, Gallery* out,
                  std::string* error);
bool ReadGalleryFile(const std::string& path, Gallery* out, std::string* error);

struct GalleryPicture {
  int frame = 0;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

struct GalleryResult {
  // What went wrong in the run, one line each: a type that could not be placed, lives on
  // another sheet or never showed a picture, and every picture that lies outside its sheet,
  // outside every frame the layout gives the sheet, or shows no art.
  std::vector<std::string> problems;
  std::vector<GalleryPicture> pictures;  // one per shot, in order
  int pictures_checked = 0;              // distinct (type, rectangle) pairs seen
};

// Runs the gallery with `home` as the executable's folder, whose "data" is the build's data
// folder. The game's globals are left as the run ends. False, with the reason, when the game
// cannot be set up (no data, no table); a run that goes wrong still returns true, with its
// problems.
bool RunGallery(const Gallery& gallery, const std::string& home, GalleryResult* out,
                std::string* error);

// What is wrong with a character of `type` showing rectangle r of the loaded sheet in
// `surface` (whose file is sheet_file, "" for a shared sheet): outside the sheet, in no frame
// of the sheet's layout, or no art in an art frame; "" when nothing is. A frame the layout marks
// as showing nothing may show nothing.
std::string GalleryPictureProblem(int32_t type, int surface, const Rect& r,
                                  const std::string& sheet_file);

// One picture of the run: its shots (each under a strip naming the gallery and the frame)
// stacked top to bottom.
GalleryPicture ContactSheet(const GalleryResult& result);

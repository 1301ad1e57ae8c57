/*
 * Puts character types on show in a built stage, runs the game's frame steps over them without a
 * window, and reports pictures that do not fit their sheets. ParseGallery turns a text into a
 * Gallery; RunGallery sets up the game, gives each listed type a pen, steps the frames and gathers
 * problems and drawings in a GalleryResult. On the way PictureCheck hands each new picture to
 * GalleryPictureProblem, and DrawStage copies the stage at the chosen frames, which ContactSheet
 * can stack into one image. The run works on the game's globals (CurrentMap, GamePlayer, Npcs), so
 * two runs must not overlap.
 */
#include "gallery/gallery.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "audio/sound.h"
#include "common/folders.h"
#include "common/game_state.h"
#include "common/random.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/keys.h"
#include "npc/angle.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "platform/headless/headless.h"
#include "player/contact.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "save/play_state.h"
#include "script/script.h"
#include "script/tsc_codec.h"
#include "shell/game.h"
#include "world/background.h"
#include "world/map.h"

namespace {

// A pen per type, in rows of kPensPerRow; tile numbers are the attribute codes themselves.
//   row 0        the ceiling
//   rows 1-5     air between the walls (columns 0 and 11)
//   row 6        a slope falling from the left wall (columns 1-2), the type at column 6,
//                a pool (columns 8-10, rows 6 and 7)
//   row 7        the floor (columns 1-7)
//   row 8        solid ground under everything
constexpr int kPenWidth = 12;
constexpr int kPenHeight = 9;
constexpr int kPensPerRow = 6;
constexpr int kTypeColumn = 6;
constexpr int kVisitColumn = 4;  // 32 px left of the type: inside most of its ranges
constexpr int kStandRow = 6;

constexpr uint8_t kAir = 0x00;
constexpr uint8_t kSolid = 0x41;
constexpr uint8_t kWater = 0x02;
constexpr uint8_t kSlopeHigh = 0x54;  // with 0x55 to its right: a ramp rising toward the left
constexpr uint8_t kSlopeLow = 0x55;

constexpr int kScreenW = 320;
constexpr int kScreenH = 240;
constexpr int kLabelStrip = 14;  // the strip above each drawing that names it

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

// Accepts an optional minus and digits only; "+5", "-" and "3x" are refused and leave *out alone.
// The limit of 9 characters, the minus included, keeps std::stoi within an int: the largest value
// is 999999999.
bool ParseNumber(const std::string& word, int* out) {
  if (word.empty() || word.size() > 9) return false;
  size_t i = word[0] == '-' ? 1 : 0;
  if (i == word.size()) return false;
  for (size_t k = i; k < word.size(); ++k) {
    if (word[k] < '0' || word[k] > '9') return false;
  }
  *out = std::stoi(word);
  return true;
}

// The order of the tests matters: the border wins over everything, and the pool is tested before
// the floor, so at row 7 columns 8-10 are water cut into the floor rather than solid.
uint8_t PenTile(int x, int y) {
  if (y == 0 || y == kPenHeight - 1 || x == 0 || x == kPenWidth - 1) return kSolid;
  if (x >= 8 && x <= 10 && (y == 6 || y == 7)) return kWater;
  if (y == 7) return kSolid;
  if (y == 6 && x == 1) return kSlopeHigh;
  if (y == 6 && x == 2) return kSlopeLow;
  return kAir;
}

// Sizes the map to whole rows of pens and repeats the pen pattern over it. Eight pens give 6
// columns and (8 + 5) / 6 = 2 rows, so 72 x 18 tiles, the last four pens standing empty. A count
// of 0 still builds one pen. Each attribute is set to its own index, which is what lets a tile
// number serve as its attribute code.
void BuildStage(int pens) {
  const int columns = pens < kPensPerRow ? (pens < 1 ? 1 : pens) : kPensPerRow;
  const int rows = (pens + kPensPerRow - 1) / kPensPerRow;
  CurrentMap.width = static_cast<int16_t>(columns * kPenWidth);
  CurrentMap.height = static_cast<int16_t>((rows < 1 ? 1 : rows) * kPenHeight);
  for (int a = 0; a < MapAttributeCount; ++a) CurrentMap.attributes[a] = static_cast<uint8_t>(a);
  for (int y = 0; y < CurrentMap.height; ++y) {
    for (int x = 0; x < CurrentMap.width; ++x) {
      CurrentMap.tiles[x + y * CurrentMap.width] = PenTile(x % kPenWidth, y % kPenHeight);
    }
  }
}

// The tileset: the pens' four tiles, drawn so the stage reads at a glance.
void PaintTileset() {
  MakeGenericSurface(256, 256, SurfTileset, false);
  Surface* s = GetSurface(SurfTileset);
  const int m = Magnification();
  // Tiles that are not painted below, air among them, stay at 0.
  std::fill(s->pixels.begin(), s->pixels.end(), 0u);
  // Sets one pixel of a tile in the 16-tiles-wide sheet, as an m x m block at magnification m.
  // Tile 0x41 is 65, so its corner lies at (65 % 16 * 16, 65 / 16 * 16) = (16, 64).
  auto put = [&](int tile, int x, int y, uint32_t rgb) {
    const int left = (tile % 16) * 16, top = (tile / 16) * 16;
    for (int dy = 0; dy < m; ++dy) {
      for (int dx = 0; dx < m; ++dx) {
        s->pixels[((top + y) * m + dy) * s->width + (left + x) * m + dx] =
            static_cast<uint32_t>(ToSurfaceColor(rgb));
      }
    }
  };
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      put(kSolid, x, y, y == 0 || x == 0 ? 0x9C9C9C : (x + y) % 7 == 0 ? 0x505050 : 0x707070);
      put(kWater, x, y, (x + y * 3) % 11 == 0 ? 0xD0A060 : 0x904818);
      // 0x54 falls from 8 px above the centre row at its left to its middle at its right; 0x55
      // carries on down to its bottom edge.
      if (y >= x / 2) put(kSlopeHigh, x, y, y == x / 2 ? 0x9C9C9C : 0x707070);
      // The two ramps join without a step: 0x54 ends at row 15 / 2 = 7 in its last column, and
      // 0x55 begins at row 8 in its first.
      if (y >= 8 + x / 2) put(kSlopeLow, x, y, y == 8 + x / 2 ? 0x9C9C9C : 0x707070);
    }
  }
  ScanTileset();
}

// Gives the script engine a script with the single event 0000, which ends at once. LoadScriptBytes
// is handed scrambled bytes, so a change to the text belongs before the ScrambleScript call.
bool LoadEmptyScript() {
  std::string text = "#0000\r\n<END\r\n";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  ScrambleScript(bytes.data(), bytes.size());
  return LoadScriptBytes(bytes.data(), bytes.size(), "gallery");
}

// A position in tiles of the whole stage; callers scale it to pixels or subpixels themselves.
struct PenPlace {
  int32_t x;
  int32_t y;
};

// Turns a tile inside a pen into a tile of the stage. Pen 7 is the second pen of the second row,
// so its column 6, row 6 is (12 + 6, 9 + 6) = (18, 15).
PenPlace PenTileAt(int pen, int column, int row) {
  return {(pen % kPensPerRow) * kPenWidth + column, (pen / kPensPerRow) * kPenHeight + row};
}

// A type outside the name table gets its number alone, so a message can be made for a bad type
// without reading past the table.
std::string TypeLabel(int32_t type) {
  std::string s = std::to_string(type);
  if (type >= 0 && type < static_cast<int32_t>(kNpcTypeCount))
    s += std::string(" ") + kNpcTypeNames[type];
  return s;
}

// The layout's frames of the sheet in `surface` loaded from `file` (those of every sheet of
// that surface when none names the file).
std::vector<const layout::FrameEntry*> SheetFrames(int surface, const std::string& file) {
  std::vector<const layout::FrameEntry*> named, any;
  for (const layout::FrameEntry& f : layout::kFrames) {
    const layout::SheetEntry& s = layout::kSheets[f.sheet];
    if (s.surface != surface) continue;
    any.push_back(&f);
    // File names are compared without regard to case. The pointers kept here lead into
    // layout::kFrames, so the caller frees nothing.
    if (strcasecmp(s.file, file.c_str()) == 0) named.push_back(&f);
  }
  return named.empty() ? any : named;
}

// Judges each distinct picture once in a run, so a character that shows the same bad frame for a
// hundred frames gives one problem. It writes into the GalleryResult it was given, which must
// outlive it. SetSheetFile has to come before the first Check of that surface, since a picture
// already seen is not judged again.
class PictureCheck {
 public:
  explicit PictureCheck(GalleryResult* out) : out_(out) {}
  void SetSheetFile(int surface, const std::string& file) { files_[surface] = file; }

  void Check(const Npc& n) {
    const Rect& r = n.spriteRect;
    // An empty or reversed rectangle counts as showing nothing and is not an error here;
    // RunGallery reports a type that never gets past this state.
    if (r.right <= r.left || r.bottom <= r.top) return;
    // The type is part of the key, so two types sharing a picture are both checked and each is
    // named in its own message.
    if (!seen_.insert({n.type, n.surface, r.left, r.top, r.right, r.bottom}).second) return;
    ++out_->pictures_checked;
    // A surface with no file set passes an empty name, and SheetFrames then falls back to the
    // frames of that surface when no sheet matches it.
    auto file = files_.find(n.surface);
    const std::string problem = GalleryPictureProblem(
        n.type, n.surface, r, file == files_.end() ? std::string() : file->second);
    if (!problem.empty()) out_->problems.push_back(problem);
  }

 private:
  GalleryResult* out_;
  std::map<int, std::string> files_;
  std::set<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>> seen_;
};

// Text in the game's font as pixels (0 where nothing is drawn), drawn on the map canvas.
std::vector<uint32_t> TextPixels(const std::string& text, int width, int height) {
  // The map canvas serves as scratch space and loses what it held. If it does not exist, the
  // result is all zeros, which Overlay treats as nothing to draw.
  Surface* canvas = GetSurface(SurfMapCanvas);
  std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0);
  if (canvas == nullptr || !canvas->exists) return out;
  std::fill(canvas->pixels.begin(), canvas->pixels.end(), 0u);
  DrawTextToSurface(0, 0, text.c_str(), 0x00FFFFFF, SurfMapCanvas);
  const int m = Magnification();
  for (int y = 0; y < height && y * m < canvas->height; ++y) {
    for (int x = 0; x < width && x * m < canvas->width; ++x) {
      // Takes one pixel from each m x m block, which brings the text back to its size at
      // magnification 1.
      out[y * width + x] = canvas->pixels[(y * m) * canvas->width + x * m];
    }
  }
  return out;
}

// Copies the non-zero pixels of px onto the picture. Each pixel is clipped by itself, so a label
// may hang over an edge.
void Overlay(GalleryPicture* p, const std::vector<uint32_t>& px, int w, int h, int at_x, int at_y) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int tx = at_x + x, ty = at_y + y;
      if (px[y * w + x] != 0 && tx >= 0 && ty >= 0 && tx < p->width && ty < p->height) {
        p->pixels[ty * p->width + tx] = px[y * w + x];
      }
    }
  }
}

// The whole stage as the action loop draws it, one screen at a time, with each pen's label,
// under a strip naming the frame.
GalleryPicture DrawStage(int frame, const Gallery& g) {
  // The picture is built at magnification 1 whatever the display uses. For 8 types the stage is
  // 1152 x 288 pixels and the picture 1152 x 302 with the strip; it takes 4 screens across and 2
  // down, of which the last one adds only 192 x 48 pixels.
  GalleryPicture p;
  p.frame = frame;
  p.width = CurrentMap.width * 16;
  const int map_height = CurrentMap.height * 16;
  p.height = kLabelStrip + map_height;
  p.pixels.assign(static_cast<size_t>(p.width) * p.height, 0x00303030);
  const uint32_t fill = static_cast<uint32_t>(ToSurfaceColor(0x281810));
  const Surface& back = BackBuffer();
  const int m = Magnification();
  for (int cy = 0; cy < map_height; cy += kScreenH) {
    for (int cx = 0; cx < p.width; cx += kScreenW) {
      const int32_t x = cx * kSubpixelsPerPixel, y = cy * kSubpixelsPerPixel;
      // Covers what the previous screen left in the back buffer. The calls that follow paint from
      // back to front, so a later one covers an earlier one.
      FillRect(GameClipRect, fill);
      DrawMapBack(x, y);
      DrawNpcs(x, y);
      DrawPlayer(x, y);
      DrawMapCurrents(x, y);
      DrawMapFront(x, y);
      DrawCarets(x, y);
      // The picture's edge cuts the last screen of a row or column short.
      for (int sy = 0; sy < kScreenH && cy + sy < map_height; ++sy) {
        for (int sx = 0; sx < kScreenW && cx + sx < p.width; ++sx) {
          p.pixels[(kLabelStrip + cy + sy) * p.width + cx + sx] =
              back.pixels[(sy * m) * back.width + sx * m];
        }
      }
    }
  }
  // The labels go on after the screens are copied, because the pen labels lie inside the stage
  // area and the copying would overwrite them.
  const int strip_w = p.width < 316 ? p.width : 316;
  Overlay(&p, TextPixels(g.name + ", frame " + std::to_string(frame), strip_w, 12), strip_w, 12, 4,
          1);
  for (size_t i = 0; i < g.types.size(); ++i) {
    const PenPlace at = PenTileAt(static_cast<int>(i), 0, 0);
    // A pen is 192 pixels wide, so a label of 184 leaves 4 free on either side. With its top 2
    // pixels down and a height of 12 it stays within the ceiling tile row.
    const int w = kPenWidth * 16 - 8, h = 12;
    const GalleryEntry& e = g.types[i];
    const std::string label = TypeLabel(e.type) + (e.direction == 2 ? " (right)" : "");
    Overlay(&p, TextPixels(label, w, h), w, h, at.x * 16 + 4, kLabelStrip + at.y * 16 + 2);
  }
  return p;
}

}  // namespace

// Returns an empty string for a good picture, otherwise a sentence naming the first test it fails.
// The order is needed: the surface number is checked before it is used for a lookup, and the
// surface must be loaded and the rectangle inside it before its pixels are read. The rectangle is
// in unmagnified pixels.
std::string GalleryPictureProblem(int32_t type, int surface, const Rect& r,
                                  const std::string& sheet_file) {
  std::ostringstream what;
  what << "type " << TypeLabel(type) << " shows (" << r.left << ", " << r.top << ", " << r.right
       << ", " << r.bottom << ") of sheet " << surface;
  if (surface < 0 || surface >= kSurfaceCount) return what.str() + ", which is no surface";
  const SurfaceInfo& info = GetSurfaceInfo(surface);
  const Surface* s = GetSurface(surface);
  if (s == nullptr || !s->exists) return what.str() + ", which is not loaded";
  if (r.left < 0 || r.top < 0 || r.right > info.width || r.bottom > info.height) {
    return what.str() + ": outside the sheet (" + std::to_string(info.width) + " x " +
           std::to_string(info.height) + ")";
  }
  const std::vector<const layout::FrameEntry*> frames = SheetFrames(surface, sheet_file);
  const layout::FrameEntry* in = nullptr;
  // One frame must hold the whole rectangle; a picture that straddles two neighbouring frames is
  // in neither.
  for (const layout::FrameEntry* f : frames) {
    if (r.left >= f->rect.left && r.top >= f->rect.top && r.right <= f->rect.right &&
        r.bottom <= f->rect.bottom) {
      in = f;
      break;
    }
  }
  // A surface for which the layout has no frames skips this test and goes on to the search for
  // art.
  if (!frames.empty() && in == nullptr) return what.str() + ": in no frame of the sheet's layout";
  // Only frames marked FrameArt must have something drawn in them; with another mark, lying inside
  // the frame is enough.
  if (in != nullptr && in->mark != layout::FrameArt) return "";
  const int m = Magnification();
  // A single non-zero pixel is enough to pass. At magnification 2 a rectangle from 16 to 32 is
  // searched from pixel 32 up to, but not including, 64.
  for (int y = r.top * m; y < r.bottom * m && y < s->height; ++y) {
    for (int x = r.left * m; x < r.right * m && x < s->width; ++x) {
      if (s->pixels[y * s->width + x] != 0) return "";
    }
  }
  return what.str() + ": no art there";
}

// Reads one statement a line into *out, which is cleared first and may be partly filled when false
// is returned. Statements may come in any order: a repeated one replaces the earlier values,
// except type, which adds an entry. Checks that compare two statements therefore wait until the
// whole text is read.
bool ParseGallery(const std::string& text, const std::string& file, Gallery* out,
                  std::string* error) {
  *out = Gallery();
  // The gallery's name is the file name without folders or its last extension: "a/b/frogs.txt"
  // gives "frogs".
  const size_t slash = file.find_last_of('/');
  std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = base.rfind('.');
  out->name = dot == std::string::npos ? base : base.substr(0, dot);
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    // A # starts a comment wherever it stands, even inside a word.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words_in(line);
    std::vector<std::string> w;
    for (std::string word; words_in >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string at = Where(file, line_no);
    int n = 0;
    if (w[0] == "sheet") {
      if (w.size() < 2 || w.size() > 3 || !ParseNumber(w[1], &n) || n < 0 || n >= kSurfaceCount) {
        *error = at + "sheet needs a surface 0 to 39 and, for a stage sheet, its name";
        return false;
      }
      const bool stage = n == SurfStageNpc1 || n == SurfStageNpc2;
      // The two stage slots must have a file name and the other surfaces must not, so the
      // statement is wrong exactly when these two facts differ.
      if (stage != (w.size() == 3)) {
        *error = at + (stage ? "a stage sheet (21, 22) needs the name of its file"
                             : "only a stage sheet (21, 22) takes a name");
        return false;
      }
      out->surface = n;
      if (stage) out->sheet = w[2];
    } else if (w[0] == "beside") {
      if (w.size() != 3 || !ParseNumber(w[1], &n) || (n != SurfStageNpc1 && n != SurfStageNpc2)) {
        *error = at + "beside needs the other stage sheet (21 or 22) and its name";
        return false;
      }
      out->beside_surface = n;
      out->beside_sheet = w[2];
    } else if (w[0] == "frames" || w[0] == "visit") {
      if (w.size() != 2 || !ParseNumber(w[1], &n) || n < 1 || n > 100000) {
        *error = at + w[0] + " needs a number 1 to 100000";
        return false;
      }
      (w[0] == "frames" ? out->frames : out->visit) = n;
    } else if (w[0] == "shots") {
      // A second shots line replaces the first. With no numbers after the word the list stays
      // empty and the default at the end applies.
      out->shots.clear();
      for (size_t i = 1; i < w.size(); ++i) {
        if (!ParseNumber(w[i], &n) || n < 1) {
          *error = at + "shot \"" + w[i] + "\" is not a frame number from 1";
          return false;
        }
        out->shots.push_back(n);
      }
    } else if (w[0] == "type") {
      GalleryEntry e;
      // The line is kept so that problems found while running can point back to the text.
      e.line = line_no;
      if (w.size() < 2 || !ParseNumber(w[1], &n) || n < 0 || n >= static_cast<int>(kNpcTypeCount)) {
        *error = at + "type needs a type number 0 to " + std::to_string(kNpcTypeCount - 1);
        return false;
      }
      e.type = n;
      // Options are read from left to right and a later one wins: "right direction 0" ends with
      // direction 0. A keyword whose number is absent or malformed matches no branch and is
      // reported as unknown.
      for (size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "right") {
          e.direction = 2;
        } else if (w[i] == "invisible") {
          e.invisible = true;
        } else if (w[i] == "close") {
          e.close = true;
        } else if ((w[i] == "event" || w[i] == "flag" || w[i] == "direction") && i + 1 < w.size() &&
                   ParseNumber(w[i + 1], &n)) {
          (w[i] == "event" ? e.event : w[i] == "flag" ? e.flag : e.direction) = n;
          // Steps over the number that was just read with its keyword.
          ++i;
        } else if (w[i] == "rowsheet" && i + 1 < w.size() && ParseNumber(w[i + 1], &n) && n >= 0 &&
                   n < kSurfaceCount) {
          e.row_sheet = n;
          ++i;
        } else {
          *error = at + "unknown \"" + w[i] +
                   "\" (right, invisible, close, event N, flag N, direction N, rowsheet N)";
          return false;
        }
      }
      out->types.push_back(e);
    } else {
      *error =
          at + "unknown statement \"" + w[0] + "\" (sheet, beside, frames, shots, visit, type)";
      return false;
    }
  }
  if (out->surface < 0) {
    *error = Where(file, line_no) + "no sheet is named";
    return false;
  }
  if (out->types.empty()) {
    *error = Where(file, line_no) + "no type is listed";
    return false;
  }
  // Both sheets in one slot would leave only the one loaded last.
  if (out->beside_surface >= 0 && out->beside_surface == out->surface) {
    *error =
        file + ": the sheet beside is in the gallery's own slot " + std::to_string(out->surface);
    return false;
  }
  // A shot past the end would never be drawn, so it is refused here instead of silently giving no
  // picture.
  for (int shot : out->shots) {
    if (shot > out->frames) {
      *error = file + ": shot " + std::to_string(shot) + " lies after the last frame " +
               std::to_string(out->frames);
      return false;
    }
  }
  // Without any shots, the last frame alone is drawn.
  if (out->shots.empty()) out->shots.push_back(out->frames);
  return true;
}

bool ReadGalleryFile(const std::string& path, Gallery* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  return ParseGallery(std::string(std::istreambuf_iterator<char>(in), {}), path, out, error);
}

// Returns false only when the game cannot be set up; what is wrong with the characters goes into
// out->problems and still returns true. The gallery must have at least one type and a visit of 1
// or more, as ParseGallery ensures, because both are divisors in the frame loop.
bool RunGallery(const Gallery& g, const std::string& home, GalleryResult* out, std::string* error) {
  *out = GalleryResult();
  HeadlessReset(home);
  SetProgramFolders(home);
  if (!InitDisplay(DisplayWindowed1x, 0)) {
    *error = "the display cannot be made";
    return false;
  }
  InitSound();
  CreateTextFont("");
  InitAngleTables();
  // From here on ok guards each step, so a failure skips the rest of the setup and *error keeps
  // the message of the first one.
  bool ok = LoadSharedData();
  if (!ok) *error = "the shared sheets cannot be loaded from " + DataFolder();
  if (ok && !LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str())) {
    *error = "the character table cannot be loaded from " + DataFolder();
    ok = false;
  }
  if (ok && (!InitScriptEngine() || !InitWorld() || !LoadEmptyScript())) {
    *error = "the script engine or the map cannot be set up";
    ok = false;
  }
  PictureCheck check(out);
  if (ok && !g.sheet.empty()) {
    const std::string file = "Npc\\Npc" + g.sheet;
    if (!ReloadSurfaceFromFile(file.c_str(), g.surface)) {
      *error = "the stage sheet " + file + " cannot be loaded";
      ok = false;
    }
    // The same string that loaded the sheet is used to find its frames in the layout, so both must
    // keep the form "Npc\Npc" plus the name.
    check.SetSheetFile(g.surface, file);
  }
  if (ok && !g.beside_sheet.empty()) {
    const std::string file = "Npc\\Npc" + g.beside_sheet;
    if (!ReloadSurfaceFromFile(file.c_str(), g.beside_surface)) {
      *error = "the stage sheet " + file + " cannot be loaded";
      ok = false;
    }
    check.SetSheetFile(g.beside_surface, file);
  }
  if (ok) {
    PaintTileset();
    BuildStage(static_cast<int>(g.types.size()));
    BackgroundType = BackgroundNone;
    GameStateFlags = StateWorldUpdate | StatePlayerControl;
    ResetPlayerState();
    InitPlayer();
    // The frame loop refills life from this value.
    GamePlayer.maxLife = 1000;
    ResetPlayState();
  }
  if (!ok) {
    FreeNpcTypeTable();
    EndScriptEngine();
    EndWorld();
    EndSound();
    EndDisplay();
    return false;
  }

  for (size_t i = 0; i < g.types.size(); ++i) {
    const GalleryEntry& e = g.types[i];
    const std::string at = g.name + ":" + std::to_string(e.line) + ": type " + TypeLabel(e.type);
    const NpcTypeInfo* row = GetNpcTypeInfo(e.type);
    // A type is expected to draw from the gallery's own sheet unless its line names another with
    // rowsheet. A mismatch is reported, but the type is still placed and watched.
    const int row_sheet = e.row_sheet >= 0 ? e.row_sheet : g.surface;
    if (row != nullptr && row->surface != row_sheet) {
      out->problems.push_back(at + " draws from sheet " + std::to_string(row->surface) +
                              (e.row_sheet >= 0 ? ", not the rowsheet " : ", not this gallery's ") +
                              std::to_string(row_sheet));
    }
    const PenPlace t = PenTileAt(static_cast<int>(i), kTypeColumn, kStandRow);
    Npc* n = SpawnNpc(e.type, t.x * kSubpixelsPerTile, t.y * kSubpixelsPerTile, 0, 0, e.direction,
                      nullptr, kPlacedNpcFirstSlot);
    // One type that cannot be placed does not end the run; its pen stays empty and the others go
    // on.
    if (n == nullptr) {
      out->problems.push_back(at + " cannot be placed");
      continue;
    }
    n->eventId = e.event;
    n->flagId = e.flag;
  }

  // Kept by type number, not by pen: when a type is listed twice, one of the two showing a picture
  // counts for both.
  std::set<int32_t> drew;
  // As a set, the shots are drawn in frame order and once each, however the text lists them.
  std::set<int> shots(g.shots.begin(), g.shots.end());
  const int pens = static_cast<int>(g.types.size());
  for (int frame = 1; frame <= g.frames; ++frame) {
    // The player stays g.visit frames with each pen in turn, then starts over. With a visit of 50
    // and 3 pens, frames 1-50 are at pen 0, 51-100 at pen 1, 101-150 at pen 2, and frame 151 is
    // back at pen 0. He is placed only on the first frame of a visit and is free to be moved after
    // that.
    if ((frame - 1) % g.visit == 0) {
      const int pen = (frame - 1) / g.visit % pens;
      // With "close" he stands on the type's own tile, otherwise two tiles to its left.
      const PenPlace v = PenTileAt(pen, g.types[pen].close ? kTypeColumn : kVisitColumn, kStandRow);
      SetPlayerPosition(v.x * kSubpixelsPerTile, v.y * kSubpixelsPerTile);
    }
    // The player only looks on: he is never worn down, never drowns, and presses nothing.
    GamePlayer.life = GamePlayer.maxLife;
    GamePlayer.air = 1000;
    KeyHeld = 0;
    KeyTrigger = 0;
    // Everything acts before anything collides, and the player's hit flags are cleared between the
    // two, ahead of this frame's collision calls. The pictures are looked at only after these
    // steps, as they stand when the frame is drawn.
    PlayerAct(true);
    ActStars();
    ActNpcs();
    ActDamageNumbers();
    ClearPlayerHitFlags();
    CollidePlayerWithMap();
    CollidePlayerWithNpcs();
    CollidePlayerWithBoss();
    CollideNpcsWithMap();
    CollideBossWithMap();
    ActCarets();
    AnimatePlayer(true);
    // Goes through the living characters in Npcs, not just the placed ones, so whatever the types
    // spawn is checked too.
    for (const Npc& n : Npcs) {
      if (!(n.status & NpcAlive)) continue;
      check.Check(n);
      const Rect& r = n.spriteRect;
      // Check returns nothing about emptiness, so the test is repeated here to note which types
      // have shown something.
      if (r.right > r.left && r.bottom > r.top) drew.insert(n.type);
    }
    if (shots.count(frame)) out->pictures.push_back(DrawStage(frame, g));
  }
  // Types marked invisible are expected to show nothing and are left out.
  for (const GalleryEntry& e : g.types) {
    if (!e.invisible && !drew.count(e.type)) {
      out->problems.push_back(g.name + ":" + std::to_string(e.line) + ": type " +
                              TypeLabel(e.type) + " never showed a picture");
    }
  }

  FreeNpcTypeTable();
  EndScriptEngine();
  EndWorld();
  ReleaseTextFont();
  EndSound();
  EndDisplay();
  return true;
}

// Stacks the pictures from top to bottom in the order they were drawn. The sheet is as wide as the
// widest one, and beside a narrower one the dark fill stays visible.
GalleryPicture ContactSheet(const GalleryResult& result) {
  GalleryPicture sheet;
  for (const GalleryPicture& p : result.pictures) {
    if (p.width > sheet.width) sheet.width = p.width;
    sheet.height += p.height;
  }
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0x00101010);
  int y = 0;
  for (const GalleryPicture& p : result.pictures) {
    for (int row = 0; row < p.height; ++row) {
      // Copied row by row because a picture may be narrower than the sheet, so their rows start at
      // different strides.
      std::memcpy(&sheet.pixels[static_cast<size_t>(y + row) * sheet.width],
                  &p.pixels[static_cast<size_t>(row) * p.width], sizeof(uint32_t) * p.width);
    }
    y += p.height;
  }
  // The sheet takes the frame number of its last picture.
  if (!result.pictures.empty()) sheet.frame = result.pictures.back().frame;
  return sheet;
}

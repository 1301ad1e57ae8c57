/*
 * Parses text pictures and fonts, runs a sheet manifest line by line on one in-memory image,
 * checks its frames and encodes images as BMP bytes. BuildSheet drives the manifest: it splits
 * each line into words and passes drawing directives to Place, Copy or WriteText, which share the
 * sheet, its layout and the parsed fonts through Manifest. Place and Copy go through Stamped for
 * their options, WriteText composes its own line image, and both paths end in Stamp. Directives
 * draw at once, so order matters: later ones cover earlier ones. Failures return false with a
 * message in *error, and outputs may be partly filled by then.
 */
#include "picture/picture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "toolkit/png_io.h"

namespace {

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

// An empty file is no failure here: it gives an empty text, and the parsers then report what is
// missing from it.
bool ReadText(const std::string& path, std::string* text, std::string* error) {
  // Binary mode leaves line ends as they are in the file, so the callers remove any '\r'
  // themselves with StripCr.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  *text = ss.str();
  return true;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The length test must come first: with a suffix longer than the string, the unsigned
  // subtraction would wrap round. The match is case-sensitive.
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Gives a prefix to which callers append "/" and a name: "art/ui/a.sheet" gives "art/ui", and a
// bare "a.sheet" gives "." so that the joined path stays relative.
std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// "FF8000" becomes 0xFF8000, with red in the high byte, the layout EncodeBmp24 takes apart again.
// On failure *out is left alone.
bool ParseColour(const std::string& s, uint32_t* out) {
  if (s.size() != 6) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(s.c_str(), &end, 16);
  // strtoul stops at the first character it cannot use, so the G in "12345G" is caught here.
  if (*end != '\0') return false;
  *out = static_cast<uint32_t>(v);
  return true;
}

// getline cuts at '\n' only. Without this, a file with CRLF line ends would never match "---", and
// its rows would be one character too wide.
std::string StripCr(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

// Works in two phases: legend lines up to "---", then rows, which are only collected in the loop
// and checked once all are known. With "a = FF0000" and "b = 0000FF", the row "ab" becomes the
// pixels 0xFF0000, 0x0000FF. The size is stored before the rows are checked, so use *out only on
// success.
bool ParsePixelArt(const std::string& text, const std::string& file, Image* out,
                   std::string* error) {
  std::istringstream in(text);
  std::string line;
  std::map<char, uint32_t> legend;
  int n = 0;
  bool rows = false;
  std::vector<std::string> grid;
  // File line of each entry in `grid`. Blank lines are skipped, so a row's index alone would not
  // give its line for the messages.
  std::vector<int> grid_lines;
  while (std::getline(in, line)) {
    ++n;
    line = StripCr(line);
    if (!rows) {
      // Tested before the legend is parsed, so '#' cannot be a legend character. After "---" a '#'
      // is a pixel like any other and needs a legend entry.
      if (line.empty() || line[0] == '#') continue;
      if (line == "---") {
        rows = true;
        continue;
      }
      // "c = RRGGBB"
      std::istringstream ls(line.substr(1));
      // The key is line[0] whatever it is, even a space, and only the rest is split into words.
      // The '=' must therefore stand apart from the colour: "a= FF0000" is read, "a =FF0000" is
      // refused.
      std::string eq, colour;
      ls >> eq >> colour;
      uint32_t value;
      if (eq != "=" || !ParseColour(colour, &value)) {
        *error = Where(file, n) + "legend lines read \"c = RRGGBB\"";
        return false;
      }
      if (legend.count(line[0])) {
        *error = Where(file, n) + "character '" + line.substr(0, 1) + "' defined twice";
        return false;
      }
      legend[line[0]] = value;
      continue;
    }
    // Skipping blank lines also ensures that a collected row has at least one character, so the
    // width taken from the first row is never 0.
    if (line.empty()) continue;
    grid.push_back(line);
    grid_lines.push_back(n);
  }
  // The loop has ended, so `n` is the last line of the file.
  if (!rows) {
    *error = Where(file, n) + "no \"---\" line before the rows";
    return false;
  }
  if (grid.empty()) {
    *error = Where(file, n) + "no pixel rows";
    return false;
  }
  const size_t width = grid[0].size();
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(grid.size());
  out->pixels.assign(width * grid.size(), 0);
  for (size_t y = 0; y < grid.size(); ++y) {
    if (grid[y].size() != width) {
      *error = Where(file, grid_lines[y]) + "row is " + std::to_string(grid[y].size()) +
               " wide, the first row is " + std::to_string(width);
      return false;
    }
    for (size_t x = 0; x < width; ++x) {
      // find is used rather than [], which would add an unknown character to the legend as colour
      // 0 and hide the mistake.
      auto it = legend.find(grid[y][x]);
      if (it == legend.end()) {
        *error = Where(file, grid_lines[y]) + "character '" + std::string(1, grid[y][x]) +
                 "' is not in the legend";
        return false;
      }
      out->pixels[y * width + x] = it->second;
    }
  }
  return true;
}

// The file name's ending alone picks the reader. The PNG and BMP readers' messages get the path
// put in front here, while ReadText and ParsePixelArt already name the file in theirs.
bool LoadPicture(const std::string& path, Image* out, std::string* error) {
  if (EndsWith(path, ".png")) {
    std::string why;
    if (!ReadPng(path, out, &why)) {
      *error = path + ": " + why;
      return false;
    }
    return true;
  }
  if (EndsWith(path, ".txt")) {
    std::string text;
    if (!ReadText(path, &text, error)) return false;
    return ParsePixelArt(text, path, out, error);
  }
  if (EndsWith(path, ".bmp")) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string why;
    // The iterators read the stream's buffer without setting the stream's flags, so this still
    // sees the result of opening. A file that could not be opened has failed without reaching its
    // end, and stops here.
    if (!in.good() && !in.eof()) {
      *error = path + ": cannot be read";
      return false;
    }
    if (!DecodeBmp(bytes.data(), bytes.size(), out, &why)) {
      *error = path + ": " + why;
      return false;
    }
    return true;
  }
  *error = path + ": unknown picture kind (use .png, .txt or .bmp)";
  return false;
}

// Settings come first, then the glyph picture, which is cut into cells once everything is read. On
// success pictures[i] is the drawing of glyphs[i], and WriteText relies on that shared index.
bool ParseFont(const std::string& text, const std::string& file, Font* out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  // `space_set` tells an explicit "space 0" from a missing line, which gets the default.
  bool rows = false, space_set = false;
  std::vector<std::string> grid;
  std::vector<int> grid_lines;
  *out = Font();
  while (std::getline(in, line)) {
    ++n;
    line = StripCr(line);
    if (!rows) {
      if (line.empty() || line[0] == '#') continue;
      if (line == "---") {
        rows = true;
        continue;
      }
      std::istringstream ls(line);
      std::string word;
      ls >> word;
      if (word == "glyphs") {
        // The characters are taken from the raw line, not by word, so that a space between them is
        // seen and refused below. For "glyphs ABC" this leaves " ABC", then "ABC".
        std::string chars = line.substr(line.find("glyphs") + 6);
        size_t first = chars.find_first_not_of(' ');
        chars = first == std::string::npos ? "" : chars.substr(first);
        while (!chars.empty() && chars.back() == ' ') chars.pop_back();
        if (chars.empty()) {
          *error = Where(file, n) + "glyphs needs the characters of the cells";
          return false;
        }
        for (char c : chars) {
          // Compared with all glyphs so far, including those of earlier "glyphs" lines. A second
          // copy would take up a cell that the lookup by first match could never reach.
          if (c == ' ' || out->glyphs.find(c) != std::string::npos) {
            *error = Where(file, n) + "glyph '" + std::string(1, c) +
                     (c == ' ' ? "' is drawn by \"space\"" : "' listed twice");
            return false;
          }
          out->glyphs += c;
        }
        continue;
      }
      int a = 0, b = 0;
      std::string rest;
      // `!(ls >> rest)` demands that nothing follows the numbers: "cell 8 12" passes and "cell 8
      // 12 x" falls through to the error. Values are stored only after the whole test passes.
      if (word == "cell" && (ls >> a >> b) && !(ls >> rest) && a > 0 && b > 0 && a <= 64 &&
          b <= 64) {
        out->cell_w = a;
        out->cell_h = b;
      } else if (word == "space" && (ls >> a) && !(ls >> rest) && a >= 0 && a <= 64) {
        out->space = a;
        space_set = true;
      } else if (word == "gap" && (ls >> a) && !(ls >> rest) && a >= 0 && a <= 64) {
        out->gap = a;
      } else {
        *error = Where(file, n) +
                 "font lines read \"cell W H\", \"space N\", \"gap N\" or \"glyphs CHARS\" (sizes "
                 "up to 64)";
        return false;
      }
      continue;
    }
    if (line.empty()) continue;
    grid.push_back(line);
    grid_lines.push_back(n);
  }
  // An accepted cell line has sizes above 0, so 0 means there was none. The divisions below need
  // this check.
  if (out->cell_w == 0) {
    *error = Where(file, n) + "no \"cell W H\" line";
    return false;
  }
  if (!rows || grid.empty()) {
    *error = Where(file, n) + "no \"---\" line and glyph rows";
    return false;
  }
  const size_t width = grid[0].size();
  for (size_t y = 0; y < grid.size(); ++y) {
    if (grid[y].size() != width) {
      *error = Where(file, grid_lines[y]) + "row is " + std::to_string(grid[y].size()) +
               " wide, the first row is " + std::to_string(width);
      return false;
    }
  }
  // Integer division drops incomplete cells: rows 50 wide with cells of 8 give 6 per row, and the
  // last 2 columns are ignored.
  const int per_row = static_cast<int>(width) / out->cell_w;
  const int cell_rows = static_cast<int>(grid.size()) / out->cell_h;
  // Spare cells are allowed, missing ones are not. This also keeps `per_row` from being 0 in the
  // loop below: with 0 cells, any glyph at all fails here.
  if (per_row * cell_rows < static_cast<int>(out->glyphs.size())) {
    *error = Where(file, n) + "the rows hold " + std::to_string(per_row * cell_rows) +
             " cells of " + std::to_string(out->cell_w) + "x" + std::to_string(out->cell_h) +
             " for " + std::to_string(out->glyphs.size()) + " glyphs";
    return false;
  }
  // Done after all lines are read because "space" and "cell" may come in either order. A cell 9
  // wide gives a space of 4.
  if (!space_set) out->space = out->cell_w / 2;
  for (size_t g = 0; g < out->glyphs.size(); ++g) {
    // Cells run left to right, then down. With 5 per row and cells of 8x12, glyph 7 is in column 2
    // of row 1, so its corner is at (16, 12).
    const int cx = static_cast<int>(g) % per_row * out->cell_w;
    const int cy = static_cast<int>(g) / per_row * out->cell_h;
    // One past the rightmost ink column of the cell. Empty columns on the left are kept, so they
    // act as spacing in front of the glyph.
    int w = 0;
    for (int y = 0; y < out->cell_h; ++y) {
      for (int x = 0; x < out->cell_w; ++x) {
        if (grid[cy + y][cx + x] != '.') w = std::max(w, x + 1);
      }
    }
    Image pic;
    // A cell with no ink still becomes a blank picture one pixel wide, so no glyph has an empty
    // image.
    pic.width = std::max(w, 1);
    pic.height = out->cell_h;
    pic.pixels.assign(static_cast<size_t>(pic.width) * pic.height, 0);
    for (int y = 0; y < out->cell_h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (grid[cy + y][cx + x] != '.') pic.pixels[static_cast<size_t>(y) * pic.width + x] = 1;
      }
    }
    out->pictures.push_back(pic);
  }
  return true;
}

namespace {

// Splits a manifest line into words; "..." is one word (without its quotes) and '#' outside
// quotes ends the line. `quoted` tells which words were quoted.
bool SplitWords(const std::string& line, std::vector<std::string>* words,
                std::vector<bool>* quoted) {
  // For example, text a.font 2 3 "A # B" # note gives five words, the last being A # B and the
  // only one marked as quoted. Both vectors grow together, so an index fits either.
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      // Two quotes in a row give an empty word, which is why callers test for empty before looking
      // at a word's first character.
      words->push_back(line.substr(i + 1, close - i - 1));
      quoted->push_back(true);
      i = close + 1;
    } else {
      // A quote also ends a bare word, so ab"cd" becomes the two words ab and cd.
      size_t end = line.find_first_of(" \t#\"", i);
      if (end == std::string::npos) end = line.size();
      words->push_back(line.substr(i, end - i));
      quoted->push_back(false);
      i = end;
    }
  }
  return true;
}

// Accepts a leading minus, which positions and offsets can use, so callers check the range
// themselves. *out is written only on success.
bool ToInt(const std::string& s, int* out) {
  // Nine characters at most keep the value inside an int: the largest is 999999999.
  if (s.empty() || s.size() > 9) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || !(std::isdigit(static_cast<unsigned char>(s.back())))) return false;
  *out = static_cast<int>(v);
  return true;
}

// The pixel at (x, y) moves to column height - 1 - y of row x. A 3x2 picture becomes 2x3, and its
// top-left pixel lands at (1, 0), the top right.
Image Rotate90(const Image& in) {  // clockwise
  Image out;
  out.width = in.height;
  out.height = in.width;
  out.pixels.assign(in.pixels.size(), 0);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      out.pixels[static_cast<size_t>(x) * out.width + (in.height - 1 - y)] =
          in.pixels[static_cast<size_t>(y) * in.width + x];
    }
  }
  return out;
}

void Mirror(Image* img) {
  for (int y = 0; y < img->height; ++y) {
    uint32_t* row = &img->pixels[static_cast<size_t>(y) * img->width];
    std::reverse(row, row + img->width);
  }
}

void Flip(Image* img) {
  // Going only halfway swaps each pair of rows once; going on would swap them back. In a picture 5
  // high, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < img->height / 2; ++y) {
    std::swap_ranges(img->pixels.begin() + static_cast<size_t>(y) * img->width,
                     img->pixels.begin() + static_cast<size_t>(y + 1) * img->width,
                     img->pixels.begin() + static_cast<size_t>(img->height - 1 - y) * img->width);
  }
}

// Copies `pic` scaled onto the sheet at (x, y); black picture pixels leave the sheet as it is.
void Stamp(const Image& pic, int scale, int x, int y, Image* sheet) {
  for (int py = 0; py < pic.height * scale; ++py) {
    for (int px = 0; px < pic.width * scale; ++px) {
      // The loops run over target pixels and divide back to the source, so each source pixel fills
      // a scale x scale block: at scale 3, target column 7 shows source column 2.
      uint32_t p = pic.pixels[static_cast<size_t>(py / scale) * pic.width + px / scale];
      // The target index is formed only for a pixel that is drawn. WriteText depends on this,
      // since blank parts of its line image may lie off the sheet. There is no bounds check here:
      // callers must have used Fits on whatever is drawn.
      if (p != 0) sheet->pixels[static_cast<size_t>(y + py) * sheet->width + x + px] = p;
    }
  }
}

// State shared by the directives of one BuildSheet run. `sheet` points at the caller's result and
// is not owned.
struct Manifest {
  std::string path;
  Sheet* sheet;
  // Parsed fonts under the name as the manifest writes it, so repeated text lines do not read and
  // parse the file again.
  std::map<std::string, Font> fonts;
};

// A layout frame "@NAME" or "@NAME[i]" of the manifest's sheet.
bool ResolveFrame(const Manifest& m, const std::string& word, LayoutRect* rect,
                  std::string* error) {
  // Callers have already seen the '@' at the front.
  std::string ref = word.substr(1), name = ref;
  int index = -1;
  size_t open = ref.find('[');
  if (open != std::string::npos) {
    name = ref.substr(0, open);
    // For "@HERO[2]", `ref` is "HERO[2]" with the bracket at 4, and the one character from 5 on is
    // the index. The ']' test comes first so that "HERO[" never reaches the length calculation,
    // which would wrap below zero. Empty brackets fail in ToInt.
    if (ref.back() != ']' || !ToInt(ref.substr(open + 1, ref.size() - open - 2), &index) ||
        index < 0) {
      *error = "\"" + word + "\" reads @NAME or @NAME[i]";
      return false;
    }
  }
  const LayoutSheet* ls = m.sheet->layout.Find(m.sheet->layout_key);
  if (!ls) {
    *error = "@" + name + " needs a \"layout FILE KEY\" line first";
    return false;
  }
  const LayoutFrame* f = ls->Find(name);
  if (!f) {
    *error = "the layout has no frame " + name + " in sheet " + ls->key;
    return false;
  }
  // An index must be given exactly when the frame is a grid. Past these two checks, -1 can only
  // mean a single frame, which is read as cell 0.
  if (f->grid && index < 0) {
    *error = name + " is a grid of " + std::to_string(f->count) + ": say @" + name + "[i]";
    return false;
  }
  if (!f->grid && index >= 0) {
    *error = name + " is a single frame: say @" + name;
    return false;
  }
  if (f->grid && index >= f->count) {
    *error = name + " has cells 0 to " + std::to_string(f->count - 1);
    return false;
  }
  *rect = f->Cell(index < 0 ? 0 : index);
  return true;
}

// Reads AT from words[*k...]: "X Y" or "@NAME[i]" with an optional "DX DY".
bool ReadPosition(const Manifest& m, const std::vector<std::string>& w, size_t* k, int* x, int* y,
                  std::string* error) {
  // On success *k is moved past the words used, and the caller goes on from there with its text or
  // options.
  if (*k < w.size() && !w[*k].empty() && w[*k][0] == '@') {
    LayoutRect r;
    if (!ResolveFrame(m, w[*k], &r, error)) return false;
    *x = r.left;
    *y = r.top;
    ++*k;
    int dx, dy;
    // The offset is taken only if both words are integers; otherwise they stay for the caller.
    // "@HERO 4 -2 mirror" shifts by (4, -2), while "@HERO scale 2" has no offset and leaves
    // "scale" as an option.
    if (*k + 1 < w.size() && ToInt(w[*k], &dx) && ToInt(w[*k + 1], &dy)) {
      *x += dx;
      *y += dy;
      *k += 2;
    }
    return true;
  }
  if (*k + 1 < w.size() && ToInt(w[*k], x) && ToInt(w[*k + 1], y)) {
    *k += 2;
    return true;
  }
  *error = "a position reads X Y or @NAME";
  return false;
}

bool Fits(const Image& sheet, int x, int y, int w, int h) {
  // Right and bottom edges are exclusive, so they may equal the sheet's size: on a sheet 100 wide,
  // x 90 with width 10 fits and x 91 does not.
  return x >= 0 && y >= 0 && x + w <= sheet.width && y + h <= sheet.height;
}

std::string At(int x, int y) {
  std::ostringstream o;
  o << "(" << x << ", " << y << ")";
  return o.str();
}

bool Stamped(Manifest& m, Image pic, const std::string& what, const std::vector<std::string>& w,
             size_t k, int x, int y, std::string* error);

bool Place(Manifest& m, const std::vector<std::string>& w, std::string* error) {
  if (w.size() < 2) {
    *error = "place needs FILE X Y";
    return false;
  }
  size_t k = 2;
  int x, y;
  if (!ReadPosition(m, w, &k, &x, &y, error)) {
    // ReadPosition's general message is recognised by how it begins and replaced with this
    // directive's usage. Messages about a layout frame are more exact and pass through. Copy and
    // WriteText do the same, so a change to that wording must be made in all of them.
    if (error->rfind("a position", 0) == 0) *error = "place needs FILE X Y";
    return false;
  }
  Image pic;
  if (!LoadPicture(Folder(m.path) + "/" + w[1], &pic, error)) return false;
  return Stamped(m, pic, w[1], w, k, x, y, error);
}

// "copy FROM AT [options]": a rectangle of the sheet as drawn so far, FROM being "@NAME[i]" or
// "L T R B".
bool Copy(Manifest& m, const std::vector<std::string>& w, std::string* error) {
  const char* usage = "copy reads FROM AT [options], FROM being @NAME or L T R B";
  LayoutRect r;
  // First word of AT: 2 after a single "@NAME" word, 5 after four numbers.
  size_t k;
  if (w.size() > 1 && !w[1].empty() && w[1][0] == '@') {
    if (!ResolveFrame(m, w[1], &r, error)) return false;
    k = 2;
  } else {
    int v[4];
    bool ok = w.size() > 4;
    // `ok` in the loop condition stops at the first bad number, so all of `v` is set whenever `ok`
    // is still true afterwards.
    for (int i = 0; ok && i < 4; ++i) ok = ToInt(w[1 + i], &v[i]);
    if (!ok) {
      *error = usage;
      return false;
    }
    r = {v[0], v[1], v[2], v[3]};
    k = 5;
  }
  const Image& sheet = m.sheet->image;
  // Layout rectangles are checked as well as typed ones, because the pixel loop below indexes the
  // sheet directly.
  if (r.left < 0 || r.top < 0 || r.right <= r.left || r.bottom <= r.top || r.right > sheet.width ||
      r.bottom > sheet.height) {
    *error = "copy's source must lie inside the sheet";
    return false;
  }
  int x, y;
  if (!ReadPosition(m, w, &k, &x, &y, error)) {
    if (error->rfind("a position", 0) == 0) *error = usage;
    return false;
  }
  // The source is copied out before anything is drawn, so source and target may overlap.
  Image pic;
  pic.width = r.right - r.left;
  pic.height = r.bottom - r.top;
  for (int py = r.top; py < r.bottom; ++py) {
    for (int px = r.left; px < r.right; ++px)
      pic.pixels.push_back(sheet.pixels[static_cast<size_t>(py) * sheet.width + px]);
  }
  return Stamped(m, pic, "the copy", w, k, x, y, error);
}

// Applies the place options from words[k...] to `pic` and stamps it at (x, y).
bool Stamped(Manifest& m, Image pic, const std::string& what, const std::vector<std::string>& w,
             size_t k, int x, int y, std::string* error) {
  // All options are read before any is applied, so their order on the line does not matter. Of a
  // repeated option the last one counts, except for swaps, which add up.
  int scale = 1, turns = 0;
  bool mirror = false, flip = false;
  std::vector<std::pair<uint32_t, uint32_t>> swaps;
  int part[4];
  bool has_part = false;
  for (; k < w.size(); ++k) {
    const std::string& o = w[k];
    if (o == "scale") {
      if (k + 1 >= w.size() || !ToInt(w[k + 1], &scale) || scale < 1 || scale > 16) {
        *error = "place takes \"scale N\" with N from 1 to 16";
        return false;
      }
      ++k;
    } else if (o == "mirror") {
      mirror = true;
    } else if (o == "flip") {
      flip = true;
    } else if (o == "rotate") {
      int deg = 0;
      if (k + 1 >= w.size() || !ToInt(w[k + 1], &deg) || (deg != 90 && deg != 180 && deg != 270)) {
        *error = "rotate takes 90, 180 or 270";
        return false;
      }
      turns = deg / 90;
      ++k;
    } else if (o == "part") {
      bool ok = k + 4 < w.size();
      for (int i = 0; ok && i < 4; ++i) ok = ToInt(w[k + 1 + i], &part[i]);
      // The rectangle is measured in the picture as loaded, before rotation or scaling, because
      // the cut is made first. Right and bottom are exclusive.
      if (!ok || part[0] < 0 || part[1] < 0 || part[2] <= part[0] || part[3] <= part[1] ||
          part[2] > pic.width || part[3] > pic.height) {
        *error = "part takes L T R B inside the " + std::to_string(pic.width) + "x" +
                 std::to_string(pic.height) + " picture " + what;
        return false;
      }
      has_part = true;
      k += 4;
    } else if (o == "swap") {
      uint32_t a, b;
      if (k + 2 >= w.size() || !ParseColour(w[k + 1], &a) || !ParseColour(w[k + 2], &b)) {
        *error = "swap takes two colours RRGGBB";
        return false;
      }
      swaps.push_back({a, b});
      k += 2;
    } else {
      *error = "unknown place option \"" + o + "\"";
      return false;
    }
  }
  if (has_part) {
    Image cut;
    cut.width = part[2] - part[0];
    cut.height = part[3] - part[1];
    for (int py = part[1]; py < part[3]; ++py) {
      for (int px = part[0]; px < part[2]; ++px)
        cut.pixels.push_back(pic.pixels[static_cast<size_t>(py) * pic.width + px]);
    }
    pic = cut;
  }
  for (uint32_t& p : pic.pixels) {
    // Only the first matching swap applies to a pixel. Stopping there lets "swap A B swap B A"
    // exchange two colours; without it, A would turn into B and straight back. Swapping to 000000
    // makes pixels transparent.
    for (const auto& s : swaps) {
      if (p == s.first) {
        p = s.second;
        break;
      }
    }
  }
  // A quarter turn is repeated 1, 2 or 3 times. Each one may exchange width and height, so the fit
  // is tested only afterwards.
  for (int t = 0; t < turns; ++t) pic = Rotate90(pic);
  if (mirror) Mirror(&pic);
  if (flip) Flip(&pic);
  // The whole scaled rectangle must fit, transparent borders included, unlike in WriteText.
  if (!Fits(m.sheet->image, x, y, pic.width * scale, pic.height * scale)) {
    *error = what + " does not fit the sheet at " + At(x, y);
    return false;
  }
  Stamp(pic, scale, x, y, &m.sheet->image);
  return true;
}

bool WriteText(Manifest& m, const std::vector<std::string>& w, const std::vector<bool>& quoted,
               std::string* error) {
  const char* usage = "text reads FONT X Y \"TEXT\" [options] (or FONT @NAME ...)";
  if (w.size() < 2) {
    *error = usage;
    return false;
  }
  // A font is loaded at its first use and found in `m.fonts` from then on.
  auto it = m.fonts.find(w[1]);
  if (it == m.fonts.end()) {
    std::string text;
    const std::string path = Folder(m.path) + "/" + w[1];
    if (!ReadText(path, &text, error)) return false;
    Font font;
    if (!ParseFont(text, path, &font, error)) return false;
    it = m.fonts.emplace(w[1], font).first;
  }
  const Font& font = it->second;
  size_t k = 2;
  int x, y;
  if (!ReadPosition(m, w, &k, &x, &y, error)) {
    if (error->rfind("a position", 0) == 0) *error = usage;
    return false;
  }
  // The quotes are required, so a forgotten text is reported instead of an option word being
  // drawn.
  if (k >= w.size() || !quoted[k]) {
    *error = usage;
    return false;
  }
  const std::string text = w[k++];
  uint32_t colour = 0xFFFFFF, shadow = 0, outline = 0;
  bool has_shadow = false, has_outline = false;
  int scale = 1, align_w = 0, align = 0;  // 0 left, 1 centre, 2 right
  for (; k < w.size(); ++k) {
    const std::string& o = w[k];
    // The three colour options share one branch through a pointer to the variable they set;
    // comparing that pointer below tells which one was given.
    uint32_t* target = o == "colour"    ? &colour
                       : o == "shadow"  ? &shadow
                       : o == "outline" ? &outline
                                        : nullptr;
    if (target) {
      // Black is refused because 0 marks an empty pixel in the line image, and Stamp would skip
      // it.
      if (k + 1 >= w.size() || !ParseColour(w[k + 1], target) || *target == 0) {
        *error = o + " takes a colour RRGGBB other than black";
        return false;
      }
      has_shadow |= target == &shadow;
      has_outline |= target == &outline;
      ++k;
    } else if (o == "scale") {
      if (k + 1 >= w.size() || !ToInt(w[k + 1], &scale) || scale < 1 || scale > 16) {
        *error = "text takes \"scale N\" with N from 1 to 16";
        return false;
      }
      ++k;
    } else if (o == "centre" || o == "right") {
      if (k + 1 >= w.size() || !ToInt(w[k + 1], &align_w) || align_w < 1) {
        *error = o + " takes a width in pixels";
        return false;
      }
      align = o == "centre" ? 1 : 2;
      ++k;
    } else {
      *error = "unknown text option \"" + o + "\"";
      return false;
    }
  }
  // Lay the line out in glyph pixels, then stamp it.
  std::vector<std::pair<int, int>> glyphs;  // glyph index (-1 space), x
  int pen = 0;
  // Glyphs of widths 5 and 3 with a gap of 1 start at 0 and 6 and leave the pen at 10. A space
  // moves the pen by `font.space` alone, with no gap added.
  for (char c : text) {
    if (c == ' ') {
      pen += font.space;
      continue;
    }
    size_t g = font.glyphs.find(c);
    if (g == std::string::npos) {
      *error = "character '" + std::string(1, c) + "' is not in the font " + w[1];
      return false;
    }
    glyphs.push_back({static_cast<int>(g), pen});
    pen += font.pictures[g].width + font.gap;
  }
  // The gap after the last glyph is not part of the text: in the example above, 10 - 1 gives 9.
  // Alignment relies on this width.
  const int width = glyphs.empty() ? 0 : pen - font.gap;
  Image line;
  line.width = width + 2;  // a border for the outline and shadow
  line.height = font.cell_h + 2;
  line.pixels.assign(static_cast<size_t>(line.width) * line.height, 0);
  // Draws all glyphs in one colour, moved by (dx, dy). The added 1 steps over the border, so moves
  // of -1 to 1 stay inside the line image; a larger one would need a wider border.
  auto ink = [&](int dx, int dy, uint32_t c) {
    for (const auto& [g, gx] : glyphs) {
      const Image& p = font.pictures[g];
      for (int py = 0; py < p.height; ++py) {
        for (int px = 0; px < p.width; ++px) {
          if (p.pixels[static_cast<size_t>(py) * p.width + px])
            line.pixels[static_cast<size_t>(py + 1 + dy) * line.width + gx + px + 1 + dx] = c;
        }
      }
    }
  };
  // Later passes overwrite earlier ones, so the outline goes first, then the shadow, and the text
  // itself last to stay whole.
  if (has_outline) {
    ink(-1, 0, outline);
    ink(1, 0, outline);
    ink(0, -1, outline);
    ink(0, 1, outline);
  }
  if (has_shadow) ink(1, 1, shadow);
  ink(0, 0, colour);
  // The width is compared in sheet pixels. Text 30 wide at scale 2 covers 60, so within 100 it
  // moves right by 20 when centred and by 40 when right-aligned. Text wider than W moves left
  // instead.
  if (align == 1) x += (align_w - width * scale) / 2;
  if (align == 2) x += align_w - width * scale;
  // Moves back by the border, which is `scale` sheet pixels, so that the glyph cells and not the
  // border start at AT.
  x -= scale;
  y -= scale;
  // Only the inked part of the line must fit: the cell's empty rows may hang over the edge.
  int left = line.width, top = line.height, right = 0, bottom = 0;
  // Finds the box around all drawn pixels, right and bottom exclusive. If `right` stays 0 there is
  // no ink, as with a text of spaces, and nothing is tested or drawn.
  for (int py = 0; py < line.height; ++py) {
    for (int px = 0; px < line.width; ++px) {
      if (line.pixels[static_cast<size_t>(py) * line.width + px] == 0) continue;
      left = std::min(left, px);
      right = std::max(right, px + 1);
      top = std::min(top, py);
      bottom = std::max(bottom, py + 1);
    }
  }
  // At AT (0, 0) and scale 1, plain text passes: x is -1, but its ink begins at column 1 or later.
  // An outline around ink in the first column reaches column 0 of the line image, hence -1 on the
  // sheet, and is refused. The message adds `scale` back to show the aligned position.
  if (right > 0 && !Fits(m.sheet->image, x + left * scale, y + top * scale, (right - left) * scale,
                         (bottom - top) * scale)) {
    *error = "the text \"" + text + "\" does not fit the sheet at " + At(x + scale, y + scale);
    return false;
  }
  Stamp(line, scale, x, y, &m.sheet->image);
  return true;
}

}  // namespace

// Runs the directives in file order and stops at the first error. *out is reset once the manifest
// has been read, and is drawn on directly, so after a failure it may hold a half-drawn sheet.
bool BuildSheet(const std::string& manifest_path, Sheet* out, std::string* error) {
  std::string text;
  if (!ReadText(manifest_path, &text, error)) return false;
  *out = Sheet();
  Manifest m{manifest_path, out, {}};
  std::istringstream in(text);
  std::string line;
  int n = 0;
  bool sized = false;
  uint32_t fill = 0;
  while (std::getline(in, line)) {
    ++n;
    line = StripCr(line);
    std::vector<std::string> w;
    std::vector<bool> quoted;
    const std::string at = Where(manifest_path, n);
    if (!SplitWords(line, &w, &quoted)) {
      *error = at + "a quote is not closed";
      return false;
    }
    if (w.empty()) continue;
    const std::string& word = w[0];
    if (word == "size") {
      int sw = 0, sh = 0;
      if (sized || w.size() != 3 || !ToInt(w[1], &sw) || !ToInt(w[2], &sh) || sw <= 0 || sh <= 0 ||
          sw > kMaxBitmapSide || sh > kMaxBitmapSide) {
        *error = at + (sized ? "size given twice" : "size needs a width and height of 1 or more");
        return false;
      }
      out->image.width = sw;
      out->image.height = sh;
      out->image.pixels.assign(static_cast<size_t>(sw) * sh, fill);
      sized = true;
    } else if (!sized) {
      *error = at + "the first directive must be \"size W H\"";
      return false;
    } else if (word == "fill") {
      if (w.size() != 2 || !ParseColour(w[1], &fill)) {
        *error = at + "fill needs a colour RRGGBB";
        return false;
      }
      // Repaints the whole sheet, so a fill after other drawing wipes it out.
      std::fill(out->image.pixels.begin(), out->image.pixels.end(), fill);
    } else if (word == "layout") {
      // A non-empty key means that a layout has already been accepted.
      if (w.size() != 3 || !out->layout_key.empty()) {
        *error = at + (out->layout_key.empty() ? "layout reads \"layout FILE KEY\""
                                               : "layout given twice");
        return false;
      }
      if (!LoadLayout(Folder(manifest_path) + "/" + w[1], &out->layout, error)) {
        *error = at + *error;
        return false;
      }
      if (!out->layout.Find(w[2])) {
        *error = at + w[1] + " has no sheet \"" + w[2] + "\"";
        return false;
      }
      // Set only after the key was found in the layout, so later lookups with it find this sheet.
      out->layout_key = w[2];
    } else if (word == "place") {
      if (!Place(m, w, error)) {
        *error = at + *error;
        return false;
      }
    } else if (word == "copy") {
      if (!Copy(m, w, error)) {
        *error = at + *error;
        return false;
      }
    } else if (word == "text") {
      if (!WriteText(m, w, quoted, error)) {
        *error = at + *error;
        return false;
      }
    } else if (word == "frame") {
      // Only the rectangle is recorded and checked against the sheet's edges, so a frame may be
      // named before its art is drawn. CheckFramesHaveArt looks at the pixels later and uses
      // `line` for its message.
      SheetFrame f;
      f.line = n;
      bool ok = w.size() == 6;
      int v[4] = {0, 0, 0, 0};
      for (int i = 0; ok && i < 4; ++i) ok = ToInt(w[2 + i], &v[i]);
      f.name = ok ? w[1] : "";
      f.left = v[0];
      f.top = v[1];
      f.right = v[2];
      f.bottom = v[3];
      if (!ok || f.left < 0 || f.top < 0 || f.right <= f.left || f.bottom <= f.top ||
          f.right > out->image.width || f.bottom > out->image.height) {
        *error = at + "frame needs NAME L T R B inside the sheet";
        return false;
      }
      out->frames.push_back(f);
    } else {
      *error = at + "unknown directive \"" + word + "\"";
      return false;
    }
  }
  if (!sized) {
    *error = Where(manifest_path, n) + "no \"size\" directive";
    return false;
  }
  return true;
}

// Call it on a finished sheet from BuildSheet, which has already made sure that these rectangles
// lie inside the image; the pixels are indexed without another check.
bool CheckFramesHaveArt(const Sheet& sheet, const std::string& file, std::string* error) {
  for (const SheetFrame& f : sheet.frames) {
    bool art = false;
    // The break below leaves only the inner loop, so `!art` is needed to end the outer one.
    for (int y = f.top; y < f.bottom && !art; ++y) {
      for (int x = f.left; x < f.right; ++x) {
        if (sheet.image.pixels[static_cast<size_t>(y) * sheet.image.width + x] != 0) {
          art = true;
          break;
        }
      }
    }
    if (!art) {
      *error = Where(file, f.line) + "frame " + f.name + " has no art (every pixel transparent)";
      return false;
    }
  }
  if (const LayoutSheet* ls = sheet.layout.Find(sheet.layout_key))
    return CheckLayoutFrames(sheet.layout, *ls, sheet.image, error);
  return true;
}

std::vector<uint8_t> EncodeBmp24(const Image& image, const std::string& trailer) {
  // Rounds the row's bytes up to a multiple of 4: a width of 5 needs 15 bytes, and (15 + 3) with
  // the low two bits cleared is 16.
  const uint32_t stride = (image.width * 3 + 3) & ~3u;
  const uint32_t pixel_bytes = stride * image.height;
  // The 54 bytes are the 14-byte file header and the 40-byte info header. The trailer counts
  // towards the file size but not towards the pixel size stored at 34.
  const uint32_t file_size = 54 + pixel_bytes + static_cast<uint32_t>(trailer.size());
  // Starting from zeros covers the row padding and the header fields not written below, among them
  // compression, where 0 means none.
  std::vector<uint8_t> out(54 + pixel_bytes, 0);
  // BMP numbers are little-endian, low byte first: 0x1234 is stored as 34 12. put32 builds on this
  // with its low half first.
  auto put16 = [&](size_t at, uint32_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = (v >> 8) & 0xFF;
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, file_size);
  put32(10, 54);
  put32(14, 40);
  put32(18, image.width);
  put32(22, image.height);
  put16(26, 1);
  put16(28, 24);
  put32(34, pixel_bytes);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < image.height; ++y) {
    // Rows are stored from the bottom up: in an image 10 high, y 0 goes to file row 9.
    uint8_t* row = &out[54 + static_cast<size_t>(image.height - 1 - y) * stride];
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      // The format wants blue, green, red, so 0xFF8000 is written as 00 80 FF.
      row[x * 3] = p & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
  }
  // The trailer follows the last row unchanged, where readers that go by the header's offset and
  // sizes do not look for pixels.
  out.insert(out.end(), trailer.begin(), trailer.end());
  return out;
}

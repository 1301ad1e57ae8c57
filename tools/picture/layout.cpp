/*
 * Turns layout text into sheets and frames, writes those out as a C++ header, and tests a finished
 * picture against them. LoadLayout reads a file and hands its text to ParseLayout, which fills a
 * Layout line by line and stops at the first error. GenerateLayoutHeader and CheckLayoutFrames
 * then work from that Layout and rely on the limits the parser enforced, such as valid names and
 * one mark per cell. Both take cell positions from LayoutFrame::Cell, so the header's table and
 * the picture check agree. Unlike the parser, the picture check gathers all its findings before it
 * fails.
 */
#include "picture/layout.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Keeps every number small enough that no cell arithmetic can overflow.
constexpr int kMaxCoordinate = kMaxBitmapSide;
// Bounds the mark vectors and the header's cell table. It also keeps the row count sum in
// ParseLayout within an int: 4096 + 999999999 - 1 still fits in 32 bits.
constexpr int kMaxCells = 4096;

// Words a sheet key may not be, since the key becomes a namespace name in the generated header.
// The last two are not keywords: "layout" is the namespace that encloses the sheets, and "std"
// would hide the standard namespace inside it.
const char* const kCppKeywords[] = {"alignas",
                                    "alignof",
                                    "and",
                                    "and_eq",
                                    "asm",
                                    "auto",
                                    "bitand",
                                    "bitor",
                                    "bool",
                                    "break",
                                    "case",
                                    "catch",
                                    "char",
                                    "char8_t",
                                    "char16_t",
                                    "char32_t",
                                    "class",
                                    "compl",
                                    "concept",
                                    "const",
                                    "consteval",
                                    "constexpr",
                                    "constinit",
                                    "const_cast",
                                    "continue",
                                    "co_await",
                                    "co_return",
                                    "co_yield",
                                    "decltype",
                                    "default",
                                    "delete",
                                    "do",
                                    "double",
                                    "dynamic_cast",
                                    "else",
                                    "enum",
                                    "explicit",
                                    "export",
                                    "extern",
                                    "false",
                                    "float",
                                    "for",
                                    "friend",
                                    "goto",
                                    "if",
                                    "inline",
                                    "int",
                                    "long",
                                    "mutable",
                                    "namespace",
                                    "new",
                                    "noexcept",
                                    "not",
                                    "not_eq",
                                    "nullptr",
                                    "operator",
                                    "or",
                                    "or_eq",
                                    "private",
                                    "protected",
                                    "public",
                                    "register",
                                    "reinterpret_cast",
                                    "requires",
                                    "return",
                                    "short",
                                    "signed",
                                    "sizeof",
                                    "static",
                                    "static_assert",
                                    "static_cast",
                                    "struct",
                                    "switch",
                                    "template",
                                    "this",
                                    "thread_local",
                                    "throw",
                                    "true",
                                    "try",
                                    "typedef",
                                    "typeid",
                                    "typename",
                                    "union",
                                    "unsigned",
                                    "using",
                                    "virtual",
                                    "void",
                                    "volatile",
                                    "wchar_t",
                                    "while",
                                    "xor",
                                    "xor_eq",
                                    "layout",
                                    "std"};

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

// Accepts an optional '-' and decimal digits only, so "+5", "0x10" and "5px" fail. *out is written
// only on success.
bool ParseInt(const std::string& s, int* out) {
  // At most nine characters, sign included, means at most 999999999, so atoi below cannot overflow
  // a 32-bit int.
  if (s.empty() || s.size() > 9) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  // A lone "-" has no digits.
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  }
  *out = std::atoi(s.c_str());
  return true;
}

// The key must work as a C++ identifier, because GenerateLayoutHeader writes it unquoted as a
// namespace name.
bool ValidKey(const std::string& s) {
  if (s.empty() || !std::islower(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
      return false;
  }
  for (const char* k : kCppKeywords) {
    if (s == k) return false;
  }
  return true;
}

// Names also go into the header unquoted, as constants, as functions and inside kNAMECount.
// Without '_' allowed, "ArmsIcon" passes and "Arms_Icon" does not.
bool ValidName(const std::string& s) {
  if (s.empty() || !std::isupper(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A backslash may separate folders but not start or end the name. A dot is refused, so the name is
// written without an extension.
bool ValidFile(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '\\')
      return false;
  }
  return s.front() != '\\' && s.back() != '\\';
}

// "3", "7-11", "0,2,5-6" into cell numbers below count.
bool ParseCellList(const std::string& list, int count, std::vector<int>* cells) {
  std::istringstream in(list);
  std::string item;
  bool any = false;
  while (std::getline(in, item, ',')) {
    int a, b;
    // The search starts at the second character so that a leading '-' stays part of the number:
    // "-3" becomes -3 and fails the range test instead of being split. For an empty item the
    // search finds nothing and ParseInt refuses it.
    size_t dash = item.find('-', 1);
    if (dash == std::string::npos) {
      if (!ParseInt(item, &a)) return false;
      b = a;
    } else if (!ParseInt(item.substr(0, dash), &a) || !ParseInt(item.substr(dash + 1), &b)) {
      return false;
    }
    // A range must run upwards, so "5-2" is an error and not an empty range.
    if (a < 0 || b < a || b >= count) return false;
    for (int c = a; c <= b; ++c) cells->push_back(c);
    any = true;
  }
  // getline yields no item after a final comma, so "0,2," would otherwise pass as "0,2". Testing
  // `any` first keeps back() from running on an empty list.
  return any && list.back() != ',';
}

std::string CellName(const LayoutFrame& f, int i) {
  return f.grid ? f.name + "[" + std::to_string(i) + "]" : f.name;
}

std::string RectText(const LayoutRect& r) {
  std::ostringstream o;
  o << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
  return o.str();
}

// Quotes a string as a C++ literal. The sheet file GUI\ArmsImg comes out as "GUI\\ArmsImg", since
// a single backslash would start an escape sequence in the header.
std::string CString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

// Cells run left to right, then down. With 4 columns and a step of 16 by 20, cell 6 is in column 2
// of row 1, so it starts 32 right of and 20 below the first cell. The index is not checked against
// count; callers stay below it.
LayoutRect LayoutFrame::Cell(int i) const {
  if (!grid) return rect;
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  const int x = rect.left + (i % columns) * step_x, y = rect.top + (i / columns) * step_y;
  return {x, y, x + w, y + h};
}

// The result points into `frames` and is good only until that vector changes. The same holds for
// Layout::Find and `sheets`.
const LayoutFrame* LayoutSheet::Find(const std::string& name) const {
  for (const LayoutFrame& f : frames) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const LayoutSheet* Layout::Find(const std::string& key) const {
  for (const LayoutSheet& s : sheets) {
    if (s.key == key) return &s;
  }
  return nullptr;
}

// On failure *out keeps what was read before the bad line, so callers must discard it. *error is
// written only on failure.
bool ParseLayout(const std::string& text, const std::string& file, Layout* out,
                 std::string* error) {
  out->path = file;
  out->sheets.clear();
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::vector<std::string> w;
    // Splitting on whitespace also drops the '\r' of a CRLF line, which matters because LoadLayout
    // reads in binary mode.
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    const std::string at = Where(file, n);

    if (w[0] == "sheet") {
      LayoutSheet s;
      s.line = n;
      if (w.size() < 4 || w.size() > 5 || (w.size() == 5 && w[4] != "resource")) {
        *error = at + "a sheet reads \"sheet KEY SURFACE FILE [resource]\"";
        return false;
      }
      if (!ValidKey(w[1])) {
        *error = at + "sheet key \"" + w[1] +
                 "\" must be lower_case letters, digits and _ (and not a C++ word)";
        return false;
      }
      // `out` holds only the sheets above this line, so the error names the second declaration.
      if (out->Find(w[1])) {
        *error = at + "sheet \"" + w[1] + "\" declared twice";
        return false;
      }
      if (!ParseInt(w[2], &s.surface) || s.surface < 0 || s.surface > 39) {
        *error = at + "the surface is a slot from 0 to 39";
        return false;
      }
      if (!ValidFile(w[3])) {
        *error = at + "file name \"" + w[3] + "\" may hold letters, digits, _, - and \\ only";
        return false;
      }
      s.key = w[1];
      s.file = w[3];
      s.resource = w.size() == 5;
      out->sheets.push_back(s);
      continue;
    }

    // A sheet must be declared before its frames, but frames of several sheets may be mixed after
    // that. The pointer stays valid for the rest of this pass because only the "sheet" branch
    // grows the vector.
    LayoutSheet* sheet = nullptr;
    for (LayoutSheet& s : out->sheets) {
      if (s.key == w[0]) sheet = &s;
    }
    if (!sheet) {
      *error = at + "sheet \"" + w[0] + "\" is not declared (\"sheet KEY SURFACE FILE\" first)";
      return false;
    }
    if (w.size() < 2 || !ValidName(w[1])) {
      *error = at + "a frame needs a CamelCase name after the sheet";
      return false;
    }
    // Names need to be unique only within one sheet, as each sheet gets its own namespace.
    if (sheet->Find(w[1])) {
      *error = at + "frame " + w[1] + " is already in sheet " + sheet->key;
      return false;
    }
    LayoutFrame f;
    f.name = w[1];
    f.line = n;
    // Index of the first word that can be a mark: 6 for a single frame, 9 for a grid, 12 for a
    // grid with a step.
    size_t next;
    if (w.size() > 2 && w[2] == "grid") {
      int v[6];
      bool ok = w.size() >= 9;
      // The loop stops at the first bad number, and does not start if words are missing, so w[3 +
      // k] stays in range.
      for (int k = 0; ok && k < 6; ++k) ok = ParseInt(w[3 + k], &v[k]);
      if (!ok) {
        *error = at + "a grid reads \"KEY NAME grid L T W H COLUMNS COUNT [step SX SY] [marks]\"";
        return false;
      }
      if (v[0] < 0 || v[1] < 0 || v[2] < 1 || v[3] < 1 || v[4] < 1 || v[5] < 1 ||
          v[5] > kMaxCells) {
        *error = at + "a grid needs L, T of 0 or more, W, H and COLUMNS of 1 or more and 1 to " +
                 std::to_string(kMaxCells) + " cells";
        return false;
      }
      f.grid = true;
      // These sums come before the coordinate limit is tested, but two values of at most 999999999
      // still fit in an int.
      f.rect = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
      f.columns = v[4];
      f.count = v[5];
      // Cells touch unless a step is given. A step larger than the cell leaves gaps, and a smaller
      // one, 0 included, makes cells overlap.
      f.step_x = v[2];
      f.step_y = v[3];
      next = 9;
      if (w.size() > 9 && w[9] == "step") {
        if (w.size() < 12 || !ParseInt(w[10], &f.step_x) || !ParseInt(w[11], &f.step_y) ||
            f.step_x < 0 || f.step_y < 0) {
          *error = at + "step takes the distances SX SY between cells, 0 or more";
          return false;
        }
        next = 12;
      }
      // Only columns that are really used count towards the width: 3 cells in a grid of 10 columns
      // reach 3 cells wide. Rows are rounded up, so 10 cells in 4 columns make (10 + 4 - 1) / 4 =
      // 3 rows.
      const int cols = v[4] < v[5] ? v[4] : v[5];
      const int rows = (v[5] + v[4] - 1) / v[4];
      // The last two tests find the far edge of the grid: L = 8, W = 16, a step of 20 and 4 used
      // columns end at 3 * 20 + 8 + 16 = 84. They multiply in long long because a step may still
      // be huge here. The single tests are needed too, since a step is multiplied by 0 when there
      // is just one column or row.
      if (v[0] > kMaxCoordinate || v[1] > kMaxCoordinate || v[2] > kMaxCoordinate ||
          v[3] > kMaxCoordinate || f.step_x > kMaxCoordinate || f.step_y > kMaxCoordinate ||
          (cols - 1) * static_cast<long long>(f.step_x) + v[0] + v[2] > kMaxCoordinate ||
          (rows - 1) * static_cast<long long>(f.step_y) + v[1] + v[3] > kMaxCoordinate) {
        *error = at + "the grid reaches beyond " + std::to_string(kMaxCoordinate) + " pixels";
        return false;
      }
    } else {
      int v[4];
      bool ok = w.size() >= 6;
      for (int k = 0; ok && k < 4; ++k) ok = ParseInt(w[2 + k], &v[k]);
      if (!ok) {
        *error = at + "a frame reads \"KEY NAME L T R B [mark]\" or \"KEY NAME grid ...\"";
        return false;
      }
      // Zero width or height passes here, and is judged once the marks are known.
      if (v[0] < 0 || v[1] < 0 || v[2] < v[0] || v[3] < v[1] || v[2] > kMaxCoordinate ||
          v[3] > kMaxCoordinate) {
        *error = at + "a frame needs 0 <= L <= R and 0 <= T <= B, within " +
                 std::to_string(kMaxCoordinate) + " pixels";
        return false;
      }
      f.rect = {v[0], v[1], v[2], v[3]};
      next = 6;
    }
    // Cells that no mark names must hold art. `marked` lets a second mark for the same cell be
    // refused even when it repeats the first, so the order of marks never matters.
    f.marks.assign(f.count, MarkArt);
    std::vector<bool> marked(f.count, false);
    for (size_t k = next; k < w.size(); ++k) {
      const std::string& m = w[k];
      size_t eq = m.find('=');
      // Without '=' eq is npos, and substr then takes the whole word. "blank=7-11" gives "blank".
      const std::string word = m.substr(0, eq);
      LayoutMark mark;
      if (word == "blank") {
        mark = MarkBlank;
      } else if (word == "empty") {
        mark = MarkEmpty;
      } else {
        *error = at + "unknown word \"" + m + "\" (marks are blank and empty)";
        return false;
      }
      std::vector<int> cells;
      if (eq == std::string::npos) {
        for (int c = 0; c < f.count; ++c) cells.push_back(c);
      } else if (!f.grid) {
        *error = at + "only a grid's marks take a list of cells";
        return false;
      } else if (!ParseCellList(m.substr(eq + 1), f.count, &cells)) {
        *error = at + "\"" + m + "\" needs cells from 0 to " + std::to_string(f.count - 1) +
                 ", as in " + word + "=0,3-5";
        return false;
      }
      for (int c : cells) {
        if (marked[c]) {
          *error = at + "cell " + std::to_string(c) + " of " + f.name + " is marked twice";
          return false;
        }
        marked[c] = true;
        f.marks[c] = mark;
      }
    }
    // Such a frame has no pixel that could be art, so CheckLayoutFrames could never pass it. Grids
    // need no test, as their W and H are at least 1.
    if (!f.grid && (f.rect.right == f.rect.left || f.rect.bottom == f.rect.top) &&
        f.marks[0] == MarkArt) {
      *error = at + "frame " + f.name + " has no area; mark it blank or empty";
      return false;
    }
    // The frame joins its sheet only after all checks, so a rejected one is never stored.
    sheet->frames.push_back(f);
  }
  return true;
}

// An empty file is no error: it parses to a Layout without sheets.
bool LoadLayout(const std::string& path, Layout* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseLayout(ss.str(), path, out, error);
}

// Writes the per-sheet namespaces first, then the two tables. Output follows declaration order and
// depends only on the arguments, so the same layout gives the same text.
std::string GenerateLayoutHeader(const Layout& layout, const std::string& source_name) {
  std::ostringstream o;
  o << "// Generated by mwpicture from " << source_name
    << ": every rectangle the game draws, per sheet.\n"
    << "// Edit that file, not this one.\n"
    << "#pragma once\n\n"
    << "#include \"common/types.h\"\n\n"
    << "namespace layout {\n\n"
    << "// What a frame holds: art, nothing checked (never drawn or shared), or nothing at all.\n"
    << "enum FrameMark : int { FrameArt = 0, FrameBlank = 1, FrameEmpty = 2 };\n\n"
    << "struct SheetEntry {\n  const char* key;\n  int surface;\n  const char* file;\n"
    << "  bool resource;\n};\n\n"
    << "// One cell of the layout; cell is -1 for a single frame.\n"
    << "struct FrameEntry {\n  int sheet;\n  const char* name;\n  int cell;\n  Rect rect;\n"
    << "  FrameMark mark;\n};\n";
  for (const LayoutSheet& s : layout.sheets) {
    o << "\nnamespace " << s.key << " {\n"
      << "constexpr int kSurface = " << s.surface << ";\n"
      << "constexpr char kFile[] = " << CString(s.file) << ";\n"
      << "constexpr bool kResource = " << (s.resource ? "true" : "false") << ";\n";
    for (const LayoutFrame& f : s.frames) {
      const LayoutRect& r = f.rect;
      if (!f.grid) {
        o << "constexpr Rect " << f.name << " = {" << r.left << ", " << r.top << ", " << r.right
          << ", " << r.bottom << "};\n";
        continue;
      }
      const int cw = r.right - r.left, ch = r.bottom - r.top;
      // The emitted text needs no parentheses, because %, / and * bind equally and group from the
      // left. "8 + i % 4 * 20" means 8 + ((i % 4) * 20), which is 48 for i = 6, the same as
      // LayoutFrame::Cell gives. Changes to the formula must be made in both places.
      const std::string x = std::to_string(r.left) + " + i % " + std::to_string(f.columns) + " * " +
                            std::to_string(f.step_x);
      const std::string y = std::to_string(r.top) + " + i / " + std::to_string(f.columns) + " * " +
                            std::to_string(f.step_y);
      o << "constexpr int k" << f.name << "Count = " << f.count << ";\n"
        << "constexpr Rect " << f.name << "(int i) {\n"
        << "  return {" << x << ", " << y << ", " << x << " + " << cw << ", " << y << " + " << ch
        << "};\n}\n";
    }
    o << "}  // namespace " << s.key << "\n";
  }
  o << "\ninline constexpr SheetEntry kSheets[] = {\n";
  for (const LayoutSheet& s : layout.sheets) {
    o << "    {" << CString(s.key) << ", " << s.surface << ", " << CString(s.file) << ", "
      << (s.resource ? "true" : "false") << "},\n";
  }
  o << "};\ninline constexpr int kSheetCount = " << layout.sheets.size() << ";\n\n";
  // Indexed by LayoutMark, so the order must follow that enum: 0 art, 1 blank, 2 empty.
  static const char* const kMarkNames[] = {"FrameArt", "FrameBlank", "FrameEmpty"};
  size_t total = 0;
  o << "inline constexpr FrameEntry kFrames[] = {\n";
  // The number written for each frame is its sheet's position in kSheets, so both loops must walk
  // the sheets in the same order.
  for (size_t si = 0; si < layout.sheets.size(); ++si) {
    for (const LayoutFrame& f : layout.sheets[si].frames) {
      for (int i = 0; i < f.count; ++i) {
        LayoutRect r = f.Cell(i);
        o << "    {" << si << ", " << CString(f.name) << ", " << (f.grid ? i : -1) << ", {"
          << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}, "
          << kMarkNames[f.marks[i]] << "},\n";
        ++total;
      }
    }
  }
  // C++ does not allow an array of size zero, so one filler row is written. kFrameCount is still
  // 0, and loops must go by it and not by the array's size.
  if (total == 0) o << "    {0, \"\", -1, {0, 0, 0, 0}, FrameBlank},\n";
  o << "};\ninline constexpr int kFrameCount = " << total << ";\n\n"
    << "}  // namespace layout\n";
  return o.str();
}

// `sheet` should belong to `layout`, whose path is put in front of the frame's line in messages.
// All findings are joined in *error, one per line.
bool CheckLayoutFrames(const Layout& layout, const LayoutSheet& sheet, const Image& image,
                       std::string* error) {
  std::string found;
  for (const LayoutFrame& f : sheet.frames) {
    for (int i = 0; i < f.count; ++i) {
      // A blank cell skips the bounds test too, so it may lie outside the picture. An empty one
      // may not.
      if (f.marks[i] == MarkBlank) continue;
      const LayoutRect r = f.Cell(i);
      const std::string at = Where(layout.path, f.line) + "frame " + CellName(f, i) + " ";
      // Left and top need no test, since the parser refuses negative ones. Skipping the cell here
      // keeps the pixel loop below inside the image.
      if (r.right > image.width || r.bottom > image.height) {
        found += at + RectText(r) + " lies outside the " + std::to_string(image.width) + "x" +
                 std::to_string(image.height) + " sheet " + sheet.key + "\n";
        continue;
      }
      // Position of the first nonzero pixel in row order; ax stays -1 while none is found. The
      // inner break leaves only the row, so the outer loop also tests ax. A cell without area runs
      // neither loop to a pixel and counts as empty.
      int ax = -1, ay = -1;
      for (int y = r.top; y < r.bottom && ax < 0; ++y) {
        for (int x = r.left; x < r.right; ++x) {
          if (image.pixels[static_cast<size_t>(y) * image.width + x] != 0) {
            ax = x;
            ay = y;
            break;
          }
        }
      }
      if (f.marks[i] == MarkArt && ax < 0) {
        found += at + "has no art (every pixel transparent)\n";
      } else if (f.marks[i] == MarkEmpty && ax >= 0) {
        found += at + "must be empty but has art at (" + std::to_string(ax) + ", " +
                 std::to_string(ay) + ")\n";
      }
    }
  }
  if (found.empty()) return true;
  // Drops the last newline, so the caller can add its own.
  found.pop_back();
  *error = found;
  return false;
}

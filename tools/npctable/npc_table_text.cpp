/*
 * Converts the character type table between its editable text, the packed bytes of npc.tbl and a
 * generated C++ header of type numbers. On the way in, ParseNpcTableText cuts each line into words
 * and gives each word to ParseValue under the column that the header line assigned to it; the
 * finished rows are then encoded, or for the header just the names are used. On the way out,
 * decoded rows become strings first and are then laid out in aligned columns of the same form.
 * Failures come back as false with a message for the caller to print, and a table is parsed in
 * full before its output file is touched.
 */
#include "npctable/npc_table_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

// ParseTraits and FormatTraits both work from this list. Its order is the order in which names are
// printed, and a bit without an entry would silently vanish from the text. Changing a spelling
// makes existing tables that use the old one fail as an unknown trait.
const NpcTraitName kNpcTraitNames[16] = {
    {TraitSolidSoft, "solidSoft"},
    {TraitIgnoreStopTiles, "ignoreStopTiles"},
    {TraitBlocksBullets, "blocksBullets"},
    {TraitIgnoreMap, "ignoreMap"},
    {TraitSpringyTop, "springyTop"},
    {TraitShootable, "shootable"},
    {TraitSolidHard, "solidHard"},
    {TraitHurtsMovingSide, "hurtsMovingSide"},
    {TraitEventOnTouch, "eventOnTouch"},
    {TraitEventOnDeath, "eventOnDeath"},
    {TraitUnused, "unused"},
    {TraitAppearWhenFlagSet, "appearWhenFlagSet"},
    {TraitFaceRight, "faceRight"},
    {TraitInteractive, "interactive"},
    {TraitAppearWhenFlagClear, "appearWhenFlagClear"},
    {TraitShowDamage, "showDamage"},
};

namespace {

// The values index kColumnNames, and the cells built in FormatNpcTableText follow the same order.
// A new column therefore needs an entry here, a name, a case in ParseValue and a cell, all in
// matching places, with ColCount kept last because it sizes the arrays.
enum Column {
  ColType,
  ColName,
  ColLife,
  ColSurface,
  ColHurtSound,
  ColDeathSound,
  ColSize,
  ColExp,
  ColContactDamage,
  ColHitBox,
  ColViewBox,
  ColTraits,
  ColCount
};

// Standard order: the type, the fields in declared order, and the traits last, since their
// width varies most.
const char* const kColumnNames[ColCount] = {
    "type", "name", "life",          "surface", "hurtSound", "deathSound",
    "size", "exp",  "contactDamage", "hitBox",  "viewBox",   "traits",
};

// A column a table may leave out: the names only feed the generated header of type numbers.
bool IsOptionalColumn(int column) { return column == ColName; }

// A type's name becomes an identifier of the game's code: a capital letter, then letters and
// digits.
bool IsTypeName(const std::string& s) {
  // Plain ASCII ranges keep the locale out of it, so underscores, hyphens and accented letters are
  // refused. "Frog2" passes; "frog" and "2Frog" do not.
  if (s.empty() || s[0] < 'A' || s[0] > 'Z') return false;
  for (char c : s) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

// Kept as 64-bit values so that ParseRanged compares before anything is narrowed to the 32-bit
// field.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

// The match is exact and case-sensitive: "hitBox" is found, "hitbox" gives -1.
int FindColumn(const std::string& name) {
  for (int c = 0; c < ColCount; ++c) {
    if (name == kColumnNames[c]) return c;
  }
  return -1;
}

std::string AllColumnNames() {
  std::string s;
  for (int c = 0; c < ColCount; ++c) {
    if (c) s += ' ';
    s += kColumnNames[c];
  }
  return s;
}

// Spaces and tabs separate values; a carriage return from a DOS line end counts as a space.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A run of blanks counts as one separator, so padding never changes the result and a blank line
// gives an empty list. No word can be empty, which is why a cell with nothing to say needs a
// placeholder such as "-" for traits.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Unlike SplitWords, this keeps empty parts: "a++b" gives "a", "" and "b", and an empty string
// gives one empty part. The callers rely on that to reject doubled or trailing separators.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A decimal integer with an optional sign, or with `hex` also 0x followed by hex digits. False
// when it is not a number; *value saturates far outside every field's range when it is too big.
bool ParseInteger(const std::string& s, bool hex, int64_t* value) {
  size_t i = 0;
  bool negative = false;
  // Reads the sign and steps past it in one go. from_chars accepts no sign for an unsigned value,
  // so a second one, as in "+-5", fails at the end check below.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  // At least one character must follow the 0x. A bare "0x" or a negative "-0x10" stays in base 10,
  // where parsing stops at the x and the word is refused.
  if (hex && !negative && s.size() - i > 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == s.size()) return false;
  uint64_t magnitude = 0;
  // On overflow from_chars still moves past all the digits but leaves magnitude at 0, so the end
  // check holds and ec alone tells that the number was too big.
  auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), magnitude, base);
  if (end != s.data() + s.size()) return false;
  // Without the ec test a huge number would pass as 0. The cap of 2^40 lies beyond every 32-bit
  // bound and can be negated without overflow, so the caller's range check reports it.
  if (ec == std::errc::result_out_of_range || magnitude > (uint64_t{1} << 40)) {
    magnitude = uint64_t{1} << 40;
  }
  *value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// Both bounds are inclusive. A word that is no number and a number out of range get different
// messages: 300 in a box reads "hitBox 300 is out of range (0 to 255)". In the second case *out
// already holds the bad value, so callers must look at the result first.
bool ParseRanged(const std::string& word, const char* column, int64_t lo, int64_t hi, int64_t* out,
                 std::string* error) {
  if (!ParseInteger(word, false, out)) {
    *error = std::string(column) + " \"" + word + "\" is not a number";
    return false;
  }
  if (*out < lo || *out > hi) {
    *error = std::string(column) + " " + word + " is out of range (" + std::to_string(lo) + " to " +
             std::to_string(hi) + ")";
    return false;
  }
  return true;
}

// The terms between '+' signs are ORed together, so order and repeats do not matter, and names mix
// with numbers as in "shootable+0x10". The "-" for no traits must stand alone; as one term among
// others it is an unknown trait.
bool ParseTraits(const std::string& word, uint16_t* out, std::string* error) {
  *out = 0;
  if (word == "-") return true;
  for (const std::string& term : Split(word, '+')) {
    if (term.empty()) {
      *error = "traits \"" + word + "\" has an empty name between '+' signs";
      return false;
    }
    bool known = false;
    for (const NpcTraitName& t : kNpcTraitNames) {
      if (term == t.name) {
        *out |= t.bit;
        known = true;
      }
    }
    if (known) continue;
    int64_t bits;
    // A term that is no known name may still be a number, decimal or hex. "-1" parses here and is
    // then turned down by the range check.
    if (!ParseInteger(term, true, &bits)) {
      *error = "unknown trait \"" + term + "\"";
      return false;
    }
    if (bits < 0 || bits > 0xFFFF) {
      *error = "traits " + term + " is out of range (0 to 0xFFFF)";
      return false;
    }
    *out |= static_cast<uint16_t>(bits);
  }
  return true;
}

// The box must be a single word: a space after a comma would make it two and upset the row's value
// count. The order front, top, back, bottom has to match the member order of NpcTypeBox and the
// order FormatBox writes. *out is set once all four numbers are good.
bool ParseBox(const std::string& word, const char* column, NpcTypeBox* out, std::string* error) {
  std::vector<std::string> parts = Split(word, ',');
  if (parts.size() != 4) {
    *error = std::string(column) + " \"" + word + "\" needs four numbers front,top,back,bottom";
    return false;
  }
  uint8_t v[4];
  for (int i = 0; i < 4; ++i) {
    int64_t n;
    if (!ParseRanged(parts[i], column, 0, 255, &n, error)) return false;
    v[i] = static_cast<uint8_t>(n);
  }
  *out = {v[0], v[1], v[2], v[3]};
  return true;
}

// Stores one cell. The type number and the name go to separate outputs because the caller uses
// them to place and label the row; the other columns go straight into *row. Each number is
// range-checked in 64 bits before its cast, so the casts lose nothing.
bool ParseValue(int column, const std::string& word, NpcTypeInfo* row, int64_t* type,
                std::string* type_name, std::string* error) {
  const char* name = kColumnNames[column];
  int64_t v = 0;
  switch (column) {
    case ColType:
      return ParseRanged(word, name, 0, kNpcTypeCount - 1, type, error);
    case ColName:
      if (!IsTypeName(word)) {
        *error = "name \"" + word + "\" is not a name of capital letter, letters and digits";
        return false;
      }
      *type_name = word;
      return true;
    case ColTraits:
      return ParseTraits(word, &row->traits, error);
    case ColLife:
      if (!ParseRanged(word, name, 0, 0xFFFF, &v, error)) return false;
      row->life = static_cast<uint16_t>(v);
      return true;
    case ColSurface:
      // The table limits are exclusive, while ParseRanged takes an inclusive upper bound, hence
      // the minus one here and in the cases below.
      if (!ParseRanged(word, name, 0, kNpcTableSurfaceLimit - 1, &v, error)) return false;
      row->surface = static_cast<uint8_t>(v);
      return true;
    case ColHurtSound:
      if (!ParseRanged(word, name, 0, kNpcTableSoundLimit - 1, &v, error)) return false;
      row->hurtSound = static_cast<uint8_t>(v);
      return true;
    case ColDeathSound:
      if (!ParseRanged(word, name, 0, kNpcTableSoundLimit - 1, &v, error)) return false;
      row->deathSound = static_cast<uint8_t>(v);
      return true;
    case ColSize:
      if (!ParseRanged(word, name, 0, kNpcTableSizeLimit - 1, &v, error)) return false;
      row->size = static_cast<uint8_t>(v);
      return true;
    case ColExp:
      if (!ParseRanged(word, name, kInt32Min, kInt32Max, &v, error)) return false;
      row->exp = static_cast<int32_t>(v);
      return true;
    case ColContactDamage:
      if (!ParseRanged(word, name, kInt32Min, kInt32Max, &v, error)) return false;
      row->contactDamage = static_cast<int32_t>(v);
      return true;
    case ColHitBox:
      return ParseBox(word, name, &row->hitBox, error);
    case ColViewBox:
      return ParseBox(word, name, &row->viewBox, error);
  }
  // Reached by a column that has no case above; the row would then fail with an empty reason.
  return false;
}

// Both ends are inclusive: 5 and 5 give "type 5", 5 and 9 give "types 5 to 9".
std::string TypeRange(size_t first, size_t last) {
  return first == last ? "type " + std::to_string(first)
                       : "types " + std::to_string(first) + " to " + std::to_string(last);
}

std::string FormatTraits(uint16_t traits) {
  // An empty cell would disappear when the line is split again and leave the row one value short,
  // so no traits is written as "-".
  if (traits == 0) return "-";
  std::string s;
  for (const NpcTraitName& t : kNpcTraitNames) {
    if (!(traits & t.bit)) continue;
    if (!s.empty()) s += '+';
    s += t.name;
  }
  return s;
}

std::string FormatBox(const NpcTypeBox& b) {
  return std::to_string(b.front) + "," + std::to_string(b.top) + "," + std::to_string(b.back) +
         "," + std::to_string(b.bottom);
}

bool ReadWholeFile(const std::string& path, std::string* out, std::string* error) {
  // Binary mode matters because npc.tbl is read through here as well as text. Carriage returns
  // therefore survive, and IsBlank deals with them.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  out->assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    *error = path + ": cannot be read";
    return false;
  }
  return true;
}

// Writes beside the target and renames over it, so a failed run leaves no half-written file.
bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::string* error) {
  // The temporary stands in the target's own folder so that the rename stays within one file
  // system.
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a full disk shows in the stream state tested next. A file
    // that could not be opened ends up there too, since the failed state persists.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      *error = path + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace

// The first line with any words is the header and fixes the column order; each later one is a row.
// Types must run from 0 to kNpcTypeCount - 1 in order, without gaps. On failure *rows may be
// partly filled, while *names, which may be null, is untouched.
bool ParseNpcTableText(const std::string& text, const std::string& file,
                       std::vector<NpcTypeInfo>* rows, std::string* error,
                       std::vector<std::string>* names) {
  rows->assign(kNpcTypeCount, NpcTypeInfo{});
  std::vector<std::string> row_names(kNpcTypeCount);
  std::vector<int> order;  // column of each header word
  std::vector<int> row_line(kNpcTypeCount, 0);
  // Both the number of rows read and the type the next row must have; every type below it has its
  // row and line recorded.
  size_t next_type = 0;
  int line_no = 0;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    ++line_no;
    // The comment is cut before splitting, so a '#' ends the line even when it touches a value.
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;

    // An empty order means the header has not been read yet.
    if (order.empty()) {
      // Holds the line where each column was named. Lines count from 1, so 0 means not seen.
      std::vector<int> header_line(ColCount, 0);
      for (const std::string& w : words) {
        int c = FindColumn(w);
        if (c < 0) {
          *error = Where(file, line_no) + "unknown column \"" + w + "\" (the columns are " +
                   AllColumnNames() + ")";
          return false;
        }
        if (header_line[c]) {
          *error = Where(file, line_no) + "column \"" + w + "\" is named twice";
          return false;
        }
        header_line[c] = line_no;
        order.push_back(c);
      }
      for (int c = 0; c < ColCount; ++c) {
        if (!header_line[c] && !IsOptionalColumn(c)) {
          *error = Where(file, line_no) + "the header has no column \"" + kColumnNames[c] + "\"";
          return false;
        }
      }
      continue;
    }

    // Equal counts make order[i] valid for every word in the loop below, and ensure that each
    // named column gets a value.
    if (words.size() != order.size()) {
      *error = Where(file, line_no) + std::to_string(words.size()) + " values where the header " +
               "names " + std::to_string(order.size()) + " columns";
      return false;
    }
    NpcTypeInfo row{};
    int64_t type = 0;
    std::string type_name;
    for (size_t i = 0; i < words.size(); ++i) {
      std::string why;
      if (!ParseValue(order[i], words[i], &row, &type, &type_name, &why)) {
        *error = Where(file, line_no) + why;
        return false;
      }
    }
    size_t t = static_cast<size_t>(type);
    // ParseRanged has kept the type below kNpcTypeCount, so t is a valid index. A smaller type
    // than expected was already read, and its line number is there for the message.
    if (t < next_type) {
      *error = Where(file, line_no) + "type " + std::to_string(t) +
               " appears twice (first at line " + std::to_string(row_line[t]) + ")";
      return false;
    }
    // After types 0 and 1, a row for type 4 meets next_type 2 and reports "types 2 to 3 missing
    // before type 4".
    if (t > next_type) {
      *error = Where(file, line_no) + TypeRange(next_type, t - 1) + " missing before type " +
               std::to_string(t);
      return false;
    }
    // Stays empty when the table has no name column, in which case there is nothing to compare.
    // Two equal names would become the same enumerator twice in the generated header.
    if (!type_name.empty()) {
      for (size_t other = 0; other < t; ++other) {
        if (row_names[other] == type_name) {
          *error = Where(file, line_no) + "name " + type_name + " is type " +
                   std::to_string(other) + "'s already (line " + std::to_string(row_line[other]) +
                   ")";
          return false;
        }
      }
    }
    (*rows)[t] = row;
    row_names[t] = type_name;
    row_line[t] = line_no;
    ++next_type;
  }

  if (order.empty()) {
    *error = Where(file, std::max(line_no, 1)) + "no header line naming the columns (" +
             AllColumnNames() + ")";
    return false;
  }
  // The gap check above needs a following row to notice anything; types missing at the end are
  // caught here.
  if (next_type < kNpcTypeCount) {
    *error = Where(file, line_no) + "the table ends here; " +
             TypeRange(next_type, kNpcTypeCount - 1) + " missing";
    return false;
  }
  // Without a name column the caller gets kNpcTypeCount empty strings, which
  // WriteNpcTypeHeaderFile tests for.
  if (names != nullptr) *names = row_names;
  return true;
}

// Turns every cell into a string before laying anything out, since a column's width depends on all
// its rows. The name column is left out unless names covers all count rows.
std::string FormatNpcTableText(const NpcTypeInfo* rows, size_t count,
                               const std::vector<std::string>* names) {
  const bool with_names = names != nullptr && names->size() >= count;
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> header(kColumnNames, kColumnNames + ColCount);
  cells.push_back(header);
  for (size_t i = 0; i < count; ++i) {
    const NpcTypeInfo& r = rows[i];
    // The cells must be in the order of enum Column, because widths, alignment and the header
    // words are all looked up by that index.
    cells.push_back({std::to_string(i), with_names ? (*names)[i] : std::string(),
                     std::to_string(r.life), std::to_string(r.surface), std::to_string(r.hurtSound),
                     std::to_string(r.deathSound), std::to_string(r.size), std::to_string(r.exp),
                     std::to_string(r.contactDamage), FormatBox(r.hitBox), FormatBox(r.viewBox),
                     FormatTraits(r.traits)});
  }
  size_t width[ColCount] = {};
  for (const auto& row : cells) {
    for (int c = 0; c < ColCount; ++c) width[c] = std::max(width[c], row[c].size());
  }
  std::string out =
      "# Character type table: one row per type. Boxes are front,top,back,bottom in pixels.\n";
  std::string trait_line = "# traits:";
  for (const NpcTraitName& t : kNpcTraitNames) {
    // Wraps the list of trait names so that no comment line passes 100 characters; the 1 is the
    // space before the name.
    if (trait_line.size() + 1 + std::strlen(t.name) > 100) {
      out += trait_line + "\n";
      trait_line = "#        ";
    }
    trait_line += std::string(" ") + t.name;
  }
  out += trait_line + "\n";
  // The row has to be a reference: the heading is recognised below by its address, which a copy
  // would not share.
  for (const auto& row : cells) {
    std::string line;
    for (int c = 0; c < ColCount; ++c) {
      if (c == ColName && !with_names) continue;
      const std::string& cell = row[c];
      // width is the largest size in the column, headings included, so the subtraction cannot wrap
      // below zero.
      std::string pad(width[c] - cell.size(), ' ');
      // Text columns read left to right, numbers line up on their last digit.
      bool text =
          c == ColName || c == ColTraits || c == ColHitBox || c == ColViewBox || &row == &cells[0];
      if (c) line += "  ";
      line += text ? cell + pad : pad + cell;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

// A name's position is its type number: "Frog" at index 2 becomes "NpcFrog = 2". The names go in
// unescaped, so they must have passed IsTypeName and must not be empty.
std::string FormatNpcTypeHeader(const std::vector<std::string>& names, const std::string& source) {
  std::string out = "// Generated by mwnpctable from " + source +
                    "; edit the table's name column, not this file.\n"
                    "// The number of every character type: the index of its behaviour routine and "
                    "of its row of\n"
                    "// the type table.\n"
                    "#pragma once\n\n#include <cstdint>\n\nenum NpcType : int32_t {\n";
  for (size_t i = 0; i < names.size(); ++i) {
    out += "  Npc" + names[i] + " = " + std::to_string(i) + ",\n";
  }
  out += "};\n\n// The table's name of each type, by number (no prefix).\n";
  out += "inline constexpr const char* kNpcTypeNames[" + std::to_string(names.size()) + "] = {\n";
  for (const std::string& n : names) out += "    \"" + n + "\",\n";
  out += "};\n";
  return out;
}

// Names are checked during parsing but not passed on to the encoder.
bool CompileNpcTableFile(const std::string& input, const std::string& output, std::string* error) {
  std::string text;
  if (!ReadWholeFile(input, &text, error)) return false;
  std::vector<NpcTypeInfo> rows;
  if (!ParseNpcTableText(text, input, &rows, error)) return false;
  std::vector<uint8_t> bytes = EncodeNpcTable(rows.data(), rows.size());
  return WriteWholeFile(output, bytes.data(), bytes.size(), error);
}

bool WriteNpcTypeHeaderFile(const std::string& input, const std::string& output,
                            std::string* error) {
  std::string text;
  if (!ReadWholeFile(input, &text, error)) return false;
  std::vector<NpcTypeInfo> rows;
  std::vector<std::string> names;
  if (!ParseNpcTableText(text, input, &rows, error, &names)) return false;
  // A word is never empty, so an empty name here means the column is absent.
  for (size_t t = 0; t < names.size(); ++t) {
    if (names[t].empty()) {
      *error = input + ": the table has no name column; the header names every type";
      return false;
    }
  }
  // Just the file name goes into the generated comment, so the header's text does not depend on
  // the folder the table was given with.
  size_t slash = input.find_last_of('/');
  const std::string base = slash == std::string::npos ? input : input.substr(slash + 1);
  std::string header = FormatNpcTypeHeader(names, base);
  // An unchanged header is left alone, so what includes it is not rebuilt.
  std::string old;
  std::string ignored;
  // A header that does not exist yet is no error: the read fails, its message is dropped and the
  // file is written.
  if (ReadWholeFile(output, &old, &ignored) && old == header) return true;
  return WriteWholeFile(output, header.data(), header.size(), error);
}

bool DecompileNpcTableFile(const std::string& input, const std::string& output, std::string* error,
                           std::string* warning) {
  warning->clear();
  std::string bytes;
  if (!ReadWholeFile(input, &bytes, error)) return false;
  const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // The file size sets how many rows to make room for; count then receives the number decoded.
  size_t n = NpcTableRowCount(bytes.size());
  std::vector<NpcTypeInfo> rows(n);
  size_t count = 0;
  std::string why;
  if (!ParseNpcTable(data, bytes.size(), rows.data(), rows.size(), &count, &why)) {
    *error = input + ": " + why;
    return false;
  }
  // The text parser demands every type exactly once, so a table with another number of rows could
  // not be compiled again.
  if (count != kNpcTypeCount) {
    *error = input + ": holds " + std::to_string(count) + " rows; the text table has types 0 to " +
             std::to_string(kNpcTypeCount - 1) + " only";
    return false;
  }
  // Bytes beyond the last row bring a warning rather than a failure, and they are not carried into
  // the text.
  size_t extra = bytes.size() - count * kNpcTableRowBytes;
  if (extra) {
    *warning = input + ": " + std::to_string(extra) + " bytes after the last row are ignored";
  }
  // No names are passed, so the name column is left out. The text can be compiled again, but a
  // header cannot be generated until names are added.
  std::string text = FormatNpcTableText(rows.data(), count);
  if (output == "-") {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
      *error = "standard output cannot be written";
      return false;
    }
    return true;
  }
  return WriteWholeFile(output, text.data(), text.size(), error);
}

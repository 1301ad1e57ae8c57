// The text form of the type table: round trips against the binary file, the freedoms a content
// maker has, and every rejection pointing at the right line.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "npc/npc_table_file.h"
#include "npctable/npc_table_text.h"
#include "support/test_home.h"

namespace {

// N follows the engine's count, but the expected messages further down are spelled out for 361
// types (0 to 360, 24 * 361 = 8664 bytes). A new type therefore means updating those literals and
// the fixture too.
constexpr size_t N = kNpcTypeCount;

// Opened as binary so that line ends arrive untranslated, which the byte-for-byte comparisons
// below need. A file that cannot be opened gives an empty string, not an error, so the round trip
// test asserts that the text is not empty before using it.
std::string ReadFixture() {
  std::ifstream in(MW_NPC_FIXTURES "/types.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// getline drops the '\n', and a final newline adds no empty line at the end, so the last element
// is the last real line. Line k of the file is element k - 1.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Undoes Lines for a text that ends in a newline: every line gets its '\n' back, the last one too.
// The tests edit single lines between the two calls.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Compares the 24 encoded bytes, not the structs, so padding plays no part and every column of the
// file counts.
bool SameRow(const NpcTypeInfo& a, const NpcTypeInfo& b) {
  return EncodeNpcTable(&a, 1) == EncodeNpcTable(&b, 1);
}

// The fixture's line of type t: four comment lines and the header come first.
constexpr int kFirstRowLine = 6;

// Goes text, rows, bytes, rows, text. The last step compares whole texts, so the fixture has to be
// laid out exactly as FormatNpcTableText writes it, spacing and comment lines included; a fixture
// edited by hand into another valid layout would fail here.
TEST(NpcTableText, FixtureRoundTripsThroughTheBinaryUnchanged) {
  std::string text = ReadFixture();
  ASSERT_FALSE(text.empty());
  std::vector<NpcTypeInfo> rows;
  std::string error;
  ASSERT_TRUE(ParseNpcTableText(text, "types.txt", &rows, &error)) << error;
  ASSERT_EQ(rows.size(), N);

  std::vector<uint8_t> bytes = EncodeNpcTable(rows.data(), rows.size());
  ASSERT_EQ(bytes.size(), 24 * N);
  // ParseNpcTable fills room the caller provides and is told its size, so the vector is sized
  // first. ParseNpcTableText above sizes its vector itself.
  std::vector<NpcTypeInfo> back(N);
  size_t count = 0;
  ASSERT_TRUE(ParseNpcTable(bytes.data(), bytes.size(), back.data(), back.size(), &count, &error))
      << error;
  EXPECT_EQ(FormatNpcTableText(back.data(), count), text);

  // The fixture's line for type 5 reads as written.
  const NpcTypeInfo& r = rows[5];
  EXPECT_EQ(Lines(text)[kFirstRowLine - 1 + 5].substr(0, 4), "   5");
  EXPECT_EQ(r.life, 65535);
  EXPECT_EQ(r.surface, 5);
  EXPECT_EQ(r.hurtSound, 94);
  EXPECT_EQ(r.deathSound, 113);
  EXPECT_EQ(r.exp, 18);
  EXPECT_EQ(r.contactDamage, 9);
  EXPECT_EQ(r.hitBox.front, 15);
  EXPECT_EQ(r.hitBox.bottom, 4);
  EXPECT_EQ(r.viewBox.back, 28);
  EXPECT_EQ(r.traits, TraitShootable);
  // The extremes have to survive as well: all sixteen trait bits set, no trait at all, and both
  // ends of the signed 32-bit range.
  EXPECT_EQ(rows[16].traits, 0xFFFF);
  EXPECT_EQ(rows[21].traits, 0);
  EXPECT_EQ(rows[60].exp, INT32_MAX);
  EXPECT_EQ(rows[60].contactDamage, INT32_MIN);
}

TEST(NpcTableText, BinaryRoundTripsThroughTheTextByteForByte) {
  // Every byte of the file varies; the index columns are brought into range.
  std::vector<uint8_t> bytes(24 * N);
  // A linear congruential generator with a fixed start, so each run tests the same bytes and a
  // failure can be repeated. Bits 16 to 23 are used because the low bits of such a generator
  // repeat after short cycles.
  uint32_t state = 1;
  for (uint8_t& b : bytes) {
    state = state * 214013 + 2531011;
    b = static_cast<uint8_t>(state >> 16);
  }
  // Only these four one-byte columns have a limit that ParseNpcTable enforces. They start at 4 * N
  // because traits and life before them take two bytes per row each. The remainder keeps each
  // value below its limit; without it the parse would refuse the table.
  for (size_t i = 0; i < N; ++i) {
    bytes[4 * N + i] %= kNpcTableSurfaceLimit;
    bytes[5 * N + i] %= kNpcTableSoundLimit;
    bytes[6 * N + i] %= kNpcTableSoundLimit;
    bytes[7 * N + i] %= kNpcTableSizeLimit;
  }
  std::vector<NpcTypeInfo> rows(N);
  size_t count = 0;
  std::string error;
  ASSERT_TRUE(ParseNpcTable(bytes.data(), bytes.size(), rows.data(), rows.size(), &count, &error))
      << error;
  std::string text = FormatNpcTableText(rows.data(), count);
  std::vector<NpcTypeInfo> parsed;
  ASSERT_TRUE(ParseNpcTableText(text, "t", &parsed, &error)) << error;
  EXPECT_EQ(EncodeNpcTable(parsed.data(), parsed.size()), bytes);
}

// A whole table written the way a content maker might: columns in another order, tabs,
// comments, DOS line ends, traits as numbers, explicit plus signs.
TEST(NpcTableText, AcceptsAnyColumnOrderCommentsAndNumericTraits) {
  std::string text =
      "# hand-written\r\n"
      "\r\n"
      "traits\tviewBox   hitBox type size life exp contactDamage deathSound hurtSound surface\r\n";
  // The values follow this header's order, not the fixture's, and the death and hurt sounds differ
  // (9 and 8) so that swapped columns would show. Type 7 mixes a trait name with hexadecimal and
  // decimal numbers; types 8 and the rest cover the two ways to write no traits, "0" and "-".
  for (size_t t = 0; t < N; ++t) {
    std::string traits = t == 7 ? "shootable+0x8000+4" : t == 8 ? "0" : "-";
    text += traits + "\t1,2,3,4  5,6,7,8  " + std::to_string(t) +
            "  2  +300 -5  12  9 8  21   # type " + std::to_string(t) + "\r\n";
  }
  std::vector<NpcTypeInfo> rows;
  std::string error;
  ASSERT_TRUE(ParseNpcTableText(text, "hand.txt", &rows, &error)) << error;
  // What every row but type 7 should hold. Traits stay zero from the initializer, matching "-".
  NpcTypeInfo want{};
  want.life = 300;
  want.surface = 21;
  want.hurtSound = 8;
  want.deathSound = 9;
  want.size = 2;
  want.exp = -5;
  want.contactDamage = 12;
  want.hitBox = {5, 6, 7, 8};
  want.viewBox = {1, 2, 3, 4};
  EXPECT_TRUE(SameRow(rows[0], want));
  EXPECT_TRUE(SameRow(rows[N - 1], want));
  EXPECT_EQ(rows[7].traits, TraitShootable | TraitShowDamage | TraitBlocksBullets);
  EXPECT_EQ(rows[8].traits, 0);
}

TEST(NpcTableText, RejectionsNameTheLine) {
  const std::vector<std::string> fixture = Lines(ReadFixture());
  const int header = kFirstRowLine - 1;
  const int row5 = kFirstRowLine + 5;
  // Confirms that the line arithmetic still lands on type 5 before the cases rely on it.
  ASSERT_NE(fixture[row5 - 1].find("65535"), std::string::npos);
  // Only the first match of `from` is replaced, so its spaces matter: "   5 " hits the type at the
  // start of the row, while the six spaces in "      5  " reach the surface column. `message` may
  // be just a part of the full error.
  struct Case {
    const char* what;
    int line;  // 1-based line that is changed and must be named
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"unknown column", header, "viewBox", "viewbox", "unknown column \"viewbox\""},
      {"column twice", header, "life", "type", "column \"type\" is named twice"},
      {"column missing", header, "  exp  ", "  ", "the header has no column \"exp\""},
      {"too few values", row5, "15,12,7,4", "", "10 values where the header names 11 columns"},
      {"too many values", row5, "15,12,7,4", "15,12,7,4 1",
       "12 values where the header names 11 columns"},
      {"life too big", row5, "65535", "65536", "life 65536 is out of range (0 to 65535)"},
      {"surface", row5, "      5  ", "     40  ", "surface 40 is out of range (0 to 39)"},
      {"hurtSound", row5, "  94  ", "  160  ", "hurtSound 160 is out of range (0 to 159)"},
      {"deathSound", row5, "  113  ", "  -1  ", "deathSound -1 is out of range (0 to 159)"},
      {"size", row5, "113     0", "113     4", "size 4 is out of range (0 to 3)"},
      {"exp", row5, "  18  ", "  2147483648  ",
       "exp 2147483648 is out of range (-2147483648 to 2147483647)"},
      {"contactDamage", row5, "  9  ", "  -99999999999999999999999  ",
       "contactDamage -99999999999999999999999 is out of range"},
      {"not a number", row5, "  18  ", "  1e3  ", "exp \"1e3\" is not a number"},
      {"box value", row5, "15,12,7,4", "15,12,7,256", "hitBox 256 is out of range (0 to 255)"},
      {"box count", row5, "31,17,28,8", "31,17,28", "viewBox \"31,17,28\" needs four numbers"},
      {"unknown trait", row5, "shootable", "shotable", "unknown trait \"shotable\""},
      {"trait bits", row5, "shootable", "0x10000", "traits 0x10000 is out of range"},
      {"empty trait", row5, "shootable", "shootable+", "empty name between '+' signs"},
      {"type out of range", kFirstRowLine + 360, " 360 ", " 361 ",
       "type 361 is out of range (0 to 360)"},
      {"missing type", row5, "   5 ", "   6 ", "type 5 missing before type 6"},
      {"missing types", row5, "   5 ", "   9 ", "types 5 to 8 missing before type 9"},
      {"duplicate type", row5, "   5 ", "   4 ", "type 4 appears twice (first at line 10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy per case, so each text holds a single mistake.
    std::vector<std::string> lines = fixture;
    std::string& l = lines[c.line - 1];
    size_t at = l.find(c.from);
    // Without this stop, replace would throw std::out_of_range on a pattern that is not in the
    // line.
    ASSERT_NE(at, std::string::npos) << c.from;
    l.replace(at, std::strlen(c.from), c.to);
    std::vector<NpcTypeInfo> rows;
    std::string error;
    EXPECT_FALSE(ParseNpcTableText(Join(lines), "t.txt", &rows, &error));
    std::string where = "t.txt:" + std::to_string(c.line) + ": ";
    // The location must open the message, whereas the explanation may stand anywhere after it. For
    // a changed row 5 the prefix is "t.txt:11: ".
    EXPECT_EQ(error.substr(0, where.size()), where) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// The name column: optional for the table itself, the source of the NpcType header, each name
// an identifier used once.
TEST(NpcTableText, NamesFeedTheTypeHeader) {
  std::vector<std::string> lines = Lines(ReadFixture());
  const int header = kFirstRowLine - 1;
  lines[header - 1] = "type  name" + lines[header - 1].substr(4);
  // The name goes in right after the four-character type number, giving "   5  Type5" and then the
  // old columns. Rows no longer line up with each other, which is fine because columns are
  // separated by any run of blanks.
  for (size_t t = 0; t < N; ++t) {
    std::string& l = lines[kFirstRowLine - 1 + t];
    l.insert(4, "  Type" + std::to_string(t));
  }
  std::vector<NpcTypeInfo> named, plain;
  std::vector<std::string> names;
  std::string error;
  ASSERT_TRUE(ParseNpcTableText(Join(lines), "t.txt", &named, &error, &names)) << error;
  ASSERT_TRUE(ParseNpcTableText(ReadFixture(), "t.txt", &plain, &error)) << error;
  // Names exist in the text only; the encoded table is the same with or without them.
  EXPECT_EQ(EncodeNpcTable(named.data(), N), EncodeNpcTable(plain.data(), N));
  ASSERT_EQ(names.size(), N);
  EXPECT_EQ(names[0], "Type0");
  EXPECT_EQ(names[360], "Type360");
  const std::string h = FormatNpcTypeHeader(names, "t.txt");
  // The enumerator is "Npc" put in front of the name, so "Type0" becomes NpcType0, while the
  // kNpcTypeNames array keeps the bare "Type0".
  EXPECT_NE(h.find("  NpcType0 = 0,\n  NpcType1 = 1,\n"), std::string::npos);
  EXPECT_NE(h.find("  NpcType360 = 360,\n};"), std::string::npos);
  EXPECT_NE(h.find("kNpcTypeNames[361] = {\n    \"Type0\",\n"), std::string::npos);
  // Written back with the names, the text parses to the same names.
  std::vector<std::string> again;
  ASSERT_TRUE(
      ParseNpcTableText(FormatNpcTableText(named.data(), N, &names), "t", &plain, &error, &again))
      << error;
  EXPECT_EQ(again, names);

  struct Case {
    int type;
    const char* name;
    const char* message;
  } cases[] = {
      {5, "Type3", "name Type3 is type 3's already (line 9)"},
      {5, "lower", "name \"lower\" is not a name of capital letter, letters and digits"},
      {5, "Has-Dash", "is not a name"},
      {5, "9Lives", "is not a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> bad = lines;
    std::string& l = bad[kFirstRowLine - 1 + c.type];
    l.replace(l.find("Type5"), 5, c.name);
    EXPECT_FALSE(ParseNpcTableText(Join(bad), "t.txt", &named, &error, &names));
    const std::string where = "t.txt:" + std::to_string(kFirstRowLine + c.type) + ": ";
    EXPECT_EQ(error.substr(0, where.size()), where) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(NpcTableText, IncompleteTablesAreRefusedAtTheirEnd) {
  std::vector<std::string> lines = Lines(ReadFixture());
  std::string error;
  std::vector<NpcTypeInfo> rows;

  std::vector<std::string> cut(lines.begin(), lines.end() - 61);  // types 300 to 360 gone
  cut.push_back("# trailing comment");
  EXPECT_FALSE(ParseNpcTableText(Join(cut), "t.txt", &rows, &error));
  EXPECT_EQ(error, "t.txt:" + std::to_string(cut.size()) +
                       ": the table ends here; types 300 to 360 missing");

  std::vector<std::string> header_only(lines.begin(), lines.begin() + kFirstRowLine - 1);
  EXPECT_FALSE(ParseNpcTableText(Join(header_only), "t.txt", &rows, &error));
  EXPECT_NE(error.find("types 0 to 360 missing"), std::string::npos) << error;

  // With no header at all the complaint is about the header, not about missing types.
  for (const char* text : {"", "# only a comment\n\n"}) {
    EXPECT_FALSE(ParseNpcTableText(text, "t.txt", &rows, &error));
    EXPECT_NE(error.find("no header line naming the columns"), std::string::npos) << error;
  }
}

TEST(NpcTableText, FilesCompileAndDecompile) {
  TestHome home;
  std::string text = ReadFixture();
  home.Write("types.txt", text);
  std::string error, warning;
  ASSERT_TRUE(CompileNpcTableFile(home.File("types.txt"), home.File("npc.tbl"), &error)) << error;
  std::vector<unsigned char> tbl = home.Read("npc.tbl");
  EXPECT_EQ(tbl.size(), 24 * N);
  ASSERT_TRUE(DecompileNpcTableFile(home.File("npc.tbl"), home.File("back.txt"), &error, &warning))
      << error;
  EXPECT_EQ(warning, "");
  std::vector<unsigned char> back = home.Read("back.txt");
  EXPECT_EQ(std::string(back.begin(), back.end()), text);

  // Trailing bytes are reported but read as the game reads them.
  std::vector<unsigned char> longer = tbl;
  // 8664 + 3 bytes still divide into 361 whole rows, so the columns stay where they were and the
  // text comes out the same.
  longer.insert(longer.end(), {1, 2, 3});
  home.Write("long.tbl", longer);
  ASSERT_TRUE(DecompileNpcTableFile(home.File("long.tbl"), home.File("long.txt"), &error, &warning))
      << error;
  EXPECT_NE(warning.find("3 bytes after the last row are ignored"), std::string::npos) << warning;
  back = home.Read("long.txt");
  EXPECT_EQ(std::string(back.begin(), back.end()), text);
}

// Both outputs exist beforehand with known contents. Each refusal below aims at one of them, and
// the loop at the end checks that neither was overwritten and that no ".tmp" file is left beside
// it.
TEST(NpcTableText, RefusalsLeaveTheOutputAlone) {
  TestHome home;
  std::string error, warning;
  home.Write("old.txt", "kept");
  home.Write("old.tbl", "kept");

  // A file one byte short of its last row, and one with a row too many for the text.
  std::vector<unsigned char> tbl(24 * N - 1, 0);
  home.Write("short.tbl", tbl);
  EXPECT_FALSE(
      DecompileNpcTableFile(home.File("short.tbl"), home.File("old.txt"), &error, &warning));
  EXPECT_EQ(error, home.File("short.tbl") +
                       ": 8663 bytes hold 360 rows; the table needs 361 (8664 bytes)");
  // 362 rows of zeros are legal for ParseNpcTable when it is given the room, but the text form
  // takes exactly 361.
  tbl.assign(24 * (N + 1), 0);
  home.Write("extra.tbl", tbl);
  EXPECT_FALSE(
      DecompileNpcTableFile(home.File("extra.tbl"), home.File("old.txt"), &error, &warning));
  EXPECT_NE(error.find("holds 362 rows"), std::string::npos) << error;
  EXPECT_FALSE(
      DecompileNpcTableFile(home.File("none.tbl"), home.File("old.txt"), &error, &warning));
  EXPECT_EQ(error, home.File("none.tbl") + ": cannot be opened");

  home.Write("bad.txt", "type life\n");
  EXPECT_FALSE(CompileNpcTableFile(home.File("bad.txt"), home.File("old.tbl"), &error));
  EXPECT_EQ(error.rfind(home.File("bad.txt") + ":1: ", 0), 0u) << error;

  for (const char* name : {"old.txt", "old.tbl"}) {
    std::vector<unsigned char> kept = home.Read(name);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "kept") << name;
    EXPECT_FALSE(home.Exists(std::string(name) + ".tmp")) << name;
  }
}

}  // namespace

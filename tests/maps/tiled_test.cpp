// The map tools: Tiled files to the game's files and back, files written by Tiled itself, and
// the errors content makers see.
#include "maps/maps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/npc_types.h"
#include "support/test_home.h"

namespace {

// Uses of this path add their own slash before the file name.
const std::string kFixtures = MW_MAP_FIXTURES;

// A small valid map with its tileset embedded; the cases below edit it.
const char* const kBaseTmx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="3" height="2" tilewidth="16" tileheight="16" infinite="0">
 <tileset firstgid="1" name="T" tilewidth="16" tileheight="16" tilecount="16" columns="16">
  <image source="PrtT.bmp" width="256" height="16"/>
  <tile id="1">
   <properties>
    <property name="attribute" type="int" value="65"/>
   </properties>
  </tile>
 </tileset>
 <layer id="1" name="Tiles" width="3" height="2">
  <data encoding="csv">
1,2,3,
4,0,2
</data>
 </layer>
 <objectgroup id="2" name="Entities">
  <object id="1" x="16" y="0" width="16" height="16">
   <properties>
    <property name="type" type="int" value="5"/>
    <property name="eventId" type="int" value="100"/>
   </properties>
  </object>
 </objectgroup>
</map>
)";

// Replaces the first match and leaves later ones alone, so the text to find has to carry enough
// context to hit the intended element. If the text is missing, the test fails at that point
// instead of going on quietly with an unedited map.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "the base map has no \"" << from << "\"";
  // EXPECT_NE records the failure but does not stop, so the replacement needs its own guard;
  // replace would throw for a position of npos.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<uint8_t> Bytes(const TestHome& home, const std::string& name) {
  std::vector<unsigned char> b = home.Read(name);
  return std::vector<uint8_t>(b.begin(), b.end());
}

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string and no error here.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares field by field, so any padding inside the struct cannot matter.
bool SameEntity(const PlacedEntity& a, const PlacedEntity& b) {
  return a.x == b.x && a.y == b.y && a.flagId == b.flagId && a.eventId == b.eventId &&
         a.type == b.type && a.traits == b.traits;
}

void ExpectEntities(const std::vector<PlacedEntity>& got, const std::vector<PlacedEntity>& want) {
  // An ASSERT can stand in a void function only, and it leaves this helper, not the test that
  // called it. It keeps the loop below from indexing past a shorter result.
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_TRUE(SameEntity(got[k], want[k]))
        << "entity " << k << ": got tile (" << got[k].x << ", " << got[k].y << ") flag "
        << got[k].flagId << " event " << got[k].eventId << " type " << got[k].type << " traits "
        << got[k].traits;
  }
}

TEST(MapTools, CompilesAMapWrittenByTiled) {
  TestHome home;
  std::string error;
  ASSERT_TRUE(CompileMap(kFixtures + "/Fixture.tmx", home.File("Fixture.pxm"),
                         home.File("Fixture.pxe"), home.File("Fixture.pxa"), &error))
      << error;

  // The tile layer of Fixture.map.json, from which Tiled wrote Fixture.tmx: Tiled's numbers
  // are one more than the game's, and an empty cell (0) is tile 0.
  const int gids[6][10] = {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2},     {2, 1, 0, 0, 1, 1, 1, 1, 18, 2},
                           {2, 1, 1, 6, 7, 1, 1, 1, 1, 2},     {2, 1, 1, 1, 1, 1, 1, 4, 1, 2},
                           {2, 9, 9, 10, 10, 10, 5, 5, 32, 2}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}};
  // The expected file begins with the tag, a zero tag byte and the size 10 x 6, each dimension low
  // byte first; 60 tiles follow, 68 bytes in all.
  std::vector<uint8_t> want = {'P', 'X', 'M', 0, 10, 0, 6, 0};
  for (const auto& row : gids) {
    // Cell values 0 and 1 both end up as tile 0, while 18 becomes 17 and 32 becomes 31.
    for (int g : row) want.push_back(uint8_t(g == 0 ? 0 : g - 1));
  }
  EXPECT_EQ(Bytes(home, "Fixture.pxm"), want);

  // Tiles that are not listed below keep attribute 0, and the comparison covers them as well.
  uint8_t attributes[MapAttributeCount] = {};
  // Each pair is a tile number in the game's counting, from 0, and its attribute.
  const int tile_attributes[][2] = {{1, 0x41}, {2, 0x42}, {3, 0x43}, {4, 0x60},  {5, 0x54},
                                    {6, 0x55}, {8, 0x02}, {9, 0x80}, {17, 0x46}, {31, 0xA3}};
  for (const auto& ta : tile_attributes) attributes[ta[0]] = uint8_t(ta[1]);
  EXPECT_EQ(Bytes(home, "Fixture.pxa"), std::vector<uint8_t>(attributes, attributes + 256));

  // The entities are checked after a trip through the game's readers, so the compiled files must
  // also load. The expected rows give x, y, flag, event, type and traits. The object of 32 x 32 at
  // (8, 8) has its centre at (24, 24), and 24 / 16 rounds down to tile (1, 1).
  StageMaps stage;
  ASSERT_TRUE(ReadStageFiles(home.File("Fixture.pxm"), home.File("Fixture.pxe"),
                             home.File("Fixture.pxa"), &stage, &error))
      << error;
  // Objects in layer order; each stands on the tile under its centre.
  ExpectEntities(stage.entities, {
                                     {2, 1, 0, 100, 18, 0x2000},    // 16 x 16 at (32, 16)
                                     {8, 3, 250, 300, 45, 0x1800},  // at (128, 48)
                                     {5, 2, 7999, 0, 360, 0x8020},  // point at (88, 40)
                                     {1, 1, 0, 0, 0, 0},            // 32 x 32 at (8, 8)
                                     {9, 5, 0, -5, 211, 0},         // at (144.5, 80)
                                 });
}

// The fixture saved by Tiled in each of its tile layer formats (and the old one-element-per-tile
// form, written here) compiles to the same files as its CSV form.
TEST(MapTools, EveryTileLayerFormatCompilesToTheSameMap) {
  TestHome home;
  std::string error;
  ASSERT_TRUE(CompileMap(kFixtures + "/Fixture.tmx", home.File("csv.pxm"), home.File("csv.pxe"), "",
                         &error))
      << error;
  // The old form: one <tile> element per cell, the empty ones without a gid.
  std::string tiles;
  // The compiled CSV map serves as the source for the old form: its bytes from 8 on are the tiles
  // in row order.
  const std::vector<uint8_t> csv = Bytes(home, "csv.pxm");
  for (size_t k = 8; k < csv.size(); ++k) {
    const int t = csv[k];
    // Tile 0 is written without a gid although some of these cells had gid 1 in the fixture. Both
    // compile to 0, so the result still has to match; tile 17 becomes gid 18.
    tiles += t == 0 ? "   <tile/>\n" : "   <tile gid=\"" + std::to_string(t + 1) + "\"/>\n";
  }
  std::string xml = ReadText(kFixtures + "/Fixture.tmx");
  size_t from = xml.find("<data encoding=\"csv\">"), to = xml.find("</data>");
  // Replaces the opening data tag and its numbers but stops short of the closing tag, which stays
  // in place for the new element.
  xml.replace(from, to - from, "<data>\n" + tiles + "  ");
  home.Write("Fixture_xml.tmx", xml);
  // The map refers to its tileset by a relative path, so the tileset has to lie beside the
  // rewritten map in the test's folder.
  std::filesystem::copy_file(kFixtures + "/Fixture.tsx", home.File("Fixture.tsx"));
  for (std::string path : {kFixtures + "/Fixture_base64.tmx", kFixtures + "/Fixture_zlib.tmx",
                           kFixtures + "/Fixture_gzip.tmx", kFixtures + "/Fixture_zstd.tmx",
                           home.File("Fixture_xml.tmx")}) {
    SCOPED_TRACE(path);
    // The output names are reused for each format. A failed compile ends the test here, so the
    // comparisons never run on files left from the previous round.
    ASSERT_TRUE(CompileMap(path, home.File("x.pxm"), home.File("x.pxe"), "", &error)) << error;
    EXPECT_EQ(Bytes(home, "x.pxm"), Bytes(home, "csv.pxm"));
    EXPECT_EQ(Bytes(home, "x.pxe"), Bytes(home, "csv.pxe"));
  }
}

// Tile layers (a group's too) paint over each other in order, their empty cells and tile 0
// leaving what lies below, hidden or not; a layer marked editorOnly is left out, tiles or
// objects. Types come from Tiled's type field or the property, by number or by name.
TEST(MapTools, LayersMergeInOrderAndPaintingAidsAreLeftOut) {
  StageMaps stage;
  std::string error;
  ASSERT_TRUE(LoadTmx(kFixtures + "/Layers.tmx", &stage, &error)) << error;
  // The merged map is 10 x 6, and the expected picture is built by painting: tile 5 everywhere,
  // then tile 1 along the bottom row, indexes 50 to 59, then a single 18 at column 3, row 2, which
  // is index 23.
  std::vector<uint8_t> want(60, 5);
  for (int x = 0; x < 10; ++x) want[50 + x] = 1;
  want[2 * 10 + 3] = 18;
  EXPECT_EQ(stage.tiles, want);
  ExpectEntities(stage.entities, {
                                     {1, 1, 0, 0, NpcHopper, 0},
                                     {2, 2, 0, 100, NpcDoor, 0},
                                     {3, 3, 0, 0, NpcHopper, 0},
                                     {8, 4, 0, 0, NpcSign, 0},
                                 });
}

// The compiled files are turned into a Tiled map and compiled again, and both generations must be
// equal byte for byte. Comparing game files avoids depending on how the Tiled text is laid out.
TEST(MapTools, TiledFixtureSurvivesDecompileAndCompile) {
  TestHome home;
  std::string error;
  ASSERT_TRUE(CompileMap(kFixtures + "/Fixture.tmx", home.File("a.pxm"), home.File("a.pxe"),
                         home.File("Fixture.pxa"), &error))
      << error;
  std::filesystem::create_directories(home.File("tiled/tilesets"));
  ASSERT_TRUE(DecompileStage(home.File("a.pxm"), home.File("a.pxe"), home.File("Fixture.pxa"),
                             home.File("tiled/a.tmx"), home.File("tiled/tilesets/Fixture.tsx"), "",
                             &error))
      << error;
  // The tileset lies one folder below the map, so this compile succeeds only if the reference
  // written into a.tmx leads there.
  ASSERT_TRUE(CompileMap(home.File("tiled/a.tmx"), home.File("b.pxm"), home.File("b.pxe"),
                         home.File("b.pxa"), &error))
      << error;
  EXPECT_EQ(Bytes(home, "a.pxm"), Bytes(home, "b.pxm"));
  EXPECT_EQ(Bytes(home, "a.pxe"), Bytes(home, "b.pxe"));
  EXPECT_EQ(Bytes(home, "Fixture.pxa"), Bytes(home, "b.pxa"));

  TiledTileset tileset;
  ASSERT_TRUE(LoadTsx(home.File("tiled/tilesets/Fixture.tsx"), &tileset, &error)) << error;
  // The attribute file and the tileset file are both called Fixture, and the tileset takes that
  // name; its image is the same name between "Prt" and ".bmp".
  EXPECT_EQ(tileset.name, "Fixture");
  EXPECT_EQ(tileset.image, "PrtFixture.bmp");
}

TEST(MapTools, GameFilesSurviveTiledAndBackByteForByte) {
  TestHome home;
  StageMaps stage;
  stage.width = 17;
  stage.height = 9;
  for (int y = 0; y < stage.height; ++y) {
    // The sum wraps when it is cut to a byte: x = 16, y = 8 gives 552, stored as 40.
    for (int x = 0; x < stage.width; ++x) stage.tiles.push_back(uint8_t(x * 31 + y * 7));
  }
  // 255 is the highest tile a byte can hold. In Tiled's counting it is 256, which no longer fits
  // in a byte, so the conversion has to work with wider numbers.
  stage.tiles[0] = 255;
  // 13 is odd, so all 256 attributes differ and a tile given its neighbour's attribute is noticed.
  for (int i = 0; i < MapAttributeCount; ++i) stage.tileset.attributes[i] = uint8_t(i * 13);
  // The rows test the limits: types 0 and 360, the smallest and largest 16-bit values, all trait
  // bits set, and positions far outside the 17 x 9 map, such as (-3, -40) and (2000, 1). None of
  // them may be clipped or dropped.
  stage.entities = {{0, 0, 0, 0, 0, 0},
                    {16, 8, -1, 32767, 360, 0xFFFF},
                    {-3, -40, INT16_MIN, INT16_MIN, 1, 0x1000},
                    {2000, 1, 7999, 9999, 211, 0x4800}};
  // The fourth header byte of each file is set to something other than zero, so a round trip that
  // loses it fails. It has to be carried through the Tiled map, since nothing else is passed to
  // the second compile.
  stage.mapTagByte = 0x10;
  stage.entityTagByte = 0x7F;
  std::vector<uint8_t> pxm, pxe;
  std::string error;
  // The encoded bytes are kept in memory as the expected result, and the copies on disk are the
  // input for the tools.
  ASSERT_TRUE(EncodeMap(stage, &pxm, &error)) << error;
  ASSERT_TRUE(EncodeEntities(stage, &pxe, &error)) << error;
  std::vector<uint8_t> pxa = EncodeAttributes(stage.tileset);
  home.Write("Stage.pxm", std::vector<unsigned char>(pxm.begin(), pxm.end()));
  home.Write("Stage.pxe", std::vector<unsigned char>(pxe.begin(), pxe.end()));
  home.Write("Tiles.pxa", std::vector<unsigned char>(pxa.begin(), pxa.end()));

  std::filesystem::create_directories(home.File("maps"));
  std::filesystem::create_directories(home.File("tilesets"));
  ASSERT_TRUE(DecompileStage(home.File("Stage.pxm"), home.File("Stage.pxe"), home.File("Tiles.pxa"),
                             home.File("maps/Stage.tmx"), home.File("tilesets/Tiles.tsx"),
                             "art/PrtTiles.png", &error))
      << error;
  // The map and the tileset are compiled by separate calls here, unlike the test above, so
  // CompileTileset is shown to work on its own.
  ASSERT_TRUE(CompileMap(home.File("maps/Stage.tmx"), home.File("out.pxm"), home.File("out.pxe"),
                         "", &error))
      << error;
  ASSERT_TRUE(CompileTileset(home.File("tilesets/Tiles.tsx"), home.File("out.pxa"), &error))
      << error;
  EXPECT_EQ(Bytes(home, "out.pxm"), pxm);
  EXPECT_EQ(Bytes(home, "out.pxe"), pxe);
  EXPECT_EQ(Bytes(home, "out.pxa"), pxa);

  std::vector<unsigned char> tmx_bytes = home.Read("maps/Stage.tmx");
  std::string tmx(tmx_bytes.begin(), tmx_bytes.end());
  // The two folders are siblings, so the reference has to climb out of maps first; a path relative
  // to the working directory or an absolute one would fail here.
  EXPECT_NE(tmx.find("source=\"../tilesets/Tiles.tsx\""), std::string::npos) << tmx;
}

TEST(MapTools, ReadsWhatContentMakersMayWrite) {
  std::string text = kBaseTmx;
  // Comments, CRLF line ends, hexadecimal strings, a point left of the map, a character entity.
  text = Edit(text, " <layer id=\"1\"", " <!-- the only tile layer -->\n <layer id=\"1\"");
  // Decodes to "Tiles & A" if both kinds of entity are understood. The name itself is not checked,
  // so what counts is that the parser accepts it.
  text = Edit(text, "name=\"Tiles\"", "name=\"Tiles &amp; &#x41;\"");
  // This property has no type attribute, and its hexadecimal text must still be read as the number
  // 0x1000.
  text = Edit(text, "<property name=\"eventId\" type=\"int\" value=\"100\"/>",
              "<property name=\"eventId\" type=\"int\" value=\"100\"/>\n"
              "    <property name=\"traits\" value=\"0x1000\"/>");
  // The position has to be rounded down, not towards zero: -8 / 16 is -0.5, which is tile -1,
  // whereas cutting off the fraction would put the entity on tile 0. The type 0x10 is 16.
  text = Edit(text, "  </object>\n",
              "  </object>\n"
              "  <object id=\"2\" name=\"left\" x=\"-8\" y=\"40\">\n"
              "   <properties><property name=\"type\" type=\"int\" value=\"0x10\"/>"
              "<property name=\"flagId\" type=\"int\" value=\"-12\"/></properties>\n"
              "   <point/>\n"
              "  </object>\n");
  std::string crlf;
  for (char c : text) {
    // The return goes in before each line feed, so the whole document has CRLF ends, including the
    // lines between the CSV rows.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  StageMaps stage;
  std::string error;
  ASSERT_TRUE(ParseTmx(crlf, "x.tmx", &stage, &error)) << error;
  // The cells 1,2,3,4,0,2 each lose one, except the empty one, which stays tile 0.
  EXPECT_EQ(stage.tiles, (std::vector<uint8_t>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(stage.tileset.attributes[1], 0x41);
  // The first object covers x 16 to 32 and y 0 to 16, so its centre (24, 8) lies on tile (1, 0). A
  // flag or event that is not given reads as 0.
  ExpectEntities(stage.entities, {{1, 0, 0, 100, 5, 0x1000}, {-1, 2, -12, 0, 16, 0}});
}

// Each case makes one edit to the valid base map and expects ParseTmx to refuse it, so the
// reported fault can come from that edit alone.
TEST(MapTools, NamesTheFileLineAndFaultOfBadMaps) {
  // The cases cover distinct kinds of fault at their limits. Tileset ids run from 0 to 15, so id
  // 16 is the first one refused; in the layer the same tiles are 1 to 16, so 17 is refused. Type
  // 361 is one past the last, and 700 x 500 = 350000 tiles is over the limit of 307200.
  struct Case {
    // Chosen to match first at the intended place, for Edit changes a single match. The map's
    // size, for example, is found together with the tilewidth that follows it, which the layer's
    // size does not have.
    const char* from;
    const char* to;
    const char* error;
  } cases[] = {
      // The document.
      {"</layer>", "</layr>", "x.tmx:16: a closing tag that does not match the element"},
      {"name=\"Tiles\"", "name=Tiles", "x.tmx:11: a malformed attribute"},
      {"<property name=\"type\"", "<property name=\"type\" <", "x.tmx:20: a malformed start tag"},
      {"</map>", "", "x.tmx:25: the document ends before every element is closed"},
      // The map.
      {"orientation=\"orthogonal\"", "orientation=\"isometric\"",
       "x.tmx:2: the map must be orthogonal"},
      {"infinite=\"0\"", "infinite=\"1\"", "x.tmx:2: the map must not be infinite"},
      {"width=\"3\" height=\"2\" tilewidth", "width=\"700\" height=\"500\" tilewidth",
       "x.tmx:2: the map has 350000 tiles; the game holds 307200 at most"},
      {"width=\"3\" height=\"2\" tilewidth", "width=\"-3\" height=\"2\" tilewidth",
       "x.tmx:2: the map's width and height must be 0 to 32767"},
      {" <layer id=\"1\"", " <tileset firstgid=\"20\" source=\"b.tsx\"/>\n <layer id=\"1\"",
       "x.tmx:11: the map uses a second tileset"},
      {"</layer>\n",
       "</layer>\n <layer id=\"3\" name=\"B\"><data encoding=\"csv\">1</data></layer>\n",
       "x.tmx:17: the tile layer holds 1 tile; the map has 6"},
      {"</layer>\n", "</layer>\n <group id=\"5\" name=\"G\">\n  <tileset/>\n </group>\n",
       "x.tmx:18: unexpected <tileset> in a layer group"},
      {"<layer id=\"1\" name=\"Tiles\" width=\"3\" height=\"2\">",
       "<layer id=\"1\" name=\"Tiles\" width=\"3\" height=\"2\">\n"
       "<properties><property name=\"editorOnly\" value=\"yes\"/></properties>",
       "x.tmx:12: the layer's property editorOnly must be a bool"},
      {"<layer id=\"1\" name=\"Tiles\" width=\"3\" height=\"2\">",
       "<layer id=\"1\" name=\"Tiles\" width=\"3\" height=\"2\">\n"
       "<properties><property name=\"editorOnly\" type=\"bool\" value=\"true\"/></properties>",
       "x.tmx:2: the map has no tile layer (other than painting aids)"},
      // The tile layer, in each of its formats.
      {"<data encoding=\"csv\">", "<data encoding=\"base64\">",
       "x.tmx:13: the tile layer's base64 data holds \",\""},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\">\n AQAAAAIAAAAD\n AAAABA*AAAAAAACAAAA\n",
       "x.tmx:14: the tile layer's base64 data holds \"*\""},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\">AQAAAAIAAAADAAAABAAAAAAAAAA=",
       "x.tmx:12: the tile layer holds 5 tiles; the map has 6"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\">AQAAAAIAAAADAAAABAAAAAAAAAACAA",
       "x.tmx:12: the tile layer holds 22 bytes, which is not a whole number of tiles"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\" compression=\"zlib\">eJxjZGBgYAJiZiBmYYAAEJ8RiAEA+AAO",
       "x.tmx:12: the tile layer holds more than the map's 6 tiles"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\" compression=\"gzip\">H4sIAAAAAAACA2NkYGBgAmJmIGZhgAAQHwCNng==",
       "x.tmx:12: the tile layer's gzip data is cut short"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\" compression=\"zstd\">eJxjZGBgYAJiZiBmYYAAEB8AAMAADQ==",
       "x.tmx:12: the tile layer's zstd data is damaged"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n",
       "<data encoding=\"base64\" compression=\"lz4\">eJxjZGBgYAJiZiBmYYAAEB8AAMAADQ==",
       "x.tmx:12: the tile layer's compression \"lz4\" is unknown"},
      {"<data encoding=\"csv\">", "<data encoding=\"csv\" compression=\"zlib\">",
       "x.tmx:12: the tile layer is CSV, which cannot be compressed"},
      {"<data encoding=\"csv\">", "<data encoding=\"hex\">",
       "x.tmx:12: the tile layer's encoding \"hex\" is unknown"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n", "<data>\n<tile gid=\"1\"/>\n<tile gid=\"x\"/>\n",
       "x.tmx:14: the gid of <tile> is not a tile number"},
      {"<data encoding=\"csv\">\n1,2,3,\n4,0,2\n", "<data>\n<chunk x=\"0\" y=\"0\"/>\n",
       "x.tmx:13: the tile layer is in chunks"},
      {"4,0,2", "4,0", "x.tmx:12: the tile layer holds 5 tiles; the map has 6"},
      {"4,0,2", "4,0,2,1", "x.tmx:14: the tile layer holds more than the map's 6 tiles"},
      {"4,0,2", "4,0,", "x.tmx:14: the tile layer ends with a comma"},
      {"4,0,2", "4,x,2", "x.tmx:14: the tile layer holds \"x\" where a tile number belongs"},
      {"4,0,2", "4,2147483650,2", "x.tmx:14: the tile at column 1, row 1 is flipped or rotated"},
      {"4,0,2", "4,17,2", "x.tmx:14: the tile at column 1, row 1 (17) is not a tile of the map's"},
      // The tileset.
      {"name=\"T\" tilewidth=\"16\"", "name=\"T\" tilewidth=\"8\"",
       "x.tmx:3: the tilewidth of <tileset> must be 16"},
      {"columns=\"16\"", "columns=\"8\"", "x.tmx:3: the tileset has 8 columns"},
      {"tilecount=\"16\"", "tilecount=\"300\"", "x.tmx:3: the tileset has 300 tiles"},
      {"<image source=\"PrtT.bmp\" width=\"256\" height=\"16\"/>", "",
       "x.tmx:3: the tileset has no image"},
      {"<tile id=\"1\">", "<tile id=\"16\">", "x.tmx:5: tile id 16 is outside the tileset's 16"},
      {"value=\"65\"", "value=\"300\"",
       "x.tmx:7: tile 1: the property attribute must be a whole number from 0 to 255"},
      {"name=\"attribute\"", "name=\"attr\"", "x.tmx:7: tile 1: unknown property \"attr\""},
      // The entities.
      {"<property name=\"type\" type=\"int\" value=\"5\"/>", "",
       "x.tmx:18: object 1 has no type (give it a class, or the property \"type\""},
      {"value=\"5\"", "value=\"361\"",
       "x.tmx:20: object 1: the type 361 is not a character type (0 to 360)"},
      {"type=\"int\" value=\"5\"", "type=\"string\" value=\"Hoper\"",
       "x.tmx:20: object 1: \"Hoper\" is not the name of a character type (did you mean Hopper"},
      {"type=\"int\" value=\"5\"", "type=\"bool\" value=\"true\"",
       "x.tmx:20: object 1: the property type must be of type int or string, not bool"},
      {"<object id=\"1\" x", "<object id=\"1\" class=\"Dor\" x",
       "x.tmx:18: object 1: its class \"Dor\" is not the name of a character type (did you mean "
       "Door"},
      {"<object id=\"1\" x", "<object id=\"1\" class=\"Door\" x",
       "x.tmx:20: object 1: its class says type 18 (Door) but its property type says 5 (Hopper)"},
      {"name=\"eventId\"", "name=\"eventID\"", "x.tmx:21: object 1: unknown property \"eventID\""},
      {"value=\"100\"", "value=\"40000\"", "from -32768 to 32767, not \"40000\""},
      {"<property name=\"eventId\" type=\"int\" value=\"100\"/>",
       "<property name=\"traits\" type=\"float\" value=\"1.5\"/>",
       "x.tmx:21: object 1: the property traits must be of type int, not float"},
      {"</properties>\n  </object>", "</properties>\n   <polygon points=\"0,0 1,1\"/>\n  </object>",
       "x.tmx:23: object 1 is a polygon; entities are rectangles or points"},
      {"<object id=\"1\" x", "<object id=\"1\" gid=\"2\" x", "x.tmx:18: object 1 is a tile object"},
      {"<object id=\"1\" x", "<object id=\"1\" rotation=\"90\" x", "x.tmx:18: object 1 is rotated"},
      {"<object id=\"1\" x", "<object id=\"1\" template=\"door.tx\" x",
       "x.tmx:18: object 1 comes from a template"},
      {"x=\"16\" y=\"0\"", "x=\"16px\" y=\"0\"", "x.tmx:18: the x of <object> is not a number"},
      {"x=\"16\" y=\"0\"", "x=\"16\" y=\"1e9\"", "x.tmx:18: object 1 lies too far outside the map"},
  };
  for (const Case& c : cases) {
    // The trace shows the edit itself, since the cases have no names.
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    // A new stage and error for each case keep the remains of one refusal from hiding the result
    // of the next.
    StageMaps stage;
    std::string error;
    EXPECT_FALSE(ParseTmx(Edit(kBaseTmx, c.from, c.to), "x.tmx", &stage, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Groups inside groups, deeper than any map needs.
  std::string groups;
  for (int i = 0; i < 40; ++i) groups += "<group id=\"" + std::to_string(10 + i) + "\">";
  for (int i = 0; i < 40; ++i) groups += "</group>";
  StageMaps stage;
  std::string error;
  EXPECT_FALSE(ParseTmx(Edit(kBaseTmx, "</layer>\n", "</layer>\n" + groups + "\n"), "x.tmx", &stage,
                        &error));
  EXPECT_EQ(error, "x.tmx:17: layer groups nest more than 32 deep");
}

TEST(MapTools, RefusesMoreEntitiesThanAStagePlacesButReadsThemAll) {
  TestHome home;
  std::string objects;
  // The loop includes the capacity itself and so adds 343 objects; with the one already in the
  // base map that makes 344, the number in the message. Ids start at 2 because the base object has
  // id 1.
  for (int k = 0; k <= EntityRowCapacity; ++k) {
    objects += "<object id=\"" + std::to_string(k + 2) +
               "\" x=\"0\" y=\"0\"><properties><property name=\"type\" value=\"1\"/>"
               "</properties><point/></object>\n";
  }
  // The objects go in front of the closing tag of the existing group, so they join its one object.
  home.Write("many.tmx", Edit(kBaseTmx, " </objectgroup>", objects + " </objectgroup>"));
  std::string error;
  EXPECT_FALSE(
      CompileMap(home.File("many.tmx"), home.File("m.pxm"), home.File("m.pxe"), "", &error));
  EXPECT_NE(error.find("many.tmx: the map has 344 entities; a stage places 342 at most"),
            std::string::npos)
      << error;

  // A file with more rows than the game places is read whole on the way to Tiled.
  StageMaps stage;
  // The smallest map that has a tile; the stage needs a valid map file, but this part is about the
  // entity rows.
  stage.width = stage.height = 1;
  stage.tiles = {0};
  // Fills the stage exactly to the limit, the largest number the encoder is asked to take here.
  stage.entities.assign(EntityRowCapacity, PlacedEntity{1, 2, 3, 4, 5, 6});
  std::vector<uint8_t> pxm, pxe;
  ASSERT_TRUE(EncodeMap(stage, &pxm, &error));
  ASSERT_TRUE(EncodeEntities(stage, &pxe, &error));
  for (int k = 0; k < 58; ++k) pxe.insert(pxe.end(), pxe.end() - 12, pxe.end());
  // The header has to agree with the longer file. Its count, low byte first, becomes 90 01, which
  // is 0x0190 or 400; the two upper bytes are already zero because 342 needs no more than two.
  pxe[4] = uint8_t(400 & 0xFF);
  pxe[5] = uint8_t(400 >> 8);
  home.Write("s.pxm", std::vector<unsigned char>(pxm.begin(), pxm.end()));
  home.Write("s.pxe", std::vector<unsigned char>(pxe.begin(), pxe.end()));
  home.Write("s.pxa", std::string(256, '\0'));
  StageMaps back;
  ASSERT_TRUE(
      ReadStageFiles(home.File("s.pxm"), home.File("s.pxe"), home.File("s.pxa"), &back, &error))
      << error;
  // All 400 rows must arrive, not just the 342 a stage places, so a conversion to Tiled loses
  // nothing from an oversized file.
  EXPECT_EQ(back.entities.size(), 400u);
}

TEST(MapTools, GameFileErrorsNameTheFile) {
  TestHome home;
  // The header declares 2 x 2 tiles but three follow, so this file is one byte short.
  home.Write("t.pxm", std::vector<unsigned char>{'P', 'X', 'M', 0, 2, 0, 2, 0, 1, 2, 3});
  // A count of zero makes a complete entity file out of the header alone, so it cannot be the
  // cause of a failure below.
  home.Write("t.pxe", std::vector<unsigned char>{'P', 'X', 'E', 0, 0, 0, 0, 0});
  home.Write("t.pxa", std::string(256, '\0'));
  // Has 100 of the 256 bytes that an attribute file needs.
  home.Write("short.pxa", std::string(100, '\0'));
  std::string error;
  StageMaps stage;
  EXPECT_FALSE(
      ReadStageFiles(home.File("t.pxm"), home.File("t.pxe"), home.File("t.pxa"), &stage, &error));
  // The message is the path, a colon and the reason, compared in full because three files are read
  // and the path is what tells them apart.
  EXPECT_EQ(error, home.File("t.pxm") + ": the file ends before the last tile its header declares");
  // The map now has its fourth tile, so the remaining checks fail on the file they mean to test
  // and not on this one.
  home.Write("t.pxm", std::vector<unsigned char>{'P', 'X', 'M', 0, 2, 0, 2, 0, 1, 2, 3, 4});
  EXPECT_FALSE(ReadStageFiles(home.File("t.pxm"), home.File("t.pxe"), home.File("short.pxa"),
                              &stage, &error));
  EXPECT_EQ(error, home.File("short.pxa") + ": the attribute file is shorter than 256 bytes");
  EXPECT_FALSE(ReadStageFiles(home.File("t.pxm"), home.File("none.pxe"), home.File("t.pxa"), &stage,
                              &error));
  EXPECT_EQ(error, home.File("none.pxe") + ": cannot be opened");
}

TEST(MapTools, ExternalTilesetIsFoundBesideTheMapAndItsErrorsNameIt) {
  TestHome home;
  std::string tsx =
      "<?xml version=\"1.0\"?>\n<tileset name=\"E\" tilewidth=\"16\" tileheight=\"16\" "
      "tilecount=\"16\" columns=\"16\">\n <image source=\"PrtE.bmp\"/>\n"
      " <tile id=\"3\"><properties><property name=\"attribute\" type=\"int\" value=\"67\"/>"
      "</properties></tile>\n</tileset>\n";
  std::filesystem::create_directories(home.File("maps/ts"));
  home.Write("maps/ts/E.tsx", tsx);
  std::string map = kBaseTmx;
  // Cuts from the start of the embedded tileset to the start of the layer and puts a single
  // reference in the gap, so the tileset still comes before the layer that uses it.
  size_t from = map.find(" <tileset"), to = map.find(" <layer");
  map.replace(from, to - from, " <tileset firstgid=\"1\" source=\"ts/E.tsx\"/>\n");
  home.Write("maps/m.tmx", map);
  std::string error;
  ASSERT_TRUE(CompileMap(home.File("maps/m.tmx"), home.File("m.pxm"), home.File("m.pxe"),
                         home.File("E.pxa"), &error))
      << error;
  // The attribute is set in the external file, so finding 67 at tile 3 shows that the reference
  // was followed from the map's own folder.
  EXPECT_EQ(Bytes(home, "E.pxa")[3], 67);

  // An attribute is a byte, and -1 is just below its range of 0 to 255.
  home.Write("maps/ts/E.tsx", Edit(tsx, "value=\"67\"", "value=\"-1\""));
  EXPECT_FALSE(CompileTileset(home.File("maps/ts/E.tsx"), home.File("E.pxa"), &error));
  // The error must give the tileset's path and its own line, so that the fault can be found in the
  // right file.
  EXPECT_NE(error.find(home.File("maps/ts/E.tsx") + ":4: tile 3: the property attribute"),
            std::string::npos)
      << error;
  // The map now points to a tileset that does not exist. The expected path is the one resolved
  // against the map's folder, not the text as written in the map.
  home.Write("maps/m.tmx", Edit(map, "ts/E.tsx", "ts/Missing.tsx"));
  EXPECT_FALSE(
      CompileMap(home.File("maps/m.tmx"), home.File("m.pxm"), home.File("m.pxe"), "", &error));
  EXPECT_EQ(error, home.File("maps/ts/Missing.tsx") + ": cannot be opened");
}

}  // namespace

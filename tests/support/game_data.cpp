/*
 * Builds a small game data folder in code inside a TestHome: sheets as bitmaps, the character type
 * table, scripts, and stages with tiles, attributes, map and entities. The writers share no state
 * but the folder itself, so they can run in any order unless two of them write the same path,
 * where the last one wins. Map, attribute and entity files follow one pattern: size a buffer for
 * the encoder, let it fill the buffer, then cut the buffer to the length it returned before
 * writing.
 */
#include "support/game_data.h"

#include <cstring>
#include <string>

#include "graphics/surface.h"
#include "npc/entity_file.h"
#include "script/tsc_codec.h"
#include "support/bitmaps.h"
#include "world/map_files.h"

// Neighbouring slots lie 0x10 apart, so different sheets get different colours. Slot 0 gives
// 0x400010, and slot 15 gives 0x400100, where the slot part has carried past the lowest byte.
unsigned SheetColour(int slot) { return 0x400000u | (0x10u * (slot + 1)); }

namespace {

// The file is a path under data/ without its extension; the slot only chooses the fill colour.
struct Sheet {
  const char* file;
  int slot;
  int width;
  int height;
};

constexpr Sheet kSheets[] = {
    {"MyChar", SurfMyChar, 200, 64},          {"Title", SurfTitle, 320, 64},
    {"GUI/ArmsImg", SurfArmsImage, 224, 16},  {"Arms", SurfArms, 312, 192},
    {"GUI/ItemImg", SurfItemImage, 256, 128}, {"GUI/StagImg", SurfStageImage, 256, 128},
    {"Npc/NpcSym", SurfNpcSym, 320, 240},     {"Npc/NpcRegu", SurfNpcRegu, 320, 240},
    {"TextBox", SurfTextBox, 244, 160},       {"Caret", SurfCaret, 320, 240},
    {"Bullet", SurfBullet, 320, 240},         {"Face", SurfFace, 288, 240},
};

}  // namespace

void WriteSharedSheets(const TestHome& home) {
  for (const Sheet& s : kSheets) {
    std::vector<uint32_t> px(s.width * s.height, SheetColour(s.slot));
    home.Write(std::string("data/") + s.file + ".bmp", MakeBmp24(s.width, s.height, px));
  }
  // Fade frame f (16 x 16 at x = 16 f) covers rows 15 - f to 15: frame 0 is clear, 15 solid.
  std::vector<uint32_t> fade(256 * 16, 0);
  for (int f = 0; f < 16; ++f) {
    for (int y = 15 - f; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) fade[y * 256 + 16 * f + x] = SheetColour(SurfFade);
    }
  }
  for (int x = 0; x < 16; ++x) fade[0 * 256 + x] = 0;  // frame 0 stays clear
  home.Write("data/Fade.bmp", MakeBmp24(256, 16, fade));
  WriteNpcTable(home, FixtureNpcTypes());
}

// Rows are indexed directly by type number, so kNpcTypeCount must stay above 129, the highest type
// set here.
std::vector<NpcTypeInfo> FixtureNpcTypes() {
  // The empty braces zero every field not set below, which is what leaves the plain type without
  // traits, life or damage.
  NpcTypeInfo plain = {};
  plain.surface = SurfNpcSym;
  plain.hitBox = {6, 6, 6, 6};
  plain.viewBox = {8, 8, 8, 8};
  std::vector<NpcTypeInfo> rows(kNpcTypeCount, plain);
  for (int type : {1, 73, 86, 87}) rows[type].traits = TraitIgnoreStopTiles;
  for (int type : {3, 4, 127, 128, 129}) rows[type].traits = TraitIgnoreMap;
  rows[1].exp = 5;
  rows[86].exp = 3;
  rows[87].exp = 6;
  rows[73].hitBox = {2, 2, 2, 2};
  rows[3].hitBox = {0, 0, 0, 0};
  rows[3].viewBox = {0, 0, 0, 0};
  return rows;
}

void WriteNpcTable(const TestHome& home, const std::vector<NpcTypeInfo>& rows) {
  std::vector<uint8_t> bytes = EncodeNpcTable(rows.data(), rows.size());
  home.Write("data/npc.tbl", std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// Call this after WriteFixtureStage for the same map: that function writes an entity file with no
// rows to the same path and would wipe these.
void WriteEntityRows(const TestHome& home, const char* map, const std::vector<PlacedEntity>& rows) {
  const int32_t count = static_cast<int32_t>(rows.size());
  std::vector<unsigned char> pxe(GetEntityFileSize(count));
  pxe.resize(WriteEntityFile(rows.data(), count, 0, pxe.data(), pxe.size()));
  home.Write(std::string("data/stage/") + map + ".pxe", pxe);
}

namespace {

// The length comes from strlen, so the closing NUL stays out of the file. The scrambling works in
// place on the copy, leaving the caller's literal untouched.
std::vector<unsigned char> Scrambled(const char* text) {
  std::vector<unsigned char> bytes(text, text + std::strlen(text));
  ScrambleScript(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

void WriteHeadScript(const TestHome& home, const char* text) {
  home.Write("data/Head.tsc", Scrambled(text));
}

void WriteStageScript(const TestHome& home, const char* map, const char* text) {
  home.Write(std::string("data/stage/") + map + ".tsc", Scrambled(text));
}

void WriteFixtureStage(const TestHome& home, const FixtureStage& st) {
  const std::string stage = "data/stage/";
  std::vector<uint32_t> tiles(256 * 256, 0);
  // Tile 1 is the second 16 x 16 cell of the top row, so its pixels are x 16 to 31, y 0 to 15.
  for (int y = 0; y < 16; ++y) {
    for (int x = 16; x < 32; ++x) tiles[y * 256 + x] = kStageTileColour;
  }
  home.Write(stage + "Prt" + st.tileset + ".bmp", MakeBmp24(256, 256, tiles));

  uint8_t attributes[MapAttributeCount] = {};
  attributes[1] = 0x41;  // solid
  // The 16 bytes beyond the attributes leave room for what the encoder adds; the resize drops the
  // unused rest.
  std::vector<unsigned char> pxa(MapAttributeCount + 16);
  pxa.resize(WriteAttributeFile(attributes, pxa.data(), pxa.size()));
  home.Write(stage + st.tileset + ".pxa", pxa);

  std::vector<uint8_t> map(st.width * st.height, 0);
  // The map is stored row by row, so the floor starts at (height - 1) * width: for 40 x 20 tiles,
  // entries 760 to 799.
  for (int x = 0; x < st.width; ++x) map[(st.height - 1) * st.width + x] = 1;
  // The header holds 16-bit sizes, so width and height must fit in an int16_t.
  MapFileHeader header = {static_cast<int16_t>(st.width), static_cast<int16_t>(st.height), 0};
  std::vector<unsigned char> pxm(GetMapFileSize(header.width, header.height));
  pxm.resize(WriteMapFile(header, map.data(), pxm.data(), pxm.size()));
  home.Write(stage + st.map + ".pxm", pxm);

  std::vector<unsigned char> pxe(GetEntityFileSize(0));
  pxe.resize(WriteEntityFile(nullptr, 0, 0, pxe.data(), pxe.size()));
  home.Write(stage + st.map + ".pxe", pxe);
  WriteStageScript(home, st.map, st.script);

  const std::vector<uint32_t> sheet(320 * 240, 0);
  // Tests the first character, so "" skips the file but a null pointer is not allowed.
  if (*st.background)
    home.Write(std::string("data/") + st.background + ".bmp",
               MakeBmp24(64, 64, std::vector<uint32_t>(64 * 64, 0x00102040)));
  home.Write(std::string("data/Npc/Npc") + st.npc1 + ".bmp", MakeBmp24(320, 240, sheet));
  home.Write(std::string("data/Npc/Npc") + st.npc2 + ".bmp", MakeBmp24(320, 240, sheet));
}

// Both stages name bk0 and character sheet 0, so the second call rewrites those files with the
// same content.
void WriteModeStages(const TestHome& home) {
  WriteHeadScript(home, "#0000\r\n<END\r\n");
  WriteFixtureStage(home, {"Gale", "Crown", "bk0", "Crown", "0", 40, 20, "#0100\r\n<END\r\n"});
  WriteFixtureStage(home, {"Grotto", "Start", "bk0", "Grave", "0", 40, 20, "#0200\r\n<END\r\n"});
}

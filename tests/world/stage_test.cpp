// The stage table and the stage transfer, over a small stage compiled from Tiled by the map
// tools: what a transfer loads, how it fails, and a few frames of the loaded view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "maps/tiled.h"
#include "npc/entity_file.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "projectiles/bullet.h"
#include "support/bitmaps.h"
#include "support/game_data.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/map_name.h"
#include "world/stage.h"
#include "world/world_fixture.h"

namespace {

constexpr int32_t kPx = 512;
const std::string kFixtures = MW_WORLD_FIXTURES;
const std::string kSources = std::string(MW_SOURCE_DIR) + "/tests/fixtures/world";

std::vector<unsigned char> ReadFixture(const std::string& name) {
  std::ifstream in(kFixtures + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

uint32_t Folk(int, int) { return 0x00A1A2A3; }
uint32_t Zero(int, int) { return 0x00B1B2B3; }
uint32_t Moss(int, int) { return 0x00C1C2C3; }
uint32_t Sky(int x, int y) { return 0x00100000u | (y << 8) | x; }

// The tileset picture's colours (tests/fixtures/world/stage_tiles.txt).
constexpr uint32_t kBackTile = 0x406080;   // tile 1, attribute 0x01
constexpr uint32_t kWallTile = 0xA08040;   // tile 2, attribute 0x41
constexpr uint32_t kBlockTile = 0xC04040;  // tile 3, attribute 0x43

class StageTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    WriteStages();
  }
  void WriteStages() {
    // Stage 1: tileset Cabin, map Cabin1, background BkBlue (type 1), sheets Folk and 0.
    home_.Write("data/stage/PrtCabin.bmp", ReadFixture("PrtStage.bmp"));
    home_.Write("data/stage/Cabin.pxa", ReadFixture("Stage.pxa"));
    home_.Write("data/stage/Cabin1.pxm", ReadFixture("Stage.pxm"));
    home_.Write("data/stage/Cabin1.pxe", ReadFixture("Stage.pxe"));
    home_.Write("data/BkBlue.bmp", MakeBmp24(40, 30, Pattern(40, 30, Sky)));
    home_.Write("data/Npc/NpcFolk.bmp", MakeBmp24(4, 4, Pattern(4, 4, Folk)));
    home_.Write("data/Npc/Npc0.bmp", MakeBmp24(4, 4, Pattern(4, 4, Zero)));
    // Stage 6: tileset Moss, map Moss, background "bkBlue" (the same file), sheets Moss and 0.
    home_.Write("data/stage/PrtMoss.bmp", ReadFixture("PrtStage.bmp"));
    home_.Write("data/stage/Moss.pxa", ReadFixture("Stage.pxa"));
    WriteMap("Moss", 30, 20, std::vector<uint8_t>(600, 2));
    home_.Write("data/stage/Moss.pxe", ReadFixture("Stage.pxe"));
    home_.Write("data/Npc/NpcMoss.bmp", MakeBmp24(4, 4, Pattern(4, 4, Moss)));
    WriteHeadScript(home_, "#0000\r\n<END\r\n");
    WriteStageScript(home_, "Cabin1", "#0100\r\n<END\r\n");
    WriteStageScript(home_, "Moss", "#0100\r\n<END\r\n");
  }
  static uint32_t SlotPixel(int id) { return GetSurface(id)->pixels[0]; }
};

TEST(StageTable, RowsFitTheirFields) {
  for (int i = 0; i < kStageCount; ++i) {
    const StageInfo& s = StageTable[i];
    EXPECT_LE(std::strlen(s.name), static_cast<size_t>(kMapNameLength)) << i;
    EXPECT_GT(std::strlen(s.tileset), 0u) << i;
    EXPECT_GT(std::strlen(s.map), 0u) << i;
    EXPECT_GE(s.boss, 0) << i;
  }
  // The rows the game enters by itself, and names that read "0".
  const StageInfo& opening = StageTable[72];
  EXPECT_STREQ(opening.tileset, "Gale");
  EXPECT_STREQ(opening.map, "Crown");
  EXPECT_EQ(opening.backgroundType, 8);
  EXPECT_STREQ(StageTable[13].map, "Start");
  EXPECT_STREQ(StageTable[13].name, "Waking Point");
  EXPECT_STREQ(StageTable[0].tileset, "0");
  EXPECT_STREQ(StageTable[0].npcSheet2, "0");
  EXPECT_STREQ(StageTable[100].name, "Inner Rampart");
  EXPECT_EQ(StageTable[47].boss, 4);
  EXPECT_STREQ(StageTable[74].name, "") << "scene-only stages have no name";
}

// A transfer loads every file of the row, names the stage, puts the camera on the arrival tile,
// clears the bullets and stops the quakes; the view then shows the map and nothing past its edges.
TEST_F(StageTest, TransferLoadsTheStageAndTheViewStaysOnTheMap) {
  StartQuake(30);
  StartBigQuake(30);
  SpawnBullet(4, 0, 0, 0);
  ASSERT_TRUE(ChangeStage(1, 90, 5, 15));
  EXPECT_EQ(CurrentStage, 1);
  EXPECT_EQ(CountLiveBullets(), 0) << "the bullets stay behind";
  int16_t w = 0, h = 0;
  GetMapData(nullptr, &w, &h);
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 18);
  EXPECT_EQ(GetTileAttribute(5, 15), 0x43);
  EXPECT_EQ(GetTileAttribute(0, 0), 0x41);
  EXPECT_EQ(SlotPixel(SurfStageNpc1), Folk(0, 0));
  EXPECT_EQ(SlotPixel(SurfStageNpc2), Zero(0, 0));
  EXPECT_EQ(SlotPixel(SurfTileset), 0u) << "tile 0 is transparent";
  EXPECT_EQ(BackgroundType, BackgroundHalfSpeed);
  EXPECT_EQ(BackgroundWidth, 40);
  EXPECT_STREQ(GetMapName(), "Keeper's Cabin");
  EXPECT_EQ(GameCamera.quake, 0);
  EXPECT_EQ(GameCamera.bigQuake, 0);
  // Tile (5, 15) is pixel (80, 240); centring on it asks for (-80, 120), which the bounds of a
  // 24 x 18 map (x 0-48, y 0-32) bring to (0, 32).
  EXPECT_EQ(GameCamera.x, 0);
  EXPECT_EQ(GameCamera.y, 32 * kPx);

  Paint(SurfCaret, SheetPixel);
  auto draw = [this](bool background) {
    Paint(-1, [](int, int) { return kUntouched; });
    int32_t x = 0, y = 0;
    GetCameraPosition(&x, &y);
    if (background) DrawBackground(x, y);
    DrawMapBack(x, y);
    DrawMapCurrents(x, y);
    DrawMapFront(x, y);
  };
  draw(true);
  EXPECT_EQ(Pixel(20, 20), kBackTile);
  EXPECT_EQ(Pixel(2, 100), kWallTile);    // column 0, half shown
  EXPECT_EQ(Pixel(72, 200), kBlockTile);  // tile (5, 15)
  EXPECT_EQ(Pixel(108, 204), Sky((108 + 0) % 40, (204 + 16) % 30)) << "tile (7, 15) is never "
                                                                      "drawn: the background";

  // A target moving right 3 pixels a frame: the camera glides after it, a sixteenth of the
  // distance a frame, until the map's right edge stops it; the map fills the view throughout.
  int32_t target_x = 5 * 8192, target_y = 15 * 8192;
  FollowTarget(&target_x, &target_y, 16);
  int32_t previous = GameCamera.x;
  for (int frame = 0; frame < 120; ++frame) {
    target_x += 3 * kPx;
    int32_t expected = previous + (target_x - kCameraCentreX - previous) / 16;
    if (expected / kPx < 0) expected = 0;
    if (expected > 48 * kPx) expected = 48 * kPx;
    UpdateCamera();
    ASSERT_EQ(GameCamera.x, expected) << "frame " << frame;
    ASSERT_EQ(GameCamera.y, 32 * kPx);
    previous = GameCamera.x;
    if (frame % 20 != 0) continue;
    draw(false);
    // Only tile (7, 15), which is never drawn, leaves the screen untouched.
    const int gap_x = 16 * 7 - GameCamera.x / kPx - 8, gap_y = 16 * 15 - 32 - 8;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        const bool gap = x >= gap_x && x < gap_x + 16 && y >= gap_y && y < gap_y + 16;
        if (gap) continue;
        ASSERT_NE(Pixel(x, y), kUntouched) << "frame " << frame << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(GameCamera.x, 48 * kPx);
}

// What the map compiler made from the Tiled files is what the game holds after the transfer.
TEST_F(StageTest, CompiledTiledStageLoadsAsDrawn) {
  StageMaps source;
  std::string error;
  ASSERT_TRUE(LoadTmx(kSources + "/Stage.tmx", &source, &error)) << error;
  ASSERT_TRUE(ChangeStage(1, 0, 1, 1));
  uint8_t* tiles = nullptr;
  int16_t w = 0, h = 0;
  GetMapData(&tiles, &w, &h);
  ASSERT_EQ(w, source.width);
  ASSERT_EQ(h, source.height);
  EXPECT_EQ(std::vector<uint8_t>(tiles, tiles + w * h), source.tiles);
  EXPECT_EQ(std::memcmp(CurrentMap.attributes, source.tileset.attributes, 256), 0);

  FILE* file = PlatOpenFile((home_.path() + "/data/stage/Cabin1.pxe").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  PlacedEntity rows[EntityRowCapacity];
  EntityFileInfo info;
  const char* why = nullptr;
  ASSERT_TRUE(ReadEntityFile(file, rows, EntityRowCapacity, &info, &why));
  std::fclose(file);
  ASSERT_EQ(info.placed, static_cast<int32_t>(source.entities.size()));
  ASSERT_EQ(info.placed, 2);
  for (int i = 0; i < info.placed; ++i) {
    EXPECT_EQ(std::memcmp(&rows[i], &source.entities[i], sizeof rows[i]), 0) << i;
  }
  EXPECT_EQ(rows[0].x, 3);
  EXPECT_EQ(rows[0].y, 15);
  EXPECT_EQ(rows[0].eventId, 100);
}

// Stage 1 names its background "BkBlue" and stage 6 "bkBlue": both find the one file.
TEST_F(StageTest, NamesAreFoundWithoutRegardToCase) {
  ASSERT_TRUE(ChangeStage(1, 0, 3, 3));
  ASSERT_TRUE(ChangeStage(6, 0, 3, 3));
  EXPECT_EQ(CurrentStage, 6);
  EXPECT_EQ(SlotPixel(SurfStageNpc1), Moss(0, 0));
  EXPECT_STREQ(GetMapName(), "Mosslands");
}

// Every file of the row is needed. A failure leaves CurrentStage and the name alone, but the
// loads after it are still made, so the world holds a mix of old and new stage data. Each
// failure leaves one line in the error log naming the file as the data folder holds it and
// saying what is wrong: the stage's own files with the stage's number, pictures with the
// numbers every picture load uses (0 when it cannot be opened, 1 when it cannot be read).
TEST_F(StageTest, AnyMissingOrBadFileFailsTheTransfer) {
  struct Case {
    const char* what;
    const char* file;                  // under data/
    std::vector<unsigned char> bytes;  // empty: the file is removed
    const char* log;
  };
  std::vector<unsigned char> pxe = ReadFixture("Stage.pxe");
  std::vector<unsigned char> bad_tag = pxe;
  bad_tag[0] = 'Q';
  std::vector<unsigned char> cut(pxe.begin(), pxe.end() - 4);
  std::vector<unsigned char> map = {'P', 'X', 'M', 0x10, 30, 0, 20, 0};
  map.resize(8 + 599, 2);
  std::vector<unsigned char> not_bm = MakeBmp24(40, 30, Pattern(40, 30, Sky));
  not_bm[1] = 'N';
#define MISSING "cannot be opened (No such file or directory)"
  const Case cases[] = {
      {"tileset picture", "stage/PrtMoss.bmp", {}, "stage/PrtMoss.bmp: " MISSING ",0"},
      {"attributes", "stage/Moss.pxa", {}, "stage/Moss.pxa: " MISSING ",6"},
      {"short attributes", "stage/Moss.pxa", std::vector<unsigned char>(100, 1),
       "stage/Moss.pxa: the attribute file is shorter than 256 bytes,6"},
      {"map", "stage/Moss.pxm", {}, "stage/Moss.pxm: " MISSING ",6"},
      {"map cut short", "stage/Moss.pxm", map,
       "stage/Moss.pxm: the file ends before the last tile its header declares,6"},
      {"entities", "stage/Moss.pxe", {}, "stage/Moss.pxe: " MISSING ",6"},
      {"entities with a wrong tag", "stage/Moss.pxe", bad_tag,
       "stage/Moss.pxe: the file does not start with the tag \"PXE\",6"},
      {"entities cut short", "stage/Moss.pxe", cut,
       "stage/Moss.pxe: the file ends before the last row its header declares,6"},
      {"stage script", "stage/Moss.tsc", {}, "stage/Moss.tsc: " MISSING ",6"},
      {"common script", "Head.tsc", {}, "Head.tsc: " MISSING ",6"},
      {"background", "BkBlue.bmp", {}, "bkBlue.bmp: " MISSING ",0"},
      {"background that is not a bitmap", "BkBlue.bmp", not_bm,
       "bkBlue.bmp: not a bitmap (no BM signature),1"},
      {"first character sheet", "Npc/NpcMoss.bmp", {}, "Npc/NpcMoss.bmp: " MISSING ",0"},
      {"second character sheet, named 0", "Npc/Npc0.bmp", {}, "Npc/Npc0.bmp: " MISSING ",0"},
  };
#undef MISSING
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStages();
    ASSERT_TRUE(ChangeStage(1, 0, 3, 3));
    const std::string path = home_.path() + "/data/" + c.file;
    if (c.bytes.empty()) {
      ASSERT_TRUE(PlatRemoveFile(path.c_str()));
    } else {
      home_.Write(std::string("data/") + c.file, c.bytes);
    }
    PlatRemoveFile(home_.File("error.log").c_str());
    EXPECT_FALSE(ChangeStage(6, 0, 3, 3));
    EXPECT_EQ(CurrentStage, 1);
    EXPECT_STREQ(GetMapName(), "Keeper's Cabin");
    int16_t w = 0;
    GetMapData(nullptr, &w, nullptr);
    if (std::strcmp(c.file, "stage/Moss.pxm") != 0) {
      EXPECT_EQ(w, 30) << "the map still loaded";
    }
    const std::vector<unsigned char> log = home_.Read("error.log");
    EXPECT_EQ(std::string(log.begin(), log.end()), std::string(c.log) + "\n");
  }
}

TEST_F(StageTest, StageNumbersOutsideTheTableFail) {
  ASSERT_TRUE(ChangeStage(1, 0, 3, 3));
  for (int stage : {-1, 101, 1000, INT32_MIN}) {
    EXPECT_FALSE(ChangeStage(stage, 0, 3, 3)) << stage;
    EXPECT_EQ(CurrentStage, 1);
  }
}

TEST_F(StageTest, FailureMessage) {
  ShowStageLoadFailure();
  ASSERT_EQ(HeadlessDialogs().size(), 1u);
  EXPECT_EQ(HeadlessDialogs()[0].kind, "message");
  EXPECT_EQ(HeadlessDialogs()[0].text, "ステージの読み込みに失敗");
  EXPECT_EQ(HeadlessDialogs()[0].caption, "エラー");
}

}  // namespace

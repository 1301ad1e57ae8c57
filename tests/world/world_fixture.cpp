/*
 * Brings up a display, its surfaces, the world and the script engine for a test, and writes the
 * small map files a test loads. StartDisplay must run before Paint, Pixel or LoadMap, since they
 * use what it creates, and StopDisplay takes it down with the display last. The colour functions
 * encode a source position in a pixel, so a test can paint a surface, draw, and compare Pixel with
 * the expected position.
 */
#include "world/world_fixture.h"

#include "common/random.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/keys.h"
#include "platform/window.h"
#include "script/script.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/map_files.h"
#include "world/map_system.h"
#include "world/stage.h"

namespace {

// The shell's pump reduced to what the world's screens need: keys and the close message.
bool TestPump() {
  // Waits only when a message is already queued, so an empty queue returns true at once. False
  // means a close message or a failed wait.
  PlatMessage m;
  while (PlatHasMessage()) {
    if (!PlatWaitMessage(&m)) return false;
    if (m.type == PlatMsgKeyDown) OnKeyDown(m.a);
    if (m.type == PlatMsgKeyUp) OnKeyUp(m.a);
    if (m.type == PlatMsgClose) return false;
  }
  return true;
}

struct Slot {
  int id, width, height;
  bool system_memory;
};

// The slots the shared-data loader makes or fills that the world draws with.
constexpr Slot kSlots[] = {
    {SurfTileset, 256, 256, false},      {SurfMapCanvas, 320, 240, true},
    {SurfScreenCapture, 320, 240, true}, {SurfMapName, 160, 16, false},
    {SurfCaret, 320, 240, false},        {SurfNpcSym, 320, 240, false},
    {SurfStageNpc1, 320, 240, false},    {SurfStageNpc2, 320, 240, false},
    {SurfTextBox, 320, 240, false},      {SurfBackground, 320, 240, false},
};

}  // namespace

// The added 1 gives tile 0 a non-zero low part: 0x00400001.
uint32_t TileColour(int tile) { return 0x00400000u | static_cast<uint32_t>(tile + 1); }

// Tiles are 16 by 16 pixels, 16 to a row: pixel (20, 35) is in tile 1 + 2 * 16 = 33.
uint32_t TilesetPixel(int x, int y) { return TileColour(x / 16 + (y / 16) * 16); }

// x fills the low 10 bits and y starts at bit 10, so x must stay below 1024. Pixel (5, 3) gives
// 0x00800C05.
uint32_t SheetPixel(int x, int y) {
  return 0x00800000u | (static_cast<uint32_t>(y) << 10) | static_cast<uint32_t>(x);
}

void WorldTest::StartDisplay(int kind) {
  ASSERT_TRUE(InitDisplay(kind == 0 ? DisplayWindowed1x : DisplayWindowed2x, 0));
  for (const Slot& s : kSlots) {
    ASSERT_TRUE(MakeGenericSurface(s.width, s.height, s.id, s.system_memory));
  }
  CreateTextFont("");
  ASSERT_TRUE(InitWorld());
  ASSERT_TRUE(InitScriptEngine());
  SetMessagePump(TestPump);
  ResetFramePacing();
  ResetKeys();
  SeedRandom(0);
  GameCamera = {0, 0, nullptr, nullptr, 1, 0, 0};
  BackgroundType = BackgroundFixed;
  BackgroundWidth = 0;
  BackgroundHeight = 0;
  BackgroundScroll = 0;
  WaterLevel = kWaterLevelReset;
  CurrentStage = 0;
  CurrentFrameCounter = 0;
  ClearMapFlags();
  // Last step, so that a pixel still holding kUntouched was not drawn by the test.
  Paint(-1, [](int, int) { return kUntouched; });
}

void WorldTest::StopDisplay() {
  EndScriptEngine();
  EndWorld();
  SetMessagePump(nullptr);
  ReleaseTextFont();
  EndDisplay();
}

void WorldTest::WriteMap(const std::string& name, int width, int height,
                         const std::vector<uint8_t>& tiles) const {
  MapFileHeader header = {static_cast<int16_t>(width), static_cast<int16_t>(height), 0};
  std::vector<uint8_t> bytes(GetMapFileSize(header.width, header.height));
  ASSERT_EQ(WriteMapFile(header, tiles.data(), bytes.data(), bytes.size()), bytes.size());
  home_.Write("data/stage/" + name + ".pxm", bytes);
}

void WorldTest::WriteAttributes(const std::string& name,
                                const std::vector<std::pair<int, int>>& attributes) const {
  std::vector<unsigned char> bytes(MapAttributeCount, 0);
  // Tile numbers must be below MapAttributeCount; a later pair for the same tile replaces the
  // earlier one.
  for (auto [tile, attribute] : attributes) bytes[tile] = static_cast<unsigned char>(attribute);
  home_.Write("data/stage/" + name + ".pxa", bytes);
}

void WorldTest::LoadMap(int width, int height, const std::vector<uint8_t>& tiles,
                        const std::vector<std::pair<int, int>>& attributes) const {
  WriteMap("Test", width, height, tiles);
  WriteAttributes("Test", attributes);
  ASSERT_TRUE(LoadAttributeFile("stage\\Test.pxa"));
  ASSERT_TRUE(LoadMapFile("stage\\Test.pxm"));
}

void WorldTest::Paint(int id, uint32_t (*colour)(int x, int y)) const {
  Surface* s = id < 0 ? &BackBuffer() : GetSurface(id);
  ASSERT_TRUE(s != nullptr && s->exists);
  const int m = Magnification();
  for (int y = 0; y < s->height; ++y) {
    // Width and height count device pixels. At magnification 2, columns 0 and 1 both ask for the
    // colour of logical column 0.
    for (int x = 0; x < s->width; ++x) s->pixels[y * s->width + x] = colour(x / m, y / m);
  }
}

uint32_t WorldTest::Pixel(int x, int y) const {
  const Surface& b = BackBuffer();
  const int m = Magnification();
  // Logical (10, 5) at magnification 2 reads row 10, column 20.
  return b.pixels[static_cast<size_t>(y * m) * b.width + x * m];
}

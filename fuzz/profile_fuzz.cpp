// A saved game from anywhere, loaded into the running game: each input is written as slot 1's
// profile and the action mode starts with continue chosen, as the title's Continue starts it,
// on the headless backend. Then a few hundred frames are played with keys held at random. The
// load must never read past a table, the game must never crash, and every frame must end.
//
// Input: the profile file. Bytes past its 1540 (which the game does not read) seed the keys.
//
// The world is a small one made here (the test fixtures' sheets, character table and stages):
// four stages a profile can name (12, 13, 14 and 20; any other fails to load and gives way to a
// new game), with spikes to die on, water, a save point and a death event that loads the
// profile again. For speed, pixels are written on one frame in kPixelFrameEvery only (every
// other frame is drawn just the same, each copy clipped and checked, with no pixel changed),
// and there is no sound device (the game plays on in silence, as on a machine without one).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "common/folders.h"
#include "common/random.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/keys.h"
#include "npc/angle.h"
#include "npc/npc_table.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "player/player.h"
#include "player/weapons.h"
#include "save/profile.h"
#include "screens/item_list.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/game.h"
#include "shell/program.h"
#include "support/bitmaps.h"
#include "support/game_data.h"
#include "support/test_home.h"
#include "world/map.h"
#include "world/map_files.h"
#include "world/stage.h"

namespace {

constexpr int kFrames = 300;
constexpr int kPixelFrameEvery = 150;
// Keys a player presses in play: the arrows, jump, shoot, the weapon keys, the inventory and
// the map. Escape is left out: its screen waits for more keys and plays no frames of the game.
constexpr int kKeys[] = {37, 38, 39, 40, 90, 88, 65, 83, 81, 87};

// Made at the first input and kept to the end: its folder is removed at exit.
TestHome* g_home = nullptr;
std::string g_folder;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// A stage of 10 x 6 tiles: rock around it (tile 1), spikes (tile 2) in the floor's middle,
// water (tile 3) at the left, and a save point standing on the floor.
void WriteStage(const char* tileset, const char* map, const char* npc1, const char* npc2) {
  constexpr int kW = 10, kH = 6;
  WriteFixtureStage(*g_home, {tileset, map, "bk0", npc1, npc2, kW, kH, "#0100\r\n<END\r\n"});
  std::vector<uint8_t> tiles(kW * kH, 0);
  for (int x = 0; x < kW; ++x) tiles[x] = tiles[(kH - 1) * kW + x] = 1;
  for (int y = 0; y < kH; ++y) tiles[y * kW] = tiles[y * kW + kW - 1] = 1;
  tiles[(kH - 1) * kW + 6] = 2;
  tiles[(kH - 2) * kW + 1] = tiles[(kH - 2) * kW + 2] = 3;
  MapFileHeader header = {kW, kH, 0};
  std::vector<unsigned char> pxm(GetMapFileSize(kW, kH));
  pxm.resize(WriteMapFile(header, tiles.data(), pxm.data(), pxm.size()));
  g_home->Write(std::string("data/stage/") + map + ".pxm", pxm);
  uint8_t attributes[MapAttributeCount] = {};
  attributes[1] = 0x41;  // solid
  attributes[2] = 0x42;  // spikes
  attributes[3] = 0x62;  // spikes in water
  std::vector<unsigned char> pxa(MapAttributeCount + 16);
  pxa.resize(WriteAttributeFile(attributes, pxa.data(), pxa.size()));
  g_home->Write(std::string("data/stage/") + tileset + ".pxa", pxa);
  WriteEntityRows(*g_home, map, {{7, 4, 0, 16, 16, 0x2000}});
  // Small pictures, so entering the stage costs little.
  const std::vector<uint32_t> tile_row(64 * 16, 0x00507030);
  g_home->Write(std::string("data/stage/Prt") + tileset + ".bmp", MakeBmp24(64, 16, tile_row));
  const std::vector<uint32_t> small(16 * 16, 0);
  for (const char* sheet : {npc1, npc2}) {
    g_home->Write(std::string("data/Npc/Npc") + sheet + ".bmp", MakeBmp24(16, 16, small));
  }
  g_home->Write("data/bk0.bmp", MakeBmp24(16, 16, small));
}

// The program's start-up, once: the folders, the display, sound (absent), the font, the shared
// data, the character table, the script engine and the map buffer.
bool SetUp() {
  char tmpl[] = "/tmp/profile_fuzz.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return false;
  g_folder = tmpl;
  std::atexit([] { std::filesystem::remove_all(g_folder); });
  static TestHome home = TestHome::At(g_folder);
  g_home = &home;
  std::filesystem::create_directories(g_folder + "/data");
  HeadlessReset(g_folder);
  SetProgramFolders(g_folder);
  WriteSharedSheets(*g_home);
  WriteModeStages(*g_home);
  WriteStage("Grotto", "Grotto", "Grave", "0");     // 12
  WriteStage("Grotto", "Start", "Grave", "0");      // 13, where a new game starts
  WriteStage("Hamlet", "Shack", "Grave", "Brute");  // 14
  WriteStage("Hamlet", "HamBox", "0", "0");         // 20
  WriteStageScript(*g_home, "Start", "#0200\r\n<FAI0000<END\r\n");
  WriteHeadScript(*g_home,
                  "#0000\r\n<END\r\n#0016\r\n<PRI<SVP<END\r\n#0040\r\n<LDP\r\n"
                  "#0041\r\n<LDP\r\n");
  HeadlessSetAudioDevice(false);
  if (!InitDisplay(DisplayWindowed1x, 0)) return false;
  InitSound();
  CreateTextFont("");
  InitAngleTables();
  SetMessagePump(PumpMessages);
  HeadlessOnPresent([](int frame) { SetPixelWrites(frame % kPixelFrameEvery == 0); });
  HeadlessKeepFrames(false);
  WindowActive = 1;
  return LoadSharedData() && LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str()) &&
         InitScriptEngine() && InitWorld();
}

// Keys held at random for runs of frames, drawn from the generator the input seeds.
void HoldKeys(uint32_t seed) {
  int frame = HeadlessFrame();
  const int end = frame + kFrames;
  while (frame < end) {
    seed = seed * 214013u + 2531011u;
    const uint32_t r = seed >> 8;
    const int length = 1 + static_cast<int>(r % 24);
    const int count = static_cast<int>((r >> 5) % 3);
    for (int i = 0; i < count; ++i) {
      HeadlessHoldKey(frame, frame + length - 1, kKeys[(r >> (8 + 4 * i)) % 10]);
    }
    frame += length;
  }
}

}  // namespace

// Every input enters a stage, which replaces the stage's pictures; a small quarantine of freed
// memory keeps use-after-free checks without the run's memory growing by each input's share.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetUp();
  Check(ready);
  g_home->Write("Prof1.dat", std::vector<unsigned char>(data, data + size));

  // Every input starts from the same state: no keys, a fresh generator, no skip flags.
  HeadlessClearScript();
  ResetKeys();
  SeedRandom(0);
  ClearSkipFlags();
  SetProfileSlotDigit('1');
  uint32_t seed = 0x9E3779B9u;
  for (size_t i = kProfileSize; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
  HoldKeys(seed);
  HeadlessScheduleMessage(HeadlessFrame() + kFrames, {PlatMsgQuit, 0, 0});

  ContinueSelected = 1;
  CurrentGameMode = ModeAction;
  const int mode = RunAction();
  Check(mode == ModeQuit || mode == ModeOpening);
  // What the loaded game may never hold.
  Check(CurrentStage >= 0 && CurrentStage < kStageCount);
  Check(GamePlayer.maxLife > 0);
  Check(SelectedWeapon >= 0 && SelectedWeapon < kWeaponSlotCount);
  Check(SelectedItem >= 0 && SelectedItem < kItemSlotCount);
  CurrentGameMode = ModeQuit;
  return 0;
}

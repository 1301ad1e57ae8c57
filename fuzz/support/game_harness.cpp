#include "support/game_harness.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/music.h"
#include "audio/sound.h"
#include "common/folders.h"
#include "common/game_state.h"
#include "common/random.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/angle.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "platform/text.h"
#include "platform/window.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/game.h"
#include "shell/program.h"
#include "world/map.h"

namespace {

constexpr int kFramesPerKeyByte = 8;
// Virtual-key numbers: Left, Right, Up, Down, Z, X, Q, W; Escape and F1.
constexpr int kKeyOfBit[8] = {37, 39, 38, 40, 90, 88, 81, 87};
constexpr int kEscapeKey = 27;
constexpr int kF1Key = 112;
// Pixels are written on the first frame of a run and every this many after it; the others
// are drawn just the same (every copy and fill clipped and checked), with no pixel changed.
constexpr int kPixelFrameEvery = 50;

std::string g_home;
int g_run_first_frame = 0;

std::string SelfFolder() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  const std::string p(buf, n);
  return p.substr(0, p.rfind('/'));
}

// dst becomes a folder holding a link to every entry of src; with `deep`, its stage folder is
// made the same way one level down, so the stage files can be replaced one by one.
bool Mirror(const std::string& src, const std::string& dst, bool deep) {
  if (::mkdir(dst.c_str(), 0755) != 0) return false;
  DIR* d = ::opendir(src.c_str());
  if (d == nullptr) return false;
  bool ok = true;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string from = src + "/" + name;
    const std::string to = dst + "/" + name;
    if (deep && name == "stage") {
      ok = Mirror(from, to, false) && ok;
    } else {
      ok = ::symlink(from.c_str(), to.c_str()) == 0 && ok;
    }
  }
  ::closedir(d);
  return ok;
}

// Every character the font can draw, rasterised once: the glyph cache and the font library's
// own caches then hold all they ever will, so an input that shows characters not seen before
// keeps no memory after it (an input whose allocations outnumber its frees is run again, under
// the leak checker). Drawn far to the left of a surface, so no pixel changes.
void RasteriseEveryCharacter() {
  std::string all;
  for (int c = 0x20; c < 0x100; ++c) {
    if (c != 0x7F && !IsSjisLeadByte(static_cast<uint8_t>(c))) all += static_cast<char>(c);
  }
  for (int lead = 0x81; lead < 0x100; ++lead) {
    if (!IsSjisLeadByte(static_cast<uint8_t>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
    }
  }
  DrawTextToSurface(-1000000, 0, all.c_str(), 0, SurfTextBox);
}

bool Start() {
  char buf[PATH_MAX];
  const std::string built = SelfFolder() + "/../game/data";
  if (::realpath(built.c_str(), buf) == nullptr) {
    std::fprintf(stderr, "fuzz: no built data folder at %s\n", built.c_str());
    return false;
  }
  const std::string data = buf;
  char tmpl[] = "/tmp/mwfuzz.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return false;
  g_home = tmpl;
  // The links and the files written go with the process; the built folder stays.
  std::atexit([] { std::filesystem::remove_all(g_home); });
  if (!Mirror(data, g_home + "/data", true)) {
    std::fprintf(stderr, "fuzz: cannot mirror %s in %s\n", data.c_str(), g_home.c_str());
    return false;
  }

  // The program's start-up, as RunProgram and RunGame make it, in a 320 x 240 window.
  HeadlessReset(g_home);
  SetProgramFolders(PlatExecutableFolder());
  DefaultSettings(&GameSettings);
  GameSettings.display_mode = DisplayModeWindow320;
  ApplyKeyMapping(GameSettings);
  const PlatWindowConfig config = {kProgramName, 320, 240, false, true};
  if (!PlatCreateWindow(config, WindowProcedure)) return false;
  SetMessagePump(PumpMessages);
  if (!InitDisplay(DisplayWindowed1x, 0)) return false;
  // The window's activation, which the loading screen's present takes in the program.
  if (!PumpMessages() || !WindowActive) return false;
  // No one looks at the presented frames.
  HeadlessKeepFrames(false);
  HeadlessOnPresent(
      [](int frame) { SetPixelWrites((frame + 1 - g_run_first_frame) % kPixelFrameEvery == 0); });
  // No sound device: the songs and effects are chosen and read as in play, but nothing is
  // mixed (mixing every sample was a fifth of the time an input took).
  HeadlessSetAudioDevice(false);
  InitSound();
  CreateTextFont("");
  InitAngleTables();
  if (!LoadSharedData()) return false;
  RasteriseEveryCharacter();
  const std::string table = DataFolder() + "\\npc.tbl";
  return LoadNpcTypeTable(table.c_str()) && InitScriptEngine() && InitWorld();
}

}  // namespace

bool StartFuzzGame() {
  static const bool started = Start();
  return started;
}

bool WriteGameFile(const char* relative, const uint8_t* data, size_t size) {
  std::string path = g_home + "/data/" + relative;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // Never through a link into the built folder.
  ::unlink(path.c_str());
  if (data == nullptr) return true;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

void ScheduleFuzzKeys(const uint8_t* keys, size_t size, int frames) {
  const int first = HeadlessFrame();
  const size_t played = static_cast<size_t>(frames + kFramesPerKeyByte - 1) / kFramesPerKeyByte;
  if (size > played) size = played;
  for (size_t i = 0; i < size; ++i) {
    const int from = first + static_cast<int>(i) * kFramesPerKeyByte;
    const int to = from + kFramesPerKeyByte - 1;
    if (keys[i] == 0xFF) {
      HeadlessHoldKey(from, to, kEscapeKey);
    } else if (keys[i] == 0xFE) {
      HeadlessHoldKey(from, to, kF1Key);
    } else {
      for (int b = 0; b < 8; ++b) {
        if (keys[i] & (1 << b)) HeadlessHoldKey(from, to, kKeyOfBit[b]);
      }
    }
  }
}

int RunFuzzGame(int (*mode)(), int frames) {
  // What a fresh process starts play with, so an input plays the same whatever ran before.
  SeedRandom(0);
  ResetKeys();
  ChangeMusic(0);  // twice, so no song is left to go back to
  ChangeMusic(0);
  ClearSkipFlags();
  for (Npc& part : Boss) part = Npc();
  ScreenClipRect = {0, 0, kScreenWidth, kScreenHeight};
  g_run_first_frame = HeadlessFrame();
  SetPixelWrites(true);
  HeadlessScheduleMessage(HeadlessFrame() + frames, {PlatMsgClose, 0, 0});
  const std::string log = ExeFolder() + "/error.log";
  const long log_before = PlatFileSize(log.c_str());
  CurrentGameMode = ModeAction;
  const int result = mode();
  CurrentGameMode = ModeQuit;
  // Whatever the game told the player went wrong, it also wrote down.
  for (const HeadlessDialog& d : HeadlessDialogs()) {
    if (d.kind == "message") FuzzCheck(PlatFileSize(log.c_str()) != log_before);
  }
  HeadlessClearScript();
  return result;
}

void FuzzCheck(bool condition) {
  if (!condition) __builtin_trap();
}

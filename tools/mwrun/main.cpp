// mwrun: runs the real game on the headless backend.
//   --data DIR       the data folder (default: a data folder the home holds, else
//                    build/game/data beside this program); read in place, no link is made
//   --home DIR       stands for the executable's folder: settings, saves, logs
//                    (default: a fresh temporary folder); it may be read-only
//   --frames N       close the window at the start of frame N
//   --input FILE     keys held and events per frame (see input_script.h)
//   --shot N=FILE    write frame N as PNG when it is presented (repeatable)
//   --stats          print "frames=… update_us_median=… draw_us_median=… peak_rss_kb=…"
//   --trace          print one line per frame: its number, a hash of the game state, the state
//   --wav FILE       write the audio mixed during the run (44100 Hz, 16-bit stereo), kept in
//                    step with the virtual clock
//   --profile FILE   start from a saved game: FILE is copied into the home folder as slot 1's
//                    profile (Prof1.dat) and the game begins in play as the title's Continue
//                    would, without the opening and the title
//   --start STAGE:EVENT:X,Y
//                    skip the opening and the title: a new game on that stage at tile (X, Y),
//                    starting that event there (its arrival events fade in)
//   --weapons TYPE:LEVEL[:AMMO],...
//                    with --start: the weapons carried, in order (ammunition 0: unlimited)
//   --life N         with --start: the player's life and its maximum (1-232)
// The exit status is the game's own.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/wav_io.h"
#include "common/frame_stats.h"
#include "mwrun/input_script.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_gamepad.h"
#include "save/profile.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/program.h"
#include "shell/state_trace.h"
#include "toolkit/png_io.h"

namespace {

uint32_t Median(std::vector<uint32_t> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

std::string SelfFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, n);
  return p.substr(0, p.rfind('/'));
}

std::string Absolute(const std::string& path) {
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: mwrun [--data DIR] [--home DIR] [--frames N] [--input FILE]\n"
      "             [--shot N=FILE.png]... [--stats] [--trace] [--wav FILE.wav]\n"
      "             [--profile FILE]\n"
      "             [--start STAGE:EVENT:X,Y [--weapons TYPE:LEVEL[:AMMO],...] [--life N]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data;
  std::string home;
  std::string input_file;
  std::string wav_file;
  std::string profile_file;
  std::string start;
  std::string weapons;
  std::string life;
  int frames = -1;
  bool stats = false;
  bool trace = false;
  std::map<int, std::string> shots;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--data" && value(&v)) {
      data = v;
    } else if (a == "--home" && value(&v)) {
      home = v;
    } else if (a == "--frames" && value(&v)) {
      frames = std::atoi(v.c_str());
    } else if (a == "--input" && value(&v)) {
      input_file = v;
    } else if (a == "--shot" && value(&v)) {
      size_t eq = v.find('=');
      if (eq == std::string::npos) return Usage();
      shots[std::atoi(v.substr(0, eq).c_str())] = v.substr(eq + 1);
    } else if (a == "--stats") {
      stats = true;
    } else if (a == "--wav" && value(&v)) {
      wav_file = v;
    } else if (a == "--profile" && value(&v)) {
      profile_file = v;
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--start" && value(&v)) {
      start = v;
    } else if (a == "--weapons" && value(&v)) {
      weapons = v;
    } else if (a == "--life" && value(&v)) {
      life = v;
    } else {
      return Usage();
    }
  }

  if (!start.empty() && !profile_file.empty()) {
    std::fprintf(stderr, "mwrun: --start and --profile are two ways to begin: give one\n");
    return 2;
  }
  if ((!weapons.empty() || !life.empty()) && start.empty()) {
    std::fprintf(stderr, "mwrun: --weapons and --life need --start\n");
    return 2;
  }
  if (!start.empty()) {
    DirectStart request;
    std::string error;
    if (!ParseDirectStart(start, weapons, &request, &error) ||
        (!life.empty() && !ParseDirectStartLife(life, &request, &error))) {
      std::fprintf(stderr, "mwrun: %s\n", error.c_str());
      return 2;
    }
    RequestDirectStart(request);
  }

  if (home.empty()) {
    char tmpl[] = "/tmp/mwrun.XXXXXX";
    if (::mkdtemp(tmpl) == nullptr) {
      std::perror("mwrun: temporary folder");
      return 2;
    }
    home = tmpl;
  }
  ::mkdir(home.c_str(), 0755);
  home = Absolute(home);
  struct stat st;
  if (::stat(home.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "mwrun: %s is not a folder\n", home.c_str());
    return 2;
  }
  // The game reads home/data. A data folder of the home's own serves unless --data names
  // another; that one is read where it is, as if it stood in the home.
  const std::string own_data = home + "/data";
  if (data.empty() && ::stat(own_data.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    data = own_data;
  }
  if (data.empty()) data = SelfFolder() + "/../game/data";
  data = Absolute(data);
  if (::stat(data.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "mwrun: no data folder at %s\n", data.c_str());
    return 2;
  }
  if (data != Absolute(own_data)) PlatSetFolderAlias(own_data, data);
  if (::access(home.c_str(), W_OK) != 0) {
    std::fprintf(stderr,
                 "mwrun: %s cannot be written; the game runs, but its settings, saves, window "
                 "placement and error log are not kept\n",
                 home.c_str());
  }

  if (!profile_file.empty()) {
    // Refused here with the game's own reason, rather than silently starting a new game.
    ProfileRecord record;
    ProfileLoadResult result = ReadProfile(profile_file.c_str(), &record);
    std::vector<uint8_t> bytes;
    if (result == ProfileLoaded && !PlatReadFile(profile_file.c_str(), &bytes, 1 << 20)) {
      result = ProfileUnreadable;
    }
    if (result != ProfileLoaded) {
      std::fprintf(stderr, "mwrun: %s: %s\n", profile_file.c_str(),
                   DescribeProfileLoadResult(result));
      return 2;
    }
    const std::string slot = home + "/Prof1.dat";
    if (!WriteFileAtomically(slot.c_str(), bytes.data(), bytes.size())) {
      std::fprintf(stderr, "mwrun: %s: cannot be written\n", slot.c_str());
      return 2;
    }
    ContinueAtStart();
  }

  HeadlessReset(home);
  if (!input_file.empty()) {
    InputScript script;
    std::string error;
    if (!ReadInputScript(input_file, &script, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    ScheduleInputScript(script);
  }
  if (frames >= 0) HeadlessScheduleMessage(frames, {PlatMsgClose, 0, 0});

  int shot_failures = 0;
  HeadlessOnPresent([&](int frame) {
    if (trace) {
      std::printf("frame=%d hash=%016" PRIx64 " %s\n", frame, HashGameState(),
                  DescribeGameState().c_str());
    }
    auto it = shots.find(frame);
    if (it != shots.end()) {
      std::string error;
      const std::vector<uint32_t>& px = HeadlessLastFrame();
      if (!WritePng(it->second, px.data(), HeadlessFrameWidth(), HeadlessFrameHeight(),
                    HeadlessFrameWidth(), &error)) {
        std::fprintf(stderr, "mwrun: %s: %s\n", it->second.c_str(), error.c_str());
        ++shot_failures;
      }
    }
  });

  WavWriter wav;
  if (!wav_file.empty()) {
    std::string error;
    if (!wav.Open(wav_file, kHeadlessAudioRate, 2, 16, &error)) {
      std::fprintf(stderr, "mwrun: %s\n", error.c_str());
      return 2;
    }
    HeadlessSetAudioSink([&wav](const int16_t* samples, int frames) {
      wav.Write(samples, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
    });
  }

  EnableFrameStats(stats);
  int status = RunProgram();

  int wav_failures = 0;
  if (!wav_file.empty()) {
    // The device closed at shutdown, after mixing up to the last moment of the run.
    HeadlessSetAudioSink(nullptr);
    std::string error;
    if (!wav.Close(&error)) {
      std::fprintf(stderr, "mwrun: %s\n", error.c_str());
      wav_failures = 1;
    }
  }

  for (const HeadlessDialog& d : HeadlessDialogs()) {
    if (d.kind == "message")
      std::fprintf(stderr, "message box: %s: %s\n", d.caption.c_str(), d.text.c_str());
  }
  if (stats) {
    rusage ru;
    ::getrusage(RUSAGE_SELF, &ru);
    std::printf("frames=%d update_us_median=%u draw_us_median=%u peak_rss_kb=%ld\n",
                HeadlessFrame(), Median(FrameUpdateMicros()), Median(FrameDrawMicros()),
                ru.ru_maxrss);
  }
  std::fflush(stdout);
  return shot_failures || wav_failures ? 3 : status;
}

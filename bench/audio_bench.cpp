// Audio costs: building every effect at start-up, and mixing a second of a busy scene (a song
// on all 16 tracks and 8 effects at once) at 44100 Hz stereo.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/song_format.h"
#include "audio/sound.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "platform/resources.h"
#include "support/figures.h"

namespace {

std::string g_home;

void OpenSound() {
  HeadlessReset(g_home);
  if (!InitSound()) {
    std::fprintf(stderr, "no sound device\n");
    std::exit(1);
  }
}

// A song with a note on every track every 2 steps (8 melody tracks over four octaves, 8 drum
// tracks), 50 ms a step, looping over 256 steps.
std::vector<uint8_t> BusySong() {
  constexpr int kNotes = 128;
  std::vector<uint8_t> s(kSongNotesOffset, 0);
  std::memcpy(s.data(), "Org-02", 6);
  s[6] = 50;
  s[8] = s[9] = 4;
  s[15] = 1;  // repeat end 256
  for (int t = 0; t < kSongTrackCount; ++t) {
    uint8_t* info = &s[kSongHeaderSize + t * kSongTrackInfoSize];
    info[0] = 1000 & 0xFF;
    info[1] = 1000 >> 8;
    info[2] = static_cast<uint8_t>(t * 11);
    info[4] = kNotes;
  }
  for (int t = 0; t < kSongTrackCount; ++t) {
    for (int i = 0; i < kNotes; ++i) {
      const int32_t pos = 2 * i;
      for (int k = 0; k < 4; ++k) s.push_back(static_cast<uint8_t>(pos >> (8 * k)));
    }
    for (int i = 0; i < kNotes; ++i)
      s.push_back(static_cast<uint8_t>(t < 8 ? 24 + 3 * t + (i * 5) % 12 : 20 + t));
    for (int i = 0; i < kNotes; ++i) s.push_back(2);
    for (int i = 0; i < kNotes; ++i) s.push_back(200);
    for (int i = 0; i < kNotes; ++i) s.push_back(static_cast<uint8_t>(i % 13));
  }
  return s;
}

void BM_SynthAllEffects(benchmark::State& state) {
  OpenSound();
  for (auto _ : state) {
    BuildAllSoundEffects();
  }
  EndSound();
}
BENCHMARK(BM_SynthAllEffects)->Unit(benchmark::kMillisecond);

void BM_MixOneSecondBusy(benchmark::State& state) {
  static const std::vector<uint8_t> song = BusySong();
  static const PlatResource extra[] = {{"ORG", "ROMP", song.data(), song.size()}};
  PlatSetExtraResources(extra, 1);
  OpenSound();
  BuildAllSoundEffects();
  ChangeMusic(1);
  // Eight long effects looping under the music.
  for (int id : {35, 17, 101, 102, 103, 115, 116, 58}) PlaySoundEffect(id, SoundLoop);
  std::vector<int16_t> out(2 * kHeadlessAudioRate);
  for (auto _ : state) {
    HeadlessPullAudio(out.data(), kHeadlessAudioRate);
    benchmark::DoNotOptimize(out.data());
  }
  EndSound();
  PlatSetExtraResources(nullptr, 0);
}
BENCHMARK(BM_MixOneSecondBusy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/mwbench.XXXXXX";
  g_home = ::mkdtemp(tmpl);
  const auto medians = RunBenchmarks(argc, argv);
  // The console reporter leaves a colour reset pending; a line of its own keeps it off the
  // first figure line, which the summary greps for.
  std::printf("\n");
  PrintFigure("synth_all_effects_ms", MedianMs(medians, "BM_SynthAllEffects"), "ms");
  PrintFigure("mix_cpu_ms_per_s", MedianMs(medians, "BM_MixOneSecondBusy"), "ms");
  HeadlessReset(".");
  std::string cmd = "rm -rf " + g_home;
  if (std::system(cmd.c_str()) != 0) return 1;
  return 0;
}

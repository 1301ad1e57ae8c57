// The headless sound device: the shared mixer, paced by the virtual clock.
#include <algorithm>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_mixer.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"

namespace {

// Bounds one Mix call, so the scratch buffer of 2 x 4096 = 8192 values fits any pass and a long
// clock jump is mixed in several.
constexpr int kCatchUpFrames = 4096;

struct AudioState {
  bool available = true;
  bool open = false;
  uint32_t opened_at = 0;  // virtual clock when the device opened
  std::function<void(const int16_t*, int)> sink;
  std::vector<int16_t> scratch;
};

AudioState& A() {
  static AudioState a;
  return a;
}

void CatchUp() {
  AudioState& a = A();
  if (!a.open) return;
  // Worked out from the whole time since opening, so rounding never adds up: at 44100 frames a
  // second, 1 ms gives 44 frames but 10 ms gives 441. The unsigned subtraction also holds across a
  // wrap of the clock.
  const uint64_t target =
      static_cast<uint64_t>(HeadlessClock() - a.opened_at) * kHeadlessAudioRate / 1000;
  uint64_t mixed = audio_mixer::FramesMixed();
  while (mixed < target) {
    const int n = static_cast<int>(std::min<uint64_t>(target - mixed, kCatchUpFrames));
    audio_mixer::Mix(a.scratch.data(), n);
    if (a.sink) a.sink(a.scratch.data(), n);
    mixed += n;
  }
}

}  // namespace

bool PlatInitAudio() {
  AudioState& a = A();
  if (a.open) PlatEndAudio();
  if (!a.available) return false;
  a.scratch.assign(2 * kCatchUpFrames, 0);
  audio_mixer::Open(kHeadlessAudioRate);
  a.open = true;
  a.opened_at = HeadlessClock();
  audio_mixer::SetEntryHook(CatchUp);
  return true;
}

void PlatEndAudio() {
  AudioState& a = A();
  if (!a.open) return;
  // Must run while the device still counts as open, so the sink gets the sound up to this moment.
  CatchUp();
  audio_mixer::SetEntryHook(nullptr);
  audio_mixer::Close();
  a.open = false;
}

bool PlatAudioOpen() { return A().open; }

void HeadlessSetAudioDevice(bool available) { A().available = available; }

bool HeadlessPullAudio(int16_t* out, int frames) {
  if (!A().open) return false;
  // These frames count in FramesMixed, so CatchUp mixes nothing more until the clock has passed
  // them. The sink doesn't see them.
  audio_mixer::Mix(out, frames);
  return true;
}

void HeadlessSetAudioSink(std::function<void(const int16_t*, int)> sink) {
  A().sink = std::move(sink);
}

void HeadlessCatchUpAudio() { CatchUp(); }

uint64_t HeadlessAudioFrames() { return A().open ? audio_mixer::FramesMixed() : 0; }

void HeadlessResetAudio() {
  // Closing comes first because its last catch-up still goes to the old sink.
  PlatEndAudio();
  A().available = true;
  A().sink = nullptr;
}

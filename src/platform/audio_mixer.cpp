// The software mixer: every buffer is a voice of its own (as the game's sound device has it),
// resampled with linear interpolation in 32.32 fixed point, scaled by its left and right gains,
// summed in 32 bits and clipped to 16.
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include "platform/audio.h"

namespace {

// The table is filled to this size in Open and not resized until Close, so a handle is simply an
// index and a Buffer pointer stays good while the lock is held.
constexpr int kMaxBuffers = 512;
// Sizes the accumulator, so a segment passed to MixSegment must not exceed it; Mix cuts longer
// requests into pieces.
constexpr int kChunkFrames = 1024;
constexpr int32_t kUnityGain = 1 << 15;

struct Buffer {
  bool exists = false;
  bool playing = false;
  bool looping = false;
  std::vector<uint8_t> samples;  // capacity at creation
  // Samples in use; a short write makes this less than samples.size(), which stays the capacity.
  uint32_t length = 0;
  // The upper 32 bits are the sample index, the lower 32 the fraction towards the next sample.
  uint64_t position = 0;  // 32.32 samples
  uint64_t step = 0;      // 32.32 samples per output frame
  uint32_t rate = kPlatBufferRate;
  int32_t volume = kPlatVolumeMax;
  int32_t pan = 0;
  int32_t gain_left = kUnityGain;  // Q15
  int32_t gain_right = kUnityGain;
};

struct Timer {
  bool running = false;
  uint32_t period_ms = 0;
  void (*tick)() = nullptr;
  uint64_t elapsed = 0;  // frames since the start
  uint64_t ticks = 0;    // ticks run since the start
};

struct Mixer {
  std::recursive_mutex lock;
  bool open = false;
  int rate = audio_mixer::kOutputRate;
  std::vector<Buffer> buffers;
  Timer timer;
  uint64_t frames_mixed = 0;
  int32_t accumulator[2 * kChunkFrames];
  void (*entry_hook)() = nullptr;
};

Mixer& M() {
  static Mixer m;
  return m;
}

// Depth of mixing and of PlatLockAudio on this thread: the entry hook runs only at depth 0.
thread_local int t_inside_mixer = 0;
// A count rather than a flag, because PlatLockAudio may nest.
thread_local int t_game_locks = 0;

// Called before the lock is taken, so the hook does not run while this thread mixes or holds
// PlatLockAudio; calls made from a timer tick skip it too.
void Enter() {
  Mixer& m = M();
  if (m.entry_hook && t_inside_mixer == 0 && t_game_locks == 0) m.entry_hook();
}

// Hundredths of a decibel to an amplitude factor, 10^(dB/20), hence the divisor 2000. For example,
// -600 gives 0.501 of unity, or 16423.
int32_t GainQ15(int32_t hundredths_db) {
  if (hundredths_db <= kPlatVolumeMin) return 0;
  if (hundredths_db >= 0) return kUnityGain;
  return static_cast<int32_t>(std::lround(kUnityGain * std::pow(10.0, hundredths_db / 2000.0)));
}

// A positive pan lowers the left side by that much, a negative one the right side.
void UpdateGains(Buffer& b) {
  // Volume -600 with pan 1000 gives -1600 on the left and -600 on the right. A sum below the
  // minimum comes out as gain 0.
  b.gain_left = GainQ15(b.volume - std::max(b.pan, 0));
  b.gain_right = GainQ15(b.volume + std::min(b.pan, 0));
}

// Must be rerun whenever the buffer's rate changes. 22050 played into a 44100 output gives 2^31,
// half a sample per frame. The cast comes before the shift so the high bits survive.
void UpdateStep(Buffer& b, int output_rate) {
  b.step = (static_cast<uint64_t>(b.rate) << 32) / static_cast<uint64_t>(output_rate);
}

// Turns closed, out-of-range and released handles alike into nullptr. Call it with the lock held,
// and don't keep the pointer after letting go.
Buffer* Get(int handle) {
  Mixer& m = M();
  if (!m.open || handle < 0 || handle >= static_cast<int>(m.buffers.size())) return nullptr;
  Buffer& b = m.buffers[handle];
  return b.exists ? &b : nullptr;
}

int Sample(const Buffer& b, uint32_t index) { return static_cast<int>(b.samples[index]) - 128; }

void MixBuffer(Buffer& b, int32_t* acc, int frames) {
  // A zero length would otherwise reach the modulo below as a divisor when looping.
  if (b.length == 0) {
    b.playing = false;
    b.position = 0;
    return;
  }
  const uint64_t end = static_cast<uint64_t>(b.length) << 32;
  const int32_t gl = b.gain_left;
  const int32_t gr = b.gain_right;
  for (int i = 0; i < frames; ++i) {
    // Tested before reading, so a position set exactly to the length wraps or stops without
    // touching a sample past the end.
    if (b.position >= end) {
      if (!b.looping) {
        b.playing = false;
        b.position = 0;
        return;
      }
      // The remainder keeps the fraction, so the loop doesn't drift, and it copes with a step
      // longer than the whole buffer.
      b.position %= end;
    }
    const uint32_t index = static_cast<uint32_t>(b.position >> 32);
    const int32_t frac = static_cast<int32_t>((b.position >> 17) & 0x7FFF);  // 15 bits
    const int a = Sample(b, index);
    // The last sample of a single pass fades towards silence; a looping one blends into sample 0.
    int next = 0;
    if (index + 1 < b.length) {
      next = Sample(b, index + 1);
    } else if (b.looping) {
      next = Sample(b, 0);
    }
    // With a = 10, next = 20 and half a sample of fraction (16384), this is 2560 + 1280 = 3840.
    // The largest product, 255 * 256 * 32767, still fits in 32 bits, which is why the fraction is
    // cut to 15.
    const int32_t s = (a << 8) + ((((next - a) << 8) * frac) >> 15);
    acc[2 * i] += (s * gl) >> 15;
    acc[2 * i + 1] += (s * gr) >> 15;
    b.position += b.step;
  }
}

void MixSegment(int16_t* out, int frames) {
  Mixer& m = M();
  int32_t* acc = m.accumulator;
  std::fill(acc, acc + 2 * frames, 0);
  for (Buffer& b : m.buffers) {
    if (b.exists && b.playing) MixBuffer(b, acc, frames);
  }
  for (int i = 0; i < 2 * frames; ++i) {
    // Clipping waits until all voices are summed, so loud voices of opposite sign can cancel
    // first. Even 512 full-scale voices stay far inside 32 bits.
    out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
  }
}

// The frame (counted from the timer's start) on which tick number n (from 1) runs.
uint64_t TickFrame(const Timer& t, int rate, uint64_t n) {
  // Worked out from the start each time, so rounding doesn't build up: at 44100 with a 7 ms
  // period, tick 1 falls on frame 308 and tick 10 on 3087.
  return n * t.period_ms * static_cast<uint64_t>(rate) / 1000;
}

}  // namespace

namespace audio_mixer {

// Drops every earlier buffer and timer, so old handles go bad; the entry hook is kept.
void Open(int output_rate) {
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  m.open = true;
  m.rate = output_rate;
  m.buffers.assign(kMaxBuffers, Buffer());
  m.timer = Timer();
  m.frames_mixed = 0;
}

void Close() {
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  m.open = false;
  m.buffers.clear();
  m.buffers.shrink_to_fit();
  m.timer = Timer();
}

bool IsOpen() {
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  return m.open;
}

// Writes 2 * frames interleaved values, left first. At 44100 with a fresh 10 ms timer, 1024 frames
// are mixed as 441, tick, 441, tick, 142.
void Mix(int16_t* out, int frames) {
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  if (!m.open) {
    std::fill(out, out + 2 * frames, int16_t{0});
    return;
  }
  ++t_inside_mixer;
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    Timer& t = m.timer;
    if (t.running) {
      const uint64_t next = TickFrame(t, m.rate, t.ticks + 1);
      if (next <= t.elapsed) {
        // Counted before the call, because the callback may replace the timer and a later
        // increment would land on the new one.
        ++t.ticks;
        t.tick();
        continue;  // the tick may have stopped or restarted the timer
      }
      // Ends the segment at the tick's frame, so what the callback changes is heard from that
      // frame on.
      n = static_cast<int>(std::min<uint64_t>(n, next - t.elapsed));
    }
    MixSegment(out, n);
    if (t.running) t.elapsed += n;
    m.frames_mixed += n;
    out += 2 * n;
    frames -= n;
  }
  --t_inside_mixer;
}

uint64_t FramesMixed() {
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  return m.frames_mixed;
}

void SetEntryHook(void (*hook)()) {
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  m.entry_hook = hook;
}

}  // namespace audio_mixer

// ---- the operations of platform/audio.h ----

int PlatCreateSoundBuffer(size_t capacity) {
  Enter();
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  // Length and the whole part of the position are 32 bits wide, which sets the upper limit.
  if (!m.open || capacity == 0 || capacity > UINT32_MAX) return -1;
  // Takes the first free slot, so a released handle may later name a different sound.
  for (size_t i = 0; i < m.buffers.size(); ++i) {
    Buffer& b = m.buffers[i];
    if (b.exists) continue;
    b = Buffer();
    try {
      b.samples.assign(capacity, 128);
    } catch (const std::bad_alloc&) {
      // Leaves the slot free for a later attempt.
      b = Buffer();
      return -1;
    }
    b.exists = true;
    b.length = static_cast<uint32_t>(capacity);
    UpdateStep(b, m.rate);
    return static_cast<int>(i);
  }
  return -1;
}

void PlatReleaseSoundBuffer(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) *b = Buffer();
}

bool PlatWriteSoundBuffer(int buffer, const uint8_t* samples, size_t length) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  // Checked against the capacity, not the current length, so a short write can be followed by a
  // longer one.
  if (!b || length > b->samples.size()) return false;
  std::copy(samples, samples + length, b->samples.begin());
  b->length = static_cast<uint32_t>(length);
  b->playing = false;
  b->position = 0;
  return true;
}

size_t PlatSoundBufferLength(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b ? b->length : 0;
}

void PlatPlaySoundBuffer(int buffer, bool loop) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) {
    // The position is left alone; to restart a sound from its beginning, set the position to 0 as
    // well.
    b->playing = true;
    b->looping = loop;
  }
}

void PlatStopSoundBuffer(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) b->playing = false;
}

void PlatSetSoundBufferPosition(int buffer, size_t sample) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) {
    b->position = static_cast<uint64_t>(std::min<size_t>(sample, b->length)) << 32;
  }
}

size_t PlatSoundBufferPosition(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b ? static_cast<size_t>(b->position >> 32) : 0;
}

bool PlatSoundBufferPlaying(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b && b->playing;
}

bool PlatSoundBufferLooping(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b && b->looping;
}

uint32_t PlatSoundBufferRate(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b ? b->rate : 0;
}

int32_t PlatSoundBufferVolume(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b ? b->volume : kPlatVolumeMin;
}

int32_t PlatSoundBufferPan(int buffer) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  Buffer* b = Get(buffer);
  return b ? b->pan : 0;
}

void PlatSetSoundBufferRate(int buffer, uint32_t samples_per_second) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) {
    // Only the step follows the rate; the position is kept, so a playing sound changes pitch
    // without a jump.
    b->rate = std::clamp(samples_per_second, kPlatRateMin, kPlatRateMax);
    UpdateStep(*b, M().rate);
  }
}

void PlatSetSoundBufferVolume(int buffer, int32_t volume) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) {
    b->volume = std::clamp(volume, kPlatVolumeMin, kPlatVolumeMax);
    UpdateGains(*b);
  }
}

void PlatSetSoundBufferPan(int buffer, int32_t pan) {
  Enter();
  std::lock_guard<std::recursive_mutex> g(M().lock);
  if (Buffer* b = Get(buffer)) {
    b->pan = std::clamp(pan, kPlatPanLeft, kPlatPanRight);
    UpdateGains(*b);
  }
}

bool PlatStartAudioTimer(uint32_t period_ms, void (*tick)()) {
  Enter();
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  // Any earlier timer is dropped first, even when the call then fails.
  m.timer = Timer();
  if (!m.open || period_ms == 0 || tick == nullptr) return false;
  m.timer.running = true;
  m.timer.period_ms = period_ms;
  m.timer.tick = tick;
  return true;
}

void PlatStopAudioTimer() {
  Enter();
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  m.timer = Timer();
}

bool PlatAudioTimerRunning() {
  Enter();
  Mixer& m = M();
  std::lock_guard<std::recursive_mutex> g(m.lock);
  return m.timer.running;
}

void PlatLockAudio() {
  // Must come before the count goes up, or the hook would be skipped for the outermost lock.
  Enter();
  M().lock.lock();
  ++t_game_locks;
}

// Call once per PlatLockAudio, on the same thread: both the count and the mutex belong to it.
void PlatUnlockAudio() {
  --t_game_locks;
  M().lock.unlock();
}

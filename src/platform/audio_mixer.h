// The software mixer behind platform/audio.h, shared by both backends: it owns the buffers and
// the timer and implements every operation of audio.h except opening and closing the device,
// which each backend does around Open and Close. Only backends include this.
#pragma once

#include <cstdint>

namespace audio_mixer {

// The mix is interleaved stereo, signed 16-bit, at this rate.
constexpr int kOutputRate = 44100;

// Allocates the buffer pool and resets everything; Close releases it. Both take the lock.
void Open(int output_rate);
void Close();
bool IsOpen();

// Mixes the next `frames` stereo frames into out (2 x frames values), running the timer's ticks
// on their exact samples. Silence when closed. Never allocates.
void Mix(int16_t* out, int frames);
// Frames mixed since Open.
uint64_t FramesMixed();

// Called at the start of every operation of audio.h made from outside the mixer and outside
// PlatLockAudio, before the lock is taken. The headless backend uses it to mix up to its
// virtual clock first, so every operation lands on the sample its moment in time says.
void SetEntryHook(void (*hook)());

}  // namespace audio_mixer

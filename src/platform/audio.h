// The sound device: buffers of 8-bit unsigned mono samples (128 is silence), each with its own
// playback rate, pan and volume, played once or looping, which the layer's mixer sums into the
// device's output and clips. The periodic timer the music needs is driven by the mixer's sample
// count, so its ticks land on exact samples and a run renders the same offline.
//
// One lock guards every buffer and the timer. The timer callback runs with it held, on the
// mixer's thread; every function here takes it too, so game code and the callback never race.
// Game code that must change several things at once without a tick in between holds it with
// PlatLockAudio. It is recursive.
#pragma once

#include <cstddef>
#include <cstdint>

// Volume and pan in hundredths of a decibel, as the game's numbers are.
constexpr int32_t kPlatVolumeMax = 0;       // full level
constexpr int32_t kPlatVolumeMin = -10000;  // silent
constexpr int32_t kPlatPanLeft = -10000;    // right side silent
constexpr int32_t kPlatPanRight = 10000;    // left side silent
// Playback rates outside this range are pulled into it.
constexpr uint32_t kPlatRateMin = 100;
constexpr uint32_t kPlatRateMax = 200000;
// The rate every buffer starts with.
constexpr uint32_t kPlatBufferRate = 22050;

// Opens the default output. False when there is no device; the game then runs silent.
bool PlatInitAudio();
// Stops the timer, releases every buffer and closes the device.
void PlatEndAudio();
bool PlatAudioOpen();

// A buffer that can hold `capacity` samples, silent, stopped, at 22050 per second, centred, at
// full volume. Returns its handle (0 or more), or -1 when none can be had. Allocates: call at
// load time only.
int PlatCreateSoundBuffer(size_t capacity);
void PlatReleaseSoundBuffer(int buffer);
// Replaces the samples (at most the capacity); the buffer stops and rewinds. False for a bad
// handle or a length over the capacity.
bool PlatWriteSoundBuffer(int buffer, const uint8_t* samples, size_t length);
size_t PlatSoundBufferLength(int buffer);

// Starts from the current position, looping or once; on a playing buffer only the looping
// changes (so a looping sound told to play once finishes its pass and stops). A buffer that
// ends a pass without looping stops and rewinds.
void PlatPlaySoundBuffer(int buffer, bool loop);
// Stops where it is; the position stays.
void PlatStopSoundBuffer(int buffer);
void PlatSetSoundBufferPosition(int buffer, size_t sample);
size_t PlatSoundBufferPosition(int buffer);
bool PlatSoundBufferPlaying(int buffer);
bool PlatSoundBufferLooping(int buffer);
void PlatSetSoundBufferRate(int buffer, uint32_t samples_per_second);
uint32_t PlatSoundBufferRate(int buffer);
int32_t PlatSoundBufferVolume(int buffer);
int32_t PlatSoundBufferPan(int buffer);
void PlatSetSoundBufferVolume(int buffer, int32_t volume);
void PlatSetSoundBufferPan(int buffer, int32_t pan);

// The periodic timer: `tick` runs every `period_ms` of mixed output, first one period after the
// start, with the audio lock held. False (and no timer) without a device or for a period of 0.
bool PlatStartAudioTimer(uint32_t period_ms, void (*tick)());
void PlatStopAudioTimer();
bool PlatAudioTimerRunning();

void PlatLockAudio();
void PlatUnlockAudio();

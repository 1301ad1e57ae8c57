// Control panel of the headless sound device. The mix is the one the real device plays
// (interleaved stereo, signed 16-bit, 44100 frames per second), pulled into memory instead.
//
// Pacing: the mix keeps up with the virtual clock. Before every sound operation the game makes
// (and when the device closes), the frames that virtual time has reached since the device
// opened are mixed and handed to the sink, so a sound started at virtual time t begins on frame
// t x 44100 / 1000 and the music's steps land where they would on a real device. A test can
// instead pull frames itself with the clock standing still; pulled frames count as mixed.
#pragma once

#include <cstdint>
#include <functional>

constexpr int kHeadlessAudioRate = 44100;

// Whether the next PlatInitAudio finds a device (default yes).
void HeadlessSetAudioDevice(bool available);
// Mixes the next `frames` frames into out (2 x frames values). False when the device is closed.
bool HeadlessPullAudio(int16_t* out, int frames);
// Receives the frames mixed to keep up with the clock; none set drops them.
void HeadlessSetAudioSink(std::function<void(const int16_t* samples, int frames)> sink);
// Mixes up to the current virtual time now.
void HeadlessCatchUpAudio();
// Frames mixed since the device opened.
uint64_t HeadlessAudioFrames();
// Closes the device and forgets the sink and the device answer; HeadlessReset calls it.
void HeadlessResetAudio();

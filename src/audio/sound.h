// The 160 sound-effect slots: each filled slot is one buffer of the sound device, built at
// start-up by the synthesiser and played by number. Also brings the music system up and down
// with the device.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kSoundSlotCount = 160;

enum SoundMode : int {
  SoundStop = 0,      // stop where it is
  SoundPlayOnce = 1,  // stop, rewind, play once
  SoundLoop = -1,     // loop from the current position; a playing slot goes on
};

// Slots other parts of the game rely on by number.
enum SoundId : int {
  SoundTitleCursor = 1,
  SoundWeaponSwitch = 4,
  ActivityTone = 7,  // silent, looped while the window is active
  SoundBlockBreak = 12,
  SoundBulletFizzle = 28,
  SoundConfirm = 29,
  SoundBulletBlocked = 31,
  SoundShot = 32,
  SoundWaveShot = 33,
  SoundFireball = 34,  // also the fireball's bounce and the thrown blade's whirr
  SoundSlotCursor = 37,
  SoundWeaponEmpty = 37,  // the same click
  SoundAmbientLow = 40,
  SoundAmbientHigh = 41,
  SoundBlast = 44,
  SoundBubble = 48,
  SoundShotLevel3 = 49,
  SoundAmbientCurrent = 58,
  SoundCharge1 = 59,  // the charge beam charging at levels 1-3
  SoundCharge2 = 60,
  SoundCharge3 = 61,
  SoundChargeShot1 = 62,  // its shots, bullet types 37-39
  SoundChargeShot2 = 63,
  SoundChargeShot3 = 64,
  SoundChargeFull = 65,
  SoundBubbleBurst = 100,
  SoundSlash = 106,
  SoundPierceShot = 117,
  SoundDrumFirst = 150,  // 150-155: the music's drums
};

// Opens the sound device and starts the music system. False when there is no device: every
// sound and music operation then does nothing and the game runs silent.
bool InitSound();
// Ends the music system, releases every slot and closes the device.
void EndSound();
bool SoundDeviceReady();

// Builds slot id from `count` consecutive tone records starting at `first`, mixing the
// channels with clipping. Returns the buffer size in samples, 0 without a device, -1 when a
// buffer or the work memory can't be had or a record can't be synthesised.
int BuildSynthSound(int first, int count, int id);
// The samples BuildSynthSound puts in a slot (22050 per second, 8-bit unsigned): each of the
// `count` records synthesised in turn and added to the mix, clipped to 0-255. The size is the
// longest record's. Returns the size, or -1.
struct ToneRecord;
int MixSynthSound(const ToneRecord* records, int count, std::vector<uint8_t>* out);
// Builds every effect in the order of SoundBuildList. Leaves the random generator in the same
// state whether or not there is a device, so a recorded input replays the same on a silent
// machine.
void BuildAllSoundEffects();

void PlaySoundEffect(int id, int mode);
// Playback rate n x 10 + 100 samples per second.
void SetSoundFrequency(int id, int n);
// Volume and pan of a slot, in hundredths of a decibel (the music's drums use these).
void SetSoundVolume(int id, int32_t volume);
void SetSoundPan(int id, int32_t pan);
// Stops, rewinds, sets the rate and plays once (a drum hit).
void PlaySoundAtRate(int id, uint32_t samples_per_second);

// The device buffer of a slot, or -1 when it is empty (for tests and tools).
int SoundSlotBuffer(int id);

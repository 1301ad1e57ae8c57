/*
 * Maps sound numbers to device buffers, fills those buffers from synthesised tone records and
 * passes play requests on to the platform. InitSound comes first; building then mixes records into
 * memory, copies the result to a new buffer and stores that in a slot. Playback calls look their
 * buffer up through Slot, so a bad number, an empty slot or a missing device makes them do
 * nothing.
 */
#include "audio/sound.h"

#include <new>
#include <vector>

#include "audio/music.h"
#include "audio/synth.h"
#include "platform/audio.h"

namespace {

bool g_device = false;
// Empty is -1, not 0, because 0 counts as a valid buffer.
int g_slots[kSoundSlotCount];

bool ValidId(int id) { return id >= 0 && id < kSoundSlotCount; }

// The buffer of a filled slot, or -1.
int Slot(int id) { return g_device && ValidId(id) ? g_slots[id] : -1; }

void EmptySlots() {
  for (int& s : g_slots) s = -1;
}

}  // namespace

bool InitSound() {
  EmptySlots();
  g_device = PlatInitAudio();
  if (!g_device) return false;
  InitMusic();
  return true;
}

void EndSound() {
  if (!g_device) return;
  // Music ends while the slots still hold their buffers, since its drums play from them.
  EndMusic();
  for (int& s : g_slots) {
    if (s >= 0) PlatReleaseSoundBuffer(s);
    s = -1;
  }
  PlatEndAudio();
  g_device = false;
}

bool SoundDeviceReady() { return g_device; }

int MixSynthSound(const ToneRecord* records, int count, std::vector<uint8_t>* out) {
  if (count < 1) return -1;
  int size = 0;
  for (int i = 0; i < count; ++i) {
    const int n = records[i].samples;
    if (n > size) size = n;
  }
  if (size < 1) return -1;
  std::vector<uint8_t> channel;
  std::vector<uint8_t>& mix = *out;
  try {
    // 128 is the silent midpoint of unsigned 8-bit samples. Both vectors have the longest record's
    // size, so channel can be reused for every record.
    channel.assign(size, 128);
    mix.assign(size, 128);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    const ToneRecord& r = records[i];
    if (!SynthesizeTone(r, channel.data())) return -1;
    // Samples past a shorter channel's end are left as they are.
    for (int j = 0; j < r.samples; ++j) {
      // Both samples carry the 128 offset, so one is taken away: 200 + 190 - 128 = 262, stored as
      // 255. Clipping follows each record, so the order of records can change the result.
      const int v = mix[j] + channel[j] - 128;
      mix[j] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
  return size;
}

int BuildSynthSound(int first, int count, int id) {
  if (!g_device) return 0;
  if (!ValidId(id) || count < 1 || first < 0 || first + count > kToneRecordCount) return -1;
  std::vector<uint8_t> mix;
  const int size = MixSynthSound(&ToneParameterTable[first], count, &mix);
  if (size < 0) return -1;
  const int buffer = PlatCreateSoundBuffer(size);
  if (buffer < 0) return -1;
  PlatWriteSoundBuffer(buffer, mix.data(), size);
  // The new buffer is complete before the lock is taken, which then covers just the swap. Failures
  // return earlier, leaving the slot's previous sound in place.
  PlatLockAudio();
  // A slot that already had a buffer is replaced.
  if (g_slots[id] >= 0) PlatReleaseSoundBuffer(g_slots[id]);
  g_slots[id] = buffer;
  PlatUnlockAudio();
  return size;
}

void BuildAllSoundEffects() {
  if (!g_device) {
    // What the last synthesis would have left in the random generator.
    BuildSynthWaveforms();
    return;
  }
  // Results are ignored, so one failed build doesn't stop the rest. List order matters:
  // SoundSparks appears twice and the later build replaces the earlier.
  for (const SoundBuild& b : SoundBuildList) BuildSynthSound(b.first, b.count, b.id);
}

void PlaySoundEffect(int id, int mode) {
  const int b = Slot(id);
  if (b < 0) return;
  PlatLockAudio();
  switch (mode) {
    case SoundPlayOnce:
      PlatStopSoundBuffer(b);
      PlatSetSoundBufferPosition(b, 0);
      PlatPlaySoundBuffer(b, false);
      break;
    case SoundLoop:
      PlatPlaySoundBuffer(b, true);
      break;
    case SoundStop:
      PlatStopSoundBuffer(b);
      break;
    default:
      break;
  }
  PlatUnlockAudio();
}

void SetSoundFrequency(int id, int n) {
  const int b = Slot(id);
  if (b < 0) return;
  // The 64-bit product can't overflow for any int n. Below -10 the rate is negative and becomes 0;
  // n = 500000000 gives 5000000100, which is capped at UINT32_MAX.
  const int64_t rate = static_cast<int64_t>(n) * 10 + 100;
  PlatSetSoundBufferRate(
      b, rate < 0 ? 0 : static_cast<uint32_t>(rate > UINT32_MAX ? UINT32_MAX : rate));
}

void SetSoundVolume(int id, int32_t volume) {
  const int b = Slot(id);
  if (b >= 0) PlatSetSoundBufferVolume(b, volume);
}

void SetSoundPan(int id, int32_t pan) {
  const int b = Slot(id);
  if (b >= 0) PlatSetSoundBufferPan(b, pan);
}

void PlaySoundAtRate(int id, uint32_t samples_per_second) {
  const int b = Slot(id);
  if (b < 0) return;
  PlatLockAudio();
  PlatStopSoundBuffer(b);
  PlatSetSoundBufferPosition(b, 0);
  PlatSetSoundBufferRate(b, samples_per_second);
  PlatPlaySoundBuffer(b, false);
  PlatUnlockAudio();
}

int SoundSlotBuffer(int id) { return Slot(id); }

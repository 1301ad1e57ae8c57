// The tone synthesiser: renders a ToneRecord into 8-bit unsigned samples (128 is silence).
// A record drives a wavetable oscillator whose pitch is bent by a second oscillator and whose
// level is shaped by a third, under a four-segment envelope. Every effect is built this way at
// start-up; nothing is synthesised during play, because rebuilding the waveforms reseeds the
// game's one random generator.
#pragma once

#include <cstddef>
#include <cstdint>

enum SynthWave : int32_t {
  WaveSine = 0,
  WaveTriangle = 1,
  WaveRisingSaw = 2,
  WaveFallingSaw = 3,
  WaveSquare = 4,
  WaveNoise = 5,
};
constexpr int kSynthWaveCount = 6;
constexpr int kSynthWaveLength = 256;
constexpr int kToneSampleRate = 22050;

struct Oscillator {
  int32_t wave;    // SynthWave
  double pitch;    // cycles of the table over the whole channel
  int32_t level;   // 0-63 typical; 32 is half the full swing
  int32_t offset;  // starting phase, in table entries
};

struct EnvelopePoint {
  int32_t time;  // 0-256, in 1/256 of the channel
  int32_t value;
};

// 112 bytes, laid out as the game has always kept its tone parameters.
struct ToneRecord {
  int32_t in_use;   // 1 in every record; not read
  int32_t samples;  // channel length at 22050 per second
  Oscillator main;
  Oscillator pitch_mod;
  Oscillator level_mod;
  int32_t envelope_initial;
  EnvelopePoint point_a;
  EnvelopePoint point_b;
  EnvelopePoint point_c;
};
static_assert(sizeof(ToneRecord) == 112);
static_assert(offsetof(ToneRecord, main) == 8 && offsetof(ToneRecord, pitch_mod) == 32 &&
              offsetof(ToneRecord, level_mod) == 56 &&
              offsetof(ToneRecord, envelope_initial) == 80 && offsetof(ToneRecord, point_c) == 100);

// The six waveforms of 256 signed values: sine, triangle, rising saw, falling saw, square, and
// noise drawn from the random generator seeded with 0.
extern int8_t SynthWaveforms[kSynthWaveCount][kSynthWaveLength];

// Fills SynthWaveforms; reseeds the random generator with 0 and draws 256 values from it.
void BuildSynthWaveforms();

// Writes record.samples samples to out. False (nothing written) for a record no oscillator can
// play: a waveform number outside 0-5 or a sample count below 1.
bool SynthesizeTone(const ToneRecord& record, uint8_t* out);

// Every tone record of the game's effects, and which slot is built from which run of them.
constexpr int kToneRecordCount = 139;
extern const ToneRecord ToneParameterTable[kToneRecordCount];

struct SoundBuild {
  int32_t id;     // SoundId
  int32_t first;  // first record in ToneParameterTable
  int32_t count;  // records mixed into the slot
};
constexpr int kSoundBuildCount = 87;
// In the order the slots are built at start-up.
extern const SoundBuild SoundBuildList[kSoundBuildCount];

// The tone synthesiser: its six waveforms, the envelope, the oscillators' integer and double
// rules, and what it does to the random generator.
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound.h"
#include "audio/synth.h"
#include "audio_fixture.h"
#include "common/random.h"
#include "platform/headless/headless_audio.h"

namespace {

constexpr Oscillator kFlat = {WaveSine, 0.0, 0, 0};

// A square tone of 1024 samples and 16 cycles: the phase steps by exactly 4 per sample, so a
// half cycle is 32 samples.
ToneRecord SquareTone(int32_t level, int32_t envelope) {
  ToneRecord r = {};
  r.in_use = 1;
  r.samples = 1024;
  r.main = {WaveSquare, 16.0, level, 0};
  r.pitch_mod = kFlat;
  r.level_mod = kFlat;
  r.envelope_initial = envelope;
  r.point_a = {0, envelope};
  r.point_b = {256, envelope};
  r.point_c = {256, envelope};
  return r;
}

std::vector<uint8_t> Render(const ToneRecord& r) {
  std::vector<uint8_t> out(r.samples, 0);
  EXPECT_TRUE(SynthesizeTone(r, out.data()));
  return out;
}

TEST(SynthWaveforms, ShapesAsTabled) {
  BuildSynthWaveforms();
  const int8_t* sine = SynthWaveforms[WaveSine];
  const int expected_sine[8] = {0, 45, 63, 45, 0, -45, -63, -45};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(sine[k * 32], expected_sine[k]) << "entry " << k * 32;
  int peak = 0;
  for (int i = 0; i < 256; ++i) peak = std::max(peak, static_cast<int>(sine[i]));
  EXPECT_EQ(peak, 63);

  struct Case {
    int wave, index, value;
  } cases[] = {
      {WaveTriangle, 0, 0},       {WaveTriangle, 63, 63},   {WaveTriangle, 64, 64},
      {WaveTriangle, 191, -63},   {WaveTriangle, 192, -64}, {WaveTriangle, 255, -1},
      {WaveRisingSaw, 0, -64},    {WaveRisingSaw, 255, 63}, {WaveFallingSaw, 0, 64},
      {WaveFallingSaw, 255, -63}, {WaveSquare, 127, 64},    {WaveSquare, 128, -64},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SynthWaveforms[c.wave][c.index], c.value)
        << "wave " << c.wave << " entry " << c.index;
  }
}

TEST(SynthWaveforms, NoiseComesFromTheGeneratorSeededWithZero) {
  SeedRandom(987654);
  BuildSynthWaveforms();
  const int expected[8] = {19, 19, -5, -61, -52, 10, -41, 14};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(SynthWaveforms[WaveNoise][i], expected[i]) << "entry " << i;
  // Exactly 256 draws after the seed.
  SeedRandom(0);
  for (int i = 0; i < 256; ++i) RandomRaw();
  const uint32_t after_256 = RandomState();
  SeedRandom(987654);
  BuildSynthWaveforms();
  EXPECT_EQ(RandomState(), after_256);
}

TEST(SynthesizeTone, LevelZeroIsSilence) {
  // Sound 7, the activity tone, is such a record.
  const SoundBuild* activity = nullptr;
  for (const SoundBuild& b : SoundBuildList) {
    if (b.id == ActivityTone) activity = &b;
  }
  ASSERT_NE(activity, nullptr);
  for (const uint8_t s : Render(ToneParameterTable[activity->first])) ASSERT_EQ(s, 128);
  ToneRecord loud_but_zero = SquareTone(0, 63);
  loud_but_zero.level_mod = {WaveSquare, 0.0, 63, 0};
  for (const uint8_t s : Render(loud_but_zero)) ASSERT_EQ(s, 128);
}

TEST(SynthesizeTone, LevelsAndEnvelopeMultiplyInIntegers) {
  // out = 128 + (m x (wave x level / 64) / 64) x E / 64, each division truncated, stored as a
  // byte without clipping.
  struct Case {
    int32_t level, level_mod, envelope;
    int expected_high, expected_low;
  } cases[] = {
      {32, 0, 63, 159, 97},    // 32 x 63 / 64 = 31.5 truncates to 31 both ways
      {64, 0, 64, 192, 64},    // 64 is unity
      {32, 63, 63, 190, 66},   // the level modulator at +64 nearly doubles
      {64, 63, 100, 70, 186},  // 127 x 100 / 64 = 198 wraps past 127 as a byte
      {64, 0, 200, 72, 184},   // an envelope value of 200 is stored as the signed byte -56
  };
  for (const Case& c : cases) {
    ToneRecord r = SquareTone(c.level, c.envelope);
    r.level_mod = {WaveSquare, 0.0, c.level_mod, 0};  // constant +64 from the square's start
    const std::vector<uint8_t> out = Render(r);
    EXPECT_EQ(out[0], c.expected_high) << "level " << c.level << " env " << c.envelope;
    EXPECT_EQ(out[32], c.expected_low) << "level " << c.level << " env " << c.envelope;
  }
}

TEST(SynthesizeTone, PitchStepsAndOffsets) {
  // First sample of the low half of the square: 32 at the plain rate; a pitch modulator held at
  // +64 and full depth triples the step (11), one held at -64 halves it (64); an offset of 128
  // starts the main oscillator in its low half.
  struct Case {
    Oscillator pitch_mod;
    int32_t main_offset;
    int first_low;
  } cases[] = {
      {kFlat, 0, 32},
      {{WaveSquare, 0.0, 64, 0}, 0, 11},
      {{WaveSquare, 0.0, 64, 128}, 0, 64},
      {kFlat, 128, 0},
  };
  for (const Case& c : cases) {
    ToneRecord r = SquareTone(32, 63);
    r.pitch_mod = c.pitch_mod;
    r.main.offset = c.main_offset;
    const std::vector<uint8_t> out = Render(r);
    int first_low = -1;
    for (int i = 0; i < r.samples && first_low < 0; ++i) {
      if (out[i] < 128) first_low = i;
    }
    EXPECT_EQ(first_low, c.first_low) << "pitch mod level " << c.pitch_mod.level << " offset "
                                      << c.pitch_mod.offset << ", main offset " << c.main_offset;
  }
}

TEST(SynthesizeTone, EnvelopeSegments) {
  // Square level 64 at e = i / 4; samples 256 x k fall on the square's high half, so
  // out = 128 + E[e].
  struct Case {
    int32_t initial;
    EnvelopePoint a, b, c;
    int sample;
    int expected;
  } cases[] = {
      // A point A at time 0 leaves the first segment empty: the envelope starts at A's value.
      {10, {0, 40}, {256, 40}, {256, 40}, 0, 128 + 40},
      // A ramp from 0 to 64 over half the sound: E[64] = 32.
      {0, {128, 64}, {256, 64}, {256, 64}, 256, 128 + 32},
      // After point C the envelope falls to 0 at the end: from 64 at 128, E[192] = 32.
      {64, {0, 64}, {0, 64}, {128, 64}, 768, 128 + 32},
      {64, {0, 64}, {0, 64}, {128, 64}, 0, 128 + 64},
  };
  for (const Case& c : cases) {
    ToneRecord r = SquareTone(64, 0);
    r.envelope_initial = c.initial;
    r.point_a = c.a;
    r.point_b = c.b;
    r.point_c = c.c;
    EXPECT_EQ(Render(r)[c.sample], c.expected) << "initial " << c.initial << " sample " << c.sample;
  }
}

TEST(SynthesizeTone, RefusesRecordsNoOscillatorCanPlay) {
  ToneRecord bad_wave = SquareTone(32, 63);
  bad_wave.level_mod.wave = 6;
  ToneRecord no_samples = SquareTone(32, 63);
  no_samples.samples = 0;
  uint8_t out[1024] = {7};
  EXPECT_FALSE(SynthesizeTone(bad_wave, out));
  EXPECT_FALSE(SynthesizeTone(no_samples, out));
  EXPECT_EQ(out[0], 7);
}

TEST(ToneParameterTable, KeepsTheFourFixedRows) {
  auto find = [](int id) {
    for (const SoundBuild& b : SoundBuildList) {
      if (b.id == id) return &ToneParameterTable[b.first];
    }
    return static_cast<const ToneRecord*>(nullptr);
  };
  struct Row {
    int id;
    ToneRecord r;
  } rows[] = {
      {7,
       {1,
        1000,
        {WaveSine, 20.0, 0, 0},
        {WaveSine, 0.0, 0, 0},
        {WaveSine, 0.0, 0, 0},
        0,
        {64, 0},
        {128, 0},
        {255, 0}}},
      {1,
       {1,
        3000,
        {WaveSine, 99.0, 32, 0},
        {WaveRisingSaw, 1.0, 55, 197},
        {WaveNoise, 0.0, 0, 0},
        63,
        {0, 63},
        {164, 28},
        {255, 0}}},
      {32,
       {1,
        5000,
        {WaveNoise, 10.0, 32, 0},
        {WaveSquare, 4.0, 32, 0},
        {WaveSine, 0.0, 63, 0},
        63,
        {6, 63},
        {45, 8},
        {119, 46}}},
      {15,
       {1,
        1000,
        {WaveNoise, 1.0, 32, 0},
        {WaveFallingSaw, 1.0, 63, 0},
        {WaveSine, 0.0, 63, 0},
        0,
        {28, 63},
        {53, 31},
        {210, 31}}},
  };
  for (const Row& row : rows) {
    const ToneRecord* r = find(row.id);
    ASSERT_NE(r, nullptr) << row.id;
    const std::vector<uint8_t> expected = Render(row.r);
    EXPECT_EQ(Render(*r), expected) << "sound " << row.id;
  }
}

class SynthRandomTest : public AudioTest {};

TEST_F(SynthRandomTest, BuildingEveryEffectLeavesTheSameGeneratorStateWithOrWithoutADevice) {
  SeedRandom(0);
  for (int i = 0; i < 256; ++i) RandomRaw();
  const uint32_t expected = RandomState();
  for (bool device : {true, false}) {
    HeadlessSetAudioDevice(device);
    EXPECT_EQ(InitSound(), device);
    SeedRandom(424242);
    BuildAllSoundEffects();
    EXPECT_EQ(RandomState(), expected) << (device ? "with" : "without") << " a device";
    EndSound();
  }
}

}  // namespace

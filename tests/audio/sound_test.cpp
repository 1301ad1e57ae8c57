// The sound slots: which are built, how channels mix, and how the play modes behave.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "audio/sound.h"
#include "audio/synth.h"
#include "audio_fixture.h"
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"

namespace {

ToneRecord Square(int32_t samples, int32_t level, int32_t envelope) {
  ToneRecord r = {};
  r.in_use = 1;
  r.samples = samples;
  r.main = {WaveSquare, samples / 64.0, level, 0};  // a step of exactly 4 per sample
  r.pitch_mod = {WaveSine, 0.0, 0, 0};
  r.level_mod = {WaveSine, 0.0, 0, 0};
  r.envelope_initial = envelope;
  r.point_a = {0, envelope};
  r.point_b = {256, envelope};
  r.point_c = {256, envelope};
  return r;
}

TEST(MixSynthSound, AShorterSecondChannelOnlyAffectsTheStart) {
  const ToneRecord records[2] = {Square(1024, 32, 63), Square(256, 16, 63)};
  std::vector<uint8_t> first(1024), second(256), mix;
  ASSERT_TRUE(SynthesizeTone(records[0], first.data()));
  ASSERT_TRUE(SynthesizeTone(records[1], second.data()));
  ASSERT_EQ(MixSynthSound(records, 2, &mix), 1024);
  ASSERT_EQ(mix.size(), 1024u);
  for (int j = 0; j < 256; ++j) ASSERT_EQ(mix[j], first[j] + second[j] - 128) << j;
  for (int j = 256; j < 1024; ++j) ASSERT_EQ(mix[j], first[j]) << j;
}

TEST(MixSynthSound, LoudChannelsClipInsteadOfWrapping) {
  // Each channel swings to 255 and 1; their sum is held at 255 and 0.
  const ToneRecord records[2] = {Square(1024, 64, 127), Square(1024, 64, 127)};
  std::vector<uint8_t> one(1024), mix;
  ASSERT_TRUE(SynthesizeTone(records[0], one.data()));
  ASSERT_EQ(one[0], 255);
  ASSERT_EQ(one[32], 1);
  ASSERT_EQ(MixSynthSound(records, 2, &mix), 1024);
  EXPECT_EQ(mix[0], 255);
  EXPECT_EQ(mix[32], 0);
}

class SoundTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ASSERT_TRUE(InitSound());
    BuildAllSoundEffects();
  }
};

TEST_F(SoundTest, EveryListedSlotIsFilledAndNoOther) {
  std::set<int> expected;
  auto range = [&](int from, int to) {
    for (int i = from; i <= to; ++i) expected.insert(i);
  };
  range(1, 7);
  range(11, 12);
  range(14, 18);
  range(20, 35);
  range(37, 65);
  range(70, 72);
  range(100, 117);
  range(150, 155);
  ASSERT_EQ(expected.size(), 86u);
  for (int id = 0; id < kSoundSlotCount; ++id) {
    EXPECT_EQ(SoundSlotBuffer(id) >= 0, expected.count(id) == 1) << "slot " << id;
  }
  // The code plays slots by name: every filled slot has one, and no name is an empty slot.
  EXPECT_EQ(std::set<int>(std::begin(kNamedSoundSlots), std::end(kNamedSoundSlots)), expected);
  // The second build of 104 is the one kept.
  const SoundBuild* last104 = nullptr;
  int builds104 = 0;
  for (const SoundBuild& b : SoundBuildList) {
    if (b.id == 104) {
      last104 = &b;
      ++builds104;
    }
  }
  EXPECT_EQ(builds104, 2);
  EXPECT_EQ(PlatSoundBufferLength(SoundSlotBuffer(104)),
            static_cast<size_t>(ToneParameterTable[last104->first].samples));
}

TEST_F(SoundTest, BuildReturnsTheLongestChannelOrAReason) {
  // Slot 44 mixes channels of 12000, 12000 and 2000 samples.
  EXPECT_EQ(BuildSynthSound(17, 3, 44), 12000);
  EXPECT_EQ(BuildSynthSound(17, 3, 160), -1);
  EXPECT_EQ(BuildSynthSound(kToneRecordCount - 1, 2, 44), -1);
  EndSound();
  HeadlessSetAudioDevice(false);
  EXPECT_FALSE(InitSound());
  EXPECT_EQ(BuildSynthSound(17, 3, 44), 0);
  PlaySoundEffect(44, SoundPlayOnce);  // silently nothing
}

TEST_F(SoundTest, PlayModes) {
  // Slot 35 is 30000 samples at 22050 per second: 4410 mixed frames move it 2205 samples.
  const int b = SoundSlotBuffer(35);
  ASSERT_GE(b, 0);
  PlaySoundEffect(35, SoundPlayOnce);
  Pull(4410);
  EXPECT_EQ(PlatSoundBufferPosition(b), 2205u);
  // Looping a playing slot goes on from where it is.
  PlaySoundEffect(35, SoundLoop);
  Pull(4410);
  EXPECT_EQ(PlatSoundBufferPosition(b), 4410u);
  EXPECT_TRUE(PlatSoundBufferLooping(b));
  // Play-once cuts it off and starts it again.
  PlaySoundEffect(35, SoundPlayOnce);
  EXPECT_EQ(PlatSoundBufferPosition(b), 0u);
  EXPECT_FALSE(PlatSoundBufferLooping(b));
  Pull(4410);
  EXPECT_EQ(PlatSoundBufferPosition(b), 2205u);
  // Stop keeps the place; looping resumes from it.
  PlaySoundEffect(35, SoundStop);
  Pull(4410);
  EXPECT_EQ(PlatSoundBufferPosition(b), 2205u);
  EXPECT_FALSE(PlatSoundBufferPlaying(b));
  PlaySoundEffect(35, SoundLoop);
  Pull(4410);
  EXPECT_EQ(PlatSoundBufferPosition(b), 4410u);
  // Other mode numbers do nothing.
  PlaySoundEffect(35, 2);
  Pull(4410);
  EXPECT_EQ(PlatSoundBufferPosition(b), 6615u);
  EXPECT_TRUE(PlatSoundBufferPlaying(b));
}

TEST_F(SoundTest, AOnceSoundStopsAndRewindsAtItsEnd) {
  const int b = SoundSlotBuffer(15);  // 1000 samples
  PlaySoundEffect(15, SoundPlayOnce);
  const std::vector<int16_t> mix = Pull(4000);
  EXPECT_GT(Peak(mix), 0);
  EXPECT_FALSE(PlatSoundBufferPlaying(b));
  EXPECT_EQ(PlatSoundBufferPosition(b), 0u);
  // The last 2000 frames, after the sound ended, are silent.
  EXPECT_EQ(Peak(std::vector<int16_t>(mix.begin() + 4000, mix.end())), 0);
}

TEST_F(SoundTest, EmptySlotsAndBadIdsPlayNothing) {
  for (int id : {0, 8, 99, 159, -1, 160, 100000}) {
    PlaySoundEffect(id, SoundPlayOnce);
    PlaySoundEffect(id, SoundLoop);
    SetSoundFrequency(id, 100);
  }
  EXPECT_EQ(Peak(Pull(2000)), 0);
}

TEST_F(SoundTest, FrequencyIsTenTimesNPlusOneHundred) {
  const int b = SoundSlotBuffer(40);
  SetSoundFrequency(40, 100);
  EXPECT_EQ(PlatSoundBufferRate(b), 1100u);
  SetSoundFrequency(40, 1000);
  EXPECT_EQ(PlatSoundBufferRate(b), 10100u);
  // Below the device's lowest rate it is held there.
  SetSoundFrequency(40, -50);
  EXPECT_EQ(PlatSoundBufferRate(b), kPlatRateMin);
}

}  // namespace

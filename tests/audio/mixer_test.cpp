// The platform mixer: summing and clipping, pan and volume, resampling, once and looping, and
// the timer counted in samples; and the headless device keeping up with the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "audio_fixture.h"
#include "platform/audio.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"

namespace {

class MixerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ASSERT_TRUE(PlatInitAudio());
  }
  void TearDown() override {
    PlatEndAudio();
    AudioTest::TearDown();
  }
  // A looping buffer of `n` samples all equal to `value`.
  int Constant(uint8_t value, size_t n = 64) {
    const int b = PlatCreateSoundBuffer(n);
    std::vector<uint8_t> samples(n, value);
    EXPECT_TRUE(PlatWriteSoundBuffer(b, samples.data(), n));
    PlatPlaySoundBuffer(b, true);
    return b;
  }
};

TEST_F(MixerTest, SumsAndClips) {
  struct Case {
    std::vector<uint8_t> values;
    int expected;
  } cases[] = {
      {{255}, 127 * 256}, {{255, 255}, 32767}, {{0}, -32768},
      {{0, 0}, -32768},   {{255, 0}, -256},    {{128, 128, 128}, 0},
  };
  for (const Case& c : cases) {
    std::vector<int> buffers;
    for (uint8_t v : c.values) buffers.push_back(Constant(v));
    const std::vector<int16_t> mix = Pull(16);
    for (int16_t s : mix) ASSERT_EQ(s, c.expected) << "first value " << int(c.values[0]);
    for (int b : buffers) PlatReleaseSoundBuffer(b);
  }
}

TEST_F(MixerTest, PanAndVolumeInHundredthsOfADecibel) {
  const int b = Constant(255);
  struct Case {
    int32_t volume, pan;
    int left, right;
  } cases[] = {
      {0, 0, 32512, 32512},    {0, -10000, 32512, 0},  // fully left
      {0, 10000, 0, 32512},                            // fully right
      {0, -600, 32512, 16295}, {-600, 0, 16295, 16295},
      {-10000, 0, 0, 0},       {500, 0, 32512, 32512},  // above full is held at full
  };
  for (const Case& c : cases) {
    PlatSetSoundBufferVolume(b, c.volume);
    PlatSetSoundBufferPan(b, c.pan);
    const std::vector<int16_t> mix = Pull(4);
    EXPECT_NEAR(mix[0], c.left, 2) << "volume " << c.volume << " pan " << c.pan;
    EXPECT_NEAR(mix[1], c.right, 2) << "volume " << c.volume << " pan " << c.pan;
  }
}

TEST_F(MixerTest, ResamplesWithLinearInterpolationAndStopsAtTheEndOfAOncePass) {
  const int b = PlatCreateSoundBuffer(2);
  const uint8_t samples[2] = {128, 192};
  ASSERT_TRUE(PlatWriteSoundBuffer(b, samples, 2));
  PlatPlaySoundBuffer(b, false);  // 22050 per second: two output frames a sample
  const std::vector<int16_t> mix = Pull(6);
  const int expected_left[6] = {0, 8192, 16384, 8192, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(mix[2 * i], expected_left[i]) << "frame " << i;
  EXPECT_FALSE(PlatSoundBufferPlaying(b));
  EXPECT_EQ(PlatSoundBufferPosition(b), 0u);

  // Looping, the same buffer wraps back to its start and goes on.
  PlatPlaySoundBuffer(b, true);
  const std::vector<int16_t> looped = Pull(6);
  const int expected_loop[6] = {0, 8192, 16384, 8192, 0, 8192};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(looped[2 * i], expected_loop[i]) << "frame " << i;
  EXPECT_TRUE(PlatSoundBufferPlaying(b));
}

TEST_F(MixerTest, APlayingLoopToldToPlayOnceFinishesItsPass) {
  const int b = Constant(255, 441);  // 441 samples at 22050: 882 frames a pass
  Pull(100);
  PlatPlaySoundBuffer(b, false);
  EXPECT_EQ(PlatSoundBufferPosition(b), 50u);
  Pull(782 - 2);
  EXPECT_TRUE(PlatSoundBufferPlaying(b));
  Pull(4);
  EXPECT_FALSE(PlatSoundBufferPlaying(b));
}

uint64_t g_tick_frames[8];
int g_ticks = 0;
void RecordTick() {
  if (g_ticks < 8) g_tick_frames[g_ticks] = HeadlessAudioFrames();
  ++g_ticks;
}

TEST_F(MixerTest, TimerTicksOnTheSampleItsPeriodSays) {
  Pull(1000);  // the timer counts from its own start
  g_ticks = 0;
  ASSERT_TRUE(PlatStartAudioTimer(125, RecordTick));
  // 125 ms at 44100 is 5512.5 frames: ticks land on the frames floor(n x 5512.5) after the start.
  for (int i = 0; i < 30; ++i) Pull(777);
  ASSERT_GE(g_ticks, 4);
  const uint64_t expected[4] = {5512, 11025, 16537, 22050};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_tick_frames[i], 1000 + expected[i]) << "tick " << i + 1;
  PlatStopAudioTimer();
  const int ticks = g_ticks;
  Pull(20000);
  EXPECT_EQ(g_ticks, ticks);
  EXPECT_FALSE(PlatStartAudioTimer(0, RecordTick));
  EXPECT_FALSE(PlatAudioTimerRunning());
}

TEST_F(MixerTest, HeadlessDeviceKeepsUpWithTheVirtualClock) {
  std::vector<int16_t> heard;
  HeadlessSetAudioSink(
      [&](const int16_t* s, int frames) { heard.insert(heard.end(), s, s + 2 * frames); });
  HeadlessAdvanceClock(1000);
  // Any sound operation first mixes what the clock has reached.
  const int b = PlatCreateSoundBuffer(64);
  EXPECT_EQ(HeadlessAudioFrames(), 44100u);
  std::vector<uint8_t> loud(64, 255);
  PlatWriteSoundBuffer(b, loud.data(), 64);
  PlatPlaySoundBuffer(b, true);
  HeadlessAdvanceClock(10);
  HeadlessCatchUpAudio();
  ASSERT_EQ(heard.size(), 2u * 44541);
  // Silence up to the moment the sound started, sound from that frame on.
  EXPECT_EQ(heard[2 * 44099], 0);
  EXPECT_EQ(heard[2 * 44100], 32512);
  EXPECT_EQ(heard[2 * 44540], 32512);
}

TEST_F(MixerTest, WithoutADeviceNothingExists) {
  PlatEndAudio();
  HeadlessSetAudioDevice(false);
  EXPECT_FALSE(PlatInitAudio());
  EXPECT_EQ(PlatCreateSoundBuffer(100), -1);
  EXPECT_FALSE(PlatStartAudioTimer(100, RecordTick));
  int16_t out[4];
  EXPECT_FALSE(HeadlessPullAudio(out, 2));
}

}  // namespace

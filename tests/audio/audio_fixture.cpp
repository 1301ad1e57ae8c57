/*
 * Feeds sound tests and measures what comes out. Added songs and wave banks become byte blobs in
 * one resource list, republished to the platform after each addition; pulled audio is interleaved
 * left and right samples, which the free functions scan for peaks and clicks.
 */
#include "audio_fixture.h"

#include <cmath>
#include <cstdlib>

#include "audio/song_text.h"
#include "audio/sound.h"
#include "platform/headless/headless_audio.h"

void AudioTest::SetUp() { home_ = std::make_unique<TestHome>(); }

void AudioTest::TearDown() {
  // Sound ends first, then the platform lets go of the table, whose pointers lead into entries_.
  EndSound();
  PlatSetExtraResources(nullptr, 0);
  home_.reset();
}

std::vector<int16_t> AudioTest::Pull(int frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  EXPECT_TRUE(HeadlessPullAudio(out.data(), frames));
  return out;
}

void AudioTest::AddResource(const std::string& type, const std::string& name,
                            std::vector<uint8_t> bytes) {
  bool replaced = false;
  for (Entry& e : entries_) {
    if (e.type == type && e.name == name) {
      e.bytes = std::move(bytes);
      replaced = true;
      break;
    }
  }
  if (!replaced) entries_.push_back({type, name, std::move(bytes)});
  // Rebuilt whole because replacing an entry's bytes leaves its old data pointer stale.
  table_.clear();
  for (const Entry& e : entries_) {
    table_.push_back({e.type.c_str(), e.name.c_str(), e.bytes.data(), e.bytes.size()});
  }
  PlatSetExtraResources(table_.data(), table_.size());
}

void AudioTest::AddSong(const std::string& name, const std::string& text) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(CompileSongText(text, name, &bytes, &error)) << error;
  AddResource("ORG", name, std::move(bytes));
}

void AudioTest::AddTestWaveBank() {
  std::vector<uint8_t> bank(100 * 256);
  for (int i = 0; i < 256; ++i) {
    bank[i] = 100;
    // Samples are signed but stored as raw bytes: entry 192 is -100, kept as 156.
    bank[256 + i] =
        static_cast<uint8_t>(static_cast<int8_t>(std::lround(100 * std::sin(i * 2 * M_PI / 256))));
    for (int w = 2; w < 100; ++w)
      bank[w * 256 + i] = static_cast<uint8_t>(static_cast<int8_t>(i < 128 ? 50 : -50));
  }
  AddResource("WAVE", "WAVE100", std::move(bank));
}

int Peak(const std::vector<int16_t>& mix) {
  int peak = 0;
  // Widened to int so that -32768 counts as 32768.
  for (int16_t s : mix) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

std::vector<Click> FindClicks(const std::vector<int16_t>& mix) {
  constexpr int kQuiet = 32768 / 100;
  constexpr int kSilentFrames = 256;
  constexpr int kJump = 32768 / 5;
  std::vector<Click> clicks;
  const int frames = static_cast<int>(mix.size() / 2);
  for (int c = 0; c < 2; ++c) {
    int quiet_run = 0;
    for (int i = 0; i < frames; ++i) {
      const int v = std::abs(static_cast<int>(mix[2 * i + c]));
      if (v <= kQuiet) {
        ++quiet_run;
        continue;
      }
      if (quiet_run >= kSilentFrames) {
        int level = v;
        // An onset may take two frames: 400 then 7000 is a click of level 7000 at the first frame.
        if (i + 1 < frames) level = std::max(level, std::abs(static_cast<int>(mix[2 * i + 2 + c])));
        if (level >= kJump) clicks.push_back({i, c, level});
      }
      // Any louder sample restarts the count, so sound within the first 256 frames is no click.
      quiet_run = 0;
    }
  }
  return clicks;
}

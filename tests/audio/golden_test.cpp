// Golden outputs where the output is exact: the effects whose tone rows are fixed, and a song
// rendered through the mixer. A change here means the synthesiser's or the mixer's arithmetic
// changed; if that was intended, the new value is printed by the failing check.
#include <gtest/gtest.h>

#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "audio/synth.h"
#include "audio_fixture.h"

namespace {

template <typename T>
uint64_t Fnv(const std::vector<T>& v) {
  uint64_t h = 1469598103934665603ull;
  const auto* p = reinterpret_cast<const uint8_t*>(v.data());
  for (size_t i = 0; i < v.size() * sizeof(T); ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

const SoundBuild* Build(int id) {
  for (const SoundBuild& b : SoundBuildList) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

TEST(Golden, EffectsWithFixedToneRows) {
  struct Case {
    int id;
    int records;  // how many of the slot's records are fixed
    uint64_t hash;
  } cases[] = {
      {1, 1, 16388434572411505468ull},
      {15, 1, 14090634312937305657ull},
      {32, 1, 5851146652141182917ull},
  };
  for (const Case& c : cases) {
    const SoundBuild* b = Build(c.id);
    ASSERT_NE(b, nullptr);
    std::vector<uint8_t> samples;
    ASSERT_GT(MixSynthSound(&ToneParameterTable[b->first], c.records, &samples), 0);
    EXPECT_EQ(Fnv(samples), c.hash) << "sound " << c.id;
  }
}

class GoldenSongTest : public AudioTest {};

TEST_F(GoldenSongTest, RenderedSong) {
  AddTestWaveBank();
  AddSong("ROMP",
          "step 90\nloop 0 32\ntrack 0 wave 1 tune 1010\n repeat 4 { C4/2 E4/2 G4/2/1 r/2 }\n"
          "track 1 wave 2 noloop\n v120 p2 repeat 2 { C2/8 G1/8 }\n"
          "track 8\n repeat 8 { k27/4 }\ntrack 9\n p9 repeat 4 { r/4 k27/4 }\n");
  ASSERT_TRUE(InitSound());
  BuildAllSoundEffects();
  ChangeMusic(1);
  EXPECT_EQ(Fnv(Pull(2 * 44100)), 14921508938519115660ull);
}

}  // namespace

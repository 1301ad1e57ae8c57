// The audio content the build makes: the wave bank and a playable song for every name in the
// song table.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "audio/music.h"
#include "audio/song_format.h"
#include "audio/sound.h"
#include "audio/wave_bank.h"
#include "audio_fixture.h"
#include "platform/resources.h"

namespace {

TEST(WaveBank, HundredDistinctShapedWaveformsAsEmbedded) {
  static int8_t bank[kBankWaves][kBankWaveLength];
  GenerateWaveBank(bank);
  std::set<std::vector<int8_t>> distinct;
  for (int w = 0; w < kBankWaves; ++w) {
    int lo = 127, hi = -128;
    for (int8_t s : bank[w]) {
      lo = std::min<int>(lo, s);
      hi = std::max<int>(hi, s);
    }
    // Scaled to a peak of 64 either way, with room for the tracks to sum.
    EXPECT_EQ(std::max(hi, -lo), 64) << WaveBankName(w);
    EXPECT_LT(lo, 0) << WaveBankName(w);
    EXPECT_GT(hi, 0) << WaveBankName(w);
    EXPECT_STRNE(WaveBankName(w), "");
    distinct.insert(std::vector<int8_t>(bank[w], bank[w] + kBankWaveLength));
  }
  EXPECT_EQ(distinct.size(), 100u);
  const uint8_t* data;
  size_t size;
  ASSERT_TRUE(PlatFindResource("WAVE", "WAVE100", &data, &size));
  ASSERT_EQ(size, sizeof bank);
  EXPECT_EQ(std::memcmp(data, bank, size), 0);
}

class SongContentTest : public AudioTest {};

TEST_F(SongContentTest, EverySongInTheTableExistsAndPlays) {
  ASSERT_TRUE(InitSound());
  BuildAllSoundEffects();
  for (int n = 0; n < kSongCount; ++n) {
    const uint8_t* data;
    size_t size;
    SongHeader h;
    // Names are found without regard to case ("Lullaby").
    ASSERT_TRUE(PlatFindResource("ORG", SongTable[n], &data, &size)) << SongTable[n];
    ASSERT_TRUE(CheckSong(data, size, &h, nullptr)) << SongTable[n];
    int notes = 0;
    for (const SongTrackInfo& t : h.tracks) notes += t.note_count;
    ChangeMusic(n);
    EXPECT_EQ(CurrentMusic(), n);
    const int peak = Peak(Pull(2 * 44100));
    if (n == 0) {
      EXPECT_EQ(notes, 0);
      EXPECT_EQ(peak, 0);
    } else {
      EXPECT_GT(notes, 16) << SongTable[n];
      EXPECT_GT(peak, 2000) << SongTable[n];
    }
  }
}

}  // namespace

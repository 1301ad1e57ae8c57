// The audio content the build makes: the wave bank and a playable song for every name in the
// song table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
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
    // Notes start at entry 0 and end after entry 255: both at the centre.
    EXPECT_EQ(bank[w][0], 0) << WaveBankName(w);
    EXPECT_LE(std::abs(bank[w][kBankWaveLength - 1]), 1) << WaveBankName(w);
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

// The sequencer sets a melody note's volume only in a step where the note is sounding, so a
// keyed note of length 0, released in the step it starts, would play its one pass at whatever
// volume its buffer was left with, often full. (A track's last note keeps its volume through
// the entry the compiler closes every track with.)
TEST(SongContent, EveryMelodyNoteLastsAStepSoItPlaysAtItsOwnVolume) {
  static SongNote notes[kSongTrackCount][kMaxTrackNotes];
  for (int n = 1; n < kSongCount; ++n) {
    const uint8_t* data;
    size_t size;
    SongHeader h;
    ASSERT_TRUE(PlatFindResource("ORG", SongTable[n], &data, &size));
    ASSERT_TRUE(CheckSong(data, size, &h, nullptr));
    ReadSongNotes(data, h, notes);
    for (int t = 0; t < kSongMelodyTracks; ++t) {
      for (int i = 0; i < h.tracks[t].note_count; ++i) {
        const SongNote& note = notes[t][i];
        EXPECT_FALSE(note.key < kSongKeyCount && note.length == 0)
            << SongTable[n] << " track " << t << " step " << note.position;
      }
    }
  }
}

// Every song from its start through its first loop and two seconds beyond, so the return to
// the loop's start is heard too (at most a minute). A sting, whose loop holds no notes, is
// judged up to its loop. Clicks out of silence, clipping, gaps in the music and a level too
// low to carry are what a listener would hear as faults.
TEST_F(SongContentTest, EverySongPlaysWithoutClicksClippingOrGaps) {
  constexpr int kRate = 44100;
  ASSERT_TRUE(InitSound());
  BuildAllSoundEffects();
  for (int n = 1; n < kSongCount; ++n) {
    const uint8_t* data;
    size_t size;
    SongHeader h;
    ASSERT_TRUE(PlatFindResource("ORG", SongTable[n], &data, &size));
    ASSERT_TRUE(CheckSong(data, size, &h, nullptr));
    static SongNote notes[kSongTrackCount][kMaxTrackNotes];
    ReadSongNotes(data, h, notes);
    bool loop_has_notes = false;
    for (int t = 0; t < kSongTrackCount; ++t) {
      for (int i = 0; i < h.tracks[t].note_count; ++i) {
        const SongNote& note = notes[t][i];
        if (note.position >= h.repeat_start && note.position < h.repeat_end &&
            note.key != kSongNoChange)
          loop_has_notes = true;
      }
    }
    const int64_t step_frames = static_cast<int64_t>(h.step_time) * kRate / 1000;
    const int64_t loop_end = (h.repeat_end + 1) * step_frames;
    const int frames = static_cast<int>(std::min<int64_t>(loop_end + 2 * kRate, 60 * kRate));
    const int judged =
        loop_has_notes
            ? frames
            : static_cast<int>(std::min<int64_t>((h.repeat_start + 1) * step_frames, frames));

    ChangeMusic(n);
    const std::vector<int16_t> mix = Pull(frames);
    const std::string name = SongTable[n];

    const std::vector<Click> clicks = FindClicks(mix);
    EXPECT_TRUE(clicks.empty()) << name << ": " << clicks.size() << " clicks, the first at "
                                << (clicks.empty() ? 0.0 : clicks[0].frame / double(kRate))
                                << " s reaching " << (clicks.empty() ? 0 : clicks[0].level);

    int clipped = 0;
    int gap = 0, longest_gap = 0;
    double energy = 0;
    for (int i = 0; i < judged; ++i) {
      const int l = mix[2 * i], r = mix[2 * i + 1];
      if (l <= -32768 || l >= 32767 || r <= -32768 || r >= 32767) ++clipped;
      gap = (std::abs(l) <= 328 && std::abs(r) <= 328) ? gap + 1 : 0;
      longest_gap = std::max(longest_gap, gap);
      energy += double(l) * l + double(r) * r;
    }
    EXPECT_EQ(clipped, 0) << name << " clips";
    EXPECT_LT(longest_gap, kRate) << name << " falls silent for " << longest_gap / double(kRate)
                                  << " s";
    const double rms_db = 10 * std::log10(energy / (2.0 * judged) / (32768.0 * 32768.0));
    EXPECT_GT(rms_db, -28.0) << name << " is too quiet to carry";
  }
}

}  // namespace

// The song format's reader: what it rejects, and that it never reads past what it was given.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/song_format.h"

namespace {

// A version-2 song with `counts[t]` notes on track t, note i of a track at step 10 + i, key
// i + 1, length i + 2, volume i + 3, pan i + 4.
std::vector<uint8_t> MakeSong(const char* magic, const std::vector<int>& counts) {
  std::vector<uint8_t> s(kSongNotesOffset, 0);
  std::memcpy(s.data(), magic, 6);
  s[6] = 120;  // step time
  s[8] = 4;
  s[9] = 3;
  s[14] = 64;  // repeat end
  for (int t = 0; t < kSongTrackCount; ++t) {
    uint8_t* info = &s[kSongHeaderSize + t * kSongTrackInfoSize];
    info[0] = 1000 & 0xFF;
    info[1] = 1000 >> 8;
    info[2] = static_cast<uint8_t>(t);  // instrument
    info[3] = 1;                        // no-loop
    const int n = t < static_cast<int>(counts.size()) ? counts[t] : 0;
    info[4] = n & 0xFF;
    info[5] = (n >> 8) & 0xFF;
  }
  for (int t = 0; t < static_cast<int>(counts.size()); ++t) {
    const int n = counts[t];
    for (int i = 0; i < n; ++i) {
      const int32_t pos = 10 + i;
      for (int k = 0; k < 4; ++k) s.push_back(static_cast<uint8_t>(pos >> (8 * k)));
    }
    for (int field = 1; field <= 4; ++field) {
      for (int i = 0; i < n; ++i) s.push_back(static_cast<uint8_t>(i + field));
    }
  }
  return s;
}

TEST(CheckSong, AcceptsAndReadsEveryField) {
  std::vector<uint8_t> bytes = MakeSong("Org-02", {3, 0, 2});
  bytes.push_back(0xEE);  // trailing bytes are no harm
  SongHeader h;
  const char* error = nullptr;
  ASSERT_TRUE(CheckSong(bytes.data(), bytes.size(), &h, &error)) << error;
  EXPECT_EQ(h.version, 2);
  EXPECT_EQ(h.step_time, 120);
  EXPECT_EQ(h.grid[0], 4);
  EXPECT_EQ(h.grid[1], 3);
  EXPECT_EQ(h.repeat_start, 0);
  EXPECT_EQ(h.repeat_end, 64);
  EXPECT_EQ(h.tracks[2].instrument, 2);
  EXPECT_EQ(h.tracks[2].no_loop, 1);
  EXPECT_EQ(h.tracks[2].fine_tune, 1000);
  EXPECT_EQ(h.tracks[0].note_count, 3);
  EXPECT_EQ(SongSize(h), bytes.size() - 1);
  static SongNote notes[kSongTrackCount][kMaxTrackNotes];
  ReadSongNotes(bytes.data(), h, notes);
  for (int t : {0, 2}) {
    for (int i = 0; i < h.tracks[t].note_count; ++i) {
      const SongNote& n = notes[t][i];
      EXPECT_EQ(n.position, 10 + i);
      EXPECT_EQ(n.key, i + 1);
      EXPECT_EQ(n.length, i + 2);
      EXPECT_EQ(n.volume, i + 3);
      EXPECT_EQ(n.pan, i + 4);
    }
  }
}

TEST(CheckSong, VersionOneHasNoNoLoopFlag) {
  std::vector<uint8_t> bytes = MakeSong("Org-01", {1});
  SongHeader h;
  ASSERT_TRUE(CheckSong(bytes.data(), bytes.size(), &h, nullptr));
  EXPECT_EQ(h.version, 1);
  EXPECT_EQ(h.tracks[0].no_loop, 0);
}

TEST(CheckSong, RejectsWhatItCannotPlayWithoutReadingPastTheEnd) {
  const std::vector<uint8_t> good = MakeSong("Org-02", {5, 0, 0, 0, 0, 0, 0, 0, 3});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"shorter than the magic", {'O', 'r', 'g'}},
      {"unknown magic", MakeSong("Org-03", {1})},
      {"another file", MakeSong("RIFF\0\0", {1})},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + kSongNotesOffset - 1)},
      {"notes cut short by one byte", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"notes missing", std::vector<uint8_t>(good.begin(), good.begin() + kSongNotesOffset)},
      {"4097 notes", MakeSong("Org-02", {4097})},
  };
  // Each case lives in a buffer of exactly its size, so a read past it is caught by the
  // address sanitizer.
  for (const Case& c : cases) {
    const std::vector<uint8_t> exact(c.bytes);
    const char* error = nullptr;
    EXPECT_FALSE(CheckSong(exact.data(), exact.size(), nullptr, &error)) << c.what;
    EXPECT_NE(error, nullptr) << c.what;
  }
  const std::vector<uint8_t> full = MakeSong("Org-02", {4096});
  EXPECT_TRUE(CheckSong(full.data(), full.size(), nullptr, nullptr));
}

}  // namespace

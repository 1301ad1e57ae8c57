// The song notation: what it compiles to, what it rejects, and that every song read back
// compiles to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "audio/song_format.h"
#include "audio/song_text.h"

namespace {

// Checks the song notation in both directions. Text goes through CompileSongText to song bytes,
// and Read unpacks those with the format's own reader, so tests can compare positions, keys and
// volumes instead of raw offsets. Bad text is checked by the start of its error message, which
// carries the file name and line. The SongToText tests compile, turn the bytes back into text,
// compile that and compare the two sets of bytes, because one song can be spelled in several ways
// as text.
struct Parsed {
  SongHeader header;
  // Indexed by track number, with an empty vector for a track without notes, so tests can use
  // p.tracks[8] directly.
  std::vector<std::vector<SongNote>> tracks;
};

Parsed Read(const std::vector<uint8_t>& bytes) {
  Parsed p;
  EXPECT_TRUE(CheckSong(bytes.data(), bytes.size(), &p.header, nullptr));
  // Room for every track at its largest is too much to put on the stack lightly, so the array is
  // static. The next call overwrites it, which is why the notes are copied into the result below.
  static SongNote notes[kSongTrackCount][kMaxTrackNotes];
  ReadSongNotes(bytes.data(), p.header, notes);
  for (int t = 0; t < kSongTrackCount; ++t) {
    // Only the first note_count entries belong to this song; the rest of the row may hold notes
    // from an earlier call.
    p.tracks.emplace_back(notes[t], notes[t] + p.header.tracks[t].note_count);
  }
  return p;
}

std::vector<uint8_t> MustCompile(const std::string& text) {
  std::vector<uint8_t> bytes;
  std::string error;
  // EXPECT and not ASSERT: a failing ASSERT does a plain return, which does not compile in a
  // function that returns a value.
  EXPECT_TRUE(CompileSongText(text, "t.txt", &bytes, &error)) << error;
  return bytes;
}

TEST(CompileSongText, NotesRestsRepeatsAndSettings) {
  // A note is key/advance/length, and the length equals the advance when left out. F#3/2/1 sounds
  // for 1 step at 4 and moves the cursor to 6, then r/2 moves it to 8 without storing an entry.
  // Volume and pan hold until changed, starting at 200 and 6; "v-" and "p-" store 255, the
  // no-change value, and "~" does the same for the key.
  const Parsed p =
      Read(MustCompile("# a comment\n"
                       "org 2\nstep 125\ngrid 3 4\nloop 8 40\n"
                       "track 2 wave 17 tune 990 noloop\n"
                       "  C3/4 F#3/2/1 r/2 v100 p0 Bb4/8   # a comment after notes\n"
                       "  ~/4 v- p- k95/1\n"
                       "  at 32 repeat 2 { E2/1 repeat 2 { G2/1 } }\n"
                       "track 8\n  k27/4\n"));
  EXPECT_EQ(p.header.step_time, 125);
  EXPECT_EQ(p.header.grid[0], 3);
  EXPECT_EQ(p.header.repeat_start, 8);
  EXPECT_EQ(p.header.repeat_end, 40);
  EXPECT_EQ(p.header.tracks[2].instrument, 17);
  EXPECT_EQ(p.header.tracks[2].fine_tune, 990);
  EXPECT_EQ(p.header.tracks[2].no_loop, 1);
  EXPECT_EQ(p.header.tracks[0].fine_tune, 1000);
  // Keys count semitones from C0 = 0, so Bb4 is 4 * 12 + 10 = 58. The nested repeat unrolls to E G
  // G E G G, one step each, on steps 32 to 37.
  struct Expect {
    int32_t pos;
    int key, length, volume, pan;
  } expected[] = {
      {0, 36, 4, 200, 6},
      {4, 42, 1, 200, 6},
      {8, 58, 8, 100, 0},
      {16, 255, 4, 100, 0},
      {20, 95, 1, 255, 255},
      {32, 28, 1, 255, 255},
      {33, 31, 1, 255, 255},
      {34, 31, 1, 255, 255},
      {35, 28, 1, 255, 255},
      {36, 31, 1, 255, 255},
      {37, 31, 1, 255, 255},
      {38, 255, 0, 255, 255},  // the closing entry, so the last note keeps its volume
  };
  const std::vector<SongNote>& notes = p.tracks[2];
  // Must stop the test on a mismatch, as the loop indexes expected by the number of notes.
  ASSERT_EQ(notes.size(), std::size(expected));
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].position, expected[i].pos) << "note " << i;
    EXPECT_EQ(notes[i].key, expected[i].key) << "note " << i;
    EXPECT_EQ(notes[i].length, expected[i].length) << "note " << i;
    EXPECT_EQ(notes[i].volume, expected[i].volume) << "note " << i;
    EXPECT_EQ(notes[i].pan, expected[i].pan) << "note " << i;
  }
  // The one note written plus its closing entry.
  EXPECT_EQ(p.tracks[8].size(), 2u);
}

TEST(CompileSongText, ATrackEndingOnANoteIsClosedByAnEntryThatChangesNothing) {
  const Parsed p =
      Read(MustCompile("step 100\nloop 0 64\ntrack 0\n C4/4 D4/0/3\n"
                       "track 1\n E4/4 ~/4\ntrack 8\n k30/4 r/4\n"));
  // After a note that advances nothing the entry goes one step later; after a rest, at the
  // cursor; a track already ending on a no-change entry is left as it is.
  ASSERT_EQ(p.tracks[0].size(), 3u);
  // D4/0/3 starts at 4 and leaves the cursor there. Two entries of a track cannot share a step, so
  // the closing one goes to 5.
  EXPECT_EQ(p.tracks[0][2].position, 5);
  EXPECT_EQ(p.tracks[0][2].key, kSongNoChange);
  EXPECT_EQ(p.tracks[0][2].volume, kSongNoChange);
  EXPECT_EQ(p.tracks[0][2].pan, kSongNoChange);
  EXPECT_EQ(p.tracks[1].size(), 2u);
  ASSERT_EQ(p.tracks[8].size(), 2u);
  // k30/4 and r/4 leave the cursor at 8, already past the note's own step.
  EXPECT_EQ(p.tracks[8][1].position, 8);
  EXPECT_EQ(p.header.repeat_end, 64);
}

TEST(CompileSongText, TheLoopDefaultsToTheWholeSong) {
  const Parsed p = Read(MustCompile("step 100\ntrack 0\n C4/4 D4/12\ntrack 1\n at 30 E4/2\n"));
  EXPECT_EQ(p.header.repeat_start, 0);
  // The end is the furthest any track reaches: track 0 stops at 4 + 12 = 16, track 1 at 30 + 2 =
  // 32.
  EXPECT_EQ(p.header.repeat_end, 32);
  EXPECT_EQ(p.header.version, 2);
}

// Several cases sit just past a limit: C8 would be key 96 where 95 is the highest, and v255 is the
// no-change value, which is written "v-". Repeating 4096 notes fits by itself, but the closing
// entry would be number 4097; that error names the track's line, as it concerns the whole track.
TEST(CompileSongText, RejectsBadInputWithItsLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"track 0\n C4/4\n", "t.txt:1: the song needs a step time"},
      {"step 0\n", "t.txt:1: step needs a number from 1 to 65535"},
      {"step 100\nbogus 3\n", "t.txt:2: \"bogus\" is not a heading"},
      {"step 100\ntrack 0\n C4/4\n H4/4\n", "t.txt:4: \"H4\" is not a note"},
      {"step 100\ntrack 0\n C8/4\n", "t.txt:3: \"C8\" is not a note"},
      {"step 100\ntrack 0\n k96/4\n", "t.txt:3: \"k96\" is not a note"},
      {"step 100\ntrack 0\n C4\n", "t.txt:3: \"C4\" is not a note, a rest or a command"},
      {"step 100\ntrack 0\n C4/4/256\n", "t.txt:3: \"C4/4/256\": the length must be"},
      {"step 100\ntrack 0\n v255 C4/4\n", "t.txt:3: a volume is 0-254"},
      {"step 100\ntrack 0\n p13 C4/4\n", "t.txt:3: a pan is 0-12"},
      {"step 100\ntrack 0\n C4/0 D4/4\n", "t.txt:3: notes of a track must move forward"},
      {"step 100\ntrack 0\n at 8 C4/4\n at 4 D4/4\n", "t.txt:4: at 4 goes back"},
      {"step 100\ntrack 0\n repeat 2 { C4/4\n", "t.txt:3: a repeat is never closed"},
      {"step 100\ntrack 0\n C4/4 }\n", "t.txt:3: \"}\" closes no repeat"},
      {"step 100\ntrack 0\n repeat 2 C4/4\n", "t.txt:3: \"repeat N\" must be followed by \"{\""},
      {"step 100\ntrack 0\n repeat 2 { repeat 2049 { C4/1 } }\n",
       "t.txt:3: a track holds at most 4096 notes"},
      {"step 100\ntrack 0\n repeat 4096 { C4/1 }\n",
       "t.txt:2: a track holds at most 4096 notes, and one that ends on a note needs"},
      {"step 100\ntrack 0\n at 2147483647 C4/1\n",
       "t.txt:2: the song runs past the last step a song can have"},
      {"step 100\ntrack 16\n", "t.txt:2: track needs a number from 0 to 15"},
      {"step 100\ntrack 1 wave 100\n", "t.txt:2: wave needs a number from 0 to 99"},
      {"step 100\ntrack 1\ntrack 1\n", "t.txt:3: track 1 is given twice"},
      {"step 100\ntrack 1\n C4/4\nstep 90\n", "t.txt:4: \"step\" belongs before the first track"},
      {"org 1\nstep 100\ntrack 1 noloop\n", "t.txt:3: \"noloop\" needs \"org 2\""},
      {"step 100\nloop 8 8\n", "t.txt:2: the loop must end after it starts"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(CompileSongText(c.text, "t.txt", &bytes, &error)) << c.text;
    // rfind with position 0 can match only at the start, so this is a prefix test and the table
    // may leave off the end of a message.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.text << "\n gave: " << error;
  }
}

TEST(SongToText, EveryContentSongReadsBackToTheSameBytes) {
  int songs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MW_SOURCE_DIR "/content/songs")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<uint8_t> bytes, again;
    std::string text, error;
    ASSERT_TRUE(CompileSongText(ss.str(), entry.path().string(), &bytes, &error)) << error;
    ASSERT_TRUE(SongToText(bytes.data(), bytes.size(), &text, &error)) << error;
    ASSERT_TRUE(CompileSongText(text, "read back", &again, &error))
        << entry.path() << ": " << error << "\n"
        << text;
    EXPECT_EQ(again, bytes) << entry.path();
    ++songs;
  }
  // Keeps the test from passing on an empty or partly read folder. The number has to change
  // whenever a song is added or removed.
  EXPECT_EQ(songs, 42);
}

// Track 15 is written before track 7 to show that tracks may come in any order. The "~/300/0"
// entry at step 5 puts B7 at 305, a gap that does not fit in one byte.
TEST(SongToText, ReadsBackEdgeCases) {
  // Gaps, notes longer than 255 steps apart, no-change keys, volumes and pans, version 1.
  const std::vector<uint8_t> bytes = MustCompile(
      "org 1\nstep 7\ngrid 0 255\nloop 3 9000\ntrack 15 wave 99 tune 0\n"
      " at 5 ~/300/0 v- p- B7/1 v0 p12 C0/0\ntrack 7\n k0/255/255 at 1000 r/3 k1/1\n");
  std::string text, error;
  ASSERT_TRUE(SongToText(bytes.data(), bytes.size(), &text, &error)) << error;
  std::vector<uint8_t> again;
  ASSERT_TRUE(CompileSongText(text, "read back", &again, &error)) << error << "\n" << text;
  EXPECT_EQ(again, bytes) << text;
  // One byte short, the last track's notes are incomplete, and the reader must refuse them.
  EXPECT_FALSE(SongToText(bytes.data(), bytes.size() - 1, &text, &error));
}

}  // namespace

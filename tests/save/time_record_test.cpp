// The best-time record: its four scrambled copies, when a save replaces the stored time, and
// how a changed file reads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/random.h"
#include "player/player.h"
#include "player/status_display.h"
#include "save/time_record.h"
#include "support/file_size_limit.h"
#include "support/test_home.h"

namespace {

class TimeRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedRandom(0);
    InitPlayer();
    // Without this equipment SaveTimeRecord writes nothing yet still returns true, so tests of the
    // file would have nothing to read.
    SetEquipment(EquipTimer, true);
  }
  // Saves `time` as the timer's count.
  bool SaveTime(int32_t time) {
    TimerCounter = time;
    return SaveTimeRecord();
  }
  // Gives copy 0 only. A file of the wrong size fails the expectation and yields 0, as decoding it
  // could read past its end.
  int32_t StoredTime() const {
    std::vector<unsigned char> bytes = home_.Read(kTimeRecordName);
    EXPECT_EQ(bytes.size(), kTimeRecordSize);
    int32_t copies[4] = {};
    if (bytes.size() == kTimeRecordSize) DecodeTimeRecord(bytes.data(), copies);
    return copies[0];
  }
  TestHome home_;
};

TEST_F(TimeRecordTest, EveryCopyDecodesToTheTime) {
  const uint8_t keys[4] = {0, 97, 254, 255};
  // The times include both sides of a byte boundary (255 and 256), all bits set (-1) and the
  // largest int32_t.
  for (int32_t time : {0, 1, 9000, 255, 256, 300000, -1, 0x7FFFFFFF}) {
    uint8_t bytes[kTimeRecordSize];
    EncodeTimeRecord(time, keys, bytes);
    int32_t copies[4];
    DecodeTimeRecord(bytes, copies);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(copies[i], time) << "copy " << i;
    // The keys follow the four 4-byte copies in plain form: copy i is at bytes 4 * i to 4 * i + 3,
    // its key at byte 16 + i.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[16 + i], keys[i]);
  }
  // The key shifts the bytes: copies scrambled with different keys differ.
  uint8_t bytes[kTimeRecordSize];
  EncodeTimeRecord(9000, keys, bytes);
  EXPECT_NE(std::vector<uint8_t>(bytes + 4, bytes + 8), std::vector<uint8_t>(bytes, bytes + 4));
}

TEST_F(TimeRecordTest, WithoutTheTimerNothingIsSaved) {
  SetEquipment(EquipTimer, false);
  EXPECT_TRUE(SaveTime(100));
  EXPECT_FALSE(home_.Exists(kTimeRecordName));
  SetEquipment(EquipTimer, true);
  ASSERT_TRUE(SaveTime(500));
  const auto before = home_.Read(kTimeRecordName);
  SetEquipment(EquipTimer, false);
  // 100 would beat the stored 500, so only the absent timer can be what keeps the file unchanged.
  // The skipped save still counts as success.
  EXPECT_TRUE(SaveTime(100));
  EXPECT_EQ(home_.Read(kTimeRecordName), before);
}

TEST_F(TimeRecordTest, ASmallerStoredTimeStandsAndAnEqualOneIsWrittenAgain) {
  ASSERT_TRUE(SaveTime(500));
  const auto first = home_.Read(kTimeRecordName);
  EXPECT_TRUE(SaveTime(600));
  EXPECT_EQ(home_.Read(kTimeRecordName), first) << "the better time stands";
  EXPECT_TRUE(SaveTime(500));
  const auto equal = home_.Read(kTimeRecordName);
  // Only the bytes can show that a tie was written again, since the decoded time is the same
  // either way.
  EXPECT_NE(equal, first) << "rewritten with new keys";
  EXPECT_EQ(StoredTime(), 500);
  EXPECT_TRUE(SaveTime(499));
  EXPECT_EQ(StoredTime(), 499);
}

TEST_F(TimeRecordTest, TwoSavesOfOneTimeDifferInBytesNotInTime) {
  ASSERT_TRUE(SaveTime(12345));
  const auto first = home_.Read(kTimeRecordName);
  ASSERT_TRUE(SaveTime(12345));
  const auto second = home_.Read(kTimeRecordName);
  EXPECT_NE(first, second);
  // Cleared so that the count checked below can only have come from the load.
  TimerCounter = 0;
  EXPECT_EQ(LoadTimeRecord(), 12345);
  EXPECT_EQ(TimerCounter, 12345) << "the title draws it with the timer";
}

TEST_F(TimeRecordTest, AChangedCopyCountsOnlyWhenItIsOneOfTheFirstThree) {
  ASSERT_TRUE(SaveTime(8000));
  const auto good = home_.Read(kTimeRecordName);
  struct {
    int byte;  // changed by one
    int32_t best;
  } cases[] = {{4, 0}, {11, 0}, {0, 0}, {12, 8000}, {15, 8000}, {19, 8000}};
  for (const auto& c : cases) {
    auto bytes = good;
    ++bytes[c.byte];
    home_.Write(kTimeRecordName, bytes);
    // 77 is neither expected result, so the check shows that the load sets the timer even when it
    // rejects the record and returns 0. A missing or short file leaves the timer alone instead.
    TimerCounter = 77;
    // A changed key (byte 19, copy 3's) still decodes copies 0-2 alike.
    EXPECT_EQ(LoadTimeRecord(), c.best) << "byte " << c.byte;
    EXPECT_EQ(TimerCounter, c.best) << "byte " << c.byte;
  }
}

TEST_F(TimeRecordTest, AMissingOrShortFileIsNoRecordAndLeavesTheTimer) {
  TimerCounter = 77;
  EXPECT_EQ(LoadTimeRecord(), 0);
  EXPECT_EQ(TimerCounter, 77);
  home_.Write(kTimeRecordName, std::vector<unsigned char>(10, 0));
  EXPECT_EQ(LoadTimeRecord(), 0);
  EXPECT_EQ(TimerCounter, 77);
  // A save then replaces the short file.
  EXPECT_TRUE(SaveTime(900));
  EXPECT_EQ(StoredTime(), 900);
}

TEST_F(TimeRecordTest, AFailedSaveKeepsTheOldRecord) {
  ASSERT_TRUE(SaveTime(5000));
  const auto before = home_.Read(kTimeRecordName);
  {
    // A full disk: not even the 20 bytes of the record fit.
    FileSizeLimit limit(10);
    EXPECT_FALSE(SaveTime(4000));
  }
  EXPECT_EQ(home_.Read(kTimeRecordName), before);
}

}  // namespace

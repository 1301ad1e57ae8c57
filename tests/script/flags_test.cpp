// Game flags and skip flags: the stored bit layout, the range guard, and what clears which.
#include "script/flags.h"

#include <gtest/gtest.h>

#include <cstring>

#include "script/interpreter.h"
#include "script/script.h"
#include "script_fixture.h"

namespace {

bool AllZero(const uint8_t* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (bytes[i]) return false;
  }
  return true;
}

TEST(GameFlags, EachFlagIsOneBitOfTheStoredBytes) {
  struct Case {
    int flag, byte;
    uint8_t bit;
  };
  const Case cases[] = {{0, 0, 0x01}, {7, 0, 0x80}, {8, 1, 0x01}, {13, 1, 0x20}, {7999, 999, 0x80}};
  for (const Case& c : cases) {
    ClearGameFlags();
    SetFlag(c.flag);
    EXPECT_EQ(GameFlags[c.byte], c.bit) << c.flag;
    GameFlags[c.byte] = 0;
    EXPECT_TRUE(AllZero(GameFlags, sizeof GameFlags)) << c.flag << " touched another byte";
    // Read back from the bytes, as a loaded profile gives them.
    GameFlags[c.byte] = c.bit;
    EXPECT_TRUE(GetFlag(c.flag)) << c.flag;
    EXPECT_FALSE(GetFlag(c.flag + 1)) << c.flag;
    ClearFlag(c.flag);
    EXPECT_EQ(GameFlags[c.byte], 0) << c.flag;
  }
  EXPECT_EQ(sizeof GameFlags, 1000u);
}

TEST(GameFlags, ClearingOneFlagKeepsItsNeighbours) {
  ClearGameFlags();
  std::memset(GameFlags, 0xFF, sizeof GameFlags);
  ClearFlag(12);
  EXPECT_EQ(GameFlags[1], 0xEF);
  EXPECT_TRUE(GetFlag(11));
  EXPECT_TRUE(GetFlag(13));
  ClearGameFlags();
}

TEST(SkipFlags, SameLayoutInEightBytes) {
  ClearSkipFlags();
  SetSkipFlag(0);
  SetSkipFlag(9);
  SetSkipFlag(63);
  EXPECT_EQ(SkipFlags[0], 0x01);
  EXPECT_EQ(SkipFlags[1], 0x02);
  EXPECT_EQ(SkipFlags[7], 0x80);
  EXPECT_TRUE(GetSkipFlag(9));
  ClearSkipFlag(9);
  EXPECT_FALSE(GetSkipFlag(9));
  EXPECT_TRUE(GetSkipFlag(63));
  EXPECT_EQ(sizeof SkipFlags, 8u);
  ClearSkipFlags();
}

// Scripts can write any four characters; numbers outside the tables touch nothing and read 0.
TEST(Flags, NumbersOutsideTheTablesDoNothing) {
  ClearGameFlags();
  ClearSkipFlags();
  for (int32_t n : {-1, -195536, 8000, 8001, 9999, 87769}) {
    SetFlag(n);
    EXPECT_FALSE(GetFlag(n)) << n;
    SetSkipFlag(n);
    EXPECT_FALSE(GetSkipFlag(n)) << n;
  }
  for (int32_t n : {64, 65, 100, 7999}) {
    SetSkipFlag(n);
    EXPECT_FALSE(GetSkipFlag(n)) << n;
  }
  EXPECT_TRUE(AllZero(GameFlags, sizeof GameFlags));
  EXPECT_TRUE(AllZero(SkipFlags, sizeof SkipFlags));
  // Clearing out of range leaves set flags alone.
  SetFlag(7999);
  SetSkipFlag(63);
  ClearFlag(8000);
  ClearSkipFlag(64);
  EXPECT_TRUE(GetFlag(7999));
  EXPECT_TRUE(GetSkipFlag(63));
  ClearGameFlags();
  ClearSkipFlags();
}

using FlagScriptTest = ScriptTest;

// A script sets flags in and out of range and restarts the game (<ESC): only the flags in
// range are set; the skip flag outlasts the engine's restart and the new game's clearing.
TEST_F(FlagScriptTest, SkipFlagsSurviveARestartAndANewGame) {
  Begin("#0001\r\n<SK+0003<FL+0004<FL+8000<SK+0064<ESC", 1);
  EXPECT_EQ(Frame(), 2);
  EXPECT_EQ(GameFlags[0], 0x10);
  EXPECT_TRUE(AllZero(GameFlags + 1, sizeof GameFlags - 1));
  EXPECT_EQ(SkipFlags[0], 0x08);
  EXPECT_TRUE(AllZero(SkipFlags + 1, sizeof SkipFlags - 1));
  // What the opening and a new game do to the engine and the flags.
  StopScript();
  ClearGameFlags();
  ASSERT_TRUE(StartEvent(1));
  EXPECT_TRUE(GetSkipFlag(3));
  EXPECT_FALSE(GetFlag(4));
}

}  // namespace

// Loading script files into the one buffer, descrambling them, and finding events.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "script/script.h"
#include "script/tsc_codec.h"
#include "script_fixture.h"

namespace {

std::vector<unsigned char> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(MW_SCRIPT_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

// The loaded text from readPos on, n bytes.
std::string TextAtReadPos(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += static_cast<char>(ScriptByteAt(CurrentScript.readPos + static_cast<int32_t>(i)));
  }
  return s;
}

std::string Name() {
  char name[kScriptNameSize];
  GetScriptName(name);
  return name;
}

using ScriptFileTest = ScriptTest;

// Head.tsc and a stage's file as the compiler writes them: the two are descrambled each with
// its own key and follow each other in the buffer, so events of both are found.
TEST_F(ScriptFileTest, LoadsTheHeadAndAStageScriptTheCompilerWrote) {
  const auto head = ReadFixture("Head.tsc");
  const auto stage = ReadFixture("Stage.tsc");
  ASSERT_NE(GetScriptKey(head.data(), head.size()), GetScriptKey(stage.data(), stage.size()));
  home_.Write("data/Head.tsc", head);
  home_.Write("data/Stage/Fixture.tsc", stage);
  ASSERT_TRUE(LoadStageScript("Stage\\Fixture.tsc"));
  EXPECT_EQ(ScriptTextSize(), static_cast<int32_t>(head.size() + stage.size()));
  EXPECT_EQ(Name(), "Stage\\Fixture.tsc");

  struct Case {
    int32_t event;
    std::string first_line;
  };
  const Case cases[] = {
      {16, "<PRI<MSG<FAC0005Shall I save?<YNJ0017\r\n"},
      {17, "<CLO<END\r\n"},
      {50, "<MSG\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x83\x5d<NOD<END\r\n"},  // Shift-JIS text
      {100, "<KEY<MSG\r\n"},
      {200, "<MSGFlag set.<NOD<EVE0016\r\n"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(StartEvent(c.event)) << c.event;
    EXPECT_EQ(TextAtReadPos(c.first_line.size()), c.first_line) << c.event;
  }
  // The stage's text ends the buffer: nothing follows its last line.
  EXPECT_EQ(ScriptByteAt(ScriptTextSize()), 0);
  EXPECT_EQ(ScriptByteAt(ScriptTextSize() - 1), '\n');
}

TEST_F(ScriptFileTest, LoadsOneFileAlone) {
  home_.Write("data/Head.tsc", ReadFixture("Head.tsc"));
  ASSERT_TRUE(LoadScriptFile("Head.tsc"));
  EXPECT_EQ(Name(), "Head.tsc");
  EXPECT_TRUE(StartEvent(50));
  EXPECT_FALSE(StartEvent(100));  // the stage's events are not loaded
}

TEST_F(ScriptFileTest, AMissingFileFailsAndLeavesNoText) {
  home_.Write("data/Head.tsc", ReadFixture("Head.tsc"));
  ASSERT_TRUE(LoadScriptFile("Head.tsc"));
  ASSERT_TRUE(StartEvent(16));
  ASSERT_GT(CurrentScript.readPos, 0);
  EXPECT_FALSE(LoadStageScript("Stage\\Missing.tsc"));
  EXPECT_EQ(ScriptTextSize(), 0);
  EXPECT_EQ(CurrentScript.readPos, 0) << "nothing is left to read where the old text stood";
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  EXPECT_FALSE(StartEvent(16));
  EXPECT_FALSE(LoadScriptFile("Missing.tsc"));

  TestHome other;  // no Head.tsc at all
  other.Write("data/Stage/Fixture.tsc", ReadFixture("Stage.tsc"));
  EXPECT_FALSE(LoadStageScript("Stage\\Fixture.tsc"));
}

// Everything loaded plus the terminator must fit the buffer; one byte more fails the load.
TEST_F(ScriptFileTest, TextsLargerThanTheBufferFailTheLoad) {
  auto file = [](size_t size) {
    std::string text = "#0001\r\n<END\r\n";
    text.resize(size, 'a');
    return ScrambledFile(text);
  };
  const size_t room = kScriptBufferSize - 1;
  home_.Write("data/Head.tsc", file(room / 2));
  home_.Write("data/Fits.tsc", file(room - room / 2));
  home_.Write("data/Over.tsc", file(room - room / 2 + 1));
  EXPECT_TRUE(LoadStageScript("Fits.tsc"));
  EXPECT_EQ(ScriptTextSize(), static_cast<int32_t>(room));
  EXPECT_TRUE(StartEvent(1));
  EXPECT_FALSE(LoadStageScript("Over.tsc"));
  EXPECT_EQ(ScriptTextSize(), 0);

  home_.Write("data/Alone.tsc", file(room));
  home_.Write("data/AloneOver.tsc", file(room + 1));
  EXPECT_TRUE(LoadScriptFile("Alone.tsc"));
  EXPECT_FALSE(LoadScriptFile("AloneOver.tsc"));
  const auto big = file(kScriptBufferSize);
  EXPECT_FALSE(LoadScriptBytes(big.data(), big.size(), "big"));
}

// A middle byte of 0 stands for the fallback key; it stays 0 in the text, which ends there.
TEST_F(ScriptFileTest, ZeroMiddleByteUsesTheFallbackKey) {
  std::string plain = "#0002\r\n<END\r\n";
  plain += '\0';
  plain += "#0003\r\n<END\r\n";
  ASSERT_EQ(ScriptKeyIndex(plain.size()), 13u);
  std::vector<uint8_t> stored(plain.begin(), plain.end());
  for (size_t i = 0; i < stored.size(); ++i) {
    if (i != 13) stored[i] = static_cast<uint8_t>(stored[i] + kScriptFallbackKey);
  }
  home_.Write("data/Zero.tsc", stored);
  ASSERT_TRUE(LoadScriptFile("Zero.tsc"));
  for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(ScriptByteAt(i), static_cast<uint8_t>(plain[i]));
  EXPECT_EQ(ScriptByteAt(13), 0);
  EXPECT_TRUE(StartEvent(2));
  EXPECT_FALSE(StartEvent(3));
  EXPECT_LE(CurrentScript.readPos, 13);
}

TEST_F(ScriptFileTest, NumbersAreFourCharactersWeightedWithoutComplaint) {
  Load(
      "0A12|0100|9999| 123|\xff"
      "000|-001|12");
  struct Case {
    int32_t pos, value;
  };
  const Case cases[] = {
      {0, 1712},  // 'A' is 17 above '0'
      {5, 100},
      {10, 9999},
      {15, -16000 + 123},           // a space is 16 below '0'
      {20, -49000},                 // a byte with the top bit set counts as negative
      {25, -3000 + 1},              // '-' is 3 below '0'
      {30, 1000 + 200 - 480 - 48},  // past the end reads zero bytes
  };
  for (const Case& c : cases) EXPECT_EQ(ReadScriptNumber(c.pos), c.value) << c.pos;
}

// The search stops at the first number above the one asked for, since events are in
// ascending order; an event that is not there stops the script within the text.
TEST_F(ScriptFileTest, EventSearchStopsAtTheFirstLargerNumber) {
  const std::string text = "#0050\r\n<END\r\n#0100\r\n<END\r\n#0075\r\n<END\r\n";
  Load(text);
  ASSERT_TRUE(StartEvent(100));
  EXPECT_EQ(CurrentScript.readPos, static_cast<int32_t>(text.find("#0100") + 7));
  ASSERT_TRUE(StartEvent(50));
  EXPECT_EQ(CurrentScript.readPos, 7);

  GameStateFlags = 0;
  EXPECT_FALSE(StartEvent(75));
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  EXPECT_EQ(CurrentScript.readPos, static_cast<int32_t>(text.find("#0100") + 1));
  EXPECT_EQ(GameStateFlags, StateWorldUpdate | StatePlayerControl);
  EXPECT_FALSE(StartEvent(9999));
  EXPECT_EQ(CurrentScript.readPos, static_cast<int32_t>(text.size()));
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
}

// Event headers cut off by the end of the text, and an event with no line after it.
TEST_F(ScriptFileTest, HeadersAtTheEndOfTheTextAreReadNoFurther) {
  Load("#0001\r\n<END\r\n#00");
  EXPECT_FALSE(StartEvent(2));
  EXPECT_LE(CurrentScript.readPos, ScriptTextSize());
  Load("#0001\r\n<END\r\n#0005");
  ASSERT_TRUE(StartEvent(5));
  EXPECT_EQ(CurrentScript.readPos, ScriptTextSize());
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  Load("");
  EXPECT_FALSE(StartEvent(0));
}

// StartEvent closes the box and forgets face and item; JumpEvent keeps them, clearing lines.
TEST_F(ScriptFileTest, StartEventClosesTheBoxWhileJumpEventKeepsIt) {
  Begin("#0001\r\n<MSG<FAC0003<GIT1002Hi<NOD<EVE0002\r\n#0002\r\n<NOD<END\r\n", 1);
  ASSERT_GE(FramesUntilMode(ScriptWaitKey), 0);
  EXPECT_EQ(Line(0), "Hi");
  Frame(KeyBitZ);  // the key press
  ASSERT_GE(FramesUntilMode(ScriptWaitKey), 0);
  EXPECT_EQ(CurrentScript.boxFlags, BoxOpen | BoxFramed);
  EXPECT_EQ(CurrentScript.face, 3);
  EXPECT_EQ(CurrentScript.item, 1002);
  EXPECT_EQ(Line(0), "");

  ASSERT_TRUE(StartEvent(2));
  EXPECT_EQ(CurrentScript.boxFlags, 0);
  EXPECT_EQ(CurrentScript.face, 0);
  EXPECT_EQ(CurrentScript.item, 0);
  EXPECT_EQ(CurrentScript.mode, ScriptReading);
  EXPECT_NE(GameStateFlags & StateEventRunning, 0);
}

}  // namespace

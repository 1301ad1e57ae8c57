/*
 * Feeds short scripts to ParseInputScript and checks what comes out: pad lines become frame spans
 * with button, direction and stick values, plug and unplug lines become separate events, and the
 * key line goes to a list of its own. A malformed pad line must make the call fail with a message
 * that carries the caller's file name and the line number.
 */
#include <gtest/gtest.h>

#include "mwrun/input_script.h"

namespace {

TEST(PadScript, PadLinesAndPlugEvents) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(
      ParseInputScript("5-9 pad A start Left StickX=-20000 stickY=300\n"
                       "12 pad unplug\n"
                       "14 pad plug   # again\n"
                       "3 Z\n",
                       "t.txt", &s, &error))
      << error;
  ASSERT_EQ(s.pad.size(), 1u);
  EXPECT_EQ(s.pad[0].from, 5);
  EXPECT_EQ(s.pad[0].to, 9);
  // A contributes 0x1 and start 0x80, giving 0x81; Left goes into the separate direction mask.
  EXPECT_EQ(s.pad[0].buttons, 0x81u);
  EXPECT_EQ(s.pad[0].dpad, 0x1u);
  EXPECT_EQ(s.pad[0].x, -20000);
  EXPECT_EQ(s.pad[0].y, 300);
  ASSERT_EQ(s.plugs.size(), 2u);
  EXPECT_EQ(s.plugs[0].frame, 12);
  EXPECT_FALSE(s.plugs[0].attached);
  EXPECT_EQ(s.plugs[1].frame, 14);
  EXPECT_TRUE(s.plugs[1].attached);
  EXPECT_EQ(s.keys.size(), 1u);
}

TEST(PadScript, BadPadLinesNameTheLine) {
  // The first case fails on its second line, so a fixed line number would not pass.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 Z\n2 pad\n", "t.txt:2: pad needs buttons, directions or plug / unplug"},
      {"2 pad A Turbo\n", "t.txt:1: unknown pad input \"Turbo\""},
      {"2 pad StickX=40000\n", "t.txt:1: unknown pad input \"StickX=40000\""},
      {"2 pad StickZ=4\n", "t.txt:1: unknown pad input \"StickZ=4\""},
      {"2 pad StickY=\n", "t.txt:1: unknown pad input \"StickY=\""},
  };
  for (const auto& c : cases) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "t.txt", &s, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

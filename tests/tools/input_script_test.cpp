// The runner's input file.
#include <gtest/gtest.h>

#include "mwrun/input_script.h"

namespace {

TEST(InputScriptTest, KeysRangesAndEvents) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(
      ParseInputScript("# warm up\n10-40 Right Z\n5 x\n60 close\n61 command 40001\n"
                       "70 inactive\n71 minimise\n80 drop  /tmp/a saved game.dat \r\n",
                       "keys.txt", &s, &error))
      << error;
  // One line with two keys gives two entries sharing its range, in the order written: Right is key
  // code 39 and Z is 90. The single frame 5 becomes a range from 5 to 5.
  ASSERT_EQ(s.keys.size(), 3u);
  EXPECT_EQ(s.keys[0].from, 10);
  EXPECT_EQ(s.keys[0].to, 40);
  EXPECT_EQ(s.keys[0].key, 39);
  EXPECT_EQ(s.keys[1].key, 90);
  EXPECT_EQ(s.keys[2].from, 5);
  EXPECT_EQ(s.keys[2].to, 5);
  EXPECT_EQ(s.keys[2].key, 88) << "key names ignore case";
  // Close, command, inactive and minimise share one list in file order; the dropped file goes to a
  // list of its own.
  ASSERT_EQ(s.messages.size(), 4u);
  EXPECT_EQ(s.messages[0].message.type, PlatMsgClose);
  EXPECT_EQ(s.messages[1].message.a, 40001);
  EXPECT_EQ(s.messages[2].message.a, PlatInactive);
  EXPECT_EQ(s.messages[3].message.b, 1) << "minimised";
  ASSERT_EQ(s.drops.size(), 1u);
  EXPECT_EQ(s.drops[0].frame, 80);
  // The two spaces before the path and the space and carriage return after it are trimmed.
  EXPECT_EQ(s.drops[0].path, "/tmp/a saved game.dat") << "the rest of the line, spaces within";
}

TEST(InputScriptTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"Right\n", "k.txt:1: a line starts with a frame number or a range FROM-TO"},
      {"\n5-2 Z\n", "k.txt:2: bad frame range \"5-2\""},
      {"5 Zed\n", "k.txt:1: unknown key \"Zed\""},
      {"5\n", "k.txt:1: nothing to do on this line"},
      {"5 command\n", "k.txt:1: command needs a number"},
      {"5 drop \n", "k.txt:1: drop needs the path of a file"},
  };
  for (const Case& c : cases) {
    // A fresh script and error for each case keep one failure from leaking into the next.
    InputScript s;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "k.txt", &s, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

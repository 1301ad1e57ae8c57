// The credits compiler: the text it writes, and every mistake it stops at with the line.
#include "script/credits_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/tsc_codec.h"

namespace {

// What one compile leaves behind: the text before scrambling, and the messages, which hold errors
// and warnings apart.
struct Result {
  bool ok;
  std::vector<uint8_t> text;
  ScriptToolMessages messages;
};

Result Compile(const std::string& source) {
  Result r;
  // The file name given here is the one the messages begin with, so the expected errors below
  // depend on it.
  r.ok = CompileCredits(source, "credit.txt", &r.text, &r.messages);
  return r;
}

std::string Text(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(CreditsCompiler, KeepsTheCommandsAsTheyStandInShiftJis) {
  const Result r = Compile(
      "// a comment\n"
      "!0033 +0168\n"
      "[MARROWEN]0000 -0031\n"
      "f0101:0001 [none]0000 j0002 l0001 [かぎ]0003 l0002\n"
      "~ /\n");
  ASSERT_TRUE(r.ok) << (r.messages.errors.empty() ? "" : r.messages.errors[0]);
  // The comment line is gone, each "\n" has become "\r\n", and the two kana have turned from UTF-8
  // into two Shift-JIS bytes each.
  EXPECT_EQ(Text(r.text),
            "!0033 +0168\r\n[MARROWEN]0000 -0031\r\n"
            "f0101:0001 [none]0000 j0002 l0001 [\x82\xA9\x82\xAC]0003 l0002\r\n~ /\r\n");
  EXPECT_TRUE(r.messages.warnings.empty());
  // The file is the text scrambled as every script is.
  std::vector<uint8_t> file = ScrambleScriptText(r.text);
  // Descrambling works in place and must give back exactly the compiled text, so the two steps are
  // checked as inverses.
  DescrambleScript(file.data(), file.size());
  EXPECT_EQ(file, r.text);
}

TEST(CreditsCompiler, StopsAtWhatTheReaderWouldMisread) {
  struct Case {
    const char* source;
    const char* error;  // part of the message, which starts "credit.txt:LINE: "
  };
  // Jumps only go forward: "l0005 j0005" fails because its label comes before the jump, and in
  // "j0009 [al0009]0000 l0009" the search would stop at the 'l' inside the brackets. The long line
  // of 64 letters is one byte over the limit.
  const Case cases[] = {
      {"+0100\nthe end\n", "credit.txt:2: 't' outside a line's brackets"},
      {"-00x1\n", "credit.txt:1: '-' needs a number of four digits"},
      {"[open\n", "credit.txt:1: '[' is not closed by ']' on its line"},
      {"[ok]\n", "']' needs the cast picture's number"},
      {"[ok]0130\n", "cast picture 130 is beyond the cast sheet"},
      {"!0042\n", "song 42 does not exist"},
      {"f8000:0001 l0001\n", "flag 8000 is not a game flag"},
      {"f0001\n", "'f' needs a flag, a separator and a label"},
      {"j0005\n", "jumps to label 5, which does not exist"},
      {"l0005 j0005\n", "which is not after it"},
      {"l0002\nl0002\n", "credit.txt:2: label 2 is already on line 1"},
      {"j0009 [al0009]0000 l0009\n", "would stop at an 'l' in a line's text before it"},
      {"["
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
       "]0000\n",
       "64 bytes; at most 63"},
      {"[\xE2\x85\xB0]0000\n", "a character the credits reader cannot show"},
      {"[a\tb]0000\n", "a control character"},
      {"[\xF0\x9F\x98\x80]0000\n", "has no Shift-JIS form"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Result r = Compile(c.source);
    EXPECT_FALSE(r.ok);
    std::string all;
    // All errors are joined, so the expected part may stand in any of them and a failure prints
    // the whole list.
    for (const std::string& e : r.messages.errors) all += e + "\n";
    EXPECT_NE(all.find(c.error), std::string::npos) << all;
  }
}

// The lines differ only in the number after '+', so the single warning comes from the 300: four
// characters from there pass the edge, while from 0 they fit. A warning still leaves the compile
// successful.
TEST(CreditsCompiler, WarnsOfALineRunningPastTheScreen) {
  const Result r = Compile("+0300 [abcd]0000\n+0000 [abcd]0000\n");
  EXPECT_TRUE(r.ok);
  ASSERT_EQ(r.messages.warnings.size(), 1u);
  EXPECT_NE(r.messages.warnings[0].find("credit.txt:1:"), std::string::npos);
}

}  // namespace

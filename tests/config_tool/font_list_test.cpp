#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tool/font_list.h"

namespace {

TEST(FontList, WhichSystemFamiliesAreListed) {
  const struct {
    std::string sjis;
    bool listed;
  } cases[] = {
      {"Courier New", false},
      {"IPA\x83S\x83V\x83"
       "b\x83N",
       true},  // IPA Gothic in katakana
      {"\x82\x6C\x82\x72 Gothic", true},
      {"@IPA\x83S\x83V\x83"
       "b\x83N",
       false},                // vertical variant
      {"Mono@\x83S", false},  // nothing above 0x7F before the '@'
      {"\x83S@Mono", true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsListedSystemFamily(c.sjis), c.listed) << c.sjis;
}

TEST(FontList, FixedNamesFirstThenNonAsciiFamiliesInShiftJis) {
  const std::vector<std::string> system = {
      "DejaVu Sans Mono",
      "IPAゴシック",
      "IPAGothic",
      "나눔고딕",  // Hangul has no Shift-JIS form
      "IPAゴシック",
      "Ｍ＋ フォント",
      std::string(60, 'A') + "ゴシック",  // 68 bytes in Shift-JIS: too long to store
      "Courier New",
  };
  std::vector<std::string> list = BuildFontList(system);
  const std::vector<std::string> expected = {
      "Courier New", "Lucida Console", "Terminal", "Times New Roman", "Courier", "Small Fonts",
      "MS Gothic", "Andalus", "Georgia", "Marrowen",
      // Then each qualifying family once, in byte order.
      "IPA\x83S\x83V\x83"
      "b\x83N",                                    // IPAゴシック
      "\x82\x6C\x81\x7B \x83t\x83H\x83\x93\x83g",  // Ｍ＋ フォント
  };
  EXPECT_EQ(list, expected);
}

TEST(FontList, FindIgnoresTheCaseOfSingleByteLettersOnly) {
  const std::vector<std::string> list = {"Courier New", "Lucida Console", "\x83\x41", "Terminal"};
  EXPECT_EQ(FindFontName(list, "Courier New"), 0);
  EXPECT_EQ(FindFontName(list, "lucida CONSOLE"), 1);
  EXPECT_EQ(FindFontName(list, "\x83\x41"), 2);
  // 0x83 0x61 is another katakana whose trail byte happens to be a lower-case 'a'.
  EXPECT_EQ(FindFontName(list, "\x83\x61"), -1);
  EXPECT_EQ(FindFontName(list, "Lucida"), -1);
  EXPECT_EQ(FindFontName(list, ""), -1);
  EXPECT_EQ(FindFontName({"Georgia", "georgia"}, "GEORGIA"), 0);  // the first match
}

}  // namespace

// The list of sound slots the game's SoundId names come from: what it accepts, the header it
// makes, and the mistakes it refuses with their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_ids_text.h"

namespace {

// Feeds small slot lists to ParseSoundIdList and looks at the rows it fills, then at the header
// text FormatSoundIdHeader makes from them. Blank lines, comments and a carriage return before the
// newline must all be passed over. The second test gives lists with one mistake each and compares
// the whole error message, line number included.
TEST(SoundIdList, ReadsSlotsNamesAndTheirDescriptions) {
  std::vector<SoundIdRow> rows;
  std::string error;
  ASSERT_TRUE(
      ParseSoundIdList("# slots\n\n1  SoundBlip   a short blip  # a note\r\n"
                       "7 ActivityTone\n159 SoundLast the last slot\n",
                       "ids.txt", &rows, &error))
      << error;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].slot, 1);
  EXPECT_EQ(rows[0].name, "SoundBlip");
  // The comment is cut off at its "#" and the two spaces before it stay, while those between name
  // and description are dropped.
  EXPECT_EQ(rows[0].what, "a short blip  ");
  EXPECT_EQ(rows[1].what, "");
  EXPECT_EQ(rows[2].slot, 159);
  const std::string header = FormatSoundIdHeader(rows, "ids.txt");
  EXPECT_NE(header.find("SoundBlip = 1,"), std::string::npos) << header;
  // With no description, the line ends right after the comma.
  EXPECT_NE(header.find("ActivityTone = 7,\n"), std::string::npos) << header;
  EXPECT_NE(header.find("kNamedSoundSlots[3] = {\n    1, 7, 159,\n};"), std::string::npos)
      << header;
}

// A repeated slot gets its own message, naming the line that took it first, and not the one about
// increasing order. A repeated name is reported with the slot that holds it. A list without any
// slot is an error too.
TEST(SoundIdList, RefusesWhatWouldNameASlotWrongly) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"160 SoundPast\n", "ids.txt:1: slot \"160\" is not a number 0 to 159"},
      {"-1 SoundNeg\n", "ids.txt:1: slot \"-1\" is not a number 0 to 159"},
      {"x SoundX\n", "ids.txt:1: slot \"x\" is not a number 0 to 159"},
      {"3\n", "ids.txt:1: slot 3 needs a name of letters and digits"},
      {"3 Sound-Dash\n", "ids.txt:1: slot 3 needs a name of letters and digits"},
      {"3 SoundA\n3 SoundB\n", "ids.txt:2: slot 3 is named already (line 1)"},
      {"3 SoundA\n4 SoundA\n", "ids.txt:2: name SoundA is slot 3's already"},
      {"4 SoundA\n3 SoundB\n",
       "ids.txt:2: slot 3 comes after slot 4; the slots go in increasing order"},
      {"# nothing\n", "ids.txt:1: no slot is named"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so rows or a message left by one cannot affect the next.
    std::vector<SoundIdRow> rows;
    std::string error;
    EXPECT_FALSE(ParseSoundIdList(c.text, "ids.txt", &rows, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace

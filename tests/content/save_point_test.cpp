// The slice's save point on the game's own data: it saves for real, and when the profile
// cannot be written it says so instead of claiming the journey was saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "platform/headless/headless.h"
#include "playthrough.h"
#include "save/profile.h"
#include "script/script.h"
#include "script/text_box.h"
#include "shell/game.h"
#include "shell/program.h"
#include "support/file_size_limit.h"
#include "world/stage.h"

namespace {

constexpr int kZ = 90;
constexpr int kSavePointEvent = 16;

class SavePointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(PrepareGameHome(&home_), "");
    // The save room, standing at the save point, as the slice's own save left it.
    ProfileRecord r = {};
    r.stage = 20;
    r.song = 9;
    r.x = 72973;
    r.y = 12 * 8192;
    r.direction = 2;
    r.maxLife = r.life = 3;
    std::vector<unsigned char> bytes(kProfileSize);
    EncodeProfile(r, bytes.data());
    home_.Write("Prof1.dat", bytes);
    first_ = bytes;
  }
  // Continues into the save room, starts the save point's event, answers yes and pages on;
  // returns every line of text the box showed.
  std::set<std::string> UseTheSavePoint() {
    std::set<std::string> lines;
    int play = 0;
    ContinueAtStart();
    HeadlessOnPresent([&](int frame) {
      if (CurrentGameMode != ModeAction) return;
      if (++play == 5) StartEvent(kSavePointEvent);
      // Confirm the question (yes is chosen first) and every message that waits for a key.
      if (play > 5 && play % 8 == 0 &&
          (CurrentScript.mode == ScriptYesNo || CurrentScript.mode == ScriptWaitKey)) {
        HeadlessHoldKey(frame + 1, frame + 1, kZ);
      }
      for (const auto& line : LineText) {
        if (line[0] != '\0') lines.insert(line);
      }
    });
    HeadlessScheduleMessage(400, {PlatMsgClose, 0, 0});
    RunProgram();
    HeadlessOnPresent(nullptr);
    EXPECT_EQ(CurrentStage, 20);
    return lines;
  }
  static bool Said(const std::set<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  TestHome home_;
  std::vector<unsigned char> first_;
};

TEST_F(SavePointTest, ItSavesAndSaysSo) {
  const std::set<std::string> lines = UseTheSavePoint();
  EXPECT_TRUE(Said(lines, "Your journey is saved.")) << "the lines shown: " << lines.size();
  EXPECT_FALSE(Said(lines, "NOT saved"));
  EXPECT_NE(home_.Read("Prof1.dat"), first_) << "the play time went on";
  EXPECT_EQ(home_.Read("Prof1.dat").size(), kProfileSize);
}

TEST_F(SavePointTest, AFailedSaveIsToldAndTheOldSaveStands) {
  std::set<std::string> lines;
  {
    // A full disk: the new profile does not fit.
    FileSizeLimit limit(1000);
    lines = UseTheSavePoint();
  }
  EXPECT_TRUE(Said(lines, "Your journey was NOT saved."));
  EXPECT_FALSE(Said(lines, "Your journey is saved."));
  EXPECT_EQ(home_.Read("Prof1.dat"), first_);
}

}  // namespace

// A file dropped on the window: a saved game is loaded at the next frame of play; anything
// else, or a drop outside play, is refused with a message and changes nothing.
#include "player/player.h"
#include "save/save_fixture.h"
#include "script/flags.h"
#include "world/stage.h"

namespace {

class DroppedFileTest : public SaveTest {
 protected:
  // Drops `file` (in the home folder) after the second frame of play; `check` sees the frame
  // after it was taken.
  void DropInPlay(const char* file, const std::function<void()>& check) {
    Play(NewGame, 6, [&](int n) {
      if (n == 1) {
        SetFlag(55);
        HeadlessScheduleDrop(HeadlessFrame(), home_.File(file));
      }
      if (n == 3) check();
    });
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const HeadlessDialog& d : HeadlessDialogs()) {
      if (d.kind == "message") texts.push_back(d.text);
    }
    return texts;
  }
};

TEST_F(DroppedFileTest, ASavedGameDroppedDuringPlayIsLoaded) {
  home_.Write("elsewhere.dat", ShackProfile().bytes);
  DropInPlay("elsewhere.dat", [] {
    EXPECT_EQ(CurrentStage, 14);
    EXPECT_EQ(GamePlayer.life, 5);
    EXPECT_TRUE(GetFlag(100));
    EXPECT_FALSE(GetFlag(55));
  });
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DroppedFileTest, AnythingElseIsRefusedAndChangesNothing) {
  home_.Write("notes.txt", std::string("a shopping list\n"));
  DropInPlay("notes.txt", [] {
    EXPECT_EQ(CurrentStage, 13);
    EXPECT_TRUE(GetFlag(55));
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"This file is not a saved game."});
  HeadlessReset(home_.path());
  DropInPlay("gone.dat", [] { EXPECT_TRUE(GetFlag(55)); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"The file could not be read."});
}

TEST_F(DroppedFileTest, AGameWhoseStageCannotBeEnteredGivesWayToANewGame) {
  ProfileBytes f = ShackProfile();
  f.Put32(profile_at::kStage, 20);
  home_.Write("broken.dat", f.bytes);
  DropInPlay("broken.dat", [] {
    EXPECT_EQ(CurrentStage, 13);
    EXPECT_FALSE(GetFlag(100)) << "the profile's flags went with the new game";
    EXPECT_FALSE(GetFlag(55));
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"The saved game's stage could not be loaded."});
}

TEST_F(DroppedFileTest, ADropOutsidePlayIsRefused) {
  home_.Write("elsewhere.dat", ShackProfile().bytes);
  HeadlessScheduleDrop(20, home_.File("elsewhere.dat"));  // on the title
  Play(NewGame, 3, [](int) { EXPECT_EQ(CurrentStage, 13); });
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"A saved game can be dropped on the window during play."});
}

}  // namespace

// Script commands that act on the game, run by the real program on small stages: fades, songs,
// stage transfers and their failure, the player's position, tiles.
#include "audio/music.h"
#include "common/game_state.h"
#include "graphics/fade.h"
#include "player/player.h"
#include "shell/game.h"
#include "shell/shell_fixture.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

constexpr int kZ = 90;

class GameCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseDisplayMode(DisplayModeWindow320);
    // Stage 14, "Shack" on the "Hamlet" tileset: where the start stage's door leads.
    WriteFixtureStage(
        home_, {"Hamlet", "Shack", "bk0", "Grave", "Brute", 30, 16, "#0100\r\n<FAI0002<END\r\n"});
  }
  // The start stage's event 200, then into play: the opening is skipped and a new game
  // chosen on the title.
  void StartWith(const char* event200) {
    WriteStageScript(home_, "Start", event200);
    HeadlessHoldKey(0, 0, kZ);
    HeadlessHoldKey(40, 40, kZ);
    HeadlessHoldKey(45, 45, kZ);
  }
  // Records the state of each frame of play.
  struct Seen {
    int mode, stage, song, fade, fade_mask, state;
    int32_t x, y;
    uint8_t probe_attribute;  // the attribute of tile (10, 10)
  };
  void Record() {
    HeadlessOnPresent([this](int) {
      seen_.push_back({CurrentGameMode, CurrentStage, CurrentMusic(), Fade.mode, Fade.mask,
                       GameStateFlags, GamePlayer.x, GamePlayer.y, GetTileAttribute(10, 10)});
    });
  }
  int FirstPlayFrame() const {
    for (size_t i = 0; i < seen_.size(); ++i) {
      if (seen_[i].mode == ModeAction) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<Seen> seen_;
};

// A door's event: the screen fades out, the stage changes with the player on the given tile,
// the new stage's event fades in and hands control back; the song plays on throughout.
TEST_F(GameCommandsTest, TransferFadesOutChangesStageAndFadesIn) {
  StartWith("#0200\r\n<FAI0000<CMU0024<WAI0030<KEY<FAO0000<TRA0014:0100:0005:0003\r\n");
  Record();
  RunUntilClosedAt(300);
  const int play = FirstPlayFrame();
  ASSERT_GT(play, 0);
  int transfer = -1;
  for (size_t i = play; i < seen_.size(); ++i) {
    if (seen_[i].stage == 14) {
      transfer = static_cast<int>(i);
      break;
    }
  }
  ASSERT_GT(transfer, play) << "the stage changed";
  const Seen& before = seen_[transfer - 1];
  EXPECT_EQ(before.stage, 13);
  EXPECT_EQ(before.fade_mask, 1) << "the screen was covered before the stage changed";
  const Seen& arrived = seen_[transfer];
  EXPECT_EQ(arrived.x, 5 * 8192);
  EXPECT_EQ(seen_[transfer + 40].fade, FadeNone) << "the new stage's event fades in";
  EXPECT_EQ(seen_[transfer + 40].fade_mask, 0);
  EXPECT_EQ(seen_[transfer + 40].state & (StateWorldUpdate | StatePlayerControl),
            StateWorldUpdate | StatePlayerControl)
      << "control is handed back at <END";
  int song = -1;
  for (size_t i = play; i < seen_.size() && song < 0; ++i) {
    if (seen_[i].song == 24) song = static_cast<int>(i);
  }
  ASSERT_GT(song, 0);
  ASSERT_LT(song, transfer);
  for (size_t i = song; i < seen_.size(); ++i) {
    EXPECT_EQ(seen_[i].song, 24) << "frame " << i << ": the song plays across the transfer";
  }
}

TEST_F(GameCommandsTest, TransferToAStageWithMissingFilesEndsTheGame) {
  StartWith("#0200\r\n<FAI0000<TRA0015:0100:0005:0003\r\n");
  Record();
  EXPECT_EQ(RunUntilClosedAt(300), 1);
  ASSERT_FALSE(HeadlessDialogs().empty());
  EXPECT_EQ(HeadlessDialogs().back().text, "ステージの読み込みに失敗");
  EXPECT_EQ(HeadlessDialogs().back().caption, "エラー");
  EXPECT_LT(HeadlessFrame(), 200) << "the game loop ended";
}

// Arguments that would index something outside its table do nothing.
TEST_F(GameCommandsTest, OutOfRangeArgumentsDoNothing) {
  StartWith(
      "#0200\r\n<FAI0000<CMU0024<TRA0101:0100:0005:0003<CMU0042<SOU0160<MP+0128"
      "<FOM0000<CMP9999:9999:0001<END\r\n");
  Record();
  RunUntilClosedAt(200);
  EXPECT_TRUE(HeadlessDialogs().empty()) << "nothing failed";
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back().stage, 13);
  EXPECT_EQ(seen_.back().song, 24);
}

// A tile changed by <CMP is one the player then stands on.
TEST_F(GameCommandsTest, ChangedTileIsSolidForThePlayer) {
  // Tile 1 is solid in the fixture; the floor is the bottom row (15). A block at (10, 10)
  // under the player, who is then moved onto the tile above it.
  StartWith("#0200\r\n<FAI0000<CMP0010:0010:0001<MOV0010:0008<END\r\n");
  Record();
  RunUntilClosedAt(260);
  ASSERT_GT(FirstPlayFrame(), 0);
  const Seen& now = seen_.back();
  EXPECT_EQ(now.probe_attribute, 0x41);
  EXPECT_EQ(now.x, 10 * 8192);
  // Standing on the new block: the feet rest on its top edge, far above the floor row.
  EXPECT_LT(now.y, 10 * 8192);
  EXPECT_GT(now.y, 8 * 8192);
}

}  // namespace

namespace {

// <INI enters the new game and reads its event 200 from the start: its first command runs
// (nothing of it is skipped).
TEST_F(GameCommandsTest, NewGameCommandReadsTheNewEventFromItsStart) {
  WriteStageScript(home_, "Crown", "#0100\r\n<INI\r\n");
  WriteStageScript(home_, "Start", "#0200\r\n<CMU0024<END\r\n");
  Record();
  RunUntilClosedAt(120);
  ASSERT_GT(seen_.size(), 100u);
  EXPECT_EQ(seen_[100].mode, ModeOpening);
  EXPECT_EQ(seen_[100].stage, 13) << "the new game's stage";
  EXPECT_EQ(seen_[100].song, 24) << "event 200's first command ran";
}

}  // namespace

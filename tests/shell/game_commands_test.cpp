// Script commands that act on the game, run by the real program on small stages: fades, songs,
// stage transfers and their failure, the player's position, tiles.
#include "audio/music.h"
#include "common/exit_status.h"
#include "common/game_state.h"
#include "graphics/fade.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/weapons.h"
#include "script/script.h"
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
  EXPECT_EQ(RunUntilClosedAt(300), ExitFailure) << "the game ended on a failure";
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

namespace {

constexpr int kDown = 40;              // virtual-key number of the down arrow
constexpr int kBody = NpcPlaceholder;  // inert: the character stays where it is placed

// A door on the start stage's floor where the new game puts the player; inspecting it runs its
// event, which fades out, changes stage, puts the player on the given tile and fades in there.
TEST_F(GameCommandsTest, InspectingADoorTakesThePlayerThroughIt) {
  StartWith(
      "#0100\r\n<KEY<FAO0000<TRA0014:0100:0005:0003\r\n"
      "#0200\r\n<FAI0000<CMU0024<END\r\n");
  WriteEntityRows(home_, "Start", {{10, 18, 0, 100, 18, 0x2000}});
  HeadlessHoldKey(220, 223, kDown);
  Record();
  RunUntilClosedAt(450);
  const int play = FirstPlayFrame();
  ASSERT_GT(play, 0);
  ASSERT_LT(play, 220) << "in play before the key goes down";
  int transfer = -1;
  for (size_t i = play; i < seen_.size() && transfer < 0; ++i) {
    if (seen_[i].stage == 14) transfer = static_cast<int>(i);
  }
  ASSERT_GT(transfer, 220) << "the door's event took the player to stage 14";
  EXPECT_EQ(seen_[219].stage, 13);
  EXPECT_EQ(seen_[219].fade_mask, 0) << "nothing happened before the door was inspected";
  EXPECT_EQ(seen_[transfer - 1].fade_mask, 1) << "the screen was covered before the change";
  EXPECT_EQ(seen_[transfer].x, 5 * 8192);
  const Seen& later = seen_[transfer + 40];
  EXPECT_EQ(later.fade, FadeNone);
  EXPECT_EQ(later.fade_mask, 0) << "the new stage's event faded in";
  EXPECT_EQ(later.state & (StateWorldUpdate | StatePlayerControl),
            StateWorldUpdate | StatePlayerControl);
  EXPECT_EQ(later.song, 24) << "the song plays on across the door";
}

// What a character command did, read while the game runs (the shutdown clears the slots).
class NpcCommandsTest : public GameCommandsTest {
 protected:
  void RunAndLook(const char* event200, int frame) {
    StartWith(event200);
    WriteEntityRows(home_, "Start",
                    {{5, 18, 0, 300, kBody, 0},
                     {6, 18, 0, 300, kBody, 0},
                     {7, 18, 0, 301, kBody, 0},
                     {8, 18, 0, 301, kBody, 0},
                     {30, 18, 0, 0, 87, 0x1000},
                     {32, 18, 0, 0, 87, 0x1000},
                     {34, 18, 0, 302, kBody, 0}});
    HeadlessOnPresent([this, frame](int f) {
      if (f != frame) return;
      for (int i = 0; i < kNpcCount; ++i) npcs_[i] = Npcs[i];
      life_ = GamePlayer.life;
      max_life_ = GamePlayer.maxLife;
      for (int i = 0; i < kWeaponSlotCount; ++i) weapons_[i] = WeaponList[i];
      numbers_[0] = CurrentScript.numbers[0];
      numbers_[1] = CurrentScript.numbers[1];
      looked_ = true;
    });
    RunUntilClosedAt(frame + 2);
    ASSERT_TRUE(looked_);
  }
  // The live characters placed at tile x (the slots the entity file filled from 170).
  const Npc& Placed(int row) const { return npcs_[kPlacedNpcFirstSlot + row]; }
  int LiveOfType(int type) const {
    int n = 0;
    for (const Npc& c : npcs_) n += (c.status & NpcAlive) && c.type == type ? 1 : 0;
    return n;
  }
  Npc npcs_[kNpcCount] = {};
  int life_ = 0, max_life_ = 0;
  WeaponSlot weapons_[kWeaponSlotCount] = {};
  int32_t numbers_[2] = {};
  bool looked_ = false;
};

TEST_F(NpcCommandsTest, CommandsFindCharactersByEventAndByType) {
  RunAndLook(
      "#0200\r\n<FAI0000<CNP0300:0201:0002<ANP0301:0007:0005<MNP0301:0020:0004:0000"
      "<DNA0087<SNP0202:0015:0010:0002<DNP0302<LI+0003<ML+0002<END\r\n",
      200);
  // <CNP retypes every character with the event, facing as told.
  for (int row : {0, 1}) {
    EXPECT_EQ(Placed(row).type, 201) << row;
    EXPECT_EQ(Placed(row).direction, 2) << row;
  }
  // <ANP and <MNP act on the first character with the event only.
  EXPECT_EQ(Placed(2).state, 7);
  EXPECT_EQ(Placed(2).x, 20 * 8192);
  EXPECT_EQ(Placed(2).y, 4 * 8192);
  EXPECT_NE(Placed(3).state, 7);
  EXPECT_EQ(Placed(3).x, 8 * 8192);
  EXPECT_EQ(Placed(3).type, kBody);
  // <DNA removes every character of the type; <DNP every one with the event.
  EXPECT_EQ(LiveOfType(87), 0);
  EXPECT_FALSE(Placed(6).status & NpcAlive);
  // <SNP fills the first free slot from 256, never a lower one.
  ASSERT_TRUE(npcs_[kSpawnedNpcFirstSlot].status & NpcAlive);
  EXPECT_EQ(npcs_[kSpawnedNpcFirstSlot].type, 202);
  EXPECT_EQ(npcs_[kSpawnedNpcFirstSlot].x, 15 * 8192);
  EXPECT_EQ(npcs_[kSpawnedNpcFirstSlot].direction, 2);
  EXPECT_EQ(LiveOfType(202), 1);
  // Life is capped at the maximum; the maximum raises both.
  EXPECT_EQ(max_life_, 5);
  EXPECT_EQ(life_, 5);
}

// Types beyond the table and waits of 0 do nothing; the characters stay as they were.
TEST_F(NpcCommandsTest, OutOfRangeCharacterArgumentsDoNothing) {
  RunAndLook(
      "#0200\r\n<FAI0000<CNP0300:0361:0002<INP0301:9999:0002<SNP0400:0015:0010:0000"
      "<DNA0999<FON0300:0000<FOB0020:0010<FOB0000:0000<CNP0302:0203:0000<END\r\n",
      200);
  EXPECT_TRUE(HeadlessDialogs().empty());
  for (int row : {0, 1, 2, 3}) {
    EXPECT_EQ(Placed(row).type, kBody) << row;
    EXPECT_FALSE(Placed(row).traits & TraitInteractive) << row;
  }
  for (int i = kSpawnedNpcFirstSlot; i < kNpcCount; ++i) {
    EXPECT_FALSE((npcs_[i].status & NpcAlive) && npcs_[i].type >= 361) << i;
  }
  EXPECT_EQ(LiveOfType(87), 2);
  EXPECT_EQ(Placed(6).type, 203) << "the command after the refused ones ran";
}

}  // namespace

namespace {

// <AM+ gives the weapon with its rounds and leaves the rounds and the new maximum for <NUM;
// <AM- takes it away again, <TAM trades one for another, <AE+ refills.
TEST_F(NpcCommandsTest, WeaponCommandsChangeTheList) {
  RunAndLook(
      "#0200\r\n<FAI0000<AM+0002:0010<AM+0003:0000<AM+0005:0004<AM+0005:0006<AM-0002"
      "<TAM0003:0004:0020<AM+0000:0050<END\r\n",
      200);
  EXPECT_EQ(numbers_[0], 6);
  EXPECT_EQ(numbers_[1], 10) << "the missile's maximum after the second gift";
  EXPECT_EQ(weapons_[0].type, 4) << "the fireball, traded";
  EXPECT_EQ(weapons_[0].ammo, 20);
  EXPECT_EQ(weapons_[0].level, 1);
  EXPECT_EQ(weapons_[1].type, 5);
  EXPECT_EQ(weapons_[1].maxAmmo, 10);
  EXPECT_EQ(weapons_[1].ammo, 10);
  EXPECT_EQ(weapons_[2].type, 0) << "weapon 0 is not a weapon";
}

}  // namespace

// The slice as a new player meets it, on the game's own data: whatever he talks to or inspects
// answers wherever he visibly stands on it, and the grotto's first gaps forgive a natural
// running jump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/folders.h"
#include "common/game_state.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "player/contact.h"
#include "player/player.h"
#include "script/script.h"
#include "shell/game.h"
#include "support/test_home.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

constexpr int32_t kPx = 512;

// The stages of the slice a new game can walk to.
constexpr int kSliceStages[] = {13, 12, 11, 20, 15, 16};

// Distances from a character's centre, in pixels, at which the player's body overlaps its
// picture well enough that a new player takes himself to be standing on it.
constexpr int kOffsets[] = {-12, -8, -4, 0, 4, 8, 12};

// One update frame as the action loop runs it, with `held` the keys down.
void Frame(KeyBits held) {
  KeyHeld = held;
  UpdateKeyTrigger();
  PlayerAct(true);
  ActNpcs();
  ClearPlayerHitFlags();
  CollidePlayerWithMap();
  CollidePlayerWithNpcs();
  CollideNpcsWithMap();
  AnimatePlayer(true);
}

// The stage as a door enters it, the script idle and the player in control; whatever falls or
// hops in has landed.
bool Enter(int stage) {
  if (!ChangeStage(stage, 0, 0, 0)) return false;
  StopScript();
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  for (int i = 0; i < 60; ++i) Frame(0);
  return true;
}

class NewPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(home_.path() + "/data");
    std::filesystem::create_directory_symlink(MW_DATA_DIR, home_.path() + "/data");
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
    ASSERT_TRUE(LoadSharedData());
    ASSERT_TRUE(LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str()));
    ASSERT_TRUE(InitScriptEngine());
    ASSERT_TRUE(InitWorld());
  }
  void TearDown() override {
    ClearNpcs();
    ResetKeys();
    GameStateFlags = 0;
    EndWorld();
    EndScriptEngine();
    FreeNpcTypeTable();
    EndDisplay();
  }

  TestHome home_;
};

constexpr int kGrotto = 12;
constexpr int32_t kTile = 8192;

// Stands the player dx pixels beside the character in `slot` of `stage` and presses down: ""
// when the character's own event starts, else what happened.
std::string InspectFrom(int stage, int slot, int dx) {
  if (!Enter(stage)) return "the stage does not load";
  const Npc& n = Npcs[slot];
  InitPlayer();
  SetPlayerPosition(n.x + dx * kPx, n.y);
  for (int i = 0; i < 20; ++i) Frame(0);
  if (!(GamePlayer.hitFlags & (HitFloor | HitSlopeRisingLeft | HitSlopeRisingRight))) {
    return "no floor under the player";
  }
  if (std::abs(GamePlayer.x - (n.x + dx * kPx)) > 2 * kPx) return "the player was moved";
  if (GameStateFlags & StateEventRunning) return "an event started by itself";
  Frame(KeyDown);
  if (!(GameStateFlags & StateEventRunning)) return "pressing down does nothing";
  // The event read is the character's own.
  const int32_t started = CurrentScript.readPos;
  if (!StartEvent(n.eventId) || started != CurrentScript.readPos) return "another event started";
  return "";
}

// People, doors, signs, the save point, the refill station and the chest: entered as the game
// enters the stage, the player stands a few pixels to either side (while the world runs, so the
// people turn to him), presses down alone, and the character's own event starts.
TEST_F(NewPlayerTest, EveryoneAndEveryFixtureAnswersFromEitherSide) {
  std::set<int> types;
  for (int stage : kSliceStages) {
    ASSERT_TRUE(Enter(stage)) << "stage " << stage;
    std::vector<int> slots;
    for (int i = 0; i < kNpcCount; ++i) {
      if ((Npcs[i].status & 0x80) && (Npcs[i].traits & TraitInteractive)) slots.push_back(i);
    }
    for (int slot : slots) {
      const Npc& n = Npcs[slot];
      types.insert(n.type);
      const std::string what = "stage " + std::to_string(stage) + ": type " +
                               std::to_string(n.type) + " at tile " + std::to_string(n.x / 8192) +
                               ", " + std::to_string(n.y / 8192) + " (event " +
                               std::to_string(n.eventId) + ")";
      for (int dx : kOffsets) {
        EXPECT_EQ(InspectFrom(stage, slot, dx), "") << what << ", the player " << dx << " px off";
      }
    }
  }
  // The people, the doors, the signs, the save point and the refill station are all there.
  for (int type : {40, 55, 70, 74, 77, 18, 39, 16, 17}) EXPECT_TRUE(types.count(type)) << type;
}

// Running down the grotto's slopes towards the spike pit and jumping wherever a new player might,
// from the top of the slopes to the ground at their foot: the jump, and the slide after it, end
// on the ground before the pit, never on the spikes, and cost no life.
TEST_F(NewPlayerTest, ARunningJumpFromTheGrottoSlopeNeverLandsOnSpikes) {
  for (int32_t take_off = 27 * kTile; take_off <= 31 * kTile; take_off += 4 * kPx) {
    SCOPED_TRACE("take-off at tile " + std::to_string(take_off / double(kTile)));
    ASSERT_TRUE(Enter(kGrotto));
    ClearNpcs();  // the geometry alone: no hopper in the way
    InitPlayer();
    SetPlayerPosition(25 * kTile, 11 * kTile);
    for (int i = 0; i < 20; ++i) Frame(0);
    const int16_t life = GamePlayer.life;
    uint32_t touched = 0;
    int airborne = -1;  // frames since the take-off
    int landed = -1;    // frames since landing
    for (int i = 0; i < 400 && landed < 60; ++i) {
      const bool ground =
          (GamePlayer.hitFlags & (HitFloor | HitSlopeRisingLeft | HitSlopeRisingRight)) != 0;
      KeyBits keys = KeyRight;
      if (airborne < 0 && GamePlayer.x >= take_off && ground) airborne = 0;
      if (airborne >= 0) {
        // The jump held as long as it lifts, right held until landing, then nothing.
        if (landed < 0 && airborne > 2 && ground) landed = 0;
        keys = (airborne < 24 ? KeyJump : 0) | (landed < 0 ? KeyRight : 0);
        ++airborne;
        if (landed >= 0) ++landed;
      }
      Frame(keys);
      touched |= GamePlayer.hitFlags;
    }
    ASSERT_GE(landed, 60) << "never took off or never landed";
    EXPECT_FALSE(touched & HitSpike) << "on the spikes, at tile " << GamePlayer.x / double(kTile);
    EXPECT_EQ(GamePlayer.life, life);
  }
}

}  // namespace

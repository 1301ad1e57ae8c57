// Water: the entry splash and the air meter with drowning.
#include <cstring>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "common/game_state.h"
#include "common/random.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "script/flags.h"
#include "script/script.h"
#include "script/tsc_codec.h"

namespace {

// Dry ground in columns 1-8 and a pool of water in columns 9-18 (rows 6-10), one floor under
// both in row 11.
const TextMap kPool = {
    "####################", "#..................#", "#..................#", "#..................#",
    "#..................#", "#..................#", "#........wwwwwwwwww#", "#........wwwwwwwwww#",
    "#........wwwwwwwwww#", "#........wwwwwwwwww#", "#........wwwwwwwwww#", "####################",
};

// The random state after `draws` more numbers from the present one (the generator is left as
// it was).
uint32_t StateAfter(int draws) {
  const uint32_t now = RandomState();
  for (int i = 0; i < draws; ++i) RandomRaw();
  const uint32_t later = RandomState();
  SeedRandom(now);
  return later;
}

void LoadEvents(const char* text) {
  std::vector<uint8_t> bytes(text, text + std::strlen(text));
  ScrambleScript(bytes.data(), bytes.size());
  ASSERT_TRUE(LoadScriptBytes(bytes.data(), bytes.size(), "Test.tsc"));
}

using WaterTest = PlayerTest;

// Eight droplets of three random numbers each and the splash sound, once per entry: falling in
// fast, or running in fast; a slow entry is handled without one.
TEST_F(WaterTest, EnteringWaterFastSplashesOnce) {
  struct Case {
    const char* name;
    int tx, ty;
    KeyBits held;
    bool splash;
  };
  const Case cases[] = {{"falling in", 13, 1, 0, true},
                        {"running in", 4, 10, Right(), true},
                        {"standing in it", 13, 10, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMap(kPool);
    PlaceAt(c.tx, c.ty);
    int splashes = 0;
    int frame = 0;
    for (; frame < 120 && !GamePlayer.splashDone; ++frame) {
      Silence();
      const uint32_t quiet = RandomState();
      const uint32_t splashed = StateAfter(24);
      Step(c.held);
      if (Started(SoundSplash)) {
        ++splashes;
        EXPECT_EQ(RandomState(), splashed);
      } else {
        EXPECT_EQ(RandomState(), quiet);
      }
    }
    ASSERT_TRUE(GamePlayer.hitFlags & HitWater);
    EXPECT_EQ(GamePlayer.splashDone, 1);
    EXPECT_EQ(splashes, c.splash ? 1 : 0);
    // Staying in the water splashes no more, however it moves.
    for (int i = 0; i < 60; ++i) {
      Silence();
      Step(c.held | (i % 20 == 0 ? Jump() : 0));
      EXPECT_FALSE(Started(SoundSplash)) << i;
    }
  }
}

TEST_F(WaterTest, LeavingTheWaterReArmsTheSplash) {
  SetMap(kPool);
  PlaceAt(13, 1);
  Steps(40);
  ASSERT_EQ(GamePlayer.splashDone, 1);
  SetPlayerPosition(13 * kTile, 1 * kTile);  // lifted out again
  Step();
  EXPECT_EQ(GamePlayer.splashDone, 1) << "PlayerAct goes by the last map pass";
  Step();
  EXPECT_EQ(GamePlayer.splashDone, 0);
  int splashes = 0;
  for (int i = 0; i < 40; ++i) {
    Silence();
    Step();
    splashes += Started(SoundSplash);
  }
  EXPECT_EQ(splashes, 1);
  EXPECT_EQ(GamePlayer.splashDone, 1);
}

TEST_F(WaterTest, TheAirMeterRunsDownInWaterAndRefillsOutOfIt) {
  SetMap(kPool);
  PlaceAt(13, 10);
  EXPECT_EQ(GamePlayer.air, 1000) << "a new player has a full meter";
  Step();  // the first frame finds the water
  ASSERT_TRUE(GamePlayer.hitFlags & HitWater);
  EXPECT_EQ(GamePlayer.air, 1000);
  Steps(100);
  EXPECT_EQ(GamePlayer.air, 900);
  EXPECT_EQ(GamePlayer.airDisplayTimer, 60);
  // Frozen while an event runs or without control.
  GameStateFlags |= StateEventRunning;
  Steps(10);
  GameStateFlags &= ~StateEventRunning;
  Steps(10, 0, false);
  EXPECT_EQ(GamePlayer.air, 900);
  // Out of the water the meter is full at once and shows for 60 more frames.
  PlaceAt(4, 10);
  GamePlayer.air = 900;
  GamePlayer.airDisplayTimer = 60;
  Step();
  EXPECT_EQ(GamePlayer.air, 1000);
  EXPECT_EQ(GamePlayer.airDisplayTimer, 59);
  Steps(70);
  EXPECT_EQ(GamePlayer.airDisplayTimer, 0);
  // The air tank keeps the meter full and hidden.
  PlaceAt(13, 10);
  SetEquipment(EquipAirTank, true);
  Steps(30);
  EXPECT_EQ(GamePlayer.air, 1000);
  EXPECT_EQ(GamePlayer.airDisplayTimer, 0);
}

// Running out of air starts event 41 and ends the player, or with flag 4000 set starts event
// 1100 instead and leaves him be. Each script holds only the event that should start, so a
// wrong one would stop the script.
TEST_F(WaterTest, RunningOutOfAirDrowns) {
  struct Case {
    bool saved;
    const char* script;
  };
  const Case cases[] = {{false, "#0041\r\n<END\r\n"}, {true, "#1100\r\n<END\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved ? "flag 4000" : "no flag");
    LoadEvents(c.script);
    ClearGameFlags();
    if (c.saved) SetFlag(4000);
    SetMap(kPool);
    PlaceAt(13, 10);
    Step();
    GamePlayer.air = 2;
    Step();
    EXPECT_EQ(CurrentScript.mode, ScriptIdle) << "one breath left";
    EXPECT_TRUE(GamePlayer.status & StatusActive);
    Step();
    EXPECT_EQ(GamePlayer.air, 0);
    EXPECT_EQ(CurrentScript.mode, ScriptReading);
    EXPECT_EQ(static_cast<bool>(GamePlayer.status & StatusActive), c.saved);
    StopScript();
    GameStateFlags = StateWorldUpdate | StatePlayerControl;
  }
}

}  // namespace

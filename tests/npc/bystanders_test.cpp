// The people who stand about on the cast sheet: where their first frame puts them, their
// blinks (odds and length), when they turn to the player, their poses and what the keeper,
// Nanny and the dozing miner do; and the ash hopper that keeps quiet while the player hides.
#include <gtest/gtest.h>

#include "common/random.h"
#include "content/layout.h"
#include "npc/cast_scene_fixture.h"
#include "player/player.h"

namespace {

using BystandersTest = CastTest;

void PutPlayerAt(int32_t x, int32_t y) {
  GamePlayer.x = x;
  GamePlayer.y = y;
}

// The frame (from 1) on which a 1-in-`odds` draw first gives 10, from the generator as seeded.
int FirstBlinkFrame(uint32_t seed, int32_t odds) {
  SeedRandom(seed);
  for (int frame = 1;; ++frame) {
    if (RandomRange(0, odds - 1) == 10) return frame;
  }
}

struct Person {
  int type;
  int32_t shift_x, shift_y;  // pixels, on the first frame
  int32_t odds;              // a blink is 1 in this many idle frames
  int blink_frames;
  Rect stand, blink;  // facing left
};

const Person kPeople[] = {
    {NpcIdler7, 0, 0, 121, 8, layout::npcregu::WeaverSceneLeft(0),
     layout::npcregu::WeaverSceneLeft(1)},
    {NpcBystander3, 0, 0, 161, 12, layout::npcregu::MinerLeft(0), layout::npcregu::MinerLeft(1)},
    {NpcBystander4, 0, 0, 161, 12, layout::npcregu::Miner2Left(0), layout::npcregu::Miner2Left(1)},
    {NpcIdler8, 0, 0, 161, 12, layout::npcregu::HermitSceneLeft(0),
     layout::npcregu::HermitSceneLeft(1)},
    {NpcBystander5, 1, -2, 161, 8, layout::npcregu::NannySceneLeft(0),
     layout::npcregu::NannySceneLeft(1)},
    {NpcBystander6, -1, -2, 161, 8, layout::npcregu::MollLeft(0), layout::npcregu::MollLeft(1)},
    {NpcBystander7, -1, -2, 161, 8, layout::npcregu::TuckLeft(0), layout::npcregu::TuckLeft(1)},
    {NpcIdler9, 0, 4, 121, 8, layout::npcregu::GunsmithSceneLeft(0),
     layout::npcregu::GunsmithSceneLeft(1)},
    {NpcBystander8, 1, -2, 161, 8, layout::npcregu::ServantLeft(0),
     layout::npcregu::ServantLeft(1)},
    {NpcWalker, 0, 0, 61, 8, layout::npcregu::KeeperSceneLeft(0),
     layout::npcregu::KeeperSceneLeft(1)},
};

// Each stands where its first frame puts it and blinks exactly when its odds say: the first
// idle frame whose draw gives 10 shuts its eyes for its blink's length.
TEST_F(BystandersTest, TheyStandWhereTheirFirstFrameSaysAndBlinkAtTheirOdds) {
  SetMap(kFloorRoom);
  PutPlayerAt(2 * kTile, 2 * kTile);  // far above: nobody turns
  NpcTypeInfo gunsmith = Row(NpcIdler9);
  gunsmith.traits = TraitIgnoreMap;  // as in the game's table: he stands 4 px into the floor
  SetRow(NpcIdler9, gunsmith);
  for (const Person& p : kPeople) {
    SCOPED_TRACE("type " + std::to_string(p.type));
    ClearNpcs();
    const uint32_t seed = 77;
    const int first = FirstBlinkFrame(seed, p.odds);
    SeedRandom(seed);
    Npc& n = Spawn(p.type, 10, 17);
    n.hitBox.bottom = Pixels(8);  // the keeper falls: he stands on the floor
    NpcFrame();
    EXPECT_EQ(n.x, 10 * kTile + Pixels(p.shift_x));
    EXPECT_EQ(n.y, 17 * kTile + Pixels(p.shift_y));
    int frame = 1;
    for (; frame < first; ++frame) {
      ASSERT_TRUE(SameRect(n.spriteRect, p.stand)) << "frame " << frame;
      NpcFrame();
    }
    EXPECT_TRUE(SameRect(n.spriteRect, p.blink)) << "frame " << frame;
    int shut = 0;
    while (SameRect(n.spriteRect, p.blink) && shut < 50) {
      NpcFrame();
      ++shut;
    }
    EXPECT_EQ(shut, p.blink_frames);
    EXPECT_TRUE(SameRect(n.spriteRect, p.stand));
  }
}

// Who turns to the player: the miners while he is within 16 px of their height however far
// off, Nanny, Moll, Tuck and the servant wherever he is, the weaver, the hermit, the gunsmith
// and the keeper never.
TEST_F(BystandersTest, WhoTurnsToThePlayer) {
  struct Case {
    int type;
    int32_t dx, dy;  // the player from the person, pixels
    bool turns;
  };
  const Case cases[] = {
      {NpcBystander3, 150, 15, true},  {NpcBystander3, 150, -15, true},
      {NpcBystander3, 20, 16, false},  {NpcBystander4, 100, 0, true},
      {NpcBystander4, 10, -40, false}, {NpcBystander5, 200, -100, true},
      {NpcBystander6, 40, 60, true},   {NpcBystander7, 300, 0, true},
      {NpcBystander8, 5, -90, true},   {NpcIdler7, 10, 0, false},
      {NpcIdler8, 10, 0, false},       {NpcIdler9, 10, 0, false},
      {NpcWalker, 10, 0, false},
  };
  SetMap(kFloorRoom);
  for (const Case& c : cases) {
    ClearNpcs();
    PutPlayerAt(2 * kTile, 2 * kTile);
    Npc& n = Spawn(c.type, 10, 10, DirLeft);
    NpcFrame();  // the first frame's shift
    PutPlayerAt(n.x + Pixels(c.dx), n.y + Pixels(c.dy));
    NpcFrame();
    EXPECT_EQ(n.direction, c.turns ? DirRight : DirLeft)
        << "type " << c.type << " player at " << c.dx << ", " << c.dy;
  }
}

// The poses their scripts set: Dag leans on his pick in state 3; the keeper walks right at
// 512 in state 10 (two steps of 4 frames) and waves in state 20, falling with gravity 32;
// Nanny holds out her hands in state 10 and one heart appears 16 px above her.
TEST_F(BystandersTest, PosesTheirScriptsSet) {
  namespace regu = layout::npcregu;
  SetMap(kFloorRoom);
  PutPlayerAt(2 * kTile, 2 * kTile);

  Npc& dag = Spawn(NpcBystander3, 4, 17);
  NpcFrame();
  dag.state = 3;
  NpcFrames(30);
  EXPECT_TRUE(SameRect(dag.spriteRect, regu::MinerLeft(2)));

  Npc& keeper = Spawn(NpcWalker, 8, 10);
  NpcFrame();
  EXPECT_EQ(keeper.vy, 32) << "gravity 32";
  NpcFrames(60);
  keeper.state = 10;
  const int32_t x = keeper.x;
  NpcFrame();
  EXPECT_EQ(keeper.direction, DirRight);
  EXPECT_EQ(keeper.x, x + 512);
  EXPECT_TRUE(SameRect(keeper.spriteRect, regu::KeeperSceneRight(2)));
  NpcFrames(4);
  EXPECT_EQ(keeper.x, x + 5 * 512);
  EXPECT_TRUE(SameRect(keeper.spriteRect, regu::KeeperSceneRight(3)));
  keeper.state = 20;
  NpcFrame();
  const int32_t stopped = keeper.x;
  NpcFrames(5);
  EXPECT_EQ(keeper.x, stopped);
  EXPECT_TRUE(SameRect(keeper.spriteRect, regu::KeeperSceneRight(4)));

  Npc& nanny = Spawn(NpcBystander5, 14, 17);
  NpcFrame();
  nanny.state = 10;
  NpcFrames(3);
  EXPECT_EQ(LiveOfType(NpcHeartPickup), 1) << "one heart, once";
  for (const Npc& h : Npcs) {
    if ((h.status & NpcAlive) && h.type == NpcHeartPickup) {
      EXPECT_EQ(h.x, nanny.x);
      EXPECT_EQ(h.y, nanny.y - Pixels(16));
    }
  }
  const Rect handing =
      nanny.direction == DirLeft ? regu::NannySceneLeft(2) : regu::NannySceneRight(2);
  EXPECT_TRUE(SameRect(nanny.spriteRect, handing));
}

// Old Rusk starts 8 px higher, falls with gravity 64 and breathes in two frames of 30.
TEST_F(BystandersTest, TheDozingMinerBreathesSlowly) {
  SetMap(kFloorRoom);
  PutPlayerAt(2 * kTile, 2 * kTile);
  Npc& rusk = Spawn(NpcIdler10, 6, 10);
  NpcFrame();
  EXPECT_EQ(rusk.y, 10 * kTile - Pixels(8) + 64);
  EXPECT_EQ(rusk.vy, 64);
  int changes = 0;
  Rect last = rusk.spriteRect;
  for (int i = 0; i < 119; ++i) {
    NpcFrame();
    if (!SameRect(rusk.spriteRect, last)) ++changes;
    last = rusk.spriteRect;
  }
  EXPECT_EQ(changes, 4) << "a new picture every 30 frames: on frames 30, 60, 90 and 120";
  EXPECT_TRUE(rusk.hitFlags & HitFloor);
}

// The ash hopper hops and lands as the hopper does, but its two sounds are silent while the
// player is hidden; the hopper itself always sounds.
TEST_F(BystandersTest, TheAshHopperIsQuietWhileThePlayerHides) {
  struct Case {
    int type;
    bool hidden;
    bool heard;
  };
  const Case cases[] = {{NpcHopper4, false, true},
                        {NpcHopper4, true, false},
                        {NpcHopper, true, true},
                        {NpcHopper, false, true}};
  SetMap(kFloorRoom);
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 8, 17);
    NpcFrames(12);
    PutPlayerAt(n.x + Pixels(20), n.y);
    GamePlayer.status = c.hidden ? StatusActive | StatusHidden : StatusActive;
    PlaySoundEffect(SoundHop, SoundStop);
    PlaySoundEffect(SoundLanding, SoundStop);
    bool hop = false, landing = false, jumped = false;
    for (int i = 0; i < 80; ++i) {
      NpcFrame();
      jumped = jumped || n.vy < 0;
      hop = hop || Started(SoundHop);
      landing = landing || (jumped && Started(SoundLanding));
    }
    EXPECT_TRUE(jumped) << c.type;
    EXPECT_EQ(hop, c.heard) << c.type << (c.hidden ? " hidden" : "");
    EXPECT_EQ(landing, c.heard) << c.type << (c.hidden ? " hidden" : "");
  }
  GamePlayer.status = StatusActive;
}

}  // namespace

// The plain faults every routine of the late regions keeps clear of: a full character array
// drops what a routine would spawn, and a child whose parent's slot was freed or given to
// another character does not follow the stranger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "player/player.h"

namespace {

using EndgameFaultsTest = EndgameTest;

TextMap Room() { return BoxRoom(40, 20); }

// Every spawner, started where it spawns: with room it makes something within 400 frames; with
// all 511 other slots taken nothing is made, nothing of the others changes, and it keeps running.
TEST_F(EndgameFaultsTest, AFullArrayDropsEverySpawn) {
  struct Case {
    int type;
    int32_t state;  // set after its first frame; 0 leaves it alone
  } cases[] = {
      {NpcFireShooterBat, 0},    {NpcFireBreather, 0},    {NpcWallShooter, 40},
      {NpcCrusher, 0},           {NpcWitch, 120},         {NpcWitchBlob, 0},
      {NpcSorceressMiniBoss, 0}, {NpcFireSerpent, 0},     {NpcSorceressBat, 0},
      {NpcFinalFoe, 40},         {NpcStompingBrute, 40},  {NpcFlyingBlockSource, 0},
      {NpcThrowingKnight, 20},   {NpcArmouredKnight, 10}, {NpcMinionCaster, 20},
      {NpcSmallFireSerpent, 0},  {NpcArcher, 20},         {NpcBomber, 10},
      {NpcShockwaveRunner, 0},   {NpcLightningCaller, 0}, {NpcFinalGuardian, 52},
      {NpcFlyingArcher, 10},     {NpcJumpingBoss, 120},   {NpcLightningPillar, 0},
      {NpcWitch, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " in state " + std::to_string(c.state));
    for (bool full : {false, true}) {
      SetMap(Room());
      ClearNpcs();
      StandInBoss(320, 150, 104);
      PlayerAtPx(300, 270);
      Npc& n = SpawnPx(c.type, 320, 270, DirLeft, 0, 0, 0);
      if (full) {
        for (int i = 1; i < kNpcCount; ++i) {
          SpawnNpc(NpcPlaceholder, Pixels(16 + i % 30), Pixels(300), 0, 0, DirLeft, nullptr, i);
        }
        ASSERT_EQ(LiveCount(), kNpcCount);
      }
      int most = 0;
      for (int f = 0; f < 400; ++f) {
        PlayerAtPx(300, 270);
        NpcFrame();
        if (f == 0 && c.state != 0 && n.type == c.type) {
          n.state = c.state;
          n.stateTimer = 0;
        }
        most = std::max(most, LiveCount());
      }
      if (!full) {
        EXPECT_GT(most, 1) << "with room it spawns something";
        continue;
      }
      for (int i = 1; i < kNpcCount; ++i) {
        ASSERT_EQ(Npcs[i].type, NpcPlaceholder) << "slot " << i;
        ASSERT_EQ(Npcs[i].status, NpcAlive) << "slot " << i;
      }
    }
  }
}

// A child whose parent's slot now holds another character (a new generation) ends as its line
// says instead of following the stranger.
TEST_F(EndgameFaultsTest, ChildrenOfAReusedSlotDoNotFollowTheStranger) {
  SetMap(Room());
  struct Case {
    int parent, child;
    bool ends;  // gone (or falling away) rather than following
  } cases[] = {{NpcWitch, NpcWitchSphere, true},
               {NpcBomber, NpcBomb, true},
               {NpcFinalGuardian, NpcGuardianEye, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("child " + std::to_string(c.child));
    ClearNpcs();
    PlayerAtPx(100, 270);
    Npc& parent = SpawnPx(c.parent, 320, 200, DirLeft, 0, 0, 5);
    Npc* child = SpawnChild(c.child, parent.x, parent.y, 0, 0, DirLeft, &parent, 20);
    ASSERT_NE(child, nullptr);
    NpcFrame();
    ASSERT_EQ(child->status & NpcAlive, NpcAlive) << "it follows its own parent";
    // The parent's slot is freed and taken by a stranger of the same type elsewhere.
    parent.status = 0;
    Npc& stranger = SpawnPx(c.parent, 100, 100, DirLeft, 0, 0, 5);
    ASSERT_EQ(&stranger, &parent);
    NpcFrame();
    EXPECT_EQ((child->status & NpcAlive) == 0 || child->type != c.child, c.ends);
    if (child->status & NpcAlive) {
      EXPECT_GT(std::abs(child->x - stranger.x), Pixels(64));
    }
  }
  // The boss's children: a new boss part in slot 0 is not theirs.
  struct BossCase {
    int child;
    bool falls;  // the platforms fall out of the map instead of vanishing
  } boss_cases[] = {{NpcGuardianOrb, false},
                    {NpcParentOverlay, false},
                    {NpcParentOverlay2, false},
                    {NpcOrbitingPlatform, true}};
  for (const BossCase& c : boss_cases) {
    SCOPED_TRACE("boss child " + std::to_string(c.child));
    ClearNpcs();
    Npc& boss = StandInBoss(320, 150, 301);
    Npc* child = SpawnChild(c.child, boss.x, boss.y, 0, 0, DirLeft, &boss, 80);
    NpcFrame();
    ASSERT_EQ(child->status & NpcAlive, NpcAlive);
    StandInBoss(100, 100, 301);
    NpcFrame();
    if (c.falls) {
      EXPECT_EQ(child->state, 2) << "it falls away";
      EXPECT_EQ(child->traits & TraitSolidHard, 0);
    } else {
      EXPECT_EQ(child->status, 0);
    }
  }
}

}  // namespace

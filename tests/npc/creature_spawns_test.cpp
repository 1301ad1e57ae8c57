// The creatures that make others (shots, bones, riders, bundles, fish, swarm members, parts,
// smoke) in an array with no slot free: nothing is made, nothing already there is touched.
#include <gtest/gtest.h>

#include "creature_fixture.h"
#include "npc/idioms.h"
#include "player/player.h"

namespace {

using CreatureSpawnTest = CreatureTest;

TEST_F(CreatureSpawnTest, SpawnersInAFullArrayMakeNothing) {
  TextMap room(15, "#" + std::string(38, '.') + "#");
  room.push_back(std::string(40, '#'));
  const int spawners[] = {
      NpcBoneThrower,    NpcLeapingShooter,   NpcHoveringLeaper,       NpcAmbushShooter,
      NpcFlyingGrunt,    NpcArmouredThrower,  NpcRiderMount,           NpcRiderGunner,
      NpcGunner,         NpcFlyingFishSource, NpcShootingFlyingHopper, NpcBossLikeBrute,
      NpcFallingGiant,   NpcScriptedHeavy,    NpcBigGrabber,           NpcBigBrawler,
      NpcSleeper3,       NpcDyingGiant,       NpcCollapsingDebris,     NpcBurstingHeavy,
      NpcScriptedMachine};
  for (int type : spawners) {
    SCOPED_TRACE(kNpcTypeNames[type]);
    SetMap(room);
    ClearNpcs();
    Npc& s = Spawn(type, 20, 12, DirLeft, 0);
    for (int i = 1; i < kNpcCount; ++i) {
      SpawnNpc(NpcPlaceholder, (1 + i % 30) * kTile, 14 * kTile, 0, 0, DirLeft, nullptr, i);
    }
    ASSERT_EQ(LiveCount(), kNpcCount);
    PutPlayer(20, 14, -40, 0);
    s.shake = 16;  // hurt, for the ones that answer a hurt with a spawn
    for (int frame = 0; frame < 400 && s.status != 0; ++frame) {
      if (frame % 50 == 0 && type == NpcScriptedHeavy) s.state = frame % 100 == 0 ? 70 : 20;
      if (frame == 1 && (type == NpcScriptedMachine)) s.state = 10;
      if (frame == 200 && type == NpcBossLikeBrute) s.state = 10;
      NpcFrame();
      GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
    }
    int placeholders = 0;
    for (int i = 1; i < kNpcCount; ++i) placeholders += Npcs[i].type == NpcPlaceholder ? 1 : 0;
    EXPECT_EQ(placeholders, kNpcCount - 1) << "no slot was taken from another character";
  }
}

}  // namespace

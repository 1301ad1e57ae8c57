// The Infirmary Ruins' creatures: the ravager, the swarm and its dying giant, the wisp with its
// orbiters, the ghost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "npc/angle.h"
#include "npc/mid_fixture.h"
#include "npc/routines.h"
#include "player/player.h"
#include "world/camera.h"

namespace {

using GloomTest = MidTest;

TextMap Floor(int width) {
  TextMap rows(8, std::string(width, '.'));
  rows.push_back(std::string(width, '#'));
  return rows;
}

// Asleep until the player is inside 96 px across, 96 px above and 32 px below (or it is hurt);
// then 20 frames of waiting, two hops (vy -1024, 512 across, sound 30) and a lunge at double
// speed with damage 5 (sound 102); each landing plays sound 23, and landing with the player more
// than 144 px away it sleeps again.
TEST_F(GloomTest, TheRavagerHopsTwiceThenLunges) {
  SetMap(Floor(60));
  UseGameRow(NpcRavager);
  Npc& r = Spawn(NpcRavager, 30, 7);
  PlayerFarAway();
  NpcFrames(20);
  const int cx = r.x / kPx, cy = r.y / kPx;
  for (const auto& [dx, dy] : {std::pair{-96, 0}, {96, 0}, {0, -96}, {0, 32}}) {
    PlayerAtPixel(cx + dx, cy + dy);
    NpcFrames(3);
    EXPECT_EQ(r.state, 1) << dx << ", " << dy << ": still asleep";
  }
  PlayerAtPixel(cx - 95, cy + 31);
  NpcFrame();
  ASSERT_EQ(r.state, 2);
  NpcFrames(19);
  EXPECT_EQ(r.state, 2) << "it waits 20 frames";
  Hush();
  NpcFrame();
  EXPECT_EQ(r.state, 3);
  EXPECT_EQ(r.vx, -512);
  EXPECT_EQ(r.vy, -1024 + 64);
  EXPECT_TRUE(Heard(SoundHop));
  struct Leap {
    int32_t vx, vy, damage;
  };
  std::vector<Leap> leaps;
  for (int i = 0; i < 400 && leaps.size() < 4; ++i) {
    const int32_t state = r.state;
    Hush();
    NpcFrame();
    if (state == 2 && r.state == 3) leaps.push_back({r.vx, r.vy, r.contactDamage});
    if (state == 3 && r.state != 3) {
      EXPECT_TRUE(Heard(SoundLanding));
    }
  }
  ASSERT_EQ(leaps.size(), 4u);
  EXPECT_EQ(leaps[0].vx, -512) << "its second hop";
  EXPECT_EQ(leaps[0].damage, 2);
  EXPECT_EQ(leaps[1].vx, -1024) << "then the lunge";
  EXPECT_EQ(leaps[1].vy, -2048 + 64);
  EXPECT_EQ(leaps[1].damage, 5);
  EXPECT_EQ(std::abs(leaps[2].vx), 512) << "and round again (facing the player)";
  EXPECT_EQ(leaps[2].damage, 2);

  // Landing with the player more than 144 px away, it gives up.
  PlayerAtPixel(r.x / kPx + 300, r.y / kPx);
  for (int i = 0; i < 200 && r.state != 1; ++i) NpcFrame();
  EXPECT_EQ(r.state, 1);
}

// A hurt wakes it at once; state 30 puffs eight smoke and wakes it; state 50 knocks it out
// (sound 51): harmless, not shootable, falling at gravity 32.
TEST_F(GloomTest, TheRavagerWakesWhenHurtAndCanBeKnockedOut) {
  SetMap(Floor(40));
  UseGameRow(NpcRavager);
  Npc& r = Spawn(NpcRavager, 20, 7);
  PlayerFarAway();
  NpcFrames(10);
  r.shake = 16;
  NpcFrame();
  EXPECT_EQ(r.state, 2);
  r.state = 30;
  NpcFrame();
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u);
  EXPECT_EQ(r.state, 2);
  Hush();
  r.state = 50;
  r.y -= 32 * kPx;
  r.vy = 0;
  NpcFrame();
  EXPECT_TRUE(Heard(SoundCreatureHurt));
  EXPECT_EQ(r.contactDamage, 0);
  EXPECT_FALSE(r.traits & TraitShootable);
  EXPECT_EQ(r.vy, 32);
  NpcFrame();
  EXPECT_EQ(r.vy, 64);
  EXPECT_TRUE(Same(r.spriteRect, layout::gloom::RavagerLeft(4)));
}

// It steers for the swarm target, 64 a frame on each axis up to 4605; below 100 life it is
// harmless and no longer shootable.
TEST_F(GloomTest, SwarmMembersDriftToTheSharedTarget) {
  SetMap(Floor(40));
  PlayerFarAway();
  UseGameRow(NpcSwarmMember);
  Npc& m = Spawn(NpcSwarmMember, 10, 4);
  SharedTargetPoint = {30 * kTile, 4 * kTile};
  int32_t fastest = 0;
  for (int i = 0; i < 100; ++i) {
    const int32_t vx = m.vx, vy = m.vy;
    NpcFrame();
    EXPECT_TRUE(std::abs(m.vx - vx) == 64 || std::abs(m.vx) == 4605) << m.vx;
    EXPECT_TRUE(std::abs(m.vy - vy) == 64 || std::abs(m.vy) == 4605) << m.vy;
    fastest = std::max(fastest, m.vx);
  }
  EXPECT_EQ(fastest, 4605);
  SharedTargetPoint = {10 * kTile, -400 * kTile};
  for (int i = 0; i < 400; ++i) NpcFrame();
  EXPECT_EQ(m.vy, -4605);
  EXPECT_EQ(m.contactDamage, 2);
  m.life = 99;
  NpcFrame();
  EXPECT_EQ(m.contactDamage, 0);
  EXPECT_FALSE(m.traits & TraitShootable);
}

// It clears the swarm (with smoke) and roars (sound 72), sheds a member every 4 frames for 160
// frames, sinks 1 px every 8 frames for 240 frames with quake 2 and sound 21 every 4, and 60
// frames later is gone with its swarm; meanwhile the swarm's target is far above it.
TEST_F(GloomTest, TheDyingGiantShedsItsSwarmAndSinks) {
  SetMap(Floor(40));
  PlayerFarAway();
  UseGameRow(NpcDyingGiant2);
  UseGameRow(NpcSwarmMember);
  Spawn(NpcSwarmMember, 5, 2, DirLeft, 300);
  Npc& g = Spawn(NpcDyingGiant2, 20, 5);
  Hush();
  NpcFrame();
  EXPECT_TRUE(Heard(SoundBigEnemyDefeated));
  std::vector<Npc*> swarm = LiveOf(NpcSwarmMember);
  ASSERT_EQ(swarm.size(), 1u) << "the old member is gone, one newly shed";
  EXPECT_LT(std::abs(swarm[0]->x - g.x), 17 * kPx);
  EXPECT_LT(SharedTargetPoint.y, -32 * kTile);
  EXPECT_EQ(SharedTargetPoint.x, g.x);
  NpcFrames(159);
  EXPECT_EQ(LiveOf(NpcSwarmMember).size(), 40u);
  const int32_t y = g.y;
  StopQuakes();
  NpcFrame();
  EXPECT_EQ(GameCamera.quake, 2);
  NpcFrames(239);
  EXPECT_EQ(g.y - y, 30 * kPx) << "1 px every 8 frames for 240";
  EXPECT_EQ(LiveOf(NpcSwarmMember).size(), 40u) << "it sheds no more while sinking";
  NpcFrames(59);
  EXPECT_EQ(g.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(g.status, 0);
  EXPECT_TRUE(LiveOf(NpcSwarmMember).empty());
}

// The wisp brings five orbiters at offsets 0, 51, 102, 153, 204 that circle it at 20 px across
// and 32 px down as its counter turns 4 a frame; it waits 50-100 frames, drops at 853 and
// hovers round its height (pull 16, cap 853). With the wisp gone an orbiter chases the player,
// its speeds capped at 2048 across and 512 up and down.
TEST_F(GloomTest, TheWispsOrbitersCircleItThenChaseThePlayer) {
  SetMap(Floor(60));
  PlayerFarAway();
  UseGameRow(NpcWisp);
  UseGameRow(NpcWispOrbiter);
  Npc& w = Spawn(NpcWisp, 20, 3, DirLeft, 170);
  const int32_t y = w.y;
  NpcFrame();
  std::vector<Npc*> orbiters = LiveOf(NpcWispOrbiter);
  ASSERT_EQ(orbiters.size(), 5u);
  const int32_t offsets[] = {0, 51, 102, 153, 204};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(orbiters[i]->counter2, offsets[i]);
  int waited = 1;
  while (w.y == y && waited < 200) {
    const int32_t counter = w.counter1;
    NpcFrame();
    ++waited;
    EXPECT_EQ(w.counter1, (counter + 4) & 0xFF);
    for (Npc* o : orbiters) {
      const int32_t a = o->counter2 + w.counter1;
      EXPECT_EQ(o->x, w.x + AngleSin(a) * 20);
      EXPECT_EQ(o->y, w.y + AngleCos(a) * 32);
    }
  }
  EXPECT_GE(waited, 50);
  EXPECT_LE(waited, 101);
  EXPECT_EQ(w.y - y, 853) << "the drop";
  int32_t fastest = 0;
  for (int i = 0; i < 300; ++i) {
    NpcFrame();
    fastest = std::max(fastest, std::abs(w.vy));
  }
  EXPECT_EQ(fastest, 853);
  EXPECT_LT(std::abs(w.y - y), 48 * kPx);

  w.status = 0;
  PlayerAtPixel(50 * 16, 3 * 16);
  int32_t across = 0, down = 0;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    for (Npc* o : orbiters) {
      across = std::max(across, std::abs(o->vx));
      down = std::max(down, std::abs(o->vy));
    }
  }
  EXPECT_EQ(across, 2048);
  EXPECT_LE(down, 512);
  for (Npc* o : orbiters) EXPECT_GT(o->x, 40 * kTile) << "they have closed on the player";
}

// It drifts left at 128, through walls, until the player is within 128 px across and 96 px up
// or down; then it homes on him, 8 a frame on each axis up to 1024, facing him.
TEST_F(GloomTest, TheGhostDriftsThenHomes) {
  TextMap room(10, std::string(60, '.'));
  for (auto& row : room) row[25] = '#';
  SetMap(room);
  UseGameRow(NpcGhost);
  Npc& g = Spawn(NpcGhost, 30, 5);
  PlayerAtPixel(200, 5 * 16 + 90);
  for (int i = 0; i < 800; ++i) {
    const int32_t x = g.x;
    NpcFrame();
    if (g.state != 1) break;
    EXPECT_EQ(g.x - x, -128);
  }
  EXPECT_LT(g.x, 25 * kTile) << "through the wall";
  ASSERT_EQ(g.state, 10);
  EXPECT_LT(std::abs(g.x - GamePlayer.x), 128 * kPx);
  int32_t fastest = 0;
  int passes = 0;
  for (int i = 0; i < 600; ++i) {
    const int32_t vx = g.vx, x = g.x;
    NpcFrame();
    EXPECT_TRUE(std::abs(g.vx - vx) == 8 || std::abs(g.vx) == 1024) << g.vx;
    EXPECT_EQ(g.direction, GamePlayer.x < x ? DirLeft : DirRight) << "facing him";
    fastest = std::max(fastest, std::abs(g.vx));
    passes += (x < GamePlayer.x) != (g.x < GamePlayer.x) ? 1 : 0;
    EXPECT_LT(std::abs(g.x - GamePlayer.x), 160 * kPx);
  }
  EXPECT_LE(fastest, 1024);
  EXPECT_GE(passes, 2) << "it swings back at him each time it overshoots";
}

}  // namespace

// The final fight: the Seer's minions and their summons, and what the final boss brings in its
// later forms, each with a stand-in boss part 0 where its line depends on one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "npc/routines.h"
#include "player/player.h"

namespace {

using SealFinalTest = EndgameTest;

// The Seal Chamber: 40 tiles across, 20 high, the floor on row 19 (its top at 296 px).
TextMap Chamber() { return BoxRoom(40, 21); }

// Characters of `type` made this frame (they have run their first frame, their state 1).
int Fresh(int type) {
  // A character counts only around the frame it appears, so this has to be called after each
  // single frame; running several at once could let a newcomer's stateTimer pass 1 uncounted.
  int count = 0;
  for (const Npc& n : Npcs) {
    count += (n.status & NpcAlive) && n.type == type && n.state == 1 && n.stateTimer <= 1 ? 1 : 0;
  }
  return count;
}

TEST_F(SealFinalTest, TheCasterIdlesWithoutABossAndFliesAboutItsXAndThePlayersHeight) {
  SetMap(Chamber());
  PlayerAtPx(100, 250);
  Npc& c = SpawnPx(NpcMinionCaster, 400, 100);
  NpcFrames(20);
  EXPECT_EQ(c.state, 1) << "no boss, no fight";
  EXPECT_EQ(c.x, Pixels(400));
  // Two frames follow the boss's arrival before the speeds are read. x 400 is right of the boss's
  // 320, so vx is negative; y 100 is above the player's 250, so vy is positive.
  StandInBoss(320, 150, 104);
  NpcFrame();
  NpcFrame();
  EXPECT_EQ(c.vx, -16) << "beyond the boss's x: 32/16 brings it back";
  EXPECT_EQ(c.vy, 16) << "above the player's height";
}

TEST_F(SealFinalTest, TheCasterSummonsSixAfter150FramesOnceHurtOrAsked) {
  struct Case {
    int32_t player_y;
    int type;
    bool asked;  // by the raider, through the shared point
  } cases[] = {{250, NpcSummonedHopper, false},
               {100, NpcSummonedFlier, false},
               {250, NpcSummonedHopper, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("player at " + std::to_string(c.player_y));
    SetMap(Chamber());
    ClearNpcs();
    Quiet();
    // These two are globals that outlive a case. A leftover fallen minion would switch the caster
    // to the steady summoning of the next test, and a leftover point would ask for a summons by
    // itself.
    DefeatedMinionCount = 0;
    SharedTargetPoint = {};
    PlayerAtPx(100, c.player_y);
    StandInBoss(320, 150, 104);
    Npc& m = SpawnPx(NpcMinionCaster, 320, 150);
    m.surface = 22;
    NpcFrames(2);
    // Asking is done by writing 10 to the shared point's x, the value the raider writes in its own
    // test; the other trigger is the loss of 21 life.
    if (c.asked) {
      SharedTargetPoint.x = 10;
    } else {
      m.life -= 21;
    }
    NpcFrames(149);
    EXPECT_EQ(LiveOfType(c.type), 0) << "150 frames first";
    std::vector<int> at;
    for (int t = 0; t < 60; ++t) {
      // The player is put back before each frame because his height picks the summons: 250, below
      // the caster, brings hoppers and 100, above it, brings fliers.
      PlayerAtPx(100, c.player_y);
      NpcFrame();
      if (Fresh(c.type) > 0) at.push_back(t);
    }
    ASSERT_EQ(at.size(), 6u);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 6);
    EXPECT_TRUE(Played(SoundEnemyShot));
    EXPECT_EQ(SharedTargetPoint.x, 0) << "it clears the raider's word when it reacts";
    for (const Npc& n : Npcs) {
      if ((n.status & NpcAlive) && n.type == c.type) {
        EXPECT_EQ(n.surface, 22) << "its sheet";
      }
    }
  }
}

TEST_F(SealFinalTest, OnceAMinionHasFallenTheCasterSummonsEvery24FramesOr10WithTheBooster) {
  struct Case {
    uint32_t equipment;
    int every;
  } cases[] = {{0, 24}, {EquipDirectionalBooster, 10}};
  for (const Case& c : cases) {
    SetMap(Chamber());
    ClearNpcs();
    PlayerAtPx(100, 250);
    GamePlayer.equipment = c.equipment;
    StandInBoss(320, 150, 104);
    DefeatedMinionCount = 1;
    SpawnPx(NpcMinionCaster, 320, 150);
    NpcFrame();
    std::vector<int> at;
    for (int t = 0; t < 100; ++t) {
      PlayerAtPx(100, 250);
      NpcFrame();
      if (Fresh(NpcSummonedHopper) > 0) at.push_back(t);
    }
    // The time of the first summons is left open and only the gaps are compared; two gaps of 24
    // take 48 of the 100 frames.
    ASSERT_GE(at.size(), 3u) << c.every;
    EXPECT_EQ(at[1] - at[0], c.every);
    EXPECT_EQ(at[2] - at[1], c.every);
  }
}

TEST_F(SealFinalTest, MinionsGiveUpWhenTheBossIsGoneOrTheirLifeRunsLow) {
  struct Case {
    int type;
    int32_t threshold;
  } cases[] = {{NpcMinionCaster, 400}, {NpcMinionRaider, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Its own life.
    SetMap(Chamber());
    ClearNpcs();
    DefeatedMinionCount = 0;
    PlayerAtPx(100, 250);
    StandInBoss(320, 150, 104);
    Npc& m = SpawnPx(c.type, 300, 150);
    // Sixty frames take the raider past its flickering entrance, so it gives up from its normal
    // fight. The limit is strict: a caster with 400 life fights on and one with 399 gives up.
    NpcFrames(60);
    m.life = c.threshold;
    NpcFrame();
    EXPECT_LT(m.state, 100);
    m.life = c.threshold - 1;
    NpcFrame();
    EXPECT_EQ(m.state, 101);
    EXPECT_EQ(DefeatedMinionCount, 1);
    EXPECT_EQ(m.traits & TraitShootable, 0);
    EXPECT_EQ(m.contactDamage, 0);
    NpcFrames(100);
    EXPECT_EQ(DefeatedMinionCount, 1) << "counted once";
    EXPECT_EQ(m.y + m.hitBox.bottom, Pixels(296)) << "it falls to the floor";
    // The boss gone.
    ClearNpcs();
    Npc& n = SpawnPx(c.type, 300, 150);
    NpcFrames(60);
    // The count is not reset after the first half, so this second minion brings it from 1 to 2,
    // this time with its life untouched.
    Boss[0].status = 0;
    NpcFrame();
    EXPECT_EQ(n.state, 101);
    EXPECT_EQ(DefeatedMinionCount, 2);
  }
}

TEST_F(SealFinalTest, TheRaiderFlickersInThenDashesPastAndChargesInTurn) {
  SetMap(Chamber());
  Quiet();
  PlayerAtPx(320, 250);
  StandInBoss(320, 150, 104);
  SpawnPx(NpcShardSwarm, 100, 100);
  Npc& r = SpawnPx(NpcMinionRaider, 100, 200, DirLeft, 0, 0, 10);
  NpcFrame();
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcShardSwarm), 0) << "it clears the shards away";
  EXPECT_EQ(r.traits & TraitShootable, 0);
  RunUntil(r, 20, 60);
  EXPECT_NE(r.traits & TraitShootable, 0);
  NpcFrame();
  NpcFrame();
  ASSERT_EQ(r.state, 31) << "a dash first";
  // Towards a point 160 px beyond the player, at three times the unit speed.
  EXPECT_EQ(r.targetX, GamePlayer.x + Pixels(160));
  // A vector's |x| + |y| is at least its length, so three times the unit speed gives 3 * 511 or
  // more whatever the angle.
  EXPECT_GE(std::abs(r.vx) + std::abs(r.vy), 3 * 511);
  EXPECT_GT(r.vx, 0);
  EXPECT_NE(r.traits & TraitIgnoreMap, 0) << "heading for the map's centre";
  RunUntil(r, 20, 200);
  NpcFrame();
  NpcFrame();
  ASSERT_EQ(r.state, 41) << "then a charge";
  EXPECT_EQ(r.contactDamage, 4);
  EXPECT_TRUE(Played(SoundHoverWings));
  // Hurt while charging: knocked back, and it lands before its next turn.
  const int32_t vx = r.vx;
  // Writing shake makes the raider act as if it had just been hit. It leaves the charge at half
  // its speed, reversed, and loses its contact damage at once.
  r.shake = 16;
  NpcFrame();
  EXPECT_EQ(r.state, 45);
  EXPECT_EQ(r.vx, -vx / 2);
  EXPECT_EQ(r.contactDamage, 0);
  RunUntil(r, 20, 300);
  EXPECT_EQ(r.y + r.hitBox.bottom, Pixels(296));
}

TEST_F(SealFinalTest, TheRaiderAsksTheCasterEachTimeItLoses50Life) {
  SetMap(Chamber());
  PlayerAtPx(320, 250);
  StandInBoss(320, 150, 104);
  Npc& r = SpawnPx(NpcMinionRaider, 100, 200);
  RunUntil(r, 20, 100);
  SharedTargetPoint.x = 0;
  r.life -= 49;
  NpcFrame();
  EXPECT_EQ(SharedTargetPoint.x, 0);
  r.life -= 1;
  NpcFrame();
  EXPECT_EQ(SharedTargetPoint.x, 10);
  SharedTargetPoint.x = 0;
  // The count restarts at each request: 49 lost is silent, the 50th asks, and these 30 make 80 in
  // total but only 30 since the request.
  r.life -= 30;
  NpcFrame();
  EXPECT_EQ(SharedTargetPoint.x, 0) << "50 since the last time it asked";
}

TEST_F(SealFinalTest, SummonedHoppersGrow16FramesHopFiveTimesAndDropOutOfTheMap) {
  SetMap(Chamber());
  PlayerAtPx(100, 288);
  Npc& h = SpawnPx(NpcSummonedHopper, 320, 288);
  NpcFrames(15);
  EXPECT_EQ(h.traits & TraitShootable, 0) << "harmless while it grows";
  EXPECT_EQ(h.contactDamage, 0);
  NpcFrame();
  EXPECT_NE(h.traits & TraitShootable, 0);
  EXPECT_EQ(h.contactDamage, 2);
  int hops = 0, frames = 0, rest = 0, longest_rest = 0;
  while ((h.status & NpcAlive) && frames < 2000) {
    const int32_t state = h.state;
    NpcFrame();
    ++frames;
    // A hop is counted on the one frame that goes from state 10 to 11. Its vy already holds a step
    // of gravity, -1536 + 64, and its vx points at the player.
    if (state == 10 && h.state == 11) {
      ++hops;
      EXPECT_EQ(h.vy, -1536 + 64);
      EXPECT_EQ(h.vx, h.x < GamePlayer.x ? 512 : -512);
    }
    // rest is the run of frames in state 12 and drops to 0 in any other state, so longest_rest is
    // the longest single pause, not the sum.
    rest = h.state == 12 ? rest + 1 : 0;
    longest_rest = std::max(longest_rest, rest);
  }
  EXPECT_EQ(hops, 5);
  EXPECT_EQ(longest_rest, 10);
  EXPECT_EQ(h.status, 0) << "out of the map";
}

TEST_F(SealFinalTest, SummonedFliersGrowThenFlyAlongTheirFacingBobbingTillTheyLeave) {
  SetMap(Chamber());
  Npc& f = SpawnPx(NpcSummonedFlier, 300, 150, DirRight);
  NpcFrames(16);
  EXPECT_EQ(f.x, Pixels(300)) << "still while it grows";
  EXPECT_NE(f.traits & TraitShootable, 0);
  NpcFrame();
  EXPECT_EQ(f.vx, 16);
  EXPECT_EQ(f.vy, 0) << "level with its start: pull 64 does nothing";
  int32_t highest = f.y, lowest = f.y;
  int frames = 0;
  while ((f.status & NpcAlive) && frames < 1000) {
    NpcFrame();
    ++frames;
    // y grows downwards, so highest is the smallest y. It has to stay at the start height, which
    // means the bobbing lies wholly at or below that line.
    highest = std::min(highest, f.y);
    lowest = std::max(lowest, f.y);
  }
  EXPECT_EQ(f.status, 0) << "gone once it leaves the map";
  EXPECT_EQ(highest, Pixels(150)) << "it never rose above its start";
}

TEST_F(SealFinalTest, OrbsCircleTheBossOutTo304AndOpenToShotsWhileItCirclesTheRoom) {
  SetMap(Chamber());
  Quiet();
  Npc& boss = StandInBoss(320, 160, 301);
  // A full turn is 256 in these values. With 512 taken off, the second four are 32, 96, 160 and
  // 224, midway between the first four, which makes eight angles 32 apart.
  for (int dir : {0, 64, 128, 192, 544, 608, 672, 736}) {
    SpawnNpc(NpcGuardianOrb, boss.x, boss.y, 0, 0, dir, &boss, 90);
  }
  NpcFrame();
  std::vector<Npc*> orbs;
  for (Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcGuardianOrb) orbs.push_back(&n);
  }
  ASSERT_EQ(orbs.size(), 8u);
  // Eight evenly round it: their angles an eighth of a turn apart.
  std::vector<int32_t> angles;
  // counter1 runs from 0 to 1023 for a turn, so dividing by 128 gives the eighth an orb is in.
  // Each eighth must hold exactly one.
  for (Npc* o : orbs) angles.push_back(o->counter1 / 128);
  std::sort(angles.begin(), angles.end());
  EXPECT_EQ(angles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(orbs[0]->contactDamage, 14);
  int32_t widest = 0;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    widest = std::max(widest, orbs[0]->counter2);
  }
  EXPECT_EQ(widest, 320);
  EXPECT_EQ(orbs[0]->counter2, 304) << "it settles";
  const int32_t dx = orbs[2]->x - boss.x, dy = orbs[2]->y - boss.y;
  // 304 / 4 = 76. The sum of both distances runs from 76 px on an axis to about 107 px on a
  // diagonal, which is why 32 px of play is allowed.
  EXPECT_NEAR(std::abs(dx) + std::abs(dy), Pixels(76), Pixels(32)) << "about 76 px out";
  EXPECT_EQ(orbs[0]->traits & TraitShootable, 0);
  const int32_t a = orbs[0]->counter1;
  NpcFrame();
  EXPECT_EQ(orbs[0]->counter1, (a + 2) & 1023);

  boss.state = 311;
  NpcFrame();
  EXPECT_NE(orbs[0]->traits & TraitShootable, 0);
  EXPECT_EQ(orbs[0]->life, 1000);
  // 899 means 101 of the orb's 1000 life is gone, enough to burst it. The later checks use
  // orbs[1], which is still whole.
  orbs[0]->life = 899;
  NpcFrame();
  EXPECT_EQ(orbs[0]->traits & TraitShootable, 0) << "burst";
  EXPECT_EQ(orbs[0]->contactDamage, 0);
  EXPECT_TRUE(Played(SoundEnemyDefeated));
  EXPECT_GE(LiveOfType(NpcSmoke), 32);
  boss.state = 402;
  NpcFrame();
  EXPECT_EQ(orbs[1]->traits & TraitShootable, 0) << "closed again past 401";
  const int32_t b = orbs[1]->counter1;
  NpcFrame();
  EXPECT_EQ(orbs[1]->counter1, (b + 4) & 1023) << "faster in its last form";
  boss.state = 1000;
  NpcFrames(32);
  EXPECT_EQ(LiveOfType(NpcGuardianOrb), 0) << "gone at its defeat";
}

TEST_F(SealFinalTest, OverlaysStayOnTheBossAndGoAfter100Frames) {
  SetMap(Chamber());
  Npc& boss = StandInBoss(320, 160, 301);
  Npc* body = SpawnNpc(NpcParentOverlay, boss.x, boss.y, 0, 0, 0, &boss, 24);
  Npc* left = SpawnNpc(NpcParentOverlay2, boss.x - Pixels(24), boss.y - Pixels(36), 0, 0, DirLeft,
                       &boss, 32);
  Npc* right = SpawnNpc(NpcParentOverlay2, boss.x + Pixels(24), boss.y - Pixels(36), 0, 0, DirRight,
                        &boss, 32);
  ASSERT_TRUE(body && left && right);
  // Moving the boss after the spawn shows that the overlays take their place from it and not from
  // where they were made: the two at the sides keep 24 px across and 36 px up.
  boss.x += Pixels(10);
  NpcFrame();
  EXPECT_EQ(body->x, boss.x);
  EXPECT_EQ(left->x, boss.x - Pixels(24));
  EXPECT_EQ(right->x, boss.x + Pixels(24));
  EXPECT_EQ(right->y, boss.y - Pixels(36));
  NpcFrames(99);
  EXPECT_EQ(LiveOfType(NpcParentOverlay) + LiveOfType(NpcParentOverlay2), 3);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcParentOverlay) + LiveOfType(NpcParentOverlay2), 0);
  // A stranger in the boss's place is not followed.
  Npc* orphan = SpawnNpc(NpcParentOverlay, boss.x, boss.y, 0, 0, 0, &boss, 24);
  StandInBoss(100, 100, 301);  // a new boss part: another generation
  NpcFrame();
  EXPECT_EQ(orphan->status, 0);
}

TEST_F(SealFinalTest, PlatformsOrbitOutTo448LetThePlayerUpThroughAndFallAtTheEnd) {
  SetMap(Chamber());
  Npc& boss = StandInBoss(320, 160, 411);
  for (int dir = 0; dir < 256; dir += 32) {
    SpawnNpc(NpcOrbitingPlatform, boss.x, boss.y, 0, 0, dir, &boss, 80);
  }
  Npc* p = FirstOfType(NpcOrbitingPlatform, 80);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(LiveOfType(NpcOrbitingPlatform), 8);
  PlayerAtPx(20, 20);
  NpcFrames(200);
  EXPECT_EQ(p->counter2, 448);
  EXPECT_NE(p->traits & TraitSolidHard, 0);
  const int32_t a = p->counter1;
  NpcFrame();
  EXPECT_EQ(p->counter1, (a + 1) & 1023);
  boss.state = 422;
  NpcFrame();
  // a was read two frames ago: one step of 1 in the slower state and one of 2 now make 3.
  EXPECT_EQ(p->counter1, (a + 3) & 1023) << "2 steps a frame in its faster states";
  // The player jumping up from below passes through.
  GamePlayer.x = p->x;
  GamePlayer.y = p->y + Pixels(20);
  // From 20 px below, a negative vy carries him up. The platform stops being solid for that and is
  // solid again once he falls, so he can jump through it and land on top.
  GamePlayer.vy = -1000;
  NpcFrame();
  EXPECT_EQ(p->traits & TraitSolidHard, 0);
  GamePlayer.vy = 200;
  NpcFrame();
  EXPECT_NE(p->traits & TraitSolidHard, 0);
  boss.state = 1000;
  int frames = 0;
  while (LiveOfType(NpcOrbitingPlatform) > 0 && frames < 400) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(LiveOfType(NpcOrbitingPlatform), 0) << "they fall out of the map";
}

TEST_F(SealFinalTest, ARisingSpikeRises32PixelsOver128FramesThenHurts) {
  SetMap(Chamber());
  Npc& s = SpawnPx(NpcRisingSpike, 200, 336, DirLeft, 0, 0, 384);
  NpcFrames(127);
  EXPECT_EQ(s.contactDamage, 0);
  // It rises a quarter of a pixel a frame on average, but in whole pixels: 127 / 4 = 31, and the
  // 128th frame completes 32.
  EXPECT_EQ(s.y, Pixels(336) - Pixels(31));
  NpcFrame();
  EXPECT_EQ(s.y, Pixels(336) - Pixels(32));
  EXPECT_EQ(s.contactDamage, 2);
  NpcFrames(50);
  EXPECT_EQ(s.y, Pixels(336) - Pixels(32)) << "then it stands";
}

TEST_F(SealFinalTest, TheFlyingArcherEntersShootsAlongItsFacingAndLeaves) {
  SetMap(Chamber());
  PlayerAtPx(60, 280);
  Npc& a = SpawnPx(NpcFlyingArcher, 624, 100, DirLeft);
  a.surface = 22;
  NpcFrame();
  EXPECT_EQ(a.targetX, Pixels(624 - 128)) << "its point 128 px in";
  EXPECT_EQ(a.vx, -42);
  EXPECT_EQ(a.vy, -42);
  EXPECT_GE(a.counter1, 0);
  EXPECT_LE(a.counter1, 300) << "it hovers 0-300 frames";
  // The player comes near: it stops hovering, flickers 30 frames and shoots.
  a.counter1 = 1000;
  NpcFrames(60);
  PlayerAtPx(a.x / kPx - 100, a.y / kPx + 10);
  NpcFrame();
  ASSERT_EQ(a.state, 10);
  NpcFrames(29);
  EXPECT_EQ(LiveOfType(NpcArrow), 0);
  NpcFrame();
  Npc* arrow = FirstOfType(NpcArrow);
  ASSERT_NE(arrow, nullptr);
  EXPECT_GE(arrow - Npcs, 409);
  EXPECT_EQ(arrow->vx, -2048);
  EXPECT_EQ(arrow->surface, 22) << "drawn from the archer's sheet";
  NpcFrames(39);
  EXPECT_EQ(a.state, 20);
  NpcFrame();
  EXPECT_EQ(a.state, 30);
  const int32_t vx = a.vx;
  NpcFrame();
  // Leftward speeds are negative, so std::max holds the limit: -1008 - 32 = -1040 becomes -1024.
  EXPECT_EQ(a.vx, std::max(vx - 32, -1024)) << "off along its facing, gaining 32 a frame";
  int frames = 0;
  while (a.type == NpcFlyingArcher && frames < 400) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(a.type, NpcDeathMarker) << "off the map";
}

}  // namespace

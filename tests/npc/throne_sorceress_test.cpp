// The sorceress and her serpents, bats and trails; the patrolling core's small serpents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "npc/routines.h"
#include "player/player.h"

namespace {

using ThroneSorceressTest = EndgameTest;

// A hall 40 tiles across, the floor on row 12 (its top at 184 px).
TextMap Hall() { return BoxRoom(40, 14); }

// Trails made this frame: they have run their first frame only.
int NewTrails(int type) {
  int count = 0;
  for (const Npc& n : Npcs) {
    // All these values hold together only at a trail's start, so those still burning from earlier
    // frames are left out.
    count += (n.status & NpcAlive) && n.type == type && n.state == 1 && n.animFrame == 0 &&
                     n.animTimer == 0
                 ? 1
                 : 0;
  }
  return count;
}

TEST_F(ThroneSorceressTest, SheFlickersInDropsAndSendsTwoSerpentsAfter80FramesOrTwentyDamage) {
  SetMap(Hall());
  Quiet();
  PlayerAtPx(200, 176);
  Npc& s = SpawnPx(NpcSorceressMiniBoss, 320, 100);
  // Runs frames 1 to 49; the 50th, after the loop, makes her shootable and starts her fall, which
  // gains 128 a frame.
  for (int f = 1; f < 50; ++f) {
    NpcFrame();
    EXPECT_EQ(s.traits & TraitShootable, 0);
    EXPECT_EQ(s.contactDamage, 0);
    EXPECT_EQ(s.y, Pixels(100)) << "she flickers in where she is";
    EXPECT_EQ(SharedTargetPoint.x, s.x);
  }
  NpcFrame();
  EXPECT_NE(s.traits & TraitShootable, 0);
  EXPECT_EQ(s.contactDamage, 3);
  EXPECT_EQ(s.vy, 128);
  NpcFrame();
  EXPECT_EQ(s.vy, 256);
  int frames = 0;
  while (s.state != 11 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(s.state, 11) << "landed, facing the player";
  EXPECT_EQ(s.direction, DirLeft);
  // Counted from the frame that set state 11: 79 more bring nothing, the 80th brings the pair.
  NpcFrames(79);
  EXPECT_EQ(LiveOfType(NpcFireSerpent), 0);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcFireSerpent), 2) << "after 80 frames";
  EXPECT_TRUE(Played(SoundLeap));
  std::vector<int32_t> phases;
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcFireSerpent) {
      EXPECT_EQ(n.direction, DirLeft);
      phases.push_back(n.counter1);
    }
  }
  ASSERT_EQ(phases.size(), 2u);
  EXPECT_EQ(std::abs(phases[0] - phases[1]), 128) << "the second sways a half turn apart";

  // The next cycle: twenty damage bring the serpents early.
  frames = 0;
  while (s.state != 11 && frames < 400) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(s.state, 11);
  NpcFrames(10);
  // Serpents from the first cycle may still be alive, so the new pair is counted on top of them.
  const int serpents = LiveOfType(NpcFireSerpent);
  // 21 is just over the twenty, and only ten frames in, the 80-frame wait cannot be what sends
  // them.
  s.life -= 21;
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcFireSerpent), serpents + 2);
}

TEST_F(ThroneSorceressTest, EveryThirdCycleARingOfSixteenBatsAndBetweenCyclesANewSpot) {
  SetMap(Hall());
  Quiet();
  PlayerAtPx(200, 176);
  Npc& s = SpawnPx(NpcSorceressMiniBoss, 320, 160);
  s.counter1 = 2;  // her next cycle is the third
  int frames = 0;
  while (LiveOfType(NpcSorceressBat) == 0 && frames < 300) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(LiveOfType(NpcSorceressBat), 16);
  EXPECT_TRUE(Played(SoundSpellFlash));
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcSorceressBat) {
      // The sum of both axes depends on the angle: a speed of 1024 gives 1024 along an axis and
      // about 1448, or 2 * 724, on a diagonal. 511 in place of 512 allows for rounding.
      const int32_t speed = std::abs(n.vx) + std::abs(n.vy);
      EXPECT_GE(speed, 2 * 511);  // a ring at twice the unit speed
      EXPECT_LE(speed, 2 * 724);
    }
  }
  EXPECT_EQ(LiveOfType(NpcFireSerpent), 0) << "bats instead of serpents";

  for (int cycle = 0; cycle < 6; ++cycle) {
    while (s.state != 20 && frames < 3000) {
      NpcFrame();
      ++frames;
    }
    Quiet();
    NpcFrame();
    EXPECT_EQ(s.traits & TraitShootable, 0) << "she fades out";
    // The shared point is her next spot while she fades out.
    const SharedPoint spot = SharedTargetPoint;
    EXPECT_EQ(spot.x % kTile, 0);
    EXPECT_GE(spot.x / kTile, 5);
    EXPECT_LE(spot.x / kTile, 35);
    // Integer division drops the part below a tile, so y may lie anywhere from 5 tiles to just
    // under 8.
    EXPECT_GE(spot.y / kTile, 5);
    EXPECT_LE(spot.y / kTile, 7);
    while (s.state == 20 && frames < 3000) {
      NpcFrame();
      ++frames;
    }
    // The spot was copied while she was fading, so it keeps the announced place even if the shared
    // point has moved since.
    EXPECT_EQ(s.x, spot.x);
    EXPECT_EQ(s.y, spot.y);
    EXPECT_TRUE(Played(SoundConfirm));
  }
}

TEST_F(ThroneSorceressTest, SerpentsTravelAlongTheirFacingSwayingOutTo128And64Pixels) {
  struct Case {
    int type, trail;
    int32_t across, down;  // the sway's reach, pixels
  } cases[] = {{NpcFireSerpent, NpcFireTrail, 128, 64},
               {NpcSmallFireSerpent, NpcSmallFireTrail, 4, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    TextMap wide(20, std::string(200, '.'));
    SetMap(wide);
    ClearNpcs();
    Npc& s = SpawnPx(c.type, 3000, 150, DirLeft, 0, 0, 10);
    int32_t most_across = 0, most_down = 0;
    for (int f = 1; f <= 200; ++f) {
      NpcFrame();
      // 1024 units are 2 px, so 200 frames take the point 400 px, from 3000 to 2600, well inside
      // the 200-tile map.
      EXPECT_EQ(s.targetX, Pixels(3000) - f * 1024) << "its point travels 2 px a frame";
      EXPECT_EQ(NewTrails(c.trail), 1) << "a trail every frame";
      most_across = std::max(most_across, std::abs(s.x - s.targetX));
      most_down = std::max(most_down, std::abs(s.y - s.targetY));
    }
    // The peak may fall between two frames, so the widest offset may be 2 px short across and 1 px
    // down: 126 to 128 and 63 to 64 for the big serpent.
    EXPECT_LE(most_across, Pixels(c.across));
    EXPECT_GE(most_across, Pixels(c.across) - 2 * kPx);
    EXPECT_LE(most_down, Pixels(c.down));
    EXPECT_GE(most_down, Pixels(c.down) - kPx);
  }
  // Leaving the map, it leaves a death marker.
  SetMap(Hall());
  ClearNpcs();
  Npc& s = SpawnPx(NpcSmallFireSerpent, 30, 100, DirLeft);
  // From 30 px at 2 px a frame the point reaches 0 after 15 frames; 40 leave room for the sway.
  NpcFrames(40);
  EXPECT_EQ(s.type, NpcDeathMarker);
}

// The large trail lives 12 frames and the small one 3; each is gone on the next.
TEST_F(ThroneSorceressTest, TrailsBurnThreeFrames) {
  SetMap(Hall());
  struct Case {
    int type, frames;
  } cases[] = {{NpcFireTrail, 12}, {NpcSmallFireTrail, 3}};
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& t = SpawnPx(c.type, 100, 100);
    NpcFrames(c.frames);
    EXPECT_EQ(t.status, NpcAlive) << c.type;
    NpcFrame();
    EXPECT_EQ(t.status, 0) << c.type;
  }
}

TEST_F(ThroneSorceressTest, BatsTurnAtWallsReboundAt512AndLast250Frames) {
  SetMap(Hall());
  Npc& b = SpawnPx(NpcSorceressBat, 300, 100, DirLeft, -700, 300);
  NpcFrame();
  EXPECT_EQ(b.x, Pixels(300) - 700);
  EXPECT_EQ(b.direction, DirLeft);
  // Contacts are set by hand, so no real wall is needed. A wall reverses vx, -700 to 700, while
  // the floor turns a vy of 300 into a fixed -512, not -300.
  b.hitFlags = HitLeftWall;
  ActNpcs();
  EXPECT_EQ(b.vx, 700);
  EXPECT_EQ(b.direction, DirRight);
  b.hitFlags = HitFloor;
  ActNpcs();
  EXPECT_EQ(b.vy, -512);
  b.hitFlags = HitCeiling;
  ActNpcs();
  EXPECT_EQ(b.vy, 512);
  // A trail every fourth frame.
  ClearNpcs();
  Npc& c = SpawnPx(NpcSorceressBat, 300, 100, DirLeft, 0, 0);
  int trails = 0;
  for (int f = 1; f <= 250; ++f) {
    NpcFrame();
    trails += NewTrails(NpcFireTrail);
  }
  // 250 / 4 is 62 in whole numbers: frames 249 and 250 add no trail.
  EXPECT_EQ(trails, 250 / 4);
  EXPECT_EQ(c.type, NpcSorceressBat);
  NpcFrame();
  EXPECT_EQ(c.type, NpcDeathMarker);
}

}  // namespace

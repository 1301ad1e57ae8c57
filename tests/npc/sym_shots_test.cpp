// The enemy shots of the symbols sheet: how far and how long each flies, how it ends on the
// map and at the end of its life, the waves gathering speed, the bolt along its four
// directions, the bouncing shot and the buzzing energy shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "npc/sym_fixture.h"
#include "projectiles/caret.h"

namespace {

using SymShotsTest = SymTest;

// Open air, 60 tiles across: nothing to meet.
const TextMap kOpen = {std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),
                       std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),
                       std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),
                       std::string(60, '.'), std::string(60, '.'), std::string(60, '.')};

// A closed room 20 x 12 with walls all round.
const TextMap kRoom = {"####################", "#..................#", "#..................#",
                       "#..................#", "#..................#", "#..................#",
                       "#..................#", "#..................#", "#..................#",
                       "#..................#", "#..................#", "####################"};

std::tuple<int32_t, int32_t, int32_t, int32_t> Key(const Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

struct StraightCase {
  int type;
  int lifetime;
  bool ends_as_marker;
  Rect (*picture)(int);
  int frames;
};

const StraightCase kStraight[] = {
    {NpcEnemyShot, 150, false, layout::npcsym::EnemyShot, 2},
    {NpcEnemyShotLong, 300, false, layout::npcsym::EnemyShotLong, 4},
    {NpcEnemyShot3, 300, false, layout::npcsym::EnemyShot3, 3},
    {NpcEnemyShot4, 300, false, layout::npcsym::EnemyShot4, 2},
    {NpcEnemyShot5, 300, false, layout::npcsym::EnemyShot5, 3},
    {NpcEnemyShot6, 150, true, layout::npcsym::EnemyShot6, 2},
    {NpcEnemyShot7, 300, false, layout::npcsym::EnemyShot7, 4},
    {NpcEnemyFireball, 300, false, layout::npcsym::Fireball, 3},
};

// Each flies by its velocity for exactly its lifetime, cycling its own pictures, and then ends
// quietly (no puff): vanishing, or as a death marker where the line says so.
TEST_F(SymShotsTest, StraightShotsFlyTheirLifetimeThenEnd) {
  SetMap(kOpen);
  PlayerFarAway();
  for (const StraightCase& c : kStraight) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ClearNpcs();
    ClearCarets();
    Npc& shot = Launch(c.type, 3, 6, 100, -20);
    const int32_t x0 = shot.x, y0 = shot.y;
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> shown;
    for (int frame = 1; frame <= c.lifetime; ++frame) {
      NpcFrame();
      ASSERT_EQ(shot.type, c.type) << "frame " << frame;
      ASSERT_EQ(shot.status, NpcAlive) << "frame " << frame;
      shown.insert(Key(shot.spriteRect));
    }
    EXPECT_EQ(shot.x, x0 + c.lifetime * 100);
    EXPECT_EQ(shot.y, y0 - c.lifetime * 20);
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected;
    for (int f = 0; f < c.frames; ++f) expected.insert(Key(c.picture(f)));
    EXPECT_EQ(shown, expected);
    NpcFrame();
    if (c.ends_as_marker) {
      EXPECT_EQ(shot.type, NpcDeathMarker);
      EXPECT_EQ(shot.status, NpcAlive);
    } else {
      EXPECT_EQ(shot.status, 0);
    }
    EXPECT_EQ(CaretsOfType(CaretPuff), 0) << "no puff when it simply runs out";
  }
}

// Flown at a wall each bursts with a puff the frame after the map pass finds it touching.
TEST_F(SymShotsTest, StraightShotsBurstWhereTheyMeetTheMap) {
  SetMap(kRoom);
  PlayerFarAway();
  for (const StraightCase& c : kStraight) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ClearNpcs();
    ClearCarets();
    Npc& shot = Launch(c.type, 15, 5, 600, 0);
    int frames = 0;
    uint32_t flags_before_end = 0;
    while (shot.status == NpcAlive && shot.type == c.type && frames < 60) {
      flags_before_end = shot.hitFlags;
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(shot.status, 0) << "a burst shot leaves no marker";
    EXPECT_TRUE(flags_before_end & HitRightWall);
    EXPECT_EQ(CaretsOfType(CaretPuff), 1);
    // From 240 px to the wall's face at 296 px, less its 6 px box, at 600 a frame; then the
    // frame that reads the contact.
    EXPECT_LE(frames, (296 - 240 - 6) * kPx / 600 + 3);
  }
}

// The sixth shot goes half as fast while the map pass finds it in water.
TEST_F(SymShotsTest, TheSixthShotIsHalfAsFastInWater) {
  SetMap({"..........", "wwwwwwwwww", "wwwwwwwwww", ".........."});
  PlayerFarAway();
  Npc& wet = Launch(NpcEnemyShot6, 2, 1, 400, 0);
  NpcFrame();  // the first frame, before the map pass has seen the water
  ASSERT_TRUE(wet.hitFlags & HitWater);
  const int32_t x = wet.x;
  NpcFrame();
  EXPECT_EQ(wet.x, x + 200);
  Npc& dry = Launch(NpcEnemyShot, 2, 1, 400, 0, DirLeft, 1);
  NpcFrame();
  const int32_t dry_x = dry.x;
  NpcFrame();
  EXPECT_EQ(dry.x, dry_x + 400) << "the plain shot takes no notice of water";
}

// Speeds up leftwards by 32 a frame to 1024 and never moves up or down; after 300 frames it
// ends as a death marker; on the map it bursts.
TEST_F(SymShotsTest, TheLeftwardShotSpeedsUpLevelAndLasts300Frames) {
  SetMap(kOpen);
  PlayerFarAway();
  Npc& shot = Launch(NpcLeftwardShot, 58, 6, 0, 300);
  const int32_t y = shot.y;
  for (int frame = 1; frame <= 40; ++frame) {
    NpcFrame();
    EXPECT_EQ(shot.vx, frame <= 32 ? -32 * frame : -1024) << frame;
    EXPECT_EQ(shot.y, y);
  }
  // Back to the far right, so that 300 frames stay inside the 60 tiles.
  shot.x = 58 * kTile;
  NpcFrames(260);
  EXPECT_EQ(shot.type, NpcLeftwardShot);
  NpcFrame();
  EXPECT_EQ(shot.type, NpcDeathMarker);

  SetMap(kRoom);
  ClearNpcs();
  Npc& near_wall = Launch(NpcLeftwardShot, 3, 5, -600, 0);
  NpcFrames(60);
  EXPECT_EQ(near_wall.status, 0);
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
}

// Gravity 42; each landing throws it back up at -1024; a wall ends it with a puff; otherwise
// it goes after 250 frames.
TEST_F(SymShotsTest, TheBouncingShotHopsAlongTheFloor) {
  const TextMap floor = {std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),
                         std::string(60, '.'), std::string(60, '.'), std::string(60, '#')};
  SetMap(floor);
  PlayerFarAway();
  Npc& shot = Launch(NpcBouncingShot, 2, 3, 100, 0);
  NpcFrame();
  EXPECT_EQ(shot.vy, 42);
  int bounces = 0;
  for (int frame = 2; frame <= 250; ++frame) {
    const bool on_floor = (shot.hitFlags & HitFloor) != 0;
    const int32_t vy = shot.vy;
    NpcFrame();
    ASSERT_EQ(shot.status, NpcAlive) << frame;
    if (on_floor) {
      EXPECT_EQ(shot.vy, -1024);
      ++bounces;
    } else if (shot.hitFlags & HitFloor) {
      // The map pass stopped it on this frame's landing.
    } else {
      EXPECT_EQ(shot.vy, std::min(vy + 42, 1535));
    }
  }
  EXPECT_GE(bounces, 4);
  NpcFrame();
  EXPECT_EQ(shot.status, 0);
  EXPECT_EQ(CaretsOfType(CaretPuff), 0);

  SetMap(kRoom);
  ClearNpcs();
  Npc& at_wall = Launch(NpcBouncingShot, 17, 9, 700, 0);
  NpcFrames(20);
  EXPECT_EQ(at_wall.status, 0);
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
}

// The wave gathers speed along its facing from its first frame, the delayed wave rightwards
// after 20 frames; both rattle (sound 46) on their first frame and every fourth after, pass
// and last 100 frames.
TEST_F(SymShotsTest, WavesGatherSpeedRattleAndLast100Frames) {
  SetMap(kRoom);
  PlayerFarAway();
  struct Case {
    int type;
    int direction;
    int32_t vx0;
    int wait;
    int32_t push;
  } cases[] = {{NpcEnemyWaveShot, DirLeft, 0, 0, -32},
               {NpcEnemyWaveShot, DirRight, 0, 0, 32},
               {NpcDelayedWave, DirLeft, -1024, 20, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " direction " + std::to_string(c.direction));
    ClearNpcs();
    Npc& wave = Launch(c.type, 10, 5, c.vx0, 0, c.direction);
    for (int frame = 1; frame <= 100; ++frame) {
      Hush();
      NpcFrame();
      ASSERT_EQ(wave.status, NpcAlive) << frame;
      const int32_t pushed = frame > c.wait ? frame - c.wait : 0;
      EXPECT_EQ(wave.vx, c.vx0 + c.push * pushed) << frame;
      EXPECT_EQ(Heard(SoundRattle), frame % 4 == 1) << frame;
    }
    NpcFrame();
    EXPECT_EQ(wave.status, 0);
  }
}

// A bolt at 4096 along each of its four directions with a drift of at most 128 across; a
// flash and sound 32 as it leaves; it ends on the first surface ahead of it (puff direction 2,
// sound 28), not on one behind it; one that leaves the map is gone.
TEST_F(SymShotsTest, BoltsFlyAlongTheirDirectionAndEndOnTheSurfaceAhead) {
  struct Case {
    int direction;
    int32_t sx, sy;   // the sign of the speed on each axis; 0 where it drifts
    uint32_t ahead;   // the contact that ends it
    uint32_t behind;  // one that does not
  } cases[] = {{DirLeft, -1, 0, HitLeftWall, HitRightWall},
               {DirUp, 0, -1, HitCeiling, HitFloor},
               {DirRight, 1, 0, HitRightWall, HitLeftWall},
               {DirDown, 0, 1, HitFloor, HitCeiling}};
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    SetMap(kRoom);
    PlayerFarAway();
    ClearNpcs();
    ClearCarets();
    Hush();
    Npc& bolt = Launch(NpcBolt, 10, 6, 0, 0, c.direction);
    ActNpcs();
    EXPECT_EQ(CaretsOfType(CaretShotFlash), 1);
    EXPECT_TRUE(Heard(SoundPistolShot));
    const int32_t along = c.sx != 0 ? bolt.vx : bolt.vy;
    const int32_t across = c.sx != 0 ? bolt.vy : bolt.vx;
    EXPECT_EQ(along, 4096 * (c.sx + c.sy));
    EXPECT_LE(std::abs(across), 128);
    const bool upright = c.sx == 0;
    EXPECT_TRUE(Same(bolt.spriteRect, upright ? layout::npcsym::BoltV(bolt.animFrame)
                                              : layout::npcsym::BoltH(bolt.animFrame)));
    bolt.hitFlags = c.behind;
    ActNpcs();
    EXPECT_EQ(bolt.status, NpcAlive) << "a surface behind it does not stop it";
    bolt.hitFlags = 0;
    Hush();
    int frames = 0;
    while (bolt.status == NpcAlive && frames < 20) {
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(bolt.status, 0);
    EXPECT_TRUE(Heard(SoundShotFizzle));
    int puffs = 0;
    for (const Caret& k : Carets) {
      if ((k.status & 0x80) && k.type == CaretPuff) {
        ++puffs;
        EXPECT_EQ(k.direction, DirRight);
        // Ended against the wall ahead: within a tile of the room's edge on that side.
        if (c.sx < 0) {
          EXPECT_LT(k.x, Tiles(2));
        }
        if (c.sx > 0) {
          EXPECT_GT(k.x, Tiles(18));
        }
        if (c.sy < 0) {
          EXPECT_LT(k.y, Tiles(2));
        }
        if (c.sy > 0) {
          EXPECT_GT(k.y, Tiles(10));
        }
      }
    }
    EXPECT_EQ(puffs, 1);
  }
  // Off the map, with nothing to meet, it is gone rather than flying on for ever.
  SetMap(kOpen);
  ClearNpcs();
  Npc& away = Launch(NpcBolt, 1, 6, 0, 0, DirLeft);
  NpcFrames(10);
  EXPECT_EQ(away.status, 0);
}

// Buzzes (sound 110) on its first frame and every fifth; on the map it breaks into three
// puffs and leaves a death marker.
TEST_F(SymShotsTest, TheEnergyShotBuzzesAndBreaksOnTheMap) {
  SetMap(kRoom);
  PlayerFarAway();
  Npc& shot = Launch(NpcEnergyShot, 4, 6, 1200, 0);
  for (int frame = 1; frame <= 11; ++frame) {
    Hush();
    NpcFrame();
    EXPECT_EQ(Heard(SoundSmallBuzz), frame % 5 == 1) << frame;
  }
  int frames = 0;
  while (shot.type == NpcEnergyShot && frames < 200) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(shot.type, NpcDeathMarker);
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 3u);
}

// The drifter moves by its velocity for 200 frames.
TEST_F(SymShotsTest, TheDrifterDriftsFor200Frames) {
  SetMap(kRoom);
  PlayerFarAway();
  Npc& big = Launch(NpcDrifter, 3, 6, 40, 0);
  const int32_t x0 = big.x;
  NpcFrames(200);
  ASSERT_EQ(big.status, NpcAlive);
  EXPECT_EQ(big.x, x0 + 200 * 40);
  NpcFrame();
  EXPECT_EQ(big.status, 0);
}

}  // namespace

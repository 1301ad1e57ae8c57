// How bullets move, frame by frame: the wave shot's wave, the fireball bouncing down a
// staircase of slopes into a corner, the held bubble drifting home and bursting into a spine,
// the level-3 blade sticking and slashing, the rocket's acceleration, exhaust and blast, and the
// charge shot and the beam against a row of breakable blocks.
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/bullet_fixture.h"
#include "projectiles/caret.h"
#include "world/map.h"

namespace {

// The default room is 24 by 7 tiles, walled all round, with columns 1 to 22 open. Tests that need
// other terrain call SetMap again. They step with BulletFrame, so the player does not act and
// stays where PlaceAt put it.
class BulletMotionTest : public BulletTest {
 protected:
  void SetUp() override {
    BulletTest::SetUp();
    SetMap({
        "########################",
        "#......................#",
        "#......................#",
        "#......................#",
        "#......................#",
        "#......................#",
        "########################",
    });
    PlaceAt(2, 4);
  }
};

// Two shots spawned back to back must have opposite cross speeds on every frame, whatever their
// forward direction.
TEST_F(BulletMotionTest, WaveShotsWaveAndAlternateTheSideTheyStartOn) {
  Bullet& first = Shoot(2, 12 * kTile, 3 * kTile, DirLeft);
  Bullet& second = Shoot(2, 12 * kTile, 3 * kTile, DirRight);
  std::vector<int32_t> first_vy, second_vy, first_vx;
  int32_t last_x = first.x;
  for (int frame = 0; frame < 12; ++frame) {
    BulletFrame();
    first_vy.push_back(first.vy);
    second_vy.push_back(second.vy);
    first_vx.push_back(first.vx);
    // On frame 0 the speed is set but the position is not yet changed; after that each step equals
    // the current vx.
    EXPECT_EQ(first.x - last_x, frame == 0 ? 0 : first.vx) << "it moves from its second frame";
    last_x = first.x;
  }
  // The cross speed flips whenever the age divided by 5 leaves 2: ages 2, 7 and 12.
  const int32_t u = 0x400;
  // Entry k belongs to age k + 1: u at age 1, -u for ages 2 to 6, u for 7 to 11, and -u again at
  // 12.
  EXPECT_EQ(first_vy, (std::vector<int32_t>{u, -u, -u, -u, -u, -u, u, u, u, u, u, -u}));
  EXPECT_EQ(second_vy, (std::vector<int32_t>{-u, u, u, u, u, u, -u, -u, -u, -u, -u, u}));
  // Forward it starts at 0x200 and gains 0x80 a frame.
  for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(first_vx[frame], -0x200 - 0x80 * frame);
  EXPECT_EQ(second.vx, 0x200 + 0x80 * 11);
  EXPECT_GT(LiveOfType(129), 0) << "the flame trail";
}

TEST_F(BulletMotionTest, AFireballBouncesDownAStaircaseAndDiesSqueezedInACorner) {
  // Each stair is one row lower and two columns further right. At the bottom the ceiling slopes in
  // columns 11 and 12 narrow a lane one tile high until the fireball touches roof and floor
  // together.
  SetMap({
      "################",
      "#..............#",
      "#..............#",
      "#45............#",
      "###45..........#",
      "#####45....#####",
      "#######45..23###",
      "################",
  });
  PlaceAt(1, 1);
  Bullet& b = Shoot(7, kTile + 0x800, 2 * kTile + 0x1000, DirRight);
  int frames = 0, slope_bounces = 0;
  std::vector<int32_t> bounce_y;
  int32_t last_x = b.x;
  bool squeezed = false;
  // The frame limit keeps a fireball that never dies from hanging the test; the normal way out is
  // the break below.
  while (b.status & kBulletLive) {
    ASSERT_LT(++frames, 100) << "the fireball outlived its range";
    // Silenced before each frame, so the fizzle checked below must come from the frame in which
    // the fireball dies.
    Hush();
    BulletFrame();
    if (!(b.status & kBulletLive)) {
      // Freeing the bullet leaves its hitFlags in the slot, so the last collision can still be
      // read here.
      squeezed = (b.hitFlags & BulletHitCeiling) && (b.hitFlags & BulletHitFloor);
      EXPECT_TRUE(Heard(SoundShotFizzle));
      EXPECT_EQ(CaretsOfType(CaretPuff), 1);
      break;
    }
    // It never sinks into rock, and always rolls on to the right.
    const int tx = (b.x + kTile / 2) / kTile, ty = (b.y + kTile / 2) / kTile;
    // Tile centres lie on multiples of kTile, so half a tile is added before dividing: x = kTile +
    // 0x800 gives column 1.
    EXPECT_NE(GetTileAttribute(tx, ty), 0x41) << "inside rock at frame " << frames;
    EXPECT_GE(b.x, last_x);
    last_x = b.x;
    if (b.hitFlags & BulletHitFloor) {
      bounce_y.push_back(b.y);
      if (b.hitFlags & (BulletHitFloorSlopeLeft | BulletHitFloorSlopeRight)) ++slope_bounces;
      // The bounce sets -0x400 and one frame of falling, 0x55, is already added, which leaves
      // -0x3AB.
      EXPECT_EQ(b.vy, -0x400 + 0x55) << "a floor throws it up";
      EXPECT_EQ(b.direction, DirRight);
    }
  }
  // With fewer bounces the comparison below would have little or nothing to check.
  ASSERT_GE(bounce_y.size(), 3u);
  EXPECT_GE(slope_bounces, 1);
  for (size_t k = 1; k < bounce_y.size(); ++k) {
    // y grows downwards, so a later bounce must have an equal or larger y.
    EXPECT_GE(bounce_y[k], bounce_y[k - 1]) << "each bounce no higher than the last";
  }
  EXPECT_TRUE(squeezed) << "between the ceiling slope and the floor";
  EXPECT_GT(b.x, 12 * kTile);
}

TEST_F(BulletMotionTest, AHeldBubbleDriftsBackToThePlayerAndBurstsIntoASpine) {
  GamePlayer.direction = DirRight;
  Bullet& b = Shoot(21, GamePlayer.x + 0x1800, GamePlayer.y, DirRight);
  KeyHeld = KeyShot;
  int32_t farthest = 0, nearest_after = 1 << 30;
  for (int frame = 0; frame < 60; ++frame) {
    BulletFrame();
    ASSERT_TRUE(b.status & kBulletLive) << "it lives while the key is held";
    const int32_t d = b.x - GamePlayer.x;
    if (d > farthest) farthest = d;
    // The first frames are skipped because the bubble is still near the player on its way out,
    // which would pass for a return.
    if (frame > 30 && d < nearest_after) nearest_after = d;
  }
  EXPECT_GT(farthest, 0x1800) << "it flies out first";
  EXPECT_LT(nearest_after, farthest / 2) << "then the player draws it back";
  const int32_t x = b.x, y = b.y;
  // BulletFrame does not touch the keys, so changing KeyHeld directly is enough to release the
  // shot.
  KeyHeld = 0;
  Hush();
  BulletFrame();
  EXPECT_EQ(CountBulletsOfType(21), 0);
  EXPECT_TRUE(Heard(SoundZap));
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
  // The spine takes the first free slot: the one the bubble has just left.
  ASSERT_EQ(b.type, 22);
  EXPECT_EQ(b.x, x);
  EXPECT_EQ(b.y, y);
  EXPECT_EQ(b.direction, DirRight) << "aimed the way the player faces";

  // Held on, it bursts by itself after 100 frames, aimed where the player looks.
  ResetBullets();
  GamePlayer.lookUp = 1;
  Bullet& held = Shoot(21, GamePlayer.x, GamePlayer.y - 0x2000, DirUp);
  KeyHeld = KeyShot;
  int lived = 0;
  // The spine moves into the bubble's slot, which therefore stays live; the change of type, not
  // the status bit, marks the burst.
  while (held.type == 21 && lived < 200) {
    BulletFrame();
    ++lived;
  }
  // The count includes the frame of the burst itself: 100 frames held and one more.
  EXPECT_EQ(lived, 101);
  ASSERT_EQ(held.type, 22);
  EXPECT_EQ(held.direction, DirUp);
}

TEST_F(BulletMotionTest, TheLevelThreeBladeSticksIntoItsFirstTargetAndSlashes) {
  NpcTypeInfo target = Row(100);
  target.traits = TraitShootable;
  // Life is high enough for the target to outlast the slashes, since the test needs it there for
  // the whole time the blade is stuck.
  target.life = 1000;
  target.hitBox = {8, 8, 8, 8};
  SetRow(100, target);
  Npc& n = Spawn(100, 12, 3);
  Bullet& blade = Shoot(27, 8 * kTile, 3 * kTile, DirRight);
  int frame = 0;
  // State 2 is the stuck state; the limit ends the wait if the blade misses.
  while (blade.state != 2 && frame < 60) {
    BulletFrame();
    ++frame;
  }
  ASSERT_EQ(blade.state, 2) << "it stuck";
  EXPECT_EQ(blade.damage, -1);
  EXPECT_GT(CountBulletsOfType(23), 0) << "it slashed in flight";
  const int32_t stuck_x = blade.x;
  EXPECT_GT(stuck_x, n.x - 0x2000);
  EXPECT_LT(stuck_x, n.x + 0x1000);
  const int32_t life_when_stuck = n.life;
  int blank = 0, slashes = 0, frames_stuck = 0;
  while ((blade.status & kBulletLive) && frames_stuck < 80) {
    const int before = CountBulletsOfType(23);
    BulletFrame();
    ++frames_stuck;
    if (!(blade.status & kBulletLive)) break;
    EXPECT_EQ(blade.x, stuck_x) << "it stays put";
    blank += blade.spriteRect.right == 0 ? 1 : 0;
    // A slash is counted only when the number alive rises, so one that starts as another ends goes
    // unseen. That is why the check below is a lower bound.
    slashes += CountBulletsOfType(23) > before ? 1 : 0;
  }
  // The counter is raised before the break, so the frame in which the blade disappears is one of
  // the 50.
  EXPECT_EQ(frames_stuck, 50) << "it lets go after 50 frames stuck";
  EXPECT_GE(blank, 20) << "blinking";
  EXPECT_GT(slashes, 5);
  EXPECT_LT(n.life, life_when_stuck) << "the slashes hurt it, the stuck blade does not";
}

TEST_F(BulletMotionTest, ARocketAcceleratesTrailsExhaustAndBurstsIntoRisingSmoke) {
  Hush();
  Bullet& r = Shoot(13, 14 * kTile, 3 * kTile, DirRight);
  std::vector<int32_t> vx;
  int exhausts = 0;
  for (int frame = 0; frame < 12; ++frame) {
    // Cleared before each frame, so an exhaust found afterwards was made in this frame and can be
    // compared with the rocket's present position.
    ClearCarets();
    BulletFrame();
    vx.push_back(r.vx);
    for (const Caret& c : Carets) {
      if ((c.status & 0x80) && c.type == CaretExhaust) {
        ++exhausts;
        EXPECT_EQ(c.x, r.x - 0x1000) << "behind the rocket";
        EXPECT_EQ(c.direction, DirLeft) << "pointing back";
      }
    }
  }
  // Speed grows by 0x80 a frame from the first one on, reaching 0x600 on the twelfth.
  for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(vx[frame], 0x80 * (frame + 1)) << frame;
  EXPECT_EQ(exhausts, 4) << "every third frame";

  // On to the wall at the far end; there it bursts.
  int frames = 0;
  // At 0x80 a frame the cap of 0xA00 is reached on the twentieth frame, well before the wall in
  // column 23, so the speed check after the loop does test the cap.
  while ((r.status & kBulletLive) && frames < 50) {
    BulletFrame();
    ++frames;
  }
  ASSERT_FALSE(r.status & kBulletLive);
  EXPECT_LE(r.vx, 0xA00) << "capped";
  ASSERT_EQ(CountBulletsOfType(16), 1);
  EXPECT_TRUE(Heard(SoundMissileBlast));
  // The blast took a later slot, so it had its first frame along with the rocket's last.
  const int smoke_before = LiveOfType(4);
  int blast_frames = 1;
  while (CountBulletsOfType(16) > 0 && blast_frames < 40) {
    BulletFrame();
    ++blast_frames;
  }
  EXPECT_EQ(blast_frames, 11);
  EXPECT_EQ(LiveOfType(4) - smoke_before, 8) << "two puffs on each of four frames";
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == 4) {
      EXPECT_EQ(n.direction, DirUp) << "rising smoke";
    }
  }
}

// Both shots meet the same four blocks in columns 7 to 10 of row 2; the difference is how many
// blocks a shot can break before it is used up.
TEST_F(BulletMotionTest, AChargeShotBreaksARowOfBlocksAndABeamOnlyTheFirst) {
  SetMap({
      "################",
      "#..............#",
      "#......%%%%....#",
      "#..............#",
      "################",
  });
  PlaceAt(1, 3);
  auto blocks_left = [] {
    int n = 0;
    for (int x = 7; x <= 10; ++x) n += GetTileAttribute(x, 2) == 0x43 ? 1 : 0;
    return n;
  };
  Bullet& charge = Shoot(39, 3 * kTile, 2 * kTile, DirRight);
  for (int frame = 0; frame < 20 && (charge.status & kBulletLive); ++frame) BulletFrame();
  EXPECT_EQ(blocks_left(), 0) << "all four broken";
  EXPECT_TRUE(charge.status & kBulletLive) << "and it went on";
  EXPECT_GT(charge.x, 11 * kTile);
  // Tiles are stored row by row and this map is 16 wide, so column 7 of row 2 is index 39. A
  // broken 0x43 becomes 0x42.
  EXPECT_EQ(CurrentMap.tiles[7 + 2 * 16], 0x42) << "each became the tile before it";

  SetMap({
      "################",
      "#..............#",
      "#......%%%%....#",
      "#..............#",
      "################",
  });
  // The charge shot is still live and would break the new blocks too.
  ResetBullets();
  // Smoke from the first half may still be alive, so only the increase is compared: four puffs for
  // one block.
  const int smoke_before = LiveOfType(4);
  Hush();
  Bullet& beam = Shoot(6, 5 * kTile, 2 * kTile, DirRight);
  for (int frame = 0; frame < 16 && (beam.status & kBulletLive); ++frame) BulletFrame();
  EXPECT_FALSE(beam.status & kBulletLive) << "used up by the block";
  EXPECT_EQ(blocks_left(), 3);
  EXPECT_EQ(GetTileAttribute(7, 2), 0x42);
  EXPECT_TRUE(Heard(SoundCrash));
  EXPECT_EQ(LiveOfType(4) - smoke_before, 4);
}

TEST_F(BulletMotionTest, ShotsThatIgnoreTheMapPassThroughWallsAndBlocks) {
  SetMap({
      "################",
      "#..............#",
      "#.....#%#......#",
      "#..............#",
      "################",
  });
  // The shot flies along row 2 through rock, a breakable block and rock in columns 6 to 8. Passing
  // 9 * kTile proves it got through, and zero hitFlags that the map reported no contact on the
  // last frame.
  Bullet& wave = Shoot(3, 3 * kTile, 2 * kTile, DirRight);
  for (int frame = 0; frame < 28; ++frame) BulletFrame();
  EXPECT_TRUE(wave.status & kBulletLive);
  EXPECT_GT(wave.x, 9 * kTile);
  EXPECT_EQ(wave.hitFlags, 0u);
  EXPECT_EQ(GetTileAttribute(7, 2), 0x43) << "the block is left whole";
}

}  // namespace

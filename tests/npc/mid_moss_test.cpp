// The Mosslands' creatures: the ambush fliers (with the Rampart's), the stalk-eye, the spitting
// pod, the puffball, the two jellyfish, the spore, the bubble frog and its bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "npc/mid_fixture.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "script/flags.h"

namespace {

using MossTest = MidTest;

// An open room, 40 x 24 tiles, with a floor at row 23.
TextMap OpenRoom() {
  TextMap rows(23, std::string(40, '.'));
  rows.push_back(std::string(40, '#'));
  return rows;
}

// Hidden and harmless until the player's centre is strictly within 16 px across; then 128 px
// behind him at its start height, shootable with damage 2, accelerating 16 a frame at him up to
// 767, bobbing round its start height at most at its cap (256 for type 8, 512 for 210), half
// speed while shaking.
TEST_F(MossTest, AmbushFliersHideUntilThePlayerPassesThenChase) {
  struct Case {
    int type;
    int32_t bob_cap;
  } cases[] = {{NpcAmbushFlier, 256}, {NpcAmbushFlier2, 512}};
  SetMap(OpenRoom());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ClearNpcs();
    UseGameRow(c.type);
    Npc& f = Spawn(c.type, 20, 5);
    const int32_t start_x = f.x, start_y = f.y;
    PlayerAtPixel(20 * 16 - 16, 5 * 16 + 120);
    GamePlayer.direction = DirRight;
    NpcFrames(30);
    EXPECT_TRUE(Hidden(f));
    EXPECT_EQ(f.contactDamage, 0);
    EXPECT_FALSE(f.traits & TraitShootable);
    EXPECT_EQ(f.x, start_x);

    PlayerAtPixel(20 * 16 - 15, 5 * 16 + 120);
    NpcFrame();
    EXPECT_FALSE(Hidden(f));
    EXPECT_EQ(f.contactDamage, 2);
    EXPECT_TRUE(f.traits & TraitShootable);
    EXPECT_EQ(f.vx, 16) << "facing the player to its right";
    EXPECT_EQ(f.x, GamePlayer.x - 128 * kPx + 16) << "behind the player, then its first step";
    EXPECT_EQ(f.y, start_y + c.bob_cap) << "at its start height, swaying down";

    PlayerFarAway();  // far to the right and below: it keeps chasing
    int32_t top_vx = 0, top_vy = 0, low = f.y, high = f.y;
    for (int i = 0; i < 300; ++i) {
      const int32_t vx = f.vx;
      NpcFrame();
      if (vx < 767) {
        EXPECT_EQ(f.vx, std::min(vx + 16, 767));
      }
      top_vx = std::max(top_vx, f.vx);
      top_vy = std::max(top_vy, std::abs(f.vy));
      low = std::max(low, f.y);
      high = std::min(high, f.y);
    }
    EXPECT_EQ(top_vx, 767);
    EXPECT_EQ(top_vy, c.bob_cap);
    EXPECT_GT(low, start_y);
    EXPECT_LT(high, start_y) << "it bobs either side of its start height";

    f.shake = 10;
    const int32_t x = f.x;
    NpcFrame();
    EXPECT_EQ(f.x - x, f.vx / 2) << "half speed while shaking";
  }
}

// The eye opens for a player strictly inside 48 px across, 48 px above and 16 px below it.
TEST_F(MossTest, TheStalkEyeOpensForAPlayerInsideItsBox) {
  SetMap(OpenRoom());
  Npc& w = Spawn(NpcWatcher, 20, 10);
  const int cx = 20 * 16, cy = 10 * 16;
  const struct {
    int dx, dy;
    bool open;
  } cases[] = {{0, 0, true},   {-47, 0, true},  {47, 0, true},   {-48, 0, false},
               {48, 0, false}, {0, -47, true},  {0, -48, false}, {0, 15, true},
               {0, 16, false}, {30, -40, true}, {30, 20, false}};
  for (const auto& c : cases) {
    PlayerAtPixel(cx + c.dx, cy + c.dy);
    NpcFrame();
    EXPECT_TRUE(Same(w.spriteRect, layout::moss::WatcherLeft(c.open ? 1 : 0)))
        << c.dx << ", " << c.dy << ": " << Show(w.spriteRect);
  }
}

// Each hit spits a wave (type 103) ahead; below 90 life it withers in place with sound 71, eight
// smoke puffs and its experience dropped, harmless, and is gone after its three frames of 6.
TEST_F(MossTest, TheSpittingPodAnswersHitsAndWithersBelow90) {
  SetMap(OpenRoom());
  PlayerFarAway();
  UseGameRow(NpcStationaryShooter);
  Npc& pod = Spawn(NpcStationaryShooter, 20, 22, DirRight);
  pod.flagId = 42;
  NpcFrames(5);
  EXPECT_TRUE(LiveOf(NpcEnemyWaveShot).empty()) << "no wave without a hit";
  pod.life -= 5;
  pod.shake = 16;
  NpcFrame();
  std::vector<Npc*> waves = LiveOf(NpcEnemyWaveShot);
  ASSERT_EQ(waves.size(), 1u);
  // Made ahead of its facing; a wave in a later slot has already taken its first step.
  const int32_t step = waves[0]->counter1 > 0 ? waves[0]->vx : 0;
  EXPECT_EQ(waves[0]->x - step, pod.x + 8 * kPx) << "ahead of its facing";
  EXPECT_EQ(waves[0]->direction, DirRight);
  EXPECT_TRUE(Same(pod.spriteRect, layout::moss::ShooterRight(1)));
  NpcFrames(10);
  EXPECT_EQ(LiveOf(NpcEnemyWaveShot).size(), 1u) << "one wave a hit";
  EXPECT_TRUE(Same(pod.spriteRect, layout::moss::ShooterRight(0)));

  Hush();
  pod.life = 89;
  NpcFrame();
  EXPECT_TRUE(Heard(SoundEnemyDefeated));
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u);
  EXPECT_EQ(LiveOf(NpcExpCrystal).size(), 2u) << "its 6 experience as a 5 and a 1";
  EXPECT_FALSE(pod.traits & TraitShootable);
  EXPECT_EQ(pod.contactDamage, 0);
  EXPECT_TRUE(GetFlag(42));
  for (int i = 1; i < 18; ++i) {
    NpcFrame();
    ASSERT_EQ(pod.status, NpcAlive) << i;
    EXPECT_TRUE(Same(pod.spriteRect, layout::moss::ShooterRight(2 + i / 6)));
  }
  NpcFrame();
  EXPECT_EQ(pod.status, 0);
  EXPECT_EQ(LiveOf(NpcExpCrystal).size(), 2u) << "it drops once";
}

// Pull 8, cap 256 round its home height: it sets off downwards and swings 8 px either way; the
// hurt picture while it shakes.
TEST_F(MossTest, ThePuffballBobsRoundItsHome) {
  SetMap(OpenRoom());
  PlayerFarAway();
  UseGameRow(NpcBobber);
  Npc& b = Spawn(NpcBobber, 20, 10);
  const int32_t home = b.y;
  int32_t low = home, high = home, fastest = 0, crossings = 0;
  for (int i = 0; i < 400; ++i) {
    const bool below = b.y > home;
    NpcFrame();
    low = std::max(low, b.y);
    high = std::min(high, b.y);
    fastest = std::max(fastest, std::abs(b.vy));
    crossings += (b.y > home) != below ? 1 : 0;
  }
  EXPECT_EQ(fastest, 256);
  EXPECT_NEAR(low - home, 8 * kPx, kPx);
  EXPECT_NEAR(home - high, 8 * kPx, kPx);
  EXPECT_GE(crossings, 6);
  b.shake = 3;
  NpcFrame();
  EXPECT_TRUE(Same(b.spriteRect, layout::moss::BobberLeft(2)));
  NpcFrames(3);
  EXPECT_FALSE(Same(b.spriteRect, layout::moss::BobberLeft(2)));
}

// Dormant until hurt; then, no longer stopping bullets, 40 frames of sinking (gravity 16), a
// 3-frame pulse and 20 frames rising at -341, round again; it keeps away from the floor with a
// bounce of -1024, and never exceeds 256 across or 768 down.
TEST_F(MossTest, TheMossJellyfishWakesWhenHurtAndPulses) {
  SetMap(OpenRoom());
  PlayerAtPixel(5 * 16, 20 * 16);
  UseGameRow(NpcJellyfish);
  Npc& j = Spawn(NpcJellyfish, 20, 3);
  const int32_t x = j.x, y = j.y;
  NpcFrames(100);
  EXPECT_EQ(j.x, x);
  EXPECT_EQ(j.y, y);
  EXPECT_TRUE(j.traits & TraitBlocksBullets) << "dormant, it stops bullets";

  j.shake = 5;  // a graze: it wakes without tumbling
  NpcFrame();
  EXPECT_FALSE(j.traits & TraitBlocksBullets);
  EXPECT_TRUE(j.traits & TraitShootable);
  std::vector<int32_t> vys = {j.vy};
  for (int i = 0; i < 80; ++i) {
    NpcFrame();
    vys.push_back(j.vy);
  }
  EXPECT_EQ(vys[0], 16);
  EXPECT_EQ(vys[40], 16 * 41) << "still sinking after 40 frames";
  EXPECT_EQ(vys[43], 16 * 44) << "the pulse";
  for (int i = 44; i < 64; ++i) EXPECT_EQ(vys[i], -341) << i;
  EXPECT_EQ(vys[64], 16) << "sinking again, from rest";

  int32_t fastest_across = 0, fastest_down = 0;
  bool bounced = false;
  for (int i = 0; i < 1500; ++i) {
    const bool floor = j.hitFlags & HitFloor;
    const int32_t state = j.state;
    NpcFrame();
    if (floor && state != 12) {
      EXPECT_EQ(j.vy, -1024);
      bounced = true;
    }
    fastest_across = std::max(fastest_across, std::abs(j.vx));
    fastest_down = std::max(fastest_down, j.vy);
  }
  EXPECT_TRUE(bounced);
  EXPECT_EQ(fastest_across, 256);
  EXPECT_LE(fastest_down, 768);
}

// Shaking for more than 12 frames in a row it tumbles: not shootable and stopping bullets until
// the shake stops.
TEST_F(MossTest, TheMossJellyfishTumblesWhileItShakesLong) {
  SetMap(OpenRoom());
  PlayerAtPixel(5 * 16, 20 * 16);
  UseGameRow(NpcJellyfish);
  Npc& j = Spawn(NpcJellyfish, 20, 3);
  j.shake = 16;
  for (int frame = 0; frame < 16; ++frame) {
    NpcFrame();
    const bool tumbling = frame >= 12;
    EXPECT_EQ((j.traits & TraitShootable) == 0, tumbling) << frame;
    EXPECT_EQ((j.traits & TraitBlocksBullets) != 0, tumbling) << frame;
  }
  NpcFrame();
  EXPECT_TRUE(j.traits & TraitShootable) << "the shake is over";
  EXPECT_FALSE(j.traits & TraitBlocksBullets);
}

// It waits its random start, sinks with gravity 32 (at most 512) and, below its home height,
// pulses back up with vy -512 and 256 towards its home x, so it stays about its home; half
// speed while shaking.
TEST_F(MossTest, TheDriftingJellyfishPulsesRoundItsHome) {
  SetMap(OpenRoom());
  PlayerFarAway();
  UseGameRow(NpcJellyfish2);
  Npc& j = Spawn(NpcJellyfish2, 20, 8);
  const int32_t home_x = j.x, home_y = j.y;
  int waited = 0;
  while (j.vy == 0 && waited < 60) {
    NpcFrame();
    ++waited;
  }
  EXPECT_LE(waited, 52) << "a wait of 0-50 frames";
  EXPECT_EQ(j.vy, 32);
  int pulses = 0;
  int32_t fastest_down = 0, farthest = 0;
  for (int i = 0; i < 600; ++i) {
    const int32_t x = j.x, vy = j.vy;
    NpcFrame();
    if (j.vy < vy) {
      ++pulses;
      EXPECT_EQ(j.vy, -512 + 32) << "thrown up, then this frame's gravity";
      EXPECT_EQ(j.vx, x < home_x ? 256 : -256) << "steered back towards its home x";
    } else {
      EXPECT_EQ(j.vy, std::min(vy + 32, 512)) << i;
    }
    fastest_down = std::max(fastest_down, j.vy);
    farthest = std::max(farthest, std::abs(j.x - home_x));
  }
  EXPECT_GE(pulses, 5);
  EXPECT_EQ(fastest_down, 512);
  EXPECT_LT(farthest, 24 * kPx);
  EXPECT_GT(j.y, home_y - 64 * kPx);
  const int32_t x = j.x, y = j.y;
  j.shake = 8;
  NpcFrame();
  EXPECT_EQ(j.x - x, j.vx / 2);
  EXPECT_EQ(j.y - y, j.vy / 2);
}

// It flies straight at 1536 to the player's height, then buzzes round a point drifting 1 px a
// frame along its facing; it bursts (caret 3) after 300 frames, or on touching the map.
TEST_F(MossTest, TheSporeFindsThePlayersHeightAndBuzzesThere) {
  SetMap(OpenRoom());
  UseGameRow(NpcSpore);
  PlayerAtPixel(10 * 16, 20 * 16 - 4);
  Npc& s = Spawn(NpcSpore, 30, 5, DirLeft);
  NpcFrame();
  EXPECT_EQ(s.vy, 1536);
  EXPECT_EQ(s.vx, 0);
  int frames = 1;
  while (s.state == 1 && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_LT(std::abs(s.y - GamePlayer.y), 8 * kPx + 1536);
  const int32_t start = s.x;
  for (int i = 0; i < 100; ++i) NpcFrame();
  frames += 100;
  EXPECT_LT(s.x, start - 60 * kPx) << "drifting left along its facing";
  EXPECT_LT(std::abs(s.y - GamePlayer.y), 24 * kPx) << "buzzing about his height";
  EXPECT_LE(std::abs(s.vx), 1024);
  ClearCarets();
  while (s.status != 0 && frames < 400) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 301);
  EXPECT_EQ(CaretsOfType(CaretShotFlash), 1);

  // Flying up into a ceiling it bursts at once.
  ClearNpcs();
  ClearCarets();
  SetMap({"########", "........", "........", "........", "........", "########"});
  PlayerAtPixel(4 * 16, -200);
  Npc& up = Spawn(NpcSpore, 3, 4);
  NpcFrames(30);
  EXPECT_EQ(up.status, 0);
  EXPECT_EQ(CaretsOfType(CaretShotFlash), 1);
}

// After 80 frames of the player inside 128 px across, 160 px above and 32 px below it, the frog
// opens for 20 frames, then spits six bubbles at 10-frame steps (1024 across at him, -1024 up,
// sound 39) and floats again.
TEST_F(MossTest, TheBubbleFrogSpitsAfterWatchingEightyFrames) {
  SetMap(OpenRoom());
  UseGameRow(NpcBubbleSpitter);
  UseGameRow(NpcBubble);
  Npc& f = Spawn(NpcBubbleSpitter, 20, 10);
  PlayerAtPixel(20 * 16 - 100, 10 * 16 + 33);  // just too low
  NpcFrames(200);
  EXPECT_EQ(f.state, 1);
  PlayerAtPixel(20 * 16 - 100, 10 * 16 + 31);
  NpcFrames(79);
  EXPECT_EQ(f.state, 1);
  NpcFrame();
  EXPECT_EQ(f.state, 2);
  EXPECT_TRUE(Same(f.spriteRect, layout::moss::SpitterLeft(2)));
  NpcFrames(19);
  EXPECT_TRUE(LiveOf(NpcBubble).empty()) << "20 frames opening";
  Hush();
  NpcFrame();
  std::vector<Npc*> bubbles = LiveOf(NpcBubble);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->vx, -1024);
  EXPECT_EQ(bubbles[0]->vy, -1024 + 32) << "its own first frame of gravity";
  EXPECT_TRUE(Heard(SoundEnemyShot));
  int spat = 1;
  for (int i = 1; i < 60; ++i) {
    const size_t before = LiveOf(NpcBubble).size();
    NpcFrame();
    if (LiveOf(NpcBubble).size() > before) {
      ++spat;
      EXPECT_EQ(i % 10, 0) << i;
    }
  }
  EXPECT_EQ(spat, 6);
  EXPECT_EQ(f.state, 1);
}

// Gravity 32; a bubble bursts into five sparks (caret 1) with sound 21 on touching the map, and
// in water once it has flown 10 frames.
TEST_F(MossTest, BubblesBurstOnTheMapAndInWater) {
  SetMap({"............", "............", "............", "............", "############"});
  PlayerFarAway();
  UseGameRow(NpcBubble);
  Npc& b = Launch(NpcBubble, 5, 1, 0, 0);
  NpcFrame();
  EXPECT_EQ(b.vy, 32);
  Hush();
  int frames = 1;
  while (b.status != 0 && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(b.status, 0);
  EXPECT_EQ(CaretsOfType(CaretSpark), 5);
  EXPECT_TRUE(Heard(SoundBubble));

  ClearCarets();
  SetMap({"wwwwwwwwwwww", "wwwwwwwwwwww", "wwwwwwwwwwww", "wwwwwwwwwwww", "############",
          "############"});
  Npc& wet = Launch(NpcBubble, 5, 0, 0, -32);
  for (int i = 0; i < 10; ++i) {
    NpcFrame();
    ASSERT_EQ(wet.status, NpcAlive) << i;
  }
  NpcFrame();
  EXPECT_EQ(wet.status, 0) << "in water, once its first 10 frames are flown";
  EXPECT_EQ(CaretsOfType(CaretSpark), 5);
}

}  // namespace

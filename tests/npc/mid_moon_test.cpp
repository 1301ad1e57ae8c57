// The Rampart's creatures: the big mine, the ambush gunner, the mount and its rider, the rocket
// platform, the swarm queen and her followers. (The Rampart's ambush flier is tested with the
// Mosslands' ambush moth, whose routine it shares.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/game_state.h"
#include "graphics/surface.h"
#include "npc/mid_fixture.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "world/camera.h"
#include "world/stage.h"

namespace {

using MoonTest = MidTest;

TextMap Open(int width, int height) {
  TextMap rows(height - 1, std::string(width, '.'));
  rows.push_back(std::string(width, '#'));
  return rows;
}

// It waits 50-100 frames and hovers (a drop of 768, pull 16, cap 768); armed by the player
// inside 80 px across or a hit, it counts 300 frames with a digit every 60 (5 down to 1), then
// explodes: a box of 128 px either side and 100 px up and down, damage 30, sound 35, 100 smoke
// puffs, quake 20, and it asks for its death.
TEST_F(MoonTest, TheBigMineCountsDownAndExplodes) {
  SetMap(Open(60, 30));
  UseGameRow(NpcBigMine);
  Npc& m = Spawn(NpcBigMine, 30, 10);
  const int cx = 30 * 16, cy = 10 * 16;
  PlayerAtPixel(cx - 80, cy);
  int waited = 0;
  while (m.vy == 0 && waited < 200) {
    NpcFrame();
    ++waited;
  }
  EXPECT_GE(waited, 50);
  EXPECT_LE(waited, 101);
  EXPECT_EQ(m.vy, 768);
  int32_t fastest = 0;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    fastest = std::max(fastest, std::abs(m.vy));
  }
  EXPECT_EQ(fastest, 768);
  EXPECT_TRUE(LiveOf(NpcCountdownDigit).empty()) << "80 px away is not near enough";

  PlayerAtPixel(cx + 79, cy);
  std::vector<int32_t> digits;
  StopQuakes();
  Hush();
  for (int frame = 0; frame < 299; ++frame) {
    const size_t before = LiveOf(NpcCountdownDigit).size();
    NpcFrame();
    if (LiveOf(NpcCountdownDigit).size() > before) {
      EXPECT_EQ(frame % 60, 0) << frame;
      digits.push_back(LiveOf(NpcCountdownDigit).back()->direction);
    }
    ASSERT_FALSE(m.status & NpcDeathPending) << frame;
  }
  EXPECT_EQ(digits, (std::vector<int32_t>{5, 4, 3, 2, 1}));
  ClearNpcsOfType(NpcSmoke);
  NpcFrame();
  EXPECT_TRUE(m.status & NpcDeathPending);
  EXPECT_EQ(m.hitBox.back, 128 * kPx);
  EXPECT_EQ(m.hitBox.top, 100 * kPx);
  EXPECT_EQ(m.hitBox.bottom, 100 * kPx);
  EXPECT_EQ(m.contactDamage, 30);
  EXPECT_TRUE(Heard(SoundBigExplosion));
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 100u);
  EXPECT_EQ(GameCamera.quake, 20);
}

// A hit arms it too, and the blast reaches a player 120 px away in the same frame.
TEST_F(MoonTest, AHurtMineBlastsAPlayerWithinItsReach) {
  SetMap(Open(60, 30));
  UseGameRow(NpcBigMine);
  Npc& m = Spawn(NpcBigMine, 30, 26);
  PlayerAtPixel(30 * 16 - 120, 28 * 16);  // standing on the floor, 120 px to its left
  GamePlayer.maxLife = GamePlayer.life = 100;
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  Frames(10);
  m.shake = 16;
  Frames(299);
  EXPECT_EQ(GamePlayer.life, 100) << "not yet";
  Frame();
  EXPECT_EQ(GamePlayer.life, 70) << "damage 30";
}

// Hidden until the player is within 16 px across; then 256 px behind him, damage 6 and
// shootable, chasing (16 a frame to 767) and bobbing (cap 512). In each 150-frame cycle it
// fires up to 16 shots of type 209, 8 frames apart, at three times the unit speed, while he is
// within 160 px. 400 px away from him it hides at its start again.
TEST_F(MoonTest, TheAmbushGunnerAppearsFiresSixteenAndHides) {
  SetMap(Open(120, 30));
  UseGameRow(NpcAmbushShooter2);
  Npc& a = Spawn(NpcAmbushShooter2, 60, 10);
  const int32_t home_x = a.x, home_y = a.y;
  PlayerAtPixel(60 * 16 + 16, 10 * 16 + 100);
  GamePlayer.direction = DirLeft;
  NpcFrames(10);
  EXPECT_TRUE(Hidden(a));
  EXPECT_EQ(a.contactDamage, 0);
  PlayerAtPixel(60 * 16 + 15, 10 * 16 + 100);
  NpcFrame();
  EXPECT_FALSE(Hidden(a));
  EXPECT_EQ(a.x, GamePlayer.x + 256 * kPx - 16) << "behind him (he faces left), its first step";
  EXPECT_EQ(a.contactDamage, 6);
  EXPECT_TRUE(a.traits & TraitShootable);
  // Keep the player beside it, so every chance to fire is taken.
  int shots = 0;
  int32_t bob = 0;
  for (int frame = 1; frame < 150; ++frame) {
    GamePlayer.x = a.x - 100 * kPx;
    GamePlayer.y = a.y + 60 * kPx;
    const size_t before = LiveOf(NpcEnemyShot7).size();
    NpcFrame();
    const std::vector<Npc*> all = LiveOf(NpcEnemyShot7);
    if (all.size() > before) {
      ++shots;
      const Npc& s = *all.back();
      EXPECT_NEAR(std::sqrt(double(s.vx) * s.vx + double(s.vy) * s.vy), 1536, 40);
      EXPECT_LT(s.vx, 0) << "at him";
    }
    bob = std::max(bob, std::abs(a.vy));
  }
  EXPECT_EQ(shots, 15) << "the first of the 16 went with its first frame";
  EXPECT_EQ(bob, 512);
  NpcFrames(60);
  EXPECT_GE(LiveOf(NpcEnemyShot7).size(), 16u) << "a new cycle";

  PlayerAtPixel(a.x / kPx + 401, a.y / kPx);
  NpcFrame();
  EXPECT_TRUE(Hidden(a));
  EXPECT_EQ(a.x, home_x);
  EXPECT_EQ(a.y, home_y);
  EXPECT_EQ(a.contactDamage, 0);
  EXPECT_FALSE(a.traits & TraitShootable);
}

// Idling 4 px above where it was put (a two-frame loop of 20 ticks); state 10 takes it towards a
// point 6 px left and 16 px above (acceleration 8, through the map); state 20 flies right,
// gaining 32 a frame to 1536 at the same height; state 30 brings its rider, who sits 16 px right
// of and 8 px below it. The Crown's uniform shows it in the Crown's colours.
TEST_F(MoonTest, TheMountIdlesTakesOffFliesAndCarriesItsRider) {
  SetMap(Open(200, 20));
  PlayerFarAway();
  UseGameRow(NpcMount);
  UseGameRow(NpcRiderFigure);
  Npc& m = Spawn(NpcMount, 10, 10);
  NpcFrame();
  EXPECT_EQ(m.y, 10 * kTile - 4 * kPx);
  std::vector<int32_t> frames;
  for (int i = 0; i < 60; ++i) {
    NpcFrame();
    if (frames.empty() || frames.back() != m.animFrame) frames.push_back(m.animFrame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 0, 1}));
  EXPECT_TRUE(Same(m.spriteRect, layout::moon::MountLeft(m.animFrame)));
  GamePlayer.equipment |= EquipDisguise;
  NpcFrame();
  EXPECT_TRUE(Same(m.spriteRect, layout::moon::MountCrownLeft(m.animFrame)));
  GamePlayer.equipment &= ~EquipDisguise;

  m.state = 30;
  NpcFrame();
  std::vector<Npc*> riders = LiveOf(NpcRiderFigure);
  ASSERT_EQ(riders.size(), 1u);
  Npc& rider = *riders[0];
  EXPECT_EQ(m.state, 1);

  const int32_t x = m.x, y = m.y;
  m.state = 10;
  NpcFrame();
  EXPECT_TRUE(m.traits & TraitIgnoreMap);
  EXPECT_EQ(m.vx, -8);
  EXPECT_EQ(m.vy, -8);
  int32_t closest = 1 << 30;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    closest = std::min(closest, std::abs(m.x - (x - 6 * kPx)) + std::abs(m.y - (y - 16 * kPx)));
    EXPECT_EQ(rider.x, m.x + 16 * kPx);
    EXPECT_EQ(rider.y, m.y + 8 * kPx);
  }
  EXPECT_LT(closest, 4 * kPx) << "it reaches the point it takes off towards";

  m.state = 20;
  const int32_t height = m.y;
  for (int i = 1; i <= 60; ++i) {
    NpcFrame();
    EXPECT_EQ(m.y, height);
    EXPECT_EQ(m.vy, 0);
  }
  EXPECT_EQ(m.vx, 1536);
  m.status = 0;
  NpcFrame();
  EXPECT_EQ(rider.status, 0) << "gone with its mount";
}

// On the Rampart (first sheet Moon) the rider draws from the first sheet; on the Ledges (second
// sheet Copter) from the second, at the same rectangle.
TEST_F(MoonTest, TheRiderDrawsFromTheSheetItsStageHasIt) {
  SetMap(Open(20, 20));
  UseGameRow(NpcRiderFigure);
  const int saved = CurrentStage;
  int checked = 0;
  for (int i = 0; i < kStageCount; ++i) {
    const bool moon = std::string(StageTable[i].npcSheet1) == "Moon";
    const bool copter = std::string(StageTable[i].npcSheet2) == "Copter";
    if (!moon && !copter) continue;
    CurrentStage = i;
    ClearNpcs();
    Npc& r = Spawn(NpcRiderFigure, 5, 5);
    NpcFrame();
    EXPECT_EQ(r.surface, moon ? SurfStageNpc1 : SurfStageNpc2) << StageTable[i].map;
    EXPECT_EQ(r.x, 5 * kTile) << "placed alone, it stands where it was put";
    ++checked;
  }
  EXPECT_GE(checked, 4);
  CurrentStage = saved;
}

// Started by its event (state 10), it drops with gravity 8 and, landing within 9 frames,
// launches: it rises thrusting 8 a frame, not to be inspected, with exhaust and sound 34 every 4
// frames, until it meets a ceiling; then it sinks and can be inspected again once it lands. It
// carries the player standing on it.
TEST_F(MoonTest, TheRocketPlatformRisesToTheCeilingAndComesBack) {
  TextMap room(20, std::string(30, '.'));
  room[2] = std::string(30, '#');
  room.push_back(std::string(30, '#'));
  SetMap(room);
  UseGameRow(NpcRocketPlatform);
  Npc& r = Spawn(NpcRocketPlatform, 15, 19);
  r.y = 20 * kTile - 8 * kPx - r.hitBox.bottom - 64;  // just above the floor
  PlaceAt(15, 17);
  Frames(30);
  ASSERT_TRUE(GamePlayer.hitFlags & HitFloor) << "standing on the platform";
  const int32_t player_y = GamePlayer.y;
  EXPECT_TRUE(r.traits & TraitInteractive);
  r.state = 10;
  ClearCarets();
  int frames = 0;
  while (r.state != 13 && frames < 30) {
    Frame();
    ++frames;
  }
  EXPECT_LT(frames, 10) << "it landed within 9 frames and launched";
  EXPECT_FALSE(r.traits & TraitInteractive);
  int sounds = 0;
  int32_t fastest = 0;
  while (r.state == 13 && frames < 600) {
    Silence();
    Hush();
    const int32_t vy = r.vy;
    Frame();
    ++frames;
    if (r.state == 13 && !(r.hitFlags & HitCeiling)) {
      EXPECT_EQ(r.vy, std::max(vy - 8, -1535));
    }
    sounds += Heard(SoundSwish) ? 1 : 0;
    fastest = std::max(fastest, -r.vy);
  }
  EXPECT_EQ(r.state, 14) << "it met the ceiling";
  EXPECT_LT(GamePlayer.y, player_y - 100 * kPx) << "the player rode it up";
  EXPECT_GT(CaretsOfType(CaretExhaust), 0);
  EXPECT_GT(sounds, 5);
  while (r.state == 14 && frames < 1200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(r.state, 1);
  EXPECT_TRUE(r.traits & TraitInteractive);
  EXPECT_EQ(r.y + r.hitBox.bottom, 20 * kTile - 8 * kPx) << "back on the floor";
}

// Left in the air it drops for more than 9 frames and does not launch; in a room with no
// ceiling it stops thrusting after 450 frames.
TEST_F(MoonTest, TheRocketPlatformLaunchesOnlyFromTheGroundAndRisesAtMost450Frames) {
  SetMap(Open(30, 400));
  PlayerFarAway();
  UseGameRow(NpcRocketPlatform);
  Npc& high = Spawn(NpcRocketPlatform, 10, 370);
  high.state = 10;
  for (int i = 0; i < 400 && high.state != 1; ++i) NpcFrame();
  EXPECT_EQ(high.state, 1) << "it landed and rests";
  high.state = 12;
  int rising = 0;
  while (high.state == 13 || high.state == 12) {
    NpcFrame();
    ++rising;
  }
  EXPECT_EQ(rising, 450);
}

// The queen patrols at 256, turning at walls, bobbing round her height (pull 16/8, cap 512),
// with eight followers fluttering round her. After 120 frames a follower dives (gravity 64) on
// a player passing within 8 px across and 176 px below it, and flies on at double speed once it
// lands. Followers of a queen that is gone flutter round where she was.
TEST_F(MoonTest, TheSwarmQueensFollowersFlutterAndDive) {
  std::string walled(60, '.');
  walled.front() = walled.back() = '#';
  TextMap room(14, walled);
  room.push_back(std::string(60, '#'));
  SetMap(room);
  PlayerFarAway();
  UseGameRow(NpcSwarmQueen);
  UseGameRow(NpcSwarmFollower);
  Npc& q = Spawn(NpcSwarmQueen, 10, 4, DirLeft, 170);
  NpcFrame();
  std::vector<Npc*> followers = LiveOf(NpcSwarmFollower);
  ASSERT_EQ(followers.size(), 8u);
  bool turned = false;
  int32_t bob = 0;
  for (int i = 0; i < 600; ++i) {
    NpcFrame();
    EXPECT_EQ(std::abs(q.vx), 256);
    turned |= q.vx > 0;
    bob = std::max(bob, std::abs(q.vy));
    for (Npc* f : followers) {
      EXPECT_LE(std::abs(f->vx), 1024);
      EXPECT_LE(std::abs(f->vy), 1024);
    }
  }
  EXPECT_TRUE(turned) << "the wall turned her";
  EXPECT_LE(bob, 512);
  for (Npc* f : followers) EXPECT_LT(std::abs(f->x - q.x), 80 * kPx) << "round her";

  Npc& f = *followers[0];
  GamePlayer.x = f.x + 7 * kPx;
  GamePlayer.y = f.y + 170 * kPx;
  NpcFrame();
  ASSERT_EQ(f.state, 2) << "diving";
  EXPECT_FALSE(f.traits & TraitIgnoreMap);
  EXPECT_EQ(f.vy, 0);
  NpcFrame();
  EXPECT_EQ(f.vy, 64);
  PlayerFarAway();
  int frames = 0;
  int32_t vx = f.vx;
  while (f.state == 2 && frames < 200) {
    vx = f.vx;
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(f.state, 1) << "landed";
  EXPECT_EQ(f.vx, std::clamp(vx * 2, -1024, 1024));
  EXPECT_TRUE(f.traits & TraitIgnoreMap);

  const int32_t qx = q.x;
  q.status = 0;
  Spawn(NpcSwarmQueen, 50, 4, DirLeft, 170);  // a stranger in her slot, far off
  for (int i = 0; i < 300; ++i) NpcFrame();
  for (Npc* g : followers) {
    if (g->status == 0) continue;
    EXPECT_LT(std::abs(g->x - qx), 100 * kPx) << "round where she was, not the stranger";
  }
}

}  // namespace

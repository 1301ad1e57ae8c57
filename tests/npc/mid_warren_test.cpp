// The Warren's creatures: the wall circler and its fragments, the legged walker with its legs,
// the scrapper, the armoured crawler, the scripted boulder and the bouncing rock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "npc/angle.h"
#include "npc/mid_fixture.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

using WarrenTest = MidTest;

// The surfaces a circler holds, in its counter1 (the layout's order).
enum : int32_t { kFloor = 0, kLeftWall = 1, kCeiling = 2, kRightWall = 3 };

// Inside a cavity it meets each wall ahead and takes it (the inner corners): facing right it
// goes clockwise, floor, right wall, ceiling, left wall; facing left the other way round.
TEST_F(WarrenTest, InsideACavityItTakesEveryWallAhead) {
  const TextMap cavity = {"############", "#..........#", "#..........#", "#..........#",
                          "#..........#", "#..........#", "############"};
  struct Case {
    int direction;
    std::vector<int32_t> order;
  } cases[] = {
      {DirRight, {kFloor, kRightWall, kCeiling, kLeftWall, kFloor, kRightWall}},
      {DirLeft, {kFloor, kLeftWall, kCeiling, kRightWall, kFloor, kLeftWall}},
  };
  for (const Case& c : cases) {
    SetMap(cavity);
    ClearNpcs();
    PlayerFarAway();
    UseGameRow(NpcWallCircler);
    Npc& w = Spawn(NpcWallCircler, 5, 5, c.direction);
    std::vector<int32_t> seen;
    for (int i = 0; i < 600; ++i) {
      NpcFrame();
      if (seen.empty() || seen.back() != w.counter1) seen.push_back(w.counter1);
    }
    seen.resize(std::min(seen.size(), c.order.size()));
    EXPECT_EQ(seen, c.order) << "direction " << c.direction;
    EXPECT_EQ(w.status, NpcAlive);
  }
}

// Round a pillar standing in the open it loses each face at its end and swings round the
// outer corner onto the next: facing right, top, right face, underside, left face.
TEST_F(WarrenTest, RoundAPillarItSwingsRoundEveryOuterCorner) {
  TextMap room(14, std::string(20, '.'));
  for (int y = 6; y <= 8; ++y) room[y].replace(8, 3, "###");
  SetMap(room);
  PlayerFarAway();
  UseGameRow(NpcWallCircler);
  Npc& w = Spawn(NpcWallCircler, 9, 5, DirRight);
  int32_t fastest = 0;
  std::vector<int32_t> seen;
  for (int i = 0; i < 900; ++i) {
    NpcFrame();
    fastest = std::max({fastest, std::abs(w.vx), std::abs(w.vy)});
    if (seen.empty() || seen.back() != w.counter1) seen.push_back(w.counter1);
  }
  ASSERT_GE(seen.size(), 5u);
  seen.resize(5);
  EXPECT_EQ(seen, (std::vector<int32_t>{kFloor, kLeftWall, kCeiling, kRightWall, kFloor}));
  EXPECT_EQ(fastest, 512);
  EXPECT_LT(std::abs(w.x - 9 * kTile), 3 * kTile) << "it stays on the pillar";
  EXPECT_LT(std::abs(w.y - 7 * kTile), 3 * kTile);
}

// At 100 life or less it bursts into ten fragments with eight smoke puffs and sound 25; the
// fragments fly off at 256-512 on each axis and bounce inside their room, never above 512.
TEST_F(WarrenTest, TheWallCirclerBurstsIntoBouncingFragments) {
  SetMap({"############", "#..........#", "#..........#", "#..........#", "#..........#",
          "#..........#", "############"});
  PlayerFarAway();
  UseGameRow(NpcWallCircler);
  UseGameRow(NpcBouncingFragment);
  Npc& w = Spawn(NpcWallCircler, 5, 4);
  NpcFrames(5);
  w.life = 101;
  NpcFrame();
  ASSERT_EQ(w.status, NpcAlive);
  Hush();
  w.life = 100;
  NpcFrame();
  EXPECT_EQ(w.status, 0);
  EXPECT_TRUE(Heard(SoundLeap));
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u);
  std::vector<Npc*> pieces = LiveOf(NpcBouncingFragment);
  ASSERT_EQ(pieces.size(), 10u);
  for (Npc* p : pieces) {
    EXPECT_GE(std::abs(p->vx), 256);
    EXPECT_LE(std::abs(p->vx), 512);
    EXPECT_GE(std::abs(p->vy), 256);
    EXPECT_LE(std::abs(p->vy), 512);
  }
  bool went_left = false, went_right = false;
  for (int i = 0; i < 400; ++i) {
    NpcFrame();
    for (Npc* p : pieces) {
      EXPECT_LE(std::abs(p->vx), 512);
      EXPECT_LE(std::abs(p->vy), 512);
      EXPECT_GT(p->x, kTile / 2);
      EXPECT_LT(p->x, 11 * kTile - kTile / 2);
      EXPECT_GT(p->y, kTile / 2);
      EXPECT_LT(p->y, 6 * kTile - kTile / 2);
    }
    went_left |= pieces[0]->vx < 0;
    went_right |= pieces[0]->vx > 0;
  }
  EXPECT_TRUE(went_left && went_right) << "it bounces off the walls";
  Npc& p = *pieces[1];
  p.shake = 5;
  const int32_t x = p.x;
  NpcFrame();
  EXPECT_EQ(p.x - x, p.vx / 2) << "half speed while shaking";
}

class WalkerTest : public MidTest {
 protected:
  void SetUp() override {
    MidTest::SetUp();
    UseGameRow(NpcLeggedWalker);
    UseGameRow(NpcWalkerLeg);
    PlayerFarAway();
  }
};

// Its two legs stand 10 px from its centre, half a turn apart, at their offset plus its angle,
// which turns by 6 a frame along its facing; legs on the ground push it on, up to 767.
TEST_F(WalkerTest, ItRollsOnTwoLegsHalfATurnApart) {
  TextMap room(6, std::string(60, '.'));
  room.push_back(std::string(60, '#'));
  SetMap(room);
  Npc& body = Spawn(NpcLeggedWalker, 50, 5, DirLeft);
  NpcFrame();
  std::vector<Npc*> legs = LiveOf(NpcWalkerLeg);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0]->counter2, 0);
  EXPECT_EQ(legs[1]->counter2, 128);
  int32_t fastest = 0;
  for (int i = 0; i < 120; ++i) {
    const int32_t angle = body.counter1;
    ActNpcs();  // where the legs stand, before the map pass pushes them out of the floor
    EXPECT_EQ(body.counter1, (angle - 6) & 0xFF) << "facing left it turns back";
    for (Npc* leg : legs) {
      const int32_t a = leg->counter2 + body.counter1;
      EXPECT_EQ(leg->x, body.x + AngleCos(a) * 10);
      EXPECT_EQ(leg->y, body.y + AngleSin(a) * 10);
    }
    EXPECT_NEAR(legs[0]->x + legs[1]->x, 2 * body.x, 2 * 16) << "opposite each other";
    CollideNpcsWithMap();
    fastest = std::max(fastest, -body.vx);
  }
  EXPECT_EQ(fastest, 767) << "pushed on by its legs to the cap";
  EXPECT_LT(body.x, 40 * kTile);
  EXPECT_EQ(body.state, 1);
}

// Pressed against a wall it is held still: after 60 such frames it shakes for 50 and dies
// (eight smoke puffs, sound 25, a death marker); its legs then end as markers with four puffs.
TEST_F(WalkerTest, HeldStillSixtyFramesItShakesFiftyAndDies) {
  SetMap({"#.........", "#.........", "#.........", "#.........", "#.........", "#.........",
          "##########"});
  Npc& body = Spawn(NpcLeggedWalker, 2, 5, DirLeft);
  int frames = 0;
  while (body.state != 2 && frames < 400) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(body.state, 2);
  std::vector<Npc*> legs = LiveOf(NpcWalkerLeg);
  ASSERT_EQ(legs.size(), 2u);
  const int32_t held_at = body.targetX;
  int shifted = 0;
  for (int i = 0; i < 49; ++i) {
    NpcFrame();
    ASSERT_EQ(body.type, NpcLeggedWalker) << i;
    EXPECT_LE(std::abs(body.x - held_at), kPx) << "it trembles a pixel either side";
    shifted += body.x != held_at ? 1 : 0;
  }
  EXPECT_GE(shifted, 20) << "(the wall it is pressed to stops half of it)";
  Hush();
  ClearNpcsOfType(NpcSmoke);
  NpcFrame();
  EXPECT_EQ(body.type, NpcDeathMarker);
  EXPECT_TRUE(Heard(SoundLeap));
  // The legs come after it in the same pass and find it gone.
  EXPECT_EQ(legs[0]->type, NpcDeathMarker);
  EXPECT_EQ(legs[1]->type, NpcDeathMarker);
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u + 4 + 4) << "eight puffs, and four from each leg";
}

// A leg whose walker's slot now holds another character does not follow the stranger.
TEST_F(WalkerTest, LegsDoNotFollowAStrangerInTheirWalkersSlot) {
  SetMap({"..........", "..........", "##########"});
  Npc& body = Spawn(NpcLeggedWalker, 5, 1, DirLeft, 10);
  NpcFrame();
  ASSERT_EQ(LiveOf(NpcWalkerLeg).size(), 2u);
  body.status = 0;
  Npc& stranger = Spawn(NpcLeggedWalker, 8, 1, DirLeft, 10);
  ASSERT_EQ(&stranger, &body) << "the same slot";
  stranger.state = 1;  // it has no legs of its own
  NpcFrame();
  for (Npc* n : LiveOf(NpcWalkerLeg)) ADD_FAILURE() << "a leg follows the stranger at " << n->x;
}

// It leaps in through the map (vy -1024, 256 ahead), meeting the map from the top of its arc,
// paces accelerating by 64 and turning every 10 frames after its first 50, and is shootable
// from its 35th frame. Hurt, it is thrown up, harmless and not shootable, and once landed it
// lies still and can be talked to.
TEST_F(WarrenTest, TheScrapperLeapsInPacesAndGivesUpWhenHit) {
  TextMap room(6, std::string(40, '.'));
  room.push_back(std::string(40, '#'));
  SetMap(room);
  PlayerFarAway();
  UseGameRow(NpcScrapper);
  Npc& s = Spawn(NpcScrapper, 20, 5, DirRight);
  NpcFrame();
  EXPECT_EQ(s.vy, -1024 + 64);
  EXPECT_EQ(s.vx, 256);
  int frame = 1;
  while (s.vy < 0) {
    EXPECT_TRUE(s.traits & TraitIgnoreMap) << "rising through the map";
    NpcFrame();
    ++frame;
  }
  NpcFrame();
  ++frame;
  EXPECT_FALSE(s.traits & TraitIgnoreMap) << "it meets the map from the top of its arc";
  std::vector<int> turns;
  int32_t direction = s.direction;
  while (frame < 100) {
    NpcFrame();
    ++frame;
    EXPECT_EQ((s.traits & TraitShootable) != 0, frame >= 35) << frame;
    if (s.direction != direction) turns.push_back(frame);
    direction = s.direction;
    if (s.state == 3) {
      EXPECT_EQ(std::abs(s.vx) % 64, 0);
    }
  }
  EXPECT_EQ(turns, (std::vector<int>{60, 70, 80, 90, 100}));
  EXPECT_EQ(s.contactDamage, 2);

  s.shake = 16;
  NpcFrame();
  EXPECT_EQ(s.vy, -1024 + 64);
  EXPECT_FALSE(s.traits & TraitShootable);
  EXPECT_EQ(s.contactDamage, 0);
  for (int i = 0; i < 120 && !(s.traits & TraitInteractive); ++i) NpcFrame();
  EXPECT_TRUE(s.traits & TraitInteractive) << "it lies still, to be talked to";
  const int32_t x = s.x;
  NpcFrames(60);
  EXPECT_EQ(s.x, x);
  EXPECT_TRUE(Same(s.spriteRect, s.direction == DirLeft ? layout::warren::ScrapperLeft(5)
                                                        : layout::warren::ScrapperRight(5)));
}

// Shelled (stopping bullets) until the player is within 320 px across, 160 px above and 64 px
// below; then it walks at 256, shootable, turning at walls; a live missile blast (weapon code
// 6) sends it into its shell for 100 frames.
TEST_F(WarrenTest, TheArmouredCrawlerWalksOutAndHidesFromBlasts) {
  TextMap room(6, std::string(60, '.'));
  room[5][20] = '#';
  room.push_back(std::string(60, '#'));
  SetMap(room);
  UseGameRow(NpcArmouredCrawler);
  Npc& c = Spawn(NpcArmouredCrawler, 30, 5);
  PlayerFarAway();
  NpcFrames(30);
  const int cx = c.x / kPx, cy = c.y / kPx;
  EXPECT_EQ(c.vx, 0);
  EXPECT_TRUE(c.traits & TraitBlocksBullets);
  EXPECT_FALSE(c.traits & TraitShootable);
  for (const auto& [dx, dy] : {std::pair{-320, 0}, {320, 0}, {0, -160}, {0, 64}}) {
    PlayerAtPixel(cx + dx, cy + dy);
    NpcFrames(3);
    EXPECT_EQ(c.vx, 0) << dx << ", " << dy << ": outside its box";
  }
  PlayerAtPixel(cx - 319, cy - 159);
  NpcFrame();
  EXPECT_EQ(c.vx, -256) << "towards the player";
  EXPECT_TRUE(c.traits & TraitShootable);
  EXPECT_FALSE(c.traits & TraitBlocksBullets);
  bool turned = false;
  for (int i = 0; i < 400 && !turned; ++i) {
    NpcFrame();
    turned = c.vx == 256;
  }
  EXPECT_TRUE(turned) << "the wall on its left turns it";

  ClearBullets();
  SpawnBullet(16, 10 * kTile, 2 * kTile, DirLeft);
  ASSERT_EQ(CountBulletsOfWeapon(6), 1);
  NpcFrame();
  EXPECT_EQ(c.vx, 0);
  EXPECT_TRUE(c.traits & TraitBlocksBullets);
  EXPECT_FALSE(c.traits & TraitShootable);
  ClearBullets();
  NpcFrames(98);
  EXPECT_EQ(c.vx, 0) << "withdrawn for 100 frames";
  NpcFrames(2);
  EXPECT_EQ(c.vx, 256);
  EXPECT_TRUE(c.traits & TraitShootable);
}

// State 10 jitters it 1 px either side every 3 frames; state 20 throws it (vy -1024, 256 ahead,
// sound 25); landing plays sound 35 and quakes 40. Gravity 16.
TEST_F(WarrenTest, TheScriptedBoulderJittersAndIsThrown) {
  SetMap({"..................", "..................", "..................", "..................",
          "##################"});
  PlayerFarAway();
  UseGameRow(NpcScriptedBoulder);
  Npc& b = Spawn(NpcScriptedBoulder, 5, 2, DirRight);
  NpcFrames(60);
  ASSERT_TRUE(b.hitFlags & HitFloor);
  const int32_t x = b.x;
  b.state = 10;
  std::vector<int32_t> offsets;
  for (int i = 0; i < 9; ++i) {
    NpcFrame();
    offsets.push_back((b.x - x) / kPx);
  }
  EXPECT_EQ(offsets, (std::vector<int32_t>{1, 1, 1, -1, -1, -1, 1, 1, 1}));
  Hush();
  b.state = 20;
  NpcFrame();
  EXPECT_TRUE(Heard(SoundLeap));
  EXPECT_EQ(b.vy, -1024 + 16);
  EXPECT_EQ(b.vx, 256);
  StopQuakes();
  int frames = 0;
  while (b.state == 21 && frames < 300) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(b.state, 22);
  EXPECT_TRUE(Heard(SoundBigExplosion));
  EXPECT_EQ(GameCamera.quake, 40);
  EXPECT_EQ(b.vx, 0);
}

// It flies straight until its first contact, rebounds from that surface at 512 (sound 31),
// falls with gravity 64, and ends with a puff (caret 2) when it lands.
TEST_F(WarrenTest, TheBouncingRockReboundsOnceAndEndsOnLanding) {
  SetMap({"#.................", "#.................", "#.................", "#.................",
          "##################"});
  PlayerFarAway();
  UseGameRow(NpcBouncingRock);
  Npc& r = Launch(NpcBouncingRock, 10, 1, -1024, 0);
  NpcFrame();
  EXPECT_EQ(r.vx, -1024);
  EXPECT_EQ(r.vy, 0) << "straight, no gravity yet";
  Hush();
  int frames = 0;
  while (r.state == 1 && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_TRUE(Heard(SoundGlance));
  EXPECT_EQ(r.vx, 512) << "thrown back from the wall on its left";
  ClearCarets();
  int falling = 0;
  while (r.status != 0 && falling < 200) {
    const int32_t vy = r.vy;
    NpcFrame();
    if (r.status != 0 && !(r.hitFlags & HitFloor)) {
      EXPECT_EQ(r.vy, std::min(vy + 64, 1535));
    }
    ++falling;
  }
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
}

}  // namespace

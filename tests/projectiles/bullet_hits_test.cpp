// Bullets against characters and boss parts: shootable ones shake, spark and show their damage
// and die into their drops; blockers stop ordinary bullets while rockets and blasts go on; a
// stuck blade passes everything; boss parts charge part 0 and die at once.
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound.h"
#include "common/game_state.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/bullet_fixture.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "script/flags.h"
#include "script/script.h"

namespace {

constexpr int kShootable = 100;
constexpr int kBlocker = 101;
constexpr int kTalker = 102;    // shootable and interactive
constexpr int kScripted = 103;  // starts its event when killed

class BulletHitsTest : public BulletTest {
 protected:
  void SetUp() override {
    BulletTest::SetUp();
    SetMap({"............", "............", "............", "............", "............"});
    PlaceAt(1, 1);
    NpcTypeInfo row = Row(kShootable);
    row.traits = TraitShootable | TraitShowDamage;
    row.life = 20;
    row.hurtSound = SoundPlayerHurt;
    row.deathSound = SoundEnemyDefeated;
    row.exp = 6;
    row.size = 1;
    row.hitBox = {8, 8, 8, 8};
    SetRow(kShootable, row);
    row.traits = TraitBlocksBullets;
    SetRow(kBlocker, row);
    row.traits = TraitShootable | TraitInteractive;
    SetRow(kTalker, row);
    row.traits = TraitShootable | TraitEventOnDeath;
    row.life = 4;
    SetRow(kScripted, row);
  }

  // A bullet of `type` on the character's centre.
  Bullet& ShootAt(const Npc& n, int32_t type) { return Shoot(type, n.x, n.y, DirRight); }
};

TEST_F(BulletHitsTest, AShootableCharacterShakesSparksAndAddsUpItsDamage) {
  Npc& n = Spawn(kShootable, 6, 2);
  Hush();
  Bullet& b = Shoot(5, n.x - 0x800, n.y, DirRight);  // a level-2 beam: damage 2
  HitNpcsWithBullets();
  EXPECT_EQ(n.life, 18);
  EXPECT_EQ(n.shake, 16);
  EXPECT_TRUE(Heard(SoundPlayerHurt));
  EXPECT_EQ(CaretsOfType(CaretHitSpark), 3);
  for (const Caret& c : Carets) {
    if ((c.status & 0x80) && c.type == CaretHitSpark) {
      EXPECT_EQ(c.x, n.x - 0x400) << "halfway between bullet and character";
    }
  }
  EXPECT_EQ(b.hits, 0);
  ActBullets();
  EXPECT_FALSE(b.status & kBulletLive) << "spent";

  // Two more hits while it still shakes: no more sparks, one figure for all three.
  for (int k = 0; k < 2; ++k) {
    NpcFrame();
    ShootAt(n, 5);
    HitNpcsWithBullets();
    ActBullets();
  }
  EXPECT_EQ(n.life, 14);
  EXPECT_EQ(CaretsOfType(CaretHitSpark), 3);
  EXPECT_EQ(n.damageTally, -6);
  int frames = 0;
  while (n.shake != 0 && frames < 40) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 14) << "16 frames of shaking in all";
  DrawNpcs(0, 0);
  EXPECT_EQ(DamageNumbersShown(), 1);
  EXPECT_EQ(DamageNumbers[0].value, -6);
}

TEST_F(BulletHitsTest, ThreeBulletsThatKillInOneFrameKillOnceWithOneFigure) {
  Npc& n = Spawn(kShootable, 6, 2, DirLeft, 300);
  n.life = 9;
  n.flagId = 321;
  for (int k = 0; k < 3; ++k) ShootAt(n, 6);  // 4 damage each
  Hush();
  HitNpcsWithBullets();
  EXPECT_TRUE(Heard(SoundEnemyDefeated));
  EXPECT_EQ(n.type, 3) << "a death marker in its place";
  EXPECT_TRUE(GetFlag(321));
  EXPECT_EQ(DamageNumbersShown(), 1);
  EXPECT_EQ(DamageNumbers[0].value, -12);
  int drops = 0;
  for (int type : {1, 86, 87}) drops += LiveOfType(type);
  EXPECT_GT(drops, 0) << "it left what its experience buys";
}

TEST_F(BulletHitsTest, ACharacterThatDiesIntoItsEventStaysWhileThePlayerIsThere) {
  LoadEvents("#0300\n<END\n");
  Npc& n = Spawn(kScripted, 6, 2);
  n.eventId = 300;
  ShootAt(n, 6);
  HitNpcsWithBullets();
  EXPECT_EQ(n.life, 0);
  EXPECT_TRUE(n.status & NpcAlive);
  EXPECT_FALSE(n.status & NpcDeathPending);
  EXPECT_EQ(RunningEvent(), 300);

  // With the player gone it simply dies.
  StopScript();
  Npc& m = Spawn(kScripted, 8, 2);
  GamePlayer.status = 0;
  ShootAt(m, 6);
  HitNpcsWithBullets();
  EXPECT_FALSE(m.status & NpcAlive);
  EXPECT_EQ(RunningEvent(), -1);
}

TEST_F(BulletHitsTest, ABlockerStopsOrdinaryBulletsAndLetsRocketsAndBlastsOn) {
  Npc& n = Spawn(kBlocker, 6, 2);
  Hush();
  Bullet& shot = Shoot(4, n.x - 0x1000, n.y, DirRight);
  HitNpcsWithBullets();
  EXPECT_EQ(shot.hits, 0);
  EXPECT_TRUE(Heard(SoundGlance));
  ASSERT_EQ(CaretsOfType(CaretPuff), 1);
  EXPECT_EQ(Carets[0].x, n.x - 0x800);
  EXPECT_EQ(Carets[0].direction, DirRight);
  EXPECT_EQ(n.life, 20) << "unharmed";
  ActBullets();
  EXPECT_FALSE(shot.status & kBulletLive);

  // A rocket loses a hit and bursts on its next frame.
  ResetBullets();
  Bullet& rocket = Shoot(13, n.x - 0x1000, n.y, DirRight);
  rocket.state = 1;
  HitNpcsWithBullets();
  EXPECT_EQ(rocket.hits, 9);
  ActBullets();
  EXPECT_FALSE(rocket.status & kBulletLive);
  EXPECT_EQ(CountBulletsOfType(16), 1);

  // A blast loses one hit a frame and goes on.
  ResetBullets();
  Bullet& blast = ShootAt(n, 17);
  for (int frame = 0; frame < 5; ++frame) BulletFrame();
  EXPECT_TRUE(blast.status & kBulletLive);
  EXPECT_EQ(blast.hits, 95);
}

TEST_F(BulletHitsTest, AShootableBlockerIsHurtByWhatItsBlockBoxCatches) {
  NpcTypeInfo row = Row(kShootable);
  row.traits = TraitShootable | TraitBlocksBullets;
  SetRow(kShootable, row);
  Npc& n = Spawn(kShootable, 6, 2);
  // The machine gun round's enemy box (2 px) misses by a pixel; its block box is the same
  // size, so widen it the way a heavy rocket's is.
  Bullet& b = Shoot(10, n.x - 0x1000 - 0x600, n.y, DirRight);
  b.blockHalfW = 0x1000;
  HitNpcsWithBullets();
  EXPECT_EQ(n.life, 18);
}

TEST_F(BulletHitsTest, AStuckBladeAndInteractiveCharactersTakeNoPart) {
  Npc& target = Spawn(kShootable, 6, 2);
  Npc& blocker = Spawn(kBlocker, 8, 2);
  Npc& talker = Spawn(kTalker, 10, 2);
  for (Npc* n : {&target, &blocker, &talker}) {
    Bullet& b = ShootAt(*n, 27);
    b.damage = -1;
  }
  Bullet& shot = ShootAt(talker, 6);
  talker.status |= NpcDeathPending;  // as if its own routine asked to die
  Hush();
  HitNpcsWithBullets();
  EXPECT_EQ(target.life, 20);
  EXPECT_EQ(blocker.life, 20);
  EXPECT_EQ(talker.life, 20);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Bullets[k].hits, 100) << k;
  EXPECT_EQ(shot.hits, 1) << "the interactive one is not even tested";
  EXPECT_TRUE(talker.status & NpcAlive);
  EXPECT_FALSE(Heard(SoundGlance));

  // A pending death asked by any other character's routine ends in this pass.
  blocker.status |= NpcDeathPending;
  HitNpcsWithBullets();
  EXPECT_FALSE(blocker.status & NpcAlive);
}

class BossHitsTest : public BulletHitsTest {
 protected:
  void SetUp() override {
    BulletHitsTest::SetUp();
    for (Npc& p : Boss) p = Npc();
  }
  Npc& Part(int i, uint16_t traits, int32_t life) {
    Npc& p = Boss[i];
    p = Npc();
    p.status = NpcAlive;
    p.traits = traits;
    p.life = life;
    p.x = (4 + 2 * i) * kTile;
    p.y = 2 * kTile;
    p.hitBox = {8, 8, 8, 8};
    p.viewBox = {16, 16, 16, 16};
    p.hurtSound = SoundPlayerHurt;
    p.deathSound = SoundEnemyDefeated;
    return p;
  }
};

TEST_F(BossHitsTest, HitsOnAPartThatPassesItsDamageOnFallOnPartZero) {
  Npc& body = Part(0, TraitShootable, 100);
  Npc& arm = Part(1, TraitShootable, 50);
  arm.status |= NpcChargeToBody;
  Hush();
  Bullet& b = ShootAt(arm, 6);
  HitBossWithBullets();
  EXPECT_EQ(body.life, 96);
  EXPECT_EQ(arm.life, 50);
  EXPECT_EQ(arm.shake, 8);
  EXPECT_EQ(body.shake, 8);
  EXPECT_EQ(body.damageTally, -4);
  EXPECT_EQ(CaretsOfType(CaretHitSpark), 3);
  EXPECT_FALSE(b.status & kBulletLive) << "freed as soon as its hits are spent";

  // Killing through the arm kills the body, with smoke by its size.
  body.life = 3;
  body.size = 2;
  ShootAt(arm, 6);
  const int smoke_before = LiveOfType(4);
  Hush();
  HitBossWithBullets();
  EXPECT_EQ(body.status, 0);
  EXPECT_TRUE(arm.status & NpcAlive);
  EXPECT_TRUE(Heard(SoundEnemyDefeated));
  EXPECT_EQ(LiveOfType(4) - smoke_before, 8);
}

TEST_F(BossHitsTest, AnUnshootablePartStopsBulletsAtOnce) {
  Npc& shell = Part(2, TraitBlocksBullets, 100);
  Hush();
  Bullet& shot = ShootAt(shell, 4);
  Bullet& rocket = ShootAt(shell, 13);
  Bullet& blast = ShootAt(shell, 16);
  HitBossWithBullets();
  EXPECT_FALSE(shot.status & kBulletLive) << "freed in the pass";
  EXPECT_TRUE(Heard(SoundGlance));
  EXPECT_EQ(rocket.hits, 9);
  EXPECT_EQ(blast.hits, 100) << "bullets that pass blockers are not touched";
  EXPECT_EQ(shell.life, 100);
}

TEST_F(BossHitsTest, APartDyingIntoItsEventStays) {
  LoadEvents("#0400\n<END\n");
  Npc& core = Part(0, TraitShootable | TraitEventOnDeath, 2);
  core.eventId = 400;
  ShootAt(core, 6);
  ShootAt(core, 6);
  HitBossWithBullets();
  EXPECT_EQ(core.life, 0);
  EXPECT_TRUE(core.status & NpcAlive);
  EXPECT_EQ(RunningEvent(), 400);
}

}  // namespace

namespace {

// With the stars worn, the one whose turn it is touches what it overlaps with a one-frame
// bullet: each star every third frame, only the stars shown, only while the player has control.
TEST_F(BulletHitsTest, TheStarsStrikeInTurn) {
  GamePlayer.equipment |= EquipStars;
  GamePlayer.stars = 2;
  StarTurn = 0;
  std::vector<int> strikes;  // which star struck each frame, -1 none
  for (int frame = 0; frame < 6; ++frame) {
    ResetBullets();
    ActStars();
    int who = -1;
    for (int i = 0; i < kStarCount; ++i) {
      const Bullet* b = FirstOfType(BulletStarTouch);
      if (b != nullptr && b->x == Stars[i].x && b->y == Stars[i].y) who = i;
    }
    EXPECT_LE(LiveBullets(), 1);
    strikes.push_back(who);
  }
  // StarTurn steps 1, 2, 0, 1, 2, 0 from its start at 0; star 2 is not shown.
  EXPECT_EQ(strikes, (std::vector<int>{1, -1, 0, 1, -1, 0}));

  // The touch hurts a shootable character for one point, and lives one frame.
  Npc& n = Spawn(kShootable, 6, 2);
  Bullet& touch = ShootAt(n, BulletStarTouch);
  BulletFrame();
  EXPECT_EQ(n.life, 19);
  EXPECT_FALSE(touch.status & kBulletLive);

  GameStateFlags = StateWorldUpdate;
  ResetBullets();
  for (int frame = 0; frame < 3; ++frame) ActStars();
  EXPECT_EQ(LiveBullets(), 0) << "no strikes without control";
}

}  // namespace

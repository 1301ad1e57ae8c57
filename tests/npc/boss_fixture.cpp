/*
 * Sets the scene for boss tests on top of the bullet fixture and gives them short helpers. The
 * boss parts, the character slots and the life bar are globals, so what a test leaves in them
 * would reach the next one unless teardown resets them. Tests place a boss, step it, then read the
 * globals or the back buffer.
 */
#include "npc/boss_fixture.h"

#include "audio/sound.h"
#include "audio/synth.h"
#include "graphics/surface.h"
#include "npc/npc_table.h"
#include "projectiles/bullet.h"

namespace {

// Every sound a boss routine plays, besides those the bullet fixture builds.
constexpr int kBossSounds[] = {SoundCrash,        SoundLeap,
                               SoundThud,         SoundFireBreath,
                               SoundBigExplosion, SoundEnemyShot,
                               SoundCreatureHurt, SoundBigCreatureHurt,
                               SoundArmourStruck, SoundBigEnemyDefeated,
                               SoundSpellFlash,   SoundMawOpening,
                               SoundTreadClank,   SoundTreadRumble,
                               SoundMachineHurt,  SoundPowerGathering,
                               SoundAlarm};

constexpr int32_t kNeedleLevel1 = 4, kNeedleLevel3 = 6;  // bullet types of the beam

}  // namespace

void BossTest::SetUp() {
  BulletTest::SetUp();
  ASSERT_TRUE(MakeGenericSurface(320, 240, SurfStageNpc2, true));
  Surface* surface = GetSurface(SurfStageNpc2);
  for (int y = 0; y < 240; ++y) {
    // Each pixel's value comes from its place on the sheet, so a test can tell which part of the
    // picture was drawn.
    for (int x = 0; x < 320; ++x) surface->pixels[y * 320 + x] = SheetPixel(SurfStageNpc2, x, y);
  }
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kBossSounds) {
      // A sound that already has a buffer is not built again.
      if (b.id == id && SoundSlotBuffer(id) < 0) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
  ClearBossLifeBar();
}

void BossTest::TearDown() {
  for (Npc& part : Boss) part = Npc();
  ClearBossLifeBar();
  BulletTest::TearDown();
}

TextMap BossTest::Room(int width, int height) {
  TextMap rows(height, std::string(width, '.'));
  for (int x = 0; x < width; ++x) rows[0][x] = rows[height - 1][x] = '#';
  for (int y = 0; y < height; ++y) rows[y][0] = rows[y][width - 1] = '#';
  return rows;
}

// Levels 1 and 2 both fire the level 1 needle.
Bullet& BossTest::ShootPart(const Npc& part, int level) {
  return Shoot(level >= 3 ? kNeedleLevel3 : kNeedleLevel1, part.x, part.y, DirRight);
}

void BossTest::BossFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The map pass follows the routine, so it works on the positions just set.
    ActBoss();
    CollideBossWithMap();
  }
}

void BossTest::UseGameTypeTable() { ASSERT_TRUE(LoadNpcTypeTable(MW_NPC_TABLE)); }

// The pointers lead into the live array, so later frames change what they show.
std::vector<const Npc*> BossTest::OfType(int type) const {
  std::vector<const Npc*> out;
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == type) out.push_back(&n);
  }
  return out;
}

// Rows are 320 pixels: (96, 94) is index 30176.
uint32_t BossTest::ScreenAt(int x, int y) const { return BackBuffer().pixels[y * 320 + x]; }

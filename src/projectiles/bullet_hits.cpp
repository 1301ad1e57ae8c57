// Bullets against characters and boss parts: who is hit, who is hurt, who stops the bullet,
// and what a bullet loses by it. Characters whose life runs out die with their drops once
// every bullet has been tested against them; boss parts die at once.
#include "audio/sound.h"
#include "common/live_slots.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "script/script.h"

namespace {

constexpr int kHurtSparks = 3;

bool Live(const Bullet& b) { return (b.status & kBulletLive) != 0; }
bool Has(const Npc& n, uint16_t trait) { return (n.traits & trait) != 0; }

bool IsRocket(const Bullet& b) {
  return (b.type >= 13 && b.type <= 15) || (b.type >= 28 && b.type <= 30);
}

// A shootable body is hit by the bullet's enemy box; failing that, a bullet-blocking one by its
// block box. The body's horizontal extent is its back extent on both sides.
bool Hits(const Bullet& b, const Npc& n) {
  const NpcBox& box = n.hitBox;
  if (Has(n, TraitShootable)) {
    const bool miss = b.x + b.enemyHalfW <= n.x - box.back ||
                      n.x + box.back <= b.x - b.enemyHalfW || b.y + b.enemyHalfH <= n.y - box.top ||
                      n.y + box.bottom <= b.y - b.enemyHalfH;
    if (!miss) return true;
  }
  if (Has(n, TraitBlocksBullets)) {
    return n.x - box.back < b.x + b.blockHalfW && b.x - b.blockHalfW < n.x + box.back &&
           n.y - box.top < b.y + b.blockHalfH && b.y - b.blockHalfH < n.y + box.bottom;
  }
  return false;
}

bool PlayerPresent() { return (GamePlayer.status & StatusActive) != 0; }

void SpawnHurtSparks(int32_t x, int32_t y) {
  for (int i = 0; i < kHurtSparks; ++i) SpawnCaret(x, y, CaretHitSpark, DirLeft);
}

void HurtNpc(Npc& n, const Bullet& b) {
  const int32_t mid_x = (b.x + n.x) / 2;
  const int32_t mid_y = (b.y + n.y) / 2;
  n.life -= b.damage;
  if (n.life < 1) {
    n.life = 0;
    if (Has(n, TraitShowDamage)) n.damageTally -= b.damage;
    if (!PlayerPresent() || !Has(n, TraitEventOnDeath)) {
      n.status |= NpcDeathPending;
    } else {
      StartEvent(n.eventId);
    }
    return;
  }
  if (n.shake < 14) {
    SpawnHurtSparks(mid_x, mid_y);
    PlaySoundEffect(n.hurtSound, SoundPlayOnce);
    n.shake = 16;
  }
  if (Has(n, TraitShowDamage)) n.damageTally -= b.damage;
}

int32_t BossSmokePuffs(int32_t size) {
  switch (size) {
    case 1:
      return 4;
    case 2:
      return 8;
    case 3:
      return 16;
    default:
      return 0;
  }
}

// The part charged with a hit on `part`: part 0 when the part passes its damage on.
Npc& ChargedPart(Npc& part) { return (part.status & NpcChargeToBody) ? Boss[0] : part; }

void HurtBoss(Npc& part, Bullet& b) {
  Npc& target = ChargedPart(part);
  target.life -= b.damage;
  if (target.life < 1) {
    target.life = 0;
    if (!PlayerPresent() || !Has(target, TraitEventOnDeath)) {
      PlaySoundEffect(target.deathSound, SoundPlayOnce);
      const int32_t puffs = BossSmokePuffs(target.size);
      if (puffs > 0) SpawnSmoke(target.x, target.y, target.viewBox.back, puffs);
      target.status = 0;
    } else {
      StartEvent(target.eventId);
    }
  } else {
    if (part.shake < 14) {
      SpawnHurtSparks(b.x, b.y);
      PlaySoundEffect(target.hurtSound, SoundPlayOnce);
    }
    part.shake = 8;
    target.shake = 8;
    target.damageTally -= b.damage;
  }
}

}  // namespace

void BulletVanish(Bullet& b) {
  if (b.type >= 37 && b.type <= 39) {
    SpawnCaret(b.x, b.y, CaretPuff, DirUp);
  } else {
    PlaySoundEffect(SoundShotFizzle, SoundPlayOnce);
  }
  b.status = 0;
  SpawnCaret(b.x, b.y, CaretPuff, DirRight);
}

void HitNpcsWithBullets() {
  // The bullets that can hit anything, with their boxes; nothing in this pass moves or frees a
  // bullet or changes its damage, so the list holds for every character.
  struct Armed {
    Bullet* b;
    int32_t enemyLeft, enemyRight, enemyTop, enemyBottom;
    int32_t blockLeft, blockRight, blockTop, blockBottom;
  };
  Armed armed[kBulletCount];
  int count = 0;
  for (Bullet& b : LiveSlots(Bullets, kBulletLive)) {
    if (b.damage == -1) continue;
    armed[count++] = {&b,
                      b.x - b.enemyHalfW,
                      b.x + b.enemyHalfW,
                      b.y - b.enemyHalfH,
                      b.y + b.enemyHalfH,
                      b.x - b.blockHalfW,
                      b.x + b.blockHalfW,
                      b.y - b.blockHalfH,
                      b.y + b.blockHalfH};
  }
  for (Npc& n : LiveSlots(Npcs, NpcAlive)) {
    const bool shootable = Has(n, TraitShootable);
    const bool blocks = Has(n, TraitBlocksBullets);
    if (shootable && Has(n, TraitInteractive)) continue;
    // Only the shootable and the blocking can be hit; any other may still be due to die.
    if (shootable || blocks) {
      // The character's box; its back extent serves both sides.
      const int32_t left = n.x - n.hitBox.back, right = n.x + n.hitBox.back;
      const int32_t top = n.y - n.hitBox.top, bottom = n.y + n.hitBox.bottom;
      for (int k = 0; k < count; ++k) {
        const Armed& a = armed[k];
        // As Hits(): the enemy box for a shootable body, else the block box for a blocker.
        const bool by_enemy_box = shootable && !(a.enemyRight <= left || right <= a.enemyLeft ||
                                                 a.enemyBottom <= top || bottom <= a.enemyTop);
        if (!by_enemy_box && !(blocks && left < a.blockRight && a.blockLeft < right &&
                               top < a.blockBottom && a.blockTop < bottom)) {
          continue;
        }
        Bullet& b = *a.b;
        if (!shootable) {
          // A blocker: rockets and bullets that pass blockers lose a hit and go on.
          if (!IsRocket(b) && !(b.bits & BulletPassesBlockers)) {
            SpawnCaret((b.x + n.x) / 2, (b.y + n.y) / 2, CaretPuff, DirRight);
            PlaySoundEffect(SoundGlance, SoundPlayOnce);
            b.hits = 0;
            continue;
          }
        } else {
          HurtNpc(n, b);
        }
        --b.hits;
      }
    }
    if (n.status & NpcDeathPending) KillNpc(&n, true);
  }
}

void HitBossWithBullets() {
  for (Npc& part : LiveSlots(Boss, NpcAlive)) {
    for (Bullet& b : Bullets) {
      // A part freed by an earlier bullet of this pass is no longer there to hit.
      if (!(part.status & NpcAlive)) break;
      if (!Live(b) || b.damage == -1) continue;
      if (!Hits(b, part)) continue;
      if (!Has(part, TraitShootable)) {
        if (IsRocket(b)) {
          --b.hits;
        } else if (!(b.bits & BulletPassesBlockers)) {
          SpawnCaret(b.x, b.y, CaretPuff, DirRight);
          PlaySoundEffect(SoundGlance, SoundPlayOnce);
          b.status = 0;
        }
        continue;
      }
      HurtBoss(part, b);
      if (--b.hits < 1) b.status = 0;
    }
  }
}

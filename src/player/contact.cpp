/*
 * Each pass tests the player against the live bodies in slot order and gets hit flags from
 * HitBody, which also moves him or changes his speed when the body is solid. Those flags then
 * decide pick-ups, touch events, damage and inspection. The passes share GamePlayer, whose
 * hitFlags gather contacts from body to body and whose hurtTimer lets just one hurt through at a
 * time. Damage and pick-ups both end in the selected weapon's slot, where experience and level
 * move together.
 */
#include "player/contact.h"

#include "audio/sound.h"
#include "common/game_state.h"
#include "common/live_slots.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "script/script.h"

namespace {

constexpr int32_t kDeathSmokeRadius = 0x1400;
constexpr int32_t kDeathSmokePuffs = 64;
constexpr int32_t kMaxStars = 3;

// The back extent serves for both sides, so the player's width does not change with his facing,
// while top and bottom are separate.
int32_t PlayerLeft(const Player& p) { return p.x - p.hitBox.back; }
int32_t PlayerRight(const Player& p) { return p.x + p.hitBox.back; }
int32_t PlayerTop(const Player& p) { return p.y - p.hitBox.top; }
int32_t PlayerBottom(const Player& p) { return p.y + p.hitBox.bottom; }

// Soft rules: the player's speed is nudged by 0x200 a frame away from the sides; he stands on
// top or is thrown up by a springy one.
uint32_t HitSoftSolid(Player& p, const Npc& n) {
  uint32_t hit = 0;
  const NpcBox& b = n.hitBox;
  // The side test leaves out 0x600 at the body's top and bottom, so a player standing on its edge
  // or brushing its underside is not also pushed sideways.
  const bool beside =
      PlayerTop(p) < n.y + b.bottom - 0x600 && PlayerBottom(p) > n.y - b.top + 0x600;
  // His left edge must lie in the body's right half. Past the centre this side no longer counts.
  if (beside && PlayerLeft(p) < n.x + b.back && PlayerLeft(p) > n.x) {
    // The nudge applies only below 0x200, so it cannot bring him to 0x400 or more: 0x1FF becomes
    // 0x3FF, while 0x200 stays.
    if (p.vx < 0x200) p.vx += 0x200;
    hit |= HitLeftWall;
  }
  if (beside && n.x - b.back < PlayerRight(p) - 0x200 && PlayerRight(p) - 0x200 < n.x) {
    if (p.vx > -0x200) p.vx -= 0x200;
    hit |= HitRightWall;
  }
  const bool across = PlayerLeft(p) < n.x + b.back - 0x600 && PlayerRight(p) > n.x - b.back + 0x600;
  if (across && PlayerTop(p) < n.y + b.bottom && PlayerTop(p) > n.y) {
    if (p.vy < 0) p.vy = 0;
    hit |= HitCeiling;
  }
  if (across && PlayerBottom(p) > n.y - b.top && PlayerBottom(p) < n.y + 0x600) {
    if (n.traits & TraitSpringyTop) {
      p.vy = n.vy - 0x200;
      hit |= HitFloor;
    } else if (!(p.hitFlags & HitFloor) && n.vy < p.vy) {
      p.y = n.y - b.top - p.hitBox.bottom + 0x200;
      p.vy = n.vy;
      p.x += n.vx;
      hit |= HitFloor;
    }
  }
  // Merging into hitFlags lets the bodies tested later see that he already has a floor.
  p.hitFlags |= hit;
  return hit;
}

// Hard rules: the player is put outside the box, on the side nearer by the box's proportions.
uint32_t HitHardSolid(Player& p, const Npc& n) {
  uint32_t hit = 0;
  const NpcBox& b = n.hitBox;
  int32_t dx = p.x > n.x ? p.x - n.x : n.x - p.x;
  const int32_t dy = p.y > n.y ? p.y - n.y : n.y - p.y;
  // Zero offsets and zero widths become 1 to keep the divisions below defined. Directly above or
  // below the body, dx of 1 gives a steep ratio and so the vertical case.
  if (dx == 0) dx = 1;
  const int32_t back = b.back == 0 ? 1 : b.back;
  // Compares the slope from body to player with the slope of the box's corner. With top 0x1000 and
  // back 0x2000 the limit is 0.5, so dx 0x1800 and dy 0x800 give about 0.33 and count as sideways.
  // The top extent is used even when the player is below.
  const bool sideways = static_cast<double>(dy) / dx <= static_cast<double>(b.top) / back;
  if (sideways) {
    if (PlayerTop(p) < n.y + b.bottom && PlayerBottom(p) > n.y - b.top) {
      if (PlayerLeft(p) < n.x + b.back && PlayerLeft(p) > n.x) {
        // He keeps at least the body's own speed, so a moving body pushes him ahead of it. He is
        // then set flush against it: n.x 0x8000, back 0x1000 and a player back of 0xA00 give p.x
        // 0x9A00.
        if (p.vx < n.vx) p.vx = n.vx;
        p.x = n.x + b.back + p.hitBox.back;
        hit |= HitLeftWall;
      }
      if (PlayerRight(p) > n.x - b.back && PlayerRight(p) < n.x) {
        if (p.vx > n.vx) p.vx = n.vx;
        p.x = n.x - b.back - p.hitBox.back;
        hit |= HitRightWall;
      }
    }
  } else if (PlayerLeft(p) < n.x + b.back && PlayerRight(p) > n.x - b.back) {
    if (PlayerTop(p) < n.y + b.bottom && PlayerTop(p) > n.y) {
      // Rising relative to the body, he is put 0x200 below its underside and takes its speed.
      // Otherwise only his upward speed is cancelled and his position stays.
      if (p.vy < n.vy) {
        p.y = n.y + b.bottom + 0x200 + p.hitBox.top;
        p.vy = n.vy;
      } else if (p.vy < 0) {
        p.vy = 0;
      }
      hit |= HitCeiling;
    }
    if (PlayerBottom(p) > n.y - b.top && PlayerBottom(p) < n.y + 0x600) {
      // The landing sound goes by the speed relative to the body, so it must be judged before p.vy
      // is overwritten below.
      if (p.vy - n.vy > 0x400) PlaySoundEffect(SoundLanding, SoundPlayOnce);
      // In free movement he is set on top whatever his speed, and p.vy is left alone.
      if (p.moveMode == MoveFree) {
        p.y = n.y - b.top - p.hitBox.bottom + 0x200;
        hit |= HitFloor;
      } else if (n.traits & TraitSpringyTop) {
        p.vy = n.vy - 0x200;
        hit |= HitFloor;
      } else if (!(p.hitFlags & HitFloor) && n.vy < p.vy) {
        p.y = n.y - b.top - p.hitBox.bottom + 0x200;
        p.vy = n.vy;
        p.x += n.vx;
        hit |= HitFloor;
      }
    }
  }
  p.hitFlags |= hit;
  return hit;
}

// A body with neither solid bit: its box by its facing (front on the side it faces) against a
// 2-pixel box round the player's centre. 1 on overlap; nothing is added to hitFlags.
uint32_t Touches(const Player& p, const Npc& n) {
  const NpcBox& b = n.hitBox;
  // With n.x 0x8000, front 0x1000 and back 0x600, a body facing left spans 0x7000 to 0x8600, and
  // one facing right spans 0x7A00 to 0x9000.
  const int32_t left = n.direction == DirLeft ? n.x - b.front : n.x - b.back;
  const int32_t right = n.direction == DirLeft ? n.x + b.back : n.x + b.front;
  const bool overlap = p.x + 0x400 > left && p.x - 0x400 < right && p.y + 0x400 > n.y - b.top &&
                       p.y - 0x400 < n.y + b.bottom;
  return overlap ? 1u : 0u;
}

// The soft bit is tested first, so a body with both solid bits follows the soft rules. Zero means
// no contact.
uint32_t HitBody(Player& p, const Npc& n) {
  if (n.traits & TraitSolidSoft) return HitSoftSolid(p, n);
  if (n.traits & TraitSolidHard) return HitHardSolid(p, n);
  return Touches(p, n);
}

// A body that hurts only on the side it moves towards. `vertical` adds the floor and ceiling
// cases (characters; boss parts have only the sideways ones).
bool HurtsFromItsSide(uint32_t hit, const Npc& n, bool vertical) {
  if ((hit & HitRightWall) && n.vx < 0) return true;
  if ((hit & HitLeftWall) && n.vx > 0) return true;
  if (!vertical) return false;
  if ((hit & HitFloor) && n.vy < 0) return true;
  if ((hit & HitCeiling) && n.vy > 0) return true;
  return false;
}

// For all three pick-up types n.exp holds the amount, be it experience, ammunition or life. Other
// types are left as they are, so this may be called for any touched body.
void CollectPickup(Npc& n) {
  switch (n.type) {
    case NpcExpCrystal:
      PlaySoundEffect(SoundExpCrystal, SoundPlayOnce);
      AddWeaponExperience(n.exp);
      n.status = 0;
      break;
    case NpcAmmoPickup:
      PlaySoundEffect(SoundAmmo, SoundPlayOnce);
      AddMissileAmmo(n.exp);
      n.status = 0;
      break;
    case NpcHeartPickup:
      PlaySoundEffect(SoundHeart, SoundPlayOnce);
      AddLife(n.exp);
      n.status = 0;
      break;
    default:
      break;
  }
}

bool EventRunning() { return (GameStateFlags & StateEventRunning) != 0; }

// Inspecting an interactive body starts its event and answers the request.
void AnswerInspection(Player& p, uint32_t hit, const Npc& n) {
  if (!EventRunning() && hit != 0 && (p.status & StatusInspecting) &&
      (n.traits & TraitInteractive)) {
    StartEvent(n.eventId);
    p.vx = 0;
    p.inspectRequested = 0;
  }
}

// Pressing down with nothing to answer shows a question mark.
void ShowUnansweredInspection(const Player& p) {
  if (p.inspectRequested == 1) SpawnCaret(p.x, p.y, CaretQuestion, DirLeft);
}

bool Active(const Player& p) { return (p.status & StatusActive) && !(p.status & StatusHidden); }

}  // namespace

void CollidePlayerWithNpcs() {
  Player& p = GamePlayer;
  if (!Active(p)) return;
  for (Npc& n : LiveSlots(Npcs, NpcAlive)) {
    const uint32_t hit = HitBody(p, n);
    // A collected pick-up is removed; the steps below still see its record.
    if (hit != 0) CollectPickup(n);
    if (!EventRunning() && hit != 0 && (n.traits & TraitEventOnTouch)) StartEvent(n.eventId);
    // Contact damage here needs StatePlayerControl, which the boss pass does not ask for. A
    // running event holds back ordinary contact damage, but not that of bodies that hurt on their
    // moving side.
    if ((GameStateFlags & StatePlayerControl) && !(n.traits & TraitInteractive) &&
        n.contactDamage != 0) {
      if (!(n.traits & TraitHurtsMovingSide)) {
        if (hit != 0 && !EventRunning()) DamagePlayer(n.contactDamage);
      } else if (HurtsFromItsSide(hit, n, true)) {
        DamagePlayer(n.contactDamage);
      }
    }
    AnswerInspection(p, hit, n);
  }
  ShowUnansweredInspection(p);
}

void CollidePlayerWithBoss() {
  Player& p = GamePlayer;
  if (!Active(p)) return;
  for (Npc& n : LiveSlots(Boss, NpcAlive)) {
    const uint32_t hit = HitBody(p, n);
    if (!EventRunning() && hit != 0 && (n.traits & TraitEventOnTouch)) {
      StartEvent(n.eventId);
      // Unlike in the character pass, a touch event also counts as the answer to an inspection
      // request.
      p.inspectRequested = 0;
    }
    if (!(n.traits & TraitInteractive) && n.contactDamage != 0) {
      if (!(n.traits & TraitHurtsMovingSide)) {
        if (hit != 0 && !EventRunning()) DamagePlayer(n.contactDamage);
      } else if (HurtsFromItsSide(hit, n, false)) {
        DamagePlayer(n.contactDamage);
      }
    }
    AnswerInspection(p, hit, n);
  }
  ShowUnansweredInspection(p);
}

void DamagePlayer(int32_t amount) {
  Player& p = GamePlayer;
  // The timer is set a few lines below, so when several bodies touch him in one frame only the
  // first one hurts.
  if (p.hurtTimer != 0) return;
  const int16_t damage = static_cast<int16_t>(amount);
  PlaySoundEffect(SoundPlayerHurt, SoundPlayOnce);
  p.status &= static_cast<uint8_t>(~StatusInspecting);
  p.hurtTimer = kHurtFrames;
  if (p.moveMode != MoveFree) p.vy = -0x400;
  p.life = static_cast<int16_t>(p.life - damage);
  if ((p.equipment & EquipStars) && p.stars > 0) --p.stars;

  // The selected weapon pays twice the damage in experience (once with the barrier). An empty
  // slot has no experience to lose.
  WeaponSlot* w = SelectedWeaponSlot();
  if (w != nullptr && w->type != WeaponNone) {
    w->exp -= (p.equipment & EquipBarrier) ? damage : damage * 2;
    // Each step down adds the lower level's threshold to the negative balance, carrying the rest
    // of the loss into that level. If level 1 had a threshold of 10, level 2 with 3 experience and
    // 5 damage would go to -7, then to level 1 with 3. At level 1 the balance stops at zero, which
    // also ends the loop.
    while (w->exp < 0) {
      if (w->level <= 1) {
        w->exp = 0;
      } else {
        --w->level;
        w->exp += WeaponExpThreshold(w->type, w->level);
        if (p.life > 0 && w->type != WeaponChargeBeam) {
          SpawnCaret(p.x, p.y, CaretLevelChange, DirRight);
        }
      }
    }
  }
  ShowDamageNumber(&p.x, &p.y, -damage);

  if (p.life <= 0) {
    PlaySoundEffect(SoundPlayerDefeated, SoundPlayOnce);
    // Clearing the status makes later collision passes return at once. In the pass still running,
    // the hurtTimer set above stops another body from causing a second death.
    p.status = 0;
    SpawnSmoke(p.x, p.y, kDeathSmokeRadius, kDeathSmokePuffs);
    StartEvent(kDeathEvent);
  }
}

void AddLife(int32_t amount) {
  Player& p = GamePlayer;
  // The sum is made in 32 bits and capped before it is narrowed: life 45 of 50 plus 10 gives 55,
  // stored as 50.
  int32_t life = p.life + static_cast<int16_t>(amount);
  if (life > p.maxLife) life = p.maxLife;
  p.life = static_cast<int16_t>(life);
  p.lifeBarShown = p.life;
}

void AddMaxLife(int32_t amount) {
  Player& p = GamePlayer;
  const int16_t n = static_cast<int16_t>(amount);
  int32_t max = p.maxLife + n;
  if (max > kMaxLifeLimit) max = kMaxLifeLimit;
  p.maxLife = static_cast<int16_t>(max);
  // With life and maximum both at 230, an amount of 5 gives a maximum of 232 and a life of 235.
  // The next AddLife caps the life again.
  p.life = static_cast<int16_t>(p.life + n);
  p.lifeBarShown = p.life;
}

void AddWeaponExperience(int32_t amount) {
  Player& p = GamePlayer;
  WeaponSlot* w = SelectedWeaponSlot();
  if (w == nullptr || w->type == WeaponNone) return;
  const int32_t type = w->type;
  w->exp += amount;
  if (w->level >= kWeaponMaxLevel) {
    const int32_t full = WeaponExpThreshold(type, kWeaponMaxLevel);
    // Every gain that reaches or stays at the full mark adds a star, up to kMaxStars, so a weapon
    // already full keeps earning them. DamagePlayer takes them away one at a time.
    if (w->exp >= full) {
      w->exp = full;
      if ((p.equipment & EquipStars) && p.stars < kMaxStars) ++p.stars;
    }
  } else {
    // The excess is lost, so at most one level is gained.
    for (int32_t level = w->level < 1 ? 1 : w->level; level <= 2; ++level) {
      if (w->exp < WeaponExpThreshold(type, level)) continue;
      ++w->level;
      w->exp = 0;
      if (type != WeaponChargeBeam) {
        PlaySoundEffect(SoundLevelUp, SoundPlayOnce);
        SpawnCaret(p.x, p.y, CaretLevelChange, DirLeft);
      }
    }
  }
  if (type == WeaponChargeBeam) {
    p.expFlashTimer = 10;
  } else {
    // Gains add up here, so several crystals collected close together can be shown as one number.
    p.pendingExpNumber += amount;
    p.expFlashTimer = 30;
  }
}

void AddMissileAmmo(int32_t amount) {
  WeaponSlot* slot = nullptr;
  for (WeaponSlot& w : WeaponList) {
    if (w.type == WeaponMissile) {
      slot = &w;
      break;
    }
  }
  // The heavy missile is looked for only after every slot has been searched for the plain one, so
  // slot order does not decide between them.
  if (slot == nullptr) {
    for (WeaponSlot& w : WeaponList) {
      if (w.type == WeaponHeavyMissile) {
        slot = &w;
        break;
      }
    }
  }
  if (slot == nullptr) return;
  slot->ammo += amount;
  if (slot->ammo > slot->maxAmmo) slot->ammo = slot->maxAmmo;
}

void ResetSelectedWeaponLevel() {
  WeaponSlot* w = SelectedWeaponSlot();
  // Only a null slot is refused, so a selected slot of type WeaponNone is reset too.
  if (w == nullptr) return;
  w->level = 1;
  w->exp = 0;
}

bool IsSelectedWeaponAtMax() {
  const WeaponSlot* w = SelectedWeaponSlot();
  if (w == nullptr || w->type == WeaponNone) return false;
  return w->level == kWeaponMaxLevel && w->exp >= WeaponExpThreshold(w->type, kWeaponMaxLevel);
}

void ResetAllWeaponLevels() {
  // Empty slots are reset as well, and ammunition is not touched.
  for (WeaponSlot& w : WeaponList) {
    w.level = 1;
    w.exp = 0;
  }
}

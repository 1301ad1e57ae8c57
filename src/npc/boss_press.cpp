// Boss slot 8, the press of the Scarlet Sanctum: a great stone press hung in the middle of the
// room, set in rows of blocks that break away as it weakens. It does not move in its fight: it
// calls lightning down on the player and sends ghosts out from both sides, and can be hurt only
// through the weak spot under its face. Beaten, it shudders, drops, smashes through the floor
// and falls out of sight. Scripts also use it outside the fight: hung (10), dropped onto the
// floor far below (30, after which it lies there, 20) or put away (5).
//
// Parts: 0 the press (life, event, state); 1 and 2 two small blocks under its lower corners,
// which stop bullets; 3 its weak spot, whose damage goes to the press. The blink counter is
// kept in counter1 of part 3.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/boss.h"
#include "npc/idioms.h"
#include "world/map.h"

namespace {

constexpr int kCornerLeft = 1, kCornerRight = 2, kWeakSpot = 3;
// The rows of blocks round the press break from row 8 up to row 1, one row for every 70 life
// it loses; the floor under it is row 14.
constexpr int32_t kFirstBlockRow = 9, kLifePerRow = 70;
constexpr int32_t kFloorRow = 14;

// A smoke puff somewhere over the press.
void SmokeOver(const Npc& p) {
  const int32_t dy = Pixels(RandomRange(-60, 60));
  const int32_t dx = Pixels(RandomRange(-40, 40));
  SpawnSmoke(p.x + dx, p.y + dy, 1, 1);
}

// The tiles of `row` from column `first` to `last` cleared, each in a puff of `puffs` smoke,
// with the sound of stone breaking.
void BreakRow(int32_t row, int32_t first, int32_t last, int32_t puffs) {
  for (int32_t x = first; x <= last; ++x) {
    ChangeTile(x, row, 0);
    SpawnSmoke(Tiles(x), Tiles(row), 0, puffs);
    PlaySoundEffect(SoundCrash, SoundPlayOnce);
  }
}

void SetUp(Npc& p) {
  p.state = 10;
  p.status = NpcAlive;
  p.exp = 1;
  p.direction = DirRight;
  p.x = p.y = 0;
  p.viewBox = {Pixels(40), Pixels(60), Pixels(40), Pixels(60)};
  p.hurtSound = SoundArmourStruck;
  p.hitBox = {0x6200, Pixels(60), Pixels(40), Pixels(48)};
  p.traits = TraitShowDamage | TraitEventOnDeath | TraitSolidHard | TraitIgnoreMap;
  p.size = 3;
  p.contactDamage = 10;
  p.eventId = 1000;
  p.life = 700;
}

void Think(Npc& p) {
  switch (p.state) {
    case 0:
      SetUp(p);
      break;

    case 5:  // put away
      p.state = 6;
      p.x = p.y = 0;
      FreeBossParts(kCornerLeft, kCornerRight);
      break;

    case 10:  // hung in its place
      p.state = 11;
      p.x = Pixels(160);
      p.y = 0x9400;
      break;

    case 20:  // lying at the foot of the shaft, smoking
      p.contactDamage = 0;
      p.state = 21;
      p.x = Pixels(160);
      p.y = 0x33A00;
      p.traits &= static_cast<uint16_t>(~TraitSolidHard);
      FreeBossParts(kCornerLeft, kCornerRight);
      [[fallthrough]];
    case 21:
      if (++p.stateTimer % 16 == 0) SmokeOver(p);
      break;

    case 30:  // dropped down the shaft
      p.state = 31;
      p.animFrame = 2;
      p.x = Pixels(160);
      p.y = Pixels(64);
      [[fallthrough]];
    case 31:
      p.y += Pixels(4);
      if (p.y >= 0x33A00) {
        p.y = 0x33A00;
        p.animFrame = 0;
        p.state = 20;
        PlaySoundEffect(SoundMissileBlast, SoundPlayOnce);
        for (int i = 0; i < 5; ++i) {
          SpawnNpc(NpcSmoke, p.x + Pixels(RandomRange(-40, 40)), p.y + Pixels(60), 0, 0, DirLeft,
                   nullptr, kSpawnedNpcFirstSlot);
        }
      }
      break;

    case 100: {  // the fight
      p.state = 101;
      p.counter2 = kFirstBlockRow;
      p.stateTimer = -100;
      Npc& corner = Boss[kCornerLeft];
      ReviveBossPart(corner);
      corner.hitBox = {Pixels(14), Pixels(8), Pixels(14), Pixels(8)};
      corner.traits = TraitBlocksBullets | TraitIgnoreMap;
      CopyBossPart(kCornerRight, kCornerLeft);
      Npc& spot = Boss[kWeakSpot];
      spot.status = NpcAlive | NpcChargeToBody;
      spot.traits |= TraitShootable;
      spot.hitBox = {Pixels(6), Pixels(8), Pixels(6), Pixels(8)};
      SpawnNpc(NpcLightningPillar, p.x, p.y + Pixels(60), 0, 0, DirLeft, nullptr,
               kSpawnedNpcFirstSlot);
      [[fallthrough]];
    }
    case 101:
      if (p.counter2 > 1 && p.life < p.counter2 * kLifePerRow) {
        --p.counter2;
        BreakRow(p.counter2, 8, 12, 4);
      }
      ++p.stateTimer;
      if (p.stateTimer == 81 || p.stateTimer == 241) {
        SpawnNpc(NpcGhostLauncher, Pixels(48), Pixels(240), 0, 0, DirUp, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      if (p.stateTimer == 1 || p.stateTimer == 161) {
        SpawnNpc(NpcGhostLauncher, Pixels(272), Pixels(240), 0, 0, DirUp, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      if (p.stateTimer == 300) {
        p.stateTimer = 0;
        SpawnNpc(NpcLightningPillar, p.x, p.y + Pixels(60), 0, 0, DirLeft, nullptr,
                 kSpawnedNpcFirstSlot);
      }
      break;

    case 500:  // beaten: it shudders before it falls
      Boss[kWeakSpot].traits &= static_cast<uint16_t>(~TraitShootable);
      p.state = 501;
      p.stateTimer = 0;
      p.counter1 = 0;
      DeleteNpcsByType(NpcLightningPillar, true);
      DeleteNpcsByType(NpcTileCrawler, true);
      [[fallthrough]];
    case 501:
      ++p.stateTimer;
      if (p.stateTimer % 16 == 0) {
        PlaySoundEffect(SoundCrash, SoundPlayOnce);
        SmokeOver(p);
      }
      if (p.stateTimer == 95) p.animFrame = 1;
      if (p.stateTimer == 98) p.animFrame = 2;
      if (p.stateTimer > 100) p.state = 510;
      break;

    case 510:  // the fall, through the floor
      p.vy += 64;
      p.contactDamage = 127;
      p.y += p.vy;
      if (p.counter1 == 0 && p.y > Pixels(160)) {
        p.counter1 = 1;
        p.vy = -512;
        p.contactDamage = 0;
        BreakRow(kFloorRow, 7, 13, 0);
      }
      if (p.y > Pixels(480)) p.state = 520;
      break;

    default:
      break;
  }
}

Rect Picture(const Npc& p, Npc& spot) {
  using namespace layout::press;
  const int32_t frame = p.animFrame >= 0 && p.animFrame <= 2 ? p.animFrame : 0;
  if (p.shake == 0) return Press(frame);
  spot.counter1 = (spot.counter1 + 1) & 0xFF;
  return (spot.counter1 / 2) % 2 == 0 ? PressHurt(frame) : Press(frame);
}

}  // namespace

void ActBossPress(Npc& p) {
  Think(p);
  Boss[kCornerLeft].x = p.x - Pixels(24);
  Boss[kCornerLeft].y = p.y + Pixels(52);
  Boss[kCornerRight].x = p.x + Pixels(24);
  Boss[kCornerRight].y = p.y + Pixels(52);
  Boss[kWeakSpot].x = p.x;
  Boss[kWeakSpot].y = p.y + Pixels(40);
  p.spriteRect = Picture(p, Boss[kWeakSpot]);
}

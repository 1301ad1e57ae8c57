// Behaviour routines of types 60 to 89.
#include "common/random.h"
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_060_089.h"

namespace {

// The wanderer only stands: one cell by facing.
Rect WandererCellLeft(int) { return layout::npcregu::WandererStandLeft; }
Rect WandererCellRight(int) { return layout::npcregu::WandererStandRight; }

constexpr PersonArt kDigger = {layout::npcregu::DiggerLeft,
                               layout::npcregu::DiggerRight,
                               -1,
                               layout::npcregu::DiggerBlinkLeft,
                               layout::npcregu::DiggerBlinkRight,
                               1,
                               2};
constexpr PersonArt kWanderer = {WandererCellLeft,
                                 WandererCellRight,
                                 -1,
                                 layout::npcregu::WandererBlinkLeft,
                                 layout::npcregu::WandererBlinkRight,
                                 0,
                                 0};

// The pick-ups' plan. On a wind stage they drift left like crystals. Dropped facing left they
// flash two frames and expire: hidden on every other pair of frames from 501, the vanishing
// picture from 548, gone after 550. Placed or spawned facing any other way they lie still.
// `small` and `large` are the two-frame pictures; `large_from` the amount that shows the large.
void ActPickup(Npc& n, Rect (*small)(int), Rect (*large)(int), int32_t large_from) {
  if (OnWindStage()) {
    if (!DriftOnWind(n, 32)) return;
    MoveByVelocity(n);
  }
  if (n.direction != DirLeft) {
    n.spriteRect = n.exp >= large_from ? large(0) : small(0);
    return;
  }
  if (++n.animTimer > 2) {
    n.animTimer = 0;
    n.animFrame = (n.animFrame + 1) % 2;
  }
  n.spriteRect = n.exp >= large_from ? large(n.animFrame) : small(n.animFrame);
  ++n.counter1;
  if (n.counter1 > 550) {
    n.status = 0;
    return;
  }
  if (n.counter1 >= 548) {
    n.spriteRect = layout::npcsym::PickupVanish;
  } else if (n.counter1 >= 501 && (n.counter1 / 2) % 2 == 1) {
    n.spriteRect = kNoPicture;
  }
}

}  // namespace

// The digger: idles and blinks; state 8 walks (six steps); he falls.
void ActVillager3(Npc& n) { ActPerson(n, kDigger, {8, 6, false, 64}); }

// The wanderer: stands about and blinks.
void ActIdler(Npc& n) { ActPerson(n, kWanderer, {0, 0, false, 0}); }

// The marrow spirit: four frames of 4 ticks, its row by facing.
void ActFourFrameProp(Npc& n) {
  Animate(n, 4, 0, 3);
  n.spriteRect = n.direction == DirRight ? layout::folk::SpiritRight(n.animFrame)
                                         : layout::folk::SpiritLeft(n.animFrame);
}

// A droplet of the player's splash: falls, flickers between five pictures, and after its first
// ten frames bursts on walls, the floor or water; it also goes once below the map.
void ActWaterDrop(Npc& n) {
  ApplyGravity(n, 32);
  n.animFrame = RandomRange(0, 4);
  MoveByVelocity(n);
  n.spriteRect = n.direction == DirLeft ? layout::npcsym::WaterDropLeft(n.animFrame)
                                        : layout::npcsym::WaterDropRight(n.animFrame);
  if (++n.counter1 > 10 && (n.hitFlags & (HitLeftWall | HitRightWall | HitFloor | HitWater)) != 0) {
    n.status = 0;
    return;
  }
  if (BelowMap(n)) n.status = 0;
}

// Gives its amount (1 or 3) as ammunition to a missile weapon.
void ActAmmoPickup(Npc& n) {
  ActPickup(n, layout::npcsym::AmmoSmall, layout::npcsym::AmmoLarge, 3);
}

// Restores its amount (2 or 6) of life.
void ActHeartPickup(Npc& n) {
  ActPickup(n, layout::npcsym::HeartSmall, layout::npcsym::HeartLarge, 6);
}

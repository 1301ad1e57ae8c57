// Behaviour routines of types 80 to 119.
#include "content/layout.h"
#include "npc/routines.h"

namespace {

constexpr Rect kNoPicture = {0, 0, 0, 0};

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

// Gives its amount (1 or 3) as ammunition to a missile weapon.
void ActAmmoPickup(Npc& n) {
  ActPickup(n, layout::npcsym::AmmoSmall, layout::npcsym::AmmoLarge, 3);
}

// Restores its amount (2 or 6) of life.
void ActHeartPickup(Npc& n) {
  ActPickup(n, layout::npcsym::HeartSmall, layout::npcsym::HeartLarge, 6);
}

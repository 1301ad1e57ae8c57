// The companions and what they carry: the guns in the companion fighter's hands and its air
// bubble (181-183), the Sage carried on the courier's back (259), a gun a person holds (303),
// the courier's pet and its gun (320, 321), and the parts a flying mount carries (355).
#include "audio/sound.h"
#include "common/game_state.h"
#include "content/layout.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/cast_shared.h"
#include "npc/companion.h"
#include "npc/routines_181_210.h"
#include "npc/routines_241_270.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"

namespace {

// ---- The companion's guns ----

struct GunPlan {
  int32_t bullet;  // the kind of player bullet it fires
  int32_t every;   // frames between shots of a burst
  CastCells cells;
};
constexpr int32_t kBurstFrames = 60;

// Held level in front of the companion's hands, or upright over its head while it looks up. A
// burst starts when the companion's counter2 becomes the fire signal: a shot every `every`
// frames for 60 frames, along the companion's facing (up while it looks up), each with a
// muzzle flash. counter2 keeps the value last seen, counter1 the frames of burst left.
void ActCompanionGunKind(Npc& n, const GunPlan& plan) {
  if (!FollowsLiveParent(n)) {
    if (n.status != 0) n.spriteRect = CellFacing(plan.cells, n, 0);
    return;
  }
  const Npc& p = *n.parent;
  const bool up = CompanionLooksUp(p);
  n.direction = p.direction;
  if (up) {
    n.x = p.x;
    n.y = p.y - Pixels(5);
  } else {
    n.x = p.x + FacingSign(p) * Pixels(5);
    n.y = p.y + Pixels(2);
  }
  if (p.counter2 == kCompanionFireSignal && n.counter2 != kCompanionFireSignal) {
    n.counter1 = kBurstFrames;
    n.stateTimer = 0;
  }
  n.counter2 = p.counter2;
  if (n.counter1 > 0) {
    if (n.stateTimer % plan.every == 0) {
      const int32_t mx = up ? n.x : n.x + FacingSign(n) * Pixels(7);
      const int32_t my = up ? n.y - Pixels(7) : n.y;
      SpawnBullet(plan.bullet, mx, my, up ? DirUp : n.direction);
      SpawnCaret(mx, my, CaretShotFlash, 0);
    }
    ++n.stateTimer;
    --n.counter1;
  }
  n.spriteRect = CellFacing(plan.cells, n, up ? 1 : 0);
}

constexpr GunPlan kCompanionGun = {
    BulletGunLevel3, 6, {layout::npcregu::CompanionGunLeft, layout::npcregu::CompanionGunRight}};
constexpr GunPlan kCompanionGun2 = {
    BulletBeamLevel3,
    12,
    {layout::npcregu::CompanionGun2Left, layout::npcregu::CompanionGun2Right}};

// ---- The pet ----

// Where the pet keeps to, which its gun reads from its animFrame (place * 2 + wing beat).
enum PetPlace : int32_t { kPetBeside = 0, kPetAbove = 1, kPetBelow = 2 };
constexpr int32_t kPetWingTicks = 3;

constexpr CastCells kPetCells = {layout::npcregu::PetLeft, layout::npcregu::PetRight};
constexpr CastCells kPetGunCells = {layout::npcregu::PetGunLeft, layout::npcregu::PetGunRight};
constexpr CastCells kSageCells = {layout::npcregu::CarriedSageLeft,
                                  layout::npcregu::CarriedSageRight};
constexpr CastCells kHeldGunCells = {[](int) { return layout::npcregu::HeldGunLeft; },
                                     [](int) { return layout::npcregu::HeldGunRight; }};

// The pet gun's place beside, on top of or under the pet, and the way it shoots from there.
struct PetGunPlace {
  int32_t dx;  // along the pet's facing
  int32_t dy;
};
constexpr PetGunPlace kPetGunPlaces[] = {{Pixels(6), Pixels(3)}, {0, -Pixels(6)}, {0, Pixels(7)}};
constexpr int kPetShotsAtOnce = 2;

// ---- The mount's parts ----

// Offsets from the mount by the part's direction, in pixels.
constexpr int32_t kMountPartDx[] = {-14, 14, -7, 4};
constexpr int32_t kMountPartDy = 10;

}  // namespace

// In the companion's hands: bursts of the machine gun's strongest shot, every 6 frames.
void ActCompanionGun(Npc& n) { ActCompanionGunKind(n, kCompanionGun); }

// The companion's other gun: the beam's strongest shot, every 12 frames.
void ActCompanionGun2(Npc& n) { ActCompanionGunKind(n, kCompanionGun2); }

// Round the companion under water: it closes half the distance to the companion each frame
// and shows only while the companion is in water. Made without a companion it just shows.
void ActCompanionBubble(Npc& n) {
  if (++n.animTimer > 7) {
    n.animTimer = 0;
    n.animFrame = (n.animFrame + 1) % 2;
  }
  const Rect picture = layout::npcregu::CompanionBubble(n.animFrame);
  if (!FollowsLiveParent(n)) {
    if (n.status != 0) n.spriteRect = picture;
    return;
  }
  const Npc& p = *n.parent;
  CloseHalfTheDistance(n, p.x, p.y);
  n.spriteRect = (p.hitFlags & HitWater) ? picture : kNoPicture;
}

// The Sage on the courier's back: 8 px above him and 3 px behind, facing his way, bobbing
// with his walk and blinking now and then. State 10 floats away up and to the right; state 20
// goes up in 64 rising puffs and leaves a death marker.
void ActCarriedCompanion2(Npc& n) {
  switch (n.state) {
    case 0:
      n.state = 1;
      n.animFrame = 0;
      [[fallthrough]];
    case 1:
    case 2: {
      IdleAndBlink(n, 1, 0, 1);
      n.direction = GamePlayer.direction;
      const int32_t behind = GamePlayer.direction == DirLeft ? Pixels(3) : -Pixels(3);
      n.x = GamePlayer.x + behind;
      n.y = GamePlayer.y - Pixels(8) + PlayerWalkBob();
      break;
    }
    case 10:
      n.state = 11;
      n.direction = DirRight;
      n.animFrame = 0;
      n.vx = 256;
      n.vy = -256;
      [[fallthrough]];
    case 11:
      MoveByVelocity(n);
      break;
    case 20:
      SpawnRisingSmoke(n.x, n.y, n.viewBox.back, 64);
      ReplaceWithDeathMarker(&n);
      return;
    default:
      break;
  }
  n.spriteRect = CellFacing(kSageCells, n, n.animFrame == 1 ? 1 : 0);
}

// A gun in its holder's hand: 8 px ahead on the holder's facing, a pixel higher on the
// holder's walking frames 3 and 5.
void ActHeldGun(Npc& n) {
  if (FollowsLiveParent(n)) {
    const Npc& p = *n.parent;
    n.direction = p.direction;
    n.x = p.x + FacingSign(p) * Pixels(8);
    n.y = p.y - (p.animFrame == 3 || p.animFrame == 5 ? Pixels(1) : 0);
  }
  if (n.status != 0) n.spriteRect = CellFacing(kHeldGunCells, n, 0);
}

// Flit keeps close to the courier, closing half the distance a frame to a point beside his
// back at head height, over him while he looks up, under him while he looks down in the air;
// it bobs with his walk and faces his way. It brings its gun on its first frame.
void ActPlayerPet(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    SpawnChild(NpcPetGun, n.x, n.y, 0, 0, n.direction, &n, SlotOf(n));
  }
  const Player& pl = GamePlayer;
  int32_t place = kPetBeside;
  int32_t x = pl.x + (pl.direction == DirLeft ? Pixels(10) : -Pixels(10));
  int32_t y = pl.y - Pixels(5);
  if (pl.lookUp) {
    place = kPetAbove;
    x = pl.x;
    y = pl.y - Pixels(16);
  } else if (pl.lookDown) {
    place = kPetBelow;
    x = pl.x;
    y = pl.y + Pixels(16);
  }
  CloseHalfTheDistance(n, x, y + PlayerWalkBob());
  n.direction = pl.direction;
  if (++n.animTimer >= kPetWingTicks) {
    n.animTimer = 0;
    n.counter1 = (n.counter1 + 1) % 2;
  }
  n.animFrame = place * 2 + n.counter1;
  n.spriteRect = CellFacing(kPetCells, n, n.counter1);
}

// On the pet's side, top or underside by the pet's frame. While the player has control and
// fewer than two of its shots fly, a press of the fire key shoots one from the pet along the
// way the gun points, with a muzzle flash and the laser sound.
void ActPetGun(Npc& n) {
  if (!FollowsLiveParent(n)) {
    if (n.status != 0) n.spriteRect = CellFacing(kPetGunCells, n, kPetBeside);
    return;
  }
  const Npc& p = *n.parent;
  int32_t place = p.animFrame / 2;
  if (place < kPetBeside || place > kPetBelow) place = kPetBeside;
  n.direction = p.direction;
  n.x = p.x + FacingSign(p) * kPetGunPlaces[place].dx;
  n.y = p.y + kPetGunPlaces[place].dy;
  if ((GameStateFlags & StatePlayerControl) && (GamePlayer.status & StatusActive) &&
      (KeyTrigger & KeyShot) && CountBulletsOfType(BulletCharacterPierce) < kPetShotsAtOnce) {
    const int32_t way = place == kPetAbove ? DirUp : place == kPetBelow ? DirDown : p.direction;
    SpawnBullet(BulletCharacterPierce, p.x, p.y, way);
    SpawnCaret(p.x, p.y, CaretShotFlash, 0);
    PlaySoundEffect(SoundLaserShot, SoundPlayOnce);
  }
  n.spriteRect = CellFacing(kPetGunCells, n, place);
}

// A part a flying mount carries, at its place by direction (0: 14 px left, 1: 14 px right,
// 2: 7 px left, 3: 4 px right; all 10 px down), showing that frame of the player's sheet. A
// direction outside 0-3 shows nothing.
void ActAttachedPart(Npc& n) {
  const bool known = n.direction >= 0 && n.direction <= 3;
  if (FollowsLiveParent(n) && known) {
    n.x = n.parent->x + Pixels(kMountPartDx[n.direction]);
    n.y = n.parent->y + Pixels(kMountPartDy);
  }
  if (n.status != 0) n.spriteRect = known ? layout::mychar::MountPart(n.direction) : kNoPicture;
}

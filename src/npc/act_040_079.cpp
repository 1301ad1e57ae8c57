// Behaviour routines of types 40 to 79.
#include "common/random.h"
#include "content/layout.h"
#include "npc/routines.h"
#include "world/map.h"

namespace {

constexpr int32_t kWalkSpeed = 512;
constexpr int32_t kWalkTicks = 4;

// What a person's animFrame means: 0 standing, 1 blinking, from 2 the steps of a walk.
constexpr int32_t kStandFrame = 0;
constexpr int32_t kBlinkFrame = 1;
constexpr int32_t kFirstStepFrame = 2;

// A person's pictures: cells by facing, where the blink is (a cell, or a picture of its own),
// and the walking cells. A walk of more steps than the art has cells cycles the cells.
struct PersonArt {
  Rect (*left)(int);
  Rect (*right)(int);
  int blink_cell;  // -1: the blink pictures below
  Rect blink_left;
  Rect blink_right;
  int first_walk_cell;
  int walk_cells;  // 0: it never walks
};

// The wanderer only stands: one cell by facing.
Rect WandererCellLeft(int) { return layout::npcregu::WandererStandLeft; }
Rect WandererCellRight(int) { return layout::npcregu::WandererStandRight; }

constexpr PersonArt kElder = {
    layout::npcregu::ElderLeft, layout::npcregu::ElderRight, 1, {}, {}, 2, 2};
constexpr PersonArt kLampGirl = {layout::npcregu::LampGirlLeft,
                                 layout::npcregu::LampGirlRight,
                                 -1,
                                 layout::npcregu::LampGirlBlinkLeft,
                                 layout::npcregu::LampGirlBlinkRight,
                                 1,
                                 2};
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

Rect PersonPicture(const PersonArt& art, const Npc& n) {
  const bool right = n.direction == DirRight;
  Rect (*cells)(int) = right ? art.right : art.left;
  if (n.animFrame == kBlinkFrame) {
    if (art.blink_cell >= 0) return cells(art.blink_cell);
    return right ? art.blink_right : art.blink_left;
  }
  if (n.animFrame >= kFirstStepFrame && art.walk_cells > 0) {
    return cells(art.first_walk_cell + (n.animFrame - kFirstStepFrame) % art.walk_cells);
  }
  return cells(0);
}

// How a type of person behaves; the states are the ones its scripts set. Any other state (the
// elder's pose, 5, among them) holds the standing picture still.
struct PersonPlan {
  int32_t walk_state;  // sets off walking and moves to the next state, which walks; 0: none
  int32_t walk_steps;  // frames of the walk, kWalkTicks ticks each
  bool faces_player;   // while idle, turns to a player within 32 px
  int32_t gravity;     // 0: none
};

// Stands about blinking (a 1-in-121 draw each idle frame shows the blink for 8 frames), turning
// to the player when the plan says so; walks when its script asks.
void ActPerson(Npc& n, const PersonArt& art, const PersonPlan& plan) {
  if (n.state == 0) {
    n.state = 1;
    n.animFrame = kStandFrame;
    n.animTimer = 0;
  }
  const bool walking =
      plan.walk_state != 0 && (n.state == plan.walk_state || n.state == plan.walk_state + 1);
  if (n.state == 1) {
    n.vx = 0;
    if (RandomRange(0, 120) == 10) {
      n.state = 2;
      n.stateTimer = 0;
      n.animFrame = kBlinkFrame;
    }
    if (plan.faces_player && PlayerWithin(n, 32, 32, 32, 32)) FacePlayer(n);
  } else if (n.state == 2) {
    n.vx = 0;
    if (++n.stateTimer >= 8) {
      n.state = 1;
      n.animFrame = kStandFrame;
    }
  } else if (walking) {
    if (n.state == plan.walk_state) {
      n.state = plan.walk_state + 1;
      n.animFrame = kFirstStepFrame;
      n.animTimer = 0;
    } else if (++n.animTimer >= kWalkTicks) {
      n.animTimer = 0;
      ++n.animFrame;
    }
    if (n.animFrame < kFirstStepFrame || n.animFrame >= kFirstStepFrame + plan.walk_steps) {
      n.animFrame = kFirstStepFrame;
    }
    n.vx = n.direction == DirLeft ? -kWalkSpeed : kWalkSpeed;
  } else {
    n.vx = 0;
    n.animFrame = kStandFrame;
  }
  if (plan.gravity != 0) ApplyGravity(n, plan.gravity);
  MoveByVelocity(n);
  n.spriteRect = PersonPicture(art, n);
}

}  // namespace

// The elder: idles, blinks and turns to the player; state 3 walks (six steps), 5 stands posed.
void ActVillager(Npc& n) { ActPerson(n, kElder, {3, 6, true, 0}); }

// The lamp-girl: as the elder, with a five-step walk.
void ActVillager2(Npc& n) { ActPerson(n, kLampGirl, {3, 5, true, 0}); }

// The digger: idles and blinks; state 8 walks (six steps); he falls.
void ActVillager3(Npc& n) { ActPerson(n, kDigger, {8, 6, false, 64}); }

// The wanderer: stands about and blinks.
void ActIdler(Npc& n) { ActPerson(n, kWanderer, {0, 0, false, 0}); }

// The marrow spirit: four frames of 4 ticks, its row by facing.
void ActFourFrameProp(Npc& n) {
  if (++n.animTimer > 3) {
    n.animTimer = 0;
    ++n.animFrame;
  }
  if (n.animFrame < 0 || n.animFrame > 3) n.animFrame = 0;
  n.spriteRect = n.direction == DirRight ? layout::stage::SpiritRight(n.animFrame)
                                         : layout::stage::SpiritLeft(n.animFrame);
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
  int16_t height = 0;
  GetMapData(nullptr, nullptr, &height);
  // The map's last row ends 8 pixels below its centre.
  if (n.y > (height * 16 - 8) * kSubpixelsPerPixel) n.status = 0;
}

// The idioms of idioms.h that are more than a line or two.
#include "npc/idioms.h"

#include <cstring>

#include "graphics/surface.h"
#include "world/background.h"
#include "world/map.h"
#include "world/stage.h"

bool BelowMap(const Npc& n) {
  int16_t height = 0;
  GetMapData(nullptr, nullptr, &height);
  // Positions are tile centres, so 20 rows end at 20 * 16 - 8 = 312 px, 8 px below the last row's
  // centre at 304.
  return n.y > (height * 16 - 8) * kPx;
}

bool AnimateOnceThenVanish(Npc& n, int32_t frames, int32_t ticks) {
  if (n.state == 0) {
    // The first run doesn't count a tick, so frame 0 lasts as long as the others: from a zero
    // timer, 3 frames of 4 ticks show for 12 runs and the 13th frees the slot.
    n.state = 1;
  } else if (++n.animTimer >= ticks) {
    n.animTimer = 0;
    ++n.animFrame;
  }
  if (n.animFrame >= frames) {
    n.status = 0;
    return false;
  }
  return true;
}

bool IdleAndBlink(Npc& n, int32_t idle_state, int32_t stand_frame, int32_t blink_frame) {
  if (n.state == idle_state) {
    if (RandomRange(0, 120) == 10) {
      n.state = idle_state + 1;
      n.stateTimer = 0;
      n.animFrame = blink_frame;
    }
    return true;
  }
  // The state is tested first, so stateTimer advances only during a blink and other states keep
  // their own use of it.
  if (n.state == idle_state + 1 && ++n.stateTimer >= 8) {
    n.state = idle_state;
    n.animFrame = stand_frame;
  }
  return false;
}

void PuffSmoke(const Npc& n, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const int32_t dx = RandomRange(-12, 12) * kPx;
    const int32_t dy = RandomRange(-12, 12) * kPx;
    // The result is ignored: when no slot from 256 on is free, there are simply fewer puffs.
    SpawnNpc(NpcSmoke, n.x + dx, n.y + dy, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  }
}

bool HopIn(Npc& n) {
  if (n.direction != DirRight) return false;
  n.vy = -512;
  PuffSmoke(n, 4);
  return true;
}

bool OnWindStage() {
  return BackgroundType == BackgroundAutoScroll || BackgroundType == BackgroundBands;
}

bool DriftOnWind(Npc& n, int32_t first_vy_spread) {
  if (n.state == 0) {
    n.state = 1;
    n.vy = RandomRange(-first_vy_spread, first_vy_spread);
    n.vx = RandomRange(127, 256);
  }
  // The push has no cap here: a drop starting at 256 is at rest after 32 frames and then gathers
  // speed leftwards. The bounces below come after it, so a drop leaves a wall with the full 256.
  n.vx -= 8;
  if (n.x < 80 * kPx) {
    n.status = 0;
    return false;
  }
  if (n.hitFlags & HitLeftWall) n.vx = 256;
  if (n.hitFlags & HitCeiling) n.vy = 64;
  if (n.hitFlags & HitFloor) n.vy = -64;
  return true;
}

namespace {

constexpr int32_t kPersonWalkSpeed = 512;
constexpr int32_t kPersonWalkTicks = 4;

Rect PersonPicture(const PersonArt& art, const Npc& n) {
  const bool right = n.direction == DirRight;
  Rect (*cells)(int) = right ? art.right : art.left;
  if (n.animFrame == kPersonBlinkFrame) {
    if (art.blink_cell >= 0) return cells(art.blink_cell);
    return right ? art.blink_right : art.blink_left;
  }
  // The walk_cells test also keeps the remainder below from dividing by zero; art without walking
  // cells falls through to the standing cell.
  if (n.animFrame >= kPersonFirstStepFrame && art.walk_cells > 0) {
    // With 2 walking cells, frames 2, 3, 4, 5 give offsets 0, 1, 0, 1.
    return cells(art.first_walk_cell + (n.animFrame - kPersonFirstStepFrame) % art.walk_cells);
  }
  return cells(0);
}

}  // namespace

void ActPerson(Npc& n, const PersonArt& art, const PersonPlan& plan) {
  if (n.state == 0) {
    n.state = 1;
    n.animFrame = kPersonStandFrame;
    n.animTimer = 0;
  }
  const bool walking =
      plan.walk_state != 0 && (n.state == plan.walk_state || n.state == plan.walk_state + 1);
  // Tested before walking, so a plan whose walk_state is 1 or 2 would idle instead of walk.
  if (n.state == 1 || n.state == 2) {
    n.vx = 0;
    // IdleAndBlink has to come first in this condition: behind faces_player, people whose plan has
    // that off would never blink. It returns false during a blink, so nobody turns until the blink
    // ends.
    if (IdleAndBlink(n, 1, kPersonStandFrame, kPersonBlinkFrame) && plan.faces_player &&
        PlayerWithin(n, 32, 32, 32, 32)) {
      FacePlayer(n);
    }
  } else if (walking) {
    if (n.state == plan.walk_state) {
      n.state = plan.walk_state + 1;
      n.animFrame = kPersonFirstStepFrame;
      n.animTimer = 0;
    } else if (++n.animTimer >= kPersonWalkTicks) {
      n.animTimer = 0;
      ++n.animFrame;
    }
    // A walk of 4 steps uses frames 2 to 5; reaching 6 returns it to 2.
    if (n.animFrame < kPersonFirstStepFrame ||
        n.animFrame >= kPersonFirstStepFrame + plan.walk_steps) {
      n.animFrame = kPersonFirstStepFrame;
    }
    n.vx = FacingSign(n) * kPersonWalkSpeed;
  } else {
    n.vx = 0;
    n.animFrame = kPersonStandFrame;
  }
  if (plan.gravity != 0) ApplyGravity(n, plan.gravity);
  MoveByVelocity(n);
  // Chosen last, so the picture matches the facing and frame settled above.
  n.spriteRect = PersonPicture(art, n);
}

void UseHomeSheet(Npc& n, const char* sheet, const char* other) {
  if (CurrentStage < 0 || CurrentStage >= kStageCount) return;
  const StageInfo& stage = StageTable[CurrentStage];
  // Both slots are tried for `sheet` before `other` is looked at, so `sheet` wins when the stage
  // loads both.
  for (const char* name : {sheet, other}) {
    if (name == nullptr) continue;
    if (std::strcmp(stage.npcSheet1, name) == 0) {
      n.surface = SurfStageNpc1;
      return;
    }
    if (std::strcmp(stage.npcSheet2, name) == 0) {
      n.surface = SurfStageNpc2;
      return;
    }
  }
}

bool SolidToCharacters(uint8_t attribute) {
  switch (attribute) {
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x41:
    case 0x43:
    case 0x44:
    case 0x61:
    case 0x64:
      return true;
    default:
      return false;
  }
}

// Not routines: the helpers of npc/cast_shared.h (named act_ so that the build finds it with
// the routines).
#include "npc/cast_shared.h"

#include "common/random.h"
#include "player/player.h"

// True means the call began idle, even when it starts a blink; the blink occupies idle_state + 1.
bool IdleAndBlinkAt(Npc& n, int32_t idle_state, int32_t stand_frame, int32_t blink_frame,
                    int32_t odds, int32_t frames) {
  if (n.state == idle_state) {
    // Odds of 10 or less can never draw 10, so they never blink.
    if (RandomRange(0, odds - 1) == 10) {
      n.state = idle_state + 1;
      n.stateTimer = 0;
      n.animFrame = blink_frame;
    }
    return true;
  }
  if (n.state == idle_state + 1 && ++n.stateTimer >= frames) {
    n.state = idle_state;
    n.animFrame = stand_frame;
  }
  return false;
}

int32_t PlayerWalkBob() {
  switch (GamePlayer.animFrame) {
    case 1:
    case 3:
    case 6:
    case 8:
      return Pixels(1);
    default:
      return 0;
  }
}

int32_t SlotOf(const Npc& n) {
  const Npc* p = &n;
  // Checked first because subtracting pointers is only defined within one array.
  if (p < Npcs || p >= Npcs + kNpcCount) return kSpawnedNpcFirstSlot;
  return static_cast<int32_t>(p - Npcs);
}

// False has two meanings: without a parent n lives on, with a dead one n is freed.
bool FollowsLiveParent(Npc& n) {
  if (n.parent == nullptr) return false;
  if (ParentAlive(n)) return true;
  n.status = 0;
  return false;
}

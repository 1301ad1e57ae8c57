// Fans (96-99) and the sprinkler (72): the symbols sheet's types that blow and spray.
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_060_089.h"
#include "npc/routines_090_119.h"
#include "npc/sym_common.h"

namespace {

// How hard a running fan pushes the player, a frame, and how far it reaches.
constexpr int32_t kFanPush = 136;
constexpr int32_t kFanReach = 96;

// A fan blowing along `blows` (0-3). Created facing right it runs (state 2): it spins, puts up
// wind streaks at random while the player is within 320 x 240 px, and pushes a player in front
// of it (within 8 px of its line, up to 96 px away), marking him pushed; in any other state it
// stands still.
void ActFan(Npc& n, int32_t blows, Rect (*picture)(int)) {
  if (n.state == 0) n.state = n.direction == DirRight ? 2 : 1;
  if (n.state != 2) {
    n.animFrame = 0;
    n.spriteRect = picture(0);
    return;
  }
  Animate(n, 1, 0, 1);
  const bool across = blows == DirLeft || blows == DirRight;
  if (PlayerInRange(n) && RandomRange(0, 5) == 1) {
    const int32_t offset = RandomRange(-8, 8) * kPx;
    SpawnNpc(NpcWindStreak, across ? n.x : n.x + offset, across ? n.y + offset : n.y, 0, 0, blows,
             nullptr, kSpawnedNpcFirstSlot);
  }
  bool in_front = false;
  switch (blows) {
    case DirLeft:
      in_front = PlayerWithin(n, kFanReach, 0, 8, 8);
      if (in_front) GamePlayer.vx -= kFanPush;
      break;
    case DirUp:
      in_front = PlayerWithin(n, 8, 8, kFanReach, 0);
      if (in_front) GamePlayer.vy -= kFanPush;
      break;
    case DirRight:
      in_front = PlayerWithin(n, 0, kFanReach, 8, 8);
      if (in_front) GamePlayer.vx += kFanPush;
      break;
    default:
      in_front = PlayerWithin(n, 8, 8, 0, kFanReach);
      if (in_front) GamePlayer.vy += kFanPush;
      break;
  }
  if (in_front) GamePlayer.status |= StatusPushed;
  n.spriteRect = picture(n.animFrame);
}

}  // namespace

void ActFanLeft(Npc& n) { ActFan(n, DirLeft, layout::npcsym::FanLeft); }
void ActFanUp(Npc& n) { ActFan(n, DirUp, layout::npcsym::FanUp); }
void ActFanRight(Npc& n) { ActFan(n, DirRight, layout::npcsym::FanRight); }
void ActFanDown(Npc& n) { ActFan(n, DirDown, layout::npcsym::FanDown); }

// Facing left, while the player is within 320 x 240 px, it sprays one or two water drops a
// frame (vx 2 x -512..512, vy 3 x -512..128); otherwise it stands dry.
void ActSprinkler(Npc& n) {
  if (n.direction != DirLeft || !PlayerInRange(n)) {
    n.animFrame = 0;
    n.spriteRect = layout::npcsym::Sprinkler(0);
    return;
  }
  const int32_t drops = RandomRange(1, 2);
  for (int32_t i = 0; i < drops; ++i) {
    const int32_t vx = 2 * RandomRange(-512, 512);
    const int32_t vy = 3 * RandomRange(-512, 128);
    SpawnNpc(NpcWaterDrop, n.x, n.y, vx, vy, DirLeft, nullptr, kSpawnedNpcFirstSlot);
  }
  Animate(n, 2, 0, 1);
  n.spriteRect = layout::npcsym::Sprinkler(n.animFrame);
}

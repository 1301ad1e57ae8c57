// Behaviour routines of types 120 to 149.
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_120_149.h"

// Left behind by a level-2 shot: three frames, one tick each.
void ActTrailSpark(Npc& n) {
  if (AnimateOnceThenVanish(n, 3, 1)) n.spriteRect = layout::npcsym::TrailSpark(n.animFrame);
}

// Left behind by a level-3 shot: five frames, one tick each, lying along its direction.
void ActTrailSpark2(Npc& n) {
  if (!AnimateOnceThenVanish(n, 5, 1)) return;
  const bool vertical = n.direction == DirUp || n.direction == DirDown;
  n.spriteRect =
      vertical ? layout::npcsym::TrailBeamV(n.animFrame) : layout::npcsym::TrailBeamH(n.animFrame);
}

// A flame rising from a fireball: three frames of two ticks in the colour row of its
// direction (0-5).
void ActFlameTrail(Npc& n) {
  n.y += n.vy;
  if (!AnimateOnceThenVanish(n, 3, 2)) return;
  const int32_t row = n.direction >= 0 && n.direction <= 5 ? n.direction : 0;
  n.spriteRect = layout::npcsym::FlameTrail(row * 3 + n.animFrame);
}

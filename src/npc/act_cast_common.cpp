// What the cast's routines share (act_cast.h).
#include "common/random.h"
#include "npc/act_cast.h"

bool BlinkWithOdds(Npc& n, int32_t idle, int32_t odds, int32_t frames) {
  if (n.state == idle) {
    n.animFrame = 0;
    if (RandomRange(0, odds) == 10) {
      n.state = idle + 1;
      n.stateTimer = 0;
      n.animFrame = 1;
    }
    return true;
  }
  // The draw's own frame counts: with frames 8, seven more calls hold cell 1 and the eighth
  // restores cell 0.
  if (n.state == idle + 1 && ++n.stateTimer >= frames) {
    n.state = idle;
    n.animFrame = 0;
  }
  return false;
}

Rect CutFromTop(Rect r, int32_t hidden) {
  if (hidden <= 0) return r;
  // Keeps top from reaching or passing bottom; a 16-row cell still shows one row at hidden 15.
  if (hidden >= r.bottom - r.top) return {0, 0, 0, 0};
  r.top += hidden;
  return r;
}

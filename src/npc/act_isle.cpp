// Behaviour routine of the falling-island scene (sheet Isle): the floating island.
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_271_300.h"

// Bobs 1 px a frame, down for 50 frames and up for 50; facing left it starts raised 3 px and
// half way through its first half.
void ActFloatingIsland(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirLeft) {
      n.y -= Pixels(3);
      n.stateTimer = 25;
    }
  }
  n.y += (n.stateTimer / 50) % 2 == 0 ? Pixels(1) : -Pixels(1);
  if (++n.stateTimer >= 100) n.stateTimer = 0;
  n.spriteRect = layout::isle::Island;
}

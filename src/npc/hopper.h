// The hopper's plan, shared by the types that behave as it does with pictures of their own.
#pragma once

#include "common/types.h"
#include "npc/npc.h"

// Sits facing the player and looks at him within 112 px across and 80 px up or down; when he
// comes within 48 px across (80 px above, 48 px below) or when it is hurt it crouches 8 frames
// and jumps (vy -1535, 256 along its facing, the hop sound), and lands with the landing sound;
// gravity 64. Frames 0 sitting, 1 looking, 2 jumping, from `left` and `right` by facing. With
// quiet_when_hidden its two sounds are skipped while the player is hidden.
void ActHopperKind(Npc& n, Rect (*left)(int), Rect (*right)(int), bool quiet_when_hidden);

// The cast of the people places: the behaviour routines of the people, the companion, the
// cutscene characters and the creatures that live among them, all drawn from the cast sheet
// (Npc\NpcRegu), and the few helpers their files share. The range headers pair them.
#pragma once

#include <cstdint>

#include "common/types.h"
#include "npc/npc.h"

// ---- The people (act_cast_people.cpp) ----
void ActSleeper(Npc& n);        // 30: the gunsmith
void ActSeatedWorker(Npc& n);   // 62: the tinker
void ActBystander(Npc& n);      // 79: the farmer
void ActSeatedWorker2(Npc& n);  // 92: the weaver
void ActVillager4(Npc& n);      // 93: Nanny
void ActBystander2(Npc& n);     // 109: the gunsmith at his forge
void ActSleeper2(Npc& n);       // 121: the digger dozing
void ActIdler2(Npc& n);         // 133: the Sage
void ActIdler3(Npc& n);         // 151: the keeper of the wells
void ActIdler4(Npc& n);         // 163: the Seer
void ActIdler5(Npc& n);         // 164: the witch
void ActLyingFigure(Npc& n);    // 165: the keeper, hurt
void ActIdler6(Npc& n);         // 166: the hermit

// ---- Creatures of the people places (act_cast_creatures.cpp) ----
void ActSlowHopper(Npc& n);  // 64
void ActWanderer(Npc& n);    // 69: a shroomling
void ActWanderer2(Npc& n);   // 81: a big shroomling

// ---- Ketch and his brother (act_cast_ketch.cpp) ----
void ActScriptedCompanion(Npc& n);  // 42: Ketch in the cutscenes
void ActScriptedRunner(Npc& n);     // 60: Ketch's brother
void ActBrawler(Npc& n);            // 122: Ketch's brother, marrow-sick
void ActCompanionFighter(Npc& n);   // 180: Ketch fighting beside the courier

// ---- Cutscene characters (act_cast_scenes.cpp) ----
void ActScriptedFighter(Npc& n);  // 61: the digger with his pick
void ActScriptedNpc(Npc& n);      // 113: the Sage, arriving by teleporter
void ActScriptedNpc2(Npc& n);     // 117: the lamp-girl in the cutscenes
void ActScriptedNpc3(Npc& n);     // 139: the Sage's magic
void ActTeleportInNpc(Npc& n);    // 144: Ketch arriving by teleporter
void ActHeldItem(Npc& n);         // 145: the digger's pick
void ActScriptedFaller(Npc& n);   // 167: the witch held in her own spell

// ---- The Seer and her witch (act_cast_villains.cpp) ----
void ActCapturingBubble(Npc& n);  // 66
void ActScriptedFlier(Npc& n);    // 67: the witch
void ActScriptedFlier2(Npc& n);   // 82: the Seer

// ---- The courier's double (act_cast_double.cpp) ----
void ActTeleportIn(Npc& n);     // 111
void ActTeleportOut(Npc& n);    // 112
void ActPlayerStandIn(Npc& n);  // 150

// ---- Shared by the files above (act_cast_common.cpp) ----

// The picture of a person facing left or right: cell `cell` of the row of its facing.
inline Rect CastCell(const Npc& n, Rect (*left)(int), Rect (*right)(int), int cell) {
  return n.direction == DirLeft ? left(cell) : right(cell);
}

// Blinking with its own odds: in state `idle` a draw of RandomRange (0, odds) giving 10 shows
// cell 1 for `frames` frames in state idle + 1, then back to cell 0 in `idle`. True when this
// frame ran the idle state.
bool BlinkWithOdds(Npc& n, int32_t idle, int32_t odds, int32_t frames);

// The picture with its top `hidden` rows cut away (a character fading out from the head down, or
// in from the feet up); all hidden gives no picture.
Rect CutFromTop(Rect r, int32_t hidden);

// One pixel to the right on even frames of `timer` and back on odd ones, round `home_x`: a
// character trembling in place.
inline void Tremble(Npc& n, int32_t home_x, int32_t timer) {
  n.x = home_x + ((timer / 2) % 2 == 0 ? kSubpixelsPerPixel : 0);
}

// On the ground (flat or slope) after the last map pass.
inline bool OnGround(const Npc& n) { return (n.hitFlags & HitFloor) != 0; }

// A hop, a knock-back or a fall has landed: the last map pass put the character on the floor
// while it was coming down (not on the frame it leaves the ground).
inline bool Landed(const Npc& n) { return OnGround(n) && n.vy >= 0; }

// Shown on two frames of every four of `timer`: a character flickering in or out.
inline bool FlickerShows(int32_t timer) { return (timer / 2) % 2 == 0; }

// The hopper's plan, which the tame hopper shares: sits facing the player and looks at him
// within 112 px across and 80 px up or down; when he comes within `trigger_across` px across
// (80 px above, 48 px below), or when it is hurt, it crouches 8 frames and leaps (vy -1535, 256
// along its facing, sound 30); landing plays sound 23. Gravity 64. It notices the player only
// once `notice_after` frames have passed since it was made (counted in counter1).
void ActHopperLike(Npc& n, int32_t notice_after, int32_t trigger_across, Rect (*left)(int),
                   Rect (*right)(int), bool quiet_when_hidden = false);

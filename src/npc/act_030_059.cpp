// Behaviour routines of types 30 to 59.
#include "content/layout.h"
#include "npc/idioms.h"
#include "npc/routines_030_059.h"

namespace {

constexpr PersonArt kElder = {
    layout::npcregu::ElderLeft, layout::npcregu::ElderRight, 1, {}, {}, 2, 2};
constexpr PersonArt kLampGirl = {layout::npcregu::LampGirlLeft,
                                 layout::npcregu::LampGirlRight,
                                 -1,
                                 layout::npcregu::LampGirlBlinkLeft,
                                 layout::npcregu::LampGirlBlinkRight,
                                 1,
                                 2};

}  // namespace

// A sign: its picture by facing.
void ActSign(Npc& n) { n.spriteRect = layout::npcsym::Sign(n.direction == DirRight ? 1 : 0); }

// The elder: idles, blinks and turns to the player; state 3 walks (six steps), 5 stands posed.
void ActVillager(Npc& n) { ActPerson(n, kElder, {3, 6, true, 0}); }

// The lamp-girl: as the elder, with a five-step walk.
void ActVillager2(Npc& n) { ActPerson(n, kLampGirl, {3, 5, true, 0}); }

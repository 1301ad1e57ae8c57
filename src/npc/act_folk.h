// The props of the people places: the routines of the types drawn from the stage sheet Folk
// (Npc\NpcFolk), in act_folk_props.cpp. The range headers pair them.
#pragma once

#include "npc/npc.h"

void ActStaticPicture(Npc& n);     // 27: the picture on the wall
void ActStaticByFacing(Npc& n);    // 34: bed or table
void ActTwoFrameProp(Npc& n);      // 37: the hearth fire
void ActRaisedFixture(Npc& n);     // 41: the wall clock
void ActEventTile(Npc& n);         // 76: small things, by event
void ActStaticByFacing2(Npc& n);   // 78: cupboard, shut or open
void ActLoweredFixture(Npc& n);    // 91: pot plant
void ActLoweredFixture2(Npc& n);   // 100: firewood
void ActThreeFrameProp(Npc& n);    // 101: candle
void ActFourFrameProp2(Npc& n);    // 102: spinning wheel
void ActStaticByFacing3(Npc& n);   // 120: lamp, unlit or lit
void ActStaticByFacing4(Npc& n);   // 143: chair or stool
void ActVehicle(Npc& n);           // 192: the sky-cart
void ActShiftedFixture(Npc& n);    // 193: long table
void ActLoweredFixture3(Npc& n);   // 194: cauldron
void ActStaticByFacing5(Npc& n);   // 201: barrel or crate
void ActRaisedFixture2(Npc& n);    // 222: shelf of jars
void ActRaisedFixture3(Npc& n);    // 229: window, shuttered or open
void ActShiftedFixture2(Npc& n);   // 230: oven or bookcase
void ActLoweredFixture4(Npc& n);   // 234: floor hatch, shut or open
void ActFixture(Npc& n);           // 239: bench or market stall
void ActFixture2(Npc& n);          // 291: gate, shut (solid) or open
void ActSwayingProp(Npc& n);       // 305: hanging herbs
void ActFixture3(Npc& n);          // 349: shop counter
void ActEquipmentPicture(Npc& n);  // 360: the star charm's stand

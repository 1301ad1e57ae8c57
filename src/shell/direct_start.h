// Starting play directly: on any stage, at a tile, with a chosen weapon list, instead of the
// opening, the title and the new game's first stage. The runner asks for it (mwrun --start,
// --weapons), and so can a test or a benchmark, to try any weapon anywhere. The request is used
// once: the game starts in the action mode with it, and a later new game is an ordinary one.
#pragma once

#include <cstdint>
#include <string>

#include "player/weapons.h"

struct DirectStart {
  bool requested;
  int32_t stage;
  int32_t event;  // started on arrival, as a door's transfer starts it
  int32_t tileX;
  int32_t tileY;
  // Carried in this order, each at its level with its ammunition (maximum and current); a slot
  // of type 0 ends the list. Experience starts at 0.
  WeaponSlot weapons[kWeaponSlotCount];
  // The player's life and maximum life; 0 keeps a new game's.
  int32_t maxLife;
};

extern DirectStart PendingDirectStart;

// Reads "STAGE:EVENT:X,Y" (for example "12:90:10,8") and, when `weapons` is not empty,
// "TYPE:LEVEL[:AMMO],..." (for example "1:3,5:2:50": the wave shot at level 3 and the missile
// launcher at level 2 with 50 missiles) into a request. False with a reason for a number that
// does not parse, a stage outside the stage table, a weapon type outside 1-13 or one that is
// never carried (6, 8, 11), a level outside 1-3, negative ammunition or more than 8 weapons.
bool ParseDirectStart(const std::string& start, const std::string& weapons, DirectStart* out,
                      std::string* error);
// Reads the life of "--life N": 1 to 232, the most a player can have. False with a reason.
bool ParseDirectStartLife(const std::string& life, DirectStart* out, std::string* error);
void RequestDirectStart(const DirectStart& request);
bool DirectStartRequested();
void ClearDirectStart();

// A new game set up where the request says, with its weapons; the request is used up. False
// (after telling the player) when the stage cannot be loaded.
bool StartDirectly();

// The boss arenas the bot can fight through (mwplaybot --arena STAGE): where each begins (a
// direct start with the weapons and life a player has by then in our world) and how to fight
// each boss, steering by the boss parts' own state frame by frame.
#pragma once

#include <set>
#include <string>

struct Arena {
  int stage;
  int slot;             // the boss slot fought there
  const char* start;    // STAGE:EVENT:X,Y, as mwrun --start takes it
  const char* weapons;  // as mwrun --weapons takes it
  const char* life;     // as mwrun --life takes it
  int trigger_column;   // walked into to start the fight (0: the arrival starts it)
  int beaten_flag;      // set by the defeat event once the boss is beaten
  // Where the fight goes on after that (0: it ends there): the stage it leads to, the column
  // walked into to get there (0: the defeat event takes the player there), and, when the boss
  // fights on there, the flag its last defeat sets.
  int next_stage;
  int next_column;
  int next_flag;
};

// The arena on `stage`, or null.
const Arena* FindArena(int stage);
// The list, for messages.
std::string ArenaList();

// Plays one frame of the fight against boss slot `slot`: the keys to hold next frame. The
// strategy keeps its own memory between frames; ResetBossFight forgets it and sets the way of
// fighting: attempt 0 the plain one, any other a variation of it, for a fight the plain way
// loses (the recording's first line names the attempt).
void FightBossFrame(int slot, std::set<int>* keys);
void ResetBossFight(int attempt = 0);

// The fights against bosses 5-9 (arenas_late.cpp), which FightBossFrame hands on to.
void FightLateBossFrame(int slot, std::set<int>* keys);
void ResetLateBossFight();

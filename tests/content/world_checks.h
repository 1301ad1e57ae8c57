// Checks over the whole world's sources (world_model.h), each a list of faults, one line each,
// "file:line: what is wrong", empty when there are none. They apply to every built stage alike:
// a new stage is checked by being there.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "world_model.h"

namespace world {

// Where the engine itself enters a stage.
struct Entry {
  int stage, event, x, y;
};
constexpr Entry kNewGame = {13, 200, 10, 8};
constexpr Entry kOpening = {72, 100, 3, 3};

// Every <TRA (and the engine's own entries) leads to a built stage, an event its script context
// holds and a tile inside the map that is not a wall or spikes; a door leads to a door, whose
// own event leads back.
std::vector<std::string> CheckWays(const World& w);

// Every event named for a character or a screen exists where it runs: the events placed
// characters run (inspected, touched, killed), the characters scripts name by event, the
// events of the stage select's entries in every stage that opens it, the descriptions of the
// items, weapons and entries given, and the drowning event once flag 4000 can be set.
std::vector<std::string> CheckNamedEvents(const World& w);

// What a player can reach from a new game, following doors, transfers and the stage select,
// taking a locked way (<FLJ, <ITJ, a character shown only once its flag is set) only once its
// flag or item has been got on the way.
struct Story {
  std::set<int> stages;
  std::set<int> flags;
  std::set<int> items;
  std::set<const Event*> events;  // the events it runs
};
Story WalkStory(const World& w);

// Every built stage is reached, and every flag or item a locked way waits for is set or given
// where the story reaches before it (or, for a lock in an event or stage the story never
// reaches, somewhere at all).
std::vector<std::string> CheckStory(const World& w);

// No message overflows the text box: a line is at most 35 columns (26 beside a face), at most
// three lines are typed before the player is asked for a key, text is typed only into an open
// box, and no box is cleared or closed on text the player had no time to read.
std::vector<std::string> CheckMessages(const World& w);

}  // namespace world

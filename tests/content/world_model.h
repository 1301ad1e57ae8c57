// The world as its sources hold it: for every stage of the stage table whose map exists, the map
// (tiles, attributes and placed characters, each with its line in the .tmx) and the script
// (events, commands and text, each with its source line), with the scripts every stage shares.
// The content checks (world_checks.h) read it, so every message can name the file and line a
// content maker edits.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "maps/tiled.h"
#include "script/command_table.h"

namespace world {

// One piece of an event, in the order the interpreter reads it.
struct Item {
  enum Kind : uint8_t { Command, Text, LineEnd };
  Kind kind = Text;
  const ScriptCommand* command = nullptr;  // Command
  int args[kMaxScriptArgs] = {};           // Command: its numbers (-1 where not four digits)
  int columns = 0;                         // Text: box columns it takes (two for a wide one)
  std::string text;                        // Text, as written (UTF-8)
  int line = 0;                            // source line
};

struct Event {
  int number = 0;
  int line = 0;  // of its "#NNNN"
  std::vector<Item> items;
};

struct Script {
  std::string file;  // as messages name it
  bool exists = false;
  std::vector<Event> events;  // in file order
  const Event* Find(int number) const;
  // The event that follows `e` in the file (reading runs on into it), or null.
  const Event* After(const Event* e) const;
};

struct Entity {
  PlacedEntity placed = {};
  uint16_t traits = 0;  // the row's traits with the type's own
  int line = 0;         // of its <object>
};

struct Stage {
  int number = 0;
  std::string name;     // the display name, or "(a scene)"
  std::string mapFile;  // as messages name it
  StageMaps map;
  std::vector<Entity> entities;
  Script script;
  // The attribute of tile (x, y); 0 outside the map.
  uint8_t Attribute(int x, int y) const;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < map.width && y < map.height; }
  // The characters placed on tile (x, y).
  std::vector<const Entity*> EntitiesAt(int x, int y) const;
};

// A way into a built stage from a stage another builder has not built yet: until `from` is
// built, the story enters `to` by `event` as if that way existed (ways_to_come.txt).
struct WayToCome {
  int from = 0;
  int to = 0;
  int event = 0;
  std::string where;  // file:line
};

struct World {
  Script head;                        // Head: events below every stage's, loaded with each
  Script armsItem;                    // the inventory's, loaded alone
  Script stageSelect;                 // the stage select's, loaded alone
  std::map<int, Stage> stages;        // the built ones, by number
  std::vector<WayToCome> waysToCome;  // ways in from stages not built yet
  // Stages built but not yet joined to the world, by number, with "file:line" where the list
  // names them: the checks of ways in and out pass them by until they are joined.
  std::map<int, std::string> unconnected;
  std::vector<std::string> problems;  // sources that could not be read
  // The event a stage's script context finds: its own, else Head's.
  const Event* Find(const Stage& s, int number) const;
};

struct Sources {
  std::string folder;                    // holds maps/ and scripts/
  std::string display;                   // how messages name that folder ("content/stages")
  const uint16_t* typeTraits = nullptr;  // the type table's traits, one per type
  // The list of stages built but not yet joined to the world (one stage number a line, "#"
  // starts a comment), as a path and as messages name it; empty for none.
  std::string unconnected;
  std::string unconnectedDisplay;
};

// Reads every stage of the stage table whose maps/<map>.tmx exists, with scripts/<map>.txt.
World ReadWorld(const Sources& sources);

// Reads one script source; problems go to *problems.
Script ReadScript(const std::string& path, const std::string& display,
                  std::vector<std::string>* problems);

// "Grotto (12)": the stage's name in messages.
std::string StageLabel(int stage);
std::string EventLabel(int number);  // "#0100"

}  // namespace world

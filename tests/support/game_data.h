// The few sheets the game loads at start-up, as small fixtures made in code, so the modes run
// in tests without the real content.
#pragma once

#include <vector>

#include "npc/entity_file.h"
#include "npc/npc_table_file.h"
#include "support/test_home.h"

// Writes every shared sheet into home's data folder at its smallest working size, and the
// character type table of FixtureNpcTypes. Each sheet is filled with a colour of its own (slot
// number in the blue channel, 0x40 in red) so a test can tell from a frame what was drawn; the
// fade sheet's frame f is solid from row 15 - f on.
void WriteSharedSheets(const TestHome& home);
// The colour a sheet written by WriteSharedSheets is filled with.
unsigned SheetColour(int slot);

// A small stage in home's data folder: tileset "stage\Prt<tileset>" (tile 1 solid in
// kStageTileColour, the rest transparent), its attributes (tile 1 solid), map "<map>" of
// width x height tiles with a floor of tile 1 on the bottom row, an empty entity file, and
// the stage script from `script` (plain script text, scrambled here). Also the background
// and character sheets the stage row names, when given.
struct FixtureStage {
  const char* tileset;
  const char* map;
  const char* background;  // "" for none
  const char* npc1;
  const char* npc2;
  int width;
  int height;
  const char* script;
};
constexpr unsigned kStageTileColour = 0x00507030;
void WriteFixtureStage(const TestHome& home, const FixtureStage& stage);
// Head.tsc, and a stage's script "stage\<map>.tsc", from plain text (scrambled here).
void WriteHeadScript(const TestHome& home, const char* text);
void WriteStageScript(const TestHome& home, const char* map, const char* text);
// The stages the modes enter: 72 (the opening, event 100) and 13 (a new game, event 200),
// each with an event that only ends, and a Head.tsc with event 0.
void WriteModeStages(const TestHome& home);

// A character type table for fixtures: a row for every type 0-360, each a harmless 16 x 16
// body on the symbols sheet (sheet 20, no traits, no life, no damage, hit box 6 pixels each
// way), except the engine's own types, which keep the traits they need: the pick-ups (1, 86,
// 87, exp 5, 3 and 6) and the water drop (73) pass tile 0x44, smoke (4), the death marker (3)
// and the trails (127-129) ignore the map.
std::vector<NpcTypeInfo> FixtureNpcTypes();
// data/npc.tbl from the rows.
void WriteNpcTable(const TestHome& home, const std::vector<NpcTypeInfo>& rows);
// The entity file "stage\<map>.pxe" with these rows (replacing the empty one of
// WriteFixtureStage).
void WriteEntityRows(const TestHome& home, const char* map, const std::vector<PlacedEntity>& rows);

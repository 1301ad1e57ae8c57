// The few sheets the game loads at start-up, as small fixtures made in code, so the modes run
// in tests without the real content.
#pragma once

#include "support/test_home.h"

// Writes every shared sheet into home's data folder at its smallest working size. Each sheet
// is filled with a colour of its own (slot number in the blue channel, 0x40 in red) so a test
// can tell from a frame what was drawn; the fade sheet's frame f is solid from row 15 - f on.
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

// The stage table (the game's world: 101 stages, each naming its tileset, map, background,
// character sheets and boss) and the stage transfer that loads one.
#pragma once

#include <cstdint>

// One row of the table; 200 bytes, texts zero-terminated within their fields.
struct StageInfo {
  char tileset[32];  // the tileset picture "stage\Prt<tileset>" and attributes "<tileset>.pxa"
  char map[32];      // the map, entity and script files "stage\<map>.pxm/.pxe/.tsc"
  int32_t backgroundType;
  char background[32];  // picture in the data folder
  char npcSheet1[32];   // "Npc\Npc<sheet>" into surface 21
  char npcSheet2[32];   // "Npc\Npc<sheet>" into surface 22
  int8_t boss;          // boss set up on entry, 0 for none
  char name[35];        // display name; at most 31 characters are used
};
static_assert(sizeof(StageInfo) == 200);

constexpr int kStageCount = 101;
extern const StageInfo StageTable[kStageCount];

// The stage last loaded successfully.
extern int32_t CurrentStage;

// Moves the game to `stage`, whose event `event` starts on arrival with the player on the
// centre of tile (x, y). Every file is tried even after one fails; any failure (or a stage
// number outside the table) gives false, leaves CurrentStage alone and skips the rest, so the
// world may then hold a mix of old and new stage data. Callers that cannot go on show
// ShowStageLoadFailure and end the game.
bool ChangeStage(int stage, int event, int x, int y);

// The message box of a failed stage transfer.
void ShowStageLoadFailure();

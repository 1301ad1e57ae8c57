// The stage select: the teleporters' destinations as pictures in a row over the frozen game
// view, the one under the cursor described by the events of StageSelect.tsc (1000 + its key).
// Runs its own frame loop; <SLP opens it and jumps to the event it hands back.
#pragma once

#include <cstdint>

constexpr int32_t kStageEventBase = 1000;
// 1000 + key for keys 0-999; keys outside describe as 1000 (no destination).
int32_t StageDescriptionEvent(int32_t key);

struct StageSelectScreen {
  int32_t cursor;  // index into StageSelectList
  int32_t titleY;
  uint32_t blink;  // drawn frames
};
extern StageSelectScreen StageSelect;

// 0 end the program, 1 chosen or cancelled, 2 restart from the opening. *event receives the
// chosen entry's event, or 0 when the player backed out. The stage's script is loaded again
// before it returns.
int RunStageSelect(int32_t* event);

// One frame's cursor keys (KeyTrigger): the cursor wraps, the description restarts, sound 1.
void MoveStageSelectCursor();
// The title, the cursor and the destinations, centred.
void DrawStageSelect();
// Where the first picture stands with `count` destinations.
constexpr int32_t StageSelectLeft(int count) { return (320 - 40 * count) / 2; }

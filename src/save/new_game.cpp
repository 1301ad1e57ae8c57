#include "save/new_game.h"

#include "common/game_state.h"
#include "graphics/fade.h"

// Steps whose subsystems are not in the game yet, in their order: InitPlayer and the selected
// weapon and item indices; emptying the weapon, item and stage-select lists; clearing map flags
// 0-100 and the game flags; ChangeStage (13, 200, 10, 8) with its failure message; placing and
// following the camera; hiding the boss life bar; stopping the ambient loop; clearing the
// damage numbers; the shared character timer.
bool StartNewGame() {
  ActionFrameCounter = 0;
  ClearFade();
  // The screen starts covered so that the first event fades in.
  SetFadeMask();
  return true;
}

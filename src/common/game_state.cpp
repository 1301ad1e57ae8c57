/*
 * Defines two shared globals, both zero until other code sets them.
 */
#include "common/game_state.h"

int32_t GameStateFlags = 0;
int32_t ActionFrameCounter = 0;

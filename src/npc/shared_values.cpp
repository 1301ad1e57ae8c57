// The values some types use to signal each other (routines.h).
#include "npc/routines.h"

SharedPoint SharedTargetPoint = {0, 0};
CompanionPoint CompanionTargetPoint = {0, 0, 0};
int32_t DefeatedMinionCount = 0;

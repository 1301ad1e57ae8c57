/*
 * Puts the world's shared globals back to their starting values in one pass; StartNewGame runs it
 * before ChangeStage.
 */
#include "save/play_state.h"

#include "npc/boss.h"
#include "npc/npc.h"
#include "npc/routines.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "world/background.h"

void ResetPlayState() {
  ClearNpcs();
  // Boss keeps its size, so parts are overwritten, not removed.
  for (Npc& part : Boss) part = Npc();
  ClearBossLifeBar();
  SharedTargetPoint = SharedPoint();
  CompanionTargetPoint = CompanionPoint();
  DefeatedMinionCount = 0;
  ClearBullets();
  ClearCarets();
  ClearDamageNumbers();
  ResetStars();
  WaterLevel = kWaterLevelReset;
}

#include "save/new_game.h"

#include "common/game_state.h"
#include "graphics/fade.h"
#include "npc/boss.h"
#include "player/player.h"
#include "player/weapons.h"
#include "save/play_state.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "world/map_system.h"
#include "world/stage.h"

namespace {
constexpr int kStartStage = 13;
constexpr int kStartEvent = 200;
constexpr int kStartX = 10;
constexpr int kStartY = 8;
constexpr int kStagesInTable = 101;  // a new game clears the map flags of these only
}  // namespace

bool StartNewGame() {
  InitPlayer();
  // Nothing of the world is kept: the characters, boss parts, shared points and timer, carets
  // and damage numbers of any game before.
  ResetPlayState();
  SelectedWeapon = 0;
  SelectedItem = 0;
  ActionFrameCounter = 0;
  ClearWeapons();
  ClearItems();
  ClearStageSelectList();
  for (int i = 0; i < kStagesInTable; ++i) MapFlags[i] = 0;
  ClearGameFlags();
  if (!ChangeStage(kStartStage, kStartEvent, kStartX, kStartY)) {
    ShowStageLoadFailure();
    return false;
  }
  ClearFade();
  PlaceCameraOnPlayer();
  FollowPlayer(16);
  ClearBossLifeBar();
  StopAmbientLoop();
  // The screen starts covered so that the first event fades in.
  SetFadeMask();
  FollowPlayer(16);
  return true;
}

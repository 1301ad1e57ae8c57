#include "script/game_commands.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "common/game_state.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "npc/boss.h"
#include "npc/npc.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/weapons.h"
#include "save/new_game.h"
#include "save/profile.h"
#include "save/time_record.h"
#include "screens/credits.h"
#include "screens/island_scene.h"
#include "screens/item_list.h"
#include "screens/stage_select.h"
#include "screens/stage_select_list.h"
#include "script/command_table.h"
#include "script/flags.h"
#include "script/script.h"
#include "script/script_read.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/map_name.h"
#include "world/map_system.h"
#include "world/stage.h"

namespace {

constexpr int kLastStage = 100;

// Tile arguments become positions on the tile's centre; unsigned, so no argument overflows.
int32_t TileToSubpixels(int32_t tile) {
  return static_cast<int32_t>(static_cast<uint32_t>(tile) * 8192u);
}

bool IsWeaponType(int32_t type) { return type >= 1 && type < kWeaponTypeCount; }
bool IsNpcType(int32_t type) { return type >= 0 && type < static_cast<int32_t>(kNpcTypeCount); }

// The saving commands tell the event whether the file was written.
void NoteSaveResult(bool saved) {
  if (saved) {
    ClearSkipFlag(kSaveFailedSkipFlag);
  } else {
    SetSkipFlag(kSaveFailedSkipFlag);
  }
}

}  // namespace

int RunGameCommand(int id, const int32_t* arg, int32_t at, int32_t next, bool* handled) {
  ScriptState& s = CurrentScript;
  *handled = true;
  switch (id) {
    case CmdAddLife:
      AddLife(arg[0]);
      break;
    case CmdAddMaxLife:
      AddMaxLife(arg[0]);
      break;
    case CmdRefillAmmo:
      RefillAllAmmo();
      break;
    case CmdAddWeapon:
      // numbers[0] is the ammunition given, numbers[1] the weapon's maximum after it (0 when
      // the list is full and nothing was given), so a text can print both.
      if (!IsWeaponType(arg[0])) break;
      s.numbers[0] = arg[1];
      PlaySoundEffect(SoundReceive, SoundPlayOnce);
      s.numbers[1] = AddWeapon(arg[0], arg[1]) ? FindWeapon(arg[0])->maxAmmo : 0;
      break;
    case CmdAddItem:
      PlaySoundEffect(SoundReceive, SoundPlayOnce);
      AddItem(arg[0]);
      break;
    case CmdRemoveItem:
      RemoveItem(arg[0]);
      break;
    case CmdAddStageSelect:
      AddStageSelectEntry(arg[0], arg[1]);
      break;
    case CmdStageSelect: {
      // The screen reloads the stage's script; reading goes on at the chosen event (0, the
      // head's event that only ends, when the player backed out) with the world stopped until
      // that event frees it. An event that is not there leaves the script idle and the world
      // running, not frozen with nothing to free it.
      int32_t event = 0;
      const int result = RunStageSelect(&event);
      if (result == 0) return ReadQuit;
      if (result == 2) return ReadRestart;
      CountScriptJump();
      if (JumpEvent(event)) GameStateFlags &= ~(StateWorldUpdate | StatePlayerControl);
      return ReadStop;
    }
    case CmdCredits:
      GameStateFlags |= StateCredits;
      StartCredits();
      break;
    case CmdShowIllustration:
      ShowIllustration(arg[0]);
      break;
    case CmdHideIllustration:
      HideIllustration();
      break;
    case CmdRemoveWeapon:
      if (IsWeaponType(arg[0])) RemoveWeapon(arg[0]);
      break;
    case CmdResetWeaponLevels:
      ResetAllWeaponLevels();
      break;
    case CmdTradeWeapon:
      if (IsWeaponType(arg[0]) && IsWeaponType(arg[1])) TradeWeapon(arg[0], arg[1], arg[2]);
      break;
    case CmdFollowNpc:
      if (arg[1] > 0) FollowNpc(arg[0], arg[1]);
      break;
    case CmdFollowBoss:
      if (arg[0] >= 0 && arg[0] < kBossPartCount && arg[1] > 0) {
        FollowTarget(&Boss[arg[0]].x, &Boss[arg[0]].y, arg[1]);
      }
      break;
    case CmdSetBossState:
      SetBossState(arg[0]);
      break;
    case CmdBossLifeBar:
      // 0 watches the boss; any other number the character slot with that event, if any.
      if (arg[0] == 0) {
        ShowBossLifeBar();
      } else {
        ShowNpcLifeBar(arg[0]);
      }
      break;
    case CmdDeleteNpcsByEvent:
      DeleteNpcsByEvent(arg[0]);
      break;
    case CmdDeleteNpcsByType:
      if (IsNpcType(arg[0])) DeleteNpcsByType(arg[0], true);
      break;
    case CmdChangeNpcType:
      if (IsNpcType(arg[1])) ChangeNpcType(arg[0], arg[1], arg[2]);
      break;
    case CmdSetNpcState:
      SetNpcState(arg[0], arg[1], arg[2]);
      break;
    case CmdChangeNpcInteractive:
      if (IsNpcType(arg[1])) ChangeNpcTypeInteractive(arg[0], arg[1], arg[2]);
      break;
    case CmdSpawnNpc:
      if (IsNpcType(arg[0])) {
        SpawnNpc(arg[0], TileToSubpixels(arg[1]), TileToSubpixels(arg[2]), 0, 0, arg[3], nullptr,
                 kSpawnedNpcFirstSlot);
      }
      break;
    case CmdMoveNpc:
      MoveNpc(arg[0], TileToSubpixels(arg[1]), TileToSubpixels(arg[2]), arg[3]);
      break;
    case CmdHopPlayer:
      HopPlayerAwayFromNpc(arg[0]);
      break;
    case CmdEquip:
      SetEquipment(static_cast<uint32_t>(arg[0]), true);
      break;
    case CmdUnequip:
      SetEquipment(static_cast<uint32_t>(arg[0]), false);
      break;
    case CmdSetMapFlag:
      if (arg[0] >= 0 && arg[0] < kMapFlagCount) MapFlags[arg[0]] = 1;
      break;
    case CmdSetMoveMode:
      SetPlayerMoveMode(arg[0] & 0xFF);
      break;
    case CmdTransfer:
      // Reading goes on with the new stage's event in this same frame.
      if (arg[0] < 0 || arg[0] > kLastStage) break;
      CountScriptJump();
      if (!ChangeStage(arg[0], arg[1], arg[2], arg[3])) {
        ShowStageLoadFailure();
        return ReadQuit;
      }
      return ReadGoOn;
    case CmdMovePlayer:
      SetPlayerPosition(TileToSubpixels(arg[0]), TileToSubpixels(arg[1]));
      break;
    case CmdHidePlayer:
      SetPlayerVisible(false);
      break;
    case CmdShowPlayer:
      SetPlayerVisible(true);
      break;
    case CmdStartAmbientLoop:
      SetAmbientLoop(1, arg[0]);
      break;
    case CmdStopAmbientLoop:
    case CmdStopPropellerLoop:
      StopAmbientLoop();
      break;
    case CmdStartPropellerLoop:
      SetAmbientLoop(2, 0);
      break;
    case CmdQuake:
      StartQuake(arg[0]);
      break;
    case CmdFlash:
      StartFlash(0, 0, FlashBlink);
      break;
    case CmdFadeIn:
    case CmdFadeOut:
      if (id == CmdFadeIn) {
        StartFadeIn(arg[0] & 0xFF);
      } else {
        StartFadeOut(arg[0] & 0xFF);
      }
      s.mode = ScriptWaitFade;
      s.readPos = next;
      return ReadStop;
    case CmdShowMapName:
      ShowMapName();
      break;
    case CmdFollowPlayer:
      if (arg[0] > 0) FollowPlayer(arg[0]);
      break;
    case CmdPlaySound:
      if (arg[0] >= 0 && arg[0] < kSoundSlotCount) PlaySoundEffect(arg[0], SoundPlayOnce);
      break;
    case CmdChangeMusic:
      if (arg[0] >= 0 && arg[0] < kSongCount) ChangeMusic(arg[0]);
      break;
    case CmdFadeMusic:
      StartMusicFade();
      break;
    case CmdRecallMusic:
      ReturnToPreviousMusic();
      break;
    case CmdMapSystem: {
      s.readPos = at + 4;
      int32_t x = 0, y = 0;
      GetPlayerPosition(&x, &y);
      switch (RunMapSystem(x, y)) {
        case 0:
          return ReadQuit;
        case 2:
          return ReadRestart;
        default:
          return ReadStop;
      }
    }
    case CmdShiftTile:
      ShiftTile(arg[0], arg[1]);
      break;
    case CmdChangeTile:
      ChangeTile(arg[0], arg[1], static_cast<uint8_t>(arg[2] & 0xFF));
      break;
    case CmdSetPlayerFacing:
      SetPlayerFacing(arg[0] & 0xFF);
      break;
    case CmdStopPlayer:
      StopPlayerX();
      break;
    case CmdNewGame:
      // The new game enters its stage and starts event 200 there; reading goes on with it
      // from its start (nothing of that event is skipped).
      CountScriptJump();
      return StartNewGame() ? ReadGoOn : ReadQuit;
    case CmdSaveProfile:
      NoteSaveResult(SaveProfile());
      break;
    case CmdLoadProfile:
      // The loaded stage's event 0 (or, when there is no profile to load, the new game's
      // event) is read on from its start in this same frame.
      CountScriptJump();
      if (LoadProfile()) return ReadGoOn;
      return StartNewGame() ? ReadGoOn : ReadQuit;
    case CmdSaveTimeRecord:
      NoteSaveResult(SaveTimeRecord());
      break;
    case CmdIslandScene:
      switch (RunIslandScene(arg[0])) {
        case 0:
          return ReadQuit;
        case 2:
          return ReadRestart;
        default:
          s.readPos = next;
          return ReadStop;
      }
    default:
      *handled = false;
      return ReadGoOn;
  }
  s.readPos = next;
  return ReadGoOn;
}

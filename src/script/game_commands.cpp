#include "script/game_commands.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "common/game_state.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "player/player.h"
#include "save/new_game.h"
#include "screens/island_scene.h"
#include "script/command_table.h"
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

// The commands still waiting for their subsystems, one list: weapons and ammunition
// (<AE+ <AM+ <AM- <ZAM <TAM), items (<IT+ <IT-), the stage-select screen (<PS+ <SLP), the
// time record (<STC), characters (<LI+ <ML+ <FON <DNP <DNA <CNP <ANP <INP <SNP <MNP <MYB),
// bosses and the boss life bar (<FOB <BOA <BSL), saving (<SVP <LDP) and the credits
// (<CRE <SIL <CIL).
constexpr int kAwaiting[] = {
    CmdRefillAmmo,        CmdAddWeapon,         CmdRemoveWeapon,
    CmdResetWeaponLevels, CmdTradeWeapon,       CmdAddItem,
    CmdRemoveItem,        CmdAddStageSelect,    CmdStageSelect,
    CmdSaveTimeRecord,    CmdAddLife,           CmdAddMaxLife,
    CmdFollowNpc,         CmdDeleteNpcsByEvent, CmdDeleteNpcsByType,
    CmdChangeNpcType,     CmdSetNpcState,       CmdChangeNpcInteractive,
    CmdSpawnNpc,          CmdMoveNpc,           CmdHopPlayer,
    CmdFollowBoss,        CmdSetBossState,      CmdBossLifeBar,
    CmdSaveProfile,       CmdLoadProfile,       CmdCredits,
    CmdShowIllustration,  CmdHideIllustration,
};

}  // namespace

bool IsAwaitingGameCommand(int id) {
  for (int a : kAwaiting) {
    if (a == id) return true;
  }
  return false;
}

int RunGameCommand(int id, const int32_t* arg, int32_t at, int32_t next, bool* handled) {
  ScriptState& s = CurrentScript;
  *handled = true;
  switch (id) {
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
      if (!IsAwaitingGameCommand(id)) {
        *handled = false;
        return ReadGoOn;
      }
      break;
  }
  s.readPos = next;
  return ReadGoOn;
}

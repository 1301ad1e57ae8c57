// The script commands: for each its name, its numeric arguments and what each argument names.
// The interpreter dispatches on this table and the script compiler checks scripts against it,
// so both agree on every command's length.
//
// A command is '<' and three characters, then its arguments: each is four characters read as a
// number, and consecutive arguments are separated by one character (':' in our scripts). A
// command is therefore 4, 8, 13, 18 or 23 characters long for 0 to 4 arguments.
#pragma once

#include <cstdint>
#include <string_view>

// What a numeric argument stands for. Each has the range of values the game can act on
// (GetScriptArgInfo); numbers are four digits, so 0 to 9999 at most.
enum ScriptArg : uint8_t {
  ArgNone,           // an unused argument slot
  ArgEvent,          // an event of the loaded script to jump to: it must exist there
  ArgOtherEvent,     // an event of another stage's script (transfer, stage-select destination)
  ArgNpcEvent,       // a character's event number (as placed by the entity file)
  ArgBossOrNpc,      // 0 for boss part 0, else a character's event number
  ArgFlag,           // game flag
  ArgSkipFlag,       // skip flag
  ArgItem,           // item number
  ArgItemPicture,    // item window picture: 0 none, below 1000 a weapon, 1000 + n item n
  ArgWeapon,         // weapon type
  ArgAmmo,           // rounds of ammunition
  ArgAmount,         // amount of life
  ArgEquipBits,      // equipment bits
  ArgStage,          // stage number in the stage table
  ArgStageKey,       // stage-select entry key (its picture and description)
  ArgMoveMode,       // player move mode (8 bits)
  ArgFacing,         // player facing code (8 bits): 0-9 a direction, 3 inspecting, 10 or more a
                     // character event
  ArgHopFrom,        // 0 hop to the right, 2 to the left, else away from a character event
  ArgNpcType,        // character type
  ArgNpcDirection,   // 0-3 a direction, 4 face the player, 5 keep the present one
  ArgFadeDirection,  // direction a fade sweeps in
  ArgState,          // behaviour state of a character or boss
  ArgTileX,          // tile column
  ArgTileY,          // tile row
  ArgTile,           // tile number (8 bits)
  ArgFrames,         // a count of frames (for <WAI, 9999 waits for ever)
  ArgCameraWait,     // camera lag; the camera divides by it
  ArgBossPart,       // boss part number
  ArgSound,          // sound effect slot
  ArgSong,           // song number
  ArgPitch,          // frequency of the ambient loop
  ArgFace,           // face picture number
  ArgNumberSlot,     // which of the two numbers <NUM prints
  ArgIllustration,   // credits illustration number
  ArgSceneKind,      // which island scene plays
  ScriptArgKindCount
};

struct ScriptArgInfo {
  const char* name;  // as it reads in a message: "flag", "event", ...
  int32_t min;
  int32_t max;
};

const ScriptArgInfo& GetScriptArgInfo(ScriptArg kind);

// Every command, in dispatch order.
enum ScriptCommandId : uint8_t {
  CmdEnd,
  CmdAddLife,
  CmdAddMaxLife,
  CmdRefillAmmo,
  CmdAddItem,
  CmdRemoveItem,
  CmdEquip,
  CmdUnequip,
  CmdAddWeapon,
  CmdRemoveWeapon,
  CmdResetWeaponLevels,
  CmdTradeWeapon,
  CmdAddStageSelect,
  CmdSetMapFlag,
  CmdSetMoveMode,
  CmdSaveTimeRecord,
  CmdTransfer,
  CmdMovePlayer,
  CmdHidePlayer,
  CmdShowPlayer,
  CmdSetFlag,
  CmdClearFlag,
  CmdSetSkipFlag,
  CmdClearSkipFlag,
  CmdKeysOnly,
  CmdFreeze,
  CmdFree,
  CmdWaitKey,
  CmdClearText,
  CmdMessage,
  CmdMessageTop,
  CmdMessageTopFramed,
  CmdWait,
  CmdWaitLanding,
  CmdInstantText,
  CmdKeepInstant,
  CmdKeepInstant2,
  CmdCloseBox,
  CmdEvent,
  CmdYesNo,
  CmdFlagJump,
  CmdSkipFlagJump,
  CmdItemJump,
  CmdWeaponJump,
  CmdMoveModeJump,
  CmdNpcEventJump,
  CmdNpcTypeJump,
  CmdMapFlagJump,
  CmdStartAmbientLoop,
  CmdStopAmbientLoop,
  CmdStartPropellerLoop,
  CmdStopPropellerLoop,
  CmdQuake,
  CmdFlash,
  CmdFadeIn,
  CmdFadeOut,
  CmdShowMapName,
  CmdFollowPlayer,
  CmdFollowNpc,
  CmdFollowBoss,
  CmdPlaySound,
  CmdChangeMusic,
  CmdFadeMusic,
  CmdRecallMusic,
  CmdMapSystem,
  CmdStageSelect,
  CmdDeleteNpcsByEvent,
  CmdDeleteNpcsByType,
  CmdSetBossState,
  CmdChangeNpcType,
  CmdSetNpcState,
  CmdChangeNpcInteractive,
  CmdSpawnNpc,
  CmdMoveNpc,
  CmdShiftTile,
  CmdChangeTile,
  CmdBossLifeBar,
  CmdSetPlayerFacing,
  CmdHopPlayer,
  CmdStopPlayer,
  CmdNewGame,
  CmdSaveProfile,
  CmdLoadProfile,
  CmdFace,
  CmdItemWindow,
  CmdPrintNumber,
  CmdCredits,
  CmdShowIllustration,
  CmdHideIllustration,
  CmdIslandScene,
  CmdEscape,
  ScriptCommandCount
};

constexpr int kMaxScriptArgs = 4;

// ScriptCommand flags.
constexpr uint8_t ScriptCmdStops = 0x01;        // reading stops until a later frame
constexpr uint8_t ScriptCmdLeavesEvent = 0x02;  // reading never goes on after it in this event

struct ScriptCommand {
  char name[5];  // '<' and the three characters, zero-terminated
  ScriptCommandId id;
  uint8_t argCount;
  ScriptArg args[kMaxScriptArgs];
  uint8_t flags;
};

// All commands in dispatch order; entry i has id i.
extern const ScriptCommand kScriptCommands[ScriptCommandCount];

// The command named "<XYZ" or "XYZ" (compared byte for byte), or null.
const ScriptCommand* FindScriptCommand(std::string_view name);

// Characters a command occupies with its arguments and separators (none after the last).
constexpr int ScriptCommandLength(const ScriptCommand& command) {
  return command.argCount == 0 ? 4 : 3 + 5 * command.argCount;
}

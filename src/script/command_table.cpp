#include "script/command_table.h"

namespace {

// Ranges of what the game can act on. The limits come from the tables the arguments index:
// 8000 game flags and 64 skip flags, weapon types 1-13 (0 is an empty slot), the 101 stages of
// the stage table, character types 0-360, five fade directions, the 20 boss parts, the 160
// sound slots, the 42 songs, faces 0-127, the two printable numbers, the credits pictures named
// by two digits and the two island scenes. Item and stage-select key 0 mark empty list slots;
// items and keys have events of their own only up to 999 (item n: 5000 + n and 6000 + n in the
// inventory's script; key k: 1000 + k in the stage select's), so larger ones would name another
// one's events; a camera lag of 0 would divide by zero. The game keeps only the low 8 bits of a
// move mode, a facing code and a tile number, so larger values would silently mean another one.
struct ArgRow {
  ScriptArg kind;
  ScriptArgInfo info;
};

constexpr ArgRow kArgRows[ScriptArgKindCount] = {
    {ArgNone, {"none", 0, 0}},
    {ArgEvent, {"event", 0, 9999}},
    {ArgOtherEvent, {"event", 0, 9999}},
    {ArgNpcEvent, {"character event", 0, 9999}},
    {ArgBossOrNpc, {"boss or character event", 0, 9999}},
    {ArgFlag, {"flag", 0, 7999}},
    {ArgSkipFlag, {"skip flag", 0, 63}},
    {ArgItem, {"item", 1, 999}},
    {ArgItemPicture, {"item picture", 0, 9999}},
    {ArgWeapon, {"weapon", 1, 13}},
    {ArgAmmo, {"ammunition", 0, 9999}},
    {ArgAmount, {"amount", 0, 9999}},
    {ArgEquipBits, {"equipment bits", 0, 9999}},
    {ArgStage, {"stage", 0, 100}},
    {ArgStageKey, {"stage-select key", 1, 999}},
    {ArgMoveMode, {"move mode", 0, 255}},
    {ArgFacing, {"facing", 0, 255}},
    {ArgHopFrom, {"hop direction or character event", 0, 9999}},
    {ArgNpcType, {"character type", 0, 360}},
    {ArgNpcDirection, {"direction", 0, 5}},
    {ArgFadeDirection, {"fade direction", 0, 4}},
    {ArgState, {"state", 0, 9999}},
    {ArgTileX, {"tile x", 0, 9999}},
    {ArgTileY, {"tile y", 0, 9999}},
    {ArgTile, {"tile", 0, 255}},
    {ArgFrames, {"frames", 0, 9999}},
    {ArgCameraWait, {"camera wait", 1, 9999}},
    {ArgBossPart, {"boss part", 0, 19}},
    {ArgSound, {"sound", 0, 159}},
    {ArgSong, {"song", 0, 41}},
    {ArgPitch, {"pitch", 0, 9999}},
    {ArgFace, {"face", 0, 127}},
    {ArgNumberSlot, {"number slot", 0, 1}},
    {ArgIllustration, {"illustration", 0, 99}},
    {ArgSceneKind, {"scene kind", 0, 1}},
};

constexpr uint8_t kStop = ScriptCmdStops;
constexpr uint8_t kLeave = ScriptCmdLeavesEvent;

}  // namespace

constexpr ScriptCommand kScriptCommands[ScriptCommandCount] = {
    // Ends the event: idle, the world and the player's control back, face cleared.
    {"<END", CmdEnd, 0, {}, kStop | kLeave},
    // Adds to the player's life.
    {"<LI+", CmdAddLife, 1, {ArgAmount}, 0},
    // Raises the player's maximum life.
    {"<ML+", CmdAddMaxLife, 1, {ArgAmount}, 0},
    // Fills every weapon's ammunition.
    {"<AE+", CmdRefillAmmo, 0, {}, 0},
    // Gives an item (with the receiving sound).
    {"<IT+", CmdAddItem, 1, {ArgItem}, 0},
    // Takes an item away.
    {"<IT-", CmdRemoveItem, 1, {ArgItem}, 0},
    // Switches equipment bits on.
    {"<EQ+", CmdEquip, 1, {ArgEquipBits}, 0},
    // Switches equipment bits off.
    {"<EQ-", CmdUnequip, 1, {ArgEquipBits}, 0},
    // Gives a weapon with ammunition; the ammunition becomes number 0 for <NUM.
    {"<AM+", CmdAddWeapon, 2, {ArgWeapon, ArgAmmo}, 0},
    // Takes a weapon away.
    {"<AM-", CmdRemoveWeapon, 1, {ArgWeapon}, 0},
    // Puts every weapon back to level 1.
    {"<ZAM", CmdResetWeaponLevels, 0, {}, 0},
    // Replaces one weapon by another, adding ammunition.
    {"<TAM", CmdTradeWeapon, 3, {ArgWeapon, ArgWeapon, ArgAmmo}, 0},
    // Adds or updates a stage-select destination and the event its stage runs for it.
    {"<PS+", CmdAddStageSelect, 2, {ArgStageKey, ArgOtherEvent}, 0},
    // Marks a stage as mapped.
    {"<MP+", CmdSetMapFlag, 1, {ArgStage}, 0},
    // Sets the player's move mode.
    {"<UNI", CmdSetMoveMode, 1, {ArgMoveMode}, 0},
    // Saves the best time.
    {"<STC", CmdSaveTimeRecord, 0, {}, 0},
    // Changes stage: the new stage's event starts at the tile given.
    {"<TRA", CmdTransfer, 4, {ArgStage, ArgOtherEvent, ArgTileX, ArgTileY}, kLeave},
    // Moves the player to a tile.
    {"<MOV", CmdMovePlayer, 2, {ArgTileX, ArgTileY}, 0},
    // Hides the player.
    {"<HMC", CmdHidePlayer, 0, {}, 0},
    // Shows the player.
    {"<SMC", CmdShowPlayer, 0, {}, 0},
    // Sets a game flag.
    {"<FL+", CmdSetFlag, 1, {ArgFlag}, 0},
    // Clears a game flag.
    {"<FL-", CmdClearFlag, 1, {ArgFlag}, 0},
    // Sets a skip flag.
    {"<SK+", CmdSetSkipFlag, 1, {ArgSkipFlag}, 0},
    // Clears a skip flag.
    {"<SK-", CmdClearSkipFlag, 1, {ArgSkipFlag}, 0},
    // The world runs but the player has no control.
    {"<KEY", CmdKeysOnly, 0, {}, 0},
    // Stops the world and the player.
    {"<PRI", CmdFreeze, 0, {}, 0},
    // Gives the world and the player's control back.
    {"<FRE", CmdFree, 0, {}, 0},
    // Waits for a key press.
    {"<NOD", CmdWaitKey, 0, {}, kStop},
    // Clears the text lines.
    {"<CLR", CmdClearText, 0, {}, 0},
    // Opens the framed box at the bottom.
    {"<MSG", CmdMessage, 0, {}, kStop},
    // Opens the box at the top without a frame, face cleared.
    {"<MS2", CmdMessageTop, 0, {}, kStop},
    // Opens the framed box at the top.
    {"<MS3", CmdMessageTopFramed, 0, {}, kStop},
    // Waits a number of frames.
    {"<WAI", CmdWait, 1, {ArgFrames}, kStop},
    // Waits until the player stands on ground.
    {"<WAS", CmdWaitLanding, 0, {}, kStop},
    // Instant text for the current box.
    {"<TUR", CmdInstantText, 0, {}, 0},
    // Instant text kept for the following boxes.
    {"<SAT", CmdKeepInstant, 0, {}, 0},
    // The same as <SAT.
    {"<CAT", CmdKeepInstant2, 0, {}, 0},
    // Closes the box.
    {"<CLO", CmdCloseBox, 0, {}, 0},
    // Goes on at another event.
    {"<EVE", CmdEvent, 1, {ArgEvent}, kLeave},
    // Asks yes or no; no jumps to the event.
    {"<YNJ", CmdYesNo, 1, {ArgEvent}, kStop},
    // Jumps when a game flag is set.
    {"<FLJ", CmdFlagJump, 2, {ArgFlag, ArgEvent}, 0},
    // Jumps when a skip flag is set.
    {"<SKJ", CmdSkipFlagJump, 2, {ArgSkipFlag, ArgEvent}, 0},
    // Jumps when the player holds an item.
    {"<ITJ", CmdItemJump, 2, {ArgItem, ArgEvent}, 0},
    // Jumps when the player holds a weapon.
    {"<AMJ", CmdWeaponJump, 2, {ArgWeapon, ArgEvent}, 0},
    // Jumps when the player's move mode equals the number.
    {"<UNJ", CmdMoveModeJump, 2, {ArgMoveMode, ArgEvent}, 0},
    // Jumps when a character with the event number exists.
    {"<ECJ", CmdNpcEventJump, 2, {ArgNpcEvent, ArgEvent}, 0},
    // Jumps when a character of the type exists.
    {"<NCJ", CmdNpcTypeJump, 2, {ArgNpcType, ArgEvent}, 0},
    // Jumps when the current stage is mapped.
    {"<MPJ", CmdMapFlagJump, 1, {ArgEvent}, 0},
    // Starts the ambient stream sound at a pitch.
    {"<SSS", CmdStartAmbientLoop, 1, {ArgPitch}, 0},
    // Stops the ambient sound.
    {"<CSS", CmdStopAmbientLoop, 0, {}, 0},
    // Starts the propeller sound.
    {"<SPS", CmdStartPropellerLoop, 0, {}, 0},
    // Stops the ambient sound (the same as <CSS).
    {"<CPS", CmdStopPropellerLoop, 0, {}, 0},
    // Shakes the camera for a number of frames.
    {"<QUA", CmdQuake, 1, {ArgFrames}, 0},
    // Flashes the whole screen.
    {"<FLA", CmdFlash, 0, {}, 0},
    // Fades in from a direction and waits for the fade.
    {"<FAI", CmdFadeIn, 1, {ArgFadeDirection}, kStop},
    // Fades out toward a direction and waits for the fade.
    {"<FAO", CmdFadeOut, 1, {ArgFadeDirection}, kStop},
    // Shows the stage's name.
    {"<MNA", CmdShowMapName, 0, {}, 0},
    // The camera follows the player with a lag.
    {"<FOM", CmdFollowPlayer, 1, {ArgCameraWait}, 0},
    // The camera follows the character with the event number.
    {"<FON", CmdFollowNpc, 2, {ArgNpcEvent, ArgCameraWait}, 0},
    // The camera follows a boss part.
    {"<FOB", CmdFollowBoss, 2, {ArgBossPart, ArgCameraWait}, 0},
    // Plays a sound effect once.
    {"<SOU", CmdPlaySound, 1, {ArgSound}, 0},
    // Changes the song.
    {"<CMU", CmdChangeMusic, 1, {ArgSong}, 0},
    // Fades the music out.
    {"<FMU", CmdFadeMusic, 0, {}, 0},
    // Returns to the song before the last change.
    {"<RMU", CmdRecallMusic, 0, {}, 0},
    // Runs the map screen.
    {"<MLP", CmdMapSystem, 0, {}, kStop},
    // Runs the stage-select screen and jumps to the chosen destination's event.
    {"<SLP", CmdStageSelect, 0, {}, kStop | kLeave},
    // Removes the characters with the event number.
    {"<DNP", CmdDeleteNpcsByEvent, 1, {ArgNpcEvent}, 0},
    // Removes the characters of the type, with their death effects.
    {"<DNA", CmdDeleteNpcsByType, 1, {ArgNpcType}, 0},
    // Sets boss part 0's state.
    {"<BOA", CmdSetBossState, 1, {ArgState}, 0},
    // Changes the type of the characters with the event number.
    {"<CNP", CmdChangeNpcType, 3, {ArgNpcEvent, ArgNpcType, ArgNpcDirection}, 0},
    // Sets the state of the characters with the event number.
    {"<ANP", CmdSetNpcState, 3, {ArgNpcEvent, ArgState, ArgNpcDirection}, 0},
    // Changes the type of the characters with the event number, making them interactive.
    {"<INP", CmdChangeNpcInteractive, 3, {ArgNpcEvent, ArgNpcType, ArgNpcDirection}, 0},
    // Spawns a character of the type at a tile, from slot 256 on.
    {"<SNP", CmdSpawnNpc, 4, {ArgNpcType, ArgTileX, ArgTileY, ArgNpcDirection}, 0},
    // Moves the characters with the event number to a tile.
    {"<MNP", CmdMoveNpc, 4, {ArgNpcEvent, ArgTileX, ArgTileY, ArgNpcDirection}, 0},
    // Lowers a tile's number by one.
    {"<SMP", CmdShiftTile, 2, {ArgTileX, ArgTileY}, 0},
    // Changes a tile, with smoke.
    {"<CMP", CmdChangeTile, 3, {ArgTileX, ArgTileY, ArgTile}, 0},
    // Shows the boss life bar for boss part 0 or a character.
    {"<BSL", CmdBossLifeBar, 1, {ArgBossOrNpc}, 0},
    // Turns the player (or faces a character).
    {"<MYD", CmdSetPlayerFacing, 1, {ArgFacing}, 0},
    // Makes the player hop back (away from a character).
    {"<MYB", CmdHopPlayer, 1, {ArgHopFrom}, 0},
    // Stops the player's horizontal movement.
    {"<MM0", CmdStopPlayer, 0, {}, 0},
    // Starts a new game.
    {"<INI", CmdNewGame, 0, {}, kLeave},
    // Saves the game.
    {"<SVP", CmdSaveProfile, 0, {}, 0},
    // Loads the saved game, or starts a new one.
    {"<LDP", CmdLoadProfile, 0, {}, kLeave},
    // Shows a face.
    {"<FAC", CmdFace, 1, {ArgFace}, 0},
    // Shows a weapon or item in the item window; 0 hides it.
    {"<GIT", CmdItemWindow, 1, {ArgItemPicture}, 0},
    // Prints one of the two numbers.
    {"<NUM", CmdPrintNumber, 1, {ArgNumberSlot}, 0},
    // Starts the credits.
    {"<CRE", CmdCredits, 0, {}, 0},
    // Shows a credits illustration.
    {"<SIL", CmdShowIllustration, 1, {ArgIllustration}, 0},
    // Hides the credits illustration.
    {"<CIL", CmdHideIllustration, 0, {}, 0},
    // Runs the island scene.
    {"<XX1", CmdIslandScene, 1, {ArgSceneKind}, kStop},
    // Restarts the game from the opening.
    {"<ESC", CmdEscape, 0, {}, kStop | kLeave},
};

namespace {

// Both tables are looked up by position: entry i must be kind or command i, every entry filled
// in, command names unique.
constexpr bool ArgRowsInKindOrder() {
  for (int i = 0; i < ScriptArgKindCount; ++i) {
    if (kArgRows[i].kind != i || !kArgRows[i].info.name) return false;
  }
  return true;
}
static_assert(ArgRowsInKindOrder());

constexpr bool CommandsInIdOrder() {
  for (int i = 0; i < ScriptCommandCount; ++i) {
    const ScriptCommand& c = kScriptCommands[i];
    if (c.id != i || c.name[0] != '<' || !c.name[1] || !c.name[2] || !c.name[3] || c.name[4] != 0 ||
        c.argCount > kMaxScriptArgs) {
      return false;
    }
    for (int j = 0; j < i; ++j) {
      const char* other = kScriptCommands[j].name;
      if (other[1] == c.name[1] && other[2] == c.name[2] && other[3] == c.name[3]) return false;
    }
    for (int a = 0; a < kMaxScriptArgs; ++a) {
      if ((a < c.argCount) != (c.args[a] != ArgNone)) return false;
    }
  }
  return true;
}
static_assert(CommandsInIdOrder());

}  // namespace

const ScriptArgInfo& GetScriptArgInfo(ScriptArg kind) {
  return kArgRows[kind < ScriptArgKindCount ? kind : ArgNone].info;
}

const ScriptCommand* FindScriptCommand(std::string_view name) {
  if (name.size() == 4 && name[0] == '<') name.remove_prefix(1);
  if (name.size() != 3) return nullptr;
  for (const ScriptCommand& command : kScriptCommands) {
    if (name == std::string_view(command.name + 1, 3)) return &command;
  }
  return nullptr;
}

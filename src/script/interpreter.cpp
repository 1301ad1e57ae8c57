/*
 * Runs the loaded event script frame by frame. UpdateScript acts on CurrentScript.mode: waiting
 * modes test their condition, and the reading mode calls ReadScript once the text gate has passed.
 * ReadScript repeats ReadOne, which outputs text or looks up a command for RunCommand; commands
 * not handled there go on to RunGameCommand. They all share readPos, and a command that lets
 * reading go on must first have moved it, or it would run again. ReadStop ends only this frame's
 * reading, while quit and restart results travel up to UpdateScript's caller.
 */
#include "script/interpreter.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "audio/sound.h"
#include "common/error_log.h"
#include "common/game_state.h"
#include "input/key_mapping.h"
#include "platform/window.h"
#include "script/command_table.h"
#include "script/flags.h"
#include "script/game_commands.h"
#include "script/links.h"
#include "script/script.h"
#include "script/script_read.h"
#include "script/text_box.h"

namespace {

constexpr int32_t kWaitForever = 9999;
constexpr int32_t kNewFaceX = 2048;
constexpr int32_t kNewItemY = 128;
constexpr int32_t kYesNoDelay = 16;  // frames before the prompt takes keys
constexpr int32_t kTextGate = 4;     // frames per typed character

// "不明のコード:<%c%c%c" and "エラー" in Shift-JIS.
constexpr char kUnknownCommandFormat[] = "\x95\x73\x96\xbe\x82\xcc\x83\x52\x81\x5b\x83\x68:<%c%c%c";
constexpr char kErrorCaption[] = "\x83\x47\x83\x89\x81\x5b";

int g_steps_last_frame = 0;
// Jumps made since ReadScript last began. Commands in other files add theirs through
// CountScriptJump, so events that jump in a circle still run into the frame's limit.
int g_jumps = 0;

bool Jump(int32_t event) {
  ++g_jumps;
  return JumpEvent(event);
}

void BackToReading() {
  CurrentScript.mode = ScriptReading;
  CurrentScript.blink = 0;
}

// The event the text at pos belongs to: the number after the last '#' before it, -1 if none.
int32_t EventAt(int32_t pos) {
  for (int32_t i = pos; i >= 0; --i) {
    if (ScriptByteAt(i) == '#') return ReadScriptNumber(i + 1);
  }
  return -1;
}

// The message box, and the error log's line naming the script, the command and its event.
int ReportUnknownCommand(int32_t pos) {
  char message[64];
  std::snprintf(message, sizeof message, kUnknownCommandFormat, ScriptByteAt(pos + 1),
                ScriptByteAt(pos + 2), ScriptByteAt(pos + 3));
  char name[kScriptNameSize];
  GetScriptName(name);
  char reason[48] = "unknown command <";
  for (int k = 1; k <= 3; ++k) {
    const uint8_t c = ScriptByteAt(pos + k);
    // Bytes outside printable ASCII, such as halves of Shift-JIS characters, are logged as '?'.
    const char shown[2] = {c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?', 0};
    std::strncat(reason, shown, 1);
  }
  std::strncat(reason, " in event", sizeof reason - std::strlen(reason) - 1);
  AppendFileErrorLog(name, reason, EventAt(pos));
  PlatShowMessageBox(message, kErrorCaption);
  return ReadQuit;
}

// Opens the box for <MSG, <MS2 and <MS3: `set` and `clear` are the box flags each changes.
void OpenBox(uint8_t set, uint8_t clear) {
  ScriptState& s = CurrentScript;
  ClearText();
  s.boxFlags = static_cast<uint8_t>((s.boxFlags | set) & ~clear);
  // This must follow the clearing above: all three commands clear BoxInstant, and the kept setting
  // puts it back for each new box.
  if (s.boxFlags & BoxKeepInstant) s.boxFlags |= BoxInstant;
}

// Runs the command at readPos, whose whole length lies inside the text.
int RunCommand(const ScriptCommand& command) {
  ScriptState& s = CurrentScript;
  const int32_t at = s.readPos;
  int32_t arg[kMaxScriptArgs] = {};
  // Arguments start 4 characters in and lie 5 apart (four digits and a separator), so the second
  // begins at at + 9.
  for (int i = 0; i < command.argCount; ++i) arg[i] = ReadScriptNumber(at + 4 + 5 * i);
  const int32_t next = at + ScriptCommandLength(command);
  // Conditional jumps: to the event when the condition holds, else past the command.
  auto jump_if = [&](bool condition, int32_t event) {
    if (condition) {
      Jump(event);
    } else {
      s.readPos = next;
    }
    // Reading goes on either way. If the event is missing, JumpEvent leaves the script idle, and
    // ReadScript notices that from the mode.
    return ReadGoOn;
  };

  switch (command.id) {
    case CmdEnd:
      s.mode = ScriptIdle;
      ClearPlayerInspecting();
      GameStateFlags |= StateWorldUpdate | StatePlayerControl;
      s.face = 0;
      return ReadStop;
    case CmdSetFlag:
      SetFlag(arg[0]);
      break;
    case CmdClearFlag:
      ClearFlag(arg[0]);
      break;
    case CmdSetSkipFlag:
      SetSkipFlag(arg[0]);
      break;
    case CmdClearSkipFlag:
      ClearSkipFlag(arg[0]);
      break;
    case CmdKeysOnly:
      GameStateFlags &= ~StatePlayerControl;
      GameStateFlags |= StateWorldUpdate;
      ResetPlayerLookUp();
      ResetPlayerHurtTimer();
      break;
    case CmdFreeze:
      GameStateFlags &= ~(StateWorldUpdate | StatePlayerControl);
      ResetPlayerHurtTimer();
      break;
    case CmdFree:
      GameStateFlags |= StateWorldUpdate | StatePlayerControl;
      break;
    case CmdWaitKey:
      s.mode = ScriptWaitKey;
      s.readPos = next;
      return ReadStop;
    case CmdClearText:
      ClearText();
      break;
    case CmdMessage:
      OpenBox(BoxOpen | BoxFramed, BoxInstant | BoxTop);
      s.readPos = next;
      return ReadStop;
    case CmdMessageTop:
      OpenBox(BoxOpen | BoxTop, BoxFramed | BoxInstant);
      s.face = 0;
      s.readPos = next;
      return ReadStop;
    case CmdMessageTopFramed:
      OpenBox(BoxOpen | BoxFramed | BoxTop, BoxInstant);
      s.readPos = next;
      return ReadStop;
    case CmdWait:
      s.mode = ScriptWaitFrames;
      // The count starts from 0 because UpdateScript zeroes wait before it calls ReadScript.
      s.waitTarget = arg[0];
      s.readPos = next;
      return ReadStop;
    case CmdWaitLanding:
      s.mode = ScriptWaitLanding;
      s.readPos = next;
      return ReadStop;
    case CmdInstantText:
      s.boxFlags |= BoxInstant;
      break;
    case CmdKeepInstant:
    case CmdKeepInstant2:
      s.boxFlags |= BoxKeepInstant;
      break;
    case CmdCloseBox:
      s.boxFlags &= static_cast<uint8_t>(~(BoxOpen | BoxFramed | BoxInstant | BoxTop));
      break;
    case CmdEvent:
      Jump(arg[0]);
      // Returns directly, since the shared ending below would overwrite the position the jump has
      // just set.
      return ReadGoOn;
    case CmdYesNo:
      s.yesNoEvent = arg[0];
      s.mode = ScriptYesNo;
      PlaySoundEffect(SoundQuestion, SoundPlayOnce);
      s.wait = 0;
      s.yesNoChoice = 0;
      // Saved now so that answering with choice 0 simply reads on after the command; only choice 1
      // jumps to yesNoEvent.
      s.readPos = next;
      return ReadStop;
    case CmdFlagJump:
      return jump_if(GetFlag(arg[0]), arg[1]);
    case CmdSkipFlagJump:
      return jump_if(GetSkipFlag(arg[0]), arg[1]);
    case CmdItemJump:
      return jump_if(PlayerHasItem(arg[0]), arg[1]);
    case CmdWeaponJump:
      return jump_if(PlayerHasWeapon(arg[0]), arg[1]);
    case CmdMoveModeJump:
      return jump_if(IsPlayerMoveMode(arg[0]), arg[1]);
    case CmdNpcEventJump:
      return jump_if(IsNpcWithEventPresent(arg[0]), arg[1]);
    case CmdNpcTypeJump:
      return jump_if(IsNpcOfTypePresent(arg[0]), arg[1]);
    case CmdMapFlagJump:
      return jump_if(IsCurrentStageMapped(), arg[0]);
    case CmdFace: {
      // The low 8 bits as a signed number; faces are 0-127, so others are not shown.
      const int32_t face = static_cast<int8_t>(arg[0] & 0xFF);
      // For example 130 becomes -126 and leaves the present face alone, while 256 becomes 0.
      // Repeating the present face does not restart its slide from kNewFaceX.
      if (face >= 0 && face != s.face) {
        s.face = face;
        s.faceX = kNewFaceX;
      }
      break;
    }
    case CmdItemWindow:
      s.item = arg[0];
      s.itemY = kNewItemY;
      break;
    case CmdPrintNumber:
      PutScriptNumber(arg[0]);
      break;
    case CmdEscape:
      return ReadRestart;
    default: {
      bool handled = false;
      // RunGameCommand sets readPos itself, so its result is returned without reaching the shared
      // ending. A command in the table that neither switch handles is reported like an unknown
      // name.
      const int result = RunGameCommand(command.id, arg, at, next, &handled);
      return handled ? result : ReportUnknownCommand(at);
    }
  }
  s.readPos = next;
  return ReadGoOn;
}

// One step of the reading loop.
int ReadOne() {
  ScriptState& s = CurrentScript;
  const int32_t at = s.readPos;
  const uint8_t c = ScriptByteAt(at);
  if (c == 0) {
    // The end of the text (an event without <END, or nothing found to read).
    StopScript();
    return ReadStop;
  }
  if (c != '<') return OutputScriptText() ? ReadGoOn : ReadStop;
  // The name is checked for the end of the text before the lookup, and the arguments after it,
  // because only the table entry tells how long the command is.
  for (int k = 1; k <= 3; ++k) {
    if (ScriptByteAt(at + k) == 0) {
      StopScript();  // a command name cut off by the end of the text
      return ReadStop;
    }
  }
  const char name[3] = {static_cast<char>(ScriptByteAt(at + 1)),
                        static_cast<char>(ScriptByteAt(at + 2)),
                        static_cast<char>(ScriptByteAt(at + 3))};
  const ScriptCommand* command = FindScriptCommand(std::string_view(name, 3));
  if (!command) return ReportUnknownCommand(at);
  const int length = ScriptCommandLength(*command);
  // With two arguments the length is 13, so offsets 4 to 12 must hold text. Separators only have
  // to be present; their value is not checked.
  for (int k = 4; k < length; ++k) {
    if (ScriptByteAt(at + k) == 0) {
      StopScript();  // arguments cut off by the end of the text
      return ReadStop;
    }
  }
  return RunCommand(*command);
}

// Reads until a command stops, the script goes idle or the frame's allowance of steps or jumps is
// used up. The allowance keeps an endless loop of events from hanging the game: it merely
// continues next frame. ReadStop is turned into ReadGoOn here, so the caller sees another result
// only when the game must quit or restart.
int ReadScript() {
  ScriptState& s = CurrentScript;
  g_jumps = 0;
  for (int steps = 0;; ++steps) {
    if (steps >= kScriptStepsPerFrame || g_jumps >= kScriptJumpsPerFrame) {
      // Out of work for this frame: read on at once in the next, past the text gate.
      s.wait = kTextGate;
      g_steps_last_frame = steps;
      return ReadGoOn;
    }
    const int result = ReadOne();
    if (result != ReadGoOn || s.mode == ScriptIdle) {
      g_steps_last_frame = steps + 1;
      return result == ReadStop ? ReadGoOn : result;
    }
  }
}

void StepYesNo() {
  ScriptState& s = CurrentScript;
  // Keys are ignored for the first 16 frames, so a press meant for the preceding text does not
  // answer the prompt.
  if (s.wait < kYesNoDelay) {
    ++s.wait;
    return;
  }
  if (KeyTrigger & KeyOk) {
    PlaySoundEffect(SoundAnswer, SoundPlayOnce);
    if (s.yesNoChoice == 1) {
      // Calls JumpEvent without counting, as this runs outside the reading loop and ReadScript
      // resets the count anyway.
      JumpEvent(s.yesNoEvent);
    } else {
      BackToReading();
    }
  } else if (KeyTrigger & KeyLeft) {
    s.yesNoChoice = 0;
    PlaySoundEffect(SoundTitleCursor, SoundPlayOnce);
  } else if (KeyTrigger & KeyRight) {
    s.yesNoChoice = 1;
    PlaySoundEffect(SoundTitleCursor, SoundPlayOnce);
  }
}

}  // namespace

void CountScriptJump() { ++g_jumps; }

int UpdateScript() {
  ScriptState& s = CurrentScript;
  g_steps_last_frame = 0;
  switch (s.mode) {
    case ScriptReading: {
      ++s.wait;
      // Normally a read happens every fourth frame. While the player has no control, holding
      // either key adds 5 a frame in all, which passes the gate of 4 every frame.
      if (!(GameStateFlags & StatePlayerControl) && (KeyHeld & (KeyOk | KeyCancel))) s.wait += 4;
      if (s.wait < kTextGate) break;
      s.wait = 0;
      const int result = ReadScript();
      // Quit and restart leave at once, without updating StateEventRunning below.
      if (result != ReadGoOn) return result;
      break;
    }
    case ScriptWaitKey:
      if (KeyTrigger & (KeyOk | KeyCancel)) s.mode = ScriptReading;
      break;
    case ScriptScrolling:
      ScrollTextLines();
      break;
    case ScriptWaitFrames:
      if (s.waitTarget == kWaitForever) break;
      // Reading resumes through the text gate with wait left at its count. After a wait of 10 the
      // gate is already passed and reading happens on the next frame; after a wait of 1, two more
      // frames go by first unless a key speeds them up.
      if (s.wait != kWaitForever) ++s.wait;
      if (s.wait >= s.waitTarget) BackToReading();
      break;
    case ScriptWaitFade:
      if (!IsScreenFadeRunning()) BackToReading();
      break;
    case ScriptYesNo:
      StepYesNo();
      break;
    case ScriptWaitLanding:
      if (IsPlayerOnGround()) BackToReading();
      break;
    default:
      break;
  }
  // Tested after the switch, so an event that ended during this frame's reading drops the flag in
  // the same frame.
  if (s.mode == ScriptIdle) {
    GameStateFlags &= ~StateEventRunning;
  } else {
    GameStateFlags |= StateEventRunning;
  }
  return 1;
}

int ScriptStepsLastFrame() { return g_steps_last_frame; }

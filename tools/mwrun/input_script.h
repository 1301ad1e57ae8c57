// The runner's input file: what is held and what happens, frame by frame.
//
//   # comment
//   FROM[-TO] KEY [KEY ...]     keys held during those frames (names below or a virtual-key number)
//   FRAME close                 the window's close box
//   FRAME inactive | active | minimise | restore
//   FRAME command N             a menu command
//   FRAME drop PATH             a file dropped on the window (the rest of the line is the path)
//   FROM[-TO] pad NAME [NAME ...]
//                               the gamepad during those frames: buttons A B X Y LB RB Back
//                               Start, the D-pad Left Right Up Down, the left stick StickX=N
//                               and StickY=N (-32767..32767)
//   FRAME pad plug | unplug     the gamepad plugged in or pulled out. A script with pad lines
//                               has the pad plugged in from the start unless its first plug
//                               line plugs it in
//
// Keys: Left Right Up Down Z X A S Q W L Shift Escape F1 F2 F5 Comma Period Slash OemPlus
// Enter Space.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

struct ScriptedKeys {
  int from;
  int to;
  int key;
};

struct ScriptedMessage {
  int frame;
  PlatMessage message;
};

struct ScriptedDrop {
  int frame;
  std::string path;
};

struct ScriptedPad {
  int from;
  int to;
  int32_t x;  // left stick
  int32_t y;
  uint32_t dpad;     // PlatPadDpadBit
  uint32_t buttons;  // bit i: button i + 1
};

struct ScriptedPlug {
  int frame;
  bool attached;
};

struct InputScript {
  std::vector<ScriptedKeys> keys;
  std::vector<ScriptedMessage> messages;
  std::vector<ScriptedDrop> drops;
  std::vector<ScriptedPad> pad;
  std::vector<ScriptedPlug> plugs;
};

// Errors read "file:line: what is wrong".
bool ParseInputScript(const std::string& text, const std::string& file, InputScript* out,
                      std::string* error);
// Reads the file at `path` and parses it; "PATH: cannot be opened" when it cannot be read.
bool ReadInputScript(const std::string& path, InputScript* out, std::string* error);
// Hands every key, message, dropped file, pad state and plug of the script to the headless backend
// (after HeadlessReset). A script with pad lines has the pad plugged in from the start unless its
// first plug line plugs it in.
void ScheduleInputScript(const InputScript& script);
// The virtual-key number for a key name; 0 when unknown.
int VirtualKeyByName(const std::string& name);

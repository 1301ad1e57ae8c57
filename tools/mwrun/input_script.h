// The runner's input file: what is held and what happens, frame by frame.
//
//   # comment
//   FROM[-TO] KEY [KEY ...]     keys held during those frames (names below or a virtual-key number)
//   FRAME close                 the window's close box
//   FRAME inactive | active | minimise | restore
//   FRAME command N             a menu command
//
// Keys: Left Right Up Down Z X A S Q W L Shift Escape F1 F2 F5 Comma Period Slash OemPlus
// Enter Space.
#pragma once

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

struct InputScript {
  std::vector<ScriptedKeys> keys;
  std::vector<ScriptedMessage> messages;
};

// Errors read "file:line: what is wrong".
bool ParseInputScript(const std::string& text, const std::string& file, InputScript* out,
                      std::string* error);
// The virtual-key number for a key name; 0 when unknown.
int VirtualKeyByName(const std::string& name);

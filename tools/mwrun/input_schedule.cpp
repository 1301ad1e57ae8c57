// Reading an input file and handing it to the headless backend: what the runner, the replay
// tests and the playthrough benchmark all do with a recording.
#include <fstream>
#include <sstream>

#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_gamepad.h"

bool ReadInputScript(const std::string& path, InputScript* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), path, out, error);
}

void ScheduleInputScript(const InputScript& script) {
  for (const ScriptedKeys& k : script.keys) HeadlessHoldKey(k.from, k.to, k.key);
  for (const ScriptedMessage& m : script.messages) HeadlessScheduleMessage(m.frame, m.message);
  for (const ScriptedDrop& d : script.drops) HeadlessScheduleDrop(d.frame, d.path);
  for (const ScriptedPad& p : script.pad) {
    HeadlessPadHold(p.from, p.to, {p.x, p.y, p.dpad, p.buttons});
  }
  const ScriptedPlug* first = nullptr;
  for (const ScriptedPlug& p : script.plugs) {
    HeadlessPadAttachAt(p.frame, p.attached);
    if (first == nullptr || p.frame < first->frame) first = &p;
  }
  if (!script.pad.empty() && (first == nullptr || !first->attached)) HeadlessPadAttach(true);
}

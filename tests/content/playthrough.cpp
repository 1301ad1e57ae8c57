#include "playthrough.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "input/settings.h"
#include "mwrun/input_script.h"
#include "platform/headless/headless.h"
#include "support/trace.h"

std::string PreparePlaythrough(TestHome* home) {
  std::filesystem::remove(home->path() + "/data");
  std::filesystem::create_directory_symlink(MW_DATA_DIR, home->path() + "/data");
  Settings s;
  DefaultSettings(&s);
  s.display_mode = DisplayModeWindow320;
  if (!WriteSettings(home->path().c_str(), s)) return "the settings cannot be written";
  const std::string path = FixturePath("playthrough/slice.input");
  std::ifstream in(path);
  if (!in) return path + ": cannot be opened";
  std::stringstream text;
  text << in.rdbuf();
  InputScript script;
  std::string error;
  if (!ParseInputScript(text.str(), path, &script, &error)) return error;
  if (script.messages.empty()) return path + ": the recording never closes the window";
  for (const ScriptedKeys& k : script.keys) HeadlessHoldKey(k.from, k.to, k.key);
  for (const ScriptedMessage& m : script.messages) HeadlessScheduleMessage(m.frame, m.message);
  return "";
}

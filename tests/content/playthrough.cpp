/*
 * Readies a game home and queues recorded input for a later run of the program: the settings are
 * written first, then the recording is read and scheduled, and an empty string means success.
 */
#include "playthrough.h"

#include <filesystem>

#include "input/settings.h"
#include "mwrun/input_script.h"
#include "support/trace.h"

std::string PrepareGameHome(TestHome* home) {
  std::filesystem::remove(home->path() + "/data");
  std::filesystem::create_directory_symlink(MW_DATA_DIR, home->path() + "/data");
  Settings s;
  DefaultSettings(&s);
  s.display_mode = DisplayModeWindow320;
  if (!WriteSettings(home->path().c_str(), s)) return "the settings cannot be written";
  return "";
}

std::string PreparePlaythrough(TestHome* home) {
  return PrepareRecording(home, "playthrough/slice.input");
}

// A recording without messages is refused before anything is scheduled, since nothing in it would
// close the window.
std::string PrepareRecording(TestHome* home, const std::string& fixture) {
  const std::string prepared = PrepareGameHome(home);
  if (!prepared.empty()) return prepared;
  const std::string path = FixturePath(fixture);
  InputScript script;
  std::string error;
  if (!ReadInputScript(path, &script, &error)) return error;
  if (script.messages.empty()) return path + ": the recording never closes the window";
  ScheduleInputScript(script);
  return "";
}

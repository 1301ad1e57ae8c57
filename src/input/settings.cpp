#include "input/settings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

std::string SettingsPath(const char* folder) {
  return std::string(folder) + "\\" + kSettingsFileName;
}

}  // namespace

bool ReadSettings(const char* folder, Settings* settings) {
  std::memset(settings, 0, sizeof *settings);
  FILE* f = PlatOpenFile(SettingsPath(folder).c_str(), "rb");
  if (f == nullptr) return false;
  size_t n = std::fread(settings, 1, sizeof *settings, f);
  std::fclose(f);
  // The magic is compared up to its first zero byte, so byte 16 must be zero.
  if (n == sizeof *settings &&
      std::strncmp(settings->magic, kSettingsMagic, sizeof kSettingsMagic) == 0) {
    // The name is handed on as a C string: a file whose 64 bytes hold no zero would run on
    // into the fields after it.
    settings->font_name[sizeof settings->font_name - 1] = '\0';
    return true;
  }
  std::memset(settings, 0, sizeof *settings);
  return false;
}

void DefaultSettings(Settings* settings) {
  static const int32_t kButtons[8] = {2, 1, 5, 6, 3, 4, 6, 3};
  std::memset(settings, 0, sizeof *settings);
  settings->use_gamepad = 1;
  std::memcpy(settings->pad_buttons, kButtons, sizeof kButtons);
}

bool WriteSettings(const char* folder, const Settings& settings) {
  Settings out = settings;
  std::memset(out.magic, 0, sizeof out.magic);
  std::memcpy(out.magic, kSettingsMagic, sizeof kSettingsMagic);
  return WriteFileAtomically(SettingsPath(folder).c_str(), &out, sizeof out);
}

int32_t EffectiveDisplayMode(const Settings& settings) {
  return settings.display_mode >= 0 && settings.display_mode <= 4 ? settings.display_mode
                                                                  : DisplayModeWindow320;
}

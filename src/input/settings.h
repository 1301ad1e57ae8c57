// The settings record of "Config.dat": 148 bytes, little-endian, shared by the game and the
// settings dialog (and by nothing else).
#pragma once

#include <cstdint>

constexpr char kSettingsMagic[] = "MARROWEN20041206";
constexpr char kSettingsFileName[] = "Config.dat";

enum DisplayMode : int32_t {
  DisplayModeFull16 = 0,
  DisplayModeWindow320 = 1,
  DisplayModeWindow640 = 2,
  DisplayModeFull24 = 3,
  DisplayModeFull32 = 4,
};

struct Settings {
  char magic[32];           // kSettingsMagic, zero-padded
  char font_name[64];       // zero-terminated face name; empty when none was chosen
  int32_t movement_layout;  // 0 arrows; 1 ",", "L"/0xBB, "/", "."
  int32_t jump_attack;      // 0 Z jumps, X attacks; 1 the other way round
  int32_t confirm;          // 0 the jump key confirms; 1 the attack key confirms
  int32_t display_mode;     // DisplayMode
  int32_t use_gamepad;      // non-zero: use a gamepad
  int32_t pad_buttons[8];   // function of buttons 1-8: 1 jump, 2 attack, 3 next weapon,
                            // 4 inventory, 5 map, 6 previous weapon; others none
};
static_assert(sizeof(Settings) == 148, "Config.dat is 148 bytes");

// Fills the record from "Config.dat" in `folder`; false (and an all-zero record) when the file
// is missing, short or foreign. The font name always comes back zero-terminated.
bool ReadSettings(const char* folder, Settings* settings);
// All zero, then use gamepad = 1 and the buttons 2, 1, 5, 6, 3, 4, 6, 3. No magic.
void DefaultSettings(Settings* settings);
// Writes the record with its magic to "Config.dat" in `folder`, atomically.
bool WriteSettings(const char* folder, const Settings& settings);
// Display mode for the window: modes outside 0-4 count as mode 1.
int32_t EffectiveDisplayMode(const Settings& settings);

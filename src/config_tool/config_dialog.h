// maconfig's one dialog, "Marrowen Config": its widgets, the four routines that move a settings
// record into and out of them, and the commands of its buttons. Built on real GTK widgets so
// tests can drive it as a player would.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "input/settings.h"

constexpr int kPadButtons = 8;    // columns "A", "B", "X", "Y", "LB", "RB", "<", ">"
constexpr int kPadFunctions = 6;  // rows "Jump", "Attack 1", "Weapon R", "Weapon L", "Item", "Map"
// The value each row stores for its button.
constexpr int32_t kPadRowValues[kPadFunctions] = {1, 2, 3, 6, 4, 5};

// Which layout picture is shown: the resource numbers of the two pictures.
enum LayoutPicture : int { LayoutPictureComma = 121, LayoutPictureArrows = 122 };

// A pair of radio buttons (or a group of them) plus a hidden member that is active when none of
// the visible ones is chosen, as a value outside the choices leaves it.
struct RadioPair {
  GtkWidget* choice[2];
  GtkWidget* none;
};

struct ConfigDialog {
  std::string folder;  // where Config.dat is read and written
  GtkWidget* window = nullptr;

  GtkWidget* display_mode = nullptr;    // drop-down, item = mode 0-4
  GtkWidget* font_list = nullptr;       // drop-down of font_names
  std::vector<std::string> font_names;  // Shift-JIS, in list order
  GtkWidget* font_sample = nullptr;     // "123 AaBbCc"

  GtkWidget* use_gamepad = nullptr;
  GtkWidget* pad_radio[kPadButtons][kPadFunctions] = {};
  GtkWidget* pad_none[kPadButtons] = {};

  RadioPair movement = {};     // "Arrow keys = ...", "< and ? = ..."
  RadioPair jump_attack = {};  // "Z = jump, X = attack", "X = jump, Z = attack"
  RadioPair confirm = {};      // "Jump button = OK", "Attack button = OK"

  GtkWidget* picture = nullptr;
  GdkPixbuf* arrows_picture = nullptr;
  GdkPixbuf* comma_picture = nullptr;
  int shown_picture = 0;  // LayoutPicture

  GtkWidget* notes = nullptr;
  GtkWidget* restore_defaults = nullptr;
  GtkWidget* ok = nullptr;
  GtkWidget* cancel = nullptr;
  GtkWidget* error_message = nullptr;  // up while a failed write is reported

  int32_t loaded_display_mode = 1;  // the mode of the last record applied
  bool closed = false;              // "OK!" saved, or "Cancel"
  bool saved = false;
  GMainLoop* loop = nullptr;  // ended when the dialog closes
};

// Builds the dialog and initialises it: the notes, the lists, Config.dat from `folder` (the
// defaults when it is missing or foreign), the layout picture. Not shown yet.
ConfigDialog* CreateConfigDialog(const std::string& folder);
void DestroyConfigDialog(ConfigDialog* dialog);
// Shows the dialog and runs until it closes; always 1.
int RunConfigDialog(ConfigDialog* dialog);

void ApplySettingsToDialog(ConfigDialog* dialog, const Settings& settings);
// The record the dialog shows. The display mode is always 0-4: with nothing chosen it keeps
// the mode last applied when that was valid, else 1.
Settings ReadSettingsFromDialog(const ConfigDialog* dialog);
// The 48 gamepad radio buttons are usable exactly when "Use Gamepad" is ticked.
void EnableButtonGrid(ConfigDialog* dialog);
// The sample text in a 20-pixel fixed-pitch font of the chosen face.
void UpdateFontPreview(ConfigDialog* dialog);

// "Restore Defaults": the default record into the controls only.
void RestoreDefaults(ConfigDialog* dialog);
// "OK!": writes Config.dat and closes; when the file can't be written, says so and stays open.
void SaveAndClose(ConfigDialog* dialog);
// "Cancel", the close box and Escape: closes without writing.
void CancelDialog(ConfigDialog* dialog);

// The notes text, the display-mode items and the font family shown in the sample (UTF-8).
extern const char kNotesText[];
extern const char* const kDisplayModeItems[5];
std::string FontSampleFamily(const ConfigDialog* dialog);

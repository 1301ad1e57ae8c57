/*
 * Builds a GTK settings window, fills it from a Settings record and writes a new record when "OK!"
 * is pressed. CreateConfigDialog makes the widgets, reads the file or takes the defaults, and
 * fills the font list before it applies the record, because the record's font is looked up in that
 * list. RunConfigDialog then blocks in a main loop until SaveAndClose or CancelDialog ends it, and
 * DestroyConfigDialog frees the rest. The widgets hold the current values: ReadSettingsFromDialog
 * collects them on saving, while signal handlers keep the picture, the font sample and the gamepad
 * grid in step.
 */
#include "config_tool/config_dialog.h"

#include <strings.h>

#include <cstring>

#include "config_tool/font_list.h"
#include "platform/resources.h"
#include "platform/text.h"

const char kNotesText[] =
    "--The map is not usable unless you have the \"Map System\" item.\r\n"
    "\r\n"
    "--If you have problems with getting two arrow keys to work at once, please use the < > ? "
    "settings.\r\n"
    "\r\n"
    "--Please use Courier New as the font. Others cannot be guaranteed to work.";

// Item index = display mode. Every text but the first ends in a space.
const char* const kDisplayModeItems[5] = {
    "Full Screen", "320x240 Windowed ", "640x480 Windowed ", "Full 24-Bit ", "Full 32-Bit ",
};

namespace {

// A column is a button's index in pad_buttons and a row is an index into kPadRowValues, so the
// order of these labels must match both.
const char* const kPadColumnLabels[kPadButtons] = {"A", "B", "X", "Y", "LB", "RB", "<", ">"};
const char* const kPadRowLabels[kPadFunctions] = {"Jump",     "Attack 1", "Weapon R",
                                                  "Weapon L", "Item",     "Map"};
constexpr int kFontSamplePixels = 20;

bool IsActive(GtkWidget* toggle) {
  return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(toggle)) != FALSE;
}

void SetActive(GtkWidget* toggle, bool active) {
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), active ? TRUE : FALSE);
}

// A radio group's hidden member: never shown, active when no visible member is chosen.
GtkWidget* MakeHiddenRadio() {
  GtkWidget* none = gtk_radio_button_new(nullptr);
  // This radio goes into no container, so its floating reference is taken here and held until
  // DestroyConfigDialog releases it.
  g_object_ref_sink(none);
  return none;
}

// The visible radios join the hidden one's group. GTK makes the first member of a new group
// active, so the pair starts with neither choice marked.
RadioPair MakePair(const char* first, const char* second) {
  RadioPair p;
  p.none = MakeHiddenRadio();
  p.choice[0] = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(p.none), first);
  p.choice[1] = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(p.none), second);
  return p;
}

// Values 0 and 1 choose; any other value leaves the pair as it was.
void ApplyPair(const RadioPair& pair, int32_t value) {
  // Turning one radio on turns off the rest of its group, so the earlier choice needs no clearing.
  if (value == 0 || value == 1) SetActive(pair.choice[value], true);
}

// 1 when the second is chosen, else 0 (also when neither is).
int32_t ReadPair(const RadioPair& pair) { return IsActive(pair.choice[1]) ? 1 : 0; }

// Searches the built-in resources for a bitmap whose name is the number in decimal and decodes it
// from memory. The caller owns the returned reference; the result is null when nothing matches or
// the decoding fails.
GdkPixbuf* LoadLayoutPicture(int number) {
  const std::string name = std::to_string(number);
  for (size_t i = 0; i < kMwResourceCount; ++i) {
    const PlatResource& r = kMwResources[i];
    if (::strcasecmp(r.type, "BITMAP") != 0 || name != r.name) continue;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("bmp", nullptr);
    // The loader is null when gdk-pixbuf has no BMP decoder to offer.
    if (loader == nullptr) return nullptr;
    GdkPixbuf* picture = nullptr;
    if (gdk_pixbuf_loader_write(loader, r.data, r.size, nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      picture = gdk_pixbuf_loader_get_pixbuf(loader);
      // The loader owns its picture, so a reference is taken before the loader is released below.
      if (picture != nullptr) g_object_ref(picture);
    } else {
      // A loader has to be closed before it is released, also after a failed write.
      gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return picture;
  }
  return nullptr;
}

// The picture follows the movement layout: arrows when the first choice is checked.
void UpdateLayoutPicture(ConfigDialog* d) {
  // With neither choice marked, the comma picture is taken. shown_picture records the selection
  // even when that picture failed to load and the image is left empty.
  d->shown_picture = IsActive(d->movement.choice[0]) ? LayoutPictureArrows : LayoutPictureComma;
  GdkPixbuf* p = d->shown_picture == LayoutPictureArrows ? d->arrows_picture : d->comma_picture;
  gtk_image_set_from_pixbuf(GTK_IMAGE(d->picture), p);
}

// Hides the window but keeps its widgets, so their values can still be read until
// DestroyConfigDialog. When no loop exists yet, the closed flag makes a later RunConfigDialog skip
// its loop.
void Close(ConfigDialog* d) {
  d->closed = true;
  gtk_widget_hide(d->window);
  if (d->loop != nullptr) g_main_loop_quit(d->loop);
}

void ShowWriteError(ConfigDialog* d) {
  // One error box at a time: a repeated failure brings the open one forward.
  if (d->error_message != nullptr) {
    gtk_window_present(GTK_WINDOW(d->error_message));
    return;
  }
  // A folder name need not be valid UTF-8, which GTK texts must be, so a displayable copy is made;
  // it can be freed once the message has been formatted.
  gchar* folder = g_filename_display_name(d->folder.c_str());
  d->error_message = gtk_message_dialog_new(
      GTK_WINDOW(d->window),
      static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "Config.dat could not be written.");
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(d->error_message),
      "The settings were not saved, and the old file is as it was. Make sure the folder %s can be "
      "written to, then press \"OK!\" again.",
      folder);
  g_free(folder);
  gtk_window_set_title(GTK_WINDOW(d->error_message), "Marrowen Config");
  // A dialog also sends a response when its close box is used, so either way of dismissing it
  // destroys it.
  g_signal_connect(d->error_message, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  // Clears the pointer however the box goes away, so that the next failure builds a new one and
  // does not present a destroyed widget.
  g_signal_connect(d->error_message, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<ConfigDialog*>(data)->error_message = nullptr;
                   }),
                   d);
  gtk_widget_show(d->error_message);
}

// A frame without a caption around one group of controls.
GtkWidget* Group(GtkWidget* child) {
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_container_set_border_width(GTK_CONTAINER(child), 8);
  gtk_container_add(GTK_CONTAINER(frame), child);
  return frame;
}

GtkWidget* LeftLabel(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_widget_set_halign(label, GTK_ALIGN_START);
  return label;
}

// Drop-downs keep one width whatever the longest font name is.
void LimitComboWidth(GtkWidget* combo, int chars) {
  // The list is a new one that must be freed, but the cell renderers in it still belong to the
  // drop-down.
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
  for (GList* c = cells; c != nullptr; c = c->next) {
    g_object_set(c->data, "ellipsize", PANGO_ELLIPSIZE_END, "width-chars", chars, nullptr);
  }
  g_list_free(cells);
}

GtkWidget* BuildDisplayAndFont(ConfigDialog* d) {
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 6);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
  d->display_mode = gtk_combo_box_text_new();
  for (const char* item : kDisplayModeItems) {
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(d->display_mode), item);
  }
  LimitComboWidth(d->display_mode, 18);
  // Stays empty here; CreateConfigDialog adds the rows once it has gathered the names.
  d->font_list = gtk_combo_box_text_new();
  LimitComboWidth(d->font_list, 18);
  d->font_sample = gtk_label_new("123 AaBbCc");
  gtk_widget_set_halign(d->font_sample, GTK_ALIGN_START);
  gtk_widget_set_size_request(d->font_sample, -1, 30);  // room for the 20-pixel sample
  gtk_grid_attach(GTK_GRID(grid), d->display_mode, 0, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), d->font_list, 1, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), d->font_sample, 0, 1, 2, 1);
  return Group(grid);
}

GtkWidget* BuildGamepad(ConfigDialog* d) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  d->use_gamepad = gtk_check_button_new_with_label("Use Gamepad");
  gtk_box_pack_start(GTK_BOX(box), d->use_gamepad, FALSE, FALSE, 0);
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 3);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
  // Row 0 and column 0 hold the labels, so button b and function r meet at column b + 1, row r +
  // 1: "X" (2) and "Attack 1" (1) meet at column 3, row 2.
  for (int b = 0; b < kPadButtons; ++b) {
    GtkWidget* label = gtk_label_new(kPadColumnLabels[b]);
    gtk_grid_attach(GTK_GRID(grid), label, b + 1, 0, 1, 1);
  }
  for (int r = 0; r < kPadFunctions; ++r) {
    GtkWidget* label = LeftLabel(kPadRowLabels[r]);
    gtk_widget_set_margin_end(label, 6);
    gtk_grid_attach(GTK_GRID(grid), label, 0, r + 1, 1, 1);
  }
  for (int b = 0; b < kPadButtons; ++b) {
    // Each column is a radio group of its own: a button has one function at most, while a function
    // may sit on several buttons. The hidden member is active when the button has none of the
    // listed functions.
    d->pad_none[b] = MakeHiddenRadio();
    for (int r = 0; r < kPadFunctions; ++r) {
      GtkWidget* radio = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(d->pad_none[b]));
      gtk_widget_set_halign(radio, GTK_ALIGN_CENTER);
      // The radios carry no text, so the tooltip names the crossing, for example "A: Jump". GTK
      // copies the string, which is why it can be freed at once.
      gchar* name = g_strdup_printf("%s: %s", kPadColumnLabels[b], kPadRowLabels[r]);
      gtk_widget_set_tooltip_text(radio, name);
      g_free(name);
      d->pad_radio[b][r] = radio;
      gtk_grid_attach(GTK_GRID(grid), radio, b + 1, r + 1, 1, 1);
    }
  }
  gtk_box_pack_start(GTK_BOX(box), grid, FALSE, FALSE, 0);
  return Group(box);
}

GtkWidget* BuildKeyboard(ConfigDialog* d) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
  // The first text of each pair stands for the stored value 0 and the second for 1, so exchanging
  // two texts would change the meaning of saved files.
  d->movement =
      MakePair("Arrow keys = movement, Down-arrow = search", "< and ? = movement, > = search");
  d->jump_attack = MakePair("Z = jump, X = attack", "X = jump, Z = attack");
  d->confirm = MakePair("Jump button = OK", "Attack button = OK");
  const RadioPair* pairs[3] = {&d->movement, &d->jump_attack, &d->confirm};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      GtkWidget* sep = gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
      gtk_widget_set_margin_top(sep, 4);
      gtk_widget_set_margin_bottom(sep, 4);
      gtk_box_pack_start(GTK_BOX(box), sep, FALSE, FALSE, 0);
    }
    gtk_box_pack_start(GTK_BOX(box), pairs[i]->choice[0], FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), pairs[i]->choice[1], FALSE, FALSE, 0);
  }
  return Group(box);
}

GtkWidget* BuildKeyHelp() {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 18);
  for (const char* text : {"S, A = Swap Weapon", "Q = Inventory", "W = Map"}) {
    gtk_box_pack_start(GTK_BOX(box), LeftLabel(text), FALSE, FALSE, 0);
  }
  gtk_widget_set_margin_start(box, 4);
  return box;
}

GtkWidget* BuildNotes(ConfigDialog* d) {
  d->notes = gtk_text_view_new();
  gtk_text_view_set_editable(GTK_TEXT_VIEW(d->notes), FALSE);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(d->notes), FALSE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(d->notes), GTK_WRAP_WORD);
  gtk_text_view_set_left_margin(GTK_TEXT_VIEW(d->notes), 6);
  gtk_text_view_set_right_margin(GTK_TEXT_VIEW(d->notes), 6);
  gtk_text_view_set_top_margin(GTK_TEXT_VIEW(d->notes), 4);
  gtk_text_view_set_bottom_margin(GTK_TEXT_VIEW(d->notes), 4);
  // Without focus, the Tab key passes over the notes.
  gtk_widget_set_can_focus(d->notes, FALSE);
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_container_add(GTK_CONTAINER(frame), d->notes);
  return frame;
}

GtkWidget* BuildButtons(ConfigDialog* d) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
  d->restore_defaults = gtk_button_new_with_label("Restore Defaults");
  d->ok = gtk_button_new_with_label("OK!");
  d->cancel = gtk_button_new_with_label("Cancel");
  gtk_widget_set_size_request(d->ok, 96, -1);
  gtk_widget_set_size_request(d->cancel, 96, -1);
  // GTK requires this before RunConfigDialog can make "OK!" the default button.
  gtk_widget_set_can_default(d->ok, TRUE);
  gtk_box_pack_start(GTK_BOX(box), d->restore_defaults, FALSE, FALSE, 0);
  // Packing from the end runs inwards, so Cancel, packed first, takes the outer place and "OK!"
  // sits beside it.
  gtk_box_pack_end(GTK_BOX(box), d->cancel, FALSE, FALSE, 0);
  gtk_box_pack_end(GTK_BOX(box), d->ok, FALSE, FALSE, 0);
  return box;
}

void ConnectCommands(ConfigDialog* d) {
  // A signal handler gets a single data pointer, so the command and its dialog travel together in
  // a heap-allocated Binding. GObject calls the deleter when the handler is disconnected, at the
  // latest when the button is destroyed.
  auto on_clicked = [](GtkWidget* widget, void (*command)(ConfigDialog*), ConfigDialog* dialog) {
    struct Binding {
      void (*command)(ConfigDialog*);
      ConfigDialog* dialog;
    };
    g_signal_connect_data(
        widget, "clicked", G_CALLBACK(+[](GtkWidget*, gpointer data) {
          auto* b = static_cast<Binding*>(data);
          b->command(b->dialog);
        }),
        new Binding{command, dialog},
        +[](gpointer data, GClosure*) { delete static_cast<Binding*>(data); },
        static_cast<GConnectFlags>(0));
  };
  on_clicked(d->restore_defaults, RestoreDefaults, d);
  on_clicked(d->ok, SaveAndClose, d);
  on_clicked(d->cancel, CancelDialog, d);

  g_signal_connect(d->use_gamepad, "toggled", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     EnableButtonGrid(static_cast<ConfigDialog*>(data));
                   }),
                   d);
  // This also runs when code changes the row, so font_names must already match the list whenever a
  // row is set.
  g_signal_connect(d->font_list, "changed", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     UpdateFontPreview(static_cast<ConfigDialog*>(data));
                   }),
                   d);
  // Both radios are connected because a move from the hidden member to one choice toggles only
  // that choice among the visible two.
  for (GtkWidget* choice : d->movement.choice) {
    g_signal_connect(choice, "toggled", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                       UpdateLayoutPicture(static_cast<ConfigDialog*>(data));
                     }),
                     d);
  }
  // The close box and Escape cancel.
  g_signal_connect(d->window, "delete-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                     CancelDialog(static_cast<ConfigDialog*>(data));
                     // TRUE stops GTK from destroying the window itself; DestroyConfigDialog does
                     // that later.
                     return TRUE;
                   }),
                   d);
  g_signal_connect(d->window, "key-press-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEventKey* event, gpointer data) -> gboolean {
                     // FALSE passes other keys on to the normal handling, such as moving the
                     // focus.
                     if (event->keyval != GDK_KEY_Escape) return FALSE;
                     CancelDialog(static_cast<ConfigDialog*>(data));
                     return TRUE;
                   }),
                   d);
}

void BuildWidgets(ConfigDialog* d) {
  d->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(d->window), "Marrowen Config");
  gtk_window_set_resizable(GTK_WINDOW(d->window), FALSE);
  gtk_window_set_type_hint(GTK_WINDOW(d->window), GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_position(GTK_WINDOW(d->window), GTK_WIN_POS_CENTER);
  gtk_container_set_border_width(GTK_CONTAINER(d->window), 10);

  GtkWidget* left = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  gtk_box_pack_start(GTK_BOX(left), BuildDisplayAndFont(d), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(left), BuildGamepad(d), TRUE, TRUE, 0);

  GtkWidget* right = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  d->picture = gtk_image_new();
  // Reserves the space even when no picture could be loaded.
  gtk_widget_set_size_request(d->picture, 328, 120);
  gtk_box_pack_start(GTK_BOX(right), d->picture, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(right), BuildKeyboard(d), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(right), BuildKeyHelp(), FALSE, FALSE, 0);

  GtkWidget* columns = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 10);
  gtk_box_pack_start(GTK_BOX(columns), left, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(columns), right, FALSE, FALSE, 0);

  GtkWidget* outer = gtk_box_new(GTK_ORIENTATION_VERTICAL, 10);
  gtk_box_pack_start(GTK_BOX(outer), columns, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(outer), BuildNotes(d), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(outer), BuildButtons(d), FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(d->window), outer);
  // Comes last, since the handlers attach to widgets that the builders above create.
  ConnectCommands(d);
}

}  // namespace

ConfigDialog* CreateConfigDialog(const std::string& folder) {
  auto* d = new ConfigDialog;
  // Kept because SaveAndClose writes to the same folder that is read here.
  d->folder = folder;
  BuildWidgets(d);

  // 1. The notes; the display modes were added as the list was built.
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(d->notes)), kNotesText, -1);

  // 2. The file, or the defaults.
  Settings settings;
  // A failed read is not reported: the dialog opens with the defaults, and no file is written
  // before "OK!" is pressed.
  if (!ReadSettings(folder.c_str(), &settings)) DefaultSettings(&settings);

  // 3. The fonts: the fixed names, then the system's families with non-ASCII names.
  d->font_names = BuildFontList(SystemFontFamilies());
  // Rows are added in the order of font_names, because a row's number is later used as an index
  // into it. Only the displayed text is converted to UTF-8; font_names keeps the form that is
  // saved.
  for (const std::string& name : d->font_names) {
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(d->font_list),
                                   PlatSjisToUtf8(name.c_str()).c_str());
  }
  gtk_combo_box_set_active(GTK_COMBO_BOX(d->font_list), 0);

  // 4-5. The record into the controls, and the picture for its layout.
  d->arrows_picture = LoadLayoutPicture(LayoutPictureArrows);
  // Both pictures are loaded before the record is applied, as a change of layout fires the toggled
  // handler, which shows one of them.
  d->comma_picture = LoadLayoutPicture(LayoutPictureComma);
  ApplySettingsToDialog(d, settings);
  // A layout value other than 0 or 1 toggles nothing, so the handler alone would leave the image
  // empty.
  UpdateLayoutPicture(d);
  return d;
}

void DestroyConfigDialog(ConfigDialog* d) {
  if (d == nullptr) return;
  // The box's destroy handler writes to d, so it has to run before d is deleted.
  if (d->error_message != nullptr) gtk_widget_destroy(d->error_message);
  gtk_widget_destroy(d->window);
  for (const RadioPair* p : {&d->movement, &d->jump_attack, &d->confirm}) {
    // Destroying the window does not reach the hidden radios, which lie in no container. Each is
    // destroyed here and then loses the reference taken in MakeHiddenRadio.
    gtk_widget_destroy(p->none);
    g_object_unref(p->none);
  }
  for (GtkWidget* none : d->pad_none) {
    gtk_widget_destroy(none);
    g_object_unref(none);
  }
  if (d->arrows_picture != nullptr) g_object_unref(d->arrows_picture);
  if (d->comma_picture != nullptr) g_object_unref(d->comma_picture);
  delete d;
}

// Returns 1 after saving and after cancelling alike; the saved flag tells the two apart.
int RunConfigDialog(ConfigDialog* d) {
  gtk_widget_show_all(d->window);
  gtk_widget_grab_default(d->ok);
  gtk_widget_grab_focus(d->ok);
  d->loop = g_main_loop_new(nullptr, FALSE);
  // If the dialog was closed before this call, nothing would be left to quit the loop.
  if (!d->closed) g_main_loop_run(d->loop);
  g_main_loop_unref(d->loop);
  // Close tests this pointer, so it must not keep naming a released loop.
  d->loop = nullptr;
  return 1;
}

void ApplySettingsToDialog(ConfigDialog* d, const Settings& s) {
  // A mode outside 0-4 shows the small window, which is what the game opens for it.
  d->loaded_display_mode = s.display_mode;
  gtk_combo_box_set_active(GTK_COMBO_BOX(d->display_mode), EffectiveDisplayMode(s));

  // On a new dialog a stored 2 leaves neither choice marked, and ReadPair would then save it as 0.
  ApplyPair(d->movement, s.movement_layout);
  ApplyPair(d->jump_attack, s.jump_attack);
  ApplyPair(d->confirm, s.confirm);

  char name[sizeof s.font_name];
  std::memcpy(name, s.font_name, sizeof name);
  // The stored name may fill its array without a terminator, so the copy's last byte is forced to
  // zero before it is used as a string.
  name[sizeof name - 1] = '\0';
  int font = FindFontName(d->font_names, name);
  // A negative result selects the first row, so saving afterwards replaces the stored name with
  // the first one in the list.
  gtk_combo_box_set_active(GTK_COMBO_BOX(d->font_list), font < 0 ? 0 : font);
  // Called directly because the changed signal does not fire when the row stays the same.
  UpdateFontPreview(d);

  SetActive(d->use_gamepad, s.use_gamepad != 0);

  for (int b = 0; b < kPadButtons; ++b) {
    // Starting from the hidden radio means that a value found in no row clears the column and does
    // not leave an earlier mark standing.
    GtkWidget* chosen = d->pad_none[b];
    for (int r = 0; r < kPadFunctions; ++r) {
      if (kPadRowValues[r] == s.pad_buttons[b]) chosen = d->pad_radio[b][r];
    }
    SetActive(chosen, true);
  }
  // The toggled signal fires only on a change, so the grid is also brought into line here.
  EnableButtonGrid(d);
}

Settings ReadSettingsFromDialog(const ConfigDialog* d) {
  Settings s;
  // Gives a value to whatever is not set below. A button with no visible mark is therefore saved
  // as 0, even if another unlisted value was loaded.
  std::memset(&s, 0, sizeof s);
  s.use_gamepad = IsActive(d->use_gamepad) ? 1 : 0;
  for (int b = 0; b < kPadButtons; ++b) {
    for (int r = 0; r < kPadFunctions; ++r) {
      if (IsActive(d->pad_radio[b][r])) s.pad_buttons[b] = kPadRowValues[r];
    }
  }
  s.movement_layout = ReadPair(d->movement);
  s.jump_attack = ReadPair(d->jump_attack);
  s.confirm = ReadPair(d->confirm);

  int mode = gtk_combo_box_get_active(GTK_COMBO_BOX(d->display_mode));
  // With no row chosen, the loaded mode is used, mapped through EffectiveDisplayMode just as it
  // was for display.
  if (mode < 0 || mode > 4) {
    Settings loaded = {};
    loaded.display_mode = d->loaded_display_mode;
    mode = EffectiveDisplayMode(loaded);
  }
  s.display_mode = mode;

  int font = gtk_combo_box_get_active(GTK_COMBO_BOX(d->font_list));
  // Without a valid row the name stays empty.
  if (font >= 0 && font < static_cast<int>(d->font_names.size())) {
    // Copies at most one byte less than the field holds, and the zero fill above supplies the
    // terminator. A longer name is cut.
    std::strncpy(s.font_name, d->font_names[font].c_str(), sizeof s.font_name - 1);
  }
  return s;
}

void EnableButtonGrid(ConfigDialog* d) {
  // Greying out the grid leaves its marks alone, so the button choices are still saved while the
  // gamepad is off.
  const gboolean on = IsActive(d->use_gamepad) ? TRUE : FALSE;
  for (auto& column : d->pad_radio) {
    for (GtkWidget* radio : column) gtk_widget_set_sensitive(radio, on);
  }
}

void UpdateFontPreview(ConfigDialog* d) {
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_family_new(FontSampleFamily(d).c_str()));
  // Pango counts 1024 units to a pixel here, so the size is 20 * 1024 = 20480. Being absolute, it
  // does not vary with the screen's DPI.
  pango_attr_list_insert(attrs, pango_attr_size_new_absolute(kFontSamplePixels * PANGO_SCALE));
  pango_attr_list_insert(attrs, pango_attr_weight_new(PANGO_WEIGHT_NORMAL));
  gtk_label_set_attributes(GTK_LABEL(d->font_sample), attrs);
  // The label holds its own reference to the list by now.
  pango_attr_list_unref(attrs);
}

std::string FontSampleFamily(const ConfigDialog* d) {
  // The first fixed name asks for no face: the system's fixed-pitch face stands for it.
  int font = gtk_combo_box_get_active(GTK_COMBO_BOX(d->font_list));
  // GTK reports -1 when no row is chosen, which takes the same path as row 0.
  if (font <= 0 || font >= static_cast<int>(d->font_names.size())) return "monospace";
  return PlatSjisToUtf8(d->font_names[font].c_str());
}

// Changes the controls only: the file keeps its old settings until "OK!", and Cancel still drops
// the defaults.
void RestoreDefaults(ConfigDialog* d) {
  Settings s;
  DefaultSettings(&s);
  ApplySettingsToDialog(d, s);
  EnableButtonGrid(d);
}

void SaveAndClose(ConfigDialog* d) {
  Settings s = ReadSettingsFromDialog(d);
  // On failure the dialog stays open with its entries intact, so the user can mend the folder and
  // press "OK!" again. The saved flag is set only after a successful write.
  if (!WriteSettings(d->folder.c_str(), s)) {
    ShowWriteError(d);
    return;
  }
  d->saved = true;
  Close(d);
}

// Writes nothing and leaves the saved flag unset.
void CancelDialog(ConfigDialog* d) { Close(d); }

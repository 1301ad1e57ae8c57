// The settings dialog on real GTK widgets (run on a private Xvfb display): what it shows for a
// record, what it saves, and its buttons as a player presses them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config_tool/config_dialog.h"
#include "config_tool/font_list.h"
#include "support/file_size_limit.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Comparing whole records as raw bytes covers every field at once, including the unused tail of
// the font name and the magic, so both sides must have every byte set.
Bytes RecordBytes(const Settings& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(&s);
  return Bytes(p, p + sizeof s);
}

// Runs GTK's queued work until none is left. Asking for pending events first keeps
// gtk_main_iteration from blocking when the queue is empty.
void Pump() {
  while (gtk_events_pending()) gtk_main_iteration();
}

bool IsActive(GtkWidget* w) { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)); }

void Click(GtkWidget* w) {
  gtk_button_clicked(GTK_BUTTON(w));
  Pump();
}

// The name with the rest of the field zero, as the dialog saves it.
void SetFont(Settings* s, const char* name) {
  // Without this, a shorter name would leave part of the old one behind: "Georgia" copied over
  // "Lucida Console" ends at byte 7 but keeps "onsole" in bytes 8 to 13, and a byte comparison
  // would fail.
  std::memset(s->font_name, 0, sizeof s->font_name);
  std::strcpy(s->font_name, name);
}

Settings Defaults() {
  Settings s;
  DefaultSettings(&s);
  return s;
}

// A record with every choice away from the defaults.
Settings Sample() {
  // Zeroing first leaves the magic empty. Tests that compare this with a record read from disk
  // have to fill in or clear the magic before they compare.
  Settings s = {};
  SetFont(&s, "Lucida Console");
  s.movement_layout = 1;
  s.jump_attack = 1;
  s.confirm = 1;
  s.display_mode = 3;
  s.use_gamepad = 0;
  // Each value is in the valid range 1 to 6 and differs from the default for the same button (2,
  // 1, 5, 6, 3, 4, 6, 3), so a control that ignored the record would show up.
  const int32_t buttons[8] = {1, 2, 3, 4, 5, 6, 5, 4};
  std::memcpy(s.pad_buttons, buttons, sizeof buttons);
  return s;
}

// The dialog over a fresh folder standing for maconfig's own.
class Dialog : public testing::Test {
 protected:
  // Only the folder is made here. The dialog waits for Open() so that a test can put a Config.dat
  // in place first. mkdtemp rewrites its template, hence the writable array.
  void SetUp() override {
    char tmpl[] = "/tmp/mwconfig.XXXXXX";
    folder_ = ::mkdtemp(tmpl);
  }
  // Tests that destroy the dialog themselves set d_ to null afterwards, so that it is not
  // destroyed a second time here. The error code overload keeps a failed removal from throwing.
  void TearDown() override {
    DestroyConfigDialog(d_);
    Pump();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Overwrites d_ without releasing the old dialog, so a test that opens twice must destroy the
  // first one before calling this again.
  void Open() {
    d_ = CreateConfigDialog(folder_);
    gtk_widget_show_all(d_->window);
    Pump();
  }
  // Writes the bytes as they are, bypassing WriteSettings, so that a test can store damaged or
  // unusual files.
  void WriteFile(const Bytes& bytes) {
    std::ofstream out(ConfigPath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // A failed ASSERT here returns from this helper only; the test is marked as failed but carries
  // on.
  void WriteRecord(Settings s) { ASSERT_TRUE(WriteSettings(folder_.c_str(), s)); }
  // A file that cannot be opened reads as an empty vector, not as an error.
  Bytes ReadFile() const {
    std::ifstream in(ConfigPath(), std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
  }
  bool FileExists() const { return std::filesystem::exists(ConfigPath()); }
  std::string ConfigPath() const { return folder_ + "/Config.dat"; }
  std::string FontText() const {
    // GTK hands back a newly allocated string, or null when no entry is active; the copy lets it
    // be freed before returning.
    gchar* t = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(d_->font_list));
    std::string s = t ? t : "";
    g_free(t);
    return s;
  }
  int Active(GtkWidget* combo) const { return gtk_combo_box_get_active(GTK_COMBO_BOX(combo)); }

  std::string folder_;
  ConfigDialog* d_ = nullptr;
};

TEST_F(Dialog, OpensWithItsTextsAndTheDefaultsWhenThereIsNoFile) {
  Open();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(d_->window)), "Marrowen Config");
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(d_->notes));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* notes = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  EXPECT_STREQ(notes,
               "--The map is not usable unless you have the \"Map System\" item.\r\n\r\n"
               "--If you have problems with getting two arrow keys to work at once, please use "
               "the < > ? settings.\r\n\r\n"
               "--Please use Courier New as the font. Others cannot be guaranteed to work.");
  g_free(notes);

  // The trailing spaces are part of the expected texts.
  const char* modes[5] = {"Full Screen", "320x240 Windowed ", "640x480 Windowed ", "Full 24-Bit ",
                          "Full 32-Bit "};
  GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(d_->display_mode));
  ASSERT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 5);
  for (int i = 0; i < 5; ++i) {
    GtkTreeIter it;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(model, &it, nullptr, i));
    gchar* text = nullptr;
    gtk_tree_model_get(model, &it, 0, &text, -1);
    EXPECT_STREQ(text, modes[i]);
    g_free(text);
  }
  const char* fixed[10] = {"Courier New", "Lucida Console", "Terminal",  "Times New Roman",
                           "Courier",     "Small Fonts",    "MS Gothic", "Andalus",
                           "Georgia",     "Marrowen"};
  // The fixed names come first and the machine's own families after them, so only a minimum size
  // can be checked. The assert also keeps the loop below within the list.
  ASSERT_GE(d_->font_names.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(d_->font_names[i], fixed[i]);

  EXPECT_EQ(Active(d_->display_mode), 0);
  EXPECT_EQ(FontText(), "Courier New");
  EXPECT_TRUE(IsActive(d_->use_gamepad));
  EXPECT_TRUE(IsActive(d_->movement.choice[0]));
  EXPECT_EQ(d_->shown_picture, LayoutPictureArrows);
  // Empty font name saves the first entry.
  Settings expected = Defaults();
  SetFont(&expected, "Courier New");
  EXPECT_EQ(RecordBytes(ReadSettingsFromDialog(d_)), RecordBytes(expected));
  EXPECT_FALSE(FileExists());  // opening writes nothing
}

TEST_F(Dialog, SystemFamiliesWithJapaneseNamesAreListedInShiftJis) {
  // fonts-ipafont-gothic (installed with the project's packages) names its family in Japanese.
  Open();
  std::vector<std::string> after(d_->font_names.begin() + 10, d_->font_names.end());
  // The literal is split because a hex escape takes in every hex digit that follows: "\x83b" would
  // be read as a single escape.
  EXPECT_NE(std::find(after.begin(), after.end(),
                      "IPA\x83S\x83V\x83"
                      "b\x83N"),
            after.end());
  for (const std::string& name : after) EXPECT_TRUE(IsListedSystemFamily(name)) << name;
}

TEST_F(Dialog, RecordsComeBackAsTheyWentIn) {
  Open();
  Settings cases[3] = {Sample(), Defaults(), Sample()};
  // An empty font name would come back as "Courier New", so this case needs a listed name to
  // survive the round trip.
  SetFont(&cases[1], "Georgia");
  cases[2].movement_layout = 0;
  cases[2].display_mode = 4;
  cases[2].use_gamepad = 1;
  SetFont(&cases[2],
          "IPA\x83S\x83V\x83"
          "b\x83N");
  // The same dialog takes all three records in turn, so each one must also replace what the one
  // before it left in the controls.
  for (const Settings& s : cases) {
    ApplySettingsToDialog(d_, s);
    Pump();
    EXPECT_EQ(RecordBytes(ReadSettingsFromDialog(d_)), RecordBytes(s)) << s.font_name;
  }
}

TEST_F(Dialog, ValuesOutsideTheChoicesLeavePairsAsTheyWereAndButtonsUnchosen) {
  Open();
  // Sets all three pairs to 1 first, so that keeping the old choice can be told from falling back
  // to 0.
  ApplySettingsToDialog(d_, Sample());
  Settings odd = Sample();
  odd.movement_layout = 2;
  odd.jump_attack = -1;
  odd.confirm = 9;
  // 0, 7 and -2 have no radio button; only the 1 in the fourth place does.
  const int32_t buttons[8] = {0, 7, -2, 1, 0, 0, 0, 0};
  std::memcpy(odd.pad_buttons, buttons, sizeof buttons);
  ApplySettingsToDialog(d_, odd);
  Settings read = ReadSettingsFromDialog(d_);
  EXPECT_EQ(read.movement_layout, 1);  // as Sample() left them
  EXPECT_EQ(read.jump_attack, 1);
  EXPECT_EQ(read.confirm, 1);
  const int32_t saved[8] = {0, 0, 0, 1, 0, 0, 0, 0};  // nothing chosen saves 0
  for (int b = 0; b < 8; ++b) {
    EXPECT_EQ(read.pad_buttons[b], saved[b]) << b;
    // Counting the active buttons shows that an unmatched value really clears the column, rather
    // than leaving an earlier choice visible while 0 is saved.
    int checked = 0;
    for (GtkWidget* radio : d_->pad_radio[b]) checked += IsActive(radio);
    EXPECT_EQ(checked, saved[b] ? 1 : 0) << b;
  }
}

TEST_F(Dialog, ReadsTheFileAndFallsBackToDefaults) {
  WriteRecord(Sample());
  Open();
  EXPECT_EQ(Active(d_->display_mode), 3);
  EXPECT_EQ(FontText(), "Lucida Console");
  EXPECT_FALSE(IsActive(d_->use_gamepad));
  EXPECT_TRUE(IsActive(d_->movement.choice[1]));
  EXPECT_EQ(d_->shown_picture, LayoutPictureComma);
  EXPECT_EQ(RecordBytes(ReadSettingsFromDialog(d_)), RecordBytes(Sample()));
  DestroyConfigDialog(d_);
  d_ = nullptr;

  Bytes good = ReadFile();
  Bytes foreign = good;
  // Changes one character of the magic and leaves the length right; the other case keeps the magic
  // but is one byte short. Either fault alone must bring up the defaults.
  foreign[3] = 'X';
  Bytes short_file(good.begin(), good.end() - 1);
  for (const Bytes& bytes : {foreign, short_file}) {
    WriteFile(bytes);
    Open();
    Settings expected = Defaults();
    SetFont(&expected, "Courier New");
    EXPECT_EQ(RecordBytes(ReadSettingsFromDialog(d_)), RecordBytes(expected));
    DestroyConfigDialog(d_);
    d_ = nullptr;
  }
}

TEST_F(Dialog, UnknownFontShowsTheFirstEntryAndSavesIt) {
  const struct {
    const char* stored;
    // The name shown and saved is the list's own spelling, so a stored "lucida console" is saved
    // as "Lucida Console".
    const char* shown;
  } cases[] = {
      {"Comic Sands", "Courier New"}, {"lucida console", "Lucida Console"}, {"", "Courier New"}};
  for (const auto& c : cases) {
    Settings s = Sample();
    SetFont(&s, c.stored);
    WriteRecord(s);
    Open();
    EXPECT_EQ(FontText(), c.shown) << c.stored;
    EXPECT_STREQ(ReadSettingsFromDialog(d_).font_name, c.shown) << c.stored;
    DestroyConfigDialog(d_);
    d_ = nullptr;
  }
}

TEST_F(Dialog, DisplayModeSavedIsAlwaysOneTheGameCanOpen) {
  const struct {
    int32_t stored;
    int shown;
    int32_t saved_when_nothing_chosen;
  } cases[] = {{3, 3, 3}, {0, 0, 0}, {7, 1, 1}, {-1, 1, 1}};
  for (const auto& c : cases) {
    Settings s = Sample();
    s.display_mode = c.stored;
    WriteRecord(s);
    Open();
    EXPECT_EQ(Active(d_->display_mode), c.shown) << c.stored;
    EXPECT_EQ(ReadSettingsFromDialog(d_).display_mode, c.shown) << c.stored;
    // Clears the selection, so the mode saved next has to come from the record that was loaded: 3
    // stays 3, while 7 has already been corrected to 1.
    gtk_combo_box_set_active(GTK_COMBO_BOX(d_->display_mode), -1);
    EXPECT_EQ(ReadSettingsFromDialog(d_).display_mode, c.saved_when_nothing_chosen) << c.stored;
    DestroyConfigDialog(d_);
    d_ = nullptr;
  }
}

TEST_F(Dialog, UseGamepadGreysAndUngreysAll48Buttons) {
  Open();
  // Eight pad buttons with six actions each make the 48 radio buttons.
  auto count_sensitive = [this] {
    int n = 0;
    for (auto& column : d_->pad_radio) {
      for (GtkWidget* radio : column) n += gtk_widget_is_sensitive(radio) ? 1 : 0;
    }
    return n;
  };
  ASSERT_TRUE(IsActive(d_->use_gamepad));
  EXPECT_EQ(count_sensitive(), 48);
  Click(d_->use_gamepad);
  EXPECT_FALSE(IsActive(d_->use_gamepad));
  EXPECT_EQ(count_sensitive(), 0);
  // Greyed choices are still saved.
  Settings read = ReadSettingsFromDialog(d_);
  EXPECT_EQ(read.use_gamepad, 0);
  const int32_t defaults[8] = {2, 1, 5, 6, 3, 4, 6, 3};
  for (int b = 0; b < 8; ++b) EXPECT_EQ(read.pad_buttons[b], defaults[b]) << b;
  Click(d_->use_gamepad);
  EXPECT_EQ(count_sensitive(), 48);

  // A file without the gamepad opens greyed.
  WriteRecord(Sample());
  DestroyConfigDialog(d_);
  Open();
  EXPECT_EQ(count_sensitive(), 0);
}

TEST_F(Dialog, PadRadiosStoreTheirRowValues) {
  Open();
  // Rows Jump, Attack 1, Weapon R, Weapon L, Item, Map.
  const int32_t row_values[6] = {1, 2, 3, 6, 4, 5};
  for (int r = 0; r < 6; ++r) {
    // Each row is tried in a different column, since r % 8 is just r for these six rows.
    Click(d_->pad_radio[r % 8][r]);
    EXPECT_EQ(ReadSettingsFromDialog(d_).pad_buttons[r % 8], row_values[r]) << r;
  }
  Click(d_->pad_radio[7][5]);
  EXPECT_EQ(ReadSettingsFromDialog(d_).pad_buttons[7], 5);
  EXPECT_FALSE(IsActive(d_->pad_radio[7][0]));  // one choice per button
}

TEST_F(Dialog, LayoutPictureFollowsTheMovementChoice) {
  Open();
  ASSERT_NE(d_->arrows_picture, nullptr);
  ASSERT_NE(d_->comma_picture, nullptr);
  for (GdkPixbuf* p : {d_->arrows_picture, d_->comma_picture}) {
    EXPECT_EQ(gdk_pixbuf_get_width(p), 328);
    EXPECT_EQ(gdk_pixbuf_get_height(p), 120);
  }
  Click(d_->movement.choice[1]);
  EXPECT_EQ(d_->shown_picture, LayoutPictureComma);
  // Compares pointers: the image widget must hold the dialog's own pixbuf, not merely one of equal
  // size.
  EXPECT_EQ(gtk_image_get_pixbuf(GTK_IMAGE(d_->picture)), d_->comma_picture);
  Click(d_->movement.choice[0]);
  EXPECT_EQ(d_->shown_picture, LayoutPictureArrows);
  EXPECT_EQ(gtk_image_get_pixbuf(GTK_IMAGE(d_->picture)), d_->arrows_picture);
}

TEST_F(Dialog, FontSampleUsesTheChosenFace) {
  Open();
  auto sample_family = [this] {
    PangoAttrList* attrs = gtk_label_get_attributes(GTK_LABEL(d_->font_sample));
    PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
    auto* family =
        reinterpret_cast<PangoAttrString*>(pango_attr_iterator_get(it, PANGO_ATTR_FAMILY));
    auto* size =
        reinterpret_cast<PangoAttrSize*>(pango_attr_iterator_get(it, PANGO_ATTR_ABSOLUTE_SIZE));
    std::string out = family ? family->value : "";
    // Pango gives absolute sizes in units of 1/PANGO_SCALE pixel. A wrong or missing size is added
    // to the returned name, so the family checks below fail on it too.
    if (size == nullptr || size->size != 20 * PANGO_SCALE) out += " (not 20 pixels)";
    pango_attr_iterator_destroy(it);
    return out;
  };
  EXPECT_EQ(sample_family(), "monospace");  // "Courier New" asks for no face
  gtk_combo_box_set_active(GTK_COMBO_BOX(d_->font_list), 3);
  Pump();
  EXPECT_EQ(sample_family(), "Times New Roman");
  int ipa = FindFontName(d_->font_names,
                         "IPA\x83S\x83V\x83"
                         "b\x83N");
  // Indexes 0 to 9 are the fixed names, so a system family has to be found after them.
  ASSERT_GT(ipa, 9);
  gtk_combo_box_set_active(GTK_COMBO_BOX(d_->font_list), ipa);
  Pump();
  // The list holds the name in Shift-JIS, but Pango needs UTF-8, so the sample must use the
  // converted name.
  EXPECT_EQ(sample_family(), "IPAゴシック");
  EXPECT_EQ(FontSampleFamily(d_), "IPAゴシック");
}

TEST_F(Dialog, RestoreDefaultsChangesOnlyTheControls) {
  WriteRecord(Sample());
  Open();
  Click(d_->restore_defaults);
  Settings expected = Defaults();
  SetFont(&expected, "Courier New");
  EXPECT_EQ(RecordBytes(ReadSettingsFromDialog(d_)), RecordBytes(expected));
  EXPECT_EQ(Active(d_->display_mode), 0);
  EXPECT_EQ(d_->shown_picture, LayoutPictureArrows);
  // Sample() turns the gamepad off and so opens greyed; restoring the defaults has to bring the
  // buttons back to life as well.
  EXPECT_TRUE(gtk_widget_is_sensitive(d_->pad_radio[0][0]));
  Settings on_disk;
  ASSERT_TRUE(ReadSettings(folder_.c_str(), &on_disk));
  EXPECT_EQ(RecordBytes(on_disk), RecordBytes([] {
              Settings s = Sample();
              // The stored record carries the magic, which Sample() leaves zero. The 17 bytes are
              // its 16 characters and the terminator.
              std::memcpy(s.magic, "MARROWEN20041206", 17);
              return s;
            }()));
}

TEST_F(Dialog, CancelAfterRestoreDefaultsLeavesTheFileByteIdentical) {
  WriteRecord(Sample());
  Bytes before = ReadFile();
  // Byte 20 lies in the zero padding of the 32-byte magic field, which a normal save fills with
  // zeros. If any way of closing rewrote the file, this byte would be lost.
  before[20] = 0x77;  // bytes the game never looks at must survive too
  WriteFile(before);
  for (int how = 0; how < 3; ++how) {
    Open();
    Click(d_->restore_defaults);
    if (how == 0) Click(d_->cancel);
    if (how == 1) gtk_window_close(GTK_WINDOW(d_->window));  // the close box
    if (how == 2) {
      GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
      // gdk_event_free drops a reference to the event's window, so the event needs one of its own.
      key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(d_->window)));
      key->key.keyval = GDK_KEY_Escape;
      gtk_widget_event(d_->window, key);
      gdk_event_free(key);
    }
    // Closing may only be queued by the calls above, so the events must run before the flags are
    // checked.
    Pump();
    EXPECT_TRUE(d_->closed) << how;
    EXPECT_FALSE(d_->saved) << how;
    EXPECT_FALSE(gtk_widget_get_visible(d_->window)) << how;
    EXPECT_EQ(ReadFile(), before) << how;
    DestroyConfigDialog(d_);
    d_ = nullptr;
  }
}

TEST_F(Dialog, OkWritesTheRecordTheGameReadsBack) {
  Open();
  ApplySettingsToDialog(d_, Sample());
  Click(d_->movement.choice[0]);
  Click(d_->pad_radio[6][0]);  // "<" jumps
  // Taken before OK is pressed, as the reference for what the file must contain.
  Settings shown = ReadSettingsFromDialog(d_);
  Click(d_->ok);
  EXPECT_TRUE(d_->closed);
  EXPECT_TRUE(d_->saved);
  Bytes file = ReadFile();
  ASSERT_EQ(file.size(), 148u);
  EXPECT_EQ(std::memcmp(file.data(), "MARROWEN20041206\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 32), 0);
  Settings read;
  ASSERT_TRUE(ReadSettings(folder_.c_str(), &read));
  // The record read from the dialog has no magic while the file's does, so it is cleared before
  // the two are compared.
  std::memset(read.magic, 0, sizeof read.magic);
  EXPECT_EQ(RecordBytes(read), RecordBytes(shown));
  EXPECT_EQ(read.movement_layout, 0);
  EXPECT_EQ(read.pad_buttons[6], 1);
}

TEST_F(Dialog, FailedWriteSaysSoAndKeepsTheDialogOpen) {
  WriteRecord(Sample());
  Bytes before = ReadFile();
  Open();
  Click(d_->restore_defaults);
  {
    // Writes that stop part way fail, even for root.
    FileSizeLimit limit(16);
    // The 148-byte record cannot fit under the 16-byte limit, so the write stops part way. The
    // limit lasts only for this block, which lets the later save succeed.
    Click(d_->ok);
  }
  EXPECT_FALSE(d_->closed);
  EXPECT_TRUE(gtk_widget_get_visible(d_->window));
  ASSERT_NE(d_->error_message, nullptr);
  EXPECT_TRUE(gtk_widget_get_visible(d_->error_message));
  gchar* text = nullptr;
  g_object_get(d_->error_message, "text", &text, nullptr);
  EXPECT_STREQ(text, "Config.dat could not be written.");
  g_free(text);
  // The earlier record must survive a write that failed half way, byte for byte.
  EXPECT_EQ(ReadFile(), before);

  // Dismissed, then saved once the file can be written again.
  gtk_dialog_response(GTK_DIALOG(d_->error_message), GTK_RESPONSE_OK);
  Pump();
  EXPECT_EQ(d_->error_message, nullptr);
  Click(d_->ok);
  EXPECT_TRUE(d_->closed);
  Settings read;
  ASSERT_TRUE(ReadSettings(folder_.c_str(), &read));
  // The restored defaults were still in the controls after the failure: Sample() on disk had mode
  // 3 and the gamepad off.
  EXPECT_EQ(read.display_mode, 0);
  EXPECT_EQ(read.use_gamepad, 1);
}

}  // namespace

// GTK has to be initialised before any test makes a widget, so the program has its own main.
// gtk_init_check reports a missing display by returning false, where gtk_init would end the
// program.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "test_config_dialog: no display (run it through with_xvfb.sh)\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}

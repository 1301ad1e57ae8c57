/*
 * Checks how the settings record travels to and from Config.dat, which holds the struct's memory
 * image, so whole records are compared byte for byte. ReadSettings must reject a short file or a
 * wrong magic and then zero the caller's record, while WriteSettings supplies the magic itself and
 * leaves the old file intact when it fails. The remaining tests pin the defaults and the fallback
 * for display modes out of range.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "input/settings.h"
#include "support/file_size_limit.h"
#include "support/test_home.h"

namespace {

// The last field starts at 116 and holds eight 4-byte values, so the record ends at 148, the size
// of the written file. No padding with unset contents can upset the comparison.
std::vector<unsigned char> Bytes(const Settings& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(&s);
  return std::vector<unsigned char>(p, p + sizeof s);
}

// Zeroing first fixes the bytes after the magic and the font name. The final button value, 9, has
// to come back from a read unchanged.
Settings SampleRecord() {
  Settings s = {};
  std::memcpy(s.magic, kSettingsMagic, sizeof kSettingsMagic);
  std::strcpy(s.font_name, "Lucida Console");
  s.movement_layout = 1;
  s.jump_attack = 1;
  s.confirm = 0;
  s.display_mode = 2;
  s.use_gamepad = 0;
  const int32_t buttons[8] = {1, 2, 3, 4, 5, 6, 0, 9};
  std::memcpy(s.pad_buttons, buttons, sizeof buttons);
  return s;
}

// Moving or inserting a field would make existing files load with values in the wrong places, even
// though their magic still matched.
TEST(Settings, FieldsSitAtTheirOffsets) {
  EXPECT_EQ(offsetof(Settings, font_name), 32u);
  EXPECT_EQ(offsetof(Settings, movement_layout), 96u);
  EXPECT_EQ(offsetof(Settings, jump_attack), 100u);
  EXPECT_EQ(offsetof(Settings, confirm), 104u);
  EXPECT_EQ(offsetof(Settings, display_mode), 108u);
  EXPECT_EQ(offsetof(Settings, use_gamepad), 112u);
  EXPECT_EQ(offsetof(Settings, pad_buttons), 116u);
}

TEST(Settings, ValidFileIsReadAsItStands) {
  TestHome home;
  Settings written = SampleRecord();
  home.Write("Config.dat", Bytes(written));
  Settings read;
  ASSERT_TRUE(ReadSettings(home.path().c_str(), &read));
  EXPECT_EQ(Bytes(read), Bytes(written));
}

TEST(Settings, RejectedFilesGiveAnAllZeroRecord) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  Settings good = SampleRecord();
  std::vector<unsigned char> short_file = Bytes(good);
  short_file.pop_back();
  std::vector<unsigned char> run_on = Bytes(good);
  run_on[16] = 'X';  // the magic text goes on past its sixteenth character
  std::vector<unsigned char> wrong = Bytes(good);
  wrong[0] = 'N';
  std::vector<unsigned char> prefix = Bytes(good);
  // Zeroing the last digit leaves a fifteen-character text that a mere prefix comparison would
  // accept.
  prefix[15] = 0;  // "MARROWEN2004120" is not the magic
  const Case cases[] = {
      {"147 bytes", short_file}, {"magic without its zero byte", run_on},
      {"foreign magic", wrong},  {"shortened magic", prefix},
      {"empty file", {}},
  };
  for (const Case& c : cases) {
    TestHome home;
    home.Write("Config.dat", c.bytes);
    Settings read;
    // The 0xAB fill proves that the zeros found afterwards were written by the failing call.
    std::memset(&read, 0xAB, sizeof read);
    EXPECT_FALSE(ReadSettings(home.path().c_str(), &read)) << c.what;
    EXPECT_EQ(Bytes(read), std::vector<unsigned char>(sizeof(Settings), 0)) << c.what;
  }
}

TEST(Settings, MissingFileIsRejected) {
  TestHome home;
  Settings read;
  EXPECT_FALSE(ReadSettings(home.path().c_str(), &read));
}

TEST(Settings, GarbageAfterTheMagicIsAccepted) {
  TestHome home;
  std::vector<unsigned char> bytes = Bytes(SampleRecord());
  // Bytes 17 to 31 become 0x91 to 0x9F, none of them zero, so the check has to stop at the magic's
  // terminator.
  for (int i = 17; i < 32; ++i) bytes[i] = static_cast<unsigned char>(0x80 + i);
  home.Write("Config.dat", bytes);
  Settings read;
  ASSERT_TRUE(ReadSettings(home.path().c_str(), &read));
  EXPECT_EQ(read.display_mode, 2);
  EXPECT_STREQ(read.font_name, "Lucida Console");
}

// On a case-sensitive file system, opening the usual spelling would miss this file.
TEST(Settings, FileNameIsFoundWithoutRegardToCase) {
  TestHome home;
  home.Write("CONFIG.DAT", Bytes(SampleRecord()));
  Settings read;
  EXPECT_TRUE(ReadSettings(home.path().c_str(), &read));
}

TEST(Settings, UnterminatedFontNameIsCutToSixtyThreeBytes) {
  TestHome home;
  Settings s = SampleRecord();
  // All 64 bytes are filled, leaving no terminator. The reader must zero the last one, which gives
  // length 63, without touching the layout field right behind it.
  std::memset(s.font_name, 'F', sizeof s.font_name);
  home.Write("Config.dat", Bytes(s));
  Settings read;
  ASSERT_TRUE(ReadSettings(home.path().c_str(), &read));
  EXPECT_EQ(std::strlen(read.font_name), 63u);
  EXPECT_EQ(read.movement_layout, 1);
}

TEST(Settings, Defaults) {
  Settings d;
  // A byte that DefaultSettings failed to set would keep 0xCD and show up in the comparison.
  std::memset(&d, 0xCD, sizeof d);
  DefaultSettings(&d);
  Settings expected = {};
  expected.use_gamepad = 1;
  // Functions 3 and 6 each appear twice, so two buttons may share one function.
  const int32_t buttons[8] = {2, 1, 5, 6, 3, 4, 6, 3};
  std::memcpy(expected.pad_buttons, buttons, sizeof buttons);
  EXPECT_EQ(Bytes(d), Bytes(expected));  // no magic, empty font, mode 0, arrows, Z jumps
}

TEST(Settings, WrittenRecordReadsBackWithMagicAndCleanHeader) {
  TestHome home;
  Settings s = SampleRecord();
  std::memset(s.magic, 0x5A, sizeof s.magic);  // whatever the caller had there is replaced
  ASSERT_TRUE(WriteSettings(home.path().c_str(), s));
  std::vector<unsigned char> bytes = home.Read("Config.dat");
  ASSERT_EQ(bytes.size(), 148u);
  EXPECT_EQ(std::memcmp(bytes.data(), "MARROWEN20041206", 17), 0);
  for (int i = 17; i < 32; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  Settings read;
  ASSERT_TRUE(ReadSettings(home.path().c_str(), &read));
  // Compared with a fresh sample because the magic in s was overwritten above.
  EXPECT_EQ(Bytes(read), Bytes(SampleRecord()));
  EXPECT_EQ(home.List(), (std::vector<std::string>{"Config.dat", "data"}))
      << "no temporary file is left";
}

TEST(Settings, FailedWriteLeavesTheOldFile) {
  TestHome home;
  std::vector<unsigned char> old = Bytes(SampleRecord());
  home.Write("Config.dat", old);
  // This record has no magic and a different mode, so even a partial overwrite of the old file
  // would be noticed.
  Settings other = {};
  other.display_mode = 4;
  {
    FileSizeLimit limit(16);  // the new record cannot be written whole
    EXPECT_FALSE(WriteSettings(home.path().c_str(), other));
  }
  EXPECT_EQ(home.Read("Config.dat"), old);
  EXPECT_EQ(home.List(), (std::vector<std::string>{"Config.dat", "data"}))
      << "the temporary file is gone";
}

// Stored values 0 to 4 pass through and the rest become 1; 5 and -1 test both edges.
TEST(Settings, EffectiveDisplayMode) {
  const struct {
    int32_t stored;
    int32_t used;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {-1, 1}, {0x7FFFFFFF, 1}};
  for (const auto& c : cases) {
    Settings s = {};
    s.display_mode = c.stored;
    EXPECT_EQ(EffectiveDisplayMode(s), c.used) << c.stored;
  }
}

}  // namespace

// Where the player's files live, how a failed write is told, and the exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/exit_status.h"
#include "common/folders.h"
#include "graphics/fps.h"
#include "input/settings.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "shell/program.h"
#include "shell/window_placement.h"
#include "support/bitmaps.h"
#include "support/game_data.h"
#include "support/test_home.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      ::setenv(name_.c_str(), old_.c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

void WriteGame(const TestHome& at) {
  WriteSharedSheets(at);
  WriteModeStages(at);
  at.Write("data/Loading.bmp", MakeBmp24(1, 1, {0}));
}

Settings Mode(int mode) {
  Settings s;
  DefaultSettings(&s);
  s.display_mode = mode;
  return s;
}

// An installed game: the program in PREFIX/bin, its data in PREFIX/share/marrowen/data, and
// the user's data folder in XDG_DATA_HOME.
class InstalledTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_.path() + "/bin");
    std::filesystem::remove_all(root_.path() + "/data");
    WriteGame(TestHome::At(root_.path() + "/share/marrowen"));
    HeadlessReset(bin());
  }
  std::string bin() const { return root_.path() + "/bin"; }
  std::string user() const { return root_.path() + "/xdg/marrowen"; }
  int RunUntilClosedAt(int frame) {
    HeadlessScheduleMessage(frame, {PlatMsgClose, 0, 0});
    return RunProgram();
  }
  TestHome root_;
  ScopedEnv xdg_{"XDG_DATA_HOME", (root_.path() + "/xdg").c_str()};
};

TEST_F(InstalledTest, PlayerFilesGoToTheUserDataFolderAndNothingToTheInstallFolder) {
  ASSERT_TRUE(std::filesystem::create_directories(user()));
  ASSERT_TRUE(WriteSettings(user().c_str(), Mode(DisplayModeWindow320)));
  TestHome::At(user()).Write("fps", std::string());

  EXPECT_EQ(RunUntilClosedAt(5), ExitNormal) << "the installed data was found";
  EXPECT_EQ(ExeFolder(), user());
  EXPECT_EQ(HeadlessWindowConfig().client_width, 320) << "Config.dat read from the user's folder";
  EXPECT_EQ(ShowFps, 1) << "marker files are looked for there";
  EXPECT_EQ(TestHome::At(user()).Read("window.rect").size(), 20u);
  // The headless backend keeps its instance lock in the folder standing for the program's.
  EXPECT_EQ(TestHome::At(bin()).List(), std::vector<std::string>{"Marrowen.lock"});
  EXPECT_EQ(TestHome::At(root_.path() + "/share/marrowen").List(),
            std::vector<std::string>{"data"});
}

TEST_F(InstalledTest, TheUserDataFolderIsMadeWhenMissing) {
  EXPECT_EQ(PlatPlayerFolderFor(bin()), user());
  EXPECT_TRUE(std::filesystem::is_directory(user()));
}

TEST_F(InstalledTest, AFailedWriteIsToldOnceAndTheGameGoesOn) {
  // The user's data folder cannot be made: a file stands where it would be.
  std::filesystem::remove_all(root_.path() + "/xdg");
  root_.Write("xdg", std::string("keep"));
  // No settings can be read there: the default full-screen run starts, plays and writes
  // nothing at its end.
  EXPECT_EQ(RunUntilClosedAt(3), ExitNormal);
  EXPECT_TRUE(HeadlessDialogs().empty()) << "nothing was written, nothing told";

  // The saves of this run (the game's folders stay set after it).
  const uint8_t record[4] = {1, 2, 3, 4};
  EXPECT_FALSE(WritePlayerFile("Prof1.dat", record, sizeof record));
  EXPECT_FALSE(WritePlayerFile("290.rec", record, sizeof record));
  ASSERT_EQ(HeadlessDialogs().size(), 1u) << "told once, not at every write";
  EXPECT_EQ(HeadlessDialogs()[0].kind, "message");
  EXPECT_NE(HeadlessDialogs()[0].text.find("could not write " + user() + "/Prof1.dat"),
            std::string::npos)
      << HeadlessDialogs()[0].text;
  EXPECT_EQ(root_.Read("xdg"), std::vector<unsigned char>({'k', 'e', 'e', 'p'}));
}

// Which folder the rule picks, from the environment and the layout.
TEST(PlayerFolder, Rule) {
  TestHome root;
  const std::string portable = root.path();
  const std::string installed = root.path() + "/prefix/bin";
  std::filesystem::create_directories(installed);
  std::filesystem::create_directories(root.path() + "/prefix/share/marrowen/data");
  const std::string home = root.path() + "/home";
  struct Case {
    std::string exe;
    const char* xdg;  // nullptr: unset
    std::string want;
  };
  const std::string absolute = root.path() + "/x";
  const Case cases[] = {
      {portable, nullptr, portable},  // writable, data beside it: the portable layout
      {portable, "/elsewhere", portable},
      {installed, nullptr, home + "/.local/share/marrowen"},
      {installed, "", home + "/.local/share/marrowen"},
      {installed, "relative/dir", home + "/.local/share/marrowen"},  // only absolute counts
      {installed, absolute.c_str(), absolute + "/marrowen"},
  };
  ScopedEnv h("HOME", home.c_str());
  for (const Case& c : cases) {
    ScopedEnv x("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(PlatPlayerFolderFor(c.exe), c.want) << c.exe << " " << (c.xdg ? c.xdg : "(unset)");
  }
  EXPECT_EQ(std::filesystem::canonical(PlatDataFolderFor(installed)),
            std::filesystem::canonical(root.path() + "/prefix/share/marrowen/data"));
  EXPECT_EQ(PlatDataFolderFor(portable), portable + "/data");
}

// 0 after a normal quit; 1 when the program could not run or a failure ended it.
TEST(ExitStatus, AFailureIsToldFromANormalQuit) {
  struct Case {
    const char* what;
    bool sheets;
    bool stages;
    int want;
    const char* message;  // the box the player saw, "" for none
  };
  const Case cases[] = {
      {"closed normally", true, true, ExitNormal, ""},
      {"the shared data is missing", false, false, ExitFailure, "汎用ファイルが読めない"},
      {"the opening's stage cannot load", true, false, ExitFailure, "ステージの読み込みに失敗"},
  };
  for (const Case& c : cases) {
    TestHome home;
    if (c.sheets) WriteSharedSheets(home);
    if (c.stages) WriteModeStages(home);
    ASSERT_TRUE(WriteSettings(home.path().c_str(), Mode(DisplayModeWindow320)));
    HeadlessScheduleMessage(30, {PlatMsgClose, 0, 0});
    EXPECT_EQ(RunProgram(), c.want) << c.what;
    const std::string seen = HeadlessDialogs().empty() ? "" : HeadlessDialogs().back().text;
    EXPECT_EQ(seen, c.message) << c.what;
  }
}

}  // namespace

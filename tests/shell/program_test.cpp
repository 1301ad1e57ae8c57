// Start-up, the window procedure and shutdown of the real program.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/exit_status.h"
#include "input/keys.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"

namespace {

// The run is closed before frame 5 plays out, so the window is already gone when the checks are
// made; its last configuration stays readable from the headless backend.
TEST_F(ShellTest, ClosingTheWindowEndsNormallyAndSavesThePlacement) {
  UseDisplayMode(DisplayModeWindow320);
  EXPECT_EQ(RunUntilClosedAt(5), ExitNormal);
  EXPECT_EQ(HeadlessFrame(), 5) << "the loading frame and four more";
  PlatWindowConfig c = HeadlessWindowConfig();
  EXPECT_EQ(c.client_width, 320);
  EXPECT_EQ(c.client_height, 240);
  EXPECT_FALSE(c.fullscreen);
  // The placement is five 32-bit values, four edges and the show state, which makes 20 bytes.
  EXPECT_EQ(home_.Read("window.rect").size(), 20u);
  EXPECT_FALSE(HeadlessWindowExists()) << "shutdown destroys the window";
}

// The fixture's loading picture is a checkerboard of 40-pixel squares, so two pixels are enough to
// check both its colours and its scale.
TEST_F(ShellTest, TheLoadingPictureIsShown) {
  UseDisplayMode(DisplayModeWindow640);
  RunUntilClosedAt(1);
  ASSERT_EQ(HeadlessFrameWidth(), 640);
  const auto& f = HeadlessLastFrame();
  EXPECT_EQ(f[0], 0x00203040u);
  // Logical (50, 10) lies in square (1, 0), whose index sum is odd, so the second colour is
  // expected. Without the doubling, (100, 20) would lie in square (2, 0) and show the first
  // colour.
  EXPECT_EQ(f[20 * 640 + 100], 0x00C0A080u) << "logical (50, 10), magnified twice";
}

TEST_F(ShellTest, DisplayModes) {
  struct Case {
    int mode;
    int width;
    bool fullscreen;
  };
  // Modes 0, 3 and 4 are full screen at 640. The out-of-range values 5 and -1 must end up as the
  // 320-wide window.
  const Case cases[] = {{0, 640, true}, {1, 320, false}, {2, 640, false}, {3, 640, true},
                        {4, 640, true}, {5, 320, false}, {-1, 320, false}};
  for (const Case& c : cases) {
    // Each case needs its own folder: a window.rect left by windowed mode 2 would otherwise make
    // the check for full-screen mode 3 fail.
    TestHome home;
    WriteSharedSheets(home);
    WriteModeStages(home);
    home.Write("data/Loading.bmp", MakeBmp24(1, 1, {0}));
    Settings s;
    DefaultSettings(&s);
    s.display_mode = c.mode;
    ASSERT_TRUE(WriteSettings(home.path().c_str(), s));
    HeadlessScheduleMessage(1, {PlatMsgClose, 0, 0});
    EXPECT_EQ(RunProgram(), ExitNormal) << "mode " << c.mode;
    EXPECT_EQ(HeadlessFrameWidth(), c.width) << "mode " << c.mode;
    EXPECT_EQ(HeadlessWindowConfig().fullscreen, c.fullscreen) << "mode " << c.mode;
    EXPECT_EQ(HeadlessCursorHidden(), c.fullscreen) << "mode " << c.mode;
    // Full-screen runs neither read nor write the window placement.
    EXPECT_EQ(home.Exists("window.rect"), !c.fullscreen) << "mode " << c.mode;
  }
}

TEST_F(ShellTest, WithoutSettingsTheDefaultsApply) {
  EXPECT_EQ(RunUntilClosedAt(1), ExitNormal);
  EXPECT_TRUE(HeadlessWindowConfig().fullscreen) << "the default display mode is 0";
  EXPECT_FALSE(home_.Exists("Config.dat")) << "nothing is written back";
}

// The test plays the part of the first copy by holding the instance lock itself. The program must
// then leave before it makes a window or draws a frame.
TEST_F(ShellTest, ASecondCopyEndsAtOnceWithZero) {
  int fd = ::open(home_.File("Marrowen.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // A flock belongs to the open file description, so the program's own open of the same file meets
  // the lock even though both are in one process. LOCK_NB makes a lock that is already taken fail
  // here instead of hanging the test.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(RunUntilClosedAt(1), 0);
  EXPECT_FALSE(HeadlessWindowExists());
  EXPECT_EQ(HeadlessFrame(), 0);
  EXPECT_TRUE(HeadlessDialogs().empty()) << "it shows nothing";
  ::close(fd);
}

// Three runs share one home folder, and the backend is reset between them so that each starts from
// fresh headless state.
TEST_F(ShellTest, MenuShowsQuitAndMuteOnlyWithTheMarker) {
  UseDisplayMode(DisplayModeWindow320);
  RunUntilClosedAt(1);
  ASSERT_EQ(PlatMenuItemCount(), 1);
  EXPECT_EQ(PlatMenuItemCommand(0), CommandQuit);

  HeadlessReset(home_.path());
  home_.Write("mute", std::string());
  RunUntilClosedAt(1);
  ASSERT_EQ(PlatMenuItemCount(), 2);
  EXPECT_EQ(PlatMenuItemCommand(0), CommandQuit);
  EXPECT_EQ(PlatMenuItemCommand(1), CommandMute);

  HeadlessReset(home_.path());
  // The mute marker from the second run is still in the folder, so the empty menu is due to full
  // screen alone.
  UseDisplayMode(DisplayModeFull32);
  RunUntilClosedAt(1);
  EXPECT_EQ(PlatMenuItemCount(), 0) << "full screen has no menu";
}

// The run without the marker comes first, because the file stays in the home folder once written.
TEST_F(ShellTest, MarkerFileFpsSetsShowFps) {
  RunUntilClosedAt(1);
  EXPECT_EQ(ShowFps, 0);
  HeadlessReset(home_.path());
  // The content is arbitrary, as only the presence of the file counts.
  home_.Write("fps", std::string("anything"));
  RunUntilClosedAt(1);
  EXPECT_EQ(ShowFps, 1);
}

// The command and the answer must be set up before RunUntilClosedAt, which runs the whole program
// before it returns.
TEST_F(ShellTest, QuitCommandAsksFirst) {
  UseDisplayMode(DisplayModeWindow320);
  HeadlessSetYesNoAnswer(false);
  HeadlessScheduleMessage(2, {PlatMsgCommand, CommandQuit, 0});
  EXPECT_EQ(RunUntilClosedAt(6), ExitNormal);
  EXPECT_EQ(HeadlessFrame(), 6) << "No keeps the game running";
  ASSERT_EQ(HeadlessDialogs().size(), 1u);
  EXPECT_EQ(HeadlessDialogs()[0].kind, "yesno");
  EXPECT_EQ(HeadlessDialogs()[0].text, "Quit?");

  HeadlessReset(home_.path());
  HeadlessSetYesNoAnswer(true);
  HeadlessScheduleMessage(2, {PlatMsgCommand, CommandQuit, 0});
  // The close at frame 50 is only a backstop: if Yes did not end the run, the frame count below
  // would be 50 and not 2.
  EXPECT_EQ(RunUntilClosedAt(50), ExitNormal);
  EXPECT_EQ(HeadlessFrame(), 2) << "Yes closes the window";
}

// The dialog's answer is scripted in advance: first Cancel, then OK, both with the same flags.
TEST_F(ShellTest, MuteDialogSetsTheMelodyTrackFlags) {
  const int flags[8] = {1, 0, 0, 1, 0, 0, 0, 1};
  HeadlessSetMuteDialogAnswer(false, flags);
  HeadlessScheduleMessage(1, {PlatMsgCommand, CommandMute, 0});
  RunUntilClosedAt(3);
  // Track 0 is the telling one, since its flag in the dialog is 1 and would show here if Cancel
  // were taken as OK.
  EXPECT_EQ(TrackMute[0], 0) << "Cancel changes nothing";

  HeadlessReset(home_.path());
  HeadlessSetMuteDialogAnswer(true, flags);
  HeadlessScheduleMessage(1, {PlatMsgCommand, CommandMute, 0});
  RunUntilClosedAt(3);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TrackMute[i], flags[i]) << i;
}

// While inactive the game stands still: no frame is drawn until the focus comes back.
TEST_F(ShellTest, InactiveAndMinimisedFreezeTheGame) {
  struct Case {
    PlatMessage lose;
  };
  // The first value is the activation state and the second tells whether the window is minimised.
  // Minimised wins, so the last two cases must freeze the game although they report an active
  // window.
  const Case cases[] = {{{PlatMsgActivate, PlatInactive, 0}},
                        {{PlatMsgActivate, PlatActive, 1}},  // minimised but "activated"
                        {{PlatMsgActivate, PlatClickActive, 1}}};
  for (const Case& c : cases) {
    HeadlessReset(home_.path());
    HeadlessScheduleMessage(3, c.lose);
    // The close is scheduled later, but it is the next thing to happen: the frame counter
    // and the clock stand still while the window is inactive.
    EXPECT_EQ(RunUntilClosedAt(100), ExitNormal);
    // The message comes at frame 3 and the close was set for 100, so a count of 3 shows that no
    // frame was drawn in between.
    EXPECT_EQ(HeadlessFrame(), 3) << c.lose.a << "," << c.lose.b;
  }
  HeadlessReset(home_.path());
  HeadlessScheduleMessage(3, {PlatMsgActivate, PlatInactive, 0});
  // The counter is stopped at 3, so this message is simply the next to arrive. The game then runs
  // on, and the close waits for the real frame 100.
  HeadlessScheduleMessage(50, {PlatMsgActivate, PlatActive, 0});
  EXPECT_EQ(RunUntilClosedAt(100), ExitNormal);
  EXPECT_EQ(HeadlessFrame(), 100) << "regaining the focus resumes";
}

TEST_F(ShellTest, KeysAreRoutedAndUnknownKeysIgnored) {
  // Both keys are down during frames 1 and 2 and up again by the close at frame 3, so their state
  // has to be sampled while the program runs.
  HeadlessHoldKeys(1, 2, {90, 123});  // Z and F12
  HeadlessScheduleMessage(3, {PlatMsgClose, 0, 0});
  KeyBits seen = 0;
  HeadlessOnPresent([&](int frame) {
    if (frame == 1) seen = KeyHeld;
  });
  RunProgram();
  // Comparing the whole value, not just the Z bit, shows that F12 set no bit of its own.
  EXPECT_EQ(seen, static_cast<KeyBits>(KeyBitZ));
}

TEST_F(ShellTest, InputMethodIsClosedWhenItOpens) {
  // The notice comes one frame before the close, so the program is still running to answer it.
  HeadlessScheduleMessage(1, {PlatMsgImeNotify, PlatImeSetOpenStatus, 0});
  RunUntilClosedAt(2);
  EXPECT_TRUE(HeadlessInputMethodClosed());
}

}  // namespace

/*
 * Puts the globals that the screens read and change into a known state, and reads back what a
 * screen did: a pixel it drew, the event its script stands in, a sound it started. SetUp and
 * TearDown bracket each test, so lists, keys, flags and clip rectangle do not carry over from one
 * to the next. Scripts take the real path: scrambled, written to the test's home, then loaded by
 * name.
 */
#include "screens_fixture.h"

#include <vector>

#include "audio/sound.h"
#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/keys.h"
#include "platform/audio.h"
#include "platform/window.h"
#include "player/weapons.h"
#include "screens/credits.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "script/script.h"
#include "script/tsc_codec.h"

namespace {

// The shell's pump reduced to what the screens need: keys and the close message.
bool TestPump() {
  PlatMessage m;
  // Asking first keeps the wait from being called on an empty queue, so the pump handles what has
  // arrived and returns. False means the window is closing or the wait failed.
  while (PlatHasMessage()) {
    if (!PlatWaitMessage(&m)) return false;
    if (m.type == PlatMsgKeyDown) OnKeyDown(m.a);
    if (m.type == PlatMsgKeyUp) OnKeyUp(m.a);
    if (m.type == PlatMsgClose) return false;
  }
  return true;
}

// Cells count along each row from the top left. With a 256 pixel wide sheet and cells of 32 by 16
// there are 8 in a row, so cell 9 starts at (32, 16) and is painted base + 9.
void Cells(int id, int width, int height, int w, int h, uint32_t base) {
  ASSERT_TRUE(MakeGenericSurface(width, height, id, true)) << id;
  const int per_row = width / w;
  for (int n = 0; n < per_row * (height / h); ++n) {
    const int x = n % per_row * w, y = n / per_row * h;
    FillSurfaceRect({x, y, x + w, y + h}, base + static_cast<uint32_t>(n), id);
    // The bottom-right pixel is transparent, so a cursor drawn under a picture shows there.
    FillSurfaceRect({x + w - 1, y + h - 1, x + w, y + h}, 0, id);
  }
}

// The sounds the screens play.
constexpr int kWatched[] = {1, 4, 38};

}  // namespace

void ScreensTest::SetUp() {
  ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
  CreateTextFont("");
  ASSERT_TRUE(MakeGenericSurface(256, 160, SurfTextBox, true));
  FillSurfaceRect({0, 0, 244, 24}, kFramePixel, SurfTextBox);
  FillSurfaceRect({80, 48, 144, 72}, kTitlePixel, SurfTextBox);
  // Each strip of 8 pixels has its own colour, so a single pixel tells which part of which cursor
  // was drawn: sheet position (104, 110) holds kCursorPixel + 13 + kCursorLowerRows.
  for (int x = 0; x < 112; x += 8) {
    const uint32_t column = kCursorPixel + static_cast<uint32_t>(x / 8);
    FillSurfaceRect({x, 88, x + 8, 104}, column, SurfTextBox);
    FillSurfaceRect({x, 104, x + 8, 128}, column + kCursorLowerRows, SurfTextBox);
  }
  Cells(SurfArmsImage, 224, 16, 16, 16, kWeaponBase);
  Cells(SurfItemImage, 256, 32, 32, 16, kItemBase);
  Cells(SurfStageImage, 256, 16, 32, 16, kStageBase);
  ASSERT_TRUE(MakeGenericSurface(320, 240, SurfScreenCapture, true));
  FillSurfaceRect({0, 0, 320, 240}, kCapturePixel, SurfScreenCapture);
  ASSERT_TRUE(MakeGenericSurface(320, 240, SurfCreditsText, false));
  ASSERT_TRUE(MakeGenericSurface(160, 240, SurfCreditsPicture, false));
  FillSurfaceRect({0, 0, 160, 240}, kPicturePixel, SurfCreditsPicture);
  ASSERT_TRUE(MakeGenericSurface(320, 240, SurfCasts, false));
  ASSERT_TRUE(InitScriptEngine());
  SetMessagePump(TestPump);
  ResetFramePacing();
  ResetKeys();
  InitSound();
  BuildAllSoundEffects();
  // Both bits start set so that a test can see whether <SLP cleared them or left the world
  // running.
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  ClearGameFlags();
  ClearWeapons();
  SelectedWeapon = 0;
  ClearItems();
  SelectedItem = 0;
  ClearStageSelectList();
  ClearCredits();
  ScreenClipRect = {0, 0, 320, 240};
  ForgetSounds();
}

// The sound, script engine and font are ended while the display still exists, and the pump is
// unset so that TestPump is not called after the test.
void ScreensTest::TearDown() {
  FreeCredits();
  EndSound();
  EndScriptEngine();
  SetMessagePump(nullptr);
  ReleaseTextFont();
  EndDisplay();
  ResetKeys();
  ScreenClipRect = {0, 0, 320, 240};
}

void ScreensTest::WriteScript(const std::string& name, const std::string& text) const {
  std::vector<unsigned char> bytes(text.begin(), text.end());
  ScrambleScript(bytes.data(), bytes.size());
  home_.Write("data/" + name, bytes);
}

void ScreensTest::LoadStage(const std::string& name, const std::string& text) const {
  WriteScript("Head.tsc", "#0000\r\n<END\r\n");
  WriteScript("stage/" + name + ".tsc", text);
  // The file is written with '/' but loaded by its '\' name, the form in which GetScriptName is
  // expected to hand it back.
  ASSERT_TRUE(LoadStageScript(("stage\\" + name + ".tsc").c_str()));
}

int ScreensTest::RunningEvent() {
  const ScriptState& s = CurrentScript;
  if (s.mode == ScriptIdle) return -1;
  for (int32_t i = s.readPos - 1; i >= 0; --i) {
    // A '#' counts only at the start of the text or of a line, so one inside a message is not
    // taken for an event. In "#1001\r\n<MSG", reading at index 7, the walk goes back from 6 to 0
    // and reads the number from index 1.
    if (ScriptByteAt(i) == '#' && (i == 0 || ScriptByteAt(i - 1) == '\n')) {
      return ReadScriptNumber(i + 1);
    }
  }
  return -1;
}

bool ScreensTest::SoundStarted(int id) {
  const int buffer = SoundSlotBuffer(id);
  return buffer >= 0 && PlatSoundBufferPlaying(buffer);
}

void ScreensTest::ForgetSounds() {
  // Only the sounds in kWatched are stopped. A test that asks SoundStarted about another one needs
  // its id added there, or an earlier start that is still playing counts.
  for (int id : kWatched) PlaySoundEffect(id, SoundStop);
}

uint32_t ScreensTest::Pixel(int x, int y) {
  const Surface& b = BackBuffer();
  return b.pixels[static_cast<size_t>(y) * b.width + x];
}

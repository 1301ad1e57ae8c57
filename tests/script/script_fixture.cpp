/*
 * Gives each script test a running engine on flat-coloured sheets, so one pixel read back from the
 * screen tells which picture was drawn. Tests load text, step it through Frame or the loops built
 * on it, then inspect the back buffer, the line surfaces or LineText. Keys and game flags are
 * globals shared with the engine, so SetUp resets them for each test.
 */
#include "script_fixture.h"

#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "script/flags.h"
#include "script/interpreter.h"
#include "script/script.h"
#include "script/text_box.h"
#include "script/tsc_codec.h"

namespace {

void Sheet(int id, int width, int height) {
  // In system memory, so the sheets outlast a simulated loss of the display's surfaces.
  ASSERT_TRUE(MakeGenericSurface(width, height, id, true)) << id;
}

}  // namespace

void ScriptTest::SetUp() {
  ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
  CreateTextFont("");
  Sheet(SurfTextBox, 320, 240);
  FillSurfaceRect({0, 0, 244, 24}, kFramePixel, SurfTextBox);
  FillSurfaceRect({64, 48, 72, 56}, kEqualsPixel, SurfTextBox);
  FillSurfaceRect({152, 48, 244, 80}, kPanelPixel, SurfTextBox);
  FillSurfaceRect({112, 88, 128, 104}, kPointerPixel, SurfTextBox);
  Sheet(SurfFace, 288, 240);
  // Six faces to a row: face 8 lands at x 96, y 48. The 30 faces fill the 288x240 sheet.
  for (int n = 0; n < 30; ++n) {
    const int x = (n % 6) * 48, y = (n / 6) * 48;
    FillSurfaceRect({x, y, x + 48, y + 48}, kFaceBase + n, SurfFace);
  }
  Sheet(SurfArmsImage, 256, 64);
  for (int n = 0; n < 64; ++n) {
    const int x = (n % 16) * 16, y = (n / 16) * 16;
    FillSurfaceRect({x, y, x + 16, y + 16}, kWeaponBase + n, SurfArmsImage);
  }
  Sheet(SurfItemImage, 256, 128);
  // Items are twice as wide as weapons, so eight fit a row: item 13 is at x 160, y 16.
  for (int n = 0; n < 64; ++n) {
    const int x = (n % 8) * 32, y = (n / 8) * 16;
    FillSurfaceRect({x, y, x + 32, y + 16}, kItemBase + n, SurfItemImage);
  }
  ASSERT_TRUE(InitScriptEngine());
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  KeyHeld = KeyTrigger = 0;
  ClearGameFlags();
  ClearSkipFlags();
}

// Undoes SetUp in reverse: the engine goes first and the display last.
void ScriptTest::TearDown() {
  EndScriptEngine();
  ReleaseSurface(SurfFace);
  ReleaseSurface(SurfArmsImage);
  ReleaseSurface(SurfItemImage);
  ReleaseTextFont();
  EndDisplay();
  KeyHeld = KeyTrigger = 0;
}

std::vector<uint8_t> ScrambledFile(const std::string& text) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  ScrambleScript(bytes.data(), bytes.size());
  return bytes;
}

void ScriptTest::Load(const std::string& text) {
  const std::vector<uint8_t> file = ScrambledFile(text);
  ASSERT_TRUE(LoadScriptBytes(file.data(), file.size(), "test.tsc"));
}

void ScriptTest::Begin(const std::string& text, int32_t event) {
  Load(text);
  ASSERT_TRUE(StartEvent(event));
}

int ScriptTest::Frame(KeyBits held) {
  // A key triggers only in the first frame it is held; pressing it again needs a frame without it
  // between.
  KeyTrigger = held & ~held_;
  KeyHeld = held;
  held_ = held;
  const int result = UpdateScript();
  // Cleared after the step and before drawing, so a pixel left from the last frame can't satisfy a
  // check.
  FillRect(GameClipRect, 0);
  DrawTextBox();
  return result;
}

int ScriptTest::Frames(int n, KeyBits held) {
  for (int i = 0; i < n; ++i) {
    const int r = Frame(held);
    if (r != 1) return r;
  }
  return 1;
}

int ScriptTest::FramesUntilMode(int mode, int limit) {
  // The mode is tested before each frame, so 0 means it already held and nothing ran. The test
  // after the loop catches a mode reached by the last frame.
  for (int i = 0; i < limit; ++i) {
    if (CurrentScript.mode == mode) return i;
    Frame();
  }
  return CurrentScript.mode == mode ? limit : -1;
}

uint32_t ScriptTest::ScreenAt(int x, int y) const {
  const Surface& back = BackBuffer();
  return back.pixels[static_cast<size_t>(y) * back.width + x];
}

// Right and bottom are exclusive.
bool ScriptTest::ScreenHas(int left, int top, int right, int bottom, uint32_t pixel) const {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (ScreenAt(x, y) == pixel) return true;
    }
  }
  return false;
}

bool ScriptTest::SlotHasInk(int slot, int first_column, int last_column) const {
  const Surface* s = GetSurface(SurfTextLine0 + slot);
  const uint32_t ink = static_cast<uint32_t>(ToSurfaceColor(kTextColour));
  for (int y = 0; y < s->height; ++y) {
    // A column is 6 pixels wide and last_column is included: column 35 covers x 210 to 215.
    for (int x = first_column * 6; x < (last_column + 1) * 6 && x < s->width; ++x) {
      if (s->pixels[static_cast<size_t>(y) * s->width + x] == ink) return true;
    }
  }
  return false;
}

std::string ScriptTest::Line(int slot) const { return LineText[slot]; }

std::string ScriptTest::MessageLine(int n) const { return LineText[n % 4]; }

/*
 * Lets the player pick one of the destinations in a frame loop of its own. The cursor moves first,
 * which may start a description event, then the script advances, and the picture is built over the
 * captured view. OK and Cancel both go through Leave, which puts the stage's script back and hands
 * out the event, 0 for Cancel.
 */
#include "screens/stage_select.h"

#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/sheet_cell.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "screens/escape_screen.h"
#include "screens/stage_select_list.h"
#include "script/interpreter.h"
#include "script/script.h"
#include "script/text_box.h"

StageSelectScreen StageSelect = {};

namespace {

namespace tb = layout::textbox;

constexpr char kScriptFile[] = "StageSelect.tsc";
constexpr int32_t kTitleStart = 54;
constexpr int32_t kTitleRest = 46;
constexpr int kSoundCursor = 1;

int32_t KeyUnderCursor() {
  const int32_t c = StageSelect.cursor;
  return c >= 0 && c < kStageSelectCount ? StageSelectList[c].key : 0;
}

// Leaving: the stage's script back in place, and the event to go on with.
int Leave(const char* stage_script, int32_t chosen, int32_t* event) {
  StopScript();
  LoadStageScript(stage_script);
  *event = chosen;
  return 1;
}

}  // namespace

int32_t StageDescriptionEvent(int32_t key) {
  return key >= 0 && key < 1000 ? kStageEventBase + key : kStageEventBase;
}

void MoveStageSelectCursor() {
  const int n = StageSelectEntryCount();
  if (n == 0) return;
  bool moved = false;
  if (KeyTrigger & KeyLeft) {
    --StageSelect.cursor;
    moved = true;
  }
  if (KeyTrigger & KeyRight) {
    ++StageSelect.cursor;
    moved = true;
  }
  // With 3 entries, -1 becomes 2 and 3 becomes 0. With a single entry the cursor comes back to it,
  // and the description still restarts.
  if (StageSelect.cursor < 0) StageSelect.cursor = n - 1;
  if (StageSelect.cursor > n - 1) StageSelect.cursor = 0;
  if (moved) {
    StartEvent(StageDescriptionEvent(KeyUnderCursor()));
    PlaySoundEffect(kSoundCursor, SoundPlayOnce);
  }
}

void DrawStageSelect() {
  if (StageSelect.titleY > kTitleRest) --StageSelect.titleY;
  BlitRect(GameClipRect, 128, StageSelect.titleY, tb::StageSelectTitle, SurfTextBox);
  ++StageSelect.blink;
  const int n = StageSelectEntryCount();
  if (n == 0) return;
  // Three destinations start at (320 - 120) / 2 = 100 and stand at 100, 140 and 180.
  const int32_t x0 = StageSelectLeft(n);
  BlitRect(GameClipRect, x0 + 40 * StageSelect.cursor, 64,
           tb::ItemCursor(StageSelect.blink / 2 % 2), SurfTextBox);
  for (int i = 0; i < n; ++i) {
    Rect picture;
    if (SheetCell(SurfStageImage, StageSelectList[i].key, 32, 16, 8, &picture)) {
      BlitRect(GameClipRect, x0 + 40 * i, 64, picture, SurfStageImage);
    }
  }
}

int RunStageSelect(int32_t* event) {
  *event = 0;
  StageSelect.cursor = 0;
  // Must come before the first draw, because each frame is repainted from this picture.
  CaptureScreen(SurfScreenCapture, GameClipRect);
  char stage_script[kScriptNameSize];
  GetScriptName(stage_script);
  LoadScriptFile(kScriptFile);
  StageSelect.titleY = kTitleStart;
  // After a clear the first key is 0, which gives event 1000.
  StartEvent(StageDescriptionEvent(StageSelectList[0].key));

  for (;;) {
    UpdateKeyTrigger();
    if (KeyHeld & KeyBitEscape) {
      const int r = RunEscapeScreen();
      // *event is still 0 on these returns.
      if (r == EscapeQuit || r == EscapeReset) return r;
    }
    MoveStageSelectCursor();
    const int r = UpdateScript();
    if (r == 0 || r == 2) return r;

    BlitRect(GameClipRect, 0, 0, GameClipRect, SurfScreenCapture);
    DrawStageSelect();
    DrawTextBox();

    if (KeyTrigger & KeyOk) {
      const int32_t c = StageSelect.cursor;
      // With an empty list the cursor stays at 0, so OK hands out the event in slot 0, which is 0
      // after a clear.
      const int32_t chosen = c >= 0 && c < kStageSelectCount ? StageSelectList[c].event : 0;
      return Leave(stage_script, chosen, event);
    }
    if (KeyTrigger & KeyCancel) return Leave(stage_script, 0, event);
    DrawFps();
    if (!PresentFrame()) return 0;
  }
}

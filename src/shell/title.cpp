// The title screen and its save-slot chooser.
#include "audio/music.h"
#include "audio/sound.h"
#include "common/frame_stats.h"
#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "player/player.h"
#include "player/status_display.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/stars.h"
#include "save/profile.h"
#include "save/time_record.h"
#include "screens/escape_screen.h"
#include "shell/game.h"
#include "shell/screens_common.h"

namespace {

// Title pieces: sheet, rectangle, position.
struct Piece {
  int sheet;
  Rect rect;
  int x, y;
};
constexpr Piece kVersionLabel = {SurfTextBox, {152, 80, 208, 88}, 100, 216};
constexpr Piece kVersionDot = {SurfTextBox, {152, 88, 208, 96}, 156, 216};
constexpr Piece kLogo = {SurfTitle, {0, 0, 144, 56}, 88, 40};
constexpr Piece kNewGameLabel = {SurfTitle, {144, 0, 192, 16}, 136, 128};
constexpr Piece kContinueLabel = {SurfTitle, {144, 16, 192, 32}, 136, 148};
constexpr Piece kMakerLogo = {SurfMakerLogo, {0, 0, 160, 16}, 80, 192};
constexpr int kVersionNumberX[4] = {140, 156, 172, 188};

// The cursor character beside the labels, by record class: sheet and four frames.
struct Cursor {
  int sheet;
  Rect frames[4];
};
constexpr Cursor kCursors[5] = {
    {SurfMyChar, {{0, 16, 16, 32}, {16, 16, 32, 32}, {0, 16, 16, 32}, {32, 16, 48, 32}}},
    {SurfNpcRegu, {{0, 112, 16, 128}, {16, 112, 32, 128}, {0, 112, 16, 128}, {32, 112, 48, 128}}},
    {SurfNpcRegu, {{64, 80, 80, 96}, {80, 80, 96, 96}, {64, 80, 80, 96}, {96, 80, 112, 96}}},
    {SurfNpcRegu, {{224, 48, 240, 64}, {288, 48, 304, 64}, {224, 48, 240, 64}, {304, 48, 320, 64}}},
    {SurfNpcRegu, {{0, 16, 16, 32}, {32, 16, 48, 32}, {0, 16, 16, 32}, {48, 16, 64, 32}}},
};
constexpr int kCursorX = 116;
constexpr int kCursorY[2] = {127, 147};

// The song for each record class.
constexpr int kClassSongs[5] = {24, 36, 40, 41, 2};
constexpr int kDefaultTitleSong = 24;
constexpr int kConfirmGuardFrames = 10;
constexpr uint32_t kBlackBeforePlayMs = 1000;

void DrawPiece(const Piece& p) { BlitRect(ScreenClipRect, p.x, p.y, p.rect, p.sheet); }

// The record class of a best time t (frames at 50 per second; 0 means no record): the smallest
// threshold passed wins.
int RecordClass(int32_t best) {
  int c = 0;
  if (best != 0) {
    if (best < 18000) c = 1;
    if (best < 15000) c = 2;
    if (best < 12000) c = 3;
    if (best < 9000) c = 4;
  }
  return c;
}

}  // namespace

int RunTitle() {
  ClearCarets();
  ResetStars();
  StopAmbientLoop();
  int animation = 0;
  // Also puts the best time in TimerCounter, for the play-time display drawn when there is one.
  const int32_t best_time = LoadTimeRecord();
  const int record_class = RecordClass(best_time);
  const uint32_t background = static_cast<uint32_t>(ToSurfaceColor(0x050505));
  int version[4] = {0, 0, 0, 0};
  PlatGetFileVersion(version);
  ContinueSelected = ProfileExists() ? 1 : 0;
  ChangeMusic(kClassSongs[record_class]);
  ScreenClipRect.left = 0;
  GameStateFlags = 0;
  SetEquipment(EquipTimer, true);  // so the best time can be drawn
  int wait = 0;

  for (;;) {
    if (wait < kConfirmGuardFrames) ++wait;
    UpdateKeyTrigger();
    bool backed_out = false;
    if (wait >= kConfirmGuardFrames && (KeyTrigger & KeyOk)) {
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      UpdateKeyTrigger();
      if (RunSaveSlotScreen() == 1) {
        ChangeMusic(0);
        if (!ShowBlackFor(kBlackBeforePlayMs)) return ModeQuit;
        return ModeAction;
      }
      wait = 0;
      ChangeMusic(kDefaultTitleSong);
      backed_out = true;
    }
    if (!backed_out && (KeyTrigger & KeyBitEscape)) {
      switch (RunEscapeScreen()) {
        case EscapeQuit:
          return ModeQuit;
        case EscapeReset:
          return ModeOpening;
        default:
          break;
      }
    }
    if (KeyTrigger & (KeyUp | KeyDown)) {
      PlaySoundEffect(SoundTitleCursor, SoundPlayOnce);
      ContinueSelected ^= 1;
    }
    ActCarets();
    if (++animation >= 40) animation = 0;

    MarkFrameDrawStart();
    FillRect(ScreenClipRect, background);
    DrawPiece(kVersionLabel);
    DrawPiece(kVersionDot);
    for (int i = 0; i < 4; ++i) DrawNumber(kVersionNumberX[i], 216, version[i], false);
    DrawPiece(kLogo);
    DrawPiece(kNewGameLabel);
    DrawPiece(kContinueLabel);
    DrawPiece(kMakerLogo);
    const Cursor& cursor = kCursors[record_class];
    BlitRect(ScreenClipRect, kCursorX, kCursorY[ContinueSelected],
             cursor.frames[(animation / 10) % 4], cursor.sheet);
    DrawCarets(0, 0);
    if (best_time != 0) DrawTimer(16, 8);
    DrawFps();
    if (!PresentFrame()) return ModeQuit;
  }
}

namespace {

constexpr Rect kSlotPanel = {240, 0, 320, 64};
constexpr Rect kSlotCursor = {224, 0, 240, 16};
constexpr Rect kBoxTop = {0, 0, 244, 16};
constexpr Rect kBoxBottom = {0, 8, 244, 24};
constexpr Rect kNoProfile = {112, 112, 160, 128};

}  // namespace

namespace {

// The lantern beside a loaded profile shows how the saved player fared: full life, at least
// half of it, or less.
int SlotIconFor(const Player& p) {
  if (p.life >= p.maxLife) return 0;
  return p.life * 2 >= p.maxLife ? 1 : 2;
}

// The preview of a loaded profile: the player, the lantern, the life bar with its number and
// the icons of the weapons carried, in list order.
void DrawProfilePreview() {
  const Player& p = GamePlayer;
  BlitRect(ScreenClipRect, 44, 14, layout::mychar::BodyRight(0), SurfMyChar);
  BlitRect(ScreenClipRect, 127, 16, layout::textbox::SlotIcon(SlotIconFor(p)), SurfTextBox);
  BlitRect(ScreenClipRect, 61, 20, layout::textbox::LifeBarFrame, SurfTextBox);
  Rect fill = layout::textbox::LifeFill;
  fill.left += 24;
  fill.right = fill.left + p.life * 39 / p.maxLife;
  BlitRect(ScreenClipRect, 85, 20, fill, SurfTextBox);
  DrawNumber(52, 20, p.life, true);
  for (int i = 0; i < kWeaponSlotCount && WeaponList[i].type != WeaponNone; ++i) {
    BlitRect(ScreenClipRect, 145 + 17 * i, 16, layout::armsimg::Icon(WeaponList[i].type),
             SurfArmsImage);
  }
}

}  // namespace

// Each slot's profile is loaded for its preview, and with it its stage and song, which play
// while the player chooses.
int RunSaveSlotScreen() {
  int slot = 0;
  SetProfileSlotDigit('1');
  bool loaded = LoadProfile();
  for (;;) {
    if (KeyTrigger & (KeyUp | KeyDown)) {
      if (KeyTrigger & KeyUp) {
        slot = slot == 0 ? 2 : slot - 1;
      } else {
        slot = slot == 2 ? 0 : slot + 1;
      }
      PlaySoundEffect(SoundSlotCursor, SoundPlayOnce);
      SetProfileSlotDigit(static_cast<char>('1' + slot));
      loaded = LoadProfile();
    }
    if (KeyTrigger & KeyBitEscape) {
      PlaySoundEffect(SoundSlotCursor, SoundPlayOnce);
      return 0;
    }
    if (KeyTrigger & (KeyOk | KeyCancel)) {
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      return 1;
    }
    // Drawn over whatever the screen last held.
    MarkFrameDrawStart();
    BlitRect(ScreenClipRect, 112, 120, kSlotPanel, SurfTitle);
    BlitRect(ScreenClipRect, 115, 123 + 19 * slot, kSlotCursor, SurfTitle);
    BlitRect(ScreenClipRect, 38, 8, kBoxTop, SurfTextBox);
    BlitRect(ScreenClipRect, 38, 24, kBoxBottom, SurfTextBox);
    if (loaded) {
      DrawProfilePreview();
    } else {
      BlitRect(ScreenClipRect, 112, 14, kNoProfile, SurfTextBox);
    }
    DrawCarets(0, 0);
    DrawFps();
    if (!PresentFrame()) return 0;
    UpdateKeyTrigger();
  }
}

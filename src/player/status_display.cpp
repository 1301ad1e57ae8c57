#include "player/status_display.h"

#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "player/player.h"
#include "player/weapons.h"

uint8_t ExpFlashCounter = 0;
int32_t TimerCounter = 0;

namespace {

constexpr int32_t kDrainDelay = 30;  // frames the drained part stays before it shrinks
constexpr int32_t kBarWidth = 40;    // life and experience bars, in pixels
constexpr int32_t kSlideRest = 16;   // the strip's offset at rest
constexpr int32_t kSlideStep = 2;    // pixels a frame toward rest
constexpr int32_t kStripY = 16;
constexpr int32_t kIconSize = 16;

// The player's blink frames: bit 1 of the hurt timer.
bool Blinking(bool blink) { return blink && (GamePlayer.hurtTimer & 0x2) != 0; }

void Blit(int x, int y, const Rect& src) { BlitRect(GameClipRect, x, y, src, SurfTextBox); }

// A bar fill `w` pixels wide cut from the left of `full`; nothing at all when w is 0 or less,
// and never wider than the picture.
void BlitFill(int x, int y, const Rect& full, int32_t w) {
  if (w <= 0) return;
  Rect r = full;
  if (w < full.right - full.left) r.right = full.left + w;
  Blit(x, y, r);
}

}  // namespace

void DrawLifeBar(bool blink) {
  if (Blinking(blink)) return;
  Player& p = GamePlayer;
  if (p.lifeBarShown < p.life) p.lifeBarShown = p.life;
  if (p.life < p.lifeBarShown) {
    if (++p.lifeBarTimer > kDrainDelay) --p.lifeBarShown;
  } else {
    p.lifeBarTimer = 0;
  }
  Blit(16, 40, layout::textbox::LifeBarFrame);
  // A maximum of 0 (a bad profile or script) would divide by zero: no fill then.
  if (p.maxLife > 0) {
    BlitFill(40, 40, layout::textbox::DrainFill, p.lifeBarShown * kBarWidth / p.maxLife - 1);
    BlitFill(40, 40, layout::textbox::LifeFill, p.life * kBarWidth / p.maxLife - 1);
  }
  DrawNumber(8, 40, p.lifeBarShown, false);
}

void DrawWeaponStatus(bool blink) {
  if (WeaponListSlide > kSlideRest) {
    WeaponListSlide -= kSlideStep;
  } else if (WeaponListSlide < kSlideRest) {
    WeaponListSlide += kSlideStep;
  }
  const int32_t s = WeaponListSlide;
  // A selection outside the list shows as an empty slot.
  const WeaponSlot* selected = SelectedWeaponSlot();
  const WeaponSlot w = selected != nullptr ? *selected : WeaponSlot();

  if (w.maxAmmo == 0) {
    Blit(s + 48, 16, layout::textbox::NoAmmo);
    Blit(s + 48, 24, layout::textbox::NoAmmo);
  } else {
    DrawNumber(s + 32, 16, w.ammo, false);
    DrawNumber(s + 32, 24, w.maxAmmo, false);
  }
  if (Blinking(blink)) return;

  Blit(s + 32, 24, layout::textbox::AmmoSeparator);
  Blit(s, 32, layout::textbox::LevelLabel);
  DrawNumber(s - 8, 32, w.level, false);
  Blit(s + 24, 32, layout::textbox::ExpFrame);
  const int32_t cap = WeaponExpThreshold(w.type, kWeaponMaxLevel);
  if (w.level == kWeaponMaxLevel && w.exp == cap) {
    Blit(s + 24, 32, layout::textbox::ExpFull);
  } else {
    const int32_t threshold = WeaponExpThreshold(w.type, w.level);
    const int32_t fill = threshold == 0 ? 0 : w.exp * kBarWidth / threshold;
    BlitFill(s + 24, 32, layout::textbox::ExpFill, fill);
  }
  if (GamePlayer.expFlashTimer != 0) {
    const uint8_t before = ExpFlashCounter++;
    if ((before / 2) % 2 == 1) Blit(s + 24, 32, layout::textbox::ExpFlash);
  }
}

void DrawAirMeter(int x, int y) {
  const Player& p = GamePlayer;
  if ((p.equipment & EquipAirTank) || p.airDisplayTimer == 0) return;
  if (p.airDisplayTimer % 6 < 4) DrawNumber(x + 32, y, p.air / 10, false);
  Blit(x, y, p.air % 30 < 11 ? layout::textbox::AirLabelLit : layout::textbox::AirLabel);
}

void DrawWeaponStrip() {
  int32_t n = 0;
  while (n < kWeaponSlotCount && WeaponList[n].type != WeaponNone) ++n;
  if (n == 0) return;
  for (int32_t i = 0; i < n; ++i) {
    // The selected icon at rest lands on 16, the ones after it from 80; the ones before it
    // wrap round to follow the last.
    int32_t p = (i - SelectedWeapon) * kIconSize + WeaponListSlide;
    if (p < 8) {
      p += 48 + kIconSize * n;
    } else if (p > 23) {
      p += 48;
    }
    if (p >= kIconSize * (n - 1) + 72) p -= kIconSize * n + 48;
    if (p > 23 && p < 72) p -= 48;
    const int32_t t = WeaponList[i].type;
    // Types the icon row has no cell for show nothing (the row holds no art past its end).
    if (t < 0 || t >= layout::armsimg::kIconCount) continue;
    BlitRect(GameClipRect, p, kStripY, layout::armsimg::Icon(t), SurfArmsImage);
  }
}

void DrawTimer(int x, int y) {
  if (!(GamePlayer.equipment & EquipTimer)) {
    TimerCounter = 0;
    return;
  }
  const Rect* clock = &layout::textbox::TimerClock;
  if (GameStateFlags & StatePlayerControl) {
    if (TimerCounter < kTimerLimit) ++TimerCounter;
    if (TimerCounter % 30 < 11) clock = &layout::textbox::TimerClockLit;
  }
  Blit(x, y, *clock);
  DrawNumber(x, y, TimerCounter / 3000, false);         // minutes
  DrawNumber(x + 20, y, TimerCounter / 50 % 60, true);  // seconds
  DrawNumber(x + 32, y, TimerCounter / 5 % 10, false);  // tenths
  Blit(x + 30, y, layout::textbox::TimerSeparators);
}

// The status display drawn into the back buffer from painted sheets, so each screen pixel names
// the sheet and the sheet pixel it came from: the life bar and its drain, the weapon's status,
// the air meter, the weapon strip at rest and sliding, and the play timer.
#include "player/status_display.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/weapons.h"
#include "support/test_home.h"

namespace {

std::vector<Rect> g_empty_blits;

void NoteEmptyBlit(int, const Rect& src) {
  if (src.right <= src.left || src.bottom <= src.top) g_empty_blits.push_back(src);
}

class StatusDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
    Paint(SurfTextBox, 256, 160);
    Paint(SurfArmsImage, 224, 16);
    ResetPlayerState();
    InitPlayer();
    ClearWeapons();
    SelectedWeapon = 0;
    GameStateFlags = StateWorldUpdate | StatePlayerControl;
    ExpFlashCounter = 0;
    TimerCounter = 0;
    Clear();
    g_empty_blits.clear();
    SetBlitObserver(NoteEmptyBlit);
  }
  void TearDown() override {
    SetBlitObserver(nullptr);
    ClearWeapons();
    EndDisplay();
    GameStateFlags = 0;
  }

  static void Paint(int id, int width, int height) {
    ASSERT_TRUE(MakeGenericSurface(width, height, id, true));
    Surface* s = GetSurface(id);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) s->pixels[y * width + x] = SheetPixel(id, x, y);
    }
  }
  // Makes a rectangle of a painted sheet transparent but for the pixel (keep_x, keep_y).
  static void Hollow(int id, const Rect& r, int keep_x, int keep_y) {
    Surface* s = GetSurface(id);
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (x != keep_x || y != keep_y) s->pixels[y * s->width + x] = 0;
      }
    }
  }
  static void Clear() {
    for (uint32_t& p : BackBuffer().pixels) p = kUntouched;
  }
  static uint32_t Pixel(int x, int y) {
    const Surface& b = BackBuffer();
    return b.pixels[static_cast<size_t>(y) * b.width + x];
  }
  // Whether the whole picture `src` of sheet `id` shows with its top-left at screen (x, y).
  static bool Shows(int id, const Rect& src, int x, int y) {
    for (int sy = src.top; sy < src.bottom; ++sy) {
      for (int sx = src.left; sx < src.right; ++sx) {
        if (Pixel(x + sx - src.left, y + sy - src.top) != SheetPixel(id, sx, sy)) return false;
      }
    }
    return true;
  }
  static bool Untouched(const Rect& screen) {
    for (int y = screen.top; y < screen.bottom; ++y) {
      for (int x = screen.left; x < screen.right; ++x) {
        if (Pixel(x, y) != kUntouched) return false;
      }
    }
    return true;
  }
  // How many pixels from screen (x, y) rightwards show row `sy` of the TextBox sheet from
  // column `sx` on: the drawn width of a bar fill.
  static int Run(int x, int y, int sx, int sy) {
    int n = 0;
    while (x + n < kScreenWidth && Pixel(x + n, y) == SheetPixel(SurfTextBox, sx + n, sy)) ++n;
    return n;
  }
  // The digit whose cell has its top-left at (x, y), or -1.
  static int DigitAt(int x, int y) {
    for (int d = 0; d < 10; ++d) {
      if (Shows(SurfTextBox, layout::textbox::Digit(d), x, y)) return d;
    }
    return -1;
  }
  // The number in the four cells from (x, y); cells without a digit before the first digit are
  // blank (or covered), after it they end the number. -1 when no digit is there.
  static int NumberAt(int x, int y) {
    int value = -1;
    for (int p = 0; p < 4; ++p) {
      const int d = DigitAt(x + 8 * p, y);
      if (d < 0) {
        if (value >= 0) break;
        continue;
      }
      value = (value < 0 ? 0 : value * 10) + d;
    }
    return value;
  }
  // The x of the icon of weapon type t in the strip, or -1.
  static int IconX(int32_t t) {
    for (int x = 0; x + 16 <= kScreenWidth; ++x) {
      if (Shows(SurfArmsImage, layout::armsimg::Icon(t), x, 16)) return x;
    }
    return -1;
  }
  static void SetLife(int life, int max, int shown) {
    GamePlayer.life = static_cast<int16_t>(life);
    GamePlayer.maxLife = static_cast<int16_t>(max);
    GamePlayer.lifeBarShown = shown;
  }
  static void GiveWeapons(std::initializer_list<int32_t> types) {
    int i = 0;
    for (int32_t t : types) WeaponList[i++] = {t, 1, 0, 0, 0};
  }

  TestHome home_;
};

// After a hit the drained part stays 30 frames, then shrinks a point a frame down to the life;
// the number shows the drained value all along.
TEST_F(StatusDisplayTest, DrainStaysThirtyFramesThenShrinksWithTheNumber) {
  SetLife(4, 10, 10);
  for (int frame = 1; frame <= 40; ++frame) {
    Clear();
    DrawLifeBar(false);
    const int shown = frame <= 30 ? 10 : (10 - (frame - 30) > 4 ? 10 - (frame - 30) : 4);
    ASSERT_EQ(GamePlayer.lifeBarShown, shown) << "frame " << frame;
    EXPECT_EQ(NumberAt(8, 40), shown) << "frame " << frame;
    EXPECT_EQ(Pixel(16, 40), SheetPixel(SurfTextBox, 0, 40)) << "the frame at (16, 40)";
    const int life_w = 4 * 40 / 10 - 1;
    EXPECT_EQ(Run(40, 40, 0, 24), life_w) << "frame " << frame;
    // The drained part shows right of the life, up to its own width.
    const int drain_w = shown * 40 / 10 - 1;
    EXPECT_EQ(Run(40 + life_w, 40, life_w, 32), drain_w - life_w) << "frame " << frame;
  }
  EXPECT_EQ(GamePlayer.lifeBarTimer, 0) << "reset once the bar has caught up";
}

// Healing shows at once, bar and number.
TEST_F(StatusDisplayTest, HealingJumpsUpAtOnce) {
  SetLife(9, 10, 4);
  GamePlayer.lifeBarTimer = 12;
  DrawLifeBar(false);
  EXPECT_EQ(GamePlayer.lifeBarShown, 9);
  EXPECT_EQ(GamePlayer.lifeBarTimer, 0);
  EXPECT_EQ(NumberAt(8, 40), 9);
  EXPECT_EQ(Run(40, 40, 0, 24), 35);
}

// Fill widths of 0 or less draw nothing, and a maximum of 0 divides by nothing.
TEST_F(StatusDisplayTest, EmptyFillsAreNotDrawn) {
  struct Case {
    int life, max, want_life_w;
  };
  const Case cases[] = {{10, 10, 39}, {1, 40, 0}, {0, 3, 0}, {5, 0, 0}, {2, 3, 25}};
  for (const Case& c : cases) {
    Clear();
    g_empty_blits.clear();
    SetLife(c.life, c.max, c.life);
    DrawLifeBar(false);
    EXPECT_EQ(Run(40, 40, 0, 24), c.want_life_w) << c.life << "/" << c.max;
    EXPECT_EQ(NumberAt(8, 40), c.life) << c.life << "/" << c.max;
    EXPECT_TRUE(g_empty_blits.empty()) << c.life << "/" << c.max << ": an empty rectangle drawn";
  }
  // No experience: no fill either.
  GiveWeapons({2});
  Clear();
  DrawWeaponStatus(false);
  EXPECT_TRUE(g_empty_blits.empty());
  EXPECT_EQ(Run(40, 32, 0, 80), 0) << "no experience fill";
}

// Blink 1 hides the life bar and the weapon's lower half on the frames bit 1 of hurtTimer is set;
// the ammunition always shows, and a hidden life bar does not advance its drain.
TEST_F(StatusDisplayTest, BlinkHidesOnTheBlinkFramesOnly) {
  struct Case {
    bool blink;
    uint8_t hurt;
    bool hidden;
  };
  const Case cases[] = {{true, 2, true},  {true, 3, true},  {true, 6, true},   {true, 1, false},
                        {true, 4, false}, {true, 0, false}, {false, 2, false}, {false, 3, false}};
  GiveWeapons({2});
  WeaponList[0].maxAmmo = 50;
  WeaponList[0].ammo = 12;
  WeaponListSlide = 16;
  for (const Case& c : cases) {
    Clear();
    SetLife(2, 10, 5);
    GamePlayer.lifeBarTimer = 0;
    GamePlayer.hurtTimer = c.hurt;
    DrawLifeBar(c.blink);
    DrawWeaponStatus(c.blink);
    const std::string what = std::to_string(c.blink) + " hurt " + std::to_string(c.hurt);
    EXPECT_EQ(Untouched({8, 40, 80, 48}), c.hidden) << what;
    EXPECT_EQ(GamePlayer.lifeBarTimer, c.hidden ? 0 : 1) << what;
    EXPECT_EQ(Shows(SurfTextBox, layout::textbox::LevelLabel, 16, 32), !c.hidden) << what;
    EXPECT_EQ(Shows(SurfTextBox, layout::textbox::ExpFrame, 40, 32), !c.hidden) << what;
    EXPECT_EQ(NumberAt(48, 16), 12) << what;
  }
}

// Ammunition numbers or the dashes, the separator, the level and the bar, all moved by the
// strip's slide, which heads 2 pixels a frame for 16.
TEST_F(StatusDisplayTest, WeaponStatusFollowsTheSlide) {
  GiveWeapons({5, 2});
  WeaponList[0] = {5, 2, 3, 10, 7};
  WeaponList[1] = {2, 1, 0, 0, 0};
  WeaponListSlide = 32;
  DrawWeaponStatus(false);
  EXPECT_EQ(WeaponListSlide, 30);
  EXPECT_EQ(NumberAt(62, 16), 7);
  EXPECT_EQ(NumberAt(62, 24), 10);
  EXPECT_TRUE(Pixel(62, 24) == SheetPixel(SurfTextBox, 72, 48)) << "separator over the max";
  EXPECT_TRUE(Shows(SurfTextBox, layout::textbox::LevelLabel, 30, 32));
  EXPECT_EQ(NumberAt(22, 32), 2);
  // Level 2 of the missile: 3 of 20, 3 * 40 / 20 = 6 pixels.
  EXPECT_EQ(Run(54, 32, 0, 80), 6);

  for (int32_t from : {0, 16, 32}) {
    WeaponListSlide = from;
    int frames = 0;
    while (WeaponListSlide != 16 && frames < 20) {
      DrawWeaponStatus(false);
      ++frames;
    }
    EXPECT_EQ(frames, from == 16 ? 0 : 8) << "from " << from;
    DrawWeaponStatus(false);
    EXPECT_EQ(WeaponListSlide, 16) << "stays at rest";
  }

  // Unlimited ammunition: the dashes twice, at rest.
  SelectedWeapon = 1;
  Clear();
  DrawWeaponStatus(false);
  EXPECT_TRUE(Shows(SurfTextBox, layout::textbox::NoAmmo, 64, 16));
  EXPECT_TRUE(Shows(SurfTextBox, layout::textbox::NoAmmo, 64, 24));
  EXPECT_EQ(NumberAt(48, 16), -1);
}

// The full picture only for a level-3 weapon exactly at its cap; otherwise the fill, cut to
// exp * 40 / threshold and never past the bar.
TEST_F(StatusDisplayTest, ExperienceBarFullOnlyAtTheCapOfLevelThree) {
  struct Case {
    int32_t type, level, exp;
    bool full;
    int fill;
  };
  const Case cases[] = {
      {2, 3, 10, true, 0},    // beam: cap 10
      {2, 3, 9, false, 36},   // one short
      {2, 3, 11, false, 40},  // past the cap: the whole bar, not the full picture
      {2, 2, 20, false, 40},  // level 2 at its threshold is not the cap
      {2, 1, 5, false, 20},   // level 1 of 10
      {9, 3, 0, true, 0},     // the blade's cap is 0
      {9, 1, 0, false, 0},
  };
  WeaponListSlide = 16;
  for (const Case& c : cases) {
    WeaponList[0] = {c.type, c.level, c.exp, 0, 0};
    Clear();
    g_empty_blits.clear();
    DrawWeaponStatus(false);
    const std::string what = std::to_string(c.type) + " level " + std::to_string(c.level) +
                             " exp " + std::to_string(c.exp);
    EXPECT_EQ(Shows(SurfTextBox, layout::textbox::ExpFull, 40, 32), c.full) << what;
    if (!c.full) {
      EXPECT_EQ(Run(40, 32, 0, 80), c.fill) << what;
      if (c.fill < 40) {
        EXPECT_EQ(Pixel(40 + c.fill, 32), SheetPixel(SurfTextBox, c.fill, 72)) << what;
      }
    }
    EXPECT_EQ(NumberAt(8, 32), c.level) << what;
    EXPECT_TRUE(g_empty_blits.empty()) << what;
  }
}

// While expFlashTimer runs, the counter advances once a frame and the flash shows when its
// value before the step, halved, is odd; otherwise the counter stands still.
TEST_F(StatusDisplayTest, ExperienceFlashEveryOtherPairOfFrames) {
  GiveWeapons({2});
  WeaponListSlide = 16;
  GamePlayer.expFlashTimer = 30;
  const bool want[] = {false, false, true, true, false, false, true, true};
  for (int i = 0; i < 8; ++i) {
    Clear();
    DrawWeaponStatus(false);
    EXPECT_EQ(Shows(SurfTextBox, layout::textbox::ExpFlash, 40, 32), want[i]) << "frame " << i;
  }
  EXPECT_EQ(ExpFlashCounter, 8);
  GamePlayer.expFlashTimer = 0;
  Clear();
  DrawWeaponStatus(false);
  EXPECT_EQ(ExpFlashCounter, 8);
  EXPECT_FALSE(Shows(SurfTextBox, layout::textbox::ExpFlash, 40, 32));
}

// The air meter: air / 10 on four frames of six, the lit label while air % 30 < 11, nothing
// with the air tank or while the meter is not shown.
TEST_F(StatusDisplayTest, AirMeterNumberAndLitLabel) {
  struct Case {
    uint32_t equipment;
    int32_t display, air;
    bool drawn, number, lit;
  };
  const Case cases[] = {
      {0, 1, 925, true, true, false},
      {0, 3, 910, true, true, true},
      {0, 4, 900, true, false, true},
      {0, 5, 911, true, false, false},
      {0, 6, 1000, true, true, true},
      {0, 0, 500, false, false, false},
      {EquipAirTank, 1, 500, false, false, false},
  };
  for (const Case& c : cases) {
    Clear();
    GamePlayer.equipment = c.equipment;
    GamePlayer.airDisplayTimer = c.display;
    GamePlayer.air = c.air;
    DrawAirMeter(120, 104);
    const std::string what = std::to_string(c.display) + " air " + std::to_string(c.air);
    if (!c.drawn) {
      EXPECT_TRUE(Untouched({0, 0, kScreenWidth, kScreenHeight})) << what;
      continue;
    }
    EXPECT_EQ(NumberAt(152, 104), c.number ? c.air / 10 : -1) << what;
    EXPECT_TRUE(Shows(SurfTextBox, c.lit ? layout::textbox::AirLabelLit : layout::textbox::AirLabel,
                      120, 104))
        << what;
  }
}

// At rest the selected icon is at 16 and the others follow from 80 in list order, continuing
// after the last with the first; every list length and selection.
TEST_F(StatusDisplayTest, WeaponStripAtRest) {
  WeaponListSlide = 16;
  for (int n = 1; n <= kWeaponSlotCount; ++n) {
    for (int sel = 0; sel < n; ++sel) {
      ClearWeapons();
      WeaponListSlide = 16;
      for (int i = 0; i < n; ++i) WeaponList[i] = {i + 1, 1, 0, 0, 0};
      SelectedWeapon = sel;
      Clear();
      DrawWeaponStrip();
      for (int i = 0; i < n; ++i) {
        const int after = ((i - sel - 1) % n + n) % n;  // place among the others
        const int want = i == sel ? 16 : 80 + 16 * after;
        EXPECT_EQ(IconX(i + 1), want) << n << " weapons, selected " << sel << ", slot " << i;
      }
    }
  }
  ClearWeapons();
  Clear();
  DrawWeaponStrip();
  EXPECT_TRUE(Untouched({0, 16, kScreenWidth, 32})) << "no weapons, no strip";
}

// Selecting the next weapon (slide 32) brings the new one in from the right over 8 frames, the
// previous (slide 0) from the left; the status pass moves the slide before the strip draws.
TEST_F(StatusDisplayTest, WeaponStripSlidesIn) {
  struct Case {
    int32_t slide;
    int want[8];
  };
  const Case cases[] = {{32, {78, 76, 74, 72, 22, 20, 18, 16}},
                        {0, {114, 116, 118, 8, 10, 12, 14, 16}}};
  for (const Case& c : cases) {
    ClearWeapons();
    GiveWeapons({1, 2, 3, 4});
    SelectedWeapon = 1;
    WeaponListSlide = c.slide;
    for (int frame = 0; frame < 8; ++frame) {
      Clear();
      DrawWeaponStatus(false);
      DrawWeaponStrip();
      EXPECT_EQ(IconX(2), c.want[frame]) << "slide from " << c.slide << ", frame " << frame;
    }
    EXPECT_EQ(IconX(3), 80);
    EXPECT_EQ(IconX(1), 112);
  }
}

// The timer: minutes, two-digit seconds and tenths at 50 frames a second; it counts only with
// the timer equipment and the player in control, and stops at 300000 frames (100:00.0).
TEST_F(StatusDisplayTest, TimerCountsWithTheEquipmentAndStopsAtOneHundredMinutes) {
  // The separators lie over the digits: only one of their pixels, between two cells, is kept.
  Hollow(SurfTextBox, layout::textbox::TimerSeparators, 130, 104);
  // The time as drawn at (16, 8): minutes in cells 16-40, seconds at 52 and 60, tenths at 72.
  auto shown = [] {
    return std::to_string(NumberAt(16, 8)) + ":" + std::to_string(DigitAt(52, 8)) +
           std::to_string(DigitAt(60, 8)) + "." + std::to_string(DigitAt(72, 8));
  };

  TimerCounter = 500;
  DrawTimer(16, 8);
  EXPECT_EQ(TimerCounter, 0) << "without the timer the count is dropped";
  EXPECT_TRUE(Untouched({0, 0, kScreenWidth, kScreenHeight}));

  GamePlayer.equipment = EquipTimer;
  TimerCounter = 3000 * 12 + 50 * 7 + 5 * 3 - 1;
  Clear();
  DrawTimer(16, 8);
  EXPECT_EQ(TimerCounter, 36365);
  EXPECT_EQ(shown(), "12:07.3");
  EXPECT_EQ(Pixel(48, 8), SheetPixel(SurfTextBox, 130, 104)) << "the separators at x + 30";
  // 36365 % 30 = 5: lit.
  EXPECT_TRUE(Shows(SurfTextBox, layout::textbox::TimerClockLit, 16, 8));

  // Lit while the count, after its step, leaves less than 11 divided by 30.
  struct Lit {
    int32_t before;
    bool lit;
  };
  for (const Lit& l : {Lit{29, true}, Lit{39, true}, Lit{40, false}, Lit{58, false}}) {
    TimerCounter = l.before;
    Clear();
    DrawTimer(16, 8);
    EXPECT_EQ(Shows(SurfTextBox, layout::textbox::TimerClockLit, 16, 8), l.lit) << l.before;
    EXPECT_EQ(Shows(SurfTextBox, layout::textbox::TimerClock, 16, 8), !l.lit) << l.before;
  }

  TimerCounter = kTimerLimit - 1;
  for (int i = 0; i < 3; ++i) DrawTimer(16, 8);
  EXPECT_EQ(TimerCounter, kTimerLimit);
  Clear();
  DrawTimer(16, 8);
  EXPECT_EQ(shown(), "100:00.0");

  // Without control: shown with the plain clock, not counted.
  GameStateFlags = StateWorldUpdate;
  TimerCounter = 3000 * 2 + 20;
  Clear();
  DrawTimer(16, 8);
  EXPECT_EQ(TimerCounter, 6020);
  EXPECT_EQ(shown(), "2:00.4");
  EXPECT_TRUE(Shows(SurfTextBox, layout::textbox::TimerClock, 16, 8));
}

}  // namespace

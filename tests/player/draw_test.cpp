// The sprite: which animation frame each state picks, which rectangles of the MyChar, Arms and
// Caret sheets are drawn where, and the blinking.
#include "audio/sound.h"
#include "graphics/surface.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/weapons.h"

namespace {

class DrawTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ScreenClipRect = {0, 0, kScreenWidth, kScreenHeight};
  }
  static uint32_t Pixel(int x, int y) {
    const Surface& b = BackBuffer();
    return b.pixels[static_cast<size_t>(y) * b.width + x];
  }
  static void Clear() {
    for (uint32_t& p : BackBuffer().pixels) p = kUntouched;
  }
  // Whether the 16 x 16 (or w x h) picture at (left, top) of sheet `id` shows at screen (x, y).
  static bool Shows(int id, int left, int top, int x, int y, int w = 16, int h = 16) {
    return Pixel(x, y) == SheetPixel(id, left, top) &&
           Pixel(x + w - 1, y + h - 1) == SheetPixel(id, left + w - 1, top + h - 1);
  }
};

TEST_F(DrawTest, AnimationFramesForEachState) {
  struct Case {
    const char* name;
    uint32_t hit;
    uint8_t status;
    KeyBits held;
    int32_t look_up, look_down, vy;
    int32_t frame, column;
  };
  const Case cases[] = {
      {"standing", HitFloor, 0, 0, 0, 0, 0, 0, 0},
      {"inspecting", HitFloor, StatusInspecting, 0, 0, 0, 0, 11, 7},
      {"looking up", HitFloor, 0, Up(), 0, 0, 0, 5, 3},
      {"walking", HitFloor, 0, Right(), 0, 0, 0, 1, 1},
      {"walking looking up", HitFloor, 0, Right() | Up(), 0, 0, 0, 6, 4},
      {"up in the air", 0, 0, 0, 1, 0, 0, 6, 4},
      {"down in the air", 0, 0, 0, 0, 1, 0, 10, 6},
      {"falling", 0, 0, 0, 0, 0, 1, 1, 1},
      {"rising", 0, 0, 0, 0, 0, -1, 3, 2},
      {"at the top", 0, 0, 0, 0, 0, 0, 3, 2},
  };
  for (int32_t direction : {DirLeft, DirRight}) {
    for (const Case& c : cases) {
      InitPlayer();
      GamePlayer.direction = direction;
      GamePlayer.hitFlags = c.hit;
      GamePlayer.status |= c.status;
      GamePlayer.lookUp = c.look_up;
      GamePlayer.lookDown = c.look_down;
      GamePlayer.vy = c.vy;
      KeyHeld = c.held;
      AnimatePlayer(true);
      EXPECT_EQ(GamePlayer.animFrame, c.frame) << c.name;
      const int32_t top = direction == DirLeft ? 0 : 16;
      const Rect want = {16 * c.column, top, 16 * c.column + 16, top + 16};
      EXPECT_EQ(GamePlayer.spriteRect.left, want.left) << c.name;
      EXPECT_EQ(GamePlayer.spriteRect.top, want.top) << c.name;
      EXPECT_EQ(GamePlayer.spriteRect.right, want.right) << c.name;
      EXPECT_EQ(GamePlayer.spriteRect.bottom, want.bottom) << c.name;
    }
  }
  // Without control the keys do not walk him.
  InitPlayer();
  GamePlayer.hitFlags = HitFloor;
  KeyHeld = Right();
  AnimatePlayer(false);
  EXPECT_EQ(GamePlayer.animFrame, 0);
}

// A walk frame lasts five frames; a footstep sounds on frames 2 and 4 (7 and 9 looking up).
TEST_F(DrawTest, WalkCyclesAndFootsteps) {
  struct Case {
    KeyBits held;
    int32_t frames[8];  // the frame after calls 1, 5, 10, 15, 20, 25, 30, 35
  };
  const Case cases[] = {{Right(), {1, 2, 3, 4, 1, 2, 3, 4}},
                        {Right() | Up(), {6, 7, 8, 9, 6, 7, 8, 9}}};
  for (const Case& c : cases) {
    InitPlayer();
    GamePlayer.hitFlags = HitFloor;
    KeyHeld = c.held;
    int footsteps = 0, sample = 0;
    for (int call = 1; call <= 35; ++call) {
      Silence();
      AnimatePlayer(true);
      footsteps += Started(SoundFootstep);
      if (call == 1 || call % 5 == 0) {
        EXPECT_EQ(GamePlayer.animFrame, c.frames[sample]) << "call " << call;
        ++sample;
      }
    }
    EXPECT_EQ(footsteps, 4);
    EXPECT_TRUE(GamePlayer.status & StatusWalking);
    // Stopping plays one more.
    KeyHeld = 0;
    Silence();
    AnimatePlayer(true);
    EXPECT_TRUE(Started(SoundFootstep));
    EXPECT_FALSE(GamePlayer.status & StatusWalking);
  }
}

TEST_F(DrawTest, HeldWeaponRectangles) {
  struct Case {
    int32_t type, direction, up, down, frame;
    Rect want;
  };
  const Case cases[] = {
      {0, DirLeft, 0, 0, 0, {0, 0, 24, 16}},
      {0, DirRight, 0, 0, 0, {0, 16, 24, 32}},
      {2, DirLeft, 0, 0, 0, {48, 0, 72, 16}},
      {2, DirRight, 1, 0, 5, {48, 48, 72, 64}},
      {2, DirLeft, 0, 1, 10, {48, 64, 72, 80}},
      {2, DirRight, 0, 1, 10, {48, 80, 72, 96}},
      {12, DirLeft, 1, 1, 0, {288, 32, 312, 48}},
      {13, DirLeft, 0, 0, 0, {0, 96, 24, 112}},
      {14, DirRight, 0, 0, 0, {24, 112, 48, 128}},
      // Frames 1, 3, 6 and 8 drop the top edge a pixel.
      {2, DirLeft, 0, 0, 1, {48, 1, 72, 16}},
      {2, DirLeft, 0, 0, 3, {48, 1, 72, 16}},
      {2, DirRight, 1, 0, 6, {48, 49, 72, 64}},
      {2, DirRight, 1, 0, 8, {48, 49, 72, 64}},
      {2, DirLeft, 0, 0, 2, {48, 0, 72, 16}},
  };
  for (const Case& c : cases) {
    const Rect r = HeldWeaponRect(c.type, c.direction, c.up, c.down, c.frame);
    EXPECT_TRUE(r.left == c.want.left && r.top == c.want.top && r.right == c.want.right &&
                r.bottom == c.want.bottom)
        << "type " << c.type << " frame " << c.frame << ": " << r.left << "," << r.top << ","
        << r.right << "," << r.bottom;
  }
}

TEST_F(DrawTest, TheBodyAndTheWeaponAtTheirPlaces) {
  struct Case {
    const char* name;
    int32_t direction, look_up, look_down;
    uint32_t equipment;
    int body_left, body_top;
    int arms_dx, arms_dy;     // from the body's corner
    int arms_left, arms_top;  // on the Arms sheet
    int arms_probe;           // a column of the weapon the body does not cover
  };
  const Case cases[] = {
      {"right", DirRight, 0, 0, 0, 0, 16, 0, 0, 0, 16, 20},
      {"left", DirLeft, 0, 0, 0, 0, 0, -8, 0, 0, 0, 0},
      {"right, up", DirRight, 1, 0, 0, 64, 16, 0, -4, 0, 49, 20},  // frame 6 bobs
      {"left, down", DirLeft, 0, 1, 0, 96, 0, -8, 4, 0, 64, 0},
      {"disguised", DirRight, 0, 0, EquipDisguise, 0, 48, 0, 0, 0, 16, 20},
  };
  // The player's and the camera's positions become pixels separately: 100 px + 700 subpixels
  // less 300 subpixels is pixel 101 here, where the difference would give 100.
  const int32_t x = 0x1000 + 100 * kPx + 700, y = 0x1000 + 60 * kPx + 700;
  const int32_t cam_x = 300, cam_y = 300;
  const int bx = 101, by = 61;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    InitPlayer();
    GamePlayer.x = x;
    GamePlayer.y = y;
    GamePlayer.direction = c.direction;
    GamePlayer.lookUp = c.look_up;
    GamePlayer.lookDown = c.look_down;
    GamePlayer.equipment = c.equipment;
    GamePlayer.hitFlags = c.look_up || c.look_down ? 0u : uint32_t{HitFloor};
    KeyHeld = 0;
    AnimatePlayer(true);
    DrawPlayer(cam_x, cam_y);
    EXPECT_TRUE(Shows(SurfMyChar, c.body_left, c.body_top, bx, by));
    EXPECT_EQ(Pixel(bx - 9, by + 8), kUntouched);
    EXPECT_EQ(Pixel(bx + 8, by + 21), kUntouched);
    // The weapon: a pixel of it beside the body, at its row.
    const int probe_x = bx + c.arms_dx + c.arms_probe;
    EXPECT_EQ(Pixel(probe_x, by + c.arms_dy + 2),
              SheetPixel(SurfArms, c.arms_left + c.arms_probe, c.arms_top + 2));
  }
}

// A slot holding a number outside the weapon table (a damaged save, a wild script) is held as no
// weapon at all, not as whatever lies at that place of the Arms sheet.
TEST_F(DrawTest, AWeaponTypeOutsideTheTableIsHeldAsNone) {
  for (int32_t type : {14, 26, 99, -2}) {
    InitPlayer();
    ClearWeapons();
    WeaponList[0] = {type, 1, 0, 0, 0};
    SelectedWeapon = 0;
    GamePlayer.hitFlags = HitFloor;
    AnimatePlayer(true);
    DrawPlayer(0, 0);
    EXPECT_EQ(GamePlayer.weaponRect.left, 0) << type;
    EXPECT_EQ(GamePlayer.weaponRect.top, 16) << type;
  }
  ClearWeapons();
}

// While hurt the body blinks off when bit 1 of hurtTimer is set; the weapon stays.
TEST_F(DrawTest, TheBodyBlinksWhileHurt) {
  for (uint8_t hurt : {0, 1, 2, 3, 4, 5, 6, 7, 128}) {
    Clear();
    InitPlayer();
    GamePlayer.x = 0x1000 + 100 * kPx;
    GamePlayer.y = 0x1000 + 60 * kPx;
    GamePlayer.hurtTimer = hurt;
    GamePlayer.hitFlags = HitFloor;
    AnimatePlayer(true);
    DrawPlayer(0, 0);
    const bool body = (hurt & 2) == 0;
    EXPECT_EQ(Pixel(100, 60) == SheetPixel(SurfMyChar, 0, 16), body) << int(hurt);
    EXPECT_EQ(Pixel(100, 60) == SheetPixel(SurfArms, 0, 16), !body) << int(hurt);
    EXPECT_EQ(Pixel(120, 62), SheetPixel(SurfArms, 20, 18)) << int(hurt);
  }
}

// The air bubble of the air tank under water and of free flight, alternating every two frames.
TEST_F(DrawTest, TheAirBubble) {
  struct Case {
    uint32_t equipment, hit;
    int32_t mode;
    bool bubble;
  };
  const Case cases[] = {{EquipAirTank, HitWater, MoveNormal, true},
                        {EquipAirTank, 0, MoveNormal, false},
                        {0, HitWater, MoveNormal, false},
                        {0, 0, MoveFree, true}};
  for (const Case& c : cases) {
    InitPlayer();
    GamePlayer.x = 100 * kPx;
    GamePlayer.y = 60 * kPx;
    GamePlayer.equipment = c.equipment;
    GamePlayer.hitFlags = c.hit;
    GamePlayer.moveMode = c.mode;
    AnimatePlayer(true);
    for (int frame = 1; frame <= 4; ++frame) {
      Clear();
      DrawPlayer(0, 0);
      EXPECT_EQ(GamePlayer.bubbleFrame, frame);
      const int left = (frame / 2) % 2 == 0 ? 56 : 80;
      EXPECT_EQ(Shows(SurfCaret, left, 96, 88, 48, 24, 24), c.bubble) << frame;
    }
  }
}

TEST_F(DrawTest, NothingIsDrawnOfAHiddenOrInactivePlayer) {
  for (uint8_t status : {uint8_t{0}, uint8_t{StatusActive | StatusHidden}}) {
    Clear();
    InitPlayer();
    GamePlayer.status = status;
    GamePlayer.x = 100 * kPx;
    GamePlayer.y = 60 * kPx;
    DrawPlayer(0, 0);
    for (uint32_t p : BackBuffer().pixels) ASSERT_EQ(p, kUntouched);
  }
}

}  // namespace

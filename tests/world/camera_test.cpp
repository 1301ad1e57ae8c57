// The camera: the glide toward its target, the bounds of the map, the two quakes.
#include <gtest/gtest.h>

#include <vector>

#include "common/random.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/world_fixture.h"

namespace {

constexpr int32_t kPx = 512;

class CameraTest : public WorldTest {
 protected:
  void UseMap(int w, int h) { LoadMap(w, h, std::vector<uint8_t>(w * h, 0), {}); }
  // Target coordinates that put the camera's corner at (x, y) pixels.
  static int32_t CornerX(int x) { return x * kPx + kCameraCentreX; }
  static int32_t CornerY(int y) { return y * kPx + kCameraCentreY; }
  int32_t target_x_ = 0;
  int32_t target_y_ = 0;
};

TEST_F(CameraTest, GlidesAFractionOfTheDistanceAndFollowsAMovingTarget) {
  UseMap(200, 200);
  PlaceCamera(CornerX(1000), CornerY(1000));
  ASSERT_EQ(GameCamera.x, 1000 * kPx);
  target_x_ = CornerX(1160);  // 160 pixels to the right
  target_y_ = CornerY(1000);
  FollowTarget(&target_x_, &target_y_, 16);
  UpdateCamera();
  EXPECT_EQ(GameCamera.x, 1010 * kPx) << "a sixteenth of 160 pixels";
  EXPECT_EQ(GameCamera.y, 1000 * kPx);

  // Left alone, it closes in and stops short by less than the wait, in units.
  int32_t previous = GameCamera.x;
  for (int i = 0; i < 400; ++i) {
    UpdateCamera();
    EXPECT_GE(GameCamera.x, previous);
    previous = GameCamera.x;
  }
  EXPECT_GT(target_x_ - kCameraCentreX - GameCamera.x, -1);
  EXPECT_LT(target_x_ - kCameraCentreX - GameCamera.x, 16);

  // A target moving 2 pixels a frame is trailed by 32 pixels (2 = lag / 16), within the
  // rounding of one step, measured when it has moved and the camera is about to follow; the
  // pointer is read anew every frame.
  int32_t lag_x = 0, lag_y = 0;
  for (int i = 0; i < 300; ++i) {
    target_x_ -= 2 * kPx;
    target_y_ += 1 * kPx;
    lag_x = GameCamera.x - (target_x_ - kCameraCentreX);
    lag_y = (target_y_ - kCameraCentreY) - GameCamera.y;
    UpdateCamera();
  }
  EXPECT_GE(lag_x, 32 * kPx);
  EXPECT_LE(lag_x, 32 * kPx + 16);
  EXPECT_GE(lag_y, 16 * kPx);
  EXPECT_LE(lag_y, 16 * kPx + 16);
}

// The view runs from the centre of the first tile to the centre of the last: a 30 x 20 map
// allows x 0-144 and y 0-64 pixels.
TEST_F(CameraTest, StaysInsideTheMap) {
  UseMap(30, 20);
  struct Case {
    int32_t target_x, target_y;  // corner the target asks for, in units
    int32_t x, y;                // where the camera ends, in units
  };
  const Case cases[] = {
      {-5000 * kPx, -5000 * kPx, 0, 0},
      {5000 * kPx, 5000 * kPx, 144 * kPx, 64 * kPx},
      {100 * kPx, 30 * kPx, 100 * kPx, 30 * kPx},
      {-300, -511, -300, -511},  // -1 to -511 units draw as pixel 0 and are left alone
      {-512, -1024, 0, 0},
      {144 * kPx + 1, 64 * kPx + 1, 144 * kPx, 64 * kPx},
  };
  for (const Case& c : cases) {
    target_x_ = c.target_x + kCameraCentreX;
    target_y_ = c.target_y + kCameraCentreY;
    FollowTarget(&target_x_, &target_y_, 1);
    UpdateCamera();
    int32_t x = 0, y = 0;
    GetCameraPosition(&x, &y);
    EXPECT_EQ(x, c.x) << c.target_x;
    EXPECT_EQ(y, c.y) << c.target_y;
    PlaceCamera(target_x_, target_y_);
    EXPECT_EQ(GameCamera.x, c.x) << "placed, " << c.target_x;
    EXPECT_EQ(GameCamera.y, c.y) << "placed, " << c.target_y;
  }
}

// A map narrower than 21 tiles (or lower than 16) pins the camera at its negative upper bound.
TEST_F(CameraTest, SmallMapPinsTheCamera) {
  UseMap(20, 15);
  for (int32_t t : {-100000 * kPx, 0, 100000 * kPx}) {
    target_x_ = t;
    target_y_ = t;
    FollowTarget(&target_x_, &target_y_, 4);
    for (int i = 0; i < 3; ++i) UpdateCamera();
    EXPECT_EQ(GameCamera.x, -16 * kPx);
    EXPECT_EQ(GameCamera.y, -16 * kPx);
  }
}

TEST_F(CameraTest, WaitBelowOneJumpsAndNoTargetHolds) {
  UseMap(100, 100);
  for (int32_t wait : {0, -3}) {
    GameCamera.x = GameCamera.y = 0;
    target_x_ = CornerX(200);
    target_y_ = CornerY(100);
    FollowTarget(&target_x_, &target_y_, wait);
    EXPECT_EQ(GameCamera.wait, 1) << wait;
    UpdateCamera();
    EXPECT_EQ(GameCamera.x, 200 * kPx) << wait;
    EXPECT_EQ(GameCamera.y, 100 * kPx) << wait;
  }
  GameCamera.wait = 0;  // a wait stored by other means still never divides by zero
  UpdateCamera();
  EXPECT_EQ(GameCamera.x, 200 * kPx);

  FollowTarget(nullptr, nullptr, 8);
  GameCamera.x = 50 * kPx;
  GameCamera.y = 5000 * kPx;
  UpdateCamera();
  EXPECT_EQ(GameCamera.x, 50 * kPx);
  EXPECT_EQ(GameCamera.y, ((100 - 1) * 16 - 240) * kPx) << "still kept inside the map";

  // Far targets do not overflow the step.
  target_x_ = INT32_MAX;
  target_y_ = INT32_MIN;
  FollowTarget(&target_x_, &target_y_, 2);
  UpdateCamera();
  EXPECT_EQ(GameCamera.x, ((100 - 1) * 16 - 320) * kPx);
  EXPECT_EQ(GameCamera.y, 0);
}

// While both quakes run only the strong one shakes (x by up to 5 pixels, then y by up to 3,
// drawn in that order), and the weak one waits; then the weak one shakes by 1.
TEST_F(CameraTest, QuakesShakeOneAtATime) {
  UseMap(100, 100);
  target_x_ = CornerX(400);
  target_y_ = CornerY(300);
  FollowTarget(&target_x_, &target_y_, 1);
  StartQuake(5);
  StartBigQuake(3);
  SeedRandom(99);
  std::vector<int32_t> dx, dy;
  for (int i = 0; i < 9; ++i) {
    UpdateCamera();
    dx.push_back(GameCamera.x - 400 * kPx);
    dy.push_back(GameCamera.y - 300 * kPx);
    if (i < 3) {
      EXPECT_EQ(GameCamera.quake, 5) << "frame " << i;
    }
  }
  EXPECT_EQ(GameCamera.bigQuake, 0);
  EXPECT_EQ(GameCamera.quake, 0);
  SeedRandom(99);
  for (int i = 0; i < 9; ++i) {
    int32_t x = 0, y = 0;
    if (i < 3) {
      x = RandomRange(-5, 5);
      y = RandomRange(-3, 3);
    } else if (i < 8) {
      x = RandomRange(-1, 1);
      y = RandomRange(-1, 1);
    }
    EXPECT_EQ(dx[i], x * kPx) << "frame " << i;
    EXPECT_EQ(dy[i], y * kPx) << "frame " << i;
  }

  // A new quake replaces what is left; StopQuakes ends both.
  StartQuake(10);
  StartQuake(2);
  EXPECT_EQ(GameCamera.quake, 2);
  StartBigQuake(4);
  StopQuakes();
  EXPECT_EQ(GameCamera.quake, 0);
  EXPECT_EQ(GameCamera.bigQuake, 0);
}

// Shaking is added after the bounds, so at the map's edge it may show past it for a frame.
TEST_F(CameraTest, ShakingAtTheEdgeIsPulledBack) {
  UseMap(100, 100);
  target_x_ = CornerX(-50);
  target_y_ = CornerY(-50);
  FollowTarget(&target_x_, &target_y_, 1);
  StartBigQuake(200);
  bool past = false;
  for (int i = 0; i < 200; ++i) {
    UpdateCamera();
    EXPECT_GE(GameCamera.x, -5 * kPx);
    EXPECT_GE(GameCamera.y, -3 * kPx);
    past = past || GameCamera.x < 0 || GameCamera.y < 0;
  }
  EXPECT_TRUE(past);
  UpdateCamera();
  EXPECT_EQ(GameCamera.x, 0);
  EXPECT_EQ(GameCamera.y, 0);
}

}  // namespace

#include "world/camera.h"

#include "common/random.h"
#include "common/types.h"
#include "npc/npc.h"
#include "world/map.h"

Camera GameCamera = {0, 0, nullptr, nullptr, 1, 0, 0};

namespace {

// Keeps the view between the centres of the first and last tiles. The upper bound is applied
// last, so a map narrower than the screen pins the camera at its (negative) upper bound.
void ClampToMap() {
  int16_t w = 0, h = 0;
  GetMapData(nullptr, &w, &h);
  if (GameCamera.x / kSubpixelsPerPixel < 0) GameCamera.x = 0;
  if (GameCamera.y / kSubpixelsPerPixel < 0) GameCamera.y = 0;
  const int32_t max_x = ((w - 1) * 16 - kScreenWidth) * kSubpixelsPerPixel;
  const int32_t max_y = ((h - 1) * 16 - kScreenHeight) * kSubpixelsPerPixel;
  if (GameCamera.x > max_x) GameCamera.x = max_x;
  if (GameCamera.y > max_y) GameCamera.y = max_y;
}

// One step of the glide; computed wide so distant targets cannot overflow.
int32_t Glide(int32_t from, int32_t target, int32_t centre, int32_t wait) {
  const int64_t distance = static_cast<int64_t>(target) - centre - from;
  return static_cast<int32_t>(from + distance / wait);
}

}  // namespace

void UpdateCamera() {
  Camera& c = GameCamera;
  if (c.wait < 1) c.wait = 1;
  if (c.targetX != nullptr && c.targetY != nullptr) {
    c.x = Glide(c.x, *c.targetX, kCameraCentreX, c.wait);
    c.y = Glide(c.y, *c.targetY, kCameraCentreY, c.wait);
  }
  ClampToMap();
  // Shaking is added after the bounds, so it can show a few pixels past the map's edge; the
  // next frame's glide pulls the camera back. Only one strength shakes at a time.
  if (c.bigQuake > 0) {
    c.x += RandomRange(-5, 5) * kSubpixelsPerPixel;
    c.y += RandomRange(-3, 3) * kSubpixelsPerPixel;
    --c.bigQuake;
  } else if (c.quake > 0) {
    c.x += RandomRange(-1, 1) * kSubpixelsPerPixel;
    c.y += RandomRange(-1, 1) * kSubpixelsPerPixel;
    --c.quake;
  }
}

void GetCameraPosition(int32_t* x, int32_t* y) {
  if (x != nullptr) *x = GameCamera.x;
  if (y != nullptr) *y = GameCamera.y;
}

void PlaceCamera(int32_t x, int32_t y) {
  GameCamera.x = static_cast<int32_t>(static_cast<int64_t>(x) - kCameraCentreX);
  GameCamera.y = static_cast<int32_t>(static_cast<int64_t>(y) - kCameraCentreY);
  ClampToMap();
}

void FollowTarget(const int32_t* x, const int32_t* y, int32_t wait) {
  GameCamera.targetX = x;
  GameCamera.targetY = y;
  GameCamera.wait = wait < 1 ? 1 : wait;
}

void FollowNpc(int32_t event, int32_t wait) {
  const Npc* n = FindNpcSlotByEvent(event);
  if (n == nullptr) return;
  FollowTarget(&n->x, &n->y, wait);
}

void StartQuake(int32_t frames) { GameCamera.quake = frames; }
void StartBigQuake(int32_t frames) { GameCamera.bigQuake = frames; }

void StopQuakes() {
  GameCamera.quake = 0;
  GameCamera.bigQuake = 0;
}

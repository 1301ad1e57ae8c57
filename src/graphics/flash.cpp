/*
 * Animates the one shared Flash as up to two screen rectangles, which DrawFlash fills. StartFlash
 * replaces any flash still running but leaves the old rectangles in place, so UpdateFlash must run
 * before the first draw to compute them from the camera position.
 */
#include "graphics/flash.h"

#include <algorithm>

#include "graphics/blit.h"
#include "graphics/surface.h"

FlashState Flash = {};

namespace {

constexpr uint32_t kFlashRgb = 0xFEFFFF;  // RGB (255, 255, 254)
constexpr int32_t kCrossLimit = 0xA0001;  // beyond 1280 pixels the cross has outgrown
constexpr int32_t kBandStart = 0x1E000;   // the band then starts 240 pixels wide
constexpr Rect kEmpty = {0, 0, 0, 0};

Rect HorizontalBand(int32_t y, int32_t vy, int32_t size) {
  // A pixel is 512 subpixels; subtracting the camera position turns the world position into a
  // screen one.
  return {0, std::max(0, (y - vy - size) / 512), kScreenWidth,
          std::min(kScreenHeight, (y - vy + size) / 512)};
}

}  // namespace

void InitFlashColour() {
  int32_t c = ToSurfaceColor(kFlashRgb);
  Flash.colour = c < 0 ? 0 : static_cast<uint32_t>(c);
}

void StartFlash(int32_t x, int32_t y, int kind) {
  Flash.phase = 0;
  Flash.active = 1;
  Flash.x = x;
  Flash.y = y;
  Flash.kind = kind;
  Flash.speed = 0;
  Flash.size = 0;
}

void UpdateFlash(int32_t vx, int32_t vy) {
  if (!Flash.active) return;
  if (Flash.kind == FlashExplosion && Flash.phase == 0) {
    Flash.speed += 512;
    // After n updates the size is 256 * n * (n + 1), so the limit is passed on update 51, at
    // 678912.
    Flash.size += Flash.speed;
    Flash.vertical = {std::max(0, (Flash.x - vx - Flash.size) / 512), 0,
                      std::min(kScreenWidth, (Flash.x - vx + Flash.size) / 512), kScreenHeight};
    Flash.horizontal = HorizontalBand(Flash.y, vy, Flash.size);
    if (Flash.size >= kCrossLimit) {
      Flash.phase = 1;
      Flash.speed = 0;
      Flash.size = kBandStart;
    }
  } else if (Flash.kind == FlashExplosion) {
    Flash.size -= Flash.size / 8;
    // Ends once the half-width is under 256 subpixels, half a pixel.
    if (Flash.size / 256 == 0) Flash.active = 0;
    Flash.vertical = kEmpty;
    Flash.horizontal = HorizontalBand(Flash.y, vy, Flash.size);
  } else if (Flash.kind == FlashBlink) {
    ++Flash.speed;
    Flash.vertical = kEmpty;
    // Counts 2-3, 6-7 and so on to 18-19 fill the screen: five blinks of two updates each.
    Flash.horizontal = (Flash.speed / 2) % 2 ? Rect{0, 0, kScreenWidth, kScreenHeight} : kEmpty;
    if (Flash.speed > 20) Flash.active = 0;
  }
}

void DrawFlash() {
  if (!Flash.active) return;
  FillRect(Flash.vertical, Flash.colour);
  FillRect(Flash.horizontal, Flash.colour);
}

void StopFlash() { Flash.active = 0; }

/*
 * Plays an animation in a frame loop of its own: the island's height grows by a small step per
 * frame, and sky, island and ground are drawn in that order inside a clip window.
 */
#include "screens/island_scene.h"

#include <cstdint>

#include "graphics/blit.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "input/keys.h"
#include "player/status_display.h"
#include "screens/escape_screen.h"

namespace {

constexpr Rect kSceneClip = {80, 80, 240, 160};
// Pieces of the first stage character sheet.
constexpr Rect kSky = {0, 0, 160, 80};
constexpr Rect kIsland = {160, 0, 200, 24};
constexpr Rect kGround = {160, 48, 320, 80};
constexpr int kFrames = 900;
constexpr int kSettledEnd = 750;

}  // namespace

int RunIslandScene(int kind) {
  int32_t x = 0x15000;  // subpixels: (168, 64) in pixels
  int32_t y = 0x8000;
  for (int i = 0; i < kFrames; ++i) {
    UpdateKeyTrigger();
    if (KeyHeld & KeyBitEscape) {
      // While the escape screen is up neither i nor y changes, so the scene continues where it
      // stood.
      switch (RunEscapeScreen()) {
        case EscapeQuit:
          return 0;
        case EscapeReset:
          return 2;
        default:
          break;
      }
    }
    if (kind == 0) {
      y += 51;
    } else if (i < 350) {
      // Here the island sinks 350 * 51 + 150 * 25 + 100 * 12 = 22800 subpixels, about 44 pixels,
      // and stands still from frame 600.
      y += 51;
    } else if (i < 500) {
      y += 25;
    } else if (i < 600) {
      y += 12;
    }
    FillRect(GameClipRect, 0);
    BlitRect(kSceneClip, 80, 80, kSky, SurfStageNpc1);
    BlitRect(kSceneClip, x / 512 - 20, y / 512 - 12, kIsland, SurfStageNpc1);
    BlitRect(kSceneClip, 80, 128, kGround, SurfStageNpc1);
    DrawTimer(16, 8);
    DrawFps();
    if (!PresentFrame()) return 0;
    if (kind == 1 && i == kSettledEnd) break;
  }
  return 1;
}

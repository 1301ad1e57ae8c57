// The stars: each follows the one before it, and the one whose turn it is strikes what it
// touches with a one-frame bullet while it is shown, EquipStars is worn and the player has
// control.
#include "projectiles/stars.h"

#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "player/player.h"
#include "projectiles/bullet.h"

// A star's place in the array is its place in the chain, and the player's star count takes them
// from the front.
Caret Stars[kStarCount];
int32_t StarTurn = 0;

namespace {

struct Speed {
  int32_t vx, vy;
};
// The stars start on the same point, so different speeds are what pulls them apart.
constexpr Speed kStartSpeeds[kStarCount] = {{0x400, -0x200}, {-0x200, 0x400}, {0x200, 0x200}};

int32_t Clamp(int32_t v, int32_t limit) { return v > limit ? limit : v < -limit ? -limit : v; }

}  // namespace

void ResetStars() {
  for (int i = 0; i < kStarCount; ++i) {
    Stars[i] = Caret();
    Stars[i].x = GamePlayer.x;
    Stars[i].y = GamePlayer.y;
    Stars[i].vx = kStartSpeeds[i].vx;
    Stars[i].vy = kStartSpeeds[i].vy;
  }
}

void ActStars() {
  // Advances whether or not a star may strike, so a lone star still strikes on one frame in three.
  StarTurn = (StarTurn + 1) % kStarCount;
  for (int i = 0; i < kStarCount; ++i) {
    Caret& s = Stars[i];
    // Star i - 1 has already moved this frame, so the loop has to run from the front of the chain.
    const int32_t target_x = i == 0 ? GamePlayer.x : Stars[i - 1].x;
    const int32_t target_y = i == 0 ? GamePlayer.y : Stars[i - 1].y;
    // The pull has a fixed size and is never zero, even on the target, so a star overshoots and
    // swings around it instead of settling.
    s.vx += target_x < s.x ? -0x80 : 0x80;
    s.vy += target_y < s.y ? -0xAA : 0xAA;
    s.vx = Clamp(s.vx, 0xA00);
    s.vy = Clamp(s.vy, 0xA00);
    s.x += s.vx;
    s.y += s.vy;
    const Player& p = GamePlayer;
    if (i < p.stars && (p.equipment & EquipStars) && (GameStateFlags & StatePlayerControl) &&
        StarTurn == i) {
      // Placed after the move, so the strike lands where the star is drawn.
      SpawnBullet(BulletStarTouch, s.x, s.y, DirLeft);
    }
  }
}

void DrawStars(int32_t camera_x, int32_t camera_y) {
  const Player& p = GamePlayer;
  if ((p.status & StatusHidden) || !(p.equipment & EquipStars)) return;
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  // Both limits are needed: a star count above 3 must not read past Stars.
  for (int i = 0; i < kStarCount && i < p.stars; ++i) {
    BlitRect(ScreenClipRect, Stars[i].x / kSubpixelsPerPixel - cam_x - 4,
             Stars[i].y / kSubpixelsPerPixel - cam_y - 4, layout::mychar::Star(i), SurfMyChar);
  }
}

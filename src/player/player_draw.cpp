// The player's sprite: the animation frame, the body from the MyChar sheet, the held weapon from
// the Arms sheet and the air bubble from the Caret sheet.
#include "audio/sound.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "player/player.h"
#include "player/weapons.h"

namespace {

// The sheet column of each animation frame: 0, 2 and 4 are the standing picture, 5-9 the
// looking-up poses (walking and standing), 10 looking down, 11 inspecting.
constexpr int32_t kFrameColumn[12] = {0, 1, 0, 2, 0, 3, 4, 3, 5, 3, 6, 7};
constexpr int32_t kFrameSize = 16;
constexpr int32_t kDisguiseRows = 32;
constexpr int32_t kWalkTicks = 4;  // a walk frame lasts this many frames plus one

constexpr int32_t kArmsWidth = 24;
constexpr int32_t kArmsHeight = 16;
constexpr int32_t kArmsPerRow = 13;
constexpr int32_t kArmsRowHeight = 96;

constexpr Rect kBubbleA = {56, 96, 80, 120};
constexpr Rect kBubbleB = {80, 96, 104, 120};

// The selected weapon's type; 0 (nothing held) when the slot is empty or holds a number
// outside the weapon table.
int32_t HeldWeaponType() {
  const int32_t t = SelectedWeaponType();
  return t < 0 || t >= kWeaponTypeCount ? 0 : t;
}

bool FacingLeft(const Player& p) { return p.direction == DirLeft; }

// Advances a walk cycle over frames first..last, with a footstep on the two given frames.
void Walk(Player& p, int32_t first, int32_t last, int32_t step_a, int32_t step_b) {
  p.status |= StatusWalking;
  if (++p.animTimer > kWalkTicks) {
    p.animTimer = 0;
    ++p.animFrame;
    if (p.animFrame == step_a || p.animFrame == step_b) {
      PlaySoundEffect(SoundFootstep, SoundPlayOnce);
    }
  }
  if (p.animFrame < first || p.animFrame > last) p.animFrame = first;
}

// Standing still after a walk ends with one footstep.
void Stand(Player& p, int32_t frame) {
  if (p.status & StatusWalking) PlaySoundEffect(SoundFootstep, SoundPlayOnce);
  p.status &= static_cast<uint8_t>(~StatusWalking);
  p.animFrame = frame;
}

}  // namespace

void AnimatePlayer(bool control) {
  Player& p = GamePlayer;
  if (p.status & StatusHidden) return;
  const bool up = (KeyHeld & KeyUp) != 0;
  const bool sideways = (KeyHeld & (KeyLeft | KeyRight)) != 0;
  if (p.hitFlags & HitFloor) {
    if (p.status & StatusInspecting) {
      p.animFrame = 11;
    } else if (up && sideways && control) {
      Walk(p, 6, 9, 7, 9);
    } else if (sideways && control) {
      Walk(p, 1, 4, 2, 4);
    } else if (up && control) {
      Stand(p, 5);
    } else {
      Stand(p, 0);
    }
  } else if (p.lookUp) {
    p.animFrame = 6;
  } else if (p.lookDown) {
    p.animFrame = 10;
  } else {
    p.animFrame = p.vy > 0 ? 1 : 3;
  }
  const int32_t left = kFrameColumn[p.animFrame] * kFrameSize;
  const int32_t top = FacingLeft(p) ? 0 : kFrameSize;
  p.spriteRect = {left, top, left + kFrameSize, top + kFrameSize};
}

Rect HeldWeaponRect(int32_t type, int32_t direction, int32_t look_up, int32_t look_down,
                    int32_t anim_frame) {
  Rect r;
  r.left = (type % kArmsPerRow) * kArmsWidth;
  r.right = r.left + kArmsWidth;
  r.top = (type / kArmsPerRow) * kArmsRowHeight;
  if (direction != DirLeft) r.top += kArmsHeight;
  if (look_up) {
    r.top += 2 * kArmsHeight;
  } else if (look_down) {
    r.top += 4 * kArmsHeight;
  }
  r.bottom = r.top + kArmsHeight;
  if (anim_frame == 1 || anim_frame == 3 || anim_frame == 6 || anim_frame == 8) ++r.top;
  return r;
}

void DrawPlayer(int32_t camera_x, int32_t camera_y) {
  Player& p = GamePlayer;
  if (!(p.status & StatusActive) || (p.status & StatusHidden)) return;
  // Pixel positions convert the player's and the camera's subpixels separately.
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  const int32_t body_x = (p.x - p.viewBox.left) / kSubpixelsPerPixel - cam_x;
  const int32_t body_y = (p.y - p.viewBox.top) / kSubpixelsPerPixel - cam_y;

  p.weaponRect = HeldWeaponRect(HeldWeaponType(), p.direction, p.lookUp, p.lookDown, p.animFrame);
  const int32_t lift = p.lookUp ? -4 : p.lookDown ? 4 : 0;
  const int32_t arms_x = FacingLeft(p) ? body_x - 8 : body_x;
  // The weapon shows even on the body's blink frames.
  BlitRect(ScreenClipRect, arms_x, body_y + lift, p.weaponRect, SurfArms);

  if (p.hurtTimer & 0x2) return;

  Rect body = p.spriteRect;
  if (p.equipment & EquipDisguise) {
    body.top += kDisguiseRows;
    body.bottom += kDisguiseRows;
  }
  BlitRect(ScreenClipRect, body_x, body_y, body, SurfMyChar);

  ++p.bubbleFrame;
  if (((p.equipment & EquipAirTank) && (p.hitFlags & HitWater)) || p.moveMode == MoveFree) {
    const Rect& bubble = (p.bubbleFrame / 2) % 2 == 0 ? kBubbleA : kBubbleB;
    BlitRect(ScreenClipRect, p.x / kSubpixelsPerPixel - 12 - cam_x,
             p.y / kSubpixelsPerPixel - 12 - cam_y, bubble, SurfCaret);
  }
}

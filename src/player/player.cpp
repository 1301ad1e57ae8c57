// The player record, its movement and the operations other parts use.
#include "player/player.h"

#include "audio/sound.h"
#include "common/game_state.h"
#include "common/random.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/npc.h"
#include "player/contact.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "script/flags.h"
#include "script/script.h"
#include "world/camera.h"

Player GamePlayer = {};

namespace {

// The movement constants of normal mode; the water column applies while HitWater was set by
// the previous frame's map pass.
struct Physics {
  int32_t groundAcceleration;
  int32_t airAcceleration;
  int32_t walkLimit;  // acceleration stops at this speed
  int32_t friction;   // also the least speed that moves x
  int32_t gravity;
  int32_t risingGravity;  // while rising with jump held
  int32_t jump;
  int32_t speedLimit;  // on each axis; in water only while no current acts
};
constexpr Physics kLand = {0x55, 0x20, 0x32C, 0x33, 0x50, 0x20, 0x500, 0x5FF};
constexpr Physics kWater = {0x2A, 0x10, 0x196, 0x19, 0x28, 0x10, 0x280, 0x2FF};

constexpr int32_t kBoosterFuel = 50;
constexpr int32_t kBoostSpeed = 0x5FF;
constexpr int32_t kLookAhead = 0x8000;
constexpr int32_t kLookStep = 0x200;
constexpr int32_t kFullAir = 1000;
constexpr int32_t kAirDisplayFrames = 60;
constexpr int32_t kDrownSavedFlag = 4000;  // set: drowning runs event 1100 instead of dying
constexpr int32_t kDrownSavedEvent = 1100;
constexpr int32_t kDrownEvent = 41;
constexpr int kSplashDroplets = 8;
constexpr int32_t kSpikeDamage = 10;

bool FacingLeft(const Player& p) { return p.direction == DirLeft; }
bool Held(KeyBits mask) { return (KeyHeld & mask) != 0; }
bool Pressed(KeyBits mask) { return (KeyTrigger & mask) != 0; }

int32_t Clamp(int32_t v, int32_t limit) {
  if (v > limit) return limit;
  if (v < -limit) return -limit;
  return v;
}

// Left and right steer with `acceleration` up to the walking speed; right wins the facing.
void Steer(Player& p, int32_t acceleration, int32_t limit) {
  if (Held(KeyLeft) && p.vx > -limit) p.vx -= acceleration;
  if (Held(KeyRight) && p.vx < limit) p.vx += acceleration;
  if (Held(KeyLeft)) p.direction = DirLeft;
  if (Held(KeyRight)) p.direction = DirRight;
}

void RunAirMeter(Player& p) {
  if (p.equipment & EquipAirTank) {
    p.air = kFullAir;
    p.airDisplayTimer = 0;
    return;
  }
  if (p.hitFlags & HitWater) {
    if (--p.air <= 0) {
      if (GetFlag(kDrownSavedFlag)) {
        StartEvent(kDrownSavedEvent);
      } else {
        StartEvent(kDrownEvent);
        SpawnCaret(p.x, p.y, CaretDrowned, FacingLeft(p) ? DirLeft : DirRight);
        p.status &= static_cast<uint8_t>(~StatusActive);
      }
    }
  } else {
    p.air = kFullAir;
  }
  if (p.hitFlags & HitWater) {
    p.airDisplayTimer = kAirDisplayFrames;
  } else if (p.airDisplayTimer > 0) {
    --p.airDisplayTimer;
  }
}

void StartBoost(Player& p) {
  if (p.equipment & EquipHoverBooster) {
    p.boostMode = 1;
    if (p.vy > 0x100) p.vy /= 2;
  }
  // The directional booster decides the thrust when both are worn.
  if (p.equipment & EquipDirectionalBooster) {
    if (Held(KeyUp)) {
      p.boostMode = 2;
      p.vx = 0;
      p.vy = -kBoostSpeed;
    } else if (Held(KeyLeft)) {
      p.boostMode = 1;
      p.vy = 0;
      p.vx = -kBoostSpeed;
    } else if (Held(KeyRight)) {
      p.boostMode = 1;
      p.vy = 0;
      p.vx = kBoostSpeed;
    } else if (Held(KeyDown)) {
      p.boostMode = 3;
      p.vx = 0;
      p.vy = kBoostSpeed;
    } else {
      p.boostMode = 2;
      p.vx = 0;
      p.vy = -kBoostSpeed;
    }
  }
}

// The booster's exhaust: a caret blown the way given and the thrust sound.
void Exhaust(int32_t x, int32_t y, int32_t direction) {
  SpawnCaret(x, y, CaretExhaust, direction);
  PlaySoundEffect(SoundBoosterExhaust, SoundPlayOnce);
}

// Step 9 of normal movement: the first case that applies.
void ApplyThrustOrGravity(Player& p, const Physics& k, bool control, bool jump_new) {
  const bool directional = (p.equipment & EquipDirectionalBooster) != 0;
  const bool exhaust = jump_new || p.boostFuel % 3 == 1;
  if (directional && p.boostMode == 1) {
    if (p.hitFlags & (HitLeftWall | HitRightWall)) p.vy = -0x100;
    p.vx += FacingLeft(p) ? -0x20 : 0x20;
    if (exhaust) {
      if (FacingLeft(p)) {
        Exhaust(p.x + 0x400, p.y + 0x400, DirRight);
      } else {
        Exhaust(p.x - 0x400, p.y + 0x400, DirLeft);
      }
    }
  } else if (directional && p.boostMode == 2) {
    p.vy -= 0x20;
    if (exhaust) Exhaust(p.x, p.y + 0xC00, DirDown);
  } else if (directional && p.boostMode == 3) {
    if (exhaust) Exhaust(p.x, p.y - 0xC00, DirUp);
  } else if (p.hitFlags & HitCurrentUp) {
    p.vy += k.gravity;
  } else if ((p.equipment & EquipHoverBooster) && p.boostMode != 0 && p.vy > -0x400) {
    p.vy -= 0x20;
    if (p.boostFuel % 3 == 0) Exhaust(p.x, p.y + p.hitBox.bottom / 2, DirDown);
    if (p.hitFlags & HitCeiling) p.vy = 0x200;
  } else if (p.vy < 0 && control && Held(KeyJump)) {
    p.vy += k.risingGravity;
  } else {
    p.vy += k.gravity;
  }
}

// On a slope the vertical speed follows the ground, so walking down does not leave it.
void SnapToSlope(Player& p) {
  const uint32_t h = p.hitFlags;
  if ((h & HitSlopeRisingRight) && p.vx < 0) p.vy = -p.vx;
  if ((h & HitSlopeRisingLeft) && p.vx > 0) p.vy = p.vx;
  if ((h & HitFloor) && (h & NearSlope57) && p.vx < 0) p.vy = 0x400;
  if ((h & HitFloor) && (h & NearSlope54) && p.vx > 0) p.vy = 0x400;
  if ((h & HitFloor) && (h & NearSlope55) && (h & NearSlope56)) p.vy = 0x400;
}

// Eight droplets thrown up round the player (the random numbers drawn in this order for each),
// then the splash sound. Falling in, a droplet also gets half the fall's speed upwards.
void Splash(const Player& p, bool falling) {
  const int32_t direction = (p.hitFlags & HitSpikeWater) ? DirRight : DirLeft;
  for (int i = 0; i < kSplashDroplets; ++i) {
    const int32_t r1 = RandomRange(-8, 8);          // pixels beside the player
    const int32_t r2 = RandomRange(-0x200, 0x80);   // vertical speed
    const int32_t r3 = RandomRange(-0x200, 0x200);  // added to the player's vx
    SpawnNpc(NpcWaterDrop, p.x + r1 * 0x200, p.y, p.vx + r3, falling ? r2 - p.vy / 2 : r2,
             direction, nullptr, 0);
  }
  PlaySoundEffect(SoundSplash, SoundPlayOnce);
}

void UpdateSplash(Player& p) {
  if (!(p.hitFlags & HitWater)) {
    p.splashDone = 0;
    return;
  }
  if (p.splashDone) return;
  // Falling in, or running in fast enough; either way the entry counts as handled.
  if (!(p.hitFlags & HitFloor) && p.vy > 0x200) {
    Splash(p, true);
  } else if (p.vx > 0x200 || p.vx < -0x200) {
    Splash(p, false);
  }
  p.splashDone = 1;
}

void UpdateLookAhead(Player& p, bool control) {
  if (FacingLeft(p)) {
    p.lookOffsetX -= kLookStep;
    if (p.lookOffsetX < -kLookAhead) p.lookOffsetX = -kLookAhead;
  } else {
    p.lookOffsetX += kLookStep;
    if (p.lookOffsetX > kLookAhead) p.lookOffsetX = kLookAhead;
  }
  if (control && Held(KeyUp)) {
    p.lookOffsetY -= kLookStep;
    if (p.lookOffsetY < -kLookAhead) p.lookOffsetY = -kLookAhead;
  } else if (control && Held(KeyDown)) {
    p.lookOffsetY += kLookStep;
    if (p.lookOffsetY > kLookAhead) p.lookOffsetY = kLookAhead;
  } else {
    if (p.lookOffsetY > kLookStep) p.lookOffsetY -= kLookStep;
    if (p.lookOffsetY < -kLookStep) p.lookOffsetY += kLookStep;
  }
}

void MoveNormally(Player& p, bool control) {
  if (p.status & StatusHidden) return;
  const Physics& k = (p.hitFlags & HitWater) ? kWater : kLand;
  const bool jump_new = Pressed(KeyJump);
  const bool jump_held = Held(KeyJump);
  const bool boosters = (p.equipment & (EquipHoverBooster | EquipDirectionalBooster)) != 0;

  p.inspectRequested = 0;
  if (!control) p.boostMode = 0;

  if (p.hitFlags & kHitGround) {
    p.boostMode = 0;
    p.boostFuel = boosters ? kBoosterFuel : 0;
    if (control) {
      // Down alone, newly pressed and held alone, starts inspecting once.
      if (KeyTrigger == KeyDown && KeyHeld == KeyDown && !(p.status & StatusInspecting) &&
          !(GameStateFlags & StateEventRunning)) {
        p.status |= StatusInspecting;
        p.inspectRequested = 1;
      } else if (KeyHeld != KeyDown) {
        Steer(p, k.groundAcceleration, k.walkLimit);
      }
    }
    if (!(p.status & StatusPushed)) {
      if (p.vx < 0) p.vx = p.vx > -k.friction ? 0 : p.vx + k.friction;
      if (p.vx > 0) p.vx = p.vx < k.friction ? 0 : p.vx - k.friction;
    }
  } else {
    if (control && boosters && jump_new && p.boostFuel != 0) StartBoost(p);
    if (control) Steer(p, k.airAcceleration, k.walkLimit);
    if ((p.equipment & EquipDirectionalBooster) && p.boostMode != 0 &&
        (!jump_held || p.boostFuel == 0)) {
      if (p.boostMode == 1) p.vx /= 2;
      if (p.boostMode == 2) p.vy /= 2;
    }
    if (p.boostFuel == 0 || !jump_held) p.boostMode = 0;
  }

  if (control) {
    p.lookUp = Held(KeyUp) ? 1 : 0;
    p.lookDown = Held(KeyDown) && !(p.hitFlags & HitFloor) ? 1 : 0;
    if (jump_new && (p.hitFlags & kHitGround) && !(p.hitFlags & HitCurrentUp)) {
      p.vy = -k.jump;
      PlaySoundEffect(SoundJump, SoundPlayOnce);
    }
  }
  if (control && Held(KeyLeft | KeyRight | KeyUp | KeyJump | KeyShot)) {
    p.status &= static_cast<uint8_t>(~StatusInspecting);
  }
  if (p.boostMode != 0 && p.boostFuel != 0) --p.boostFuel;

  if (p.hitFlags & HitCurrentLeft) p.vx -= 0x88;
  if (p.hitFlags & HitCurrentUp) p.vy -= 0x80;
  if (p.hitFlags & HitCurrentRight) p.vx += 0x88;
  if (p.hitFlags & HitCurrentDown) p.vy += 0x55;

  ApplyThrustOrGravity(p, k, control, jump_new);
  if (!(control && jump_new)) SnapToSlope(p);

  const int32_t cap = (p.hitFlags & HitWater) && !(p.hitFlags & kHitCurrents) ? kWater.speedLimit
                                                                              : kLand.speedLimit;
  p.vx = Clamp(p.vx, cap);
  p.vy = Clamp(p.vy, cap);

  UpdateSplash(p);
  if (p.hitFlags & HitSpike) DamagePlayer(kSpikeDamage);
  UpdateLookAhead(p, control);
  p.cameraX = p.x + p.lookOffsetX;
  p.cameraY = p.y + p.lookOffsetY;
  // A speed no greater than the friction does not move the player sideways, even in the air.
  if (p.vx > k.friction || p.vx < -k.friction) p.x += p.vx;
  p.y += p.vy;
}

// Free flight eases each axis toward rest by 0x80 a frame and stops it below 0x80.
int32_t Ease(int32_t v, int32_t low) {
  if (v > low && v < 0x80) return 0;
  return v > 0 ? v - 0x80 : v + 0x80;
}

void MoveFreely(Player& p, bool control) {
  p.lookUp = 0;
  p.lookDown = 0;
  if (control) {
    if (Held(KeyLeft | KeyRight)) {
      if (Held(KeyLeft)) p.vx -= 0x100;
      if (Held(KeyRight)) p.vx += 0x100;
    } else {
      p.vx = Ease(p.vx, -0x80);
    }
    if (Held(KeyUp | KeyDown)) {
      if (Held(KeyUp)) p.vy -= 0x100;
      if (Held(KeyDown)) p.vy += 0x100;
    } else {
      p.vy = Ease(p.vy, -0x80);
    }
  } else {
    // Without control the band of rest is lopsided: -0x40 to 0x80.
    p.vx = Ease(p.vx, -0x40);
    p.vy = Ease(p.vy, -0x40);
  }
  // Bumping into the ceiling or the floor at speed raises bubbles of dust.
  if (p.vy < -0x200 && (p.hitFlags & HitCeiling)) {
    SpawnCaret(p.x, p.y - p.hitBox.top, CaretDust, 5);
  }
  if (p.vy > 0x200 && (p.hitFlags & HitFloor)) {
    SpawnCaret(p.x, p.y + p.hitBox.bottom, CaretDust, 5);
  }
  p.vx = Clamp(p.vx, 0x400);
  p.vy = Clamp(p.vy, 0x400);
  // Diagonals are held to 0x30C on each axis; the keys count with or without control.
  constexpr int32_t kDiagonal = 0x30C;
  const bool left = Held(KeyLeft), right = Held(KeyRight), up = Held(KeyUp), down = Held(KeyDown);
  if ((left || right) && (up || down)) {
    if (left && p.vx < -kDiagonal) p.vx = -kDiagonal;
    if (right && p.vx > kDiagonal) p.vx = kDiagonal;
    if (up && p.vy < -kDiagonal) p.vy = -kDiagonal;
    if (down && p.vy > kDiagonal) p.vy = kDiagonal;
  }
  p.x += p.vx;
  p.y += p.vy;
}

}  // namespace

void InitPlayer() {
  GamePlayer = Player();
  Player& p = GamePlayer;
  p.status = StatusActive;
  p.direction = DirRight;
  p.hitBox = {0xA00, 0x1000, 0xA00, 0x1000};
  p.viewBox = {0x1000, 0x1000, 0x1000, 0x1000};
  p.life = 3;
  p.maxLife = 3;
  p.moveMode = MoveNormal;
  // A full air meter: with none, a player who starts in water would drown on the first frame.
  p.air = kFullAir;
}

void PlayerAct(bool control) {
  Player& p = GamePlayer;
  if (!(p.status & StatusActive)) return;
  if (p.expFlashTimer > 0) --p.expFlashTimer;
  if (p.hurtTimer > 0) {
    --p.hurtTimer;
  } else if (p.pendingExpNumber != 0) {
    ShowDamageNumber(&p.x, &p.y, p.pendingExpNumber);
    p.pendingExpNumber = 0;
  }
  if (p.moveMode == MoveNormal) {
    if (!(GameStateFlags & StateEventRunning) && control) RunAirMeter(p);
    MoveNormally(p, control);
  } else if (p.moveMode == MoveFree) {
    MoveFreely(p, control);
  }
  p.status &= static_cast<uint8_t>(~StatusPushed);
}

void ClearPlayerHitFlags() { GamePlayer.hitFlags = 0; }

void GetPlayerPosition(int32_t* x, int32_t* y) {
  if (x != nullptr) *x = GamePlayer.x;
  if (y != nullptr) *y = GamePlayer.y;
}

void SetPlayerPosition(int32_t x, int32_t y) {
  Player& p = GamePlayer;
  p.x = x;
  p.y = y;
  p.cameraX = x;
  p.cameraY = y;
  p.lookOffsetX = 0;
  p.lookOffsetY = 0;
  p.vx = 0;
  p.vy = 0;
  p.status &= static_cast<uint8_t>(~StatusInspecting);
  ResetStars();
}

void StopPlayerX() { GamePlayer.vx = 0; }

int32_t GetPlayerMoveMode() { return GamePlayer.moveMode; }

void SetPlayerMoveMode(int32_t mode) { GamePlayer.moveMode = static_cast<uint8_t>(mode); }

void SetPlayerFacing(int32_t code) {
  Player& p = GamePlayer;
  const int32_t c = static_cast<uint8_t>(code);
  if (c == 3) {
    p.status |= StatusInspecting;
    return;
  }
  p.status &= static_cast<uint8_t>(~StatusInspecting);
  if (c >= 10) {
    // Face the first slot, in use or not, that carries the event; none: nothing more changes.
    const Npc* n = FindNpcSlotByEvent(c);
    if (n == nullptr) return;
    p.direction = n->x < p.x ? DirLeft : DirRight;
  } else {
    p.direction = c;
  }
  p.vx = 0;
  AnimatePlayer(false);
}

void SetEquipment(uint32_t bits, bool on) {
  if (on) {
    GamePlayer.equipment |= bits;
  } else {
    GamePlayer.equipment &= ~bits;
  }
}

void SetPlayerVisible(bool visible) {
  if (visible) {
    GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
  } else {
    GamePlayer.status |= StatusHidden;
  }
}

void FollowPlayer(int32_t wait) { FollowTarget(&GamePlayer.cameraX, &GamePlayer.cameraY, wait); }

void PlaceCameraOnPlayer() { PlaceCamera(GamePlayer.x, GamePlayer.y); }

// The courier's double in the cutscenes: going into a teleporter, coming out of one, and standing
// in for the player. It wears the disguise's colours while the player does.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/idioms.h"

namespace {

using namespace layout::npcregu;

// The double's cells: standing, two walking ones (the first also falling, the second rising),
// hurt.
enum : int32_t { kStand = 0, kWalkA = 1, kWalkB = 2, kHurt = 3 };

Rect DoubleCell(const Npc& n, int32_t cell) {
  if (GamePlayer.equipment & EquipDisguise) {
    return CastCell(n, CourierDisguiseLeft, CourierDisguiseRight, cell);
  }
  return CastCell(n, CourierLeft, CourierRight, cell);
}

// Rising or falling.
int32_t AirCell(const Npc& n) { return n.vy < 0 ? kWalkB : kWalkA; }

// The four steps of a walk, 4 ticks each, forwards or backwards.
int32_t StepCell(Npc& n, bool backwards) {
  constexpr int32_t kSteps[4] = {kWalkA, kStand, kWalkB, kStand};
  Animate(n, 4, 0, 3);
  return kSteps[backwards ? 3 - n.animFrame : n.animFrame];
}

// Fading out from the head down over 64 frames: a row of the 16 goes every 4 frames.
Rect FadingOut(const Npc& n, int32_t timer) { return CutFromTop(DoubleCell(n, kStand), timer / 4); }

}  // namespace

// Going into a teleporter: one tile higher, it waits 20 frames, hops (vy -767) and lands, waits
// 40 frames, then fades out over 64 frames (sound 29) and is gone. Gravity 64 from the hop on.
void ActTeleportIn(Npc& n) {
  Rect picture = DoubleCell(n, kStand);
  switch (n.state) {
    case 0:
      n.y -= Tiles(1);
      n.state = 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case 1:
      if (++n.stateTimer >= 20) {
        n.vy = -767;
        n.state = 2;
      }
      break;
    case 2:
      picture = DoubleCell(n, AirCell(n));
      if (Landed(n)) {
        n.state = 3;
        n.stateTimer = 0;
        picture = DoubleCell(n, kStand);
      }
      break;
    case 3:
      if (++n.stateTimer >= 40) {
        PlaySoundEffect(SoundConfirm, SoundPlayOnce);
        n.state = 4;
        n.stateTimer = 0;
      }
      break;
    case 4:
      picture = FadingOut(n, n.stateTimer);
      if (++n.stateTimer > 64) {
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  if (n.state >= 2) Fall(n, 64);
  n.spriteRect = picture;
}

// Coming out of a teleporter: 16 px right and 8 px lower, flickering for 64 frames (sound 29),
// still for 20 more, then it drops and lands and stands. Gravity 64 once it drops.
void ActTeleportOut(Npc& n) {
  Rect picture = DoubleCell(n, kStand);
  const bool dropping = n.state >= 3;
  switch (n.state) {
    case 0:
      n.x += Pixels(16);
      n.y += Pixels(8);
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.state = 1;
      n.stateTimer = 0;
      [[fallthrough]];
    case 1:
      if (!FlickerShows(n.stateTimer)) picture = kNoPicture;
      if (++n.stateTimer >= 64) {
        n.state = 2;
        n.stateTimer = 0;
      }
      break;
    case 2:
      if (++n.stateTimer >= 20) n.state = 3;
      break;
    case 3:
      picture = DoubleCell(n, kWalkA);
      if (Landed(n)) {
        n.state = 4;
        picture = DoubleCell(n, kStand);
      }
      break;
    default:
      break;
  }
  if (dropping) Fall(n, 64);
  n.spriteRect = picture;
}

// Standing in for the player. Created with direction 11 or more it stands where the player is,
// facing direction - 10. States: 1 stands; 10 is hurt (four puffs of smoke, sound 71); 20 fades
// out over 64 frames (sound 29) and stays unseen; 50 walks at 512; 60 shivers, drifting down;
// 80 walks backwards at 256; 100 falls and lands. Gravity 64 (not while drifting).
void ActPlayerStandIn(Npc& n) {
  Rect picture = DoubleCell(n, kStand);
  bool falls = true;
  switch (n.state) {
    case 0:
      if (n.direction >= 11) {
        n.x = GamePlayer.x;
        n.y = GamePlayer.y;
        n.direction -= 10;
      }
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.vx = 0;
      break;
    case 10:
      PuffSmoke(n, 4);
      PlaySoundEffect(SoundEnemyDefeated, SoundPlayOnce);
      n.state = 11;
      [[fallthrough]];
    case 11:
      n.vx = 0;
      picture = DoubleCell(n, kHurt);
      break;
    case 20:
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.state = 21;
      n.stateTimer = 0;
      [[fallthrough]];
    case 21:
      n.vx = 0;
      picture = FadingOut(n, n.stateTimer);
      if (++n.stateTimer > 64) n.state = 22;
      break;
    case 22:
      n.vx = 0;
      picture = kNoPicture;
      break;
    case 50:
    case 80:
      ++n.state;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 51:
    case 81: {
      const bool backwards = n.state == 81;
      n.vx = backwards ? -FacingSign(n) * 256 : FacingSign(n) * 512;
      picture = DoubleCell(n, StepCell(n, backwards));
      break;
    }
    case 60:
      n.targetX = n.x;
      n.stateTimer = 0;
      n.state = 61;
      [[fallthrough]];
    case 61:
      falls = false;
      n.vx = 0;
      n.vy = 128;
      Tremble(n, n.targetX, n.stateTimer++);
      n.y += n.vy;
      break;
    case 100:
      n.state = 101;
      n.vx = 0;
      n.vy = 0;
      [[fallthrough]];
    case 101:
      picture = DoubleCell(n, AirCell(n));
      if (Landed(n)) {
        n.state = 1;
        picture = DoubleCell(n, kStand);
      }
      break;
    default:
      n.vx = 0;
      break;
  }
  if (falls) Fall(n, 64);
  n.spriteRect = picture;
}

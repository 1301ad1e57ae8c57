// Cutscene characters of the people places: the digger with his pick, the Sage's arrivals and
// magic, the lamp-girl's scenes, Ketch arriving by teleporter and the witch caught in her spell.
// Each holds the pose of any state its line does not name.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/surface.h"
#include "npc/act_cast.h"
#include "npc/idioms.h"

namespace {

using namespace layout::npcregu;

// A walk of four steps of 4 ticks on the cells `a` and `b`, with the standing cell between.
Rect WalkCell(Npc& n, Rect (*left)(int), Rect (*right)(int), int a, int b) {
  const int cells[4] = {a, 0, b, 0};
  Animate(n, 4, 0, 3);
  return CastCell(n, left, right, cells[n.animFrame]);
}

}  // namespace

// The digger with his pick. States: 1 idles with blinks; 10 hops forward at 512; 20 takes up his
// pick (type 145, created facing right); 30 charges at 1536 and, meeting a wall on his left,
// rebounds (sound 71, four puffs of smoke); 40 crouches (sound 29) for 100 frames, then is gone
// in four puffs, leaving a glint of the symbols sheet; 60 leaps away to the right. Gravity 64.
void ActScriptedFighter(Npc& n) {
  if (n.state != 42) n.surface = SurfNpcRegu;
  Rect picture = CastCell(n, DiggerLeft, DiggerRight, 0);
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      IdleAndBlink(n, 1, 0, 1);
      if (n.state == 2) picture = n.direction == DirLeft ? DiggerBlinkLeft : DiggerBlinkRight;
      break;
    case 10:
      n.vy = -768;
      n.vx = FacingSign(n) * 512;
      n.state = 11;
      [[fallthrough]];
    case 11:
      picture = CastCell(n, DiggerPosesLeft, DiggerPosesRight, 1);
      if (n.state == 11 && Landed(n)) {
        n.vx = 0;
        n.state = 1;
        n.stateTimer = 0;
        picture = CastCell(n, DiggerLeft, DiggerRight, 0);
      }
      break;
    case 20:
      SpawnChild(NpcHeldItem, n.x, n.y, 0, 0, DirRight, &n, kSpawnedNpcFirstSlot);
      n.state = 21;
      break;
    case 30:
      n.state = 31;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 31:
      n.vx = FacingSign(n) * 1536;
      Animate(n, 2, 0, 1);
      picture = CastCell(n, DiggerLeft, DiggerRight, 1 + n.animFrame);
      if (n.hitFlags & HitLeftWall) {
        PlaySoundEffect(SoundEnemyDefeated, SoundPlayOnce);
        PuffSmoke(n, 4);
        n.vy = -512;
        n.vx = 512;
        n.state = 32;
      }
      break;
    case 32:
      picture = CastCell(n, DiggerPosesLeft, DiggerPosesRight, 3);
      if (Landed(n)) {
        n.vx = 0;
        n.state = 1;
        n.stateTimer = 0;
        picture = CastCell(n, DiggerLeft, DiggerRight, 0);
      }
      break;
    case 40:
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.vx = 0;
      n.state = 41;
      n.stateTimer = 0;
      [[fallthrough]];
    case 41:
      picture = CastCell(n, DiggerPosesLeft, DiggerPosesRight, 2);
      if (++n.stateTimer >= 100) {
        PuffSmoke(n, 4);
        n.state = 42;
        n.surface = SurfNpcSym;
      }
      break;
    case 60:
      n.direction = DirRight;
      n.vy = -1024;
      n.vx = 512;
      n.state = 61;
      [[fallthrough]];
    case 61:
      picture = DiggerPosesRight(1);
      if (Landed(n)) {
        n.vx = 0;
        n.state = 1;
        n.stateTimer = 0;
        picture = CastCell(n, DiggerLeft, DiggerRight, 0);
      }
      break;
    default:
      n.vx = 0;
      break;
  }
  if (n.state == 42) {
    // Gone: only the glint on the symbols sheet is left.
    n.vx = 0;
    n.vy = 0;
    n.spriteRect = layout::npcsym::PickupVanish;
    return;
  }
  Fall(n, 64);
  n.spriteRect = picture;
}

// Held 10 px in front of its owner, facing as it faces (the other way while the owner's counter2
// is set); gone with its owner.
void ActHeldItem(Npc& n) {
  if (!ParentAlive(n)) {
    n.status = 0;
    return;
  }
  const Npc& owner = *n.parent;
  n.x = owner.x + (owner.direction == DirLeft ? -Pixels(10) : Pixels(10));
  n.y = owner.y;
  n.direction = owner.direction;
  if (owner.counter2 != 0) TurnAround(n);
  n.spriteRect = n.direction == DirLeft ? PickLeft : PickRight;
}

// The Sage. States: 1 idles with blinks; 3 walks at 512; 5 spreads his arms; 30 arrives by
// teleporter: 16 px right and 8 px lower, flickering for 64 frames (sound 29), then 20 frames
// still, then he drops (31-33) and stands (34). Gravity 64, but not while he arrives.
void ActScriptedNpc(Npc& n) {
  Rect picture = CastCell(n, SageLeft, SageRight, 0);
  bool falls = true;
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
    case 2:
      n.vx = 0;
      IdleAndBlink(n, 1, 0, 1);
      picture = CastCell(n, SageLeft, SageRight, n.state == 2 ? 1 : 0);
      break;
    case 3:
      n.state = 4;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 4:
      n.vx = FacingSign(n) * 512;
      picture = WalkCell(n, SageLeft, SageRight, 2, 3);
      break;
    case 5:
      n.vx = 0;
      picture = CastCell(n, SageLeft, SageRight, 7);
      break;
    case 30:
      n.x += Pixels(16);
      n.y += Pixels(8);
      n.vx = 0;
      n.vy = 0;
      n.stateTimer = 0;
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.state = 31;
      [[fallthrough]];
    case 31:
      falls = false;
      if (!FlickerShows(n.stateTimer)) picture = kNoPicture;
      if (++n.stateTimer >= 64) {
        n.state = 32;
        n.stateTimer = 0;
      }
      break;
    case 32:
      falls = false;
      if (++n.stateTimer >= 20) {
        n.state = 33;
        n.stateTimer = 0;
      }
      break;
    case 33:
      picture = CastCell(n, SageLeft, SageRight, 6);
      if (Landed(n)) {
        n.state = 34;
        picture = CastCell(n, SageLeft, SageRight, 0);
      }
      break;
    default:
      n.vx = 0;
      break;
  }
  if (falls) Fall(n, 64);
  n.spriteRect = picture;
}

// The lamp-girl in the cutscenes. States: 1 stands; 3 walks at 512; 5 is gone in eight puffs of
// smoke; 10 walks up to the player and stops within 20 px; 20 is thrown back (vy -1024) and sits
// where she lands; 30 backs away at 256. Gravity 64.
void ActScriptedNpc2(Npc& n) {
  Rect picture = CastCell(n, LampGirlLeft, LampGirlRight, 0);
  switch (n.state) {
    case 0:
      n.state = 1;
      [[fallthrough]];
    case 1:
      n.vx = 0;
      break;
    case 3:
    case 10:
    case 30:
      ++n.state;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 4:
    case 11:
    case 31:
      if (n.state == 11) {
        FacePlayer(n);
        const int32_t dx = GamePlayer.x - n.x;
        if (dx > -Pixels(20) && dx < Pixels(20)) {
          n.state = 1;
          n.vx = 0;
          break;
        }
      }
      n.vx = n.state == 31 ? -FacingSign(n) * 256 : FacingSign(n) * 512;
      picture = WalkCell(n, LampGirlLeft, LampGirlRight, 1, 2);
      break;
    case 5:
      PuffSmoke(n, 8);
      n.status = 0;
      return;
    case 20:
      n.vy = -1024;
      n.vx = -FacingSign(n) * 256;
      n.state = 21;
      [[fallthrough]];
    case 21:
      picture = CastCell(n, LampGirlHurtLeft, LampGirlHurtRight, 0);
      if (!Landed(n)) break;
      n.state = 22;
      [[fallthrough]];
    case 22:
      n.vx = 0;
      picture = CastCell(n, LampGirlHurtLeft, LampGirlHurtRight, 1);
      break;
    default:
      n.vx = 0;
      break;
  }
  Fall(n, 64);
  n.spriteRect = picture;
}

// The Sage's magic. He stands (gravity 64), shown floating while off the ground; state 10 makes
// his gesture 8 times; state 20 floats up to 32 px above where he is (pull 64/32, cap 512);
// state 30 fades out (sound 29) from the head down over twice his height in frames; state 40
// fades back in (sound 29) over 64 frames and then floats where he is.
void ActScriptedNpc3(Npc& n) {
  const int32_t height = (n.viewBox.top + n.viewBox.bottom) / kPx;
  Rect picture = CastCell(n, SageLeft, SageRight, OnGround(n) ? 0 : 6);
  bool falls = true;
  switch (n.state) {
    case 0:
      n.state = 1;
      break;
    case 10:
      n.state = 11;
      n.counter1 = 0;
      n.animFrame = 0;
      n.animTimer = 0;
      [[fallthrough]];
    case 11:
      if (++n.animTimer >= 4) {
        n.animTimer = 0;
        if (++n.animFrame > 1) {
          n.animFrame = 0;
          if (++n.counter1 >= 8) n.state = 1;
        }
      }
      picture = CastCell(n, SageLeft, SageRight, 4 + n.animFrame);
      break;
    case 20:
      n.targetY = n.y - Pixels(32);
      n.state = 21;
      [[fallthrough]];
    case 21:
      falls = false;
      PullTowards(n.vy, n.y, n.targetY, 64, 32, 512);
      n.y += n.vy;
      picture = CastCell(n, SageLeft, SageRight, 6);
      break;
    case 30:
    case 40:
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.stateTimer = 0;
      ++n.state;
      [[fallthrough]];
    case 31:
    case 41: {
      const bool out = n.state == 31;
      falls = out;
      if (!out) n.vy = 0;
      // Out: a row every 2 frames from the first; in: a row every 4, whole on the 64th.
      const int32_t shown = out ? height - n.stateTimer / 2 : (n.stateTimer + 1) * height / 64;
      picture = CutFromTop(CastCell(n, SageLeft, SageRight, out ? 0 : 6), height - shown);
      ++n.stateTimer;
      if (out && shown <= 0) n.state = 32;
      if (!out && n.stateTimer >= 64) {
        n.state = 21;
        n.targetY = n.y;
      }
      break;
    }
    case 32:
      picture = kNoPicture;
      break;
    default:
      break;
  }
  if (falls) Fall(n, 64);
  n.spriteRect = picture;
}

// Ketch arriving by teleporter: flickers in (sound 29) for 64 frames, trembling a pixel, then
// falls (gravity 32) and lands (sound 23). State 10 idles with blinks.
void ActTeleportInNpc(Npc& n) {
  Rect picture = CastCell(n, KetchLeft, KetchRight, 0);
  bool falls = true;
  switch (n.state) {
    case 0:
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.targetX = n.x;
      n.stateTimer = 0;
      n.state = 1;
      [[fallthrough]];
    case 1:
      falls = false;
      Tremble(n, n.targetX, n.stateTimer);
      if (!FlickerShows(n.stateTimer)) picture = kNoPicture;
      if (++n.stateTimer >= 64) {
        n.x = n.targetX;
        n.state = 2;
        n.stateTimer = 0;
      }
      break;
    case 2:
      picture = CastCell(n, KetchLeft, KetchRight, 4);
      if (Landed(n)) {
        PlaySoundEffect(SoundLanding, SoundPlayOnce);
        n.state = 3;
        picture = CastCell(n, KetchLeft, KetchRight, 0);
      }
      break;
    case 10:
      n.state = 11;
      [[fallthrough]];
    case 11:
    case 12:
      IdleAndBlink(n, 11, 0, 1);
      picture = CastCell(n, KetchLeft, KetchRight, n.state == 12 ? 1 : 0);
      break;
    default:
      break;
  }
  if (falls) Fall(n, 32);
  n.spriteRect = picture;
}

// The witch caught in her own spell: hangs in the air (state 0); state 10 falls (gravity 64) and
// lies where she lands; state 20 shivers (sound 29) for 100 frames and is gone in four puffs of
// smoke.
void ActScriptedFaller(Npc& n) {
  Rect picture = CastCell(n, WitchLeft, WitchRight, 6);
  switch (n.state) {
    case 10:
      n.state = 11;
      [[fallthrough]];
    case 11:
      Fall(n, 64);
      picture = CastCell(n, WitchLeft, WitchRight, 5);
      if (Landed(n)) {
        n.state = 12;
        picture = CastCell(n, WitchLeft, WitchRight, 0);
      }
      break;
    case 12:
      Fall(n, 64);
      picture = CastCell(n, WitchLeft, WitchRight, 0);
      break;
    case 20:
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.targetX = n.x;
      n.stateTimer = 0;
      n.state = 21;
      [[fallthrough]];
    case 21:
      Tremble(n, n.targetX, n.stateTimer);
      if (++n.stateTimer >= 100) {
        n.x = n.targetX;
        PuffSmoke(n, 4);
        n.status = 0;
        return;
      }
      break;
    default:
      break;
  }
  n.spriteRect = picture;
}

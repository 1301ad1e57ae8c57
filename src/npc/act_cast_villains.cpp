// The Seer and her witch in the cutscenes, and the witch's bubble that carries a character off.
#include "audio/sound.h"
#include "content/layout.h"
#include "graphics/flash.h"
#include "npc/act_cast.h"
#include "npc/angle.h"
#include "npc/idioms.h"

namespace {

using namespace layout::npcregu;

// The event of the character the bubble comes for.
constexpr int32_t kCapturedEvent = 1000;

// The states the two fliers share.
enum : int32_t {
  kHover = 1,
  kHoverBlink = 2,
  kConjure = 30,
  kCast = 50,
  kFlyOff = 60,
};

// Above the top of the map by more than `margin` pixels: what flies off upwards is gone.
bool AboveMap(const Npc& n, int32_t margin) { return n.y < -Pixels(margin); }

// Hovering round the home height (pull 16, cap 256), the cloak fluttering (cells 2 and 3, 8
// ticks each), blinking at random (cell 1).
int32_t Hover(Npc& n) {
  PullTowardsHeight(n, 16, 256);
  n.y += n.vy;
  IdleAndBlink(n, kHover, 0, 1);
  if (n.state == kHoverBlink) return 1;
  if (++n.counter1 >= 16) n.counter1 = 0;
  return n.counter1 < 8 ? 2 : 3;
}

// The shared states: conjuring the bubble (sound 21), casting with a flash of the screen
// (sound 101), flying off upwards and gone above the map. Returns the cell to show, or -1 when
// the state is none of these; false in `alive` once it has flown off.
int32_t FlierShared(Npc& n, bool* alive) {
  *alive = true;
  switch (n.state) {
    case kConjure:
      PlaySoundEffect(SoundBubble, SoundPlayOnce);
      SpawnNpc(NpcCapturingBubble, n.x + FacingSign(n) * Pixels(16), n.y, 0, 0, DirLeft, nullptr,
               kSpawnedNpcFirstSlot);
      n.state = kConjure + 1;
      [[fallthrough]];
    case kConjure + 1:
      return 4;
    case kCast:
      PlaySoundEffect(SoundSpellFlash, SoundPlayOnce);
      StartFlash(n.x, n.y, FlashBlink);
      n.state = kCast + 1;
      [[fallthrough]];
    case kCast + 1:
      return 4;
    case kFlyOff:
      // Off through whatever is above.
      n.state = kFlyOff + 1;
      n.vy = 0;
      n.traits |= TraitIgnoreMap;
      [[fallthrough]];
    case kFlyOff + 1:
      n.vy -= 32;
      if (n.vy < -kSpeedCap) n.vy = -kSpeedCap;
      n.y += n.vy;
      if (AboveMap(n, 32)) {
        n.status = 0;
        *alive = false;
      }
      return 2;
    default:
      return -1;
  }
}

// Starting the hover: the home height is where it appears, and a first push sets it bobbing.
void StartHover(Npc& n) {
  n.state = kHover;
  n.targetX = n.x;
  n.targetY = n.y;
  n.vy = -256;
}

}  // namespace

// Finds the character with event 1000 and flies at it at twice the unit speed; within 3 px it
// takes it (frees its slot, sound 21) and floats up and away, gone above the map. With no such
// character it waits where it is.
void ActCapturingBubble(Npc& n) {
  if (n.state == 0) n.state = 1;
  Animate(n, 8, 0, 1);
  if (n.state == 1) {
    n.spriteRect = Bubble(n.animFrame);
    Npc* prey = FindNpcByEvent(kCapturedEvent);
    if (prey == nullptr || prey == &n) return;
    const uint8_t a = AngleOf(n.x - prey->x, n.y - prey->y);
    n.vx = AngleCos(a) * 2;
    n.vy = AngleSin(a) * 2;
    MoveByVelocity(n);
    const int32_t dx = n.x - prey->x, dy = n.y - prey->y;
    if (dx > -Pixels(3) && dx < Pixels(3) && dy > -Pixels(3) && dy < Pixels(3)) {
      prey->status = 0;
      PlaySoundEffect(SoundBubble, SoundPlayOnce);
      n.state = 2;
      n.vx = 0;
      n.vy = 0;
    }
    return;
  }
  n.vy -= 16;
  if (n.vy < -1024) n.vy = -1024;
  n.y += n.vy;
  if (AboveMap(n, 24)) {
    n.status = 0;
    return;
  }
  n.spriteRect = Bubble(2 + n.animFrame);
}

// The witch. States: 1 hovers round her home height, blinking now and then; 10 trembles where
// she is (sound 29); 20 falls and lands (sound 23) and stands, blinking; 30 conjures the bubble
// (type 66, sound 21); 50 casts with a flash of the screen (sound 101); 60 flies off upwards.
void ActScriptedFlier(Npc& n) {
  int32_t cell = 0;
  bool alive = true;
  if (n.state == 0) StartHover(n);
  switch (n.state) {
    case kHover:
    case kHoverBlink:
      cell = Hover(n);
      break;
    case 10:
      PlaySoundEffect(SoundConfirm, SoundPlayOnce);
      n.targetX = n.x;
      n.stateTimer = 0;
      n.state = 11;
      [[fallthrough]];
    case 11:
      Tremble(n, n.targetX, n.stateTimer++);
      cell = 2;
      break;
    case 20:
      n.state = 21;
      [[fallthrough]];
    case 21:
      Fall(n, 64);
      cell = 5;
      if ((n.hitFlags & HitFloor) != 0 && n.vy >= 0) {
        PlaySoundEffect(SoundLanding, SoundPlayOnce);
        n.state = 22;
        cell = 0;
      }
      break;
    case 22:
    case 23:
      Fall(n, 64);
      IdleAndBlink(n, 22, 0, 1);
      cell = n.state == 23 ? 1 : 0;
      break;
    default:
      cell = FlierShared(n, &alive);
      if (!alive) return;
      if (cell < 0) cell = 0;
      break;
  }
  n.spriteRect = CastCell(n, WitchLeft, WitchRight, cell);
}

// The Seer. States: 1 hovers round her home height, blinking now and then; 10 laughs and 20
// raises her hands (poses); 30 conjures the bubble, 50 casts with a flash and 60 flies off, as her
// witch does; 40 throws three shots (type 11, sound 33) to the right, 10 frames apart.
void ActScriptedFlier2(Npc& n) {
  int32_t cell = 0;
  bool alive = true;
  if (n.state == 0) StartHover(n);
  switch (n.state) {
    case kHover:
    case kHoverBlink:
      cell = Hover(n);
      break;
    case 10:
      cell = 6;
      break;
    case 20:
      cell = 4;
      break;
    case 40:
      n.state = 41;
      n.stateTimer = 0;
      [[fallthrough]];
    case 41:
      if (n.stateTimer % 10 == 0) {
        SpawnNpc(NpcEnemyShot, n.x + Pixels(8), n.y, 1024, 0, DirRight, nullptr,
                 kSpawnedNpcFirstSlot);
        PlaySoundEffect(SoundFireBreath, SoundPlayOnce);
      }
      if (++n.stateTimer > 20) n.state = 42;
      cell = 5;
      break;
    case 42:
      cell = 5;
      break;
    default:
      cell = FlierShared(n, &alive);
      if (!alive) return;
      if (cell < 0) cell = 0;
      break;
  }
  n.spriteRect = CastCell(n, SeerLeft, SeerRight, cell);
}

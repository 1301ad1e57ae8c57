// The people of the people places: sleepers, seated workers, bystanders and idlers. Which type
// plays whom is content/pictures/README.md's table; the routines only follow their lines.
#include "audio/sound.h"
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/idioms.h"
#include "projectiles/caret.h"

namespace {

using namespace layout::npcregu;

// People whose cell 0 stands and cell 1 blinks; some walk on cells 2 and 3.
constexpr PersonArt kFarmer = {FarmerLeft, FarmerRight, 1, {}, {}, 0, 0};
constexpr PersonArt kGunsmith = {GunsmithLeft, GunsmithRight, 1, {}, {}, 0, 0};
constexpr PersonArt kHermit = {HermitLeft, HermitRight, 1, {}, {}, 0, 0};
constexpr PersonArt kSage = {SageLeft, SageRight, 1, {}, {}, 2, 2};
constexpr PersonArt kSeer = {SeerLeft, SeerRight, 1, {}, {}, 0, 0};
constexpr PersonArt kWitch = {WitchLeft, WitchRight, 1, {}, {}, 0, 0};
constexpr PersonArt kNanny = {NannyLeft, NannyRight, 1, {}, {}, 2, 2};
constexpr PersonArt kDigger = {DiggerLeft,       DiggerRight, -1, DiggerBlinkLeft,
                               DiggerBlinkRight, 1,           2};

constexpr PersonPlan kStandsAbout = {0, 0, false, 0};

// A sleeper's letters rise from its head.
void Snore(const Npc& n) { SpawnCaret(n.x, n.y - Pixels(4), CaretSnore, DirLeft); }

// Every `period` frames counted in counter1, a sleeper's letters.
void SnoreEvery(Npc& n, int32_t period) {
  if (++n.counter1 >= period) {
    n.counter1 = 0;
    Snore(n);
  }
}

// Seated at a bench or a loom, placed 4 px left and one tile down: a two-frame working loop of
// 4 ticks; now and then (1 in 81 a frame) a pause of 40 frames, or (1 in 121) a glance up of 80.
void ActSeated(Npc& n, Rect (*left)(int), Rect (*right)(int)) {
  enum : int32_t { kWorking = 1, kPausing = 2, kGlancing = 3 };
  if (n.state == 0) {
    n.state = kWorking;
    n.x -= Pixels(4);
    n.y += Tiles(1);
    n.animFrame = 0;
  }
  switch (n.state) {
    case kWorking:
      Animate(n, 4, 0, 1);
      if (RandomRange(0, 80) == 1) {
        n.state = kPausing;
        n.stateTimer = 0;
        n.animFrame = 0;
      } else if (RandomRange(0, 120) == 10) {
        n.state = kGlancing;
        n.stateTimer = 0;
        n.animFrame = 2;
      }
      break;
    case kPausing:
    case kGlancing:
      if (++n.stateTimer >= (n.state == kPausing ? 40 : 80)) {
        n.state = kWorking;
        n.animFrame = 0;
        n.animTimer = 0;
      }
      break;
    default:
      n.animFrame = 0;
      break;
  }
  n.spriteRect = CastCell(n, left, right, n.animFrame);
}

}  // namespace

// Facing right he lies one tile lower, asleep, his letters rising every 100 frames; facing left
// he stands, and blinks when his script sets state 2 (for 8 frames).
void ActSleeper(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    if (n.direction == DirRight) n.y += Tiles(1);
  }
  if (n.direction == DirRight) {
    SnoreEvery(n, 100);
    n.spriteRect = GunsmithAsleep;
    return;
  }
  if (n.state == 2 && n.stateTimer++ >= 8) {
    n.state = 1;
    n.stateTimer = 0;
  }
  n.spriteRect = CastCell(n, GunsmithLeft, GunsmithRight, n.state == 2 ? 1 : 0);
}

void ActSeatedWorker(Npc& n) { ActSeated(n, TinkerLeft, TinkerRight); }

void ActSeatedWorker2(Npc& n) { ActSeated(n, WeaverLeft, WeaverRight); }

// Falls; idles with random blinks, turning to a player within 32 px.
void ActBystander(Npc& n) { ActPerson(n, kFarmer, {0, 0, true, 64}); }

// As the bystander; state 10 bursts out of eight puffs of smoke with a crash, then idles again.
void ActBystander2(Npc& n) {
  if (n.state == 10) {
    PuffSmoke(n, 8);
    PlaySoundEffect(SoundCrash, SoundPlayOnce);
    n.state = 1;
  }
  ActPerson(n, kGunsmith, {0, 0, true, 64});
}

// Like the villagers: idles, blinks, turns to a player within 32 px; state 3 walks (six steps),
// state 5 stands with her hands on her hips; state 10 sleeps in her chair, her letters rising
// every 200 frames.
void ActVillager4(Npc& n) {
  if (n.state == 10 || n.state == 11) {
    if (n.state == 10) {
      n.state = 11;
      n.counter1 = 0;
    }
    SnoreEvery(n, 200);
    n.spriteRect = CastCell(n, NannyLeft, NannyRight, 5);
    return;
  }
  ActPerson(n, kNanny, {3, 6, true, 0});
  if (n.state == 5) n.spriteRect = CastCell(n, NannyLeft, NannyRight, 4);
}

// Facing right he dozes, his letters rising every 100 frames; facing left he idles and blinks.
void ActSleeper2(Npc& n) {
  if (n.direction == DirRight) {
    if (n.state == 0) n.state = 1;
    SnoreEvery(n, 100);
    n.spriteRect = DiggerPosesRight(0);
    return;
  }
  ActPerson(n, kDigger, kStandsAbout);
}

void ActIdler2(Npc& n) { ActPerson(n, kSage, kStandsAbout); }

// Idles and blinks now and then: 1 in 101 a frame, for 16 frames.
void ActIdler3(Npc& n) {
  if (n.state == 0) n.state = 1;
  BlinkWithOdds(n, 1, 100, 16);
  n.spriteRect = CastCell(n, KeeperLeft, KeeperRight, n.animFrame == 1 ? 1 : 0);
}

void ActIdler4(Npc& n) { ActPerson(n, kSeer, kStandsAbout); }

void ActIdler5(Npc& n) { ActPerson(n, kWitch, kStandsAbout); }

// Lies one tile lower; facing right he looks up while the player is within 32 px across and
// 16 px up or down.
void ActLyingFigure(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.y += Tiles(1);
  }
  if (n.direction == DirLeft) {
    n.spriteRect = KeeperLeft(2);
  } else {
    n.spriteRect = PlayerNear(n, 32, 16) ? KeeperLookUp : KeeperRight(2);
  }
}

void ActIdler6(Npc& n) { ActPerson(n, kHermit, kStandsAbout); }

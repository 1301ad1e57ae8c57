#include "arenas.h"

#include <cstdlib>
#include <vector>

#include "npc/npc.h"
#include "player/player.h"
#include "player/weapons.h"
#include "world/map.h"

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kZ = 90, kX = 88, kS = 83;
constexpr int32_t kPx = 512;
constexpr int32_t kTile = 8192;

// The weapons and life a player carries by each arena in our world: the Sun Needle, the Bone
// Rockets and the Fireball by the Dunefield, the Machine Gun from its outpost by the Mosslands,
// and the Bubble Gun too by the Warren; more life from each region.
constexpr Arena kArenas[] = {
    {10, 1, "10:90:196,13", "2:3,5:2:10,3:2", "10", 207, 1011},
    {28, 2, "28:90:18,11", "2:3,5:2:10,3:2,4:2", "15", 0, 1021},
    {39, 3, "39:90:95,16", "2:3,5:3:20,3:3,4:3,7:2", "20", 100, 1031},
    {47, 4, "47:90:30,16", "2:3,5:3:20,3:3,4:3,7:3", "25", 40, 1041},
    // By the Main Channel the Fireball, the Machine Gun, the Bubble Gun and the Whirl Blade too;
    // by the Hatchery revisited the Heavy Missile; by the Crown the Pierce Shot; and more life.
    {31, 5, "31:90:5,13", "4:3,2:3,5:3:50", "25", 0, 1051},
    {51, 6, "51:90:10,13", "2:3,4:3,10:3:100", "20", 0, 1061},
    {68, 7, "68:90:3,13", "4:3,12:3,10:3:100", "25", 0, 1071},
    {82, 8, "82:90:3,13", "4:3,12:3,10:3:100", "30", 0, 1081, 85, 10, 0},
    {87, 9, "87:90:20,19", "10:3:200,4:3,12:3", "35", 0, 1091, 92, 0, 1092},
};

// What a fight remembers from frame to frame.
struct Memory {
  int frame = 0;
  int fire_timer = 0;
  int jump_hold = 0;
  int spot = -1;         // where the player stands in Warren W
  bool z_held = false;   // jump held last frame: a new jump needs a release first
  bool no_jump = false;  // a jump now would meet something worse than what it avoids
  // The way of fighting (ResetBossFight's `attempt`): attempt 0 is the plain one; any other
  // varies how soon a shot is jumped and how fast the machine gun is pressed, and now and then
  // lets a frame pass, each attempt by its own sequence.
  int dodge_frames = 8;
  int gun_every = 2;
  uint32_t pause_seed = 0;  // 0: never pause
} g;

// The attempt's own sequence (not the game's generator, which the fight must not touch): true
// on about one frame in 64.
bool Pause() {
  if (g.pause_seed == 0) return false;
  g.pause_seed = g.pause_seed * 1103515245u + 12345u;
  return ((g.pause_seed >> 16) % 64) == 0;
}

const Player& P() { return GamePlayer; }
bool OnGround() { return (GamePlayer.hitFlags & 0x38) != 0; }
bool Alive(const Npc& n) { return (n.status & NpcAlive) != 0; }
bool Shootable(const Npc& n) { return Alive(n) && (n.traits & TraitShootable) != 0; }
int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

// Brings weapon `type` to hand with a press of the next-weapon key every other frame: true once
// it is in hand (or not carried at all).
bool Wield(int32_t type, std::set<int>* keys) {
  if (WeaponList[SelectedWeapon].type == type) return true;
  bool carried = false;
  for (const WeaponSlot& w : WeaponList) carried |= w.type == type;
  if (!carried) return true;
  if (g.frame % 2 == 0) keys->insert(kS);
  return false;
}

// Walks towards x; true once within `slack`.
bool WalkTowards(int32_t x, int32_t slack, std::set<int>* keys) {
  const int32_t dx = x - P().x;
  if (Abs(dx) <= slack) return true;
  keys->insert(dx > 0 ? kRight : kLeft);
  return false;
}

// Faces x (a frame's press of the key, which turns the player and moves him a little).
bool Face(int32_t x, std::set<int>* keys) {
  const bool want_right = x > P().x;
  if (want_right == (P().direction == DirRight)) return true;
  keys->insert(want_right ? kRight : kLeft);
  return false;
}

// A new press of the shot key every fifth frame; for the machine gun, which fires at each new
// press, every other frame (or third, by the attempt), as fast as a player mashing the key (at
// most five of its shots fly at once).
void Fire(std::set<int>* keys) {
  const int every = WeaponList[SelectedWeapon].type == 4 ? g.gun_every : 5;
  if (++g.fire_timer >= every) {
    g.fire_timer = 0;
    keys->insert(kX);
  }
}

// A horizontal shot leaves 3 px below the player's centre: true while it would meet a target
// at height y that reaches `reach` pixels above and below (with the shot's own size).
bool Level(int32_t y, int32_t reach) { return Abs(P().y + 3 * kPx - y) < reach * kPx; }

// A character that hurts on touch (not a boss part) within `across` pixels of x and between
// heights top and bottom: shots and creatures the boss has thrown, which a jump must not meet
// (without `shootable_too`, only those shots cannot bring down).
bool HazardIn(int32_t x, int32_t across, int32_t top, int32_t bottom, bool shootable_too = true) {
  for (const Npc& n : Npcs) {
    if (!Alive(n) || n.contactDamage == 0 || (!shootable_too && Shootable(n))) continue;
    if (Abs(n.x - x) < across * kPx + n.hitBox.back && n.y + n.hitBox.bottom > top * kPx &&
        n.y - n.hitBox.top < bottom * kPx) {
      return true;
    }
  }
  return false;
}

// When something hurtful touches the player (a shot or a fish the boss left where he stands),
// steps away from it: true when it did.
bool EscapeHazard(std::set<int>* keys) {
  for (const Npc& n : Npcs) {
    // What shots bring down (the homing fish) is shot, not fled.
    if (!Alive(n) || n.contactDamage == 0 || Shootable(n)) continue;
    const int32_t dx = n.x - P().x;
    if (Abs(dx) < 12 * kPx + n.hitBox.back && Abs(n.y - P().y) < 14 * kPx + n.hitBox.top) {
      keys->insert(dx > 0 ? kLeft : kRight);
      return true;
    }
  }
  return false;
}

// Something hurtful on its way to the player: in how many frames it would touch him where he
// is now (0: nothing within the horizon), at what height and with what speed across.
struct Threat {
  int frames = 0;
  int32_t y = 0;
  int32_t vx = 0;
};

// Each hurtful character (not a boss part) carried on by its speed (a leftward shot gathering
// speed as it does), against the 2-pixel box round the player's centre that bodies touch, with
// a pixel to spare.
Threat NextHit(int horizon) {
  Threat first;
  for (const Npc& n : Npcs) {
    if (!Alive(n) || n.contactDamage == 0) continue;
    int32_t x = n.x, y = n.y, vx = n.vx;
    const int32_t left = n.direction == DirLeft ? n.hitBox.front : n.hitBox.back;
    const int32_t right = n.direction == DirLeft ? n.hitBox.back : n.hitBox.front;
    for (int t = 1; t <= horizon && (first.frames == 0 || t < first.frames); ++t) {
      if (n.type == NpcLeftwardShot) vx = vx - 32 < -1024 ? -1024 : vx - 32;
      x += vx;
      y += n.vy;
      if (P().x + 3 * kPx > x - left && P().x - 3 * kPx < x + right &&
          P().y + 3 * kPx > y - n.hitBox.top && P().y - 3 * kPx < y + n.hitBox.bottom) {
        first = {t, y, vx};
        break;
      }
    }
  }
  return first;
}

// Out of the way of what is about to hit: over it with a jump when it comes at the player's
// height or lower, else (from above) across, back along its path, where it is still higher.
// True when it took a key.
bool Dodge(std::set<int>* keys, bool may_step = true) {
  const Threat t = NextHit(18);
  if (t.frames == 0) return false;
  if (t.y >= P().y - 4 * kPx || !may_step) {
    if (OnGround() && !g.z_held && t.frames <= g.dodge_frames && !g.no_jump) {
      g.jump_hold = 16;
      keys->insert(kZ);
      return true;
    }
    return false;
  }
  keys->insert(t.vx < 0 ? kRight : kLeft);
  return true;
}

// The nearest hurtful character that shots can bring down within `across` pixels ahead or
// behind and level with a shot of the player's; null when there is none.
const Npc* CloseShootableHazard(int32_t across) {
  const Npc* best = nullptr;
  for (const Npc& n : Npcs) {
    if (!Shootable(n) || n.contactDamage == 0) continue;
    if (Abs(n.x - P().x) > across * kPx || !Level(n.y, n.hitBox.top / kPx + 2)) continue;
    if (best == nullptr || Abs(n.x - P().x) < Abs(best->x - P().x)) best = &n;
  }
  return best;
}

// The nearest hurtful character that shots can bring down straight above the player (`sign`
// -1) or below him (+1), within `reach` pixels; null when there is none.
const Npc* ShootableHazardUpright(int sign, int32_t reach) {
  const Npc* best = nullptr;
  for (const Npc& n : Npcs) {
    if (!Shootable(n) || n.contactDamage == 0) continue;
    const int32_t dy = (n.y - P().y) * sign;
    if (Abs(n.x - P().x) > n.hitBox.back + 2 * kPx || dy < 0 || dy > reach * kPx) continue;
    if (best == nullptr || dy < (best->y - P().y) * sign) best = &n;
  }
  return best;
}

// Jumps when on the ground and nothing hurtful is above, holding the key `hold` frames (16: a
// full jump, 4: a step up).
void Jump(std::set<int>* keys, int hold = 16, bool whatever_is_above = false) {
  if (g.jump_hold > 0) {
    --g.jump_hold;
    keys->insert(kZ);
  } else if (OnGround() && !g.z_held &&
             (whatever_is_above || !HazardIn(P().x, 12, P().y / kPx - 60, P().y / kPx))) {
    g.jump_hold = hold;
    keys->insert(kZ);
  }
}

// Fires at a target at height y (reaching `reach` px), jumping to meet it when it is higher.
void ShootAtHeight(int32_t y, int32_t reach, std::set<int>* keys) {
  if (Level(y, reach)) {
    Fire(keys);
  } else if (y < P().y) {
    Jump(keys);
  }
}

// Slot 1, the burrowing spitter: keep 64-112 px to its left on the sand, facing it, and fire
// while it is open; back away when it comes closer (it leaps at the player once worn down).
void FightSpitter(std::set<int>* keys) {
  const Npc& b = Boss[0];
  if (!Alive(b) || b.life <= 0) return;
  const int32_t dx = b.x - P().x;
  if (dx < 64 * kPx) {
    keys->insert(kLeft);
    return;
  }
  if (dx > 112 * kPx && b.state < 110) {
    keys->insert(kRight);
    return;
  }
  if (!Face(b.x, keys)) return;
  if (Shootable(b)) Fire(keys);
}

// Slot 2, the giant hopper: wait at the far end of the high step by the right wall, which its
// hops cannot climb: it turns there, lands facing away, and turns back to open its mouth at the
// player, who shoots the mouth from the step.
void FightHopper(std::set<int>* keys) {
  const Npc& b = Boss[0];
  const Npc& mouth = Boss[1];
  if (!Alive(b) || b.life <= 0 || b.state >= 130) return;
  constexpr int32_t kStepEnd = 288 * kPx;
  if (!WalkTowards(kStepEnd, 4 * kPx, keys)) {
    if (P().x < 272 * kPx && OnGround() && P().y > 190 * kPx) Jump(keys);
    if (g.jump_hold > 0) Jump(keys);
    return;
  }
  if (!Face(b.x, keys)) return;
  if (Shootable(mouth) && Abs(mouth.x - P().x) < 124 * kPx) ShootAtHeight(mouth.y, 22, keys);
  if (g.jump_hold > 0) Jump(keys);
}

// The crate stacks of Warren W: six tiles wide, in steps 2, 3, 5, 5, 3 and 2 crates high, so
// their tops stand at 232, 216 and 184 px: a level shot from 216 meets the machine's lower cores
// and its heart, one from 184 its upper cores.
constexpr int kStacks[] = {101, 110, 119, 128, 137};

// A place to stand: its x (subpixels) and the top it stands on (pixels).
struct Spot {
  int32_t x;
  int32_t top;
};

// The three high places of each stack.
std::vector<Spot> Spots() {
  std::vector<Spot> out;
  for (int x0 : kStacks) {
    out.push_back({(x0 + 1) * kTile, 216});
    out.push_back({x0 * kTile + 40 * kPx, 184});
    out.push_back({(x0 + 4) * kTile, 216});
  }
  return out;
}

bool StandsOn(const Spot& s) {
  return OnGround() && Abs(P().y + 8 * kPx - s.top * kPx) < 2 * kPx &&
         Abs(P().x - s.x) < (s.top == 184 ? 10 : 4) * kPx;
}

// Standing on a character (a tread) rather than on the map.
bool OnACharacter() {
  if (!OnGround()) return false;
  // Tile (i, j) is centred on (16 i, 16 j) px.
  const int32_t below = P().y + 9 * kPx + kTile / 2;
  for (int32_t dx : {-4, 0, 4}) {
    const int32_t x = P().x + dx * kPx + kTile / 2;
    if (GetTileAttribute(x / kTile, below / kTile) == 0x41) return false;
  }
  return true;
}

// An upper tread of the rolling machine within a jump's reach, on the move or about to be (any
// time but while the machine stands open, when its treads stand still): it bites what is level
// with it (144 px, the top of a jump from the crates).
bool TreadNear() {
  const int32_t body = Boss[0].state;
  if (body == 501 || body == 601) return false;
  for (int i = 9; i <= 10; ++i) {
    const Npc& t = Boss[i];
    if (!Alive(t)) continue;
    if (Abs(t.x - P().x) < t.hitBox.back + 48 * kPx && t.y < P().y + 4 * kPx &&
        t.y > P().y - 48 * kPx) {
      return true;
    }
  }
  return false;
}

// To a spot: walking, jumping up whatever step is in the way (a short jump for a step), braking
// in the air over it; a lower spot is reached by walking off the edge.
void GoTo(const Spot& s, std::set<int>* keys) {
  if (StandsOn(s)) return;
  const int32_t dx = s.x - P().x;
  const int dir = dx > 0 ? 1 : -1;
  if (!OnGround()) {
    if (Abs(dx) > 4 * kPx) {
      keys->insert(dir > 0 ? kRight : kLeft);
    } else if (P().vx * dir > 0) {
      keys->insert(dir > 0 ? kLeft : kRight);
    }
    if (g.jump_hold > 0) Jump(keys);
    return;
  }
  if (Abs(dx) > 2 * kPx) keys->insert(dir > 0 ? kRight : kLeft);
  const uint32_t wall = dir > 0 ? 0x4 : 0x1;
  const bool below = P().y + 8 * kPx > s.top * kPx + 2 * kPx;
  // Off the floor at once, whatever is above: the treads' bite is the worse.
  const bool on_floor = P().y > 248 * kPx;

  if (g.no_jump) return;  // it waits for the tread to pass
  if ((GamePlayer.hitFlags & wall) || OnACharacter() || (below && Abs(dx) < 20 * kPx)) {
    Jump(keys, P().y + 8 * kPx - s.top * kPx > 20 * kPx ? 16 : 6, on_floor);
  }
}

// A level shot from a player standing on `s` flies to x without meeting a tile that stops
// bullets (the crates of the other stacks).
bool OpenLine(const Spot& s, int32_t x) {
  // The player's centre is 8 px above his feet; tile (i, j) is centred on (16 i, 16 j) px.
  const int32_t y = (s.top - 8 + 3) * kPx;
  const int ty = (y + kTile / 2) / kTile;
  const int32_t step = x > s.x ? 4 * kPx : -4 * kPx;
  for (int32_t at = s.x; (step > 0) ? at < x : at > x; at += step) {
    const uint8_t attribute = GetTileAttribute((at + kTile / 2) / kTile, ty);
    if (GetTileAttributeInfo(attribute).effects[BodyBullet] & EffectSolid) return false;
  }
  return true;
}

// A solid part of the boss (a tread) over the spot, leaving no room to stand there.
bool Covered(const Spot& s) {
  for (const Npc& part : Boss) {
    if (!Alive(part) || !(part.traits & TraitSolidSoft)) continue;
    if (Abs(part.x - s.x) < part.hitBox.back + 8 * kPx && part.y < s.top * kPx &&
        part.y + part.hitBox.bottom > (s.top - 28) * kPx) {
      return true;
    }
  }
  return false;
}

// The spot to shoot a target at (x, y) from: at its height (`any_height`: either top, for the
// heart, which is tall), 30 to 120 px to its side, nothing hurtful on it and no crate between;
// the nearest such, the higher one first. -1 when there is none.
int SpotToShootFrom(const std::vector<Spot>& spots, int32_t x, int32_t y, bool any_height) {
  const int32_t top = y < 200 * kPx ? 184 : 216;
  int best = -1;
  for (size_t i = 0; i < spots.size(); ++i) {
    const Spot& s = spots[i];
    const int32_t d = Abs(s.x - x);
    if ((!any_height && s.top != top) || d < 30 * kPx || d > 120 * kPx) continue;
    if (HazardIn(s.x, 12, s.top - 24, s.top, false) || !OpenLine(s, x) || Covered(s)) continue;
    if (best < 0 || s.top < spots[best].top ||
        (s.top == spots[best].top && d < Abs(spots[best].x - x))) {
      best = static_cast<int>(i);
    }
  }
  return best;
}

// The nearest spot with nothing hurtful on or above it (the nearest at all when none is clear).
int NearestSpot(const std::vector<Spot>& spots) {
  int best = -1;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (HazardIn(spots[i].x, 12, spots[i].top - 24, spots[i].top, false)) continue;
    if (best < 0 || Abs(spots[i].x - P().x) < Abs(spots[best].x - P().x)) {
      best = static_cast<int>(i);
    }
  }
  return best >= 0 ? best : 0;
}

// Slot 3, the rolling machine: wait on a crate stack while it rolls (its treads bite only what
// stands on the floor before them or is level with the upper ones, and carry off what stands on
// them); when it has stopped and opened, go to the step beside its cores or its heart at their
// height and shoot them with the machine gun, jumping the cores' shots.
void FightRoller(std::set<int>* keys) {
  const Npc& b = Boss[0];
  if (!Alive(b) || b.life <= 0 || b.state >= 1000) return;
  if (!Wield(4, keys)) return;
  const std::vector<Spot> spots = Spots();
  const bool stopped = (b.state >= 500 && b.state < 504) || (b.state >= 600 && b.state < 604);
  // The target: the first core (the lower ones first) with a place to shoot it from, else the
  // first core, else the heart.
  const Npc* target = nullptr;
  int home = -1;
  for (int i : {5, 6, 3, 4}) {
    if (!Shootable(Boss[i])) continue;
    const int from = stopped ? SpotToShootFrom(spots, Boss[i].x, Boss[i].y, false) : -1;
    if (target == nullptr || (home < 0 && from >= 0)) {
      target = &Boss[i];
      home = from;
    }
  }
  if (target == nullptr && Shootable(b)) {
    target = &b;
    if (stopped) home = SpotToShootFrom(spots, b.x, b.y, true);
  }
  // Whenever the target is level and ahead, in the air or not, the gun fires.
  const bool ahead = target != nullptr && (target->x > P().x) == (P().direction == DirRight);
  const bool can_hit = stopped && ahead && Level(target->y, target == &b ? 28 : 10);
  // A shot on its way: over it (stepping aside could walk off the stack), unless a tread is
  // near.
  g.no_jump = TreadNear();
  if (g.jump_hold > 0) Jump(keys);
  if (Dodge(keys, false)) {
    if (can_hit) Fire(keys);
    return;
  }
  // The homing fish from the launchers swim after the player until shot: one closing in level
  // with his shots, or right above him, is shot down first.
  if (const Npc* fish = CloseShootableHazard(80)) {
    if (Face(fish->x, keys)) Fire(keys);
    return;
  }
  if (ShootableHazardUpright(-1, 96) != nullptr) {
    keys->insert(kUp);
    Fire(keys);
    return;
  }
  // One coming up from below: shot down from a jump.
  if (ShootableHazardUpright(1, 64) != nullptr && !g.no_jump) {
    if (OnGround()) {
      Jump(keys, 10, true);
    } else {
      keys->insert(kDown);
      Fire(keys);
    }
    return;
  }
  // Something hurtful where the player stands: to the nearest clear place.
  std::set<int> escape;
  if (EscapeHazard(&escape)) {
    g.spot = NearestSpot(spots);
    GoTo(spots[g.spot], keys);
    return;
  }
  const bool spot_clear = g.spot >= 0 && !HazardIn(spots[g.spot].x, 12, spots[g.spot].top - 24,
                                                   spots[g.spot].top, false);
  if (home < 0) home = spot_clear && !stopped ? g.spot : NearestSpot(spots);
  g.spot = home;
  if (!StandsOn(spots[home])) {
    GoTo(spots[home], keys);
    if (can_hit) Fire(keys);
    return;
  }
  if (target == nullptr || !stopped) return;
  if (!Face(target->x, keys)) return;
  if (Level(target->y, target == &b ? 28 : 10)) Fire(keys);
}

// No satellite of the core (parts 1, 2, 3, 6, 7: they stop shots) between the player and x at
// the height a level shot of his flies.
bool ClearShotTo(int32_t x) {
  const int32_t y = P().y + 3 * kPx;
  for (int i : {1, 2, 3, 6, 7}) {
    const Npc& s = Boss[i];
    if (!Alive(s) || !(s.traits & TraitBlocksBullets)) continue;
    const bool between = (s.x + s.hitBox.back > P().x && s.x - s.hitBox.back < x);
    if (between && Abs(s.y - y) < s.hitBox.top + 4 * kPx) return false;
  }
  return true;
}

// Slot 4, the shuttered core: it keeps its heart about 132 px to the player's right; stay 90 to
// 150 px from it, face it and fire while it is open, jumping or stepping out of the way of the
// shots on their way; walk against the storm's push.
void FightCore(std::set<int>* keys) {
  const Npc& core = Boss[0];
  const Npc& heart = Boss[11];
  if (!Alive(core) || core.life <= 0 || core.state >= 500) return;
  // The machine gun: its shots reach the heart (160 px) at every level, where the needle's
  // shorten as the hits the player takes cost it levels.
  if (!Wield(4, keys)) return;
  if (g.jump_hold > 0) Jump(keys);
  const bool can_hit = Shootable(heart) && Level(heart.y, 24) && ClearShotTo(heart.x);
  if (Dodge(keys)) {
    if (can_hit && P().direction == DirRight) Fire(keys);
    return;
  }
  const int32_t dx = heart.x - P().x;
  if (dx > 150 * kPx) {
    keys->insert(kRight);
  } else if (dx < 90 * kPx) {
    keys->insert(kLeft);
  } else if (Face(heart.x, keys) && Shootable(heart)) {
    ShootAtHeight(heart.y, 24, keys);
  }
  if (core.state == 221 && keys->count(kLeft) == 0) keys->insert(kRight);
}

}  // namespace

const Arena* FindArena(int stage) {
  for (const Arena& a : kArenas) {
    if (a.stage == stage) return &a;
  }
  return nullptr;
}

std::string ArenaList() {
  std::string out;
  for (const Arena& a : kArenas) out += (out.empty() ? "" : ", ") + std::to_string(a.stage);
  return out;
}

void ResetBossFight(int attempt) {
  g = Memory();
  ResetLateBossFight();
  if (attempt == 0) return;
  g.dodge_frames = 6 + attempt % 4;
  g.gun_every = 2 + (attempt / 4) % 2;
  g.pause_seed = static_cast<uint32_t>(attempt) * 2654435761u | 1u;
}

void FightBossFrame(int slot, std::set<int>* keys) {
  ++g.frame;
  if (Pause()) {
    g.z_held = false;
    return;
  }
  switch (slot) {
    case 1:
      FightSpitter(keys);
      break;
    case 2:
      FightHopper(keys);
      break;
    case 3:
      FightRoller(keys);
      break;
    case 4:
      FightCore(keys);
      break;
    default:
      FightLateBossFrame(slot, keys);
      break;
  }
  g.z_held = keys->count(kZ) != 0;
}

// The fights against bosses 5-9, frame by frame: each boss's tactic says where the player wants
// to stand (a tile he can stand in) and what he shoots at; a small walker finds the way there
// over the map's floors and ledges (walking, dropping off edges, jumping up to three tiles),
// and the shots are fired when they can hit.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>
#include <vector>

#include "arenas.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/weapons.h"
#include "script/flags.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kZ = 90, kX = 88;
constexpr int32_t kPx = 512;
constexpr int32_t kTile = 8192;

int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
bool Alive(const Npc& n) { return (n.status & NpcAlive) != 0; }
bool Shootable(const Npc& n) { return Alive(n) && (n.traits & TraitShootable) != 0; }
bool OnGround() { return (GamePlayer.hitFlags & 0x38) != 0; }

bool Solid(int tx, int ty) {
  const uint8_t a = GetTileAttribute(tx, ty);
  return a == 0x41 || a == 0x43 || a == 0x46 || a == 0x61;
}
bool Open(int tx, int ty) { return !Solid(tx, ty) && GetTileAttribute(tx, ty) != 0x42; }
// A tile the player (16 px tall) can stand in: open, with ground under it.
bool Standing(int tx, int ty) { return Open(tx, ty) && Solid(tx, ty + 1); }

int TileOf(int32_t v) { return (v + kTile / 2) / kTile; }

struct Cell {
  int x, y;
  bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
  bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

struct Point {
  int32_t x, y;
};

// One fight's memory and the moves its tactic asks for each frame.
class LateFight {
 public:
  void Frame(int slot, std::set<int>* keys);

  // ---- What the tactics ask for ----

  const Player& Me() const { return GamePlayer; }
  Cell Here() const { return {TileOf(GamePlayer.x), TileOf(GamePlayer.y)}; }
  // Head for the standing tile nearest to `goal`.
  void GoTo(Cell goal) {
    goal_ = NearestStanding(goal);
    has_goal_ = true;
    goal_x_ = goal_.x * kTile;
  }
  // The same, and there stand at x (within the tile, or against the wall beside it).
  void GoTo(Cell goal, int32_t x) {
    GoTo(goal);
    goal_x_ = x;
  }
  // Face (x, y) and fire when a level shot can reach it: a shot leaves 3 px below the player's
  // centre and meets a target within `reach` px up or down, `range` px away at most.
  void ShootAt(int32_t x, int32_t y, int32_t range, int32_t reach) {
    aim_ = {x, y};
    aim_range_ = range;
    aim_reach_ = reach;
    has_aim_ = true;
  }
  // Fire straight up at a point above, when it is over the player.
  void ShootUpAt(int32_t x, int32_t y) {
    aim_up_ = {x, y};
    has_aim_up_ = true;
  }
  // Step away from a harmful character or boss part about to meet the player.
  void Sidestep() { sidestep_ = true; }
  // Press the machine gun's key anew every other frame, as a player mashing it (each new press
  // fires at once), rather than holding it (a shot every sixth frame).
  void Mash() { mash_ = true; }

 private:
  void Press(int key) { keys_->insert(key); }

  Cell NearestStanding(Cell goal) const {
    for (int d = 0; d < 40; ++d) {
      for (int dx : {0, -d, d}) {
        for (int dy : {0, 1, -1, 2, -2, 3, -3}) {
          if (Standing(goal.x + dx, goal.y + dy)) return {goal.x + dx, goal.y + dy};
        }
      }
    }
    return goal;
  }

  // The moves from a standing tile: a step across, a drop off an edge, a jump up to three
  // tiles up and three across with room for it.
  std::vector<Cell> Moves(Cell c) const {
    std::vector<Cell> out;
    for (int dir : {-1, 1}) {
      const int nx = c.x + dir;
      if (Standing(nx, c.y)) out.push_back({nx, c.y});
      if (Open(nx, c.y) && !Solid(nx, c.y + 1)) {
        for (int y = c.y + 1; y < c.y + 24; ++y) {
          if (!Open(nx, y)) break;
          if (Standing(nx, y)) {
            out.push_back({nx, y});
            break;
          }
        }
      }
      for (int up = 1; up <= 3; ++up) {
        for (int across = 0; across <= 3; ++across) {
          const Cell t = {c.x + dir * across, c.y - up};
          if (!Standing(t.x, t.y)) continue;
          bool clear = true;
          for (int y = c.y - 1; y >= c.y - up && clear; --y) clear = Open(c.x, y);
          for (int x = c.x; x != t.x && clear; x += dir) clear = Open(x, t.y) && Open(x, t.y - 1);
          if (clear) out.push_back(t);
        }
      }
    }
    return out;
  }

  // The next tile on the cheapest way to the goal (walking costs less than jumping), or the
  // goal itself when there is no way.
  Cell NextOnPath(Cell from) const {
    std::map<Cell, int> cost;
    std::map<Cell, Cell> came;
    using Entry = std::pair<int, Cell>;
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    cost[from] = 0;
    came[from] = from;
    open.push({0, from});
    while (!open.empty()) {
      const auto [c_cost, c] = open.top();
      open.pop();
      if (c == goal_) break;
      if (c_cost > cost[c]) continue;
      for (const Cell& n : Moves(c)) {
        const int step = n.y < c.y ? 4 + std::abs(n.x - c.x) : n.y > c.y ? 2 : 1;
        auto it = cost.find(n);
        if (it != cost.end() && it->second <= c_cost + step) continue;
        cost[n] = c_cost + step;
        came[n] = c;
        open.push({c_cost + step, n});
      }
    }
    if (!came.count(goal_)) return goal_;
    Cell c = goal_;
    while (!(came[c] == from)) c = came[c];
    return c;
  }

  // Walks towards x, letting the ground's friction stop him there.
  void Steer(int32_t target_x) {
    const Player& p = GamePlayer;
    const int32_t dx = target_x - p.x;
    const int dir = dx > 0 ? 1 : -1;
    const int32_t speed = p.vx * dir;
    const int32_t stopping = speed > 0 ? speed * speed / 102 : 0;
    if (Abs(dx) > stopping + 3 * kPx) Press(dir > 0 ? kRight : kLeft);
  }

  void Navigate() {
    const Player& p = GamePlayer;
    if (jumping_ > 0) {
      // In the air on the way up to `leap_`: keep rising, then drift over onto it.
      --jumping_;
      if (jumping_ > 4) Press(kZ);
      if (p.y < leap_.y * kTile + 4 * kPx || jumping_ < 12) Steer(leap_.x * kTile);
      if (OnGround() && jumping_ < 20) jumping_ = 0;
      return;
    }
    if (!OnGround()) return;
    const Cell here = Here();
    if (here == goal_) {
      Steer(goal_x_);
      return;
    }
    const Cell next = NextOnPath(here);
    if (next.y < here.y) {
      // A jump: from the middle of this tile, or a little past it towards the next one.
      const int dir = next.x > here.x ? 1 : -1;
      if (next.x == here.x || (p.x - here.x * kTile) * dir >= -4 * kPx) {
        leap_ = next;
        jumping_ = 30;
        Press(kZ);
      } else {
        Steer(here.x * kTile);
      }
      return;
    }
    Steer(next.x * kTile);
  }

  // The shoot key: held for the machine gun, which fires while it is held; pressed anew every
  // fifth frame for the others (a press within four frames of the last does nothing).
  void PressShoot() {
    const WeaponSlot* w = SelectedWeaponSlot();
    if (w != nullptr && w->type == WeaponMachineGun && mash_) {
      if (frame_ - last_shot_ >= 2) {
        Press(kX);
        last_shot_ = frame_;
      }
    } else if (w != nullptr && w->type == WeaponMachineGun) {
      Press(kX);
    } else if (frame_ - last_shot_ >= 5) {
      Press(kX);
      last_shot_ = frame_;
    }
  }

  void Fire() {
    const Player& p = GamePlayer;
    if (has_aim_up_) {
      if (aim_up_.y < p.y && Abs(aim_up_.x - p.x) < 20 * kPx) {
        Press(kUp);
        PressShoot();
      }
      return;
    }
    if (!has_aim_) return;
    const int32_t dx = aim_.x - p.x;
    const int dir = dx > 0 ? 1 : -1;
    if ((dir > 0) != (p.direction == DirRight)) {
      if (!keys_->count(kLeft) && !keys_->count(kRight)) Press(dir > 0 ? kRight : kLeft);
      return;
    }
    if (Abs(aim_.y - (p.y + 3 * kPx)) <= aim_reach_ * kPx && dx * dir <= aim_range_ * kPx) {
      PressShoot();
    }
  }

  // A harmful character or boss part that will meet the player within 14 frames on its course
  // (a boss part's course from where it stood a frame ago), or null.
  const Npc* Threat() const {
    const Player& p = GamePlayer;
    auto meets = [&p](const Npc& n, int32_t vx, int32_t vy) {
      for (int t = 2; t <= 14; t += 4) {
        const int32_t x = n.x + vx * t, y = n.y + vy * t;
        if (x + n.hitBox.back > p.x - 10 * kPx && x - n.hitBox.back < p.x + 10 * kPx &&
            y + n.hitBox.bottom > p.y - 6 * kPx && y - n.hitBox.top < p.y + 10 * kPx) {
          return true;
        }
      }
      return false;
    };
    for (const Npc& n : Npcs) {
      if (Alive(n) && n.contactDamage > 0 && meets(n, n.vx, n.vy)) return &n;
    }
    for (int i = 0; i < kBossPartCount; ++i) {
      const Npc& n = Boss[i];
      if (Alive(n) && n.contactDamage > 0 &&
          meets(n, n.x - last_part_[i].x, n.y - last_part_[i].y)) {
        return &n;
      }
    }
    return nullptr;
  }

  std::set<int>* keys_ = nullptr;
  int frame_ = 0;
  int last_shot_ = -100;
  bool has_goal_ = false;
  Cell goal_ = {0, 0};
  int32_t goal_x_ = 0;
  Cell leap_ = {0, 0};
  int jumping_ = 0;
  bool has_aim_ = false, has_aim_up_ = false, sidestep_ = false, mash_ = false;
  Point aim_ = {0, 0}, aim_up_ = {0, 0};
  int32_t aim_range_ = 0, aim_reach_ = 0;
  Point last_part_[kBossPartCount] = {};
};

// ---- The tactics ----

// In how many frames the first dart fish on its way back (the harmful ones) will reach the
// player where he stands, carried on by its speed, gathering speed as it does; 10000 when none
// will before it dies at x 48 px.
int FishArriving(const LateFight& f) {
  const Player& p = f.Me();
  int soonest = 10000;
  for (const Npc& n : Npcs) {
    if (!Alive(n) || n.type != NpcDartFish || n.contactDamage == 0) continue;
    int32_t x = n.x, vx = n.vx;
    for (int t = 0; t < 400 && x >= 48 * kPx; ++t) {
      if (x - n.hitBox.front < p.x + 12 * kPx) {
        soonest = std::min(soonest, t);
        break;
      }
      vx -= 12;
      x += vx;
    }
  }
  return soonest;
}

// Slot 5, the wind-stage flier. Its dart fish fly off right and come back along the whole
// height of the channel, faster and faster, and die at x 48 px: the player pressed against the
// left wall is out of their reach, and the flier never comes so far left. So he waits there
// while fish are on their way back; otherwise, when the flier is near enough to be shot (as it
// turns at the left end of its sweeps and comes in again there at his height), he stands some
// 110 px to its left, firing when it is level and bringing down the fish that come at his
// height.
void FightFlier(LateFight& f) {
  const Npc& flier = Boss[0];
  const Player& p = f.Me();
  constexpr int kWall = 2;
  f.Mash();
  // The walk back to the wall takes at most (p.x - wall) / 1.6 px frames; keep a margin.
  const int walk_back = static_cast<int>((p.x - kWall * kTile) / (3 * kPx / 2)) + 24;
  const bool fish_coming = FishArriving(f) <= walk_back;
  // It comes in again at x 240 px at the player's height after calling the fish at the left.
  const bool calling_left = !Shootable(flier) && flier.x < 400 * kPx;
  const bool near = Shootable(flier) && flier.x < 420 * kPx;
  if (fish_coming || !(near || calling_left)) {
    // Pressed against the wall: a fish may cover up to 6 px in its last frame.
    f.GoTo({kWall, 13}, fish_coming ? kWall * kTile - 8 * kPx : kWall * kTile);
  } else {
    const int32_t x = calling_left ? 130 * kPx : flier.x - 110 * kPx;
    f.GoTo({std::max(kWall, TileOf(x)), 13});
  }
  // A fish level with him and near, else the flier.
  const Npc* fish = nullptr;
  for (const Npc& n : Npcs) {
    if (!Shootable(n) || n.type != NpcDartFish || n.contactDamage == 0 || n.x < p.x) continue;
    if (Abs(n.y - (p.y + 3 * kPx)) > 9 * kPx || n.x - p.x > 160 * kPx) continue;
    if (fish == nullptr || n.x < fish->x) fish = &n;
  }
  if (fish != nullptr) {
    f.ShootAt(fish->x, fish->y, 170, 9);
  } else if (Shootable(flier)) {
    f.ShootAt(flier.x, flier.y, 176, 12);
  }
}

// Slot 6, the circling twins: they sweep low only in the middle of the room, and rise and fall
// slowly at its sides. So wait at the side an open head comes to next on its way round, under
// the place where it turns, and fire up as it passes.
void FightTwins(LateFight& f) {
  const Npc& centre = Boss[0];
  const Npc* open = nullptr;
  int body = 0;
  for (int h : {2, 4}) {
    if (!Shootable(Boss[h])) continue;
    if (open == nullptr || Abs(Boss[h].x - f.Me().x) < Abs(open->x - f.Me().x)) {
      open = &Boss[h];
      body = h + 1;
    }
  }
  f.Sidestep();
  if (open == nullptr) {
    f.GoTo({f.Me().x < 10 * kTile ? 3 : 17, 13});
    return;
  }
  // The body's angle on the ellipse (0 its right end, 128 its left), and which way it turns.
  const int angle = (centre.counter1 / 4 + Boss[body].counter1) % 256;
  const bool forward = centre.state != 110;
  const bool left_next = forward ? angle < 128 : !(angle > 0 && angle <= 128);
  f.GoTo({left_next ? 3 : 17, 13});
  f.ShootUpAt(open->x, open->y);
}

// Slot 7, the patrolling core: while its heart is open, stand on the ledge nearest to its left
// at the heart's height and shoot; while it is shut, wait on the floor to its left.
void FightPatrolCore(LateFight& f) {
  const Npc& heart = Boss[11];
  if (!Alive(Boss[0])) return;
  const int col = TileOf(heart.x);
  if (!Shootable(heart)) {
    f.GoTo({col - 6, 13});
    return;
  }
  int best = -1;
  for (int x = col - 3; x >= col - 9; --x) {
    if (Standing(x, 8)) {
      best = x;
      break;
    }
  }
  f.GoTo(best >= 0 ? Cell{best, 8} : Cell{col - 5, 13});
  f.ShootAt(heart.x, heart.y, 170, 16);
}

// Slot 8, the press: up the left steps to the weak spot's height and shoot at it.
void FightPress(LateFight& f) {
  const Npc& spot = Boss[3];
  f.GoTo({7, 7});
  if (Shootable(spot)) f.ShootAt(spot.x, spot.y, 170, 7);
}

// The Seer's later forms (slot 9, below), in the second chamber. While she falls in and rides
// along the bottom of the room inside her ring of orbs, keep on the floor by the left wall; once
// she is up, go to the floor left of the ledge under the middle of the room, between the places
// where her spikes will rise, and from there (the orbs and platforms round her last form never
// reach the floor) shoot up past the ledge's edge into her, bringing down the ghosts she sends
// after him when they come level.
void FightSeerLater(LateFight& f) {
  const Npc& body = Boss[0];
  const Player& p = f.Me();
  // Her orbs reach the floor only within some 27 px of her while she rides along the bottom,
  // which she leaves at x 111 px.
  if (body.state < 400 && (body.state < 312 || body.y > 200 * kPx)) {
    f.GoTo({2, 19});
    return;
  }
  f.Mash();
  f.GoTo({17, 19});
  if (body.state <= 420 || body.state >= 500) return;
  const Npc* ghost = nullptr;
  for (const Npc& n : Npcs) {
    if (!Shootable(n) || n.contactDamage == 0 || n.type != NpcGhostLauncher2) continue;
    if (Abs(n.x - p.x) > 96 * kPx || Abs(n.y - (p.y + 3 * kPx)) > 8 * kPx) continue;
    if (ghost == nullptr || Abs(n.x - p.x) < Abs(ghost->x - p.x)) ghost = &n;
  }
  if (ghost != nullptr) {
    f.ShootAt(ghost->x, ghost->y, 100, 8);
  } else {
    f.ShootUpAt(p.x, body.y);
  }
}

// Slot 9, the Seer. She drops where the player stands and crushes whoever is under her, and
// leaps at him, so: out from under her drop, then onto the left ledge, at the height of her
// eyes as she lands (out of her reach: she turns back 80 px from each wall), shooting an open
// eye when it is level. Her later forms are fought as above.
void FightSeer(LateFight& f) {
  const Npc& body = Boss[0];
  if (!Alive(body)) return;
  const int32_t px = f.Me().x;
  if ((body.state == 101 || body.state == 102 || body.state == 221) &&
      Abs(body.x - px) < 56 * kPx) {
    f.GoTo({TileOf(body.x) + (body.x < 20 * kTile ? 6 : -6), 19});
    return;
  }
  if (CurrentStage == 92) {
    FightSeerLater(f);
    return;
  }
  f.GoTo({2, 14});
  for (int e : {1, 2}) {
    const Npc& eye = Boss[e];
    if (Shootable(eye)) {
      f.ShootAt(eye.x, eye.y + 8 * kPx, 400, 7);
      return;
    }
  }
}

void LateFight::Frame(int slot, std::set<int>* keys) {
  keys_ = keys;
  ++frame_;
  has_goal_ = has_aim_ = has_aim_up_ = sidestep_ = mash_ = false;
  switch (slot) {
    case 5:
      FightFlier(*this);
      break;
    case 6:
      FightTwins(*this);
      break;
    case 7:
      FightPatrolCore(*this);
      break;
    case 8:
      FightPress(*this);
      break;
    case 9:
      FightSeer(*this);
      break;
    default:
      break;
  }
  const Npc* threat = sidestep_ && OnGround() ? Threat() : nullptr;
  if (threat != nullptr) {
    Press(threat->x > GamePlayer.x ? kLeft : kRight);
  } else if (has_goal_) {
    Navigate();
  }
  Fire();
  for (int i = 0; i < kBossPartCount; ++i) last_part_[i] = {Boss[i].x, Boss[i].y};
}

LateFight g_late;

}  // namespace

void FightLateBossFrame(int slot, std::set<int>* keys) { g_late.Frame(slot, keys); }

void ResetLateBossFight() { g_late = LateFight(); }

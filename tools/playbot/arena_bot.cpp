#include "arena_bot.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <vector>

#include "common/game_state.h"
#include "graphics/fade.h"
#include "npc/npc.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "recording.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kZ = 90, kX = 88;
constexpr int32_t kTile = 8192;
constexpr int32_t kPx = 512;
// A fight that has not ended by then has failed.
constexpr int kFrameLimit = 30000;

class FightBot;
// What the bot does in a fight, each frame it has control: where it wants to stand (a tile it
// can stand in) and whom it shoots at. It may also press keys itself.
using Tactic = void (*)(FightBot& bot);

struct Arena {
  int stage;
  const char* start;    // STAGE:EVENT:X,Y
  const char* weapons;  // TYPE:LEVEL[:AMMO],...
  int life;
  const char* about;
  int32_t done_flag;  // set by the defeat event
  int done_stage;     // the stage the fight ends on
  Tactic tactic;
};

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

class FightBot {
 public:
  explicit FightBot(const Arena& arena) : arena_(arena) {}

  void OnPresent(int frame) {
    frame_ = frame;
    keys_.clear();
    if (!done_ && !failed_) Step();
    for (int i = 0; i < kBossPartCount; ++i) last_part_[i] = {Boss[i].x, Boss[i].y};
    for (int k : keys_) {
      HeadlessHoldKey(frame + 1, frame + 1, k);
      pressed_[frame + 1].insert(k);
    }
    last_ = keys_;
    if ((done_ || failed_) && close_frame_ < 0) {
      close_frame_ = frame + 2;
      HeadlessScheduleMessage(close_frame_, {PlatMsgClose, 0, 0});
    }
  }

  bool Done() const { return done_ && !failed_; }

  std::string Recording() const {
    char header[512];
    std::snprintf(header, sizeof header,
                  "# mwrun --start %s --weapons %s --life %d\n"
                  "# %s, recorded by mwplaybot --arena %d (tools/playbot) in the runner's\n"
                  "# input format: frame numbers count presented frames from the start.\n",
                  arena_.start, arena_.weapons, arena_.life, arena_.about, arena_.stage);
    return FormatRecording(pressed_, notes_, close_frame_, header);
  }

  std::string Where() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frame %d: mode %d stage %d script %d boss state %d life %d; player x %.2f "
                  "y %.2f life %d",
                  frame_, CurrentGameMode, CurrentStage, CurrentScript.mode, Boss[0].state,
                  Boss[0].life, GamePlayer.x / double(kTile), GamePlayer.y / double(kTile),
                  GamePlayer.life);
    return buf;
  }

  // ---- What the tactics use ----

  void Press(int key) { keys_.insert(key); }
  int Frame() const { return frame_; }
  const Player& Me() const { return GamePlayer; }
  bool OnGround() const { return (GamePlayer.hitFlags & 0x38) != 0; }
  Cell Here() const { return {TileOf(GamePlayer.x), TileOf(GamePlayer.y)}; }

  // Head for the standing tile nearest to `goal` (searching its column and the ones beside).
  void GoTo(Cell goal) {
    goal_ = NearestStanding(goal);
    has_goal_ = true;
  }
  // Face `x`, and fire at the point (x, y) when a level shot can reach it: a shot starts 3 px
  // below the player's centre and hits within `reach` pixels up or down.
  void ShootAt(int32_t x, int32_t y, int32_t range, int32_t reach) {
    aim_ = {x, y};
    aim_range_ = range;
    aim_reach_ = reach;
    has_aim_ = true;
  }
  // Fire straight up at a point above.
  void ShootUpAt(int32_t x, int32_t y) {
    aim_up_ = {x, y};
    has_aim_up_ = true;
  }
  // Jumps out of the way of a harmful character about to meet the player (its course over the
  // next frames, as it moves now), when on the ground.
  void Dodge() { dodge_ = true; }
  // Steps away from a harmful character about to meet the player instead.
  void Sidestep() { sidestep_ = true; }
  void Note(const char* text) {
    if (notes_.empty() || notes_.back().second != text) notes_.emplace_back(frame_ + 1, text);
  }

 private:
  struct Point {
    int32_t x, y;
  };

  // The player can be moved: the game in play with the player's control on (a fight's event may
  // still be running, as when it hands control back while it waits), no fade running.
  bool HasControl() const {
    return CurrentGameMode == ModeAction && (GameStateFlags & StatePlayerControl) &&
           Fade.mode == FadeNone;
  }

  void Step() {
    if (++timer_ > kFrameLimit) return Fail("the fight took too long");
    if (CurrentGameMode != ModeAction) {
      if (started_) return Fail("play ended");
      return;
    }
    started_ = true;
    if (GamePlayer.life <= 0) return Fail("the player was beaten");
    // With MWPLAYBOT_DEBUG set, each hurt and what stood near the player then.
    if (std::getenv("MWPLAYBOT_DEBUG") && GamePlayer.life < last_life_) {
      std::fprintf(stderr, "%d: hurt %d -> %d at %d,%d\n", frame_, last_life_, GamePlayer.life,
                   GamePlayer.x / kPx, GamePlayer.y / kPx);
      for (const Npc& n : Npcs) {
        if ((n.status & NpcAlive) && std::abs(n.x - GamePlayer.x) < 40 * kPx &&
            std::abs(n.y - GamePlayer.y) < 40 * kPx) {
          std::fprintf(stderr, "   npc type %d at %d,%d dmg %d\n", n.type, n.x / kPx, n.y / kPx,
                       n.contactDamage);
        }
      }
      for (int i = 0; i < kBossPartCount; ++i) {
        const Npc& n = Boss[i];
        if ((n.status & NpcAlive) && std::abs(n.x - GamePlayer.x) < 40 * kPx &&
            std::abs(n.y - GamePlayer.y) < 40 * kPx) {
          std::fprintf(stderr, "   part %d at %d,%d dmg %d\n", i, n.x / kPx, n.y / kPx,
                       n.contactDamage);
        }
      }
    }
    last_life_ = GamePlayer.life;
    if (CurrentScript.mode == ScriptWaitKey || CurrentScript.mode == ScriptYesNo) {
      if (last_.empty()) Press(kZ);
      return;
    }
    if (GetFlag(arena_.done_flag) && CurrentStage == arena_.done_stage && HasControl() &&
        CurrentScript.mode == ScriptIdle) {
      if (++after_ > 60) {
        done_ = true;
        std::printf("mwplaybot: the end of the defeat on stage %d at frame %d\n", CurrentStage,
                    frame_);
      }
      return;
    }
    if (!HasControl()) return;
    has_goal_ = has_aim_ = has_aim_up_ = dodge_ = sidestep_ = false;
    arena_.tactic(*this);
    const Npc* threat = sidestep_ && OnGround() ? Threat() : nullptr;
    if (threat != nullptr) {
      Press(threat->x > GamePlayer.x ? kLeft : kRight);
    } else if (has_goal_) {
      Navigate();
    }
    Fire();
    if (dodge_ && OnGround() && jumping_ == 0 && Threat() != nullptr) {
      jumping_ = 24;
      leap_ = Here();
      Press(kZ);
    }
  }

  // Whether a harmful character or boss part will meet the player within the next 14 frames
  // on its present course (a boss part's course from where it was a frame ago).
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
      if ((n.status & NpcAlive) && n.contactDamage > 0 && meets(n, n.vx, n.vy)) return &n;
    }
    for (int i = 0; i < kBossPartCount; ++i) {
      const Npc& n = Boss[i];
      if ((n.status & NpcAlive) && n.contactDamage > 0 &&
          meets(n, n.x - last_part_[i].x, n.y - last_part_[i].y)) {
        return &n;
      }
    }
    return nullptr;
  }

  void Fail(const char* why) {
    failed_ = true;
    std::fprintf(stderr, "mwplaybot: %s: %s\n", why, Where().c_str());
  }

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
  // tiles up and three across.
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

  // The next tile on the way to the goal, or the goal itself. Walking is cheaper than jumping,
  // so the way keeps to the ground where it can.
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

  void Steer(int32_t target_x) {
    const Player& p = GamePlayer;
    const int32_t dx = target_x - p.x;
    const int dir = dx > 0 ? 1 : -1;
    const int32_t speed = p.vx * dir;
    const int32_t stopping = speed > 0 ? speed * speed / 102 : 0;
    if ((dx > 0 ? dx : -dx) > stopping + 3 * kPx) Press(dir > 0 ? kRight : kLeft);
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
      Steer(goal_.x * kTile);
      return;
    }
    const Cell next = NextOnPath(here);
    if (next.y < here.y) {
      // A jump: from the middle of this tile, or on the run when the next one is across.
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
    if (w != nullptr && w->type == WeaponMachineGun) {
      Press(kX);
    } else if (frame_ - last_shot_ >= 5) {
      Press(kX);
      last_shot_ = frame_;
    }
  }

  void Fire() {
    const Player& p = GamePlayer;
    if (has_aim_up_) {
      const int32_t dx = aim_up_.x - p.x;
      if (aim_up_.y < p.y && (dx < 0 ? -dx : dx) < 20 * kPx) {
        Press(kUp);
        PressShoot();
      }
      return;
    }
    if (!has_aim_) return;
    const int32_t dx = aim_.x - p.x;
    const int dir = dx > 0 ? 1 : -1;
    if ((dir > 0) != (p.direction == 2) && !keys_.count(kLeft) && !keys_.count(kRight)) {
      Press(dir > 0 ? kRight : kLeft);
      return;
    }
    const int32_t dy = aim_.y - (p.y + 3 * kPx);
    if ((dy < 0 ? -dy : dy) <= aim_reach_ * kPx && dx * dir <= aim_range_ * kPx &&
        (dir > 0) == (p.direction == 2)) {
      PressShoot();
    }
  }

  const Arena& arena_;
  int frame_ = 0;
  int last_life_ = 0;
  int last_shot_ = -100;
  int timer_ = 0;
  int after_ = 0;
  int close_frame_ = -1;
  bool started_ = false;
  bool done_ = false;
  bool failed_ = false;
  bool has_goal_ = false;
  Cell goal_ = {0, 0};
  Cell leap_ = {0, 0};
  int jumping_ = 0;
  bool has_aim_ = false, has_aim_up_ = false, dodge_ = false, sidestep_ = false;
  Point aim_ = {0, 0}, aim_up_ = {0, 0};
  int32_t aim_range_ = 0, aim_reach_ = 0;
  Point last_part_[kBossPartCount] = {};
  std::set<int> keys_, last_;
  std::map<int, std::set<int>> pressed_;
  std::vector<std::pair<int, std::string>> notes_;
};

bool Shootable(const Npc& n) { return (n.status & NpcAlive) && (n.traits & 0x0020); }

// ---- The tactics ----

// The wind-stage flier: keep on the walkway about 90 px to its left (it flies at the player's
// height), firing when it is level; while it calls its fish, wait by the left wall.
void FightFlier(FightBot& bot) {
  const Npc& f = Boss[0];
  if (!Shootable(f)) {
    bot.Note("The flier calls its fish: wait by the left wall.");
    bot.GoTo({4, 13});
    return;
  }
  bot.Note("The flier sweeps past: keep to its left and shoot when it is level.");
  bot.GoTo({TileOf(f.x) - 6, 13});
  bot.ShootAt(f.x, f.y, 170, 12);
}

// The circling twins: they sweep low only in the middle of the room, and rise and fall slowly
// at its sides. So wait at the side an open head will come to next on its way round, under the
// place where it turns, and fire up as it passes.
void FightTwins(FightBot& bot) {
  const Npc& centre = Boss[0];
  const Npc* open = nullptr;
  int body = 0;
  for (int h : {2, 4}) {
    if (!Shootable(Boss[h])) continue;
    if (open == nullptr ||
        std::abs(Boss[h].x - bot.Me().x) < std::abs(open->x - bot.Me().x)) {
      open = &Boss[h];
      body = h + 1;
    }
  }
  bot.Sidestep();
  if (open == nullptr) {
    bot.Note("Both heads are shut: wait at the side.");
    bot.GoTo({bot.Me().x < 10 * kTile ? 3 : 17, 13});
    return;
  }
  // The body's angle on the ellipse (0 its right end, 128 its left), and which way it turns.
  const int angle = (centre.counter1 / 4 + Boss[body].counter1) % 256;
  const bool forward = centre.state != 110;
  const bool left_next = forward ? angle < 128 : !(angle > 0 && angle <= 128);
  bot.Note("A head is open: under the side it comes to next, and shoot up as it passes.");
  bot.GoTo({left_next ? 3 : 17, 13});
  bot.ShootUpAt(open->x, open->y);
}

// The patrolling core: while its heart is open, stand on the ledge nearest to its left at the
// heart's height and shoot; while it is shut, wait on the floor to its left.
void FightPatrolCore(FightBot& bot) {
  const Npc& heart = Boss[11];
  if (!(Boss[0].status & NpcAlive)) return;
  const int col = TileOf(heart.x);
  if (Shootable(heart)) {
    bot.Note("The heart is open: onto a ledge to its left at its height, and shoot.");
    int best = -1;
    for (int x = col - 3; x >= col - 9; --x) {
      if (Standing(x, 8)) {
        best = x;
        break;
      }
    }
    bot.GoTo(best >= 0 ? Cell{best, 8} : Cell{col - 5, 13});
    bot.ShootAt(heart.x, heart.y, 170, 16);
    return;
  }
  bot.Note("The heart is shut: wait on the floor to its left.");
  bot.GoTo({col - 6, 13});
}

// The press: up the left steps to the weak spot's height and shoot at it; once the press has
// fallen, down through the broken floor.
void FightPress(FightBot& bot) {
  if (CurrentStage == 85) return;
  if (GetFlag(1058)) {
    bot.Note("The press broke the floor: down the hole.");
    bot.GoTo({10, 13});
    if (bot.Here().x == 10 || !bot.OnGround()) bot.Press(bot.Me().x < 10 * kTile ? kRight : kLeft);
    return;
  }
  const Npc& spot = Boss[3];
  bot.Note("Up the steps to the weak spot's height, and shoot at it.");
  bot.GoTo({7, 7});
  if (Shootable(spot)) bot.ShootAt(spot.x, spot.y, 170, 7);
}

// The Seer. She drops where the player stands and crushes whoever is under her, and leaps at
// him, so: out from under her drop, then on the left ledge, at the height of her eyes as she
// lands beside it, shooting an open eye when it is level. Her last form hangs in the middle of
// the room: from the ledge under it, shoot up at her.
void FightSeer(FightBot& bot) {
  const Npc& body = Boss[0];
  if (!(body.status & NpcAlive)) return;
  const int32_t px = bot.Me().x;
  if ((body.state == 101 || body.state == 102 || body.state == 221) &&
      std::abs(body.x - px) < 56 * kPx) {
    bot.Note("She is coming down on me: out from under her.");
    bot.GoTo({TileOf(body.x) + (body.x < 20 * kTile ? 6 : -6), 19});
    return;
  }
  if (CurrentStage == 92 && body.state > 420 && body.state < 500) {
    bot.Note("Her last form: on the ledge under her, shoot up at her.");
    bot.GoTo({20, 15});
    bot.ShootUpAt(Boss[5].x, Boss[5].y);
    return;
  }
  if (CurrentStage == 92 && body.state >= 300 && body.state <= 420) {
    bot.Note("She circles the room: wait on the floor in the middle.");
    bot.GoTo({20, 19});
    return;
  }
  bot.GoTo({2, 14});
  for (int e : {1, 2}) {
    const Npc& eye = Boss[e];
    if (!Shootable(eye)) continue;
    bot.Note("Her eyes are open: on the left ledge, shoot an eye when it is level.");
    bot.ShootAt(eye.x, eye.y + 8 * kPx, 400, 7);
    return;
  }
  bot.Note("Nothing to hit: wait on the left ledge.");
}

const Arena kArenas[] = {
    {31, "31:90:5,13", "4:3,2:3,5:3:50", 15, "The wind-stage flier in the Main Channel", 1055,
     31, FightFlier},
    {51, "51:90:10,13", "2:3,4:3,10:3:100", 20, "The circling twins at the Hatchery Lookout",
     1056, 51, FightTwins},
    {68, "68:90:3,13", "4:3,12:3,10:3:100", 25, "The patrolling core in the Black Void", 1057,
     68, FightPatrolCore},
    {82, "82:90:3,13", "4:3,12:3,10:3:100", 30,
     "The press in the Scarlet Sanctum, and its fall to the Passage", 1058, 85, FightPress},
    {87, "87:90:20,19", "10:3:200,4:3,12:3", 35,
     "The Seer in all her forms, in the two Seal Chambers", 1060, 92, FightSeer},
};
constexpr int kArenaStages[] = {31, 51, 68, 82, 87};

FightBot* TheBot = nullptr;

}  // namespace

const int* ArenaStages(int* count) {
  *count = static_cast<int>(sizeof kArenaStages / sizeof kArenaStages[0]);
  return kArenaStages;
}

bool StartArenaBot(int stage) {
  for (const Arena& a : kArenas) {
    if (a.stage != stage) continue;
    DirectStart d;
    std::string error;
    if (!ParseDirectStart(a.start, a.weapons, &d, &error) ||
        !ParseDirectStartLife(std::to_string(a.life), &d, &error)) {
      std::fprintf(stderr, "mwplaybot: %s\n", error.c_str());
      return false;
    }
    RequestDirectStart(d);
    delete TheBot;
    TheBot = new FightBot(a);
    HeadlessOnPresent([](int frame) { TheBot->OnPresent(frame); });
    return true;
  }
  return false;
}

bool ArenaBotDone() { return TheBot != nullptr && TheBot->Done(); }
std::string ArenaRecording() { return TheBot != nullptr ? TheBot->Recording() : ""; }
std::string ArenaBotWhere() { return TheBot != nullptr ? TheBot->Where() : ""; }

// The people who stand about on the cast sheet: idlers and bystanders that blink and may turn
// to the player (220, 223-225, 260-262, 306, 307), the keeper who walks when told (226), the
// miner who dozes (337), and the ash hopper (203).
#include "content/layout.h"
#include "npc/act_cast.h"
#include "npc/cast_shared.h"
#include "npc/routines_181_210.h"
#include "npc/routines_211_240.h"
#include "npc/routines_241_270.h"
#include "npc/routines_301_330.h"
#include "npc/routines_331_360.h"

namespace {

using namespace layout::npcregu;

enum class Turns { kNever, kAlways, kWhenLevel };

// A person who stands (cell 0) and blinks (cell 1): its blink odds and length, when it turns
// to the player, how far it is moved on its first frame, and its gravity (0: none).
struct StandPlan {
  CastCells cells;
  int32_t odds;
  int32_t blink_frames;
  Turns turns;
  int32_t shift_x;
  int32_t shift_y;
  int32_t gravity;
};

constexpr int32_t kRareBlink = 161;
constexpr int32_t kUsualBlink = 121;
constexpr int32_t kShortBlink = 8;

// State 0 moves it by the plan's shift; states 1 and 2 stand and blink, turning to the player
// as the plan says ("when level": while he is within 16 px of its height). Any other state
// keeps the frame it was given. Then gravity with the move (a plan without gravity stays put)
// and the picture.
void StandAbout(Npc& n, const StandPlan& plan) {
  if (n.state == 0) {
    n.state = 1;
    n.animFrame = 0;
    n.x += plan.shift_x;
    n.y += plan.shift_y;
  }
  if (n.state == 1 || n.state == 2) {
    n.vx = 0;
    IdleAndBlinkAt(n, 1, 0, 1, plan.odds, plan.blink_frames);
    const bool level = GamePlayer.y > n.y - Pixels(16) && GamePlayer.y < n.y + Pixels(16);
    if (plan.turns == Turns::kAlways || (plan.turns == Turns::kWhenLevel && level)) {
      FacePlayer(n);
    }
  }
  if (plan.gravity != 0) Fall(n, plan.gravity);
  n.spriteRect = CellFacing(plan.cells, n, n.animFrame);
}

constexpr StandPlan kWeaver = {
    {WeaverSceneLeft, WeaverSceneRight}, kUsualBlink, kShortBlink, Turns::kNever, 0, 0, 0};
constexpr StandPlan kMiner = {{MinerLeft, MinerRight}, kRareBlink, 12, Turns::kWhenLevel, 0, 0, 0};
constexpr StandPlan kMiner2 = {
    {Miner2Left, Miner2Right}, kRareBlink, 12, Turns::kWhenLevel, 0, 0, 0};
constexpr StandPlan kHermit = {
    {HermitSceneLeft, HermitSceneRight}, kRareBlink, 12, Turns::kNever, 0, 0, 0};
constexpr StandPlan kNanny = {{NannySceneLeft, NannySceneRight},
                              kRareBlink,
                              kShortBlink,
                              Turns::kAlways,
                              Pixels(1),
                              -Pixels(2),
                              0};
constexpr StandPlan kMoll = {
    {MollLeft, MollRight}, kRareBlink, kShortBlink, Turns::kAlways, -Pixels(1), -Pixels(2), 0};
constexpr StandPlan kTuck = {
    {TuckLeft, TuckRight}, kRareBlink, kShortBlink, Turns::kAlways, -Pixels(1), -Pixels(2), 0};
constexpr StandPlan kGunsmith = {{GunsmithSceneLeft, GunsmithSceneRight},
                                 kUsualBlink,
                                 kShortBlink,
                                 Turns::kNever,
                                 0,
                                 Pixels(4),
                                 0};
constexpr StandPlan kServant = {
    {ServantLeft, ServantRight}, kRareBlink, kShortBlink, Turns::kAlways, Pixels(1), -Pixels(2), 0};
constexpr StandPlan kKeeper = {
    {KeeperSceneLeft, KeeperSceneRight}, 61, kShortBlink, Turns::kNever, 0, 0, 32};

constexpr int kMinerPoseCell = 2;
constexpr int kNannyHandingCell = 2;
constexpr int kKeeperFirstStep = 2;
constexpr int kKeeperWaveCell = 4;
constexpr int32_t kKeeperWalkTicks = 4;

}  // namespace

// The ash hopper: a hopper of the Sanctum's scenes that keeps its hop and its landing quiet
// while the player is hidden.
void ActHopper4(Npc& n) { ActHopperLike(n, 0, 48, AshHopperLeft, AshHopperRight, true); }

// Sola the weaver: stands and blinks.
void ActIdler7(Npc& n) { StandAbout(n, kWeaver); }

// Dag the miner: blinks now and then (1 in 161, 12 frames), turns to the player within 16 px
// of his height; state 3 holds his pose (leaning on his pick).
void ActBystander3(Npc& n) {
  if (n.state == 3) n.animFrame = kMinerPoseCell;
  StandAbout(n, kMiner);
}

// Fenn the miner: as Dag, without the pose.
void ActBystander4(Npc& n) { StandAbout(n, kMiner2); }

// The hermit: blinks now and then (1 in 161, 12 frames).
void ActIdler8(Npc& n) { StandAbout(n, kHermit); }

// The keeper of the wells: stands and blinks (1 in 61); state 10 walks right at 512, state 20
// waves; gravity 32.
void ActWalker(Npc& n) {
  switch (n.state) {
    case 10:
      n.state = 11;
      n.direction = DirRight;
      n.animFrame = kKeeperFirstStep;
      n.animTimer = 0;
      [[fallthrough]];
    case 11:
      n.vx = 512;
      Animate(n, kKeeperWalkTicks, kKeeperFirstStep, kKeeperFirstStep + 1);
      break;
    case 20:
      n.state = 21;
      [[fallthrough]];
    case 21:
      n.vx = 0;
      n.animFrame = kKeeperWaveCell;
      break;
    default:
      break;
  }
  StandAbout(n, kKeeper);
}

// Nanny: a pixel right and two up, turns to the player and blinks rarely (1 in 161); state 10
// holds out her hands and a heart appears 16 px above her, for the player to take.
void ActBystander5(Npc& n) {
  if (n.state == 10) {
    n.state = 11;
    SpawnNpc(NpcHeartPickup, n.x, n.y - Pixels(16), 0, 0, DirRight, nullptr, kSpawnedNpcFirstSlot);
  }
  if (n.state == 11) n.animFrame = kNannyHandingCell;
  StandAbout(n, kNanny);
}

// Moll, a freed burrower: a pixel left and two up, turns to the player, blinks rarely.
void ActBystander6(Npc& n) { StandAbout(n, kMoll); }

// Tuck, another freed burrower: as Moll.
void ActBystander7(Npc& n) { StandAbout(n, kTuck); }

// Hobb the gunsmith at his bench: 4 px lower, stands and blinks.
void ActIdler9(Npc& n) { StandAbout(n, kGunsmith); }

// The Crown's servant: a pixel right and two up, turns to the player, blinks rarely.
void ActBystander8(Npc& n) { StandAbout(n, kServant); }

// Old Rusk dozing: 8 px higher at first, two slow breaths, gravity 64.
void ActIdler10(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    n.y -= Pixels(8);
  }
  Animate(n, kSlowLoopTicks, 0, 1);
  Fall(n, 64);
  n.spriteRect = CellFacing({DozerLeft, DozerRight}, n, n.animFrame);
}

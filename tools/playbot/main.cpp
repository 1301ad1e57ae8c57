// mwplaybot: plays the first slice of the game through on the headless backend, the way a new
// player would, and writes what it pressed as a runner input file (see mwrun --input). The
// recording, not this program, is what the playthrough test replays: the bot only saves
// writing thousands of key frames by hand when the content changes.
//
//   mwplaybot [--data DIR] [--route slice|half | --arena STAGE [--try N] | --segment NAME]
//             --out FILE
//
// The slice's route (the default) is described below; the half route plays the slice's up to its
// ending and goes on through the rest of the Hollows and the Hatchery to the Shelter's teleporter.
// With --arena it fights the boss of that arena instead (arenas.h): a direct start there with
// the weapons and life our world gives by then, the walk to the fight, the fight, and the
// defeat event to its end; the recording is replayed with the same mwrun --start, --weapons
// and --life, which its first lines name. With --segment dunefield it plays the Dunefield's and
// the Mosslands' part of the first half's route, from a direct start at the Dune Depot's
// teleporter to the Engine Room's rails. With --segment warren it plays the Warren's part of
// the playthrough from a direct start where the Engine Room's rails end (WarrenRoute).
//
// It steers by the game's own state each frame (the player's position and contacts, the stage,
// the script's mode), choosing the keys of the next frame, and follows the route below: the
// opening, the title, a new game, a fall onto the spikes, the death event and a retry (a new
// game, with nothing saved yet), every stage of the slice through its doors, the signs and the
// people, the question, the save point, the pick-ups, the two weapons (shooting the hoppers with
// both, switching between them, breaking a block from above), the key and the locked gate, the
// inventory (the broth drunk), the teleporters both ways through the stage select, and the
// ending with the whole credits, which leads back to the title. Exit status 0 when the route
// was played to its end, 1 when a step did not finish in time (the state is printed).
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "graphics/fade.h"
#include "npc/npc.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/direct_start.h"
#include "shell/game.h"
#include "shell/program.h"
#include "world/map.h"
#include "world/stage.h"

#include "arenas.h"

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kZ = 90, kX = 88, kQ = 81, kA = 65,
              kS = 83;
constexpr int32_t kTile = 8192;
constexpr int32_t kPx = 512;

const char* KeyName(int key) {
  switch (key) {
    case kLeft:
      return "Left";
    case kUp:
      return "Up";
    case kRight:
      return "Right";
    case kDown:
      return "Down";
    case kZ:
      return "Z";
    case kX:
      return "X";
    case kQ:
      return "Q";
    case kA:
      return "A";
    case kS:
      return "S";
    default:
      return "?";
  }
}

enum Op {
  WaitTitle,       // until the title shows, then a: frames more
  Idle,            // a: frames with nothing held
  Tap,             // a: key, pressed for one frame
  WaitPlay,        // until the player has control on stage a (any stage when a < 0)
  Walk,            // to the centre of tile column a (b pixels beside it), stopping there
  WalkInto,        // towards tile column a until an event starts (a death, say)
  RunJump,         // run towards column b, jumping when the centre passes column a (+ half a tile)
  Inspect,         // presses down until an event starts
  Answer,          // a: the answer the next yes/no question gets, 0 yes, 1 no
  WaitMode,        // until the game mode is a
  WaitScriptIdle,  // until no event runs (in play or on a sub-screen)
  Comment,         // a note in the recording
  Shoot,           // walks within reach of the nearest character of type a (within b tiles)
                   // and fires at it until none is left
  BreakDown,       // stands on the breakable block of column a, jumps and fires down until it
                   // breaks
  Hop,             // from column a, a standing jump towards column b, landing there
  Catch,           // follows the nearest character of type a (within b tiles) and presses down
                   // on it until an event starts (a puppy that runs from the player)
  WaitControl,     // until the player has control on stage a, even while an event waits on
  FightBoss,       // fights boss slot a (arenas.h) until its life is gone
  WaitFlag,        // until game flag a is set and the player has control again
  ShootLevel,      // as Shoot, for characters within 2 tiles up or down (the same floor),
                   // jumping over one that rushes in close
  Leap,            // as Hop, drifting towards column b from the take-off (onto a ledge across)
  TalkTo,          // walks to the nearest character of type a and presses down until an event
                   // starts
};

struct Step {
  Op op;
  int a = 0;
  int b = 0;
  const char* note = nullptr;
};

// The route through the slice up to its ending: everything but the marrow spirit's way on.
std::vector<Step> SliceRoute() {
  return {
      {Comment, 0, 0, "The loading picture and the opening scene play to their end; the title."},
      {WaitTitle, 90},
      {Tap, kZ},
      {Idle, 14},
      {Tap, kZ},
      {Comment, 0, 0, "A new game on the waking point: its first thoughts, the sign, the chest"},
      {Comment, 0, 0, "with the first weapon, the door."},
      {WaitPlay, 13},
      {Walk, 6},
      {Inspect},
      {WaitPlay, 13},
      {Walk, 15},
      {Inspect},
      {WaitPlay, 13},
      {Walk, 28},
      {Inspect},
      {Comment, 0, 0, "The grotto: the sign by the spike pit, and a step too far: the death"},
      {Comment, 0, 0, "event, a retry, and with nothing saved yet a new game."},
      {WaitPlay, 12},
      {Walk, 36},
      {Inspect},
      {WaitPlay, 12},
      {Answer, 0},
      {WalkInto, 40},
      {WaitPlay, 13},
      {Comment, 0, 0, "The waking point again: the chest with the first weapon, the door."},
      {Walk, 15},
      {Inspect},
      {WaitPlay, 13},
      {Walk, 28},
      {Inspect},
      {Comment, 0, 0,
       "The grotto: the hoppers shot on the slopes and what they dropped, the spike"},
      {Comment, 0, 0, "pit, a block broken from above to the heart beneath, and out."},
      {WaitPlay, 12},
      {Walk, 12},
      {Shoot, 5, 20},
      {Walk, 21},
      {Walk, 36},
      {RunJump, 39, 44},
      {BreakDown, 44},
      {Walk, 46},
      {Hop, 44, 46},
      {Walk, 56},
      {Inspect},
      {Comment, 0, 0, "The hamlet: its sign, then the save room."},
      {WaitPlay, 11},
      {Walk, 7},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 12},
      {Inspect},
      {Comment, 0, 0, "The save room: the save point (yes, asked from beside it), the refill"},
      {Comment, 0, 0, "station, the sign."},
      {WaitPlay, 20},
      {Answer, 0},
      {Walk, 9, -7},
      {Inspect},
      {WaitPlay, 20},
      {Walk, 13},
      {Inspect},
      {WaitPlay, 20},
      {Walk, 16},
      {Inspect},
      {WaitPlay, 20},
      {Walk, 4},
      {Inspect},
      {Comment, 0, 0, "The hamlet: the teleporter (it has only the hamlet to offer: back out),"},
      {Comment, 0, 0,
       "the elder, the lamp-girl's question (yes), the digger (who gives his rockets),"},
      {Comment, 0, 0,
       "the sign by the gate and the locked gate; then down the well to the cistern."},
      {WaitPlay, 11},
      {Walk, 19},
      {Inspect},
      {Idle, 40},
      {Tap, kX},
      {WaitPlay, 11},
      {Walk, 26},
      {Inspect},
      {WaitPlay, 11},
      {Answer, 0},
      {Walk, 34},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 51, -10},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 54},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 58},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 40},
      {Inspect},
      {Comment, 0, 0, "The cistern: the sign, into the water and the currents, the chest."},
      {WaitPlay, 15},
      {Walk, 7},
      {Inspect},
      {WaitPlay, 15},
      {Walk, 47},
      {Inspect},
      {WaitPlay, 15},
      {Walk, 51},
      {Inspect},
      {Comment, 0, 0, "The hamlet: the inventory with the broth and the key; the broth drunk."},
      {WaitPlay, 11},
      {Tap, kQ},
      {Idle, 40},
      {Tap, kRight},
      {Idle, 40},
      {Tap, kDown},
      {Idle, 40},
      {Answer, 0},
      {Tap, kZ},
      {Idle, 10},
      {WaitScriptIdle},
      {Tap, kRight},
      {Idle, 60},
      {Tap, kX},
      {Comment, 0, 0, "The gate opens to the bone key."},
      {WaitPlay, 11},
      {Walk, 58},
      {Inspect},
      {Comment, 0, 0,
       "The boneyard: the wanderer, the marrow spirit's gift; the rockets (chosen in"},
      {Comment, 0, 0, "the inventory) for the hoppers among the graves, the pick-ups, and back to"},
      {Comment, 0, 0, "the needle."},
      {WaitPlay, 16},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 16},
      {Walk, 20},
      {Inspect},
      {WaitPlay, 16},
      {Shoot, 5, 20},
      {Walk, 34},
      {Tap, kA},
      {Idle, 10},
      {Comment, 0, 0, "The boneyard's teleporter: the hamlet and the boneyard to choose from; the"},
      {Comment, 0, 0, "hamlet, and from its teleporter back to the boneyard."},
      {Walk, 36},
      {Inspect},
      {Idle, 40},
      {Tap, kRight},
      {Idle, 40},
      {Tap, kLeft},
      {Idle, 40},
      {Tap, kZ},
      {WaitPlay, 11},
      {Inspect},
      {Idle, 40},
      {Tap, kRight},
      {Idle, 40},
      {Tap, kZ},
  };
}

// The slice's ending: the marrow spirit shows the way on.
std::vector<Step> SliceEnding() {
  return {
      {Comment, 0, 0, "The marrow spirit shows the way on: the ending, the whole credits, and"},
      {Comment, 0, 0, "the title again."},
      {WaitPlay, 16},
      {Walk, 20},
      {Inspect},
      {Answer, 0},
      {WaitMode, ModeTitle},
      {Idle, 120},
  };
}

std::vector<Step> Route() {
  std::vector<Step> route = SliceRoute();
  for (const Step& s : SliceEnding()) route.push_back(s);
  return route;
}

// The rest of the Hollows, from the boneyard: the east lane's people, the farmer's errand to
// the storage under the grotto, the shack's brute, the wrecked cabin, the hall's meeting and
// the gunsmith's hatch over the deep well.
std::vector<Step> HollowsRoute() {
  return {
      {Comment, 0, 0, "Back through the gate to the hamlet; the east lane's sign, Ketch in the"},
      {Comment, 0, 0, "Little House, Marl's map stone in the Keeper's Cabin."},
      {WaitPlay, 16},
      {Walk, 4},
      {Inspect},
      {Comment, 0, 0, "The save room: life mended, the game saved."},
      {WaitPlay, 11},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 20},
      {Walk, 13},
      {Inspect},
      {WaitPlay, 20},
      {Answer, 0},
      {Walk, 9, -7},
      {Inspect},
      {WaitPlay, 20},
      {Walk, 4},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 63},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 69},
      {Inspect},
      {WaitPlay, 69},
      {Walk, 9},
      {Inspect},
      {WaitPlay, 69},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 101},
      {Inspect},
      {WaitPlay, 1},
      {Walk, 21},
      {Inspect},
      {WaitPlay, 1},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "The farm: Dunn's errand, the lamp oil in the storage under the grotto."},
      {WaitPlay, 11},
      {Walk, 113},
      {Inspect},
      {WaitPlay, 17},
      {Walk, 9},
      {Inspect},
      {WaitPlay, 17},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "The grotto: over the spike pit, the boards broken, down to the storage."},
      {WaitPlay, 12},
      {RunJump, 42, 37},
      {BreakDown, 32},
      {Walk, 37},
      {Inspect},
      {WaitPlay, 83},
      {Comment, 0, 0, "The storage: its crawlers shot, over the fallen stones to the lamp oil's"},
      {Comment, 0, 0, "chest."},
      {Shoot, 6, 16},
      {Walk, 28},
      {Shoot, 6, 8},
      {Shoot, 56, 8},
      {Walk, 41},
      {Inspect},
      {WaitPlay, 83},
      {ShootLevel, 6, 14},
      {ShootLevel, 56, 14},
      {Shoot, 31, 20},
      {Shoot, 26, 20},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "Out of the grotto's chamber by the step, over the spike pit, to the hamlet"},
      {Comment, 0, 0, "and the farm: the oil for Dunn, who opens his gate."},
      {WaitPlay, 12},
      {Hop, 33, 35},
      {RunJump, 39, 44},
      {Walk, 56},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 113},
      {Inspect},
      {WaitPlay, 17},
      {Walk, 9},
      {Inspect},
      {Comment, 0, 0, "Up the terraces, shooting the sick hoppers, to the shack."},
      {WaitPlay, 17},
      {Walk, 16},
      {ShootLevel, 5, 20},
      {Walk, 35},
      {Hop, 35, 31},
      {ShootLevel, 5, 20},
      {Walk, 12},
      {Hop, 12, 16},
      {ShootLevel, 5, 20},
      {Walk, 35},
      {Hop, 35, 31},
      {ShootLevel, 5, 20},
      {Walk, 12},
      {Hop, 12, 16},
      {Walk, 33},
      {Inspect},
      {WaitPlay, 17},
      {Walk, 40},
      {Inspect},
      {Comment, 0, 0, "The shack: its sign, down the trapdoor and the shaft to the cellar; the"},
      {Comment, 0, 0,
       "crawler in the tunnel shot, the tripwire, and the brute fought with rockets."},
      {WaitPlay, 14},
      {Walk, 14},
      {Inspect},
      {WaitPlay, 14},
      {Walk, 27},
      {Walk, 29},
      {ShootLevel, 6, 10},
      {WalkInto, 19},
      {WaitPlay, 14},
      {Tap, kS},
      {Idle, 10},
      {ShootLevel, 2, 20},
      {WaitPlay, 14},
      {Tap, kS},
      {Comment, 0, 0, "Out by the brute's tunnel to the top terrace, down the terraces, and to"},
      {Comment, 0, 0, "the keeper's cabin: wrecked, Marl hurt. She calls the hamlet to the hall."},
      {WaitPlay, 14},
      {Walk, 4},
      {Inspect},
      {WaitPlay, 17},
      {Walk, 5},
      {Walk, 40},
      {Walk, 8},
      {Walk, 40},
      {Walk, 8},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 101},
      {Inspect},
      {WaitPlay, 24},
      {Walk, 21},
      {Inspect},
      {WaitPlay, 24},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "The hall's meeting decides to follow the wells; Tobb opens the deep well."},
      {WaitPlay, 11},
      {Walk, 85},
      {Inspect},
      {WaitPlay, 19},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 11},
      {Walk, 129},
      {Inspect},
      {WaitPlay, 90},
      {Walk, 13},
      {Inspect},
      {WaitPlay, 90},
      {Walk, 25},
      {Inspect},
      {Comment, 0, 0, "Down the deep well to the Hatchery."},
      {WaitPlay, 90},
      {Walk, 30},
      {Walk, 36},
      {Inspect},
      {WaitPlay, 2},
  };
}

// The Hatchery, from the foot of the deep well: so far to Fen's errand (the Lookout, Cell No.
// 00, the key, Wick's cell and the Shelter's reunion are still to be played).
std::vector<Step> HatcheryRoute() {
  return {
      {Comment, 0, 0, "The Hatchery: Ketch goes ahead to the Shelter; there, life mended, the"},
      {Comment, 0, 0, "game saved, Ketch asked."},
      {WaitPlay, 2},
      {Walk, 15},
      {Inspect},
      {WaitPlay, 18},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 18},
      {Answer, 0},
      {Walk, 8, -7},
      {Inspect},
      {WaitPlay, 18},
      {Walk, 23},
      {Inspect},
      {WaitPlay, 18},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "Down to the walk's floor: Wick heard through Cell No. 06's door; the"},
      {Comment, 0, 0, "leaping shooter by the side room shot; Fen in Cell No. 01."},
      {WaitPlay, 2},
      {Walk, 45},
      {Walk, 24},
      {Inspect},
      {WaitPlay, 2},
      {ShootLevel, 10, 30},
      {Walk, 58},
      {Inspect},
      {WaitPlay, 23},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 23},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "The heart by the trough, over it at a run, the leaping shooter shot, up"},
      {Comment, 0, 0, "the platforms to the Lookout."},
      {WaitPlay, 2},
      {Walk, 61},
      {RunJump, 66, 72},
      {Shoot, 10, 8},
      {Walk, 86},
      {Hop, 86, 89},
      {Leap, 90, 93},
      {Leap, 92, 89},
      {Leap, 90, 93},
      {Leap, 92, 89},
      {Leap, 90, 93},
      {Leap, 94, 97},
      {Walk, 99},
      {Inspect},
      {Comment, 0, 0,
       "The Lookout: its sign, up the tower's landings past its bats to the console"},
      {Comment, 0, 0, "(Cell No. 00 unsealed), the chest (a marrow charm) and the window."},
      {WaitPlay, 5},
      {Walk, 6},
      {Inspect},
      {WaitPlay, 5},
      {Walk, 13},
      {Hop, 13, 15},
      {Leap, 16, 20},
      {Leap, 19, 15},
      {Leap, 16, 20},
      {Leap, 19, 15},
      {Leap, 16, 20},
      {Leap, 19, 15},
      {Leap, 16, 20},
      {Leap, 19, 15},
      {Leap, 14, 10},
      {Walk, 8},
      {Inspect},
      {WaitPlay, 5},
      {Walk, 10},
      {Inspect},
      {WaitPlay, 5},
      {Walk, 4},
      {Inspect},
      {Comment, 0, 0, "Down the tower's shaft and out; along the walk to the unsealed Cell No. 00"},
      {Comment, 0, 0, "and the hatchling in its broken tube."},
      {WaitPlay, 5},
      {Walk, 12},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 2},
      {Walk, 78},
      {Inspect},
      {WaitPlay, 3},
      {ShootLevel, 28, 24},
      {Walk, 33},
      {Inspect},
      {WaitPlay, 3},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "Back over the trough to Fen: the hatchling for the cell key; Cell No. 06"},
      {Comment, 0, 0, "opened, Wick talked round."},
      {WaitPlay, 2},
      {RunJump, 71, 65},
      {Walk, 58},
      {Inspect},
      {WaitPlay, 23},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 23},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 2},
      {Walk, 24},
      {Inspect},
      {WaitPlay, 4},
      {TalkTo, 122},
      {Comment, 0, 0, "Up the stair of blocks to the Shelter: the brothers meet; Ketch and Wick"},
      {Comment, 0, 0, "asked, and the teleporter's stage select opened (and left)."},
      {WaitPlay, 4},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 2},
      {Walk, 40},
      {Hop, 40, 38},
      {Leap, 39, 42},
      {Leap, 41, 38},
      {Leap, 39, 42},
      {Leap, 41, 38},
      {Walk, 15},
      {Inspect},
      {WaitPlay, 18},
      {Walk, 23},
      {Inspect},
      {WaitPlay, 18},
      {Walk, 24},
      {Inspect},
      {WaitPlay, 18},
      {Walk, 19},
      {Inspect},
      {Idle, 40},
      {Tap, kX},
      {WaitPlay, 18},
  };
}

// From a new game through the Hollows and into the Hatchery.
std::vector<Step> HalfRoute() {
  std::vector<Step> route = SliceRoute();
  for (const Step& s : HollowsRoute()) route.push_back(s);
  for (const Step& s : HatcheryRoute()) route.push_back(s);
  return route;
}

// Regions 3 and 4, the Dunefield and the Mosslands: from the Dune Depot's teleporter, where the
// courier arrives with Ketch (a direct start with what a player carries by then), down the
// Engine Room's rails to Warren I, where the Warren's segment begins. The first half's run chains
// it after regions 1 and 2.
constexpr const char* kDunefieldStart = "35:94:10,12";
constexpr const char* kDunefieldWeapons = "2:3,5:2:10,3:2";
constexpr const char* kDunefieldLife = "10";

std::vector<Step> DunefieldMosslandsRoute() {
  return {
      {Comment, 0, 0, "The Dune Depot: out of the teleporter with Ketch, down from the office to"},
      {Comment, 0, 0,
       "the hall: Burr the runaway puppy, the beast with Nanny's letter, the dunes."},
      {WaitPlay, 35},
      {Walk, 30, 8},
      {Walk, 28},
      {Shoot, 2, 40},
      {Catch, 126, 40},
      {WaitPlay, 35},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 35},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "The Dunefield: Nanny's House, then the Empty House."},
      {WaitPlay, 10},
      {Walk, 40},
      {Inspect},
      {WaitPlay, 33},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 33},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 10},
      {Walk, 150},
      {Inspect},
      {Comment, 0, 0,
       "The Empty House: the ash hoppers and the sweeper shot, the stair of crates,"},
      {Comment, 0, 0, "Dot in the loft, and back to Nanny with her: the star charm."},
      {WaitPlay, 34},
      {Shoot, 203, 20},
      {Shoot, 7, 30},
      {Shoot, 203, 20},
      {Walk, 46},
      {Shoot, 203, 10},
      {Catch, 126, 12},
      {WaitPlay, 34},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 10},
      {Walk, 40},
      {Inspect},
      {WaitPlay, 33},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 33},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "The far sand: the sign, the burrowing spitter woken and beaten."},
      {WaitPlay, 10},
      {Walk, 196},
      {Inspect},
      {WaitPlay, 10},
      {WalkInto, 207},
      {WaitPlay, 10},
      {FightBoss, 1},
      {WaitFlag, 1011},
      {Comment, 0, 0, "Back to Nanny's for a bowl of broth, and on to the outpost over the quiet"},
      {Comment, 0, 0, "dunes, where a floor sweeper is shot."},
      {Walk, 40},
      {Inspect},
      {WaitPlay, 33},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 33},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 37},
      {Shoot, 7, 240},
      {Walk, 236},
      {Inspect},
      {Comment, 0, 0, "The Dune Outpost: its yard cleared; in the small room the machine gun and"},
      {Comment, 0, 0, "the depot lift's power board."},
      {WaitPlay, 29},
      {Shoot, 203, 25},
      {Walk, 50},
      {Inspect},
      {WaitPlay, 32},
      {Walk, 17},
      {Inspect},
      {WaitPlay, 32},
      {Answer, 0},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 32},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 29},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0, "Back across the dunes to the depot, and down its lift with Ketch."},
      {WaitPlay, 37},
      {Shoot, 7, 240},
      {Walk, 2},
      {Inspect},
      {WaitPlay, 35},
      {Walk, 58},
      {Inspect},
      {Comment, 0, 0, "The Mosslands: the save hut (saved; its teleporter looked at), the tinker,"},
      {Comment, 0, 0, "the grunts' hut, where Ketch is taken, and the weaver's gifts."},
      {WaitPlay, 6},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 26},
      {Walk, 7},
      {Inspect},
      {WaitPlay, 26},
      {Walk, 9},
      {Inspect},
      {WaitPlay, 26},
      {Walk, 15},
      {Inspect},
      {Idle, 40},
      {Tap, kX},
      {WaitPlay, 26},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 6},
      {Shoot, 69, 10},
      {Walk, 30},
      {Inspect},
      {WaitPlay, 7},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 7},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 6},
      {Shoot, 69, 14},
      {Shoot, 81, 14},
      {Walk, 56},
      {Inspect},
      {WaitPlay, 30},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 30},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 6},
      {Shoot, 69, 14},
      {Walk, 76},
      {Inspect},
      {WaitPlay, 8},
      {Walk, 10},
      {Inspect},
      {WaitPlay, 8},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0,
       "Through the pool to the Resin Works: the giant hopper beaten, the hatch on."},
      {WaitPlay, 6},
      {Walk, 106},
      {Inspect},
      {WaitPlay, 28},
      {FightBoss, 2},
      {WaitFlag, 1021},
      {Walk, 1},
      {Inspect},
      {Comment, 0, 0, "The Holding Pit: its hoppers shot, Ketch freed, Nib's coil from the chest."},
      {WaitPlay, 27},
      {Shoot, 5, 20},
      {Shoot, 203, 30},
      {Walk, 24},
      {Inspect},
      {WaitPlay, 27},
      {Walk, 32},
      {Inspect},
      {WaitPlay, 27},
      {Walk, 36},
      {Inspect},
      {Comment, 0, 0,
       "The Engine Room: the brute, Ketch by the rails, the cart without a coil; the"},
      {Comment, 0, 0, "barred door out to the moss, the coil to Nib, and the cart at last."},
      {WaitPlay, 25},
      {Shoot, 2, 50},
      {Walk, 52},
      {Inspect},
      {WaitPlay, 25},
      {Walk, 56},
      {Inspect},
      {WaitPlay, 25},
      {Walk, 20},
      {Inspect},
      {WaitPlay, 6},
      {Walk, 30},
      {Inspect},
      {WaitPlay, 7},
      {Walk, 11},
      {Inspect},
      {WaitPlay, 7},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 6},
      {Walk, 12},
      {Inspect},
      {WaitPlay, 26},
      {Walk, 9},
      {Inspect},
      {WaitPlay, 26},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 6},
      {Walk, 118},
      {Inspect},
      {WaitPlay, 25},
      {Walk, 56},
      {Inspect},
      {Comment, 0, 0, "Down the rails: the Warren's first gallery, where its segment begins."},
      {WaitPlay, 9},
      {Idle, 60},
  };
}

// The Warren's segment of the playthrough (mwplaybot --segment warren): from the rails' end in
// Warren I, with what a player carries there, through the camp and the hub to the infirmary
// (Ebba's lamp) and back to the camp's refill and save point. Gallery B, the shop and the W gate
// are still to be added to it.
constexpr const char* kWarrenStart = "9:90:4,17";
constexpr const char* kWarrenWeapons = "2:3,5:3:20,3:3,4:3,7:2";
constexpr const char* kWarrenLife = "20";

std::vector<Step> WarrenRoute() {
  return {
      {Comment, 0, 0, "Down the rails into Warren I: its first thoughts, over the pit, the door."},
      {WaitPlay, 9},
      {RunJump, 17, 21},
      {Walk, 26},
      {Hop, 26, 27},
      {Hop, 27, 29},
      {Walk, 31},
      {RunJump, 33, 38},
      {Walk, 92},
      {Inspect},
      {Comment, 0, 0, "The camp: Garrow asks after Ebba; on to the hub."},
      {WaitPlay, 40},
      {Walk, 24},
      {Inspect},
      {WaitPlay, 40},
      {Walk, 40},
      {Inspect},
      {Comment, 0, 0, "Warren H's floor, east to the infirmary: Ebba's ghost gives her lamp."},
      {WaitPlay, 38},
      {Walk, 16},
      {Walk, 33},
      {RunJump, 36, 41},
      {Walk, 46},
      {Inspect},
      {WaitPlay, 41},
      {Walk, 43},
      {Inspect},
      {WaitPlay, 41},
      {Walk, 32},
      {Hop, 32, 30},
      {Hop, 30, 28},
      {Walk, 3},
      {Inspect},
      {Comment, 0, 0,
       "Back to the camp with the lamp: Garrow's word on Ebba, the refill, the save point."},
      {WaitPlay, 38},
      {Walk, 3},
      {Inspect},
      {WaitPlay, 40},
      {Walk, 24},
      {Inspect},
      {WaitPlay, 40},
      {Walk, 29},
      {Inspect},
      {WaitPlay, 40},
      {Answer, 0},
      {Walk, 27},
      {Inspect},
      {WaitPlay, 40},
  };
}

// The segments of the first half's run, each from a direct start at its region's entry with
// what a player carries there (mwplaybot --segment NAME).
struct Segment {
  const char* name;
  const char* title;  // the recording's first line
  const char* start;
  const char* weapons;
  const char* life;
  std::vector<Step> (*route)();
};

constexpr Segment kSegments[] = {
    {"dunefield", "The Dunefield and the Mosslands", kDunefieldStart, kDunefieldWeapons,
     kDunefieldLife, DunefieldMosslandsRoute},
    {"warren", "The Warren's segment of the playthrough", kWarrenStart, kWarrenWeapons, kWarrenLife,
     WarrenRoute},
};

const Segment* FindSegment(const std::string& name) {
  for (const Segment& s : kSegments) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// A boss arena: the walk to the fight, the fight, the defeat event to its end.
std::vector<Step> ArenaRoute(const Arena& a) {
  std::vector<Step> route = {{Comment, 0, 0, "Arriving in the arena."}, {WaitControl, a.stage}};
  if (a.trigger_column > 0) {
    route.push_back({Comment, 0, 0, "On to where the boss wakes."});
    route.push_back({WalkInto, a.trigger_column});
    route.push_back({WaitPlay, a.stage});
  }
  route.push_back({Comment, 0, 0, "The fight."});
  route.push_back({FightBoss, a.slot});
  route.push_back({Comment, 0, 0, "The boss is beaten: its defeat event to its end."});
  route.push_back({WaitFlag, a.beaten_flag});
  if (a.next_stage > 0) {
    route.push_back({Comment, 0, 0, "On to where the fight leads."});
    if (a.next_column > 0) route.push_back({WalkInto, a.next_column});
    route.push_back({WaitPlay, a.next_stage});
    if (a.next_flag > 0) {
      route.push_back({Comment, 0, 0, "The fight goes on there."});
      route.push_back({FightBoss, a.slot});
      route.push_back({Comment, 0, 0, "The boss is beaten: its defeat event to its end."});
      route.push_back({WaitFlag, a.next_flag});
    }
  }
  route.push_back({Idle, 60});
  return route;
}

void AppendNote(std::string* out, const std::string& note) {
  out->append("# ");
  out->append(note);
  out->push_back('\n');
}

class Bot {
 public:
  explicit Bot(std::vector<Step> route, std::string header = "")
      : route_(std::move(route)), header_(std::move(header)) {}

  // Called when frame `frame` has been presented: chooses the keys of frame + 1.
  void OnPresent(int frame) {
    frame_ = frame;
    std::set<int> keys;
    if (!done_ && !failed_) {
      if (!HandleScript(&keys)) Drive(&keys);
    }
    for (int k : keys) {
      HeadlessHoldKey(frame + 1, frame + 1, k);
      pressed_[frame + 1].insert(k);
    }
    last_ = keys;
    if ((done_ || failed_) && close_frame_ < 0) {
      close_frame_ = frame + 2;
      HeadlessScheduleMessage(close_frame_, {PlatMsgClose, 0, 0});
    }
  }

  bool Failed() const { return failed_; }
  bool Done() const { return done_; }

  // The recording: runs of frames with the same key held, in the runner's input format, the
  // route's notes as comments where their steps began.
  std::string Recording() const {
    std::map<int, std::string> lines;  // by first frame, ordered
    std::map<int, int> open;           // key -> first frame of its run
    int prev = -2;
    std::map<int, std::set<int>> frames = pressed_;
    frames[INT_MAX];  // closes every run
    auto flush = [&](int key, int from, int to) {
      char line[64];
      if (to != from) {
        std::snprintf(line, sizeof line, "%d-%d %s\n", from, to, KeyName(key));
      } else {
        std::snprintf(line, sizeof line, "%d %s\n", from, KeyName(key));
      }
      lines[from].append(line);
    };
    for (const auto& [f, keys] : frames) {
      for (auto it = open.begin(); it != open.end();) {
        if (f != prev + 1 || !keys.count(it->first)) {
          flush(it->first, it->second, prev);
          it = open.erase(it);
        } else {
          ++it;
        }
      }
      for (int k : keys) {
        if (!open.count(k)) open[k] = f;
      }
      prev = f;
    }
    std::string out =
        header_.empty()
            ? "# A playthrough of the first slice, recorded by mwplaybot (tools/playbot) in the\n"
              "# runner's input format: frame numbers count presented frames from the start.\n"
            : header_;
    auto note = notes_.begin();
    for (const auto& [f, text] : lines) {
      for (; note != notes_.end() && note->first <= f; ++note) AppendNote(&out, note->second);
      out.append(text);
    }
    for (; note != notes_.end(); ++note) AppendNote(&out, note->second);
    char close[32];
    std::snprintf(close, sizeof close, "%d close\n", close_frame_);
    out.append(close);
    return out;
  }

  std::string Where() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frame %d step %zu (op %d a %d b %d): mode %d stage %d state %d script %d "
                  "x %.2f y %.2f vx %d hit %x life %d",
                  frame_, step_, step_ < route_.size() ? route_[step_].op : -1,
                  step_ < route_.size() ? route_[step_].a : 0,
                  step_ < route_.size() ? route_[step_].b : 0, CurrentGameMode, CurrentStage,
                  GameStateFlags, CurrentScript.mode, GamePlayer.x / double(kTile),
                  GamePlayer.y / double(kTile), GamePlayer.vx, GamePlayer.hitFlags,
                  GamePlayer.life);
    return buf;
  }

 private:
  // Pages through messages and answers questions, whatever the step; true when it pressed.
  bool HandleScript(std::set<int>* keys) {
    if (CurrentGameMode != ModeAction) return false;
    const bool tapped_last = !last_.empty();
    if (CurrentScript.mode == ScriptWaitKey) {
      if (!tapped_last) keys->insert(kZ);
      return true;
    }
    if (CurrentScript.mode == ScriptYesNo) {
      if (!tapped_last) {
        if (CurrentScript.yesNoChoice == answer_) {
          keys->insert(kZ);
        } else {
          keys->insert(answer_ == 0 ? kLeft : kRight);
        }
      }
      return true;
    }
    return false;
  }

  // The event the script is reading: the number after the last '#' before the reading point.
  static int ReadingEvent() {
    const ScriptState& s = CurrentScript;
    if (s.text == nullptr) return -1;
    for (int32_t i = s.readPos - 1; i >= 0; --i) {
      if (s.text[i] == '#' && i + 4 < ScriptTextSize()) {
        int n = 0;
        for (int d = 1; d <= 4; ++d) n = n * 10 + (s.text[i + d] - '0');
        return n;
      }
    }
    return -1;
  }

  bool HasControl() const {
    return CurrentGameMode == ModeAction && (GameStateFlags & StatePlayerControl) &&
           CurrentScript.mode == ScriptIdle && Fade.mode == FadeNone;
  }

  // Control in a fight: as HasControl, or while a fight's event waits on after handing control
  // back (as the Seer's drop does).
  bool FightControl() const {
    return HasControl() ||
           (CurrentGameMode == ModeAction && (GameStateFlags & StatePlayerControl) &&
            Fade.mode == FadeNone && CurrentScript.mode == ScriptWaitFrames);
  }

  void Next() {
    ++step_;
    timer_ = 0;
    phase_ = 0;
    step_stage_ = CurrentStage;
    if (step_ >= route_.size()) done_ = true;
  }

  void Drive(std::set<int>* keys) {
    if (step_ >= route_.size()) {
      done_ = true;
      return;
    }
    const Step& s = route_[step_];
    // The longest step waits out the ending's credits and the opening after them.
    if (++timer_ > (s.op == FightBoss ? 30000 : 6000)) {
      std::fprintf(stderr, "mwplaybot: stuck: %s\n", Where().c_str());
      failed_ = true;
      return;
    }
    switch (s.op) {
      case Comment:
        notes_.emplace_back(frame_ + 1, s.note);
        Next();
        Drive(keys);
        return;
      case WaitTitle:
        if (CurrentGameMode != ModeTitle) {
          timer_ = 0;
        } else if (timer_ > s.a) {
          Next();
        }
        return;
      case Idle:
        if (timer_ >= s.a) Next();
        return;
      case Tap:
        keys->insert(s.a);
        Next();
        return;
      case WaitMode:
        if (CurrentGameMode == s.a) Next();
        return;
      case WaitScriptIdle:
        if (CurrentScript.mode == ScriptIdle) Next();
        return;
      case Answer:
        answer_ = s.a;
        Next();
        Drive(keys);
        return;
      case WaitPlay:
        if (HasControl() && (s.a < 0 || CurrentStage == s.a)) {
          if (++phase_ > 2) Next();
        } else {
          phase_ = 0;
        }
        return;
      case Inspect:
        // A new press of down while standing still; pressed again until an event starts.
        if (!HasControl() || (GameStateFlags & StateEventRunning)) {
          std::printf("frame %d stage %d: event %d\n", frame_, CurrentStage, ReadingEvent());
          Next();
          return;
        }
        if (last_.empty() && timer_ % 8 == 1) keys->insert(kDown);
        return;
      case Walk:
        WalkTo(s.a * kTile + s.b * kPx, keys);
        return;
      case WalkInto:
        if (GameStateFlags & StateEventRunning) {
          Next();
          return;
        }
        if (HasControl()) keys->insert(s.a * kTile > GamePlayer.x ? kRight : kLeft);
        return;
      case RunJump:
        RunAndJump(s.a, s.b, keys);
        return;
      case Shoot:
        ShootAt(s.a, s.b, 5, false, keys);
        return;
      case BreakDown:
        BreakBlockBelow(s.a, keys);
        return;
      case Hop:
        HopAcross(s.a, s.b, false, keys);
        return;
      case FightBoss:
        if (!(Boss[0].status & NpcAlive) || Boss[0].life <= 0) {
          Next();
          return;
        }
        if (CurrentGameMode != ModeAction || GamePlayer.life <= 0) {
          std::fprintf(stderr, "mwplaybot: the player was beaten: %s\n", Where().c_str());
          failed_ = true;
          return;
        }
        if (FightControl()) FightBossFrame(s.a, keys);
        return;
      case WaitFlag:
        if (GetFlag(s.a) && HasControl()) Next();
        return;
      case ShootLevel:
        ShootAt(s.a, s.b, 2, true, keys);
        return;
      case Leap:
        HopAcross(s.a, s.b, true, keys);
        return;
      case TalkTo: {
        const Npc* t = NearestOfType(s.a, 40, 3);
        if (!HasControl() || (GameStateFlags & StateEventRunning)) {
          if (phase_ == 1) {
            std::printf("frame %d stage %d: event %d\n", frame_, CurrentStage, ReadingEvent());
            Next();
          }
          return;
        }
        if (t == nullptr) return;
        if (phase_ == 0 && !Steer(t->x, keys)) return;
        phase_ = 1;
        if (last_.empty() && timer_ % 8 == 1) keys->insert(kDown);
        return;
      }
      case Catch:
        CatchOne(s.a, s.b, keys);
        return;
      case WaitControl:
        if (CurrentStage == s.a && FightControl()) {
          if (++phase_ > 2) Next();
        } else {
          phase_ = 0;
        }
        return;
    }
  }

  bool OnGround() const { return (GamePlayer.hitFlags & 0x38) != 0; }
  bool InWater() const { return (GamePlayer.hitFlags & 0x100) != 0; }

  void WalkTo(int32_t target, std::set<int>* keys) {
    // A walk that ended in another mode or stage (a death, and the load after it) is over.
    if (CurrentGameMode != ModeAction || CurrentStage != step_stage_) {
      Next();
      return;
    }
    // Something took control (a hurt, an event started by touch): wait for it.
    if (!HasControl()) return;
    if (Steer(target, keys)) Next();
  }

  // Holds the keys that walk the player to x = target, jumping what blocks him on the ground;
  // true once he stands there at rest.
  bool Steer(int32_t target, std::set<int>* keys) {
    const Player& p = GamePlayer;
    const int32_t dx = target - p.x;
    const int dir = dx > 0 ? 1 : -1;
    const int32_t speed = p.vx * dir;  // towards the target
    // The ground's friction stops a walk in about v * v / 102 subpixels.
    const int32_t stopping = speed > 0 ? speed * speed / 102 : 0;
    const int32_t close = 5 * kPx;
    if ((dx > 0 ? dx : -dx) <= close && p.vx == 0 && (OnGround() || InWater())) return true;
    if ((dx > 0 ? dx : -dx) > stopping + close / 2) {
      keys->insert(dir > 0 ? kRight : kLeft);
      // Blocked by a wall on the ground: jump over it.
      const uint32_t wall = dir > 0 ? 0x4 : 0x1;
      if (jump_hold_ > 0) {
        --jump_hold_;
        keys->insert(kZ);
      } else if ((p.hitFlags & wall) && OnGround() && !InWater()) {
        jump_hold_ = 16;
        keys->insert(kZ);
      }
    }
    return false;
  }

  // The nearest live character of `type` within `range` tiles across and `rise` up or down.
  static const Npc* NearestOfType(int type, int range, int rise) {
    const Player& p = GamePlayer;
    const Npc* best = nullptr;
    int32_t best_dx = range * kTile;
    for (const Npc& n : Npcs) {
      if (!(n.status & NpcAlive) || n.type != type) continue;
      const int32_t dx = n.x > p.x ? n.x - p.x : p.x - n.x;
      const int32_t dy = n.y > p.y ? n.y - p.y : p.y - n.y;
      if (dx < best_dx && dy < rise * kTile) {
        best = &n;
        best_dx = dx;
      }
    }
    return best;
  }

  // Closes to within 72 pixels of the target, faces it and fires every fifth frame (clear of
  // the tap cooldown) while a level shot can reach it; one a little higher is shot at from the
  // top of a jump, one lower is followed down. Until no such character is left in range.
  void ShootAt(int type, int range, int rise, bool dodge, std::set<int>* keys) {
    const Npc* t = NearestOfType(type, range, rise);
    if (t == nullptr) {
      if (++phase_ > 30) Next();  // give the last one's death a moment
      return;
    }
    phase_ = 0;
    if (!HasControl()) return;
    const Player& p = GamePlayer;
    const int32_t dx = t->x - p.x;
    const int32_t dy = t->y - p.y;
    const int dir = dx > 0 ? 1 : -1;
    if (dx * dir > 72 * kPx) {
      Steer(t->x - dir * 56 * kPx, keys);
      return;
    }
    // On one floor, one rushing in close is jumped over, and shot at from the other side.
    if (dodge && dx * dir < 40 * kPx && t->vx * dir < 0 && OnGround() && jump_hold_ == 0) {
      jump_hold_ = 16;
      dodge_dir_ = dir;
    }
    if (dodge_dir_ != 0) {
      if (jump_hold_ > 0) {
        --jump_hold_;
        keys->insert(kZ);
      }
      keys->insert(dodge_dir_ > 0 ? kRight : kLeft);
      if (jump_hold_ == 0 && OnGround()) dodge_dir_ = 0;
      return;
    }
    if ((dir > 0) != (p.direction == DirRight)) {
      keys->insert(dir > 0 ? kRight : kLeft);
      return;
    }
    // A horizontal shot starts 3 pixels below the centre.
    const bool level = dy > -7 * kPx && dy < 11 * kPx;
    if (!level && dy > 0) {
      Steer(t->x - dir * 40 * kPx, keys);
      return;
    }
    if (!level && OnGround() && jump_hold_ == 0) jump_hold_ = 12;
    if (jump_hold_ > 0) {
      --jump_hold_;
      keys->insert(kZ);
    }
    if (level && ++fire_timer_ >= 5) {
      fire_timer_ = 0;
      keys->insert(kX);
    }
  }

  // Runs at the nearest character of `type` and presses down (a new press every 8 frames) once
  // it is within reach, until an event starts.
  void CatchOne(int type, int range, std::set<int>* keys) {
    if (!HasControl() || (GameStateFlags & StateEventRunning)) {
      if (timer_ > 1) {
        std::printf("frame %d stage %d: event %d\n", frame_, CurrentStage, ReadingEvent());
        Next();
      }
      return;
    }
    const Npc* t = NearestOfType(type, range, 5);
    if (t == nullptr) return;
    const int32_t dx = t->x - GamePlayer.x;
    if ((dx > 0 ? dx : -dx) > 6 * kPx) {
      keys->insert(dx > 0 ? kRight : kLeft);
    } else if (last_.empty() && timer_ % 8 == 1) {
      keys->insert(kDown);
    }
  }

  // Stands on the block, then jumps and fires down at it until it has broken.
  void BreakBlockBelow(int column, std::set<int>* keys) {
    if (!HasControl()) return;
    const Player& p = GamePlayer;
    if (phase_ == 0) {
      if (Steer(column * kTile, keys)) {
        block_row_ = p.y / kTile + 1;
        phase_ = 1;
        timer_ = 0;
      }
      return;
    }
    if (timer_ < 14) keys->insert(kZ);
    if (timer_ >= 6 && timer_ < 12) keys->insert(kDown);
    if (timer_ == 8) keys->insert(kX);
    if (timer_ > 14 && (OnGround() || InWater())) {
      if (GetTileAttribute(column, block_row_) == 0x43) {
        phase_ = 0;  // missed: again
      } else {
        Next();
      }
    }
  }

  // A standing jump from column `from`, drifting over to column `to` once risen a tile and a
  // bit (out of a hole), landing higher than it started; again if it fell back.
  void HopAcross(int from, int to, bool at_once, std::set<int>* keys) {
    if (!HasControl()) return;
    if (phase_ == 0) {
      // A leap takes off from near the edge it leaps over, out from under what hangs above.
      const int32_t edge = at_once ? (to > from ? 6 : -6) * kPx : 0;
      if (Steer(from * kTile + edge, keys)) {
        phase_ = 1;
        timer_ = 0;
        hop_y_ = GamePlayer.y;
      }
      return;
    }
    if (timer_ < 30) keys->insert(kZ);
    if (at_once || GamePlayer.y < hop_y_ - 20 * kPx) hop_risen_ = true;
    if (hop_risen_) {
      // Towards the column, braking once there: nothing slows a body in the air by itself.
      const Player& p = GamePlayer;
      const int32_t dx = to * kTile - p.x;
      const int dir = dx > 0 ? 1 : -1;
      if (dx * dir > 6 * kPx) {
        keys->insert(dir > 0 ? kRight : kLeft);
      } else if (p.vx * dir > 0) {
        keys->insert(dir > 0 ? kLeft : kRight);
      }
    }
    if (timer_ > 10 && OnGround()) {
      if (GamePlayer.y < hop_y_ - 8 * kPx) {
        hop_tries_ = 0;
        Next();
      } else if (++hop_tries_ >= 8) {
        std::fprintf(stderr, "mwplaybot: the hop keeps falling back: %s\n", Where().c_str());
        failed_ = true;
      } else {
        phase_ = 0;  // fell back: again
      }
      hop_risen_ = false;
    }
  }

  void RunAndJump(int from_col, int to_col, std::set<int>* keys) {
    const Player& p = GamePlayer;
    const int32_t target = to_col * kTile;
    const int dir = target > p.x ? 1 : -1;
    const int32_t take_off = from_col * kTile + dir * kTile / 2 - dir * 2 * kPx;
    keys->insert(dir > 0 ? kRight : kLeft);
    if (phase_ == 0) {
      // Back off two tiles for a run-up when standing closer to the edge.
      if ((take_off - p.x) * dir < 2 * kTile && timer_ < 60) {
        keys->clear();
        keys->insert(dir > 0 ? kLeft : kRight);
        return;
      }
      phase_ = 1;
    }
    if (phase_ == 1 && (p.x - take_off) * dir >= 0) {
      phase_ = 2;
      timer_ = 0;
    }
    if (phase_ == 2) {
      if (timer_ < 24) keys->insert(kZ);
      if (timer_ > 4 && OnGround()) Next();
    }
  }

  std::vector<Step> route_;
  std::string header_;
  size_t step_ = 0;
  int timer_ = 0;
  int phase_ = 0;
  int step_stage_ = 0;  // the stage when the step began
  int jump_hold_ = 0;
  int fire_timer_ = 0;
  int block_row_ = 0;
  int32_t hop_y_ = 0;
  bool hop_risen_ = false;
  int hop_tries_ = 0;
  int dodge_dir_ = 0;
  int answer_ = 0;
  int frame_ = 0;
  int close_frame_ = -1;
  bool done_ = false;
  bool failed_ = false;
  std::set<int> last_;
  std::map<int, std::set<int>> pressed_;
  std::vector<std::pair<int, std::string>> notes_;
};

std::string Absolute(const std::string& path) {
  char buf[PATH_MAX];
  if (::realpath(path.c_str(), buf) != nullptr) return buf;
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, out;
  const Arena* arena = nullptr;
  int attempt = 0;
  bool half = false;
  const Segment* segment = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--route" && i + 1 < argc &&
        (std::string(argv[i + 1]) == "slice" || std::string(argv[i + 1]) == "half")) {
      half = std::string(argv[++i]) == "half";
    } else if (a == "--segment" && i + 1 < argc) {
      segment = FindSegment(argv[++i]);
      if (segment == nullptr) {
        std::fprintf(stderr, "mwplaybot: no segment %s (segments: dunefield, warren)\n", argv[i]);
        return 2;
      }
    } else if (a == "--arena" && i + 1 < argc) {
      arena = FindArena(std::atoi(argv[++i]));
      if (arena == nullptr) {
        std::fprintf(stderr, "mwplaybot: no arena on stage %s (arenas: %s)\n", argv[i],
                     ArenaList().c_str());
        return 2;
      }
    } else if (a == "--try" && i + 1 < argc) {
      attempt = std::atoi(argv[++i]);
    } else if (a == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: mwplaybot [--data DIR] [--route slice|half | --arena STAGE [--try N] | "
                   "--segment NAME] --out FILE\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: mwplaybot [--data DIR] --out FILE\n");
    return 2;
  }
  if (data.empty()) {
    char exe[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string(".");
    data = dir.substr(0, dir.rfind('/')) + "/../game/data";
  }
  char tmpl[] = "/tmp/mwplaybot.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) {
    std::perror("mwplaybot: temporary folder");
    return 2;
  }
  const std::string home = tmpl;
  if (::symlink(Absolute(data).c_str(), (home + "/data").c_str()) != 0) {
    std::perror("mwplaybot: linking the data folder");
    return 2;
  }
  HeadlessReset(home);
  std::string header;
  if (arena != nullptr) {
    DirectStart start;
    std::string error;
    if (!ParseDirectStart(arena->start, arena->weapons, &start, &error) ||
        !ParseDirectStartLife(arena->life, &start, &error)) {
      std::fprintf(stderr, "mwplaybot: %s\n", error.c_str());
      return 2;
    }
    RequestDirectStart(start);
    ResetBossFight(attempt);
    const std::string how = attempt == 0 ? "" : " --try " + std::to_string(attempt);
    header = std::string("# A fight against the boss of stage ") + std::to_string(arena->stage) +
             ", recorded by mwplaybot --arena" + how +
             " (tools/playbot) in the\n"
             "# runner's input format: frame numbers count presented frames from the start. "
             "Replay it with\n# mwrun --start " +
             arena->start + " --weapons " + arena->weapons + " --life " + arena->life +
             " --input FILE\n";
  }
  if (segment != nullptr) {
    DirectStart start;
    std::string error;
    if (!ParseDirectStart(segment->start, segment->weapons, &start, &error) ||
        !ParseDirectStartLife(segment->life, &start, &error)) {
      std::fprintf(stderr, "mwplaybot: %s\n", error.c_str());
      return 2;
    }
    RequestDirectStart(start);
    ResetBossFight();
    header = std::string("# ") + segment->title + ", recorded by mwplaybot --segment " +
             segment->name +
             "\n# (tools/playbot) in the runner's input format: frame numbers count presented\n"
             "# frames from the start. Replay it with\n# mwrun --start " +
             segment->start + " --weapons " + segment->weapons + " --life " + segment->life +
             " --input FILE\n";
  }
  Bot bot(arena != nullptr     ? ArenaRoute(*arena)
          : segment != nullptr ? segment->route()
          : half               ? HalfRoute()
                               : Route(),
          header);
  HeadlessOnPresent([&bot](int frame) { bot.OnPresent(frame); });
  RunProgram();
  std::string text = bot.Recording();
  FILE* f = std::fopen(out.c_str(), "w");
  if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
    std::fprintf(stderr, "mwplaybot: %s cannot be written\n", out.c_str());
    return 2;
  }
  std::fclose(f);
  std::printf("%s\n", bot.Where().c_str());
  return bot.Done() && !bot.Failed() ? 0 : 1;
}

/*
 * Moves the game from one stage to another. ChangeStage takes a row of StageTable and loads the
 * files it names over the shared surfaces, map, attributes, entities and script. If all of them
 * load, it resets what the old stage left running, starts the requested event and records the new
 * number in CurrentStage. The order matters: the player is placed before the camera, and the
 * script is loaded before its event starts. ShowStageLoadFailure is a separate step, left to the
 * caller when ChangeStage returns false.
 */
#include "world/stage.h"

#include <cstdio>

#include "common/error_log.h"
#include "common/exit_status.h"
#include "graphics/flash.h"
#include "graphics/surface.h"
#include "npc/boss.h"
#include "npc/npc.h"
#include "platform/window.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "script/script.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/map_name.h"

// The world, in stage-number order: tileset, map, background type, background, character
// sheets 1 and 2, boss, display name. A name of "0" is an ordinary name like any other; stages
// that only play a scene have an empty display name. The Black Void (68) is where the patrolling
// core (boss slot 7) is fought, so its row names that slot. The second Seal Chamber (92) loads
// the Seal sheet second, which holds the final boss's four frames (the Brute sheet is the
// brutes' and has no room for them).
const StageInfo StageTable[kStageCount] = {
    {"0", "0", 4, "bk0", "Folk", "0", 0, "Null"},                                  // 0
    {"Cabin", "Cabin1", 1, "BkBlue", "Folk", "0", 0, "Keeper's Cabin"},            // 1
    {"Hatch", "Hatch", 1, "BkGreen", "Hatch1", "Prowl", 0, "Hatchery Walk"},       // 2
    {"HatchX", "HatchX", 4, "bk0", "Hatch1", "0", 0, "Cell No. 00"},               // 3
    {"HatchIn", "Hatch6", 4, "bk0", "Hatch1", "0", 0, "Cell No. 06"},              // 4
    {"Vault", "HatchR", 4, "bk0", "Hatch1", "0", 0, "Hatchery Lookout"},           // 5
    {"Moss", "Moss", 1, "bkBlue", "Moss", "0", 0, "Mosslands"},                    // 6
    {"Hut", "Tinker", 4, "bk0", "Moss", "0", 0, "Tinker's Hut"},                   // 7
    {"Hut", "Weaver", 1, "BkBlue", "Folk", "0", 0, "Weaver's Hut"},                // 8
    {"Warren", "WarrenI", 4, "bk0", "Warren", "0", 0, "Warren I"},                 // 9
    {"Dune", "Dune", 1, "BkGreen", "Dune", "Maw", 1, "Dunefield"},                 // 10
    {"Hamlet", "Hamlet", 1, "BkBlue", "Folk", "0", 0, "Burrow Hamlet"},            // 11
    {"Grotto", "Grotto", 4, "bk0", "Grave", "0", 0, "Hollow Grotto"},              // 12
    {"Grotto", "Start", 4, "bk0", "Grave", "0", 0, "Waking Point"},                // 13
    {"Hamlet", "Shack", 4, "bk0", "Grave", "Brute", 0, "Shack"},                   // 14
    {"Hamlet", "Pool", 1, "BkBlue", "Folk", "0", 0, "Cistern"},                    // 15
    {"Hamlet", "Grave", 4, "bkBlue", "Grave", "0", 0, "Boneyard"},                 // 16
    {"Hamlet", "Field", 1, "BkGreen", "Field", "0", 0, "Terrace Farm"},            // 17
    {"Vault", "Shelt", 4, "bk0", "Hatch1", "0", 0, "Shelter"},                     // 18
    {"Cabin", "Hall", 1, "BkBlue", "Folk", "0", 0, "Gathering Hall"},              // 19
    {"Hamlet", "HamBox", 4, "bk0", "0", "0", 0, "Save Point"},                     // 20
    {"Vault", "HatEnd1", 4, "bk0", "0", "0", 0, "Side Room"},                      // 21
    {"Vault", "Hermit", 4, "bk0", "0", "0", 0, "Hermit's Nook"},                   // 22
    {"HatchIn", "Hatch1", 4, "bk0", "Hatch1", "0", 0, "Cell No. 01"},              // 23
    {"Cabin", "Cabin2", 1, "BkBlue", "Folk", "0", 0, "Keeper's Cabin"},            // 24
    {"Hut", "Engine", 1, "BkBlue", "Moss", "Brute", 0, "Engine Room"},             // 25
    {"Hut", "MossS", 1, "BkBlue", "0", "0", 0, "Save Point"},                      // 26
    {"Vault", "MossD", 1, "BkBlue", "0", "0", 0, "Holding Pit"},                   // 27
    {"Moss", "Toad", 2, "bkGreen", "Moss", "Toad", 2, "Resin Works"},              // 28
    {"Dune", "Scout", 4, "bk0", "Dune", "Scout", 0, "Dune Outpost"},               // 29
    {"Cabin", "MossB", 1, "BkBlue", "Prowl", "0", 0, "Moss Hut"},                  // 30
    {"Canal", "Current", 5, "BkBlue", "Current", "Gill", 5, "Main Channel"},       // 31
    {"Cabin", "ScoutS", 4, "bk0", "Dune", "Scout", 0, "Small Room"},               // 32
    {"Hut", "Nanny1", 4, "bk0", "Dune", "Brute", 0, "Nanny's House"},              // 33
    {"Dune", "Gloom", 1, "bkBlack", "Dune", "0", 0, "Empty House"},                // 34
    {"Depot", "Depot", 1, "BkDepot", "Pup", "Brute", 0, "Dune Depot"},             // 35
    {"Hut", "Nanny2", 4, "bk0", "Dune", "Brute", 0, "Nanny's House"},              // 36
    {"Dune", "DuneE", 1, "BkGreen", "Dune", "Brute", 0, "Dunefield"},              // 37
    {"Warren", "WarrenH", 4, "bk0", "Warren", "0", 0, "Warren H"},                 // 38
    {"Warren", "WarrenW", 1, "BkWarren", "Warren", "Roller", 3, "Warren W"},       // 39
    {"Warren", "WarrenO", 4, "bk0", "Folk", "0", 0, "Camp"},                       // 40
    {"Warren", "WarrenD", 4, "bk0", "Folk", "Gloom", 0, "Infirmary Ruins"},        // 41
    {"Vault", "WarrenA", 4, "bk0", "Warren", "0", 0, "Warren Shop"},               // 42
    {"Warren", "WarrenB", 1, "BkBlue", "Warren", "0", 0, "Warren B"},              // 43
    {"Warren", "WarrenS", 2, "BkGray", "Warren", "Brute", 0, "Rockfall Chamber"},  // 44
    {"Warren", "WarrenM", 1, "BkRed", "Warren", "0", 0, "Warren M"},               // 45
    {"Grotto", "Drain", 3, "BkWater", "Grave", "0", 0, "Dim Place"},               // 46
    {"Kernel", "Kernel", 3, "BkWater", "Grave", "Core1", 4, "Kernel"},             // 47
    {"Canal", "Canal", 2, "bkGreen", "Moss", "0", 0, "Watercourse"},               // 48
    {"Hatch", "Hatch2", 1, "BkGreen", "Hatch2", "0", 0, "Hatchery Walk?"},         // 49
    {"Vault", "Hermit2", 4, "bk0", "Hatch1", "0", 0, "Hermit's Nook?"},            // 50
    {"Vault", "HatchR2", 4, "bk0", "Hatch1", "Twins", 6, "Hatchery Lookout?"},     // 51
    {"HatchX", "HatchX2", 4, "bk0", "Hatch1", "0", 0, "Cell No. 00"},              // 52
    {"Rampart", "Rampart", 6, "BkMoon", "Moon", "0", 0, "Outer Rampart"},          // 53
    {"Vault", "HatEnd2", 4, "bk0", "Hatch1", "0", 0, "Side Room"},                 // 54
    {"Vault", "Clerk", 2, "bkBlue", "Folk", "0", 0, "Storeroom"},                  // 55
    {"Orchard", "Orchard", 1, "bkGreen", "Folk", "Orchard", 0, "Orchard"},         // 56
    {"Cell", "Cell1", 4, "bk0", "Folk", "Orchard", 0, "Cell Block No. 1"},         // 57
    {"Cell", "Hide", 4, "bk0", "Folk", "0", 0, "Hideaway"},                        // 58
    {"Cell", "lounge", 4, "bk0", "Folk", "0", 0, "Rest Area"},                     // 59
    {"Vault", "OrchW", 4, "bk0", "Folk", "Orchard", 0, "Teleporter"},              // 60
    {"Vault", "Cell2", 4, "bk0", "Folk", "Orchard", 0, "Cell Block No. 2"},        // 61
    {"Gale", "Ledge1", 7, "bkFog", "Prowl", "Copter", 0, "Ledge"},                 // 62
    {"Cell", "Pit1", 4, "BkGray", "Ember", "0", 0, "Final Hollow"},                // 63
    {"Gale", "Ring1", 7, "bkFog", "Folk", "Witch", 0, "Throne Room"},              // 64
    {"Gale", "Ring2", 7, "bkFog", "Folk", "Sage", 0, "The Crown's Table"},         // 65
    {"Cabin", "Prefa1", 4, "Bk0", "0", "0", 0, "Prefab Building"},                 // 66
    {"Cell", "Pit2", 4, "BkGray", "Ember", "0", 0, "Final Hollow (Hidden)"},       // 67
    {"Gale", "Ring3", 7, "bkFog", "Witch", "Core2", 7, "Black Void"},              // 68
    {"Cabin", "Little", 2, "BkBlue", "Folk", "0", 0, "Little House"},              // 69
    {"Gale", "Ledge2", 7, "bkFog", "Prowl", "Copter", 0, "Ledge"},                 // 70
    {"Drop", "Fall", 1, "BkSky", "Folk", "Copter", 0, "Fall"},                     // 71
    {"Gale", "Crown", 8, "bk0", "Crown", "0", 0, "Halden"},                        // 72
    {"Cabin", "Halden", 1, "BkBlue", "Folk", "0", 0, "Watercourse Cabin"},         // 73
    {"Warren", "e_Warr", 1, "bkDusk", "Folk", "Warren", 3, ""},                    // 74
    {"Hut", "e_Nann", 4, "bk0", "Dune", "Brute", 0, ""},                           // 75
    {"Hut", "e_Engi", 1, "BkBlue", "Moss", "Brute", 0, ""},                        // 76
    {"Hamlet", "e_Grav", 4, "bk0", "Field", "0", 0, ""},                           // 77
    {"Drop", "e_Sky", 1, "BkSky", "Folk", "Copter", 0, ""},                        // 78
    {"Cabin", "Prefa2", 4, "bk0", "0", "0", 0, "Prefab House?"},                   // 79
    {"Crypt", "Crypt1", 2, "bkRed", "Crypt", "0", 0, "Scarlet Sanctum"},           // 80
    {"Crypt", "Crypt2", 2, "bkRed", "Crypt", "0", 0, "Scarlet Sanctum"},           // 81
    {"Crypt", "Crypt3", 1, "bkRed", "Crypt", "Press", 8, "Scarlet Sanctum"},       // 82
    {"Grotto", "Store", 2, "bk0", "Grave", "0", 0, "Storage"},                     // 83
    {"Crypt", "Crypt4", 4, "bk0", "Crypt", "0", 0, "Passage?"},                    // 84
    {"Crypt", "Crypt42", 4, "bk0", "Crypt", "Press", 8, "Passage?"},               // 85
    {"Crypt", "Statue", 1, "bkBlue", "0", "Orchard", 0, "Statue Chamber"},         // 86
    {"Crypt", "Seer1", 2, "bkDepot", "Warden", "Seer", 9, "Seal Chamber"},         // 87
    {"Gale", "Ostep", 7, "bkFog", "0", "0", 0, "Corridor"},                        // 88
    {"Lab", "e_Lab", 4, "bk0", "Folk", "0", 0, ""},                                // 89
    {"Grotto", "Pole", 4, "bk0", "Folk", "0", 0, "Gunsmith's Hut"},                // 90
    {"0", "Isle", 4, "bk0", "Isle", "0", 0, ""},                                   // 91
    {"Crypt", "Seer2", 2, "bkBlue", "Warden", "Seal", 9, "Seal Chamber"},          // 92
    {"Cabin", "e_Ledg", 7, "bk0", "Brute", "0", 9, ""},                            // 93
    {"Rampart", "Clock", 6, "BkMoon", "Moon", "0", 0, "Clock Room"},               // 94
    {"Hamlet", "Temple", 2, "bkBlue", "Regu", "0", 0, "??"},                       // 95
    {"Moss", "Gale1", 2, "bkBlue", "Shade", "0", 0, "Windy Cave"},                 // 96
    {"Pale", "Gale2", 7, "bkFog", "Crypt", "0", 0, "Isle's Underside"},            // 97
    {"Gale", "Gale3", 7, "bkFog", "Crypt", "0", 0, "Isle's Underside"},            // 98
    {"Crypt", "Gale4", 7, "bkFog", "Maw", "0", 0, "Isle's Underside?"},            // 99
    {"Inner", "Inner", 6, "bkMoon", "Moon", "0", 0, "Inner Rampart"},              // 100
};

// An index into StageTable. ChangeStage sets it as its last step, so during a change, and after a
// failed one, it still holds the previous number.
int32_t CurrentStage = 0;

namespace {

// "ステージの読み込みに失敗" ("the stage could not be loaded") and "エラー" ("error"), Shift-JIS.
constexpr char kStageFailedText[] =
    "\x83\x58\x83\x65\x81\x5B\x83\x57\x82\xCC\x93\xC7\x82\xDD\x8D\x9E\x82\xDD\x82\xC9\x8E\xB8"
    "\x94\x73";
// Spelled as byte escapes, so the text does not depend on the encoding this source file is saved
// in.
constexpr char kStageFailedCaption[] = "\x83\x47\x83\x89\x81\x5B";

// Includes the terminator, so the longest path is 1023 characters. Format takes its buffer as a
// reference to an array of exactly this size; a buffer of another length does not compile.
constexpr size_t kPathSize = 1024;

// Formats a path; false when it does not fit.
template <typename... Args>
bool Format(char (&out)[kPathSize], const char* format, Args... args) {
  // snprintf returns the length the whole text needs, not the length it stored, so 1024 or more
  // means the path was cut. A negative result is a formatting error, and an empty path is refused
  // with it. The sign is tested first because a negative number cast to size_t would become a huge
  // one.
  int n = std::snprintf(out, kPathSize, format, args...);
  return n > 0 && static_cast<size_t>(n) < kPathSize;
}

// Builds the picture's path and loads it over surface `id`. The format receives the folder, then
// the name: "stage" and "Cabin" with the tileset's format give stage\PrtCabin, with no extension
// added here. A path that does not fit returns false before the surface is touched.
bool LoadSheet(const char* format, const char* folder, const char* name, int id) {
  char path[kPathSize];
  return Format(path, format, folder, name) && ReloadSurfaceFromFile(path, id);
}

// One of the stage's own files: formats its path and loads it; a failure is written to the
// error log with the stage's number and the reason the loader gave.
template <typename Loader>
bool LoadStageFile(int stage, const char* format, const char* name, Loader load) {
  // `load` can be any callable that takes a path and a FileError pointer and returns something
  // usable as a bool, which lets the four stage files share this code. The folder is fixed, so the
  // format needs two %s: the map "Start" with the .pxm format gives stage\Start.pxm.
  char path[kPathSize];
  FileError error;
  if (!Format(path, format, "stage", name)) {
    // The path buffer holds a cut text at this point, so the error is given the bare name instead.
    // The loader is not called.
    SetFileError(&error, name, "the stage's file name is too long");
  } else if (load(path, &error)) {
    return true;
  }
  // Both kinds of failure meet here. `stage` is the stage being entered; CurrentStage would name
  // the one being left.
  AppendFileErrorLog(error, stage);
  return false;
}

}  // namespace

// `x` and `y` are tile numbers and `event` is the script event to start on arrival. Tile 10 puts
// the player at 81920 subpixels, which is pixel 160. The result is true only when every load
// succeeded.
bool ChangeStage(int stage, int event, int x, int y) {
  // Tested before anything is touched, so a number outside the table leaves the present stage, the
  // player and the log as they were. It also guards the table lookup below.
  if (stage < 0 || stage >= kStageCount) return false;
  const StageInfo& info = StageTable[stage];
  // Gathers the results with &=, which always evaluates its right side. Written as ok = ok && ...,
  // the first failure would skip the later loads, and their errors would not reach the log in the
  // same run. Once false, it stays false.
  bool ok = true;

  // 1. The player on the tile's centre, stopped. Tile arguments become positions by
  // multiplying by 8192; done unsigned, so a wild argument cannot overflow.
  SetPlayerPosition(static_cast<int32_t>(static_cast<uint32_t>(x) * 8192u),
                    static_cast<int32_t>(static_cast<uint32_t>(y) * 8192u));

  // 2-8: every load is tried, even after one has failed.
  ok &= LoadSheet("%s\\Prt%s", "stage", info.tileset, SurfTileset);
  // Must follow the tileset load, since it examines the picture now on that surface. Otherwise the
  // plain-copy marks would describe the previous tileset, and a new tile with transparent pixels
  // could be drawn as if it had none.
  ScanTileset();
  // Attributes go with the tileset, not the map. Stages 1 and 24 have the maps Cabin1 and Cabin2
  // but both read Cabin.pxa, so editing that file changes collision in each stage that uses the
  // tileset.
  ok &= LoadStageFile(stage, "%s\\%s.pxa", info.tileset, LoadAttributeFile);
  // The map name selects three files: this one and the entity and script files below. Stage 13
  // reads Start.pxm, Start.pxe and Start.tsc, so a new map name in the table needs all three.
  ok &= LoadStageFile(stage, "%s\\%s.pxm", info.map, LoadMapFile);
  ok &= LoadStageFile(stage, "%s\\%s.pxe", info.map, LoadEntityFile);
  ok &= LoadStageFile(stage, "%s\\%s.tsc", info.map, LoadStageScript);
  // The pictures write their own lines, as every picture load does.
  ok &= InitBackground(info.background, info.backgroundType);
  // A sheet named "0" is not skipped. Stage 20 has it in both columns and loads Npc\Npc0 onto each
  // of the two surfaces, and a failure there fails the change like any other.
  ok &= LoadSheet("%s\\Npc%s", "Npc", info.npcSheet1, SurfStageNpc1);
  // The column decides the surface, so the two names of a row cannot be swapped freely: stage 28
  // has Moss on the first surface and Toad on the second.
  ok &= LoadSheet("%s\\Npc%s", "Npc", info.npcSheet2, SurfStageNpc2);
  // Nothing is rolled back. The player has already moved and the loads that succeeded have
  // replaced the old stage's data, while the name, camera, boss and CurrentStage are still the old
  // ones. The result is a mixture of two stages, not a return to the previous one.
  if (!ok) return false;

  // This also cancels a name still being shown, so it comes before the event starts; afterwards it
  // would undo a request by the new script to show the name. An empty name, as in stage 74, simply
  // leaves the name surface blank.
  SetMapName(info.name);
  // Comes after LoadStageScript, so that the event starts with the new stage's script in place.
  StartEvent(event);
  // Depends on the position set in step 1. Called before that, it would centre on where the player
  // stood in the old stage.
  PlaceCameraOnPlayer();
  // Bullets, carets and damage numbers are not part of the stage's files, so loading does not
  // replace them. Without these three calls, those of the old stage would carry over into the new
  // one.
  ClearBullets();
  ClearCarets();
  ClearDamageNumbers();
  // A quake begun in the old stage must not go on shaking the new one; the flash is stopped below
  // for the same reason.
  StopQuakes();
  // Takes the number from the stage's row: 1 for stage 10, 7 for stage 68. Rows may share a
  // number, as stages 82 and 85 do with 8.
  InitBoss(info.boss);
  StopFlash();
  // Left until everything else is done, so that the number changes only for a stage that loaded
  // completely.
  CurrentStage = stage;
  return true;
}

// The box shows one fixed text whatever went wrong. Which file failed, and why, is in the error
// log, written while ChangeStage ran.
void ShowStageLoadFailure() {
  PlatShowMessageBox(kStageFailedText, kStageFailedCaption);
  MarkProgramFailed();  // the game ends after this box
}

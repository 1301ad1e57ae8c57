// RunGame and the shared data every mode draws from.
#include "shell/game.h"

#include <string>

#include "audio/sound.h"
#include "common/error_log.h"
#include "common/folders.h"
#include "graphics/surface.h"
#include "npc/npc_table.h"
#include "platform/window.h"
#include "screens/credits.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/direct_start.h"
#include "shell/program.h"
#include "shell/window_placement.h"
#include "world/map.h"

int ContinueSelected = 0;
int CurrentGameMode = ModeQuit;

namespace {

bool g_continue_at_start = false;

// Shift-JIS: "汎用ファイルが読めない" with the caption "エラー".
constexpr char kSharedDataFailed[] =
    "\x94\xC4\x97\x70\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA"
    "\x93\xC7\x82\xDF\x82\xC8\x82\xA2";
constexpr char kErrorCaption[] = "\x83\x47\x83\x89\x81\x5B";
// "NPCテーブルが読めない" ("the character table cannot be read").
constexpr char kNpcTableFailed[] =
    "NPC\x83\x65\x81\x5B\x83\x75\x83\x8B\x82\xAA\x93\xC7\x82\xDF\x82\xC8\x82\xA2";

struct SheetFile {
  const char* name;
  int id;
};

// The sheets loaded from the data folder, in this order.
constexpr SheetFile kSheets[] = {
    {"MyChar", SurfMyChar},
    {"Title", SurfTitle},
    {"GUI\\ArmsImg", SurfArmsImage},
    {"Arms", SurfArms},
    {"GUI\\ItemImg", SurfItemImage},
    {"GUI\\StagImg", SurfStageImage},
    {"Npc\\NpcSym", SurfNpcSym},
    {"Npc\\NpcRegu", SurfNpcRegu},
    {"TextBox", SurfTextBox},
    {"Caret", SurfCaret},
    {"Bullet", SurfBullet},
    {"Face", SurfFace},
    {"Fade", SurfFade},
};

struct Canvas {
  int width, height, id;
  bool system_memory;
};

// The canvases code draws into, in this order.
constexpr Canvas kCanvases[] = {
    {320, 240, SurfScreenCapture, true}, {320, 240, SurfBackground, false},
    {320, 240, SurfMapCanvas, true},     {320, 240, SurfCasts, false},
    {256, 256, SurfTileset, false},      {160, 16, SurfMapName, false},
    {40, 240, SurfDamageNumbers, false}, {320, 240, SurfStageNpc1, false},
    {320, 240, SurfStageNpc2, false},    {320, 240, SurfCreditsText, false},
};

// Sets the mode before the loop runs, because code called from inside it, such as OnFileDropped,
// checks CurrentGameMode. The loop's return value is the next mode.
int RunMode(int mode, int (*loop)()) {
  CurrentGameMode = mode;
  return loop();
}

}  // namespace

void ContinueAtStart() { g_continue_at_start = true; }

// Loads the sheets, then makes the canvases, and builds the sound effects only when both
// succeeded.
bool LoadSharedData() {
  LoadSurfaceFromResource("HALDEN", SurfMakerLogo);  // its result does not matter
  bool failed = false;
  for (const SheetFile& s : kSheets) {
    // A failure is only noted here, so the remaining sheets are still tried before the function
    // returns false.
    if (!LoadSurfaceFromFile(s.name, s.id)) failed = true;
  }
  LoadSurfaceFromResource("CREDIT01", SurfCreditsPicture);  // nor does this one's
  if (failed) return false;
  for (const Canvas& c : kCanvases) {
    if (!MakeGenericSurface(c.width, c.height, c.id, c.system_memory)) {
      AppendErrorLog("a canvas cannot be allocated: surface", c.id);
      return false;
    }
  }
  BuildAllSoundEffects();
  return true;
}

// Loads what play needs, then runs mode loops until one returns ModeQuit. A failed load returns
// false after undoing the steps already taken; once the loops have started the result is true,
// whatever made them quit.
bool RunGame() {
  if (!LoadSharedData()) {
    PlatShowMessageBox(kSharedDataFailed, kErrorCaption);
    return false;
  }
  // Has to follow LoadSharedData, which builds the effects. The tone loops until stopped, so each
  // later exit stops it.
  PlaySoundEffect(ActivityTone, SoundLoop);
  const std::string table = DataFolder() + "\\npc.tbl";
  FileError error;
  if (!LoadNpcTypeTable(table.c_str(), &error)) {
    AppendFileErrorLog(error, 0);
    PlatShowMessageBox(kNpcTableFailed, kErrorCaption);
    PlaySoundEffect(ActivityTone, SoundStop);
    return false;
  }
  // The two buffers play reads from are the last of the shared data.
  const bool script = InitScriptEngine();
  // InitWorld is skipped when the script buffer failed; `script` then selects which of the two
  // messages is logged.
  const bool world = script && InitWorld();
  if (!world) {
    AppendErrorLog(script ? "the map's tile buffer cannot be allocated"
                          : "the script buffer cannot be allocated",
                   0);
    PlatShowMessageBox(kSharedDataFailed, kErrorCaption);
    // Both End calls run whichever step failed, so EndWorld must cope with InitWorld never having
    // been called.
    EndWorld();
    EndScriptEngine();
    FreeNpcTypeTable();
    PlaySoundEffect(ActivityTone, SoundStop);
    return false;
  }
  ClearSkipFlags();
  ClearCredits();

  // A direct start skips the opening and the title; so does Continue asked for at start.
  int mode = DirectStartRequested() ? ModeAction : ModeOpening;
  // Tested after the direct start, so it also sets ContinueSelected when both were asked for.
  // Clearing the flag lets a later RunGame open normally.
  if (g_continue_at_start) {
    g_continue_at_start = false;
    ContinueSelected = 1;
    mode = ModeAction;
  }
  // Separate ifs rather than else-ifs: an opening that returns ModeTitle goes on to the title in
  // the same pass. One that returns ModeOpening falls through the other two tests and is run again
  // by the while.
  while (mode != ModeQuit) {
    if (mode == ModeOpening) mode = RunMode(ModeOpening, RunOpening);
    if (mode == ModeTitle) mode = RunMode(ModeTitle, RunTitle);
    if (mode == ModeAction) mode = RunMode(ModeAction, RunAction);
  }
  // RunMode leaves the last loop's mode set, so it is reset here.
  CurrentGameMode = ModeQuit;

  PlaySoundEffect(ActivityTone, SoundStop);
  EndWorld();
  EndScriptEngine();
  FreeNpcTypeTable();
  FreeCredits();
  // Saved while the window still exists; RunProgram destroys it after this returns.
  if (!FullScreen) SaveWindowPlacement(kWindowPlacementFile);
  return true;
}

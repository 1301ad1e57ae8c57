#include "shell/dropped_profile.h"

#include <climits>

#include "platform/window.h"
#include "save/new_game.h"
#include "save/profile.h"
#include "shell/game.h"
#include "shell/program.h"

namespace {

char g_path[PATH_MAX];
bool g_pending = false;

constexpr char kNotDuringPlay[] = "A saved game can be dropped on the window during play.";

}  // namespace

void OnFileDropped(int drop_id) {
  if (CurrentGameMode != ModeAction) {
    PlatShowMessageBox(kNotDuringPlay, kProgramName);
    return;
  }
  // A later drop before the next frame replaces an earlier one.
  g_pending = PlatDroppedFile(drop_id, g_path, sizeof g_path);
}

void ForgetDroppedFile() { g_pending = false; }

bool LoadDroppedProfile() {
  if (!g_pending) return true;
  g_pending = false;
  ProfileLoadResult result;
  if (LoadProfile(g_path, &result)) return true;
  PlatShowMessageBox(DescribeProfileLoadResult(result), kProgramName);
  // Only a stage that failed to load has changed the game: the lists are loaded, so a new
  // game starts, as after any failed load.
  if (result == ProfileStageFailed) return StartNewGame();
  return true;
}

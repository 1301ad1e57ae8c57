// Start-up and shutdown, in their fixed order.
#include "shell/program.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "common/error_log.h"
#include "common/exit_status.h"
#include "common/folders.h"
#include "common/game_state.h"
#include "common/random.h"
#include "graphics/blit.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "input/gamepad.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/angle.h"
#include "npc/npc.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/window.h"
#include "player/player.h"
#include "player/shooting.h"
#include "player/status_display.h"
#include "player/weapons.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "save/play_state.h"
#include "save/profile.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/game.h"
#include "shell/window_placement.h"
#include "world/camera.h"
#include "world/map_system.h"
#include "world/stage.h"

int FullScreen = 0;
int WindowActive = 0;
int TrackMute[16] = {};
Settings GameSettings = {};

namespace {

constexpr char kDisplayFailedText[] = "The display could not be set up.";
constexpr char kDisplayFailedCaption[] = "Marrowen";

struct ModeWindow {
  int width;
  int height;
  bool fullscreen;
  int display_kind;
  int bits_per_pixel;
};

ModeWindow WindowForMode(int32_t mode) {
  switch (mode) {
    case DisplayModeFull16:
      return {640, 480, true, DisplayFullScreen, 16};
    case DisplayModeWindow640:
      return {640, 480, false, DisplayWindowed2x, 0};
    case DisplayModeFull24:
      return {640, 480, true, DisplayFullScreen, 24};
    case DisplayModeFull32:
      return {640, 480, true, DisplayFullScreen, 32};
    case DisplayModeWindow320:
    default:
      return {320, 240, false, DisplayWindowed1x, 0};
  }
}

// Everything a fresh process starts with, so a second run in one process (the tests, the
// runner) begins exactly as the first did.
void ResetShellState() {
  ClearProgramFailed();
  SeedRandom(0);
  GameStateFlags = 0;
  ActionFrameCounter = 0;
  ContinueSelected = 0;
  CurrentGameMode = ModeQuit;
  Fade = FadeState();
  Flash = FlashState();
  CurrentStage = 0;
  GameCamera = Camera();
  CurrentScript = ScriptState();
  ResetPlayerState();
  ResetPlayState();
  ResetBullets();
  ResetShootingTimers();
  ClearWeapons();
  SelectedWeapon = 0;
  ClearItems();
  SelectedItem = 0;
  ClearStageSelectList();
  TimerCounter = 0;
  ClearGameFlags();
  ClearMapFlags();
  SetProfileSlotDigit('1');
  FullScreen = 0;
  WindowActive = 0;
  ShowFps = 0;
  ResetFps();
  for (int& t : TrackMute) t = 0;
  ResetKeys();
  ResetFramePacing();
  ScreenClipRect = {0, 0, kScreenWidth, kScreenHeight};
}

void DrawLoadingScreen() {
  FillRect(GameClipRect, 0);
  BlitRect(GameClipRect, 0, 0, {0, 0, kScreenWidth, kScreenHeight}, SurfLoading);
}

}  // namespace

int RunProgram() {
  ResetShellState();
  // 1. One copy per user: a second one ends at once, showing nothing.
  if (!PlatAcquireSingleInstance(kProgramName)) return ExitNormal;

  // 2. Folders.
  SetProgramFolders(PlatExecutableFolder());

  // 3. Settings and the key masks.
  if (!ReadSettings(ExeFolder().c_str(), &GameSettings)) DefaultSettings(&GameSettings);
  ApplyKeyMapping(GameSettings);

  // 4-5. The window for the display mode, then the display.
  const ModeWindow mw = WindowForMode(EffectiveDisplayMode(GameSettings));
  FullScreen = mw.fullscreen ? 1 : 0;
  if (!mw.fullscreen) {
    // The menu "MENU_MAIN"; the create handler removes what this run doesn't show.
    PlatAddMenuItem(CommandQuit, "Quit");
    PlatAddMenuItem(CommandDebugSave, "Debug Save");
    PlatAddMenuItem(CommandMute, "Mute");
  }
  PlatWindowConfig config = {kProgramName, mw.width, mw.height, mw.fullscreen, !mw.fullscreen};
  if (!PlatCreateWindow(config, WindowProcedure)) {
    // No display to show the game on.
    PlatReleaseSingleInstance();
    return ExitFailure;
  }
  SetMessagePump(PumpMessages);
  if (!InitDisplay(mw.display_kind, mw.bits_per_pixel)) {
    AppendErrorLog("the display could not be set up for display mode",
                   EffectiveDisplayMode(GameSettings));
    PlatShowMessageBox(kDisplayFailedText, kDisplayFailedCaption);
    EndDisplay();
    PlatDestroyWindow();
    PlatReleaseSingleInstance();
    return ExitFailure;
  }
  if (mw.fullscreen) PlatHideCursor();

  // 6. The loading picture.
  LoadSurfaceFromFile("Loading", SurfLoading);
  DrawLoadingScreen();
  if (!PresentFrame()) {
    // Closed while loading: an ordinary quit.
    EndDisplay();
    PlatDestroyWindow();
    PlatReleaseSingleInstance();
    return ExitNormal;
  }

  // 7. Sound and music (the effects are built with the shared data).
  InitSound();
  SetMusicTrackMute(TrackMute);

  // 8. The gamepad, when the settings ask for one; a pad plugged in later is picked up.
  if (GameSettings.use_gamepad && InitGamepad()) {
    CalibrateGamepad();
    GamepadActive = 1;
  }

  // 9. The text font.
  CreateTextFont(GameSettings.font_name);

  // 10. The angle tables.
  InitAngleTables();

  // 11. The game.
  if (!RunGame()) MarkProgramFailed();

  // 12. Shutdown in reverse order.
  ReleaseTextFont();
  EndSound();
  EndDisplay();
  PlatDestroyWindow();
  PlatReleaseSingleInstance();
  return ProgramFailed() ? ExitFailure : ExitNormal;
}

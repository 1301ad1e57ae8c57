// The action mode: play, one fixed step a frame, in exactly this order.
#include "common/frame_stats.h"
#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "input/keys.h"
#include "npc/boss.h"
#include "npc/npc.h"
#include "player/contact.h"
#include "player/player.h"
#include "player/shooting.h"
#include "player/status_display.h"
#include "player/weapons.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "save/new_game.h"
#include "save/play_state.h"
#include "save/profile.h"
#include "screens/credits.h"
#include "screens/escape_screen.h"
#include "screens/inventory.h"
#include "screens/item_list.h"
#include "screens/stage_select_list.h"
#include "script/flags.h"
#include "script/interpreter.h"
#include "script/text_box.h"
#include "shell/direct_start.h"
#include "shell/dropped_profile.h"
#include "shell/frame_passes.h"
#include "shell/game.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/map_name.h"
#include "world/map_system.h"

// Sets play up once, then loops a frame at a time until something returns ModeQuit or ModeOpening.
// A frame goes through input, world step, drawing and script, then status and text on top.
int RunAction() {
  const uint32_t fill = static_cast<uint32_t>(ToSurfaceColor(0x200000));
  ActionFrameCounter = 0;
  ScreenClipRect.left = 0;
  // A plain assignment, so StateEventRunning or StateCredits left from an earlier run is dropped.
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  // These resets come before the start below; run after it, they would wipe what the loaded or new
  // game had put in place.
  InitPlayer();
  ResetPlayState();
  InitFade();
  InitFlashColour();
  ClearWeapons();
  ClearItems();
  ClearStageSelectList();
  ClearMapFlags();
  ClearGameFlags();
  ClearBossLifeBar();
  ForgetDroppedFile();
  // A direct start (the runner's) begins where it was asked; Continue loads the chosen slot;
  // without a profile there (or with one that cannot be loaded) a new game starts.
  const bool started = DirectStartRequested()
                           ? StartDirectly()
                           : (ContinueSelected && LoadProfile()) || StartNewGame();
  if (!started) return ModeQuit;

  // The camera's drawing position; the flash uses the previous frame's.
  int32_t view_x = 0;
  int32_t view_y = 0;
  for (;;) {
    // A saved game dropped on the window during the last frame.
    if (!LoadDroppedProfile()) return ModeQuit;
    MW_PASS(UpdateKeyTrigger());
    if (KeyTrigger & KeyBitEscape) {
      switch (RunEscapeScreen()) {
        case EscapeQuit:
          return ModeQuit;
        case EscapeReset:
          return ModeOpening;
        default:
          break;
      }
    }
    // With this flag off the world stands still, but fade, drawing and script still run, so an
    // event can go on and StopScript can set the flag again.
    if (GameStateFlags & StateWorldUpdate) {
      // Read once, so PlayerAct, ShootWeapon and AnimatePlayer agree even if a pass between them
      // changes the flag.
      const bool control = (GameStateFlags & StatePlayerControl) != 0;
      MW_PASS(PlayerAct(control));
      MW_PASS(ActStars());
      MW_PASS(ActNpcs());
      MW_PASS(ActBoss());
      MW_PASS(ActDamageNumbers());
      MW_PASS(UpdateBackground());
      // Comes after the player's move and before the collision passes, so the contacts they find
      // are still there when UpdateScript tests HitFloor for mode 7.
      MW_PASS(ClearPlayerHitFlags());
      MW_PASS(CollidePlayerWithMap());
      MW_PASS(CollidePlayerWithNpcs());
      MW_PASS(CollidePlayerWithBoss());
      MW_PASS(CollideNpcsWithMap());
      MW_PASS(CollideBossWithMap());
      MW_PASS(CollideBulletsWithMap());
      MW_PASS(HitNpcsWithBullets());
      MW_PASS(HitBossWithBullets());
      // The bullet collision passes are already over, so a bullet fired here first meets map,
      // characters and boss in the next world step.
      if (control) MW_PASS(ShootWeapon());
      MW_PASS(ActBullets());
      MW_PASS(ActCarets());
      MW_PASS(UpdateCamera());
      MW_PASS(UpdateFlash(view_x, view_y));
      MW_PASS(AnimatePlayer(control));
    }
    if (GameStateFlags & StateCredits) {
      MW_PASS(UpdateCredits());
      MW_PASS(UpdateIllustration());
      MW_PASS(UpdateCreditLines());
    }
    // Outside the world step, so a fade also runs over a frozen world; the script's mode 5 tests
    // it later in the same frame.
    MW_PASS(UpdateFade());

    MarkFrameDrawStart();
    MW_PASS(FillRect(GameClipRect, fill));
    MW_PASS(GetCameraPosition(&view_x, &view_y));
    MW_PASS(DrawBackground(view_x, view_y));
    MW_PASS(DrawMapBack(view_x, view_y));
    MW_PASS(DrawBoss(view_x, view_y));
    MW_PASS(DrawNpcs(view_x, view_y));
    MW_PASS(DrawBullets(view_x, view_y));
    MW_PASS(DrawPlayer(view_x, view_y));
    MW_PASS(DrawStars(view_x, view_y));
    MW_PASS(DrawMapCurrents(view_x, view_y));
    MW_PASS(DrawMapFront(view_x, view_y));
    MW_PASS(DrawBackgroundFront(view_x, view_y));
    MW_PASS(DrawFlash());
    MW_PASS(DrawCarets(view_x, view_y));
    MW_PASS(DrawDamageNumbers(view_x, view_y));
    MW_PASS(DrawBossLifeBar());
    MW_PASS(DrawFade());

    // The inventory or the map screen over a capture of this frame; the inventory takes a
    // press of both keys.
    if (!(GameStateFlags & StateEventRunning)) {
      // 1 means play goes on, and it stays 1 when no key is pressed. No screen opens during an
      // event, because the inventory's script would replace the event's text in the single buffer.
      int screen = 1;
      if (KeyTrigger & KeyItem) {
        // Taken before the status display and text box are drawn, so the capture has neither.
        MW_PASS(CaptureScreen(SurfScreenCapture, ScreenClipRect));
        screen = MW_PASS(RunInventory());
        if (screen == 1) GamePlayer.status &= static_cast<uint8_t>(~StatusInspecting);
      } else if ((GamePlayer.equipment & EquipMapSystem) && (KeyTrigger & KeyMap)) {
        MW_PASS(CaptureScreen(SurfScreenCapture, ScreenClipRect));
        screen = MW_PASS(RunMapSystem(GamePlayer.x, GamePlayer.y));
      }
      if (screen == 0) return ModeQuit;
      if (screen == 2) return ModeOpening;
    }

    if (GameStateFlags & StatePlayerControl) {
      if (KeyTrigger & KeyArmsNext) {
        MW_PASS(SelectNextWeapon());
      } else if (KeyTrigger & KeyArmsPrev) {
        MW_PASS(SelectPreviousWeapon());
      }
    }

    // Runs after the world is drawn: a flag it changes affects the status display below at once,
    // but the world step only in the next frame. On 0 or 2 this frame is not presented.
    switch (MW_PASS(UpdateScript())) {
      case 0:
        return ModeQuit;
      case 2:
        return ModeOpening;
      default:
        break;
    }
    MW_PASS(DrawMapName(false));
    MW_PASS(DrawTimer(16, 8));
    if (GameStateFlags & StatePlayerControl) {
      MW_PASS(DrawWeaponStatus(true));
      MW_PASS(DrawLifeBar(true));
      MW_PASS(DrawAirMeter(120, 104));
      MW_PASS(DrawWeaponStrip());
    }
    if (GameStateFlags & StateCredits) {
      MW_PASS(DrawIllustration());
      MW_PASS(DrawCreditLines());
    }
    // After UpdateScript, so a letter written this frame already shows, and after DrawFade, so the
    // fade does not cover the text.
    MW_PASS(DrawTextBox());
    MW_PASS(DrawFps());
    if (!PresentFrame()) return ModeQuit;
    // Reached only once the frame has been presented; the first frame runs with 0.
    ++ActionFrameCounter;
  }
}

// The opening: a short scripted scene on stage 72, then half a second of black.
#include "audio/music.h"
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
#include "platform/clock.h"
#include "player/contact.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
#include "projectiles/stars.h"
#include "save/play_state.h"
#include "screens/escape_screen.h"
#include "script/interpreter.h"
#include "script/text_box.h"
#include "shell/frame_passes.h"
#include "shell/game.h"
#include "shell/screens_common.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/map_name.h"
#include "world/stage.h"

namespace {
// An upper limit: the OK key, the escape screen or the script can end the scene sooner.
constexpr int kOpeningFrames = 500;
constexpr int kOpeningStage = 72;
constexpr int kOpeningEvent = 100;
constexpr uint32_t kBlackAfterMs = 500;
}  // namespace

// Returns the next mode for RunGame. Each frame moves the world, draws it, steps the script, draws
// the text over the scene and presents the result.
int RunOpening() {
  ResetPlayState();
  InitFade();
  InitFlashColour();
  ClearBossLifeBar();
  ChangeMusic(0);
  if (!ChangeStage(kOpeningStage, kOpeningEvent, 3, 3)) {
    ShowStageLoadFailure();
    return ModeQuit;
  }
  FollowPlayer(16);
  SetFadeMask();  // the screen starts black; the opening event fades in
  ScreenClipRect.left = 0;
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  StopAmbientLoop();

  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    MW_PASS(UpdateKeyTrigger());
    if (KeyHeld & KeyBitEscape) {
      switch (RunEscapeScreen()) {
        case EscapeQuit:
          return ModeQuit;
        case EscapeReset:
          return ModeOpening;
        default:
          break;
      }
    }
    // Breaks instead of returning, so a skipped opening still shows the black pause before the
    // title.
    if (KeyHeld & KeyOk) break;
    // The player is not moved in the opening, only kept out of the walls.
    MW_PASS(ActNpcs());
    MW_PASS(ActBoss());
    MW_PASS(UpdateBackground());
    // Comes before the collision passes, so that last frame's contacts are gone when this frame's
    // are found.
    MW_PASS(ClearPlayerHitFlags());
    MW_PASS(CollidePlayerWithMap());
    MW_PASS(CollidePlayerWithNpcs());
    MW_PASS(CollidePlayerWithBoss());
    MW_PASS(CollideNpcsWithMap());
    MW_PASS(CollideBossWithMap());
    MW_PASS(HitBossWithBullets());
    MW_PASS(ActCarets());
    // Follows the movement and collisions, so the drawing below uses this frame's camera position.
    MW_PASS(UpdateCamera());
    MW_PASS(UpdateFade());

    MarkFrameDrawStart();
    MW_PASS(FillRect(GameClipRect, 0));
    // Filled by the next pass and shared by the scene's layers, which keeps them aligned.
    int32_t x, y;
    MW_PASS(GetCameraPosition(&x, &y));
    MW_PASS(DrawBackground(x, y));
    MW_PASS(DrawMapBack(x, y));
    MW_PASS(DrawBoss(x, y));
    MW_PASS(DrawNpcs(x, y));
    MW_PASS(DrawMapCurrents(x, y));
    MW_PASS(DrawMapFront(x, y));
    MW_PASS(DrawBackgroundFront(x, y));
    MW_PASS(DrawCarets(x, y));
    // Covers the scene drawn so far; the map name and text box come later and stay visible over
    // the fade.
    MW_PASS(DrawFade());

    // MW_PASS yields the call's own value, so the result can be switched on: 0 quits, 2 restarts
    // the opening, anything else continues the frame.
    switch (MW_PASS(UpdateScript())) {
      case 0:
        return ModeQuit;
      case 2:
        return ModeOpening;
      default:
        break;
    }
    MW_PASS(DrawMapName(false));
    MW_PASS(DrawTextBox());
    MW_PASS(DrawFps());
    if (!PresentFrame()) return ModeQuit;
    ++ActionFrameCounter;
  }

  return ShowBlackFor(kBlackAfterMs) ? ModeTitle : ModeQuit;
}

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
#include "platform/clock.h"
#include "screens/escape_screen.h"
#include "shell/frame_passes.h"
#include "shell/game.h"

namespace {
constexpr int kOpeningFrames = 500;
constexpr uint32_t kBlackAfterMs = 500;
}  // namespace

// Passes whose subsystems are not in the game yet, in their places:
//   set-up: ClearNpcs, clearing the carets, resetting the stars, clearing the boss life bar,
//           ChangeStage (72, 100, 3, 3), FollowPlayer (16), StopAmbientLoop;
//   update: ActNpcs, the bosses, the background scroll, ClearPlayerHitFlags,
//           CollidePlayerWithMap, CollidePlayerWithNpcs, CollidePlayerWithBoss,
//           CollideNpcsWithMap, CollideBossWithMap, bullets against the boss, carets,
//           UpdateCamera (all before the fade step);
//   draw:   GetCameraPosition, the background, DrawMapBack, the bosses, DrawNpcs,
//           DrawMapCurrents, DrawMapFront, the front background, carets (before the fade);
//   after:  the script step, the map name, DrawTextBox (before DrawFps).
int RunOpening() {
  InitFade();
  InitFlashColour();
  ChangeMusic(0);
  SetFadeMask();  // the screen starts black; the opening event fades in
  ScreenClipRect.left = 0;
  GameStateFlags = StateWorldUpdate | StatePlayerControl;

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
    if (KeyHeld & KeyOk) break;
    MW_PASS(UpdateFade());

    MarkFrameDrawStart();
    MW_PASS(FillRect(GameClipRect, 0));
    MW_PASS(DrawFade());
    MW_PASS(DrawFps());
    if (!PresentFrame()) return ModeQuit;
    ++ActionFrameCounter;
  }

  const uint32_t start = PlatTicks();
  while (PlatTicks() - start < kBlackAfterMs) {
    FillRect(ScreenClipRect, 0);
    DrawFps();
    if (!PresentFrame()) return ModeQuit;
  }
  return ModeTitle;
}

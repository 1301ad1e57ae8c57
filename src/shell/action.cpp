// The action mode: play, one fixed step a frame, in exactly this order.
#include "common/frame_stats.h"
#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "graphics/fps.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "input/keys.h"
#include "save/new_game.h"
#include "screens/escape_screen.h"
#include "shell/frame_passes.h"
#include "shell/game.h"

// Passes whose subsystems are not in the game yet, in their places:
//   set-up:  InitPlayer, ClearNpcs, clearing the bullets, carets and stars, the weapon and item
//            lists, the stage-select permits, the map flags, the game flags and the boss life
//            bar; loading the profile when continue was chosen (until it can be read, a new
//            game starts).
//   update:  PlayerAct, the stars, ActNpcs, the bosses, the damage numbers, the background
//            scroll, ClearPlayerHitFlags, CollidePlayerWithMap, CollidePlayerWithNpcs,
//            CollidePlayerWithBoss, CollideNpcsWithMap, CollideBossWithMap, bullets against the
//            map, HitNpcsWithBullets, bullets against the boss, shooting, the bullets, the
//            carets, UpdateCamera (all before the flash step); AnimatePlayer (after it).
//   credits: the credits' script step, illustration and text lines (before the fade step).
//   draw:    GetCameraPosition, the background, DrawMapBack, the bosses, DrawNpcs, the bullets,
//            DrawPlayer, the stars, DrawMapCurrents, DrawMapFront, the front background (before
//            the flash); the carets, the damage numbers, the boss life bar (before the fade).
//   after:   the inventory and map keys, weapon switching, the script step, the map name, the
//            play time and status displays, the credits' drawing, DrawTextBox (before DrawFps).
int RunAction() {
  const uint32_t fill = static_cast<uint32_t>(ToSurfaceColor(0x200000));
  ActionFrameCounter = 0;
  ScreenClipRect.left = 0;
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  InitFade();
  InitFlashColour();
  if (!StartNewGame()) return ModeQuit;

  // The camera's drawing position of the previous frame, for the flash.
  int32_t view_x = 0;
  int32_t view_y = 0;
  for (;;) {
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
    if (GameStateFlags & StateWorldUpdate) {
      MW_PASS(UpdateFlash(view_x, view_y));
    }
    MW_PASS(UpdateFade());

    MarkFrameDrawStart();
    MW_PASS(FillRect(GameClipRect, fill));
    MW_PASS(DrawFlash());
    MW_PASS(DrawFade());

    MW_PASS(DrawFps());
    if (!PresentFrame()) return ModeQuit;
    ++ActionFrameCounter;
  }
}

// Carets: short-lived decorative sprites with no collision (sparks, puffs, exhaust, the level
// captions, the question mark, bubbles popping), 64 of them, drawn from the Caret sheet (19).
// A caret's type picks its routine and drawing offset; its direction picks a variant.
#pragma once

#include <cstdint>

#include "common/types.h"

enum CaretType : int32_t {
  CaretNone = 0,
  CaretSpark = 1,
  CaretPuff = 2,  // direction 0 rises, 1 hangs, 2 where a bullet is stopped
  CaretShotFlash = 3,
  CaretBurst = 4,
  CaretSnore = 5,
  CaretBurstAlt = 6,
  CaretExhaust = 7,  // moves in its direction
  CaretDrowned = 8,
  CaretQuestion = 9,
  CaretLevelChange = 10,  // direction 0 level up, any other level down
  CaretHitSpark = 11,
  CaretBlastFlash = 12,
  CaretDust = 13,  // direction 0 scatters, 1 rises, 5 drifts left
  CaretLargeBurst = 14,
  CaretBubblePop = 15,
  CaretEmpty = 16,
  CaretPrompt = 17,
};
constexpr int kCaretTypeCount = 18;
constexpr int kCaretCount = 64;

struct Caret {
  int32_t status;  // 0x80 live, 0 free
  int32_t type;
  int32_t direction;
  int32_t x;  // centre, subpixels
  int32_t y;
  int32_t vx;
  int32_t vy;
  int32_t state;  // 0 until the first frame has run
  int32_t stateTimer;
  int32_t animFrame;
  int32_t animTimer;
  int32_t viewLeft;  // drawing offsets from the centre, subpixels
  int32_t viewTop;
  Rect spriteRect;
};

extern Caret Carets[kCaretCount];

// The first free slot gets the caret; with none free, or a type outside 0-17, nothing happens.
void SpawnCaret(int32_t x, int32_t y, int32_t type, int32_t direction);
void ActCarets();
void DrawCarets(int32_t camera_x, int32_t camera_y);
void ClearCarets();

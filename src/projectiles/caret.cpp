/*
 * Runs a fixed pool of small animated sprites. SpawnCaret fills a free slot, ActCarets then runs
 * the routine of its type once per call, and DrawCarets draws the rectangle that routine left in
 * spriteRect. A routine ends its caret by setting status to 0, which makes the slot free for the
 * next spawn. Type indexes both tables here, and the check in SpawnCaret is what keeps those reads
 * in bounds.
 */
#include "projectiles/caret.h"

#include "common/live_slots.h"
#include "common/random.h"
#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "npc/angle.h"

// Zeroed at program start, and a status of 0 means free, so the pool needs no set-up before the
// first spawn.
Caret Carets[kCaretCount];

namespace {

constexpr int32_t kLive = 0x80;

// Drawing offsets by type: the sprite's top-left is drawn at (x - left, y - top).
struct CaretTypeInfo {
  int32_t viewLeft;
  int32_t viewTop;
};
// Indexed by caret type, so the order must follow the enum: entry 10, {0x3800, 0x1000}, belongs to
// CaretLevelChange.
constexpr CaretTypeInfo kCaretTypes[kCaretTypeCount] = {
    {0, 0},           {0x800, 0x800},   {0x1000, 0x1000}, {0x1000, 0x1000}, {0x1000, 0x1000},
    {0x800, 0x800},   {0x1000, 0x1000}, {0x800, 0x800},   {0x1000, 0x1000}, {0x1000, 0x1000},
    {0x3800, 0x1000}, {0x800, 0x800},   {0x2000, 0x2000}, {0x800, 0x800},   {0x2800, 0x2800},
    {0x800, 0x800},   {0x2800, 0x800},  {0x6800, 0x800},
};

// Has no width or height, so DrawCarets skips it. Blinking routines use it for their dark frames.
constexpr Rect kNoPicture = {0, 0, 0, 0};

// "Frames every n": the frame advances when the timer passes n - 1.
void Advance(Caret& c, int32_t n) {
  // With n = 6 the timer reaches 5 on the fifth call, and the sixth resets it and moves to the
  // next frame.
  if (++c.animTimer > n - 1) {
    c.animTimer = 0;
    ++c.animFrame;
  }
}

// Advances and frees the caret once its frame passes `last`; true while it lives on.
bool AdvanceUntil(Caret& c, int32_t n, int32_t last) {
  // With n = 3 and last = 3, frames 0 to 3 are shown and the twelfth call frees the caret. Callers
  // return on false, because animFrame is then past their last picture.
  Advance(c, n);
  if (c.animFrame > last) {
    c.status = 0;
    return false;
  }
  return true;
}

bool FirstFrame(Caret& c) {
  // SpawnCaret zeroes the state, so a reused slot gets its starting speed again.
  if (c.state != 0) return false;
  c.state = 1;
  return true;
}

void ActSpark(Caret& c) {
  if (FirstFrame(c)) {
    c.vx = RandomRange(-0x400, 0x400);
    c.vy = RandomRange(-0x400, 0);
  }
  // Gravity: a spark launched at -0x400 stops rising after 16 frames and falls until the 24th call
  // frees it.
  c.vy += 0x40;
  c.x += c.vx;
  c.y += c.vy;
  if (!AdvanceUntil(c, 6, 3)) return;
  c.spriteRect = c.direction == DirLeft ? layout::caret::SparkLeft(c.animFrame)
                                        : layout::caret::Spark(c.animFrame);
}

void ActPuff(Caret& c) {
  if (c.direction == 1) {
    // Hangs where it is, cycling cells 0, 2, 1.
    constexpr int kCells[3] = {0, 2, 1};
    if (++c.animTimer > 24) {
      c.status = 0;
      return;
    }
    // The cell changes when the timer turns even: timer 1 gives cell 0, 2 and 3 give cell 2, 4 and
    // 5 give cell 1, and 6 starts over.
    c.spriteRect = layout::caret::Puff(kCells[(c.animTimer / 2) % 3]);
  } else if (c.direction == 2) {
    if (!AdvanceUntil(c, 3, 3)) return;
    c.spriteRect = layout::caret::PuffBlocked(c.animFrame);
  } else {
    // Direction 0, and any other the callers never give: rises, accelerating.
    c.vy -= 0x10;
    // The speed has already grown this frame, so the first three steps are 0x10, 0x20 and 0x30.
    c.y += c.vy;
    if (!AdvanceUntil(c, 6, 3)) return;
    c.spriteRect = layout::caret::Puff(c.animFrame);
  }
}

void ActShotFlash(Caret& c) {
  if (!AdvanceUntil(c, 3, 3)) return;
  c.spriteRect = layout::caret::ShotFlash(c.animFrame);
}

void ActBurst(Caret& c) {
  if (!AdvanceUntil(c, 2, 2)) return;
  // Three frames per row: direction 2 at frame 1 picks picture 7. A direction outside 0-2 falls
  // back to row 0 rather than reading past the rows.
  const int32_t row = c.direction >= 0 && c.direction <= 2 ? c.direction : 0;
  c.spriteRect = layout::caret::Burst(row * 3 + c.animFrame);
}

void ActSnore(Caret& c) {
  // Seven entries for frames 0 to 6; the last frame given to AdvanceUntil below must change with
  // the length.
  constexpr int kCells[7] = {0, 2, 1, 3, 1, 3, 1};
  c.x += 0x80;
  c.y -= 0x80;
  if (!AdvanceUntil(c, 5, 6)) return;
  c.spriteRect = layout::caret::Snore(kCells[c.animFrame]);
}

void ActExhaust(Caret& c) {
  if (!AdvanceUntil(c, 2, 6)) return;
  switch (c.direction) {
    case DirLeft:
      c.x -= 0x400;
      break;
    case DirUp:
      c.y -= 0x400;
      break;
    case DirRight:
      c.x += 0x400;
      break;
    case DirDown:
      c.y += 0x400;
      break;
    default:
      break;
  }
  c.spriteRect = layout::caret::Exhaust(c.animFrame);
}

void ActDrowned(Caret& c) {
  // Nothing here counts down, so the caret holds its slot until something else clears it, as
  // ClearCarets does.
  c.spriteRect = c.direction == DirLeft ? layout::caret::DrownedLeft : layout::caret::DrownedRight;
}

void ActQuestion(Caret& c) {
  // Rises on the first four calls, 0x2000 in all, then hangs until call 32.
  if (++c.animTimer < 5) c.y -= 0x800;
  if (c.animTimer == 32) {
    c.status = 0;
    return;
  }
  c.spriteRect =
      c.direction == DirLeft ? layout::caret::QuestionLeft : layout::caret::QuestionRight;
}

void ActLevelChange(Caret& c) {
  const bool up = c.direction == DirLeft;
  // Nineteen rising frames: 0x4C00 in all for a level up, 0x2600 for a level down.
  if (++c.animTimer < 20) c.y -= up ? 0x400 : 0x200;
  if (c.animTimer == 80) {
    c.status = 0;
    return;
  }
  const int blink = (c.animTimer / 2) % 2;
  c.spriteRect = up ? layout::caret::LevelUp(blink) : layout::caret::LevelDown(blink);
}

void ActHitSpark(Caret& c) {
  if (FirstFrame(c)) {
    // One angle feeds both axes, so the sparks fly out in a circle, unlike the random box of
    // ActSpark.
    const int32_t a = RandomRange(0, 255);
    c.vx = AngleCos(a) * 2;
    c.vy = AngleSin(a) * 2;
  }
  c.x += c.vx;
  c.y += c.vy;
  if (!AdvanceUntil(c, 3, 6)) return;
  c.spriteRect = layout::caret::HitSpark(c.animFrame);
}

void ActBlastFlash(Caret& c) {
  if (!AdvanceUntil(c, 3, 1)) return;
  c.spriteRect = layout::caret::BlastFlash(c.animFrame);
}

void ActDust(Caret& c) {
  if (FirstFrame(c)) {
    if (c.direction == 0) {
      c.vx = RandomRange(-0x600, 0x600);
      c.vy = RandomRange(-0x200, 0x200);
    } else if (c.direction == 1) {
      c.vy = -0x200 * RandomRange(1, 3);
    }
  }
  if (c.direction == 0) {
    // Multiplied before dividing to keep precision: 0x600 (1536) becomes 1228, then 982.
    // Truncation brings the speed down to exactly 0 in the end.
    c.vx = c.vx * 4 / 5;
    c.vy = c.vy * 4 / 5;
  }
  c.x += c.vx;
  c.y += c.vy;
  if (c.direction == 5) c.x -= 0x800;
  if (++c.animTimer > 20) {
    c.status = 0;
    return;
  }
  // Invisible on every other pair of frames.
  c.spriteRect = (c.animTimer / 2) % 2 == 0 ? layout::caret::Dust : kNoPicture;
}

void ActLargeBurst(Caret& c) {
  if (!AdvanceUntil(c, 2, 4)) return;
  c.spriteRect = layout::caret::LargeBurst(c.animFrame);
}

void ActBubblePop(Caret& c) {
  if (!AdvanceUntil(c, 3, 3)) return;
  c.spriteRect = layout::caret::BubblePop(c.animFrame);
}

void ActEmpty(Caret& c) {
  // Nine rising frames, 0x2400 in all; the notice then blinks in place until call 40.
  if (++c.animTimer < 10) c.y -= 0x400;
  if (c.animTimer == 40) {
    c.status = 0;
    return;
  }
  c.spriteRect = layout::caret::EmptyNotice((c.animTimer / 2) % 2);
}

void ActPrompt(Caret& c) {
  // Loops without end: the timer runs 0 to 39, with the picture shown below 30 and blank for the
  // last 10.
  if (++c.animTimer > 39) c.animTimer = 0;
  c.spriteRect = c.animTimer < 30 ? layout::caret::Prompt : kNoPicture;
}

// Type 0 passes the check in SpawnCaret, and ActCarets calls the table without a null test, so it
// needs a real function here.
void ActNone(Caret&) {}

using CaretRoutine = void (*)(Caret&);
constexpr CaretRoutine kCaretRoutines[kCaretTypeCount] = {
    ActNone,       ActSpark,   ActPuff,       ActShotFlash, ActBurst,       ActSnore,
    ActBurst,      ActExhaust, ActDrowned,    ActQuestion,  ActLevelChange, ActHitSpark,
    ActBlastFlash, ActDust,    ActLargeBurst, ActBubblePop, ActEmpty,       ActPrompt,
};

}  // namespace

void SpawnCaret(int32_t x, int32_t y, int32_t type, int32_t direction) {
  if (type < 0 || type >= kCaretTypeCount) return;
  for (Caret& c : Carets) {
    if (c.status != 0) continue;
    // Wipes the previous caret's timers, frame and speed. The empty spriteRect also keeps the new
    // caret undrawn until its routine has run.
    c = Caret();
    c.status = kLive;
    c.type = type;
    c.x = x;
    c.y = y;
    c.direction = direction;
    c.viewLeft = kCaretTypes[type].viewLeft;
    c.viewTop = kCaretTypes[type].viewTop;
    return;
  }
}

void ActCarets() {
  for (Caret& c : LiveSlots(Carets, kLive)) kCaretRoutines[c.type](c);
}

void DrawCarets(int32_t camera_x, int32_t camera_y) {
  // The camera is cut to whole pixels on its own, so a camera move shifts all carets by the same
  // number of pixels.
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  for (const Caret& c : LiveSlots(Carets, kLive)) {
    // A blink's empty frame, or a caret made after this frame's caret pass, shows nothing.
    const Rect& r = c.spriteRect;
    if (r.right <= r.left || r.bottom <= r.top) continue;
    BlitRect(ScreenClipRect, (c.x - c.viewLeft) / kSubpixelsPerPixel - cam_x,
             (c.y - c.viewTop) / kSubpixelsPerPixel - cam_y, c.spriteRect, SurfCaret);
  }
}

void ClearCarets() {
  for (Caret& c : Carets) c = Caret();
}

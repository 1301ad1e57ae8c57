// The boss parts' framework: set-up at a stage load, the frame's routine and shake, drawing, the
// life bar, and the helpers the boss routines share.
#include "npc/boss.h"

#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "npc/routines.h"
#include "projectiles/damage_number.h"

BossLifeBarState BossLifeBar;

namespace {

bool IsBossSlot(int32_t slot) { return slot >= 0 && slot < kBossSlotCount; }

// The bar's full width in pixels, and where its pieces stand on the screen.
constexpr int32_t kBarWidth = 198;
constexpr int32_t kBoxX = 32, kBoxTopY = 220, kBoxBottomY = 228;
constexpr int32_t kFillX = 72, kFillY = 224;
constexpr int32_t kLabelX = 40, kLabelY = 224;

// A fill cut to `width` pixels from its left end.
Rect CutFill(Rect fill, int32_t width) {
  fill.right = fill.left + width;
  return fill;
}

int32_t BarWidth(int32_t life) {
  const int32_t w = life * kBarWidth / BossLifeBar.maximum;
  // A life raised above the one the bar was attached with fills the bar, no further.
  return w > kBarWidth ? kBarWidth : w;
}

void Watch(const int32_t* life) {
  BossLifeBar.shown = true;
  BossLifeBar.life = life;
  BossLifeBar.maximum = *life;
  BossLifeBar.displayed = *life;
  BossLifeBar.drainCount = 0;
}

}  // namespace

void InitBoss(int32_t slot) {
  for (Npc& part : Boss) part = Npc();
  if (!IsBossSlot(slot)) return;
  ReviveBossPart(Boss[0]);
  Boss[0].type = slot;
}

void ActBoss() {
  Npc& body = Boss[0];
  if ((body.status & NpcAlive) && IsBossSlot(body.type)) {
    NpcRoutineTable[BossRoutineSlot(body.type)](body);
  }
  for (Npc& part : Boss) {
    if (part.shake != 0) --part.shake;
  }
}

void SetBossState(int32_t state) { Boss[0].state = state; }

void DrawBoss(int32_t camera_x, int32_t camera_y) {
  const int32_t cam_x = camera_x / kSubpixelsPerPixel;
  const int32_t cam_y = camera_y / kSubpixelsPerPixel;
  for (int i = kBossPartCount - 1; i >= 0; --i) {
    Npc& n = Boss[i];
    if (!(n.status & NpcAlive)) continue;
    DrawNpcAt(n, cam_x, cam_y, SurfStageNpc2);
  }
}

void ClearBossLifeBar() { BossLifeBar = BossLifeBarState(); }

void ShowBossLifeBar() { Watch(&Boss[0].life); }

bool ShowNpcLifeBar(int32_t event) {
  const Npc* n = FindNpcSlotByEvent(event);
  if (n == nullptr) return false;
  Watch(&n->life);
  return true;
}

void DrawBossLifeBar() {
  BossLifeBarState& bar = BossLifeBar;
  if (!bar.shown) return;
  const int32_t life = *bar.life;
  // A bar attached to a body with no life left has nothing to measure against either.
  if (life <= 0 || bar.maximum <= 0) {
    bar.shown = false;
    return;
  }
  const int32_t life_width = BarWidth(life);
  if (life < bar.displayed) {
    if (++bar.drainCount > 30) --bar.displayed;
  } else {
    bar.drainCount = 0;
  }
  const int32_t drain_width = BarWidth(bar.displayed);
  using namespace layout::textbox;
  BlitRect(ScreenClipRect, kBoxX, kBoxTopY, FrameTop, SurfTextBox);
  BlitRect(ScreenClipRect, kBoxX, kBoxBottomY, FrameBottom, SurfTextBox);
  // A fill less than a pixel wide is not drawn at all.
  if (drain_width > 0) {
    BlitRect(ScreenClipRect, kFillX, kFillY, CutFill(DrainFill, drain_width), SurfTextBox);
  }
  if (life_width > 0) {
    BlitRect(ScreenClipRect, kFillX, kFillY, CutFill(LifeFill, life_width), SurfTextBox);
  }
  BlitRect(ScreenClipRect, kLabelX, kLabelY, BossLabel, SurfTextBox);
}

void ActBossNone(Npc&) {}

void ReviveBossPart(Npc& part, uint8_t status) {
  part = Npc();
  part.status = status;
  NewNpcGeneration(&part);
}

void CopyBossPart(int to, int from) {
  Boss[to] = Boss[from];
  NewNpcGeneration(&Boss[to]);
}

void FreeBossParts(int first, int last) {
  for (int i = first; i <= last; ++i) Boss[i].status = 0;
}

void SpawnBossSmoke(int32_t x, int32_t y) {
  SpawnNpc(NpcSmoke, x, y, 0, 0, DirLeft, nullptr, kSpawnedNpcFirstSlot);
}

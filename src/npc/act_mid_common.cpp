// The helpers of mid_common.h.
#include "npc/mid_common.h"

#include <strings.h>

#include "common/random.h"
#include "graphics/surface.h"
#include "npc/angle.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "world/map.h"
#include "world/stage.h"

// Each name is checked, ignoring case, against its own slot only; the first slot wins if both
// match. An out-of-range stage yields the fallback, so a caller passing its current surface keeps
// it.
int32_t StageSheetOf(const char* first_home, const char* second_home, int32_t fallback) {
  if (CurrentStage < 0 || CurrentStage >= kStageCount) return fallback;
  const StageInfo& stage = StageTable[CurrentStage];
  if (strcasecmp(stage.npcSheet1, first_home) == 0) return SurfStageNpc1;
  if (strcasecmp(stage.npcSheet2, second_home) == 0) return SurfStageNpc2;
  return fallback;
}

bool BeyondMapSides(const Npc& n, int32_t margin_px) {
  int16_t width = 0;
  GetMapData(nullptr, &width, nullptr);
  // Tile 0 is centred on x 0, hence the 8 px shift: width 20 and margin 16 give limits of -24 and
  // 328 px.
  return n.x < Pixels(-8 - margin_px) || n.x > Pixels(width * 16 - 8 + margin_px);
}

void AimAtPlayer(int32_t x, int32_t y, int32_t spread, int32_t times, int32_t* vx, int32_t* vy) {
  // One random offset turns the whole angle, so spread alters the direction but not the speed;
  // swapping the subtraction's operands would reverse the shot.
  const int32_t a = AngleOf(x - GamePlayer.x, y - GamePlayer.y) + RandomRange(-spread, spread);
  *vx = AngleCos(a) * times;
  *vy = AngleSin(a) * times;
}

// Behaviour routines of types 40 to 79.
#include "common/random.h"
#include "content/layout.h"
#include "npc/routines.h"
#include "world/map.h"

// A droplet of the player's splash: falls, flickers between five pictures, and after its first
// ten frames bursts on walls, the floor or water; it also goes once below the map.
void ActWaterDrop(Npc& n) {
  ApplyGravity(n, 32);
  n.animFrame = RandomRange(0, 4);
  MoveByVelocity(n);
  n.spriteRect = n.direction == DirLeft ? layout::npcsym::WaterDropLeft(n.animFrame)
                                        : layout::npcsym::WaterDropRight(n.animFrame);
  if (++n.counter1 > 10 && (n.hitFlags & (HitLeftWall | HitRightWall | HitFloor | HitWater)) != 0) {
    n.status = 0;
    return;
  }
  int16_t height = 0;
  GetMapData(nullptr, nullptr, &height);
  // The map's last row ends 8 pixels below its centre.
  if (n.y > (height * 16 - 8) * kSubpixelsPerPixel) n.status = 0;
}

// The creatures' tests: the character fixture with the type table the build makes from
// content/npc/npc_table.txt, so a creature starts with its real life, boxes and traits; and a
// few looks at it between frames.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "npc/npc.h"
#include "npc/npc_fixture.h"

class CreatureTest : public NpcTest {
 protected:
  void SetUp() override;

  // The player's centre on the centre of tile (tx, ty), still, with the given offsets in pixels.
  void PutPlayer(int tx, int ty, int dx_px = 0, int dy_px = 0);
  // Stops every sound, so Started tells what plays from now on.
  void Hush();
  // The live characters of `type`, in slot order.
  std::vector<Npc*> OfType(int type);
  // Runs NpcFrame until `done` holds (true) or `limit` frames pass (false).
  template <typename Done>
  bool RunUntil(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      NpcFrame();
    }
    return done();
  }
};

bool SameRect(const Rect& a, const Rect& b);
bool NoPicture(const Npc& n);
// The length of its velocity, in subpixels a frame.
double Speed(const Npc& n);

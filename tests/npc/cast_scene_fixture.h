// The characters fixture with the sounds the cast plays built, and a stand-in parent: an inert
// character (the placeholder) whose fields a test sets by hand before each frame.
#pragma once

#include "npc/npc_fixture.h"

class CastTest : public NpcTest {
 protected:
  void SetUp() override;

  // A placeholder (it only shows a picture) at tile (tx, ty) in slot 0, facing left; the
  // children of a test go after it so they read it in the same pass.
  Npc& StandIn(int tx, int ty);
  // A character of `type` whose parent is `parent`, in the first free slot from `slot`.
  Npc& Child(int type, Npc& parent, int direction = DirLeft, int slot = 1);
};

bool SameRect(const Rect& a, const Rect& b);

// Open air over a floor at row 18, 20 tiles wide.
extern const TextMap kFloorRoom;

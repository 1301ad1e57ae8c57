/*
 * Prepares each cast test by building the extra sounds on top of the base fixture, and supplies
 * the parent and child spawns, the rectangle comparison and the room the tests share.
 */
#include "npc/cast_scene_fixture.h"

#include "audio/synth.h"

namespace {

constexpr int kCastSounds[] = {SoundLaserShot, SoundConfirm};

}  // namespace

void CastTest::SetUp() {
  NpcTest::SetUp();
  // An id with no entry in the list is passed over silently; only a build returning 0 or less
  // fails the test.
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kCastSounds) {
      if (b.id == id) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
}

Npc& CastTest::StandIn(int tx, int ty) { return Spawn(NpcPlaceholder, tx, ty, DirLeft, 0); }

Npc& CastTest::Child(int type, Npc& parent, int direction, int slot) {
  Npc* n = SpawnNpc(type, parent.x, parent.y, 0, 0, direction, &parent, slot);
  if (n == nullptr) {
    ADD_FAILURE() << "type " << type << " was not spawned";
    // ADD_FAILURE does not leave the function, so the last slot serves as a valid reference to
    // return.
    return Npcs[kNpcCount - 1];
  }
  return *n;
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Rows 0 to 17 are air, so a character placed at row 17 starts just above the floor.
const TextMap kFloorRoom = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "####################"};

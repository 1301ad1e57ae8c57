// The middle regions' creatures on the character fixture, with the rows the build's character
// table gives their types (so a test sees the traits, boxes and damage the game uses), the
// sound slots their routines play built, and helpers to find a type's live characters and
// compare pictures.
#pragma once

#include <string>
#include <vector>

#include "content/layout.h"
#include "npc/npc_fixture.h"

class MidTest : public NpcTest {
 protected:
  void SetUp() override;

  // The build's own row of `type` in place of the fixture's plain one (the table is loaded
  // again).
  void UseGameRow(int type);
  // A character of `type` at the centre of tile (tx, ty) with the given velocity, from `slot`.
  Npc& Launch(int type, int tx, int ty, int32_t vx, int32_t vy, int direction = DirLeft,
              int slot = 0);
  // Stops every sound these types play, so that Heard tells what started since.
  void Hush();
  bool Heard(int id) const { return Started(id); }
  // Frees every character of a type (no effects), so a count afterwards sees only new ones.
  void ClearNpcsOfType(int type);
  // The live characters of a type, in slot order.
  std::vector<Npc*> LiveOf(int type);
  // The player far away (200 tiles off), where no routine notices him.
  void PlayerFarAway();
  // The player's centre at (x, y) in pixels, standing still.
  void PlayerAtPixel(int x, int y);

  static bool Same(const Rect& a, const Rect& b);
  static bool Hidden(const Npc& n);
  static std::string Show(const Rect& r);

  std::vector<NpcTypeInfo> game_rows_;
};

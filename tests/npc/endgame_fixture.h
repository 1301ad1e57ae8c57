// The characters of the late regions (the Sanctum, the Throne Room, the Final Hollow, the Seal
// Chamber, the Black Void) on the character fixture's text maps, with the game's own type
// table (the build's npc.tbl) so each type starts with the row the game gives it, the sounds
// they play built, and a stand-in boss part for the types that follow one.
#pragma once

#include <initializer_list>

#include "npc/npc_fixture.h"

class EndgameTest : public NpcTest {
 protected:
  void SetUp() override;

  // A character of `type` at pixel (x, y) with the given velocity, from slot `slot`.
  Npc& SpawnPx(int type, int32_t x_px, int32_t y_px, int direction = DirLeft, int32_t vx = 0,
               int32_t vy = 0, int slot = 0);
  // The player's centre at pixel (x, y), at rest.
  void PlayerAtPx(int32_t x_px, int32_t y_px);

  // Boss part 0 live at pixel (x, y) in `state`: what the boss's children follow.
  Npc& StandInBoss(int32_t x_px, int32_t y_px, int32_t state);

  // The sounds these types play: Quiet stops them all, Played tells whether one has started
  // since.
  void Quiet();
  bool Played(int id) const;

  // The first live character of `type` after slot `from` (null when none).
  Npc* FirstOfType(int type, int from = 0);

  // Runs character frames until `n` is in `state`, at most `limit` of them; the frames run.
  int RunUntil(const Npc& n, int32_t state, int limit = 2000);
};

// A room `columns` tiles wide and `rows` high: walls at both sides, a ceiling on row 0 and a
// floor on the last two rows (its top at 16 * (rows - 2) - 8 px).
TextMap BoxRoom(int columns, int rows);

// Pixels of a position or speed, for messages.
inline double Px(int32_t subpixels) { return subpixels / 512.0; }

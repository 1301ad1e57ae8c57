// Characters on a small text map (the player fixture's), with the fixture type table loaded, the
// sheets they draw from painted so a screen pixel names its source, and the sound slots they
// play built. Frames run the update passes in the action loop's order.
#pragma once

#include <set>

#include <vector>

#include "audio/sound.h"
#include "npc/npc.h"
#include "npc/npc_table_file.h"
#include "player/player_fixture.h"

class NpcTest : public PlayerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces row `type` of the table and loads it again.
  void SetRow(int type, const NpcTypeInfo& row);
  NpcTypeInfo Row(int type) const { return rows_[type]; }

  // A character of `type` spawned from slot `slot` at the centre of tile (tx, ty).
  Npc& Spawn(int type, int tx, int ty, int direction = DirLeft, int slot = 0);

  // One update pass as the action loop runs it, the keys held as given.
  void Frame(KeyBits held = 0);
  void Frames(int n, KeyBits held = 0);
  // Only the characters: ActNpcs, then CollideNpcsWithMap.
  void NpcFrame();
  void NpcFrames(int n);

  // Loads plain script text (scrambled here) as the stage's script, so events can start.
  void LoadEvents(const char* text);
  // The event the script is reading, from the "#NNNN" before the reading position; -1 when the
  // script is idle.
  int RunningEvent() const;

  int LiveOfType(int type) const;
  // How many live characters of `type` are not in `seen` (by generation), which then holds them:
  // what has appeared since the last count, whatever has gone meanwhile.
  int NewOfType(int type, std::set<uint32_t>* seen);
  int LiveCount() const;
  int CaretsOfType(int type) const;
  int DamageNumbersShown() const;

  std::vector<NpcTypeInfo> rows_;
};

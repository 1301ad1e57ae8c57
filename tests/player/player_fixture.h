// The player on a small map written as text, stepped frame by frame the way the action loop
// does it, with the sheets he draws from painted so a screen pixel names where it came from,
// and the sound slots he plays built so a test can see which ones started.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "input/keys.h"
#include "npc/idioms.h"  // kPx, subpixels to a pixel, and kTile, to a tile
#include "support/test_home.h"

// A map row by row, one character per tile:
//   .  empty            #  solid (0x41)       b  solid, drawn behind (0x05)
//   w  water (0x02)     f  water, in front (0x60)                 W  solid water (0x61)
//   %  breakable (0x43) =  solid for the player only (0x46)
//   :  ;  ~  &  solid for characters only (0x03, 0x04, 0x44, 0x64)
//   ^  spike (0x42)     v  spike under water (0x62)
//   0-3  ceiling slopes 0x50-0x53     4-7  floor slopes 0x54-0x57
//   i j k m  the same ceilings in water (0x70-0x73)   I J K M  the floors in water (0x74-0x77)
//   L U R D  currents left, up, right, down (0x80-0x83)     l u r d  in water (0xA0-0xA3)
using TextMap = std::vector<std::string>;

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the map; tile numbers are the attribute codes themselves.
  void SetMap(const TextMap& rows);
  // The player's centre on the centre of tile (tx, ty), at rest, after InitPlayer.
  void PlaceAt(int tx, int ty);
  // Runs frames with nothing held until the player stands on a floor (at most 120).
  void Settle();

  // One frame as the action loop runs it: the keys (held now; newly pressed ones count as
  // pressed), PlayerAct, ClearPlayerHitFlags, CollidePlayerWithMap, AnimatePlayer.
  void Step(KeyBits held = 0, bool control = true);
  void Steps(int n, KeyBits held = 0, bool control = true);

  // Sound slots: every slot the player plays is built; Silence stops them all, Started tells
  // whether a slot has played since.
  void Silence();
  bool Started(int id) const;

  int32_t Bottom() const;  // y + hitBox bottom
  int32_t Top() const;     // y - hitBox top

  TestHome home_;
};

// Logical key bits of the default key map.
KeyBits Left();
KeyBits Right();
KeyBits Up();
KeyBits Down();
KeyBits Jump();
KeyBits Shot();

// The colour a painted sheet has at (x, y) of slot `id`: never black, so it is always drawn.
uint32_t SheetPixel(int id, int x, int y);
constexpr uint32_t kUntouched = 0x00123456;

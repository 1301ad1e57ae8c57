// The eight slope shapes: walking up and down every floor ramp stays on its surface, every
// ceiling ramp stops a jump at its surface.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "player/player.h"
#include "player/player_fixture.h"

namespace {

// The surface of a slope tile at x, from the heights of its left and right edges in pixels
// below the tile's centre: each shape is a straight half-height ramp across the tile.
struct Shape {
  char tile;  // map character
  int left;
  int right;
};

int32_t SurfaceAt(const Shape& s, int col, int row, int32_t x) {
  const int32_t left_x = (16 * col - 8) * kPx;
  const int32_t from = (16 * row + s.left) * kPx;
  const int32_t to = (16 * row + s.right) * kPx;
  return from + static_cast<int32_t>(static_cast<int64_t>(to - from) * (x - left_x) / kTile);
}

bool Inside(int col, int32_t x) { return (16 * col - 8) * kPx < x && x < (16 * col + 8) * kPx; }

// The top of a block in the same row that the player's box reaches far enough over (its middle
// 10 pixels) to stand on, or a large number when there is none.
int32_t BlockBeside(const std::string& row_text, int row, int32_t x) {
  int32_t top = 0x7FFFFFFF;
  const int32_t back = GamePlayer.hitBox.back;
  for (int c = 0; c < static_cast<int>(row_text.size()); ++c) {
    if (row_text[c] != '#') continue;
    if (x - back < (16 * c + 5) * kPx && x + back > (16 * c - 5) * kPx) {
      top = std::min(top, (16 * row - 8) * kPx);
    }
  }
  return top;
}

struct Ramp {
  const char* name;
  std::vector<std::string> rows;  // the ramp's two tiles are in row 5, columns 4 and 5
  Shape tiles[2];
  uint32_t rising;  // the bit standing on it reports
  int start_col;
  bool right_first;  // up the ramp first, then back down it
};

const Ramp kRamps[] = {
    {"rising right, 0x56 and 0x57",
     {"############", "#..........#", "#..........#", "#..........#", "#..........#",
      "#...67######", "############"},
     {{'6', 8, 0}, {'7', 0, -8}},
     HitSlopeRisingRight,
     2,
     true},
    {"rising left, 0x54 and 0x55",
     {"############", "#..........#", "#..........#", "#..........#", "#..........#",
      "####45.....#", "############"},
     {{'4', -8, 0}, {'5', 0, 8}},
     HitSlopeRisingLeft,
     8,
     false},
    {"rising right under water, 0x76 and 0x77",
     {"############", "#wwwwwwwwww#", "#wwwwwwwwww#", "#wwwwwwwwww#", "#wwwwwwwwww#",
      "#wwwKM######", "############"},
     {{'K', 8, 0}, {'M', 0, -8}},
     HitSlopeRisingRight,
     2,
     true},
    {"rising left under water, 0x74 and 0x75",
     {"############", "#wwwwwwwwww#", "#wwwwwwwwww#", "#wwwwwwwwww#", "#wwwwwwwwww#",
      "####IJwwwww#", "############"},
     {{'I', -8, 0}, {'J', 0, 8}},
     HitSlopeRisingLeft,
     8,
     false},
};

using SlopeTest = PlayerTest;

TEST_F(SlopeTest, WalkingUpAndDownEachRampKeepsToItsSurface) {
  for (const Ramp& r : kRamps) {
    SCOPED_TRACE(r.name);
    SetMap(r.rows);
    PlaceAt(r.start_col, 5);
    Settle();

    int checked[2][2] = {};  // frames on each tile, going up and coming down
    // Over the ramp to the far side, then back to the start.
    const int goal[2] = {r.right_first ? 8 : 2, r.start_col};
    for (int leg = 0; leg < 2; ++leg) {
      const bool rightward = r.right_first == (leg == 0);
      const KeyBits way = rightward ? Right() : Left();
      auto reached = [&] {
        return rightward ? GamePlayer.x >= goal[leg] * kTile : GamePlayer.x <= goal[leg] * kTile;
      };
      for (int frame = 0; frame < 200 && !reached(); ++frame) {
        Step(way);
        for (int t = 0; t < 2; ++t) {
          if (!Inside(4 + t, GamePlayer.x)) continue;
          ++checked[t][leg];
          // The feet rest on the ramp under his centre, or on the corner of the block beside
          // it where that is higher.
          const int32_t ramp = SurfaceAt(r.tiles[t], 4 + t, 5, GamePlayer.x);
          const int32_t block = BlockBeside(r.rows[5], 5, GamePlayer.x);
          ASSERT_NEAR(Bottom(), std::min(ramp, block), 1)
              << "tile " << r.tiles[t].tile << " leg " << leg << " frame " << frame << " x "
              << GamePlayer.x;
          ASSERT_TRUE(GamePlayer.hitFlags & HitFloor);
          if (ramp < block) {
            ASSERT_TRUE(GamePlayer.hitFlags & r.rising);
          }
          ASSERT_EQ(GamePlayer.vy, 0) << "standing, not landing";
        }
      }
      // Both legs end past the ramp, on flat ground.
      ASSERT_TRUE(reached()) << "leg " << leg;
      ASSERT_TRUE(GamePlayer.hitFlags & HitFloor) << "leg " << leg;
    }
    for (int t = 0; t < 2; ++t) {
      EXPECT_GE(checked[t][0], 5) << "up over tile " << t;
      EXPECT_GE(checked[t][1], 5) << "down over tile " << t;
    }
  }
}

// The near bits tell the next frame a ramp is about; each floor shape sets its own, touched or
// not, and the water forms theirs too.
TEST_F(SlopeTest, FloorSlopesReportTheirNearBitEvenUntouched) {
  const struct {
    char tile;
    uint32_t near;
  } cases[] = {{'4', NearSlope54}, {'5', NearSlope55}, {'6', NearSlope56}, {'7', NearSlope57},
               {'I', NearSlope54}, {'J', NearSlope55}, {'K', NearSlope56}, {'M', NearSlope57}};
  for (const auto& c : cases) {
    SetMap({"....", "....", ".." + std::string(1, c.tile) + ".", "...."});
    PlaceAt(1, 1);  // the slope is the lower right of the four tiles looked at, far below him
    ClearPlayerHitFlags();
    CollidePlayerWithMap();
    EXPECT_EQ(GamePlayer.hitFlags, c.near) << c.tile;
    EXPECT_EQ(GamePlayer.y, 1 * kTile) << c.tile;
  }
}

TEST_F(SlopeTest, AFastLandingOnARampThuds) {
  SetMap({"############", "#..........#", "#..........#", "#..........#", "#..........#",
          "#...67######", "############"});
  PlaceAt(4, 1);
  Silence();
  for (int frame = 0; frame < 60 && !(GamePlayer.hitFlags & HitFloor); ++frame) Step();
  ASSERT_TRUE(GamePlayer.hitFlags & HitSlopeRisingRight);
  EXPECT_TRUE(Started(SoundLanding));
  EXPECT_EQ(GamePlayer.vy, 0);
}

TEST_F(SlopeTest, CeilingRampsStopAJumpAtTheirSurface) {
  const Shape shapes[] = {{'0', 8, 0}, {'1', 0, -8}, {'2', -8, 0}, {'3', 0, 8}};
  const Shape water_shapes[] = {{'i', 8, 0}, {'j', 0, -8}, {'k', -8, 0}, {'m', 0, 8}};
  for (const Shape* set : {shapes, water_shapes}) {
    std::string arch = "#.";
    for (int i = 0; i < 4; ++i) arch += set[i].tile;
    arch += "...#";
    const TextMap rows = {"##########", "#........#", "#........#", "##########",
                          arch,         "#........#", "#........#", "##########"};
    for (int i = 0; i < 4; ++i) {
      for (int32_t offset : {-0xE00, -0x400, 0x300, 0xE00}) {
        SCOPED_TRACE(testing::Message() << set[i].tile << " at " << offset);
        SetMap(rows);
        const int col = 2 + i;
        PlaceAt(col, 6);
        Settle();
        GamePlayer.x = col * kTile + offset;
        bool bumped = false;
        for (int frame = 0; frame < 40 && !bumped; ++frame) {
          Step(Jump());
          bumped = (GamePlayer.hitFlags & HitCeiling) != 0;
        }
        ASSERT_TRUE(bumped);
        EXPECT_NEAR(Top(), SurfaceAt(set[i], col, 4, GamePlayer.x), 1);
        EXPECT_EQ(GamePlayer.vy, 0);
        EXPECT_EQ(GamePlayer.x, col * kTile + offset);
      }
    }
  }
}

}  // namespace

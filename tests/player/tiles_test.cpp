// What each kind of tile does to the player: which ones stop him, spikes, currents, the solid
// water block and the rising water level.
#include <string>

#include "audio/sound.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "world/background.h"

namespace {

using TileTest = PlayerTest;

TEST_F(TileTest, OnlyThePlayersSolidTilesStopAFall) {
  struct Case {
    char tile;
    bool stops;
  };
  const Case cases[] = {{'#', true},  {'b', true},  {'%', true},  {'=', true},
                        {'W', true},  {':', false}, {';', false}, {'~', false},
                        {'&', false}, {'w', false}, {'^', false}, {'L', false}};
  for (const Case& c : cases) {
    TextMap rows(8, ".....");
    rows[5] = "..." + std::string(1, c.tile) + ".";
    SetMap(rows);
    PlaceAt(3, 1);
    bool stood = false;
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      stood = stood || (GamePlayer.hitFlags & HitFloor);
    }
    EXPECT_EQ(stood, c.stops) << c.tile;
    EXPECT_EQ(GamePlayer.y == 4 * kTile, c.stops) << c.tile;
  }
}

// Spikes hit a fixed 4-pixel box around the centre against the middle 8 x 6 pixels of the
// tile, so the edges are at 8 pixels across and 7 pixels up or down, exclusive.
TEST_F(TileTest, SpikesAreReportedFromTheirOwnBox) {
  struct Case {
    char tile;
    int32_t dx, dy;  // from the tile's centre
    uint32_t bits;
  };
  constexpr uint32_t kWaterSpike = HitWater | HitSpike | HitSpikeWater;
  const Case cases[] = {
      {'^', 0, 0, HitSpike},    {'^', 8 * kPx - 1, 0, HitSpike},
      {'^', 8 * kPx, 0, 0},     {'^', -8 * kPx + 1, 0, HitSpike},
      {'^', -8 * kPx, 0, 0},    {'^', 0, 7 * kPx - 1, HitSpike},
      {'^', 0, 7 * kPx, 0},     {'^', 0, -7 * kPx, 0},
      {'v', 0, 0, kWaterSpike}, {'v', 8 * kPx, 0, 0},
  };
  for (const Case& c : cases) {
    SetMap({".....", ".....", ".." + std::string(1, c.tile) + "..", ".....", "....."});
    InitPlayer();
    GamePlayer.x = 2 * kTile + c.dx;
    GamePlayer.y = 2 * kTile + c.dy;
    CollidePlayerWithMap();
    EXPECT_EQ(GamePlayer.hitFlags, c.bits) << c.tile << " " << c.dx << "," << c.dy;
    EXPECT_EQ(GamePlayer.x, 2 * kTile + c.dx) << "spikes do not push";
  }
}

// Each current pushes the body a little every frame on top of gravity; an upward one cancels
// gravity's hold and adds it back.
TEST_F(TileTest, CurrentsPushTheBody) {
  struct Case {
    char tile;
    uint32_t bit;
    int32_t dvx, dvy;  // the change over one frame in mid-current, gravity included
  };
  const Case cases[] = {
      {'L', HitCurrentLeft, -0x88, 0x50},
      {'U', HitCurrentUp, 0, -0x80 + 0x50},
      {'R', HitCurrentRight, 0x88, 0x50},
      {'D', HitCurrentDown, 0, 0x55 + 0x50},
      {'l', HitCurrentLeft | HitWater, -0x88, 0x28},
      {'u', HitCurrentUp | HitWater, 0, -0x80 + 0x28},
      {'r', HitCurrentRight | HitWater, 0x88, 0x28},
      {'d', HitCurrentDown | HitWater, 0, 0x55 + 0x28},
  };
  for (const Case& c : cases) {
    SetMap(TextMap(8, std::string(8, c.tile)));
    PlaceAt(4, 3);
    CollidePlayerWithMap();
    ASSERT_EQ(GamePlayer.hitFlags, c.bit) << c.tile;
    Step();
    EXPECT_EQ(GamePlayer.vx, c.dvx) << c.tile;
    EXPECT_EQ(GamePlayer.vy, c.dvy) << c.tile;
  }
}

TEST_F(TileTest, ACurrentCarriesAStandingPlayerAndAnUpCurrentForbidsJumping) {
  TextMap rows(6, "#..........#");
  rows[4] = "#RRRRRRRRRR#";
  rows[5] = "############";
  SetMap(rows);
  PlaceAt(2, 4);
  Settle();
  const int32_t x = GamePlayer.x;
  Steps(60);
  EXPECT_GT(GamePlayer.x - x, 4 * kTile) << "carried along the floor";
  EXPECT_TRUE(GamePlayer.hitFlags & HitFloor);

  rows[4] = "#UUUUUUUUUU#";
  SetMap(rows);
  PlaceAt(2, 4);
  GamePlayer.hitFlags = HitFloor | HitCurrentUp;
  Silence();
  Step(Jump());
  EXPECT_FALSE(Started(SoundJump));
  EXPECT_EQ(GamePlayer.vy, -0x80 + 0x50);
}

// The solid water block runs the block's tests and then the water's: it holds up a body that
// lands on it, and one whose box lies deep in it (where no side of the block catches it) is
// in water. A pushed-out box never reaches the water test's middle of the same tile.
TEST_F(TileTest, ASolidWaterBlockIsBothSolidAndWater) {
  SetMap({".....", ".....", ".....", "..W..", "#####"});
  PlaceAt(2, 0);
  for (int frame = 0; frame < 40 && !(GamePlayer.hitFlags & HitFloor); ++frame) Step();
  EXPECT_EQ(GamePlayer.hitFlags & (HitFloor | HitWater), HitFloor);
  EXPECT_EQ(Bottom(), (3 * 16 - 8) * kPx);

  InitPlayer();
  GamePlayer.x = 2 * kTile;
  GamePlayer.y = 3 * kTile;
  CollidePlayerWithMap();
  EXPECT_EQ(GamePlayer.hitFlags, HitWater);
  EXPECT_EQ(GamePlayer.y, 3 * kTile);
}

// Below the background's water surface (4 pixels under it) the body is in water anywhere.
TEST_F(TileTest, TheWaterLevelFloodsTheMap) {
  SetMap(TextMap(6, "......"));
  for (int32_t dy : {0x800, 0x801}) {
    WaterLevel = 3 * kTile;
    InitPlayer();
    GamePlayer.x = 2 * kTile;
    GamePlayer.y = 3 * kTile + dy;
    CollidePlayerWithMap();
    EXPECT_EQ(GamePlayer.hitFlags, dy > 0x800 ? HitWater : 0u) << dy;
  }
}

}  // namespace

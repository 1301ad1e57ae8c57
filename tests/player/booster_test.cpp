// The two boosters, and free flight (movement mode 1).
#include <algorithm>
#include <string>

#include "audio/sound.h"
#include "player/player.h"
#include "player/player_fixture.h"

namespace {

// A tall shaft with a floor, so a boost in any direction has room.
TextMap Shaft() {
  TextMap rows(40, "#" + std::string(38, '.') + "#");
  rows.front() = std::string(40, '#');
  rows.back() = std::string(40, '#');
  return rows;
}

class BoosterTest : public PlayerTest {
 protected:
  // Standing on the floor with the equipment, then a full jump and falling from its top until
  // vy > 0x100, some 46 pixels up.
  void FallFromAJump(uint32_t equipment, int column = 20) {
    SetMap(Shaft());
    PlaceAt(column, 38);
    SetEquipment(equipment, true);
    Settle();
    ASSERT_EQ(GamePlayer.boostFuel, 50);
    for (int frame = 0; frame < 60 && GamePlayer.vy <= 0; ++frame) Step(Jump());
    for (int frame = 0; frame < 60 && GamePlayer.vy <= 0x100; ++frame) Step();
    ASSERT_GT(GamePlayer.vy, 0x100);
    ASSERT_FALSE(GamePlayer.hitFlags & HitFloor);
  }
};

TEST_F(BoosterTest, WithoutABoosterASecondJumpDoesNothing) {
  SetMap(Shaft());
  PlaceAt(20, 38);
  Settle();
  EXPECT_EQ(GamePlayer.boostFuel, 0);
  Step(Jump());
  Steps(5);
  const int32_t vy = GamePlayer.vy;
  Step(Jump());
  EXPECT_EQ(GamePlayer.boostMode, 0);
  EXPECT_EQ(GamePlayer.vy, vy + 0x20) << "only the rising gravity of a held jump";
}

// The hover booster halves a fall on the first frame, then lifts by 0x20 a frame while the
// jump key is held, up to a rise of 0x400, for 50 frames of fuel.
TEST_F(BoosterTest, TheHoverBoosterLiftsWhileFuelLasts) {
  FallFromAJump(EquipHoverBooster);
  const int32_t falling = GamePlayer.vy;
  Silence();
  Step(Jump());
  EXPECT_EQ(GamePlayer.boostMode, 1);
  EXPECT_EQ(GamePlayer.vy, falling / 2 - 0x20);
  EXPECT_EQ(GamePlayer.boostFuel, 49);
  int frames_boosting = 1, exhausts = 0;
  for (int frame = 0; frame < 80; ++frame) {
    Silence();
    const int32_t vy = GamePlayer.vy;
    Step(Jump());
    if (GamePlayer.boostMode == 0) break;
    ++frames_boosting;
    // At a rise of 0x400 the lift gives way to the held jump's rising gravity for a frame.
    const bool lifting = vy > -0x400;
    EXPECT_EQ(GamePlayer.vy, lifting ? vy - 0x20 : vy + 0x20) << frame;
    // The exhaust shows on every third frame of fuel while lifting.
    EXPECT_EQ(Started(SoundBoosterExhaust), lifting && GamePlayer.boostFuel % 3 == 0) << frame;
    exhausts += Started(SoundBoosterExhaust);
  }
  EXPECT_EQ(frames_boosting, 50);
  EXPECT_EQ(GamePlayer.boostFuel, 0);
  EXPECT_GT(exhausts, 5);
  // Out of fuel a new press does nothing; only the ground refills it.
  Step();
  const int32_t vy = GamePlayer.vy;
  Step(Jump());
  EXPECT_EQ(GamePlayer.boostMode, 0);
  EXPECT_EQ(GamePlayer.vy, vy + (vy < 0 ? 0x20 : 0x50));
}

TEST_F(BoosterTest, LettingGoOfJumpEndsTheHover) {
  FallFromAJump(EquipHoverBooster);
  Steps(3, Jump());
  ASSERT_EQ(GamePlayer.boostMode, 1);
  const int32_t vy = GamePlayer.vy;
  const int32_t fuel = GamePlayer.boostFuel;
  Step();
  EXPECT_EQ(GamePlayer.boostMode, 0);
  EXPECT_EQ(GamePlayer.vy, vy + 0x50);
  EXPECT_EQ(GamePlayer.boostFuel, fuel);
}

TEST_F(BoosterTest, HoveringIntoACeilingDropsAway) {
  TextMap rows = Shaft();
  rows[35] = std::string(40, '#');
  SetMap(rows);
  PlaceAt(20, 38);
  SetEquipment(EquipHoverBooster, true);
  Settle();
  Step(Jump());
  Step();
  Step(Jump());
  ASSERT_EQ(GamePlayer.boostMode, 1);
  bool bumped = false;
  for (int frame = 0; frame < 40 && !bumped; ++frame) {
    Step(Jump());
    bumped = (GamePlayer.hitFlags & HitCeiling) != 0;
  }
  ASSERT_TRUE(bumped);
  Step(Jump());
  EXPECT_EQ(GamePlayer.vy, 0x200);
}

// The directional booster's first frame: the keys choose the thrust; with both boosters worn
// it decides alone.
TEST_F(BoosterTest, TheDirectionalBoosterThrustsWhereTheKeysPoint) {
  struct Case {
    const char* name;
    KeyBits keys;
    int8_t mode;
    int32_t vx, vy;
  };
  const Case cases[] = {{"up", Up(), 2, 0, -0x5FF},
                        {"left", Left(), 1, -0x5FF, 0},
                        {"right", Right(), 1, 0x5FF, 0},
                        {"down", Down(), 3, 0, 0x5FF},
                        {"no key", 0, 2, 0, -0x5FF}};
  for (uint32_t worn :
       {0u + EquipDirectionalBooster, EquipDirectionalBooster | EquipHoverBooster}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (worn & EquipHoverBooster ? " both" : ""));
      FallFromAJump(worn);
      Silence();
      Step(Jump() | c.keys);
      EXPECT_EQ(GamePlayer.boostMode, c.mode);
      EXPECT_EQ(GamePlayer.vx, c.vx);
      EXPECT_EQ(GamePlayer.vy, c.vy);
      EXPECT_TRUE(Started(SoundBoosterExhaust));
      // Held, each keeps its speed: no gravity, the thrust holds it at the limit.
      Steps(10, Jump() | c.keys);
      EXPECT_EQ(GamePlayer.vx, c.vx);
      EXPECT_EQ(GamePlayer.vy, c.vy);
      // Let go: a sideways boost halves vx, an upward one vy; then gravity.
      Step();
      EXPECT_EQ(GamePlayer.boostMode, 0);
      EXPECT_EQ(GamePlayer.vx, c.mode == 1 ? c.vx / 2 : c.vx);
      const int32_t vy = c.mode == 2 ? c.vy / 2 : c.vy;
      EXPECT_EQ(GamePlayer.vy, std::min(vy + 0x50, 0x5FF));
    }
  }
}

TEST_F(BoosterTest, TheDirectionalBoosterRunsFiftyFramesAndClimbsWalls) {
  FallFromAJump(EquipDirectionalBooster);
  Step(Jump() | Up());
  int frames = 1;
  while (frames < 80) {
    Step(Jump() | Up());
    if (GamePlayer.boostMode == 0) break;
    ++frames;
  }
  EXPECT_EQ(frames, 50);
  EXPECT_EQ(GamePlayer.vy, -0x5FF / 2 + 0x20) << "out of fuel: halved, then a held jump's rise";

  // Boosting sideways into a wall lifts the player up it.
  FallFromAJump(EquipDirectionalBooster, 3);
  Step(Jump() | Left());
  bool at_wall = false;
  for (int frame = 0; frame < 45 && !at_wall; ++frame) {
    Step(Jump() | Left());
    at_wall = (GamePlayer.hitFlags & HitLeftWall) != 0;
  }
  ASSERT_TRUE(at_wall);
  Step(Jump() | Left());
  EXPECT_EQ(GamePlayer.vy, -0x100);
}

using FreeFlightTest = PlayerTest;

TEST_F(FreeFlightTest, KeysSteerWithoutGravity) {
  SetMap(Shaft());
  PlaceAt(20, 20);
  SetPlayerMoveMode(MoveFree);
  const int32_t camera_y = GamePlayer.cameraY;
  Step(Right());
  EXPECT_EQ(GamePlayer.vx, 0x100);
  EXPECT_EQ(GamePlayer.vy, 0);
  Steps(6, Right());
  EXPECT_EQ(GamePlayer.vx, 0x400) << "held to 0x400";
  // Diagonals are held to 0x30C on each axis.
  Steps(6, Right() | Up());
  EXPECT_EQ(GamePlayer.vx, 0x30C);
  EXPECT_EQ(GamePlayer.vy, -0x30C);
  EXPECT_EQ(GamePlayer.lookUp, 0);
  EXPECT_EQ(GamePlayer.cameraY, camera_y) << "the camera target is not moved";
  // Released, each axis eases by 0x80 a frame and stops below 0x80.
  Step();
  EXPECT_EQ(GamePlayer.vx, 0x30C - 0x80);
  EXPECT_EQ(GamePlayer.vy, -0x30C + 0x80);
  Steps(6);
  EXPECT_EQ(GamePlayer.vx, 0);
  EXPECT_EQ(GamePlayer.vy, 0);
  EXPECT_EQ(GamePlayer.air, 1000) << "no air meter";
}

// Without control the band where a speed stops is -0x40 to 0x80, so -0x50 first swings to
// +0x30.
TEST_F(FreeFlightTest, EasingWithAndWithoutControl) {
  struct Case {
    int32_t v;
    bool control;
    int32_t next;
  };
  const Case cases[] = {{-0x50, false, 0x30}, {0x30, false, 0},     {-0x3F, false, 0},
                        {0x7F, false, 0},     {0x80, false, 0},     {-0x50, true, 0},
                        {-0x80, true, 0},     {0x200, true, 0x180}, {-0x200, false, -0x180}};
  for (const Case& c : cases) {
    SetMap(Shaft());
    PlaceAt(20, 20);
    SetPlayerMoveMode(MoveFree);
    GamePlayer.vx = c.v;
    GamePlayer.vy = c.v;
    Step(0, c.control);
    EXPECT_EQ(GamePlayer.vx, c.next) << c.v << (c.control ? " control" : "");
    EXPECT_EQ(GamePlayer.vy, c.next) << c.v << (c.control ? " control" : "");
  }
}

TEST_F(FreeFlightTest, WallsStillStopTheFlight) {
  SetMap(Shaft());
  PlaceAt(3, 20);
  SetPlayerMoveMode(MoveFree);
  Steps(30, Left());
  EXPECT_TRUE(GamePlayer.hitFlags & HitLeftWall);
  EXPECT_EQ(GamePlayer.x - GamePlayer.hitBox.back, 8 * kPx);
}

}  // namespace

// Normal movement on land and in water: walking, friction, jumping, falling, walls, ceilings,
// landing, inspecting, looking, and what control and hiding change.
#include <algorithm>

#include "audio/sound.h"
#include "common/game_state.h"
#include "player/player.h"
#include "player/player_fixture.h"

namespace {

// A room 20 x 12 with solid walls, floor and ceiling, filled with `inside`.
TextMap Room(char inside) {
  TextMap rows(12, "#" + std::string(18, inside) + "#");
  rows.front() = std::string(20, '#');
  rows.back() = std::string(20, '#');
  return rows;
}

// The standing height in a room: the centre of row 10, on the floor of row 11.
constexpr int32_t kStandY = 10 * kTile;

struct Column {
  const char* name;
  char inside;
  int32_t acceleration, friction, walk_limit;
};
constexpr Column kColumns[] = {{"land", '.', 0x55, 0x33, 0x32C}, {"water", 'w', 0x2A, 0x19, 0x196}};

using MovementTest = PlayerTest;

TEST_F(MovementTest, WalkingReachesTheWalkingSpeedAndFrictionStopsIt) {
  for (const Column& c : kColumns) {
    SCOPED_TRACE(c.name);
    SetMap(Room(c.inside));
    PlaceAt(3, 10);
    Settle();
    ASSERT_EQ(GamePlayer.y, kStandY);
    const int32_t net = c.acceleration - c.friction;
    Step(Right());
    EXPECT_EQ(GamePlayer.vx, net);
    EXPECT_EQ(GamePlayer.direction, DirRight);
    int first_at_limit = 0;
    int32_t low = 0x7FFFFFFF, high = 0;
    for (int frame = 2; frame <= 90; ++frame) {
      Step(Right());
      if (first_at_limit == 0 && GamePlayer.vx >= c.walk_limit) first_at_limit = frame;
      if (frame > 30) {
        low = std::min(low, GamePlayer.vx);
        high = std::max(high, GamePlayer.vx);
      }
      ASSERT_EQ(GamePlayer.y, kStandY) << "frame " << frame;
    }
    // Acceleration stops at the walking speed, so the speed rocks just around it.
    EXPECT_EQ(first_at_limit, 24);
    EXPECT_GE(low, c.walk_limit - c.friction);
    EXPECT_LT(high, c.walk_limit + net);
    EXPECT_GT(high, c.walk_limit);

    // Released, friction takes the friction off each frame; the last crawl moves nothing.
    int32_t vx = GamePlayer.vx;
    int frames = 0;
    while (GamePlayer.vx > 0 && frames < 60) {
      const int32_t x = GamePlayer.x;
      Step();
      ++frames;
      EXPECT_EQ(GamePlayer.vx, vx > c.friction ? vx - c.friction : 0);
      EXPECT_EQ(GamePlayer.x - x, GamePlayer.vx > c.friction ? GamePlayer.vx : 0);
      vx = GamePlayer.vx;
    }
    EXPECT_EQ(GamePlayer.vx, 0);
  }
}

// A speed no greater than the friction leaves x alone, in the air as on the ground.
TEST_F(MovementTest, SpeedsUpToTheFrictionDoNotMoveTheBody) {
  struct Case {
    char inside;
    int32_t vx;
    bool moves;
  };
  const Case cases[] = {{'.', 0x33, false},  {'.', 0x34, true},  {'.', -0x33, false},
                        {'.', -0x34, true},  {'w', 0x19, false}, {'w', 0x1A, true},
                        {'w', -0x19, false}, {'w', -0x1A, true}};
  for (const Case& c : cases) {
    SetMap(Room(c.inside));
    PlaceAt(9, 3);  // high in the air
    CollidePlayerWithMap();
    GamePlayer.vx = c.vx;
    const int32_t x = GamePlayer.x;
    Step();
    EXPECT_EQ(GamePlayer.x - x, c.moves ? c.vx : 0) << c.inside << " " << c.vx;
    EXPECT_EQ(GamePlayer.vx, c.vx) << "no friction in the air";
  }
}

TEST_F(MovementTest, JumpHeightsOnLandAndInWater) {
  struct Case {
    char inside;
    int held_frames;
    int32_t rise;  // from the standing height to the top of the arc
  };
  // Held: the rising gravity (0x20, in water 0x10) acts until the jump speed (0x500, 0x280)
  // is spent. Tapped: one frame of it, then the full gravity (0x50, 0x28).
  const Case cases[] = {
      {'.', 60, 24960},  // 48.75 pixels
      {'.', 1, 10368},   // 20.25 pixels
      {'w', 60, 12480},  // 24.375 pixels
      {'w', 1, 5184},    // 10.125 pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inside << " held " << c.held_frames);
    SetMap(Room(c.inside));
    PlaceAt(9, 10);
    Settle();
    Silence();
    Step(Jump());
    EXPECT_TRUE(Started(SoundJump));
    int32_t highest = GamePlayer.y;
    bool landed = false;
    for (int frame = 1; frame < 120 && !landed; ++frame) {
      Step(frame < c.held_frames ? Jump() : 0);
      highest = std::min(highest, GamePlayer.y);
      landed = (GamePlayer.hitFlags & HitFloor) != 0;
    }
    EXPECT_EQ(kStandY - highest, c.rise);
    EXPECT_TRUE(landed);
    EXPECT_EQ(GamePlayer.y, kStandY);
  }
}

TEST_F(MovementTest, FallingSpeedIsCapped) {
  struct Case {
    char inside;
    int32_t cap;
  };
  // In water the cap halves, unless a current acts on the body.
  const Case cases[] = {{'.', 0x5FF}, {'w', 0x2FF}, {'d', 0x5FF}};
  for (const Case& c : cases) {
    TextMap rows(40, std::string(5, c.inside));
    rows.back() = "#####";
    SetMap(rows);
    PlaceAt(2, 1);
    int32_t fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      fastest = std::max(fastest, GamePlayer.vy);
    }
    EXPECT_EQ(fastest, c.cap) << c.inside;
  }
}

TEST_F(MovementTest, CeilingsStopAJumpAndFastBumpsSound) {
  struct Case {
    int block_row;
    bool bump_sound;  // the head still rises faster than 0x200 when it hits
  };
  const Case cases[] = {{8, true}, {7, true}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "block in row " << c.block_row);
    TextMap rows = Room('.');
    rows[c.block_row][9] = '#';
    SetMap(rows);
    PlaceAt(9, 10);
    Settle();
    Silence();
    const int32_t block_bottom = (16 * c.block_row + 8) * kPx;
    bool bumped = false;
    for (int frame = 0; frame < 60 && !bumped; ++frame) {
      Step(Jump());
      bumped = (GamePlayer.hitFlags & HitCeiling) != 0;
      EXPECT_GE(Top(), block_bottom) << "frame " << frame;
    }
    ASSERT_TRUE(bumped);
    EXPECT_EQ(Top(), block_bottom);
    EXPECT_EQ(GamePlayer.vy, 0);
    EXPECT_EQ(Started(SoundHeadBump), c.bump_sound);
  }
}

TEST_F(MovementTest, FastLandingsThudAndSlowOnesDoNot) {
  struct Case {
    char inside;
    bool thud;
  };
  // A 5-tile fall lands at about 0x5FF; in water the speed never passes 0x2FF.
  const Case cases[] = {{'.', true}, {'w', false}};
  for (const Case& c : cases) {
    SetMap(Room(c.inside));
    PlaceAt(9, 5);
    Silence();
    for (int frame = 0; frame < 90 && !(GamePlayer.hitFlags & HitFloor); ++frame) Step();
    ASSERT_TRUE(GamePlayer.hitFlags & HitFloor);
    EXPECT_EQ(GamePlayer.vy, 0);
    EXPECT_EQ(Started(SoundLanding), c.thud) << c.inside;
  }
}

// Walls hold the player's box at their face and a push against them at 0x180; letting go
// stops him.
TEST_F(MovementTest, WallsStopTheWalk) {
  struct Case {
    KeyBits key;
    uint32_t bit;
    int32_t face;  // the x the box's edge rests at
    int32_t push;
  };
  const Case cases[] = {{Left(), HitLeftWall, 8 * kPx, -0x180},
                        {Right(), HitRightWall, (16 * 19 - 8) * kPx, 0x180}};
  for (const Case& c : cases) {
    SetMap(Room('.'));
    PlaceAt(9, 10);
    Settle();
    Steps(200, c.key);
    EXPECT_TRUE(GamePlayer.hitFlags & c.bit);
    EXPECT_EQ(GamePlayer.vx, c.push);
    const int32_t edge = c.bit == HitLeftWall ? GamePlayer.x - GamePlayer.hitBox.back
                                              : GamePlayer.x + GamePlayer.hitBox.back;
    EXPECT_EQ(edge, c.face);
    Step();
    EXPECT_EQ(GamePlayer.vx, 0);
    EXPECT_EQ(GamePlayer.y, kStandY);
  }
}

TEST_F(MovementTest, DownAloneOnTheGroundStartsInspectingOnce) {
  SetMap(Room('.'));
  PlaceAt(9, 10);
  Settle();
  Step(Down());
  EXPECT_TRUE(GamePlayer.status & StatusInspecting);
  EXPECT_EQ(GamePlayer.inspectRequested, 1);
  EXPECT_EQ(GamePlayer.animFrame, 11);
  Step(Down());
  EXPECT_TRUE(GamePlayer.status & StatusInspecting);
  EXPECT_EQ(GamePlayer.inspectRequested, 0) << "the request is for one frame";
  EXPECT_EQ(GamePlayer.lookDown, 0) << "looking down is only for the air";
  Step();
  EXPECT_TRUE(GamePlayer.status & StatusInspecting) << "letting go keeps the pose";
  Step(Shot());
  EXPECT_FALSE(GamePlayer.status & StatusInspecting) << "another key ends it";

  // Down with another key, down while an event runs, down in the air: no inspecting.
  struct Case {
    const char* name;
    KeyBits held;
    bool event;
    int row;
  };
  const Case cases[] = {{"with shot", Down() | Shot(), false, 10},
                        {"with left", Down() | Left(), false, 10},
                        {"event running", Down(), true, 10},
                        {"in the air", Down(), false, 4}};
  for (const Case& c : cases) {
    PlaceAt(9, c.row);
    if (c.row == 10) Settle();
    GameStateFlags = StateWorldUpdate | StatePlayerControl | (c.event ? StateEventRunning : 0);
    Step(c.held);
    EXPECT_FALSE(GamePlayer.status & StatusInspecting) << c.name;
    EXPECT_EQ(GamePlayer.inspectRequested, 0) << c.name;
    Step();
  }
}

TEST_F(MovementTest, LookingShiftsTheCameraTarget) {
  SetMap(Room('.'));
  PlaceAt(9, 10);
  Settle();
  // Facing right the look-ahead grows by 0x200 a frame up to 0x8000; up likewise upward.
  GamePlayer.lookOffsetX = 0;
  Step(Up());
  EXPECT_EQ(GamePlayer.lookUp, 1);
  EXPECT_EQ(GamePlayer.lookOffsetX, 0x200);
  EXPECT_EQ(GamePlayer.lookOffsetY, -0x200);
  Steps(80, Up());
  EXPECT_EQ(GamePlayer.lookOffsetX, 0x8000);
  EXPECT_EQ(GamePlayer.lookOffsetY, -0x8000);
  EXPECT_EQ(GamePlayer.cameraX, GamePlayer.x + 0x8000);
  EXPECT_EQ(GamePlayer.cameraY, GamePlayer.y - 0x8000);
  // Let go: it returns 0x200 a frame while beyond 0x200, so it rests at -0x200.
  Step();
  EXPECT_EQ(GamePlayer.lookUp, 0);
  EXPECT_EQ(GamePlayer.lookOffsetY, -0x8000 + 0x200);
  Steps(80);
  EXPECT_EQ(GamePlayer.lookOffsetY, -0x200);
  // Facing left swings the look-ahead across.
  Step(Left());
  EXPECT_EQ(GamePlayer.lookOffsetX, 0x8000 - 0x200);
  // Down in the air looks down.
  PlaceAt(9, 3);
  Step(Down());
  EXPECT_EQ(GamePlayer.lookDown, 1);
  EXPECT_EQ(GamePlayer.lookOffsetY, 0x200);
  EXPECT_EQ(GamePlayer.animFrame, 10);
}

TEST_F(MovementTest, WithoutControlTheKeysDoNothing) {
  SetMap(Room('.'));
  PlaceAt(9, 10);
  Settle();
  Steps(10, Right() | Jump() | Up(), false);
  EXPECT_EQ(GamePlayer.vx, 0);
  EXPECT_EQ(GamePlayer.y, kStandY);
  EXPECT_EQ(GamePlayer.lookUp, 0);
  EXPECT_EQ(GamePlayer.lookOffsetY, 0);
  // An inactive player does nothing at all.
  PlaceAt(9, 3);
  GamePlayer.status = 0;
  const int32_t y = GamePlayer.y;
  Steps(5);
  EXPECT_EQ(GamePlayer.y, y);
}

TEST_F(MovementTest, HiddenPlayersDoNotFall) {
  SetMap(Room('.'));
  PlaceAt(9, 3);
  SetPlayerVisible(false);
  Steps(10, Right());
  EXPECT_EQ(GamePlayer.y, 3 * kTile);
  EXPECT_EQ(GamePlayer.vy, 0);
  EXPECT_EQ(GamePlayer.vx, 0);
  SetPlayerVisible(true);
  Step();
  EXPECT_GT(GamePlayer.y, 3 * kTile);
}

// StatusWalking stays set through a jump, so landing with no key held plays one footstep.
TEST_F(MovementTest, AJumpFromAWalkEndsInOneFootstep) {
  SetMap(Room('.'));
  PlaceAt(5, 10);
  Settle();
  Steps(3, Right());
  Step(Right() | Jump());
  int footsteps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Silence();
    Step(frame < 5 ? Jump() : 0);
    footsteps += Started(SoundFootstep);
  }
  EXPECT_EQ(footsteps, 1);
  EXPECT_TRUE(GamePlayer.hitFlags & HitFloor);
  EXPECT_FALSE(GamePlayer.status & StatusWalking);
}

// A character pushing the player (StatusPushed) keeps ground friction off for that frame; the
// bit is gone after the frame.
TEST_F(MovementTest, APushedPlayerKeepsHisSpeedOnTheGround) {
  SetMap(Room('.'));
  PlaceAt(9, 10);
  Settle();
  GamePlayer.vx = 0x200;
  GamePlayer.status |= StatusPushed;
  Step();
  EXPECT_EQ(GamePlayer.vx, 0x200);
  EXPECT_FALSE(GamePlayer.status & StatusPushed);
  Step();
  EXPECT_EQ(GamePlayer.vx, 0x200 - 0x33);
}

}  // namespace

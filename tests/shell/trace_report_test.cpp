// The state trace's report of a desync: the first frame that differs, the fields that differ,
// and for the characters the first slot that went its own way, with its type, state and place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npc/npc.h"
#include "projectiles/bullet.h"
#include "shell/state_trace.h"
#include "support/trace.h"

namespace {

// The characters and bullets are global tables, so they are cleared both before and after each
// test to keep one test's state out of the next.
class TraceReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearNpcs();
    ResetBullets();
  }
  void TearDown() override {
    ClearNpcs();
    ResetBullets();
  }
  // Fills one slot from pixel positions, which are stored in units of 1/512 pixel. The slot is
  // reset first, so fields not given here, such as the speed, hold their defaults. The returned
  // reference lets a caller change one more field.
  static Npc& Place(int slot, int32_t type, int32_t state, int32_t x_px, int32_t y_px) {
    Npc& n = Npcs[slot];
    n = Npc();
    n.status = NpcAlive;
    n.type = type;
    n.state = state;
    n.x = x_px * 512;
    n.y = y_px * 512;
    return n;
  }
};

TEST_F(TraceReportTest, ACharacterThatWentItsOwnWayIsNamedBySlot) {
  Place(170, 18, 0, 100, 50);
  Place(190, 40, 1, 300, 64);
  Place(256, 4, 1, 20, 20);
  // Two equal lines stand for two frames. Keeping the first in `got` and changing only the second
  // makes frame 1, counted from 0, the first that differs.
  const std::vector<std::string> want = {DescribeGameState(), DescribeGameState()};

  Npcs[190].state = 2;
  Npcs[190].x += 3 * 512;
  // A second, higher slot is changed as well, to show that the report stops at slot 190.
  Npcs[256].x += 512;
  const std::vector<std::string> got = {want[0], DescribeGameState()};
  const std::string report = CompareTraceLines(got, want);
  EXPECT_NE(report.find("frame 1 diverges"), std::string::npos) << report;
  EXPECT_NE(report.find("npc_hash want"), std::string::npos) << report;
  EXPECT_NE(report.find("first differing character slot 190: want type 40 state 1 at (300, 64) "
                        "px, got type 40 state 2 at (303, 64) px"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("slot 256"), std::string::npos) << "only the first is named";

  // A speed alone differing is still found, and a slot freed or taken shows as free.
  Npcs[190] = Npc();
  Place(190, 40, 1, 300, 64).vx = 5;
  // Slot 256 is moved back, leaving the speed of slot 190 as the only difference.
  Npcs[256].x -= 512;
  const std::string speed = CompareTraceLines({want[0], DescribeGameState()}, want);
  EXPECT_NE(speed.find("slot 190: want type 40 state 1 at (300, 64) px, got type 40 state 1 at "
                       "(300, 64) px (its speed"),
            std::string::npos)
      << speed;
  Npcs[190] = Npc();
  const std::string freed = CompareTraceLines({want[0], DescribeGameState()}, want);
  EXPECT_NE(freed.find("slot 190: want type 40 state 1 at (300, 64) px, got free"),
            std::string::npos)
      << freed;
}

TEST_F(TraceReportTest, BulletsAreCountedAndHashed) {
  const std::string none = DescribeGameState();
  // The spaces around the field keep a count such as 10 from matching a search for 1.
  EXPECT_NE(none.find(" bullets=0 "), std::string::npos);
  SpawnBullet(4, 0x1000, 0x2000, 2);
  const std::string one = DescribeGameState();
  EXPECT_NE(one.find(" bullets=1 "), std::string::npos);
  // One unit is 1/512 pixel, the smallest possible move. The hash must change while the count
  // stays at 1.
  Bullets[0].x += 1;
  const std::string moved = DescribeGameState();
  const std::string report = CompareTraceLines({moved}, {one});
  EXPECT_NE(report.find("bullet_hash want"), std::string::npos) << report;
  EXPECT_EQ(report.find("bullets want"), std::string::npos) << "the count is the same";
}

}  // namespace

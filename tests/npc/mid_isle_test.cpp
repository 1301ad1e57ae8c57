// The falling-island scene: the floating island's bob.
#include <gtest/gtest.h>

#include <vector>

#include "npc/mid_fixture.h"

namespace {

using IsleTest = MidTest;

// It bobs 1 px a frame, down for 50 frames and up for 50; facing left it starts 3 px higher and
// half way through its first half.
TEST_F(IsleTest, TheFloatingIslandBobsInFiftyFrameHalves) {
  SetMap(TextMap(20, std::string(40, '.')));
  PlayerFarAway();
  UseGameRow(NpcFloatingIsland);
  struct Case {
    int direction;
    int32_t start;   // pixels from where it was put, after its first frame
    int down_first;  // frames it goes down before it first turns
  } cases[] = {{DirRight, 1, 50}, {DirLeft, -3 + 1, 25}};
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(NpcFloatingIsland, 20, 10, c.direction);
    const int32_t put = n.y;
    NpcFrame();
    EXPECT_EQ(n.y - put, c.start * kPx) << c.direction;
    std::vector<int32_t> steps;
    for (int i = 0; i < 200; ++i) {
      const int32_t y = n.y;
      NpcFrame();
      steps.push_back((n.y - y) / kPx);
    }
    int run = 1;
    std::vector<int> runs;
    for (size_t i = 1; i < steps.size(); ++i) {
      EXPECT_EQ(std::abs(steps[i]), 1);
      if (steps[i] == steps[i - 1]) {
        ++run;
      } else {
        runs.push_back(run * steps[i - 1]);
        run = 1;
      }
    }
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], c.down_first - 1) << "the first half, less its first frame";
    EXPECT_EQ(runs[1], -50);
    EXPECT_EQ(runs[2], 50);
    EXPECT_TRUE(Same(n.spriteRect, layout::isle::Island));
  }
}

}  // namespace

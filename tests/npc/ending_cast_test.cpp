// The ending's cast: the direction value picks the member (hundreds) and the facing (the
// rest); each falls in its first picture and stands in its second once landed, on its own
// sheet at its own size; the courier brings a held item; a member outside the cast shows
// nothing.
#include <gtest/gtest.h>

#include "content/layout.h"
#include "graphics/surface.h"
#include "npc/cast_scene_fixture.h"
#include "player/player.h"

namespace {

using EndingCastTest = CastTest;
namespace regu = layout::npcregu;
namespace field = layout::field;

TEST_F(EndingCastTest, TheDirectionValuePicksTheMemberAndItsFacing) {
  struct Case {
    const char* who;
    int32_t direction;
    int facing;
    int surface;
    int32_t view_top, view_side;  // pixels
    Rect falling, standing;
  };
  const Case cases[] = {
      {"the courier", 0, DirLeft, SurfNpcRegu, 8, 8, regu::CourierEndingLeft(0),
       regu::CourierEndingLeft(1)},
      {"Osk", 102, DirRight, SurfNpcRegu, 8, 8, regu::ElderRight(2), regu::ElderRight(0)},
      {"the Sage", 200, DirLeft, SurfNpcRegu, 16, 8, regu::SageSceneLeft(5),
       regu::SageSceneLeft(0)},
      {"Pell", 302, DirRight, SurfNpcRegu, 8, 8, regu::LampGirlRight(1), regu::LampGirlRight(0)},
      {"the keeper", 400, DirLeft, SurfNpcRegu, 16, 8, regu::KeeperSceneLeft(2),
       regu::KeeperSceneLeft(0)},
      {"Brann", 500, DirLeft, SurfNpcRegu, 8, 8, regu::DiggerLeft(1), regu::DiggerLeft(0)},
      {"the wanderer", 602, DirRight, SurfNpcRegu, 8, 8, regu::WandererWalkRight(0),
       regu::WandererStandRight},
      {"the marrow spirit", 700, DirLeft, SurfStageNpc1, 8, 8, field::SpiritLeft(0),
       field::SpiritLeft(1)},
      {"a puppy", 802, DirRight, SurfStageNpc1, 8, 8, field::PuppyRight(0), field::PuppyRight(1)},
      {"the warden", 900, DirLeft, SurfStageNpc1, 16, 16, field::WardenLeft(0),
       field::WardenLeft(1)},
      {"the hopper", 1002, DirRight, SurfNpcRegu, 8, 8, regu::HopperRight(2), regu::HopperRight(0)},
      {"Nanny", 1100, DirLeft, SurfNpcRegu, 8, 8, regu::NannySceneLeft(2), regu::NannySceneLeft(0)},
      {"the Seer", 1202, DirRight, SurfStageNpc1, 16, 8, field::SeerRight(0), field::SeerRight(1)},
      {"a hatchling", 1300, DirLeft, SurfStageNpc1, 8, 8, field::HatchlingLeft(0),
       field::HatchlingLeft(1)},
      {"another remainder faces left", 1307, DirLeft, SurfStageNpc1, 8, 8, field::HatchlingLeft(0),
       field::HatchlingLeft(1)},
  };
  SetMap(kFloorRoom);
  GamePlayer.x = -40 * kTile;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    ClearNpcs();
    Npc* n = SpawnNpc(NpcEndingCast, 8 * kTile, 12 * kTile, 0, 0, c.direction, nullptr, 0);
    ASSERT_NE(n, nullptr);
    NpcFrame();
    EXPECT_EQ(n->direction, c.facing);
    EXPECT_EQ(n->surface, c.surface);
    EXPECT_EQ(n->viewBox.top, Pixels(c.view_top));
    EXPECT_EQ(n->viewBox.front, Pixels(c.view_side));
    EXPECT_EQ(n->viewBox.back, Pixels(c.view_side));
    EXPECT_EQ(n->vy, 64) << "gravity 64";
    EXPECT_TRUE(SameRect(n->spriteRect, c.falling));
    NpcFrames(60);
    EXPECT_TRUE(n->hitFlags & HitFloor);
    EXPECT_TRUE(SameRect(n->spriteRect, c.standing));
    EXPECT_EQ(LiveOfType(NpcHeldItem), c.direction == 0 ? 1 : 0);
  }
}

// The courier's held item is its child, made facing the courier's way.
TEST_F(EndingCastTest, TheCourierBringsAHeldItem) {
  SetMap(kFloorRoom);
  SpawnNpc(NpcEndingCast, 8 * kTile, 12 * kTile, 0, 0, 2, nullptr, 0);
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcHeldItem), 1);
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcHeldItem) {
      EXPECT_EQ(n.parent, &Npcs[0]);
      EXPECT_EQ(n.direction, DirRight);
    }
  }
}

// A direction value naming no member (past the last, or below zero) makes a character that
// falls like the others but shows nothing and brings nothing.
TEST_F(EndingCastTest, AMemberOutsideTheCastShowsNothing) {
  SetMap(kFloorRoom);
  for (int32_t direction : {1400, 9902, -100, -2}) {
    ClearNpcs();
    Npc* n = SpawnNpc(NpcEndingCast, 8 * kTile, 12 * kTile, 0, 0, direction, nullptr, 0);
    ASSERT_NE(n, nullptr);
    NpcFrames(60);
    EXPECT_TRUE(n->status & NpcAlive) << direction;
    EXPECT_EQ(n->spriteRect.right, 0) << direction;
    EXPECT_EQ(LiveCount(), 1) << direction;
  }
}

}  // namespace

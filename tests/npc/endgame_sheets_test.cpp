// The late regions' sheets share pictures: a type drawn from two sheets finds its frames at the
// same rectangles on both, and the sheets leave the bosses' parts their room.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/layout.h"

namespace {

bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Shared {
  const char* what;
  Rect (*a)(int);
  Rect (*b)(int);
  int count;
};

TEST(EndgameSheets, TypesOnTwoSheetsFindTheirFramesAtTheSamePlaces) {
  using namespace layout;
  const Shared grids[] = {
      {"arrow on Crypt and Seer", crypt::Arrow, seer::Arrow, 8},
      {"arrow on Seer and Brute", seer::Arrow, brute::Arrow, 8},
      {"rock on Crypt and Warden", crypt::Rock, warden::Rock, 3},
      {"spark on Warden and Ember", warden::Spark, ember::Spark, 4},
      {"wave (left) on Warden and Ember", warden::WaveLeft, ember::WaveLeft, 2},
      {"wave (right) on Warden and Ember", warden::WaveRight, ember::WaveRight, 2},
      {"caller on Warden and Ember", warden::Caller, ember::Caller, 2},
      {"flame (left) on Ember and Brute", ember::FlameLeft, brute::FlameLeft, 2},
      {"flame (right) on Ember and Brute", ember::FlameRight, brute::FlameRight, 2},
      {"overlay on Seer and Brute", seer::Overlay, brute::Overlay, 2},
      {"flying archer (left)", seer::ArcherLeft, brute::ArcherLeft, 3},
      {"flying archer (right)", seer::ArcherRight, brute::ArcherRight, 3},
      {"ghost", seer::Ghost, brute::Ghost, 2},
      {"ghost flier (left)", seer::GhostFlierLeft, brute::GhostFlierLeft, 2},
      {"ghost flier (right)", seer::GhostFlierRight, brute::GhostFlierRight, 2},
      {"orb", seer::Orb, brute::Orb, 3},
      {"side overlay", seer::SideOverlay, brute::SideOverlay, 2},
      {"overlay on Seer and Seal", seer::Overlay, seal::Overlay, 2},
      {"flying archer (left) on Seal", seer::ArcherLeft, seal::ArcherLeft, 3},
      {"flying archer (right) on Seal", seer::ArcherRight, seal::ArcherRight, 3},
      {"ghost on Seal", seer::Ghost, seal::Ghost, 2},
      {"ghost flier (left) on Seal", seer::GhostFlierLeft, seal::GhostFlierLeft, 2},
      {"ghost flier (right) on Seal", seer::GhostFlierRight, seal::GhostFlierRight, 2},
      {"orb on Seal", seer::Orb, seal::Orb, 3},
      {"side overlay on Seal", seer::SideOverlay, seal::SideOverlay, 2},
      {"arrow on Seer and Seal", seer::Arrow, seal::Arrow, 8},
      {"flying fish (left) on Maw and Seer", maw::FishLeft, seer::FishLeft, 2},
      {"flying fish (right) on Maw and Seer", maw::FishRight, seer::FishRight, 2},
  };
  for (const Shared& s : grids) {
    for (int i = 0; i < s.count; ++i) EXPECT_TRUE(Same(s.a(i), s.b(i))) << s.what << " " << i;
  }
  EXPECT_TRUE(Same(crypt::BlockBig, witch::BlockBig));
  EXPECT_TRUE(Same(crypt::BlockSmall, witch::BlockSmall));
  EXPECT_TRUE(Same(seer::Spike, brute::Spike));
  EXPECT_TRUE(Same(seer::Platform, brute::Platform));
  EXPECT_TRUE(Same(seer::Spike, seal::Spike));
  EXPECT_TRUE(Same(seer::Platform, seal::Platform));
  EXPECT_TRUE(Same(brute::Debris, roller::Debris));
}

// The boss sheets keep room for the bosses: the Seer sheet's frames of the catalogue lie in its
// lower third (the final boss, SeerBody and SeerEye*, is drawn above), and the Core2 sheet's
// clear of the patrolling core's own pictures (Patrol*). On the Brute sheet the final boss's
// children (and the flame) keep to its bottom right, and the brutes drawn there too leave them that
// room.
TEST(EndgameSheets, TheBossSheetsLeaveTheBossesTheirRoom) {
  const std::set<std::string> final_fight = {
      "Overlay",         "ArcherLeft", "ArcherRight", "Ghost", "GhostFlierLeft",
      "GhostFlierRight", "Orb",        "SideOverlay", "Spike", "Platform",
      "Arrow",           "FlameLeft",  "FlameRight"};
  const Rect final_fight_room = {160, 176, 320, 240};
  for (const layout::FrameEntry& f : layout::kFrames) {
    const std::string key = layout::kSheets[f.sheet].key;
    if (key == "seer" && std::string(f.name).rfind("SeerBody", 0) != 0 &&
        std::string(f.name).rfind("SeerEye", 0) != 0) {
      EXPECT_GE(f.rect.top, 160) << f.name;
    }
    if (key == "brute") {
      if (final_fight.count(f.name)) {
        EXPECT_GE(f.rect.left, final_fight_room.left) << f.name;
        EXPECT_GE(f.rect.top, final_fight_room.top) << f.name;
      } else {
        EXPECT_FALSE(Overlap(f.rect, final_fight_room)) << f.name << " " << f.cell;
      }
    }
    if (key == "core2" && std::string(f.name).rfind("Patrol", 0) != 0) {
      const Rect core_parts[] = {
          {0, 0, 232, 224}, {256, 0, 320, 120}, {160, 112, 232, 232}, {248, 160, 320, 200}};
      for (const Rect& r : core_parts) {
        EXPECT_FALSE(Overlap(f.rect, r)) << f.name;
      }
    }
  }
}

}  // namespace

// The Orchard's characters: the workers who pace about (three kinds), the orchard mole, the
// statues of the Crown's rulers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "npc/mid_fixture.h"
#include "player/player.h"
#include "script/flags.h"

namespace {

using OrchardTest = MidTest;

// Standing about, each frame a 1-in-(odds + 1) draw blinks it for 8 frames and another sets it
// walking at its speed, in a random direction, for at most its longest walk, turning at walls;
// gravity 32. The mole reaches 5 px above its centre while it runs and 4 px at rest.
TEST_F(OrchardTest, PacersBlinkAndWalkAtRandom) {
  struct Case {
    int type;
    int odds;
    int32_t speed;
    int longest;
  } cases[] = {{NpcPacer, 61, 512, 32},
               {NpcPacer2, 61, 512, 32},
               {NpcPacer3, 61, 256, 32},
               {NpcScurrier, 31, 1024, 64}};
  std::string walled(40, '.');
  walled.front() = walled.back() = '#';
  TextMap room(6, walled);
  room.push_back(std::string(40, '#'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetMap(room);
    ClearNpcs();
    PlayerFarAway();
    UseGameRow(c.type);
    Npc& p = Spawn(c.type, 20, 5);
    NpcFrames(30);
    ASSERT_TRUE(p.hitFlags & HitFloor);
    int standing = 0, blinks = 0, walks = 0, longest = 0, walk = 0, blink = 0;
    bool went_left = false, went_right = false;
    for (int i = 0; i < 30000; ++i) {
      const int32_t state = p.state;
      NpcFrame();
      if (state == 1) ++standing;
      if (state == 1 && p.state == 2) ++blinks;
      if (state == 1 && p.state == 3) ++walks;
      if (p.state == 2) {
        ++blink;
        EXPECT_EQ(p.animFrame, 1);
      } else if (blink != 0) {
        EXPECT_EQ(blink, 8) << "a blink lasts 8 frames";
        blink = 0;
      }
      if (p.state == 3) {
        ++walk;
        EXPECT_EQ(std::abs(p.vx), c.speed);
        went_left |= p.vx < 0;
        went_right |= p.vx > 0;
      } else {
        longest = std::max(longest, walk);
        walk = 0;
        EXPECT_EQ(p.vx, 0);
      }
      if (c.type == NpcScurrier) {
        EXPECT_EQ(p.hitBox.top, (p.state == 3 ? 5 : 4) * kPx);
      }
    }
    EXPECT_TRUE(went_left && went_right);
    EXPECT_LE(longest, c.longest);
    EXPECT_GE(longest, c.longest * 3 / 4);
    // 1 in `odds` each standing frame (the walk's draw comes only when no blink began).
    EXPECT_NEAR(blinks, standing / c.odds, standing / c.odds / 4 + 3);
    EXPECT_NEAR(walks, standing / c.odds, standing / c.odds / 4 + 3);
    EXPECT_LT(std::abs(p.x - 20 * kTile), 19 * kTile) << "inside its room";
  }
}

// The walk frames cycle through the type's steps, 4 ticks each, and falling it gains 32 a frame.
TEST_F(OrchardTest, PacersStepThroughTheirWalkAndFall) {
  SetMap({"..........", "..........", "..........", "..........", "..........", "##########"});
  PlayerFarAway();
  const struct {
    int type;
    int steps;
  } cases[] = {{NpcPacer, 4}, {NpcPacer3, 2}, {NpcScurrier, 2}};
  for (const auto& c : cases) {
    ClearNpcs();
    UseGameRow(c.type);
    Npc& p = Spawn(c.type, 5, 1);
    NpcFrame();
    EXPECT_EQ(p.vy, 32);
    NpcFrame();
    EXPECT_EQ(p.vy, 64);
    p.state = 3;
    p.stateTimer = 1000;
    p.animFrame = 2;
    p.animTimer = 0;
    std::vector<int32_t> seen;
    for (int i = 0; i < 4 * c.steps * 2; ++i) {
      NpcFrame();
      if (seen.empty() || seen.back() != p.animFrame) seen.push_back(p.animFrame);
    }
    std::vector<int32_t> expected;
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < c.steps; ++s) expected.push_back(2 + s);
    }
    ASSERT_GE(seen.size(), expected.size());
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected) << c.type;
  }
}

// The named workers show the pictures of their event: 200, 210, or any other.
TEST_F(OrchardTest, TheNamedWorkersPicturesFollowTheirEvent) {
  SetMap({"..........", "##########"});
  PlayerFarAway();
  UseGameRow(NpcPacer3);
  const struct { int event, set; } cases[] = {{200, 0}, {210, 1}, {0, 2}, {201, 2}, {1000, 2}};
  for (const auto& c : cases) {
    ClearNpcs();
    Npc& p = Spawn(NpcPacer3, 5, 0, DirRight);
    p.eventId = c.event;
    p.state = 99;  // a pose the script set: standing still
    NpcFrame();
    EXPECT_TRUE(Same(p.spriteRect, layout::orchard::Pacer3Right(c.set * 4))) << c.event;
  }
}

// A statue shows the picture of its direction / 10, set 8 px right and 12 px down. State 10
// shows it broken (+4) when its flag is set; otherwise it can be shot, and at 900 life or less it
// leaves a broken statue (direction frame x 10 + 40) where it stood and asks for its death.
TEST_F(OrchardTest, StatuesBreakIntoTheirBrokenForm) {
  SetMap({"..........", "..........", "..........", "##########"});
  PlayerFarAway();
  UseGameRow(NpcStatue);
  for (int frame = 0; frame < 4; ++frame) {
    ClearNpcs();
    Npc& s = Launch(NpcStatue, 4, 1, 0, 0, frame * 10);
    NpcFrame();
    EXPECT_EQ(s.x, 4 * kTile + 8 * kPx);
    EXPECT_EQ(s.y, 1 * kTile + 12 * kPx);
    EXPECT_TRUE(Same(s.spriteRect, layout::orchard::Statue(frame)));
    EXPECT_FALSE(s.traits & TraitShootable);
  }
  ClearNpcs();
  Npc& flagged = Launch(NpcStatue, 4, 1, 0, 0, 20);
  flagged.flagId = 77;
  SetFlag(77);
  NpcFrame();
  flagged.state = 10;
  NpcFrame();
  EXPECT_TRUE(Same(flagged.spriteRect, layout::orchard::Statue(6)));
  EXPECT_FALSE(flagged.traits & TraitShootable);

  ClearNpcs();
  Npc& s = Launch(NpcStatue, 4, 1, 0, 0, 30, 170);
  NpcFrame();
  s.state = 10;
  NpcFrame();
  EXPECT_TRUE(s.traits & TraitShootable);
  s.life = 901;
  NpcFrame();
  EXPECT_EQ(LiveOf(NpcStatue).size(), 1u);
  s.life = 900;
  NpcFrame();
  EXPECT_TRUE(s.status & NpcDeathPending);
  std::vector<Npc*> statues = LiveOf(NpcStatue);
  ASSERT_EQ(statues.size(), 2u);
  Npc& broken = *statues[1];
  EXPECT_EQ(broken.direction, 3 * 10 + 40);
  EXPECT_EQ(broken.x, s.x) << "where it stood";
  EXPECT_EQ(broken.y, s.y);
  EXPECT_TRUE(Same(broken.spriteRect, layout::orchard::Statue(7)));
  broken.state = 10;
  NpcFrame();
  EXPECT_FALSE(broken.traits & TraitShootable) << "a broken statue does not break again";
}

}  // namespace

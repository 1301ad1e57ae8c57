// Nanny's puppies and the friendly beast against the numbers of their lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/layout.h"
#include "creature_fixture.h"
#include "input/key_mapping.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "projectiles/caret.h"

namespace {

using PuppyTest = CreatureTest;

TextMap Room() {
  TextMap m(15, "#" + std::string(38, '.') + "#");
  m.push_back(std::string(40, '#'));
  return m;
}

// The runaway turns to the player within 96 px, runs off when he is within 32 px (64 a frame,
// cap 1024), is thrown back by walls at half its speed, and stops once he is 64 px away. It can
// be inspected only while the inspect key is held.
TEST_F(PuppyTest, TheRunawayTurnsRunsAndCanBeCaughtOnlyWithTheKeyHeld) {
  SetMap(Room());
  Npc& p = Spawn(NpcPuppy, 20, 14, DirLeft);
  PutPlayer(20, 14, 95, 0);
  NpcFrame();
  EXPECT_EQ(p.direction, DirRight) << "turned to him";
  EXPECT_EQ(p.state == 1 || p.state == 2, true);
  GamePlayer.x = p.x + 31 * kPx;
  NpcFrame();
  ASSERT_EQ(p.state, 3);
  EXPECT_EQ(p.direction, DirLeft) << "away from him";
  for (int frame = 1; frame <= 20; ++frame) {
    GamePlayer.x = p.x + 31 * kPx;  // he keeps up with it
    NpcFrame();
    ASSERT_EQ(p.vx, -std::min(64 * frame, 1024)) << frame;
  }
  // A wall ahead: it turns and keeps half its speed the other way, then accelerates.
  p.hitFlags = HitLeftWall;
  p.vx = -1000;
  ActNpcs();
  EXPECT_EQ(p.direction, DirRight);
  EXPECT_EQ(p.vx, 500 + 64);
  GamePlayer.x = p.x + 64 * kPx;
  NpcFrame();
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.vx, 0);

  KeyHeld = KeyDown;
  NpcFrame();
  EXPECT_TRUE(p.traits & TraitInteractive);
  KeyHeld = 0;
  NpcFrame();
  EXPECT_FALSE(p.traits & TraitInteractive);
}

// The wagging kinds wag (frames 2-4) while the player is within 64 px across, 32 above and 16
// below; the beast turns to him within 96 px and can always be inspected, the tail-wagger does
// neither.
TEST_F(PuppyTest, WaggersWagAtAPlayerCloseBy) {
  struct Case {
    int type;
    bool faces;
    bool interactive;
    Rect (*left)(int);
    Rect (*right)(int);
  } kinds[] = {{NpcFriendlyBeast, true, true, layout::pup::BeastLeft, layout::pup::BeastRight},
               {NpcPuppy2, false, false, layout::pup::WaggerLeft, layout::pup::WaggerRight}};
  struct Place {
    int dx, dy;
    bool wags;
  } places[] = {{-63, 0, true},  {63, 0, true}, {-64, 0, false}, {0, -31, true},
                {0, -32, false}, {0, 15, true}, {0, 16, false}};
  for (const Case& k : kinds) {
    SCOPED_TRACE(kNpcTypeNames[k.type]);
    for (const Place& pl : places) {
      SetMap(Room());
      ClearNpcs();
      Npc& w = Spawn(k.type, 20, 14, DirLeft);
      PutPlayer(100, 100);
      NpcFrames(2);
      GamePlayer.x = w.x + pl.dx * kPx;
      GamePlayer.y = w.y + pl.dy * kPx;
      std::set<int> frames;
      for (int i = 0; i < 24; ++i) {
        NpcFrame();
        frames.insert(w.animFrame);
      }
      EXPECT_EQ(frames.count(2) && frames.count(3) && frames.count(4), pl.wags)
          << pl.dx << ", " << pl.dy;
    }
    ClearNpcs();
    Npc& w = Spawn(k.type, 20, 14, DirLeft);
    PutPlayer(20, 14, 90, 0);
    NpcFrame();
    EXPECT_EQ(w.direction, k.faces ? DirRight : DirLeft);
    EXPECT_EQ((w.traits & TraitInteractive) != 0, k.interactive);
    EXPECT_TRUE(SameRect(w.spriteRect, k.faces ? k.right(w.animFrame) : k.left(w.animFrame)));
  }
}

// The sleeper snores every 100 frames.
TEST_F(PuppyTest, TheSleeperSnoresEvery100Frames) {
  SetMap(Room());
  Npc& s = Spawn(NpcSleeper3, 20, 14, DirRight);
  for (int frame = 1; frame <= 300; ++frame) {
    ActNpcs();
    ASSERT_EQ(CaretsOfType(CaretSnore), frame / 100) << frame;
  }
  EXPECT_TRUE(SameRect(s.spriteRect, layout::pup::SleeperRight));
}

// The barker barks at a player within 64 px across and 16 px up or down: frames 2, 3, 4 of 4
// ticks, the bark sounding on frame 3, a bark every 20 frames after the last. State 10 keeps it
// quiet; state 100 barks three times in a row, pauses 40 frames and barks again.
TEST_F(PuppyTest, TheBarkerBarksAtAPlayerCloseByAndThriceOnCue) {
  SetMap(Room());
  Npc& b = Spawn(NpcBarker, 20, 14, DirLeft);
  PutPlayer(20, 14, -63, 0);
  std::vector<int> barks;
  for (int frame = 1; frame <= 120; ++frame) {
    Hush();
    NpcFrame();
    if (Started(SoundBark)) {
      barks.push_back(frame);
      EXPECT_EQ(b.animFrame, 3);
      EXPECT_TRUE(SameRect(b.spriteRect, layout::pup::BarkerLeft(3)));
    }
  }
  ASSERT_GE(barks.size(), 3u);
  for (size_t i = 1; i < barks.size(); ++i) {
    EXPECT_GE(barks[i] - barks[i - 1], 12 + 20) << "the bark, then 20 frames' rest";
    EXPECT_LE(barks[i] - barks[i - 1], 12 + 20 + 8) << "or a blink more";
  }
  // Too far (64 px, or 16 px above): no bark.
  for (int dy : {0, -16}) {
    GamePlayer.x = b.x - (dy == 0 ? 64 : 0) * kPx;
    GamePlayer.y = b.y + dy * kPx;
    NpcFrames(40);
    Hush();
    NpcFrames(100);
    EXPECT_FALSE(Started(SoundBark)) << dy;
  }
  // Quiet on cue.
  GamePlayer.x = b.x - 10 * kPx;
  GamePlayer.y = b.y;
  b.state = 10;
  Hush();
  NpcFrames(200);
  EXPECT_FALSE(Started(SoundBark));
  // Three in a row, then a pause.
  PutPlayer(100, 100);
  b.state = 100;
  barks.clear();
  for (int frame = 1; frame <= 200; ++frame) {
    Hush();
    NpcFrame();
    if (Started(SoundBark)) barks.push_back(frame);
  }
  ASSERT_GE(barks.size(), 6u);
  EXPECT_EQ(barks[1] - barks[0], 12);
  EXPECT_EQ(barks[2] - barks[1], 12);
  EXPECT_EQ(barks[3] - barks[2], 12 + 40);
  EXPECT_EQ(barks[4] - barks[3], 12);
}

// The carried puppy sits 10 px above the courier and 4 px behind him, facing his way, a pixel
// lower on his footfalls; it cannot be inspected.
TEST_F(PuppyTest, TheCarriedPuppyRidesOnTheCouriersHead) {
  SetMap(Room());
  Npc& c = Spawn(NpcCarriedCompanion, 5, 5);
  c.traits |= TraitInteractive;
  struct Case {
    int32_t direction;
    int32_t frame;
    int dx, dy;  // px from the courier
  } cases[] = {{DirLeft, 0, 4, -10},  {DirRight, 0, -4, -10}, {DirLeft, 2, 4, -9},
               {DirRight, 4, -4, -9}, {DirLeft, 1, 4, -10},   {DirRight, 7, -4, -9}};
  for (const Case& k : cases) {
    PutPlayer(20, 14);
    GamePlayer.direction = k.direction;
    GamePlayer.animFrame = k.frame;
    ActNpcs();
    EXPECT_EQ(c.x, GamePlayer.x + k.dx * kPx) << k.direction << " " << k.frame;
    EXPECT_EQ(c.y, GamePlayer.y + k.dy * kPx) << k.direction << " " << k.frame;
    EXPECT_EQ(c.direction, k.direction);
    EXPECT_FALSE(c.traits & TraitInteractive);
  }
  std::set<int> frames;
  for (int i = 0; i < 2000; ++i) {
    ActNpcs();
    frames.insert(c.animFrame);
  }
  EXPECT_EQ(frames, (std::set<int>{0, 1})) << "it blinks now and then";
}

}  // namespace

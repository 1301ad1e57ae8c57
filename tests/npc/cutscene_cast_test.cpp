// The cutscene characters of the cast sheet: every state their lines name, set as a script sets
// it, and what each does from there: poses, throws and hops, walks, gestures, laughs, the
// Sage's shards, Bram's teleport, the pair's drop and surprise, the farmer's two loops.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "content/layout.h"
#include "npc/cast_scene_fixture.h"
#include "npc/routines.h"
#include "player/player.h"

namespace {

using CutsceneCastTest = CastTest;
namespace regu = layout::npcregu;

void PlayerFarLeft() {
  GamePlayer.x = -40 * kTile;
  GamePlayer.y = 17 * kTile;
}

// A character of `type` placed on the floor at column 8, after its first frames (it has
// landed, if it falls).
Npc& Settled(int type) {
  ClearNpcs();
  SpawnNpc(type, 8 * kTile, 17 * kTile, 0, 0, DirLeft, nullptr, 0);
  Npc& n = Npcs[0];
  for (int i = 0; i < 40; ++i) {
    ActNpcs();
    CollideNpcsWithMap();
  }
  return n;
}

// From rest, a script sets the state; after `frames` frames the character has moved by
// (dx, dy) subpixels and shows `picture`.
TEST_F(CutsceneCastTest, EachNamedStateDoesWhatItsLineSays) {
  struct Case {
    const char* what;
    int type;
    int state;
    int frames;
    int32_t dx, dy;
    Rect picture;
  };
  const Case cases[] = {
      {"Wick throws up his arms", NpcScriptedNpc4, 10, 5, 0, 0, regu::TinkerSceneLeft(2)},
      {"Wick cowers", NpcScriptedNpc4, 30, 5, 0, 0, regu::TinkerSceneLeft(4)},
      {"Wick walks right at 512", NpcScriptedNpc4, 50, 16, 16 * 512, 0, regu::TinkerSceneRight(6)},
      {"Wick stops after 32 frames", NpcScriptedNpc4, 50, 33, 32 * 512, 0,
       regu::TinkerSceneRight(0)},
      {"Pip crouches 10 frames", NpcScriptedJumper, 10, 10, 0, 0, regu::LeaperLeft(2)},
      {"the Sage points", NpcScriptedScientist, 30, 3, 0, 0, regu::SageSceneLeft(4)},
      {"the Sage raises his arms", NpcScriptedScientist, 40, 3, 0, 0, regu::SageSceneLeft(5)},
      {"Quill walks right at 256", NpcScriptedNpc5, 20, 10, 10 * 256, 0, regu::ClerkRight(3)},
      {"Quill gestures 8 times", NpcScriptedNpc5, 10, 129, 0, 0, regu::ClerkLeft(0)},
      {"Quill gestures and bows", NpcScriptedNpc5, 40, 129, 0, 0, regu::ClerkLeft(4)},
      {"Ada looks up", NpcScriptedSitter, 10, 3, 0, 0, regu::SitterLeft(1)},
      {"the farmer wipes his brow", NpcTwoPoseFigure, 10, 1, 0, 0, regu::FarmerSceneLeft(2)},
  };
  SetMap(kFloorRoom);
  PlayerFarLeft();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Npc& n = Settled(c.type);
    const int32_t x = n.x, y = n.y;
    n.state = c.state;
    NpcFrames(c.frames);
    EXPECT_EQ(n.x - x, c.dx);
    EXPECT_EQ(n.y - y, c.dy);
    EXPECT_TRUE(SameRect(n.spriteRect, c.picture))
        << n.spriteRect.left << "," << n.spriteRect.top << " frame " << n.animFrame;
  }
}

// Where each starts: Pip and Quill 8 px higher, Bram 6 px higher, Ada 10 px lower, the pair
// 16 px right and 8 px higher (those that fall are then pulled down by their gravity).
TEST_F(CutsceneCastTest, FirstFramesMoveThemFromTheirPlaces) {
  struct Case {
    int type;
    int32_t dx, dy;  // pixels, after the first frame, before any gravity
    int32_t gravity;
  };
  const Case cases[] = {{NpcScriptedJumper, 0, -8, 64}, {NpcScriptedNpc5, 0, -8, 0},
                        {NpcTeleportInNpc2, 0, -6, 0},  {NpcScriptedSitter, 0, 10, 0},
                        {NpcScriptedPair, 16, -8, 0},   {NpcScriptedNpc4, 0, 0, 64}};
  SetMap(kFloorRoom);
  PlayerFarLeft();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 8, 5);
    NpcFrame();
    EXPECT_EQ(n.x, 8 * kTile + Pixels(c.dx)) << c.type;
    EXPECT_EQ(n.y, 5 * kTile + Pixels(c.dy) + c.gravity) << c.type;
  }
}

// Wick thrown (state 20): off at vx 512, vy -1024 under gravity 64; he lands cowering and
// trembles a pixel one way and back every frame without going anywhere. Hopping (state 40) he
// rises at 512 and sits where he lands.
TEST_F(CutsceneCastTest, WickIsThrownAndLandsTrembling) {
  SetMap(kFloorRoom);
  PlayerFarLeft();
  Npc& wick = Settled(NpcScriptedNpc4);
  const int32_t x = wick.x;
  wick.state = 20;
  NpcFrame();
  EXPECT_EQ(wick.vx, 512);
  EXPECT_EQ(wick.vy, -1024 + 64);
  EXPECT_TRUE(SameRect(wick.spriteRect, regu::TinkerSceneLeft(3)));
  int frames = 1;
  while (wick.state != 22 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(wick.state, 22) << "he lands";
  EXPECT_EQ(frames, 33) << "up and down again at gravity 64";
  EXPECT_TRUE(SameRect(wick.spriteRect, regu::TinkerSceneLeft(4)));
  const int32_t landed = wick.x;
  EXPECT_GT(landed, x);
  NpcFrame();
  const int32_t a = wick.x;
  NpcFrame();
  const int32_t b = wick.x;
  NpcFrames(10);
  EXPECT_EQ(std::abs(a - b), Pixels(1));
  EXPECT_TRUE(wick.x == a || wick.x == b) << "trembling in place";

  wick.state = 40;
  NpcFrame();
  EXPECT_EQ(wick.vy, -512 + 64);
  NpcFrames(30);
  EXPECT_EQ(wick.state, 42);
  EXPECT_TRUE(SameRect(wick.spriteRect, regu::TinkerSceneLeft(5)));
}

// Pip bounces in a slow two-frame loop facing the player; state 10 crouches 10 frames, then
// leaps at vy -1536 and 512 along his facing, lands, rests crouched 10 frames and bounces on.
TEST_F(CutsceneCastTest, PipLeapsAndRests) {
  SetMap(kFloorRoom);
  PlayerFarLeft();
  Npc& pip = Settled(NpcScriptedJumper);
  EXPECT_EQ(pip.direction, DirLeft);
  GamePlayer.x = 30 * kTile;
  NpcFrame();
  EXPECT_EQ(pip.direction, DirRight) << "he faces the player";
  pip.state = 10;
  NpcFrames(11);
  EXPECT_EQ(pip.state, 12);
  EXPECT_EQ(pip.vy, -1536 + 64);
  EXPECT_EQ(pip.vx, 512);
  int frames = 0;
  while (pip.state == 12 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(pip.state, 13);
  EXPECT_TRUE(SameRect(pip.spriteRect, regu::LeaperRight(2)));
  NpcFrames(11);
  EXPECT_EQ(pip.state, 1);
  EXPECT_EQ(pip.vx, 0);
}

// The Sage clears the shared target point when he appears; he laughs in two speeds (8 and 2
// frames a picture); state 40 lets two shards go, one from each hand, once.
TEST_F(CutsceneCastTest, TheSageLaughsAndLetsHisShardsGo) {
  SetMap(kFloorRoom);
  PlayerFarLeft();
  SharedTargetPoint = {5000, 6000};
  Npc& sage = Settled(NpcScriptedScientist);
  EXPECT_EQ(SharedTargetPoint.x, 0);
  for (const auto& [state, ticks] : {std::pair{10, 8}, std::pair{20, 2}}) {
    sage.state = state;
    NpcFrame();
    // Runs of the same picture, after the first (which the change of state cuts short).
    std::vector<int> runs = {1};
    Rect last = sage.spriteRect;
    for (int i = 0; i < 10 * ticks; ++i) {
      NpcFrame();
      EXPECT_TRUE(SameRect(sage.spriteRect, regu::SageSceneLeft(2)) ||
                  SameRect(sage.spriteRect, regu::SageSceneLeft(3)));
      if (SameRect(last, sage.spriteRect)) {
        ++runs.back();
      } else {
        runs.push_back(1);
      }
      last = sage.spriteRect;
    }
    ASSERT_GE(runs.size(), 4u) << "state " << state;
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], ticks) << "state " << state;
  }
  sage.state = 40;
  NpcFrames(5);
  ASSERT_EQ(LiveOfType(NpcShardSwarm), 2) << "two shards, once";
  int left = 0, right = 0;
  for (const Npc& n : Npcs) {
    if (!(n.status & NpcAlive) || n.type != NpcShardSwarm) continue;
    EXPECT_EQ(n.y, sage.y - Pixels(12));
    left += n.x == sage.x - Pixels(8) ? 1 : 0;
    right += n.x == sage.x + Pixels(8) ? 1 : 0;
  }
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
}

// Bram comes 6 px higher with the teleport sound, flickers (hidden every other frame) for 64
// frames without falling, then falls at gravity 32 and lands with the landing sound.
TEST_F(CutsceneCastTest, BramFlickersInThenFalls) {
  SetMap(kFloorRoom);
  PlayerFarLeft();
  PlaySoundEffect(SoundLanding, SoundStop);
  Npc& bram = Spawn(NpcTeleportInNpc2, 8, 10);
  int hidden = 0;
  for (int i = 0; i < 63; ++i) {
    NpcFrame();
    if (i == 0) {
      EXPECT_TRUE(Started(SoundConfirm));
    }
    hidden += bram.spriteRect.right == 0 ? 1 : 0;
    ASSERT_EQ(bram.y, 10 * kTile - Pixels(6)) << "frame " << i + 1;
  }
  EXPECT_EQ(hidden, 32);
  NpcFrame();
  EXPECT_EQ(bram.state, 2);
  NpcFrame();
  EXPECT_EQ(bram.vy, 32);
  EXPECT_TRUE(SameRect(bram.spriteRect, regu::BramLeft(2)));
  NpcFrames(100);
  EXPECT_GE(bram.state, 3) << "landed";
  EXPECT_TRUE(bram.hitFlags & HitFloor);
  EXPECT_TRUE(Started(SoundLanding));
  EXPECT_TRUE(SameRect(bram.spriteRect, regu::BramLeft(0)) ||
              SameRect(bram.spriteRect, regu::BramLeft(1)))
      << "standing, or blinking";
}

// The pair blink on their timers (the one facing left every 160 frames, the other every 200,
// for 8 frames). State 10: 50 frames of flicker, a 30-frame pause crouched, a drop (gravity 64)
// to sit where they land, and 50 frames later their surprise mark rises over them (their
// child) as they start up (frame 7) for 48 frames; they get up and stand again.
TEST_F(CutsceneCastTest, ThePairDropAndAreSurprised) {
  SetMap(kFloorRoom);
  PlayerFarLeft();
  for (const auto& [facing, period] : {std::pair{DirLeft, 160}, std::pair{DirRight, 200}}) {
    ClearNpcs();
    Npc& n = Spawn(NpcScriptedPair, 8, 10, facing);
    const Rect blink = facing == DirLeft ? regu::PairLeft(1) : regu::PairRight(1);
    int first_blink = 0, shut = 0;
    for (int frame = 1; frame <= period; ++frame) {
      NpcFrame();
      if (SameRect(n.spriteRect, blink)) {
        if (first_blink == 0) first_blink = frame;
        ++shut;
      }
    }
    EXPECT_EQ(first_blink, period - 8) << facing;
    EXPECT_EQ(shut, 8) << facing;
  }
  Npc& pair = Npcs[0];
  pair.state = 10;
  int hidden = 0;
  for (int i = 0; i < 50; ++i) {
    NpcFrame();
    hidden += pair.spriteRect.right == 0 ? 1 : 0;
  }
  EXPECT_EQ(hidden, 25) << "flickering";
  EXPECT_EQ(pair.state, 12);
  const int32_t y = pair.y;
  NpcFrames(29);
  EXPECT_EQ(pair.y, y) << "the pause";
  EXPECT_TRUE(SameRect(pair.spriteRect, regu::PairRight(2)));
  NpcFrames(2);
  EXPECT_GT(pair.y, y) << "the drop";
  int frames = 0;
  while (pair.state == 13 && frames < 200) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(pair.state, 14);
  EXPECT_TRUE(pair.hitFlags & HitFloor);
  NpcFrames(49);
  EXPECT_EQ(LiveOfType(NpcSurpriseMark), 0);
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcSurpriseMark), 1);
  for (const Npc& m : Npcs) {
    if ((m.status & NpcAlive) && m.type == NpcSurpriseMark) {
      EXPECT_EQ(m.parent, &pair);
      EXPECT_LE(std::abs(m.x - pair.x), Pixels(1)) << "over them (it may already be jittering)";
      EXPECT_LE(m.y, pair.y - Pixels(16));
      EXPECT_GE(m.y, pair.y - Pixels(22)) << "above them (it may already be rising)";
    }
  }
  EXPECT_EQ(pair.animFrame, 7);
  NpcFrames(47);
  EXPECT_EQ(pair.animFrame, 7);
  NpcFrames(11);
  EXPECT_EQ(pair.state, 1);
  EXPECT_TRUE(SameRect(pair.spriteRect, regu::PairRight(0)));
}

// The farmer's frames run 0, 1, 0, 1 at 7 frames each in state 0, and 3, 4 from state 10.
TEST_F(CutsceneCastTest, TheFarmersTwoLoops) {
  SetMap(kFloorRoom);
  PlayerFarLeft();
  Npc& farmer = Spawn(NpcTwoPoseFigure, 8, 17);
  std::string seen;
  for (int i = 0; i < 28; ++i) {
    NpcFrame();
    seen += static_cast<char>('0' + farmer.animFrame);
  }
  EXPECT_EQ(seen, "0000001111111000000011111110");
  farmer.state = 10;
  seen.clear();
  for (int i = 0; i < 15; ++i) {
    NpcFrame();
    seen += static_cast<char>('0' + farmer.animFrame);
  }
  EXPECT_EQ(seen, "333333444444433");
  EXPECT_TRUE(SameRect(farmer.spriteRect, regu::FarmerSceneLeft(2)));
}

}  // namespace

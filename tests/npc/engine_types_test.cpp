// The types the engine makes by itself: experience crystals, death markers, smoke, water drops,
// the two pick-ups and the bullet trails; and the hopper.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/layout.h"
#include "npc/angle.h"
#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "player/player.h"
#include "world/background.h"

namespace {

using EngineTypesTest = NpcTest;

bool Hidden(const Npc& n) {
  return n.spriteRect.left == 0 && n.spriteRect.top == 0 && n.spriteRect.right == 0 &&
         n.spriteRect.bottom == 0;
}

bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(EngineTypesTest, CrystalsOnAWindStageDriftLeftAndGoAt80Pixels) {
  BackgroundType = BackgroundAutoScroll;
  SetMap({"................", "................"});
  Npc& near_edge = Spawn(NpcExpCrystal, 4, 1);  // 64 px
  Npc& drifting = Spawn(NpcExpCrystal, 10, 1, DirLeft, 10);
  NpcFrame();
  EXPECT_EQ(near_edge.status, 0) << "below 80 px it vanishes on its first frame";
  ASSERT_EQ(drifting.status, NpcAlive);
  EXPECT_GE(drifting.vx, 127 - 8);
  EXPECT_LE(drifting.vx, 256 - 8);
  const int32_t vx = drifting.vx;
  NpcFrame();
  EXPECT_EQ(drifting.vx, vx - 8);
  // It keeps slowing until it drifts back left past the edge.
  NpcFrames(400);
  EXPECT_EQ(drifting.status, 0);
}

// Pinned against a wall, a crystal is lifted a pixel a frame from its fourth frame of contact;
// a frame without contact starts the count again.
TEST_F(EngineTypesTest, APinnedCrystalRisesFromItsFourthFrameOfContact) {
  Npc& n = Spawn(NpcExpCrystal, 5, 5);
  n.state = 1;  // past its first frame
  n.direction = DirLeft;
  n.vx = -100;
  auto lift_this_frame = [&n](uint32_t flags) {
    n.hitFlags = flags;
    const int32_t y = n.y;
    ActNpcs();
    return (y + n.vy) - n.y;  // what the velocity does not explain
  };
  Silence();
  EXPECT_EQ(lift_this_frame(HitLeftWall), 0);
  EXPECT_TRUE(Started(SoundBounce));
  EXPECT_GT(n.vx, 0) << "a wall it moves into turns it back";
  EXPECT_EQ(lift_this_frame(HitRightWall), 0);
  EXPECT_LT(n.vx, 0);
  EXPECT_EQ(lift_this_frame(HitLeftWall), 0);
  EXPECT_EQ(lift_this_frame(HitLeftWall), kPx);
  EXPECT_EQ(lift_this_frame(HitLeftWall), kPx);
  EXPECT_EQ(lift_this_frame(0), 0);
  EXPECT_EQ(lift_this_frame(HitLeftWall), 0);
}

TEST_F(EngineTypesTest, CrystalsBounceOnTheFloorAndShowTheirWorth) {
  Npc& n = Spawn(NpcExpCrystal, 5, 5);
  n.state = 1;
  n.vx = 300;
  n.vy = 800;
  n.hitFlags = HitFloor;
  ActNpcs();
  EXPECT_EQ(n.vy, -640);
  EXPECT_EQ(n.vx, 200);
  struct Worth {
    int32_t exp;
    Rect (*row)(int);
  };
  for (const Worth& w :
       {Worth{1, layout::npcsym::CrystalSmall}, Worth{5, layout::npcsym::CrystalMedium},
        Worth{20, layout::npcsym::CrystalLarge}}) {
    ClearNpcs();
    Npc& c = Spawn(NpcExpCrystal, 5, 5);
    c.exp = w.exp;
    ActNpcs();
    EXPECT_TRUE(Same(c.spriteRect, w.row(c.animFrame))) << w.exp;
  }
}

TEST_F(EngineTypesTest, CrystalsBlinkAfter400FramesAndGoAfter500) {
  Npc& n = Spawn(NpcExpCrystal, 5, 5);
  for (int frame = 1; frame <= 400; ++frame) {
    ActNpcs();
    ASSERT_FALSE(Hidden(n)) << frame;
  }
  for (int frame = 401; frame <= 500; ++frame) {
    ActNpcs();
    EXPECT_EQ(Hidden(n), (frame / 2) % 2 == 1) << frame;
  }
  ASSERT_EQ(n.status, NpcAlive);
  // Then it goes when its animation reaches the last tick of its last frame.
  const int32_t last = n.direction == DirLeft ? 5 : 0;
  int gone_at = 0;
  for (int frame = 501; frame <= 520 && gone_at == 0; ++frame) {
    const int32_t timer = n.animTimer, anim = n.animFrame;
    ActNpcs();
    if (n.status == 0) {
      gone_at = frame;
      EXPECT_EQ(timer, 1);
      EXPECT_EQ(anim, last);
    }
  }
  EXPECT_GT(gone_at, 500);
  EXPECT_LE(gone_at, 518) << "within one animation cycle";
}

TEST_F(EngineTypesTest, DeathMarkersDrawNothingAndLast100Frames) {
  Npc& n = Spawn(NpcComputer, 3, 3);
  ReplaceWithDeathMarker(&n);
  for (int i = 0; i < 100; ++i) {
    ActNpcs();
    ASSERT_EQ(n.status, NpcAlive) << i;
    ASSERT_TRUE(Hidden(n));
  }
  ActNpcs();
  EXPECT_EQ(n.status, 0);
}

TEST_F(EngineTypesTest, SmokeFliesOutSlowsAndGoesAtItsEighthFrame) {
  // Direction 2 keeps the speed it was given; nothing moves on the first frame.
  SpawnNpc(NpcSmoke, 10 * kTile, 10 * kTile, 2100, -420, DirRight, nullptr, 0);
  Npc& kept = Npcs[0];
  ActNpcs();
  EXPECT_EQ(kept.vx, 2100);
  EXPECT_EQ(kept.x, 10 * kTile);
  ActNpcs();
  EXPECT_EQ(kept.vx, 2000);
  EXPECT_EQ(kept.vy, -400);
  EXPECT_EQ(kept.x, 10 * kTile + 2000);

  // Directions 0 and 1 choose a random angle and speed.
  SpawnNpc(NpcSmoke, 10 * kTile, 10 * kTile, 9999, 9999, DirLeft, nullptr, 1);
  Npc& thrown = Npcs[1];
  int frames = 1;
  ActNpcs();
  EXPECT_LE(std::abs(thrown.vx), 1535);
  EXPECT_LE(std::abs(thrown.vy), 1535);
  EXPECT_LT(thrown.animFrame, 5);
  while (thrown.status && frames < 100) {
    ActNpcs();
    ++frames;
    if (thrown.status) {
      EXPECT_TRUE(thrown.animFrame == 0
                      ? Same(thrown.spriteRect, layout::npcsym::SmokeDot)
                      : Same(thrown.spriteRect, layout::npcsym::Smoke(thrown.animFrame)));
    }
  }
  EXPECT_LE(frames, 8 * 5) << "five ticks a frame, gone at frame 8";

  // Rising smoke shows its own pictures from frame 1 on.
  SpawnNpc(NpcSmoke, 10 * kTile, 10 * kTile, 0, 0, DirUp, nullptr, 2);
  Npc& rising = Npcs[2];
  ActNpcs();
  rising.animFrame = 0;  // from its first picture, whatever frame it drew to start at
  rising.animTimer = 0;
  bool saw_first = false, saw_row = false;
  for (int i = 0; i < 40 && rising.status; ++i) {
    ActNpcs();
    if (rising.animFrame == 1)
      saw_first = Same(rising.spriteRect, layout::npcsym::RisingSmokeFirst);
    if (rising.animFrame == 3) saw_row = Same(rising.spriteRect, layout::npcsym::RisingSmoke(1));
  }
  EXPECT_TRUE(saw_first);
  EXPECT_TRUE(saw_row);
}

TEST_F(EngineTypesTest, WaterDropsBurstOnTheFloorOnlyAfterTenFrames) {
  SetMap({"......", "......", "######", "......"});
  // Its 2-pixel box resting on the floor's top edge (24 px).
  SpawnNpc(NpcWaterDrop, 2 * kTile, 22 * kPx, 0, 0, DirRight, nullptr, 0);
  Npc& n = Npcs[0];
  int frames = 0;
  while (n.status && frames < 50) {
    NpcFrame();
    ++frames;
    if (frames == 1) {
      ASSERT_TRUE(n.hitFlags & HitFloor) << "it lands at once";
    }
  }
  EXPECT_EQ(frames, 11);
  // Each frame one of its five pictures in the row of its facing.
  SpawnNpc(NpcWaterDrop, 2 * kTile, kTile, 0, 0, DirRight, nullptr, 0);
  ActNpcs();
  EXPECT_TRUE(Same(n.spriteRect, layout::npcsym::WaterDropRight(n.animFrame)));
  // Below the map's last row it goes.
  SpawnNpc(NpcWaterDrop, 2 * kTile, 4 * kTile - 8 * kPx, 0, 0, DirLeft, nullptr, 1);
  ActNpcs();
  EXPECT_EQ(Npcs[1].status, 0);
}

TEST_F(EngineTypesTest, DroppedPickupsExpireAndPlacedOnesLieStill) {
  struct Pickup {
    int type;
    int32_t exp;
    Rect (*picture)(int);
  };
  const Pickup kinds[] = {{87, 2, layout::npcsym::HeartSmall},
                          {87, 6, layout::npcsym::HeartLarge},
                          {86, 1, layout::npcsym::AmmoSmall},
                          {86, 3, layout::npcsym::AmmoLarge}};
  for (const Pickup& k : kinds) {
    ClearNpcs();
    Npc& dropped = Spawn(k.type, 5, 5, DirLeft, 0);
    Npc& placed = Spawn(k.type, 6, 5, DirRight, 1);
    dropped.exp = placed.exp = k.exp;
    bool flashed = false;
    for (int frame = 1; frame <= 550; ++frame) {
      ActNpcs();
      ASSERT_EQ(dropped.status, NpcAlive) << frame;
      if (frame <= 500) {
        ASSERT_TRUE(Same(dropped.spriteRect, k.picture(dropped.animFrame))) << frame;
        flashed |= dropped.animFrame == 1;
      } else if (frame >= 548) {
        EXPECT_TRUE(Same(dropped.spriteRect, layout::npcsym::PickupVanish)) << frame;
      } else {
        EXPECT_EQ(Hidden(dropped), (frame / 2) % 2 == 1) << frame;
      }
    }
    EXPECT_TRUE(flashed);
    ActNpcs();
    EXPECT_EQ(dropped.status, 0);
    for (int frame = 0; frame < 2000; ++frame) ActNpcs();
    EXPECT_EQ(placed.status, NpcAlive) << k.type;
    EXPECT_EQ(placed.x, 6 * kTile);
    EXPECT_EQ(placed.y, 5 * kTile) << "no gravity: it hangs where it was put";
    EXPECT_TRUE(Same(placed.spriteRect, k.picture(0)));
  }
}

TEST_F(EngineTypesTest, PickupsOnAWindStageDriftLikeCrystals) {
  BackgroundType = BackgroundBands;
  Npc& n = Spawn(NpcHeartPickup, 12, 5);
  ActNpcs();
  EXPECT_GE(n.vy, -32);
  EXPECT_LE(n.vy, 32);
  EXPECT_GE(n.vx, 127 - 8);
  const int32_t x = n.x, vx = n.vx;
  ActNpcs();
  EXPECT_EQ(n.vx, vx - 8);
  EXPECT_EQ(n.x, x + vx - 8);
  n.hitFlags = HitLeftWall | HitFloor;
  ActNpcs();
  EXPECT_EQ(n.vx, 256);
  EXPECT_EQ(n.vy, -64);
}

TEST_F(EngineTypesTest, TrailsShowTheirFramesAndGo) {
  struct Trail {
    int type, direction, frames, ticks;
    Rect (*picture)(int);
  };
  const Trail trails[] = {
      {127, 0, 3, 1, layout::npcsym::TrailSpark},
      {128, DirLeft, 5, 1, layout::npcsym::TrailBeamH},
      {128, DirUp, 5, 1, layout::npcsym::TrailBeamV},
      {128, DirDown, 5, 1, layout::npcsym::TrailBeamV},
  };
  for (const Trail& t : trails) {
    ClearNpcs();
    Npc& n = Spawn(t.type, 5, 5, t.direction);
    for (int shown = 0; shown < t.frames * t.ticks; ++shown) {
      ActNpcs();
      ASSERT_EQ(n.status, NpcAlive) << t.type << " frame " << shown;
      EXPECT_TRUE(Same(n.spriteRect, t.picture(shown / t.ticks))) << t.type << " " << shown;
    }
    ActNpcs();
    EXPECT_EQ(n.status, 0) << t.type;
  }
  // The flame rises by its speed in the colour row of its direction, two ticks a frame.
  for (int colour = 0; colour < 6; ++colour) {
    ClearNpcs();
    SpawnNpc(NpcFlameTrail, 5 * kTile, 5 * kTile, 0, -512, colour, nullptr, 0);
    Npc& n = Npcs[0];
    for (int shown = 0; shown < 6; ++shown) {
      ActNpcs();
      ASSERT_EQ(n.status, NpcAlive);
      EXPECT_TRUE(Same(n.spriteRect, layout::npcsym::FlameTrail(colour * 3 + shown / 2)));
      EXPECT_EQ(n.y, 5 * kTile - 512 * (shown + 1));
    }
    ActNpcs();
    EXPECT_EQ(n.status, 0);
  }
}

class HopperTest : public NpcTest {
 protected:
  void SetUp() override {
    NpcTest::SetUp();
    SetMap({"....................", "....................", "....................",
            "....................", "####################"});
    PlaceAt(2, 3);
    Settle();
  }
};

// Hurt while it is watching, it jumps nine frames later wherever the player is.
TEST_F(HopperTest, HurtWhileLookingItJumpsAfterNineFrames) {
  Npc& h = Spawn(NpcHopper, 8, 3);  // 96 px right of the player: watching, out of leaping range
  Frames(12);
  ASSERT_EQ(h.state, 1);
  ASSERT_EQ(h.animFrame, 1) << "looking at the player";
  EXPECT_EQ(h.direction, DirLeft);
  h.shake = 16;
  Silence();
  int frames = 0;
  while (h.state != 3 && frames < 20) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 9) << "the frame that sees the hurt, then nine of crouching";
  EXPECT_EQ(h.vy - 64, -0x5FF) << "the leap, then a frame of gravity";
  EXPECT_EQ(h.vx, -256);
  EXPECT_TRUE(Started(SoundHop));
  EXPECT_EQ(h.animFrame, 2);
  while (h.state == 3 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(h.state, 1) << "landed";
  EXPECT_EQ(h.vx, 0);
  EXPECT_TRUE(Started(23));
}

TEST_F(HopperTest, ItLeapsWhenThePlayerComesClose) {
  Npc& h = Spawn(NpcHopper, 14, 3);  // 192 px away: neither looking nor leaping
  ActNpcs();
  EXPECT_EQ(h.y, 3 * kTile + 3 * kPx + 64) << "it sits down 3 px on its first frame, then falls";
  Frames(20);
  EXPECT_EQ(h.state, 1);
  EXPECT_EQ(h.animFrame, 0);
  GamePlayer.x = h.x - 40 * kPx;
  Frame();
  EXPECT_EQ(h.state, 2);
}

}  // namespace

// The Dunefield's sand creatures, the burrowing spitter's spit, the flying fish and the giant
// hopper's frogs against the numbers of their lines. The spit and the frogs are spawned as
// their bosses spawn them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/layout.h"
#include "creature_fixture.h"
#include "graphics/surface.h"
#include "npc/idioms.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "world/stage.h"

namespace {

class DuneCreatureTest : public CreatureTest {
 protected:
  void TearDown() override {
    CurrentStage = 0;
    CreatureTest::TearDown();
  }
};

// A field 60 tiles wide, the floor at row 15, with walls at both ends.
TextMap Field() {
  TextMap m(15, "#" + std::string(58, '.') + "#");
  m.push_back(std::string(60, '#'));
  return m;
}

// The sweeper starts at the player's x and races to and fro (64 a frame, cap 1535), turning 96 px
// beyond him or at a wall.
TEST_F(DuneCreatureTest, TheFloorSweeperRacesToAndFroPastThePlayer) {
  SetMap(Field());
  PutPlayer(30, 14);
  Npc& s = Spawn(NpcFloorSweeper, 10, 14);
  NpcFrame();
  EXPECT_EQ(s.x, 30 * kTile - 64) << "moved from the player's x by its first 64";
  int32_t lowest = s.x, highest = s.x;
  int turns = 0;
  int32_t direction = s.direction;
  for (int frame = 0; frame < 600; ++frame) {
    const int32_t vx = s.vx;
    NpcFrame();
    ASSERT_LE(std::abs(s.vx), 1535);
    ASSERT_TRUE(std::abs(s.vx - vx) == 64 || std::abs(s.vx) == 1535) << frame;
    if (s.direction != direction) {
      ++turns;
      direction = s.direction;
      const int32_t beyond = std::abs(s.x - s.vx - GamePlayer.x);
      EXPECT_GT(beyond, 96 * kPx) << "it turns only past 96 px";
      EXPECT_LT(beyond, (96 + 4) * kPx) << "at the first frame past";
    }
    lowest = std::min(lowest, s.x);
    highest = std::max(highest, s.x);
  }
  EXPECT_GE(turns, 4);
  EXPECT_GT(GamePlayer.x - lowest, 96 * kPx);
  EXPECT_GT(highest - GamePlayer.x, 96 * kPx);

  // A wall turns it back before 96 px.
  ClearNpcs();
  PutPlayer(2, 14);
  Npc& w = Spawn(NpcFloorSweeper, 2, 14, DirLeft);
  ASSERT_TRUE(RunUntil([&] { return w.direction == DirRight; }, 60));
  EXPECT_LT(GamePlayer.x - w.x, 96 * kPx);
}

// The jaws glide under the player's x at up to 1024 a frame, unseen and untouchable; standing
// over them (within their window) makes them snap after their delay with the roar, the third
// frame of the snap dealing their damage; they stay as a solid block shots can hurt; hurt, they
// sink 32 px, lie buried 100 frames and lurk again.
TEST_F(DuneCreatureTest, BurrowingJawsSnapUnderAStandingPlayerAndSinkWhenHurt) {
  struct Case {
    int type;
    int window;  // px
    int delay;   // frames from noticing to the snap
    int damage;
  } cases[] = {{NpcBurrowingJaws, 8, 0, 10}, {NpcBurrowingJaws2, 12, 10, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kNpcTypeNames[c.type]);
    SetMap(Field());
    ClearNpcs();
    PutPlayer(40, 14);
    GamePlayer.hitFlags = 0;  // in the air: it only follows
    Npc& j = Spawn(c.type, 10, 14);
    const int32_t home_y = j.y;
    for (int frame = 0; frame < 10; ++frame) {
      const int32_t x = j.x;
      NpcFrame();
      ASSERT_EQ(j.x - x, 1024) << "gliding at 1024";
      ASSERT_TRUE(NoPicture(j));
      ASSERT_FALSE(j.traits & (TraitShootable | TraitSolidHard));
    }
    RunUntil([&] { return j.x == GamePlayer.x; }, 400);
    ASSERT_EQ(j.x, GamePlayer.x);
    GamePlayer.x += 100 * kPx;  // standing, but away from it: it glides on
    GamePlayer.hitFlags = HitFloor;
    ActNpcs();
    ASSERT_EQ(j.state, 1);
    GamePlayer.x = j.x + (c.window + 1) * kPx + 1024;  // just outside its window once it glides
    ActNpcs();
    ASSERT_EQ(j.state, 1);
    GamePlayer.x = j.x + (c.window - 1) * kPx + 1024;  // and just inside
    Hush();
    std::vector<int32_t> damage;
    for (int frame = 0; frame < c.delay + 4; ++frame) {
      ActNpcs();
      damage.push_back(j.contactDamage);
    }
    EXPECT_TRUE(Started(SoundMawOpening));
    std::vector<int32_t> expected(c.delay + 4, 0);
    expected[c.delay + 2] = c.damage;
    EXPECT_EQ(damage, expected);
    EXPECT_TRUE(j.traits & TraitSolidHard);
    EXPECT_TRUE(j.traits & TraitShootable);
    EXPECT_TRUE(SameRect(
        j.spriteRect, (c.type == NpcBurrowingJaws ? layout::dune::Jaws : layout::dune::Jaws2)(3)));
    NpcFrames(50);
    EXPECT_EQ(j.state, 30) << "a block until hurt";
    j.shake = 16;
    ActNpcs();
    EXPECT_FALSE(j.traits & (TraitShootable | TraitSolidHard));
    int sinking = 0;
    while (j.y < home_y + 32 * kPx && sinking < 40) {
      ActNpcs();
      ++sinking;
    }
    EXPECT_EQ(j.y, home_y + 32 * kPx);
    EXPECT_EQ(sinking, 16) << "2 px a frame";
    for (int frame = 0; frame < 100; ++frame) {
      ActNpcs();
      ASSERT_TRUE(NoPicture(j));
    }
    EXPECT_EQ(j.y, home_y);
    EXPECT_EQ(j.state, 1);
  }
}

// Spit as the spitter throws it: vy -819 from 16 px above it. Gravity 5, turned back at walls,
// a hop of -256 off the floor; the third landing ends it with a puff and a death marker. Thrown
// facing right it stops shots instead of taking them and ends at its first landing. 750 frames
// at most.
TEST_F(DuneCreatureTest, SpitHopsAndEndsOnItsThirdLanding) {
  for (int direction : {DirLeft, DirRight}) {
    SCOPED_TRACE(direction);
    SetMap(Field());
    ClearNpcs();
    ClearCarets();
    SpawnNpc(NpcBouncingSpit, 20 * kTile, 14 * kTile - 16 * kPx, 200, -819, direction, nullptr,
             kSpawnedNpcFirstSlot);
    Npc& s = Npcs[kSpawnedNpcFirstSlot];
    NpcFrame();
    EXPECT_EQ(s.vy, -819 + 5);
    EXPECT_EQ(s.vx, 200);
    EXPECT_EQ((s.traits & TraitShootable) != 0, direction == DirLeft);
    EXPECT_EQ((s.traits & TraitBlocksBullets) != 0, direction == DirRight);
    int landings = 0;
    for (int frame = 0; frame < 800 && s.type == NpcBouncingSpit; ++frame) {
      const bool landing = (s.hitFlags & HitFloor) && s.vy >= 0;
      NpcFrame();
      if (landing) {
        ++landings;
        if (s.type == NpcBouncingSpit) {
          EXPECT_EQ(s.vy, -256 + 5);
        }
      }
    }
    EXPECT_EQ(s.type, NpcDeathMarker);
    EXPECT_EQ(landings, direction == DirLeft ? 3 : 1);
    EXPECT_EQ(CaretsOfType(CaretPuff), 1);
  }
  // Walls turn it back.
  ClearNpcs();
  Npc& s = Spawn(NpcBouncingSpit, 20, 10);
  s.vx = -300;
  s.hitFlags = HitLeftWall;
  ActNpcs();
  EXPECT_EQ(s.vx, 300);
  // Held off the floor, it is gone after 750 frames.
  ClearNpcs();
  Npc& floating = Spawn(NpcBouncingSpit, 20, 5);
  int frames = 0;
  while (floating.type == NpcBouncingSpit && frames < 1000) {
    floating.y = 5 * kTile;
    floating.hitFlags = 0;
    ActNpcs();
    ++frames;
  }
  EXPECT_EQ(frames, 751);
}

// Flying fish swim along their facing (32 a frame, cap 1024) weaving round their start height
// (pull 256/128), and leave the map as a death marker; their source sends one every 0-40 frames
// within 16 px of its height, its way.
TEST_F(DuneCreatureTest, FlyingFishWeaveAcrossAndTheirSourceKeepsSendingThem) {
  SetMap(Field());
  PutPlayer(2, 14);
  Npc& fish = Spawn(NpcFlyingFish, 30, 7, DirRight);
  const int32_t start = fish.y;
  NpcFrame();
  EXPECT_EQ(fish.vx, 32);
  EXPECT_LE(std::abs(fish.vy), 512 + 128);
  int32_t high = fish.y, low = fish.y;
  for (int frame = 0; frame < 200 && fish.type == NpcFlyingFish; ++frame) {
    const int32_t vy = fish.vy, y = fish.y;
    NpcFrame();
    if (fish.type != NpcFlyingFish) break;
    ASSERT_EQ(fish.vy - vy, y < start ? 128 : -128) << frame;
    ASSERT_LE(fish.vx, 1024);
    high = std::min(high, fish.y);
    low = std::max(low, fish.y);
  }
  EXPECT_LT(high, start);
  EXPECT_GT(low, start);
  ASSERT_TRUE(RunUntil([&] { return fish.type == NpcDeathMarker; }, 400)) << "it leaves the map";
  EXPECT_GT(fish.x, 59 * kTile);

  ClearNpcs();
  Npc& source = Spawn(NpcFlyingFishSource, 5, 7, DirRight);
  std::vector<int> gaps;
  int since = 0;
  std::set<int32_t> seen;
  for (int frame = 0; frame < 2000; ++frame) {
    NpcFrame();
    ++since;
    for (Npc* f : OfType(NpcFlyingFish)) {
      if (f->state != 1 || seen.count(f->generation)) continue;
      seen.insert(f->generation);
      EXPECT_LE(std::abs(f->targetY - source.y), 16 * kPx);
      EXPECT_EQ(f->direction, DirRight);
      gaps.push_back(since);
      since = 0;
    }
  }
  ASSERT_GT(gaps.size(), 50u);
  for (size_t i = 1; i < gaps.size(); ++i) {
    EXPECT_GE(gaps[i], 1);
    EXPECT_LE(gaps[i], 41);
  }
  EXPECT_TRUE(NoPicture(source));

  // The Isle's underside loads their sheet first; the final boss's stage has its own second.
  for (const auto& c :
       {std::pair<int, int>{99, SurfStageNpc1}, {87, SurfStageNpc2}, {10, SurfStageNpc2}}) {
    CurrentStage = c.first;
    ClearNpcs();
    Npc& f = Spawn(NpcFlyingFish, 30, 7);
    ActNpcs();
    EXPECT_EQ(f.surface, c.second) << "stage " << c.first;
  }
}

// Frogs as the giant hopper throws them in: at a random tile of rows 0-4, direction 4. They fall
// through the ceiling facing a random side and take the map once in the open; sitting, a player
// within 160 px across and 64 px up or down makes them leap at him now and then (1 in 51 a
// frame), a hurt at once; the leap rebounds from walls. Gravity 128.
TEST_F(DuneCreatureTest, FrogsFallInSitAndLeapAtThePlayer) {
  TextMap arena = Field();
  arena[0] = arena[1] = arena[2] = std::string(60, '#');  // a thick ceiling over the arena
  struct Case {
    int type;
    int32_t leap_vy, leap_vx;
    int sound;
  } cases[] = {{NpcFrog, -1535, 512, SoundHop}, {NpcSmallFrog, -767, 256, SoundGhost}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kNpcTypeNames[c.type]);
    SetMap(arena);
    ClearNpcs();
    PutPlayer(100, 100);
    std::set<int32_t> facings;
    for (int i = 0; i < 12; ++i) {
      const int32_t row = RandomRange(0, 4), column = RandomRange(4, 16);
      SpawnNpc(c.type, column * 3 * kTile, row * kTile, 0, 0, 4, nullptr, 128);
    }
    NpcFrame();
    for (Npc* f : OfType(c.type)) {
      facings.insert(f->direction);
      EXPECT_TRUE(f->direction == DirLeft || f->direction == DirRight);
    }
    EXPECT_EQ(facings.size(), 2u) << "both sides, at random";
    NpcFrames(120);
    for (Npc* f : OfType(c.type)) {
      EXPECT_FALSE(f->traits & TraitIgnoreMap);
      EXPECT_EQ(f->y, 14 * kTile) << "on the arena's floor";
      EXPECT_TRUE(f->state == 1 || f->state == 2) << "sitting or croaking";
    }

    // Leaps at the player now and then within 160 x 64 px, never outside.
    ClearNpcs();
    Npc& f = Spawn(c.type, 30, 14);
    PutPlayer(30, 14, -159, 0);
    int leaps = 0, waited = 0;
    for (int frame = 0; frame < 3000 && leaps < 10; ++frame) {
      const int32_t state = f.state;
      Hush();
      NpcFrame();
      ++waited;
      if (state != 3 && f.state == 3) {
        ++leaps;
        EXPECT_EQ(f.vy, c.leap_vy + 128);
        EXPECT_EQ(f.vx, -c.leap_vx);
        EXPECT_TRUE(Started(c.sound));
        f.x = 30 * kTile;
      }
    }
    EXPECT_EQ(leaps, 10);
    EXPECT_GT(waited, 10 * 20) << "about 50 frames between leaps";
    ASSERT_TRUE(RunUntil([&] { return f.state == 1; }, 100));
    GamePlayer.x = f.x - 160 * kPx;
    for (int frame = 0; frame < 500; ++frame) {
      NpcFrame();
      ASSERT_NE(f.state, 3) << "160 px away it stays put";
    }
    // A hurt makes it leap at once, silently while the player is hidden.
    GamePlayer.status |= StatusHidden;
    f.shake = 16;
    Hush();
    NpcFrame();
    EXPECT_EQ(f.state, 3);
    EXPECT_FALSE(Started(c.sound));
    GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
    // In the air a wall throws it back.
    f.hitFlags = HitLeftWall;
    f.vx = -c.leap_vx;
    ActNpcs();
    EXPECT_EQ(f.vx, c.leap_vx);
    EXPECT_EQ(f.direction, DirRight);
  }
}

}  // namespace

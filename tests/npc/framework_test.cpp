// What every routine builds on: the idioms of npc/idioms.h against the numbers of the
// conventions, children telling their own parent from a stranger in its slot, searches by
// event that find nothing, spawns into a full array, and ResetPlayState.
#include <gtest/gtest.h>

#include "common/random.h"
#include "graphics/surface.h"
#include "npc/idioms.h"
#include "npc/npc_fixture.h"
#include "npc/routines.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "projectiles/stars.h"
#include "save/new_game.h"
#include "save/play_state.h"
#include "support/game_data.h"
#include "world/background.h"

namespace {

using FrameworkTest = NpcTest;

TEST_F(FrameworkTest, GravityClampAndPulls) {
  struct GravityCase {
    int32_t vy, gravity, expected;
  } gravity[] = {
      {0, 64, 64}, {1500, 64, 1535}, {1535, 32, 1535}, {-100, 64, -36}, {1471, 64, 1535}};
  for (const GravityCase& c : gravity) {
    Npc n = {};
    n.vy = c.vy;
    ApplyGravity(n, c.gravity);
    EXPECT_EQ(n.vy, c.expected) << c.vy << " + " << c.gravity;
  }
  EXPECT_EQ(Clamp(2000, 1535), 1535);
  EXPECT_EQ(Clamp(-2000, 512), -512);
  EXPECT_EQ(Clamp(-511, 512), -511);

  // Pull 16, cap 768 round targetY: gains above the height, loses below, nothing level.
  struct PullCase {
    int32_t y, vy, expected;
  } pulls[] = {{0, 0, 16}, {200, 0, -16}, {100, 5, 5}, {0, 760, 768}, {200, -768, -768}};
  for (const PullCase& c : pulls) {
    Npc n = {};
    n.targetY = 100;
    n.y = c.y;
    n.vy = c.vy;
    PullTowardsHeight(n, 16, 768);
    EXPECT_EQ(n.vy, c.expected) << "y " << c.y;
  }
  // Pull 2q/q: +q a frame before the point, -q level with it or beyond.
  int32_t speed = 0;
  PullTowards(speed, 0, 10, 32, 16, 512);
  EXPECT_EQ(speed, 16);
  PullTowards(speed, 10, 10, 32, 16, 512);
  EXPECT_EQ(speed, 0);
  PullTowards(speed, 20, 10, 32, 16, 512);
  EXPECT_EQ(speed, -16);
  speed = 510;
  PullTowards(speed, 0, 10, 32, 16, 512);
  EXPECT_EQ(speed, 512);
}

TEST_F(FrameworkTest, FacingWallsWalkingAndHops) {
  struct Case {
    int32_t direction;
    uint32_t hit;
    bool turns;
  } cases[] = {{DirLeft, HitLeftWall, true},   {DirLeft, HitRightWall, false},
               {DirRight, HitRightWall, true}, {DirRight, HitLeftWall, false},
               {DirLeft, HitFloor, false},     {DirRight, HitLeftWall | HitRightWall, true}};
  for (const Case& c : cases) {
    Npc n = {};
    n.direction = c.direction;
    n.hitFlags = c.hit;
    WalkAndTurn(n, 256);
    const int32_t now = c.turns ? 2 - c.direction : c.direction;
    EXPECT_EQ(n.direction, now) << c.direction << " " << c.hit;
    EXPECT_EQ(n.vx, now == DirLeft ? -256 : 256);
  }
  Npc n = {};
  n.direction = DirRight;
  Hop(n, -1535, 256);
  EXPECT_EQ(n.vy, -1535);
  EXPECT_EQ(n.vx, 256);
  FacePlayer(n);
  EXPECT_EQ(n.direction, GamePlayer.x < n.x ? DirLeft : DirRight);
}

// Boxes are strict: a player exactly on an edge is outside.
TEST_F(FrameworkTest, ProximityBoxesAndRangeGating) {
  Npc n = {};
  n.x = Tiles(20);
  n.y = Tiles(20);
  struct Case {
    int32_t dx, dy;
    bool within, in_range;
  } cases[] = {{-Pixels(48) + 1, 0, true, true}, {-Pixels(48), 0, false, true},
               {Pixels(16) - 1, 0, true, true},  {Pixels(16), 0, false, true},
               {0, -Pixels(80) + 1, true, true}, {0, -Pixels(80), false, true},
               {0, Pixels(8) - 1, true, true},   {0, Pixels(8), false, true},
               {Pixels(319), 0, false, true},    {Pixels(320), 0, false, false},
               {0, -Pixels(239), false, true},   {0, Pixels(240), false, false}};
  for (const Case& c : cases) {
    GamePlayer.x = n.x + c.dx;
    GamePlayer.y = n.y + c.dy;
    EXPECT_EQ(PlayerWithin(n, 48, 16, 80, 8), c.within) << c.dx << ", " << c.dy;
    EXPECT_EQ(PlayerInRange(n), c.in_range) << c.dx << ", " << c.dy;
  }
}

TEST_F(FrameworkTest, AnimationStepsAndBlinks) {
  // Three ticks a frame over frames 1-3: each frame shows for three frames of play, then the
  // loop starts again at its first frame.
  Npc n = {};
  n.animFrame = 1;
  std::vector<int32_t> shown;
  for (int i = 0; i < 10; ++i) {
    Animate(n, 3, 1, 3);
    shown.push_back(n.animFrame);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 1, 2, 2, 2, 3, 3, 3, 1, 1}));

  // Shown once: frames 0, 1, 2 of two ticks, then the slot is free.
  Npc& once = Spawn(NpcTrailSpark, 3, 3);
  int frames = 0;
  while (AnimateOnceThenVanish(once, 3, 2)) ++frames;
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(once.status, 0);

  // A blink lasts 8 frames and happens on a 1-in-121 draw.
  Npc blinker = {};
  blinker.state = 1;
  int idle = 0;
  while (blinker.state == 1 && idle < 5000) {
    EXPECT_TRUE(IdleAndBlink(blinker, 1, 0, 7));
    ++idle;
  }
  ASSERT_EQ(blinker.state, 2) << "no blink in 5000 frames";
  EXPECT_EQ(blinker.animFrame, 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(IdleAndBlink(blinker, 1, 0, 7));
    EXPECT_EQ(blinker.state, 2) << i;
  }
  EXPECT_FALSE(IdleAndBlink(blinker, 1, 0, 7));
  EXPECT_EQ(blinker.state, 1);
  EXPECT_EQ(blinker.animFrame, 0);
  blinker.state = 30;
  EXPECT_FALSE(IdleAndBlink(blinker, 1, 0, 7)) << "other states are left alone";
  EXPECT_EQ(blinker.state, 30);
}

// A child knows its own parent: not one freed, not a new character in the parent's slot, not
// the death marker left in its place; a retyped parent is still the same character.
TEST_F(FrameworkTest, AChildTellsItsParentFromAStrangerInItsSlot) {
  Npc* parent = SpawnNpc(NpcHopper, Tiles(5), Tiles(5), 0, 0, DirLeft, nullptr, 100);
  ASSERT_NE(parent, nullptr);
  parent->eventId = 700;
  Npc* child = SpawnChild(NpcSmoke, parent->x, parent->y, 0, 0, DirLeft, parent, 200);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent, parent);
  EXPECT_TRUE(ParentAlive(*child));

  ChangeNpcType(700, NpcDoor, kNpcKeepDirection);
  EXPECT_TRUE(ParentAlive(*child)) << "retyped, it is the same character";

  ReplaceWithDeathMarker(parent);
  EXPECT_FALSE(ParentAlive(*child)) << "a death marker took its place";

  Npc* second = SpawnChild(NpcSmoke, 0, 0, 0, 0, DirLeft, parent, 200);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(ParentAlive(*second)) << "the marker is the parent of children it makes";
  parent->status = 0;
  EXPECT_FALSE(ParentAlive(*second)) << "freed";

  Npc* stranger = SpawnNpc(NpcHopper, Tiles(5), Tiles(5), 0, 0, DirLeft, nullptr, 100);
  ASSERT_EQ(stranger, parent) << "the freed slot is the first free one from 100";
  EXPECT_FALSE(ParentAlive(*second)) << "another character now lives in the slot";

  Npc rider = {};
  EXPECT_FALSE(ParentAlive(rider)) << "no parent";
  SetParent(rider, stranger);
  EXPECT_TRUE(ParentAlive(rider));
  SetParent(rider, nullptr);
  EXPECT_FALSE(ParentAlive(rider));

  // Placed characters have generations of their own too.
  WriteEntityRows(home_, "Test", {{2, 2, 0, 9, NpcHopper, 0}, {3, 2, 0, 9, NpcHopper, 0}});
  ASSERT_TRUE(LoadEntityFile("stage\\Test.pxe"));
  EXPECT_NE(Npcs[170].generation, Npcs[171].generation);
  SetParent(rider, &Npcs[170]);
  Npcs[170].status = 0;
  SpawnNpc(NpcHopper, 0, 0, 0, 0, DirLeft, nullptr, 170);
  EXPECT_FALSE(ParentAlive(rider));
}

// A search by event that finds no live character gives nothing, whatever free slots hold.
TEST_F(FrameworkTest, SearchesByEventFindOnlyLiveCharacters) {
  EXPECT_EQ(FindNpcByEvent(0), nullptr) << "free slots are zero, event 0 included";
  EXPECT_EQ(FindNpcByEvent(1000), nullptr);
  Npc& gone = Spawn(NpcHopper, 2, 2, DirLeft, 20);
  gone.eventId = 1000;
  gone.status = 0;
  EXPECT_EQ(FindNpcByEvent(1000), nullptr) << "a freed slot keeps its old event";
  Npc& live = Spawn(NpcHopper, 3, 2, DirLeft, 30);
  live.eventId = 1000;
  EXPECT_EQ(FindNpcByEvent(1000), &live);
}

// Nothing is written past the last slot: a full array drops every kind of spawn.
TEST_F(FrameworkTest, AFullArrayDropsEverySpawn) {
  for (int i = 0; i < kNpcCount; ++i) {
    ASSERT_NE(SpawnNpc(NpcHopper, Tiles(2), Tiles(2), 0, 0, DirLeft, nullptr, 0), nullptr) << i;
  }
  const Npc last = Npcs[kNpcCount - 1];
  EXPECT_EQ(SpawnNpc(NpcHopper, 0, 0, 0, 0, DirLeft, nullptr, 0), nullptr);
  EXPECT_EQ(SpawnChild(NpcSmoke, 0, 0, 0, 0, DirLeft, &Npcs[3], 511), nullptr);
  EXPECT_EQ(SpawnNpc(NpcHopper, 0, 0, 0, 0, DirLeft, nullptr, kNpcCount), nullptr);
  EXPECT_EQ(SpawnNpc(NpcHopper, 0, 0, 0, 0, DirLeft, nullptr, 100000), nullptr);
  SpawnSmoke(0, 0, Pixels(8), 12);
  PuffSmoke(Npcs[0], 4);
  SpawnExpDrop(0, 0, 50);
  EXPECT_FALSE(SpawnHeartDrop(0, 0, 2));
  EXPECT_EQ(LiveOfType(NpcHopper), kNpcCount);
  EXPECT_EQ(Npcs[kNpcCount - 1].generation, last.generation);
  // The last slot alone free: a search from it finds it.
  Npcs[kNpcCount - 1].status = 0;
  EXPECT_EQ(SpawnNpc(NpcSmoke, 0, 0, 0, 0, DirLeft, nullptr, kNpcCount - 1), &Npcs[kNpcCount - 1]);
}

void DirtyPlayState() {
  for (Npc& n : Npcs) n.status = NpcAlive;
  for (Npc& part : Boss) {
    part.status = NpcAlive;
    part.life = 7;
  }
  SharedTargetPoint = {11, 12};
  CompanionTargetPoint = {13, 14, 90};
  DefeatedMinionCount = 3;
  SpawnCaret(0, 0, CaretBlastFlash, DirLeft);
  int32_t x = 0, y = 0;
  ShowDamageNumber(&x, &y, -5);
  Stars[1].x = 12345;
  WaterLevel = 99;
}

bool PlayStateIsClear() {
  for (const Npc& n : Npcs) {
    if (n.status != 0) return false;
  }
  for (const Npc& part : Boss) {
    if (part.status != 0 || part.life != 0) return false;
  }
  for (const Caret& c : Carets) {
    if (c.status != 0) return false;
  }
  for (const DamageNumber& d : DamageNumbers) {
    if (d.active) return false;
  }
  for (const Caret& s : Stars) {
    if (s.x != GamePlayer.x || s.y != GamePlayer.y) return false;
  }
  return SharedTargetPoint.x == 0 && SharedTargetPoint.y == 0 && CompanionTargetPoint.x == 0 &&
         CompanionTargetPoint.y == 0 && CompanionTargetPoint.timer == 0 &&
         DefeatedMinionCount == 0 && WaterLevel == kWaterLevelReset;
}

TEST_F(FrameworkTest, ResetPlayStateClearsEveryPlayGlobal) {
  DirtyPlayState();
  ASSERT_FALSE(PlayStateIsClear());
  SeedRandom(4242);
  const uint32_t random = RandomState();
  ResetPlayState();
  EXPECT_TRUE(PlayStateIsClear());
  EXPECT_EQ(RandomState(), random) << "the game's random sequence goes on unchanged";
}

// A new game keeps nothing of the world of a game before it: only the new stage's characters.
TEST_F(FrameworkTest, ANewGameStartsFromAClearWorld) {
  WriteModeStages(home_);
  // The surfaces a stage transfer loads into.
  ASSERT_TRUE(MakeGenericSurface(256, 256, SurfTileset, false));
  ASSERT_TRUE(MakeGenericSurface(160, 16, SurfMapName, false));
  for (int id : {SurfStageNpc2, SurfBackground}) {
    ASSERT_TRUE(MakeGenericSurface(320, 240, id, false)) << id;
  }
  DirtyPlayState();
  ASSERT_TRUE(StartNewGame());
  EXPECT_EQ(LiveCount(), 0) << "the start stage of the fixture places nobody";
  // The start stage has no boss: part 0 alone, of slot 0, with nothing of the old parts.
  EXPECT_EQ(Boss[0].status, NpcAlive);
  EXPECT_EQ(Boss[0].type, 0);
  EXPECT_EQ(Boss[0].life, 0);
  for (int i = 1; i < kBossPartCount; ++i) EXPECT_EQ(Boss[i].status, 0) << i;
  EXPECT_EQ(SharedTargetPoint.x, 0);
  EXPECT_EQ(SharedTargetPoint.y, 0);
  EXPECT_EQ(CompanionTargetPoint.timer, 0);
  EXPECT_EQ(DefeatedMinionCount, 0);
  EXPECT_EQ(DamageNumbersShown(), 0);
}

}  // namespace

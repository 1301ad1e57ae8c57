// The character array: spawning, placement from the entity file, the passes' order, and the
// operations the script commands use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "npc/npc_table.h"
#include "npc/routines.h"
#include "player/player.h"
#include "script/flags.h"
#include "support/game_data.h"
#include "world/camera.h"

namespace {

using ManagerTest = NpcTest;

TEST_F(ManagerTest, SpawnTakesTheFirstFreeSlotFromItsStart) {
  Npcs[256].status = NpcDeathPending;  // any status byte at all counts as taken
  Npcs[257].status = NpcAlive;
  SpawnNpc(NpcBarrier, 5, 6, 0, 0, 0, nullptr, 256);
  EXPECT_EQ(Npcs[258].type, NpcBarrier);
  EXPECT_EQ(Npcs[258].status, NpcAlive);
  EXPECT_EQ(Npcs[0].status, 0) << "a search never goes below its start";

  // A full array drops the request; so does a search starting past the end.
  for (int i = 300; i < kNpcCount; ++i) Npcs[i].status = NpcAlive;
  for (int i = 259; i < 300; ++i) Npcs[i].status = NpcAlive;
  SpawnNpc(NpcBarrier, 0, 0, 0, 0, 0, nullptr, 256);
  EXPECT_EQ(LiveOfType(NpcBarrier), 1);
  SpawnNpc(NpcBarrier, 0, 0, 0, 0, 0, nullptr, kNpcCount);
  EXPECT_EQ(LiveOfType(NpcBarrier), 1);
  // A negative start searches from 0.
  SpawnNpc(NpcBarrier, 0, 0, 0, 0, 0, nullptr, -5);
  EXPECT_EQ(Npcs[0].type, NpcBarrier);
}

TEST_F(ManagerTest, SpawnRefusesTypesWithoutARoutineOrRow) {
  for (int type : {-1, 361, 400, 70000}) {
    SpawnNpc(type, 0, 0, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(LiveCount(), 0) << type;
  }
  FreeNpcTypeTable();
  SpawnNpc(NpcHopper, 0, 0, 0, 0, 0, nullptr, 0);
  EXPECT_EQ(LiveCount(), 0) << "without a table no type can be made";
}

class EntityFileTest : public NpcTest {
 protected:
  bool LoadRows(const std::vector<PlacedEntity>& rows) {
    WriteEntityRows(home_, "Test", rows);
    return LoadEntityFile("stage\\Test.pxe");
  }
};

TEST_F(EntityFileTest, PlacesRowsFromSlot170WithTheirFlags) {
  NpcTypeInfo faces_right = Row(30);
  faces_right.traits = TraitFaceRight | TraitShootable;
  faces_right.exp = 7;
  SetRow(30, faces_right);
  SetFlag(11);
  Npcs[3].status = NpcAlive;  // replaced like everything else
  const std::vector<PlacedEntity> rows = {
      {2, 3, 0, 100, 13, 0},                          // plain
      {4, 5, 11, 101, 13, TraitAppearWhenFlagSet},    // flag 11 set: appears
      {4, 5, 12, 102, 13, TraitAppearWhenFlagSet},    // flag 12 clear: slot left free
      {4, 5, 11, 103, 13, TraitAppearWhenFlagClear},  // flag 11 set: slot left free
      {4, 5, 12, 104, 13, TraitAppearWhenFlagClear | TraitFaceRight},  // appears, facing right
      {6, 7, 0, 105, 30, 0},   // right-facing only in its type's traits: faces left
      {6, 7, 0, 106, 361, 0},  // no such type: its slot stays free
      {-1, 8, 0, 107, 13, 0},
  };
  ASSERT_TRUE(LoadRows(rows));
  EXPECT_EQ(Npcs[3].status, 0);
  const Npc& a = Npcs[170];
  EXPECT_EQ(a.status, NpcAlive);
  EXPECT_EQ(a.x, 2 * kTile);
  EXPECT_EQ(a.y, 3 * kTile);
  EXPECT_EQ(a.eventId, 100);
  EXPECT_EQ(a.direction, DirLeft);
  EXPECT_EQ(Npcs[171].status, NpcAlive);
  EXPECT_EQ(Npcs[171].flagId, 11);
  EXPECT_EQ(Npcs[172].status, 0);
  EXPECT_EQ(Npcs[173].status, 0);
  EXPECT_EQ(Npcs[174].status, NpcAlive);
  EXPECT_EQ(Npcs[174].direction, DirRight);
  const Npc& f = Npcs[175];
  EXPECT_EQ(f.direction, DirLeft);
  EXPECT_EQ(f.traits, TraitFaceRight | TraitShootable) << "row and type traits combined";
  EXPECT_EQ(f.exp, 7);
  EXPECT_EQ(Npcs[176].status, 0);
  EXPECT_EQ(Npcs[177].status, NpcAlive) << "the rows after a refused one still load";
  EXPECT_EQ(Npcs[177].x, -kTile);
  EXPECT_EQ(LiveCount(), 5);
  // A slot left free may be reused by a later spawn from 0.
  SpawnNpc(NpcBarrier, 0, 0, 0, 0, 0, nullptr, 172);
  EXPECT_EQ(Npcs[172].status, NpcAlive);
}

// Rows beyond slot 511 are dropped; a negative count places nothing; count 0 clears.
TEST_F(EntityFileTest, PlacesOnlyTheRowsThatFit) {
  std::vector<PlacedEntity> rows(400, PlacedEntity{1, 1, 0, 0, 13, 0});
  for (size_t k = 0; k < rows.size(); ++k) rows[k].eventId = static_cast<int16_t>(k);
  ASSERT_TRUE(LoadRows(rows));
  EXPECT_EQ(LiveCount(), kNpcCount - kPlacedNpcFirstSlot);
  EXPECT_EQ(Npcs[511].eventId, 341);
  EXPECT_FALSE(NpcWithEventExists(342));

  // A header claiming -5 rows.
  home_.Write("data/stage/Neg.pxe", std::string("PXE\0\xFB\xFF\xFF\xFF", 8));
  ASSERT_TRUE(LoadEntityFile("stage\\Neg.pxe"));
  EXPECT_EQ(LiveCount(), 0);

  Npcs[5].status = NpcAlive;
  ASSERT_TRUE(LoadRows({}));
  EXPECT_EQ(LiveCount(), 0);
}

TEST_F(EntityFileTest, ABrokenFileLeavesTheCharactersAlone) {
  Npcs[9].status = NpcAlive;
  Npcs[9].type = 13;
  EXPECT_FALSE(LoadEntityFile("stage\\Missing.pxe"));
  home_.Write("data/stage/Tag.pxe", std::string("PXM\0\0\0\0\0", 8));
  EXPECT_FALSE(LoadEntityFile("stage\\Tag.pxe"));
  // Two rows declared, one there.
  std::string cut("PXE\0\x02\0\0\0", 8);
  cut.append(12, '\0');
  home_.Write("data/stage/Cut.pxe", cut);
  EXPECT_FALSE(LoadEntityFile("stage\\Cut.pxe"));
  EXPECT_EQ(Npcs[9].status, NpcAlive);
  EXPECT_EQ(LiveCount(), 1);
}

// A character spawned later in the pass into a higher slot runs in the same pass; one spawned
// into a lower slot first runs next frame. Shake counts down after the routine.
TEST_F(ManagerTest, ActNpcsRunsSlotsInOrder) {
  Npc& low =
      Spawn(NpcDeathMarker, 1, 1, DirLeft, 10);  // death markers count their frames in counter1
  Npc& high = Spawn(NpcDeathMarker, 1, 1, DirLeft, 300);
  Npc& shaken = Spawn(NpcBarrier, 1, 1, DirLeft, 20);
  shaken.shake = 2;
  ActNpcs();
  EXPECT_EQ(low.counter1, 1);
  EXPECT_EQ(high.counter1, 1);
  EXPECT_EQ(shaken.shake, 1);
  Npc& later_low = Spawn(NpcDeathMarker, 2, 2, DirLeft, 5);
  Npc& later_high = Spawn(NpcDeathMarker, 2, 2, DirLeft, 400);
  later_low.counter1 = 0;
  later_high.counter1 = 0;
  ActNpcs();
  EXPECT_EQ(later_low.counter1, 1);
  EXPECT_EQ(later_high.counter1, 1);
  EXPECT_EQ(shaken.shake, 0);
}

// Every type of the table has a routine of its own: none is left to the placeholder, which
// leaves a character exactly as it was.
TEST_F(ManagerTest, EveryTypeHasAWrittenRoutineAndThePlaceholderLeavesACharacterAlone) {
  for (int type = 0; type < static_cast<int>(kNpcTypeCount); ++type) {
    EXPECT_NE(NpcRoutineTable[type], nullptr) << type;
    EXPECT_NE(NpcRoutineTable[type], &ActNpcPending) << "type " << type << " has no routine";
  }
  ClearNpcs();
  Npc& n = Spawn(NpcHopper, 3, 3);
  n.vx = 100;
  const Npc before = n;
  ActNpcPending(n);
  EXPECT_EQ(n.x, before.x);
  EXPECT_EQ(n.vx, before.vx);
  EXPECT_EQ(n.state, 0);
  EXPECT_EQ(n.status, NpcAlive);
  Npc wild = {};
  wild.type = 5000;
  RunNpcRoutine(wild);  // a type outside the table runs nothing
  EXPECT_EQ(wild.state, 0);
}

TEST_F(ManagerTest, ChangeTypeRetypesEveryCharacterWithTheEvent) {
  Npc& a = Spawn(NpcBarrier, 1, 1, DirLeft, 10);
  Npc& b = Spawn(NpcBarrier, 2, 1, DirLeft, 20);
  Npc& other = Spawn(NpcBarrier, 3, 1, DirLeft, 30);
  a.eventId = b.eventId = 500;
  other.eventId = 501;
  a.traits = 0xFFFF;
  a.state = 7;
  a.stateTimer = a.animTimer = a.animFrame = a.counter1 = a.counter2 = 9;
  a.vx = a.vy = 50;
  a.targetX = 1234;
  GamePlayer.x = 10 * kTile;
  ChangeNpcType(500, 3, kNpcFacePlayer);
  // Type 3's table traits (ignore the map) join the kept placement bits 0x0100-0x4000.
  EXPECT_EQ(a.type, NpcDeathMarker);
  EXPECT_EQ(a.traits, 0x7F00 | TraitIgnoreMap);
  EXPECT_EQ(a.vx, 0);
  EXPECT_EQ(a.animFrame, 0);
  EXPECT_EQ(a.targetX, 1234) << "what the retype does not name is kept";
  EXPECT_EQ(a.direction, DirRight) << "left of the player: faces him";
  EXPECT_EQ(a.counter1, 1) << "the new routine ran once at once";
  EXPECT_EQ(b.type, NpcDeathMarker);
  EXPECT_EQ(other.type, NpcBarrier);

  ChangeNpcTypeInteractive(501, 13, 2);
  EXPECT_EQ(other.traits & TraitInteractive, TraitInteractive);
  EXPECT_EQ(other.direction, 2);
  ChangeNpcType(501, 999, 0);
  EXPECT_EQ(other.type, NpcBarrier) << "an unknown type changes nothing";
}

TEST_F(ManagerTest, StateAndMoveTouchOnlyTheLowestSlotWithTheEvent) {
  Npc& a = Spawn(NpcBarrier, 1, 1, DirLeft, 10);
  Npc& b = Spawn(NpcBarrier, 2, 1, DirRight, 20);
  a.eventId = b.eventId = 600;
  SetNpcState(600, 10, kNpcKeepDirection);
  EXPECT_EQ(a.state, 10);
  EXPECT_EQ(b.state, 0);
  EXPECT_EQ(a.direction, DirLeft);
  GamePlayer.x = 0;
  MoveNpc(600, 5 * kTile, 6 * kTile, kNpcFacePlayer);
  EXPECT_EQ(a.x, 5 * kTile);
  EXPECT_EQ(a.y, 6 * kTile);
  EXPECT_EQ(a.direction, DirLeft) << "at or right of the player it faces left";
  EXPECT_EQ(b.x, 2 * kTile);
  a.status = 0;
  SetNpcState(600, 20, 1);
  EXPECT_EQ(b.state, 20) << "only live characters count";
  EXPECT_EQ(b.direction, 1);
}

TEST_F(ManagerTest, DeletingSetsFlagsAndOnlyTheTypeVersionSmokes) {
  NpcTypeInfo big = Row(13);
  big.size = 2;
  big.deathSound = SoundEnemyDefeated;
  SetRow(13, big);
  Npc& a = Spawn(NpcBarrier, 4, 4, DirLeft, 10);
  Npc& b = Spawn(NpcBarrier, 5, 4, DirLeft, 20);
  Npc& c = Spawn(NpcDroppedItem, 6, 4, DirLeft, 30);
  a.flagId = 100;
  b.flagId = 101;
  c.eventId = 700;
  c.flagId = 102;
  DeleteNpcsByEvent(700);
  EXPECT_EQ(c.status, 0);
  EXPECT_TRUE(GetFlag(102));
  EXPECT_EQ(LiveOfType(NpcSmoke), 0) << "no effects";
  Silence();
  DeleteNpcsByType(13, true);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(b.status, 0);
  EXPECT_TRUE(GetFlag(100) && GetFlag(101));
  EXPECT_EQ(LiveOfType(NpcSmoke), 16) << "size 2: eight puffs each";
  EXPECT_EQ(CaretsOfType(12), 2);
  EXPECT_TRUE(Started(SoundEnemyDefeated));
  Spawn(NpcBarrier, 4, 4);
  DeleteNpcsByType(13, false);
  EXPECT_EQ(LiveOfType(NpcBarrier), 0);
  EXPECT_EQ(LiveOfType(NpcSmoke), 16);
}

TEST_F(ManagerTest, ExistenceTestsSeeOnlyLiveCharacters) {
  Npc& a = Spawn(NpcComputer, 1, 1);
  a.eventId = 800;
  EXPECT_TRUE(NpcWithEventExists(800));
  EXPECT_TRUE(NpcOfTypeExists(20));
  EXPECT_FALSE(NpcWithEventExists(801));
  a.status = 0;
  EXPECT_FALSE(NpcWithEventExists(800));
  EXPECT_FALSE(NpcOfTypeExists(20));
  // The slot searches of the camera and the player's facing take used and free slots alike.
  EXPECT_EQ(FindNpcSlotByEvent(800), &a);
}

TEST_F(ManagerTest, CameraAndFacingFindTheSlotByEvent) {
  Npc& a = Spawn(NpcComputer, 30, 2, DirLeft, 40);
  a.eventId = 900;
  a.status = 0;  // free slots count too
  FollowPlayer(16);
  FollowNpc(900, 4);
  EXPECT_EQ(GameCamera.targetX, &a.x);
  EXPECT_EQ(GameCamera.wait, 4);
  FollowNpc(901, 8);
  EXPECT_EQ(GameCamera.targetX, &a.x) << "no slot with the event: the target stays";

  GamePlayer.x = 10 * kTile;
  GamePlayer.direction = DirLeft;
  GamePlayer.vx = 300;
  SetPlayerFacing(900 % 256);  // the code is 8 bits: 900 reads as 132
  EXPECT_EQ(GamePlayer.direction, DirLeft) << "no slot carries 132";
  EXPECT_EQ(GamePlayer.vx, 300);
  a.eventId = 132;
  SetPlayerFacing(132);
  EXPECT_EQ(GamePlayer.direction, DirRight) << "the character is to his right";
  EXPECT_EQ(GamePlayer.vx, 0);
}

TEST_F(ManagerTest, HopAwayThrowsThePlayerOffTheCharacter) {
  struct Case {
    int32_t code;
    int32_t npc_x;  // tiles; the player stands at tile 10
    int32_t direction, vx;
  };
  const Case cases[] = {
      {0, 0, DirLeft, 0x200},      {2, 0, DirRight, -0x200},    {950, 5, DirLeft, 0x200},
      {950, 15, DirRight, -0x200}, {950, 10, DirRight, -0x200},  // level counts as right
  };
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(NpcComputer, c.npc_x, 5);
    n.eventId = 950;
    InitPlayer();
    GamePlayer.x = 10 * kTile;
    GamePlayer.status |= StatusInspecting;
    HopPlayerAwayFromNpc(c.code);
    EXPECT_EQ(GamePlayer.vy, -0x200) << c.code;
    EXPECT_FALSE(GamePlayer.status & StatusInspecting);
    EXPECT_EQ(GamePlayer.direction, c.direction) << c.code << " " << c.npc_x;
    EXPECT_EQ(GamePlayer.vx, c.vx) << c.code << " " << c.npc_x;
  }
  InitPlayer();
  GamePlayer.direction = DirRight;
  HopPlayerAwayFromNpc(951);
  EXPECT_EQ(GamePlayer.vy, -0x200) << "the hop itself happens without a character";
  EXPECT_EQ(GamePlayer.vx, 0);
  EXPECT_EQ(GamePlayer.direction, DirRight);
}

}  // namespace

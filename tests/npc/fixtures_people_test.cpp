// The fixtures and people the first stages place: doors, signs, chests, the save point, the
// refill station, the teleporter and its light, the villagers, the idler and the four-frame
// prop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/layout.h"
#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "player/player.h"
#include "script/script.h"

namespace {

using FixturesPeopleTest = NpcTest;

bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const Rect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom);
  return text;
}

// A room with a floor at row 18, far from the player.
const TextMap kRoom = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "####################"};

void PutPlayerAway() {
  GamePlayer.x = 200 * kTile;
  GamePlayer.y = 200 * kTile;
}

TEST_F(FixturesPeopleTest, PicturesFollowTheFacing) {
  struct Case {
    int type;
    Rect left, right;
  };
  const Case cases[] = {
      {18, layout::npcsym::Door(0), layout::npcsym::Door(1)},
      {39, layout::npcsym::Sign(0), layout::npcsym::Sign(1)},
      {40, layout::npcregu::ElderLeft(0), layout::npcregu::ElderRight(0)},
      {55, layout::npcregu::LampGirlLeft(0), layout::npcregu::LampGirlRight(0)},
      {74, layout::npcregu::DiggerLeft(0), layout::npcregu::DiggerRight(0)},
      {77, layout::npcregu::WandererStandLeft, layout::npcregu::WandererStandRight},
      {70, layout::stage::SpiritLeft(0), layout::stage::SpiritRight(0)},
  };
  SetMap(kRoom);
  PutPlayerAway();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& left = Spawn(c.type, 3, 17, DirLeft, 0);
    Npc& right = Spawn(c.type, 6, 17, DirRight, 1);
    NpcFrame();
    EXPECT_TRUE(Same(left.spriteRect, c.left)) << c.type << " " << Show(left.spriteRect);
    EXPECT_TRUE(Same(right.spriteRect, c.right)) << c.type << " " << Show(right.spriteRect);
  }
}

// State 1 (the door's event opening it) puffs four smoke and returns to rest.
TEST_F(FixturesPeopleTest, AnOpeningDoorPuffsSmokeOnceAndComesToRest) {
  SetMap(kRoom);
  Npc& door = Spawn(NpcDoor, 5, 17);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 0) << "a door at rest makes no smoke";
  door.state = 1;
  NpcFrame();
  EXPECT_EQ(door.state, 0);
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
  for (const Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcSmoke) {
      EXPECT_LE(std::abs(n.x - door.x), 12 * kPx);
      EXPECT_LE(std::abs(n.y - door.y), 12 * kPx);
    }
  }
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 4) << "no more puffs until it is opened again";
  EXPECT_TRUE(Same(door.spriteRect, layout::npcsym::Door(0)));
}

// The chest, the save point and the refill station fall with gravity 64, capped at 1535, and
// come to rest on the floor; the door, the sign and the open chest stay where they are put.
TEST_F(FixturesPeopleTest, FixturesFallWithGravity64) {
  SetMap(kRoom);
  PutPlayerAway();
  for (int type : {15, 16, 17}) {
    ClearNpcs();
    Npc& n = Spawn(type, 5, 1);
    NpcFrame();
    EXPECT_EQ(n.vy, 64) << type;
    EXPECT_EQ(n.y, kTile + 64) << type;
    int32_t top_speed = 0;
    for (int i = 0; i < 120; ++i) {
      NpcFrame();
      top_speed = std::max(top_speed, n.vy);
    }
    EXPECT_EQ(top_speed, 1535) << type;
    EXPECT_TRUE(n.hitFlags & HitFloor) << type;
    EXPECT_EQ(n.y + n.hitBox.bottom, 17 * kTile + 8 * kPx) << type << ": resting on the floor";
  }
  for (int type : {18, 39, 21}) {
    ClearNpcs();
    Npc& n = Spawn(type, 5, 1);
    NpcFrames(10);
    EXPECT_EQ(n.y, kTile) << type;
  }
}

// Created facing right (brought in by a script) the chest and the save point hop up out of
// four puffs; facing left they simply drop.
TEST_F(FixturesPeopleTest, CreatedFacingRightTheyHopInWithSmoke) {
  SetMap(kRoom);
  PutPlayerAway();
  for (int type : {15, 16}) {
    ClearNpcs();
    Npc& hopping = Spawn(type, 5, 17, DirRight);
    NpcFrame();
    EXPECT_EQ(hopping.vy, -512 + 64) << type;
    EXPECT_LT(hopping.y, 17 * kTile) << type;
    EXPECT_EQ(LiveOfType(NpcSmoke), 4) << type;

    ClearNpcs();
    Npc& dropped = Spawn(type, 5, 17, DirLeft);
    NpcFrame();
    EXPECT_GE(dropped.vy, 0) << type;
    EXPECT_EQ(LiveOfType(NpcSmoke), 0) << type;
  }
}

// A save point hopping in cannot be inspected until it lands; then the player can use it.
TEST_F(FixturesPeopleTest, AHoppingSavePointAnswersOnlyOnceItHasLanded) {
  LoadEvents("#0200\r\n<END\r\n");
  SetMap(kRoom);
  PlaceAt(5, 17);
  Settle();
  NpcTypeInfo row = Row(16);
  row.traits = TraitInteractive;
  SetRow(16, row);
  SpawnNpc(NpcSavePoint, GamePlayer.x, 17 * kTile, 0, 0, DirRight, nullptr, 0);
  Npc& save = Npcs[0];
  save.eventId = 200;

  Frame(Down());
  EXPECT_FALSE(save.traits & TraitInteractive);
  EXPECT_EQ(RunningEvent(), -1) << "not while it hops in";
  int frames = 1;
  while (!(save.traits & TraitInteractive) && frames < 60) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(save.traits & TraitInteractive) << "it lands";
  EXPECT_GT(frames, 10) << "up and down again at -512 with gravity 64";
  Frame();
  GamePlayer.status &= static_cast<uint8_t>(~StatusInspecting);
  Frame(Down());
  EXPECT_EQ(RunningEvent(), 200);

  // One placed facing left answers from the start.
  StopScript();
  ClearNpcs();
  Npc& placed = Spawn(NpcSavePoint, 9, 17, DirLeft);
  NpcFrame();
  EXPECT_TRUE(placed.traits & TraitInteractive);
}

// A closed chest sparkles now and then: frame 1 for 3 frames, frame 2 for 3, then closed.
TEST_F(FixturesPeopleTest, AClosedChestSparklesAtRandom) {
  SetMap(kRoom);
  Npc& chest = Spawn(NpcChestClosed, 5, 17);
  std::string shown;
  for (int i = 0; i < 3000; ++i) {
    NpcFrame();
    int frame = -1;
    for (int f = 0; f < layout::npcsym::kChestClosedCount; ++f) {
      if (Same(chest.spriteRect, layout::npcsym::ChestClosed(f))) frame = f;
    }
    ASSERT_GE(frame, 0) << Show(chest.spriteRect);
    shown += static_cast<char>('0' + frame);
  }
  size_t sparkles = 0;
  for (size_t at = shown.find('1'); at != std::string::npos; at = shown.find('1', at + 6)) {
    EXPECT_EQ(shown.substr(at, 7).substr(0, 6), "111222") << at;
    ++sparkles;
  }
  EXPECT_GT(sparkles, 20u) << "about one idle frame in 31 starts one";
  EXPECT_LT(sparkles, 300u);
}

// The refill station's spells, 16 to 64 frames each: idle, blinking lit every other frame,
// or shining; every kind turns up.
TEST_F(FixturesPeopleTest, TheRefillStationFlickersInSpells) {
  SetMap(kRoom);
  Npc& station = Spawn(NpcRefillStation, 5, 17);
  std::vector<std::string> spells;
  int32_t last_timer = -1;
  for (int i = 0; i < 5000; ++i) {
    NpcFrame();
    const bool lit = Same(station.spriteRect, layout::npcsym::Refill(1));
    ASSERT_TRUE(lit || Same(station.spriteRect, layout::npcsym::Refill(0)))
        << Show(station.spriteRect);
    // A new spell draws a fresh timer, which then counts down by one a frame.
    if (last_timer <= 0 || station.stateTimer != last_timer - 1) spells.emplace_back();
    spells.back() += lit ? '1' : '0';
    last_timer = station.stateTimer;
  }
  spells.pop_back();  // the last may be cut short
  int idle = 0, blinking = 0, shining = 0;
  for (const std::string& s : spells) {
    EXPECT_GE(s.size(), 16u) << s;
    EXPECT_LE(s.size(), 64u) << s;
    if (s.find('1') == std::string::npos) {
      ++idle;
    } else if (s.find('0') == std::string::npos) {
      ++shining;
    } else {
      ++blinking;
      for (size_t i = 1; i < s.size(); ++i) ASSERT_NE(s[i], s[i - 1]) << s;
    }
  }
  EXPECT_GT(idle, 0);
  EXPECT_GT(blinking, 0);
  EXPECT_GT(shining, 0);
  EXPECT_GT(blinking, shining) << "15 draws in 31 blink, 6 shine";
}

// The elder and the lamp-girl turn to a player within 32 px; the digger and the wanderer
// keep their facing.
TEST_F(FixturesPeopleTest, VillagersTurnToAPlayerWithin32Pixels) {
  struct Case {
    int type;
    bool turns;
  };
  SetMap(kRoom);
  for (const Case& c : {Case{40, true}, Case{55, true}, Case{74, false}, Case{77, false}}) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 5, 17, DirLeft);
    GamePlayer.y = n.y;
    GamePlayer.x = n.x + 40 * kPx;
    NpcFrames(3);
    EXPECT_EQ(n.direction, DirLeft) << c.type << ": 40 px is too far";
    GamePlayer.x = n.x + 31 * kPx;
    NpcFrames(3);
    EXPECT_EQ(n.direction, c.turns ? DirRight : DirLeft) << c.type;
    GamePlayer.x = n.x - 31 * kPx;
    NpcFrames(3);
    EXPECT_EQ(n.direction, DirLeft) << c.type;
    GamePlayer.x = n.x + 8 * kPx;
    GamePlayer.y = n.y - 40 * kPx;
    NpcFrames(3);
    EXPECT_EQ(n.direction, DirLeft) << c.type << ": 40 px above is too far";
  }
}

// Set walking by its script, a villager walks at 512 along its facing through its walk
// frames, 4 ticks each, cycling the walking cells its art has; set idle it stops.
TEST_F(FixturesPeopleTest, ScriptedVillagersWalkAt512) {
  struct Case {
    int type;
    int walk_state;
    int steps;
    Rect (*left)(int);
    int first_walk_cell;
  };
  const Case cases[] = {{40, 3, 6, layout::npcregu::ElderLeft, 2},
                        {55, 3, 5, layout::npcregu::LampGirlLeft, 1},
                        {74, 8, 6, layout::npcregu::DiggerLeft, 1}};
  SetMap(kRoom);
  PutPlayerAway();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 12, 17, DirLeft);
    NpcFrames(2);
    n.state = c.walk_state;
    std::vector<int32_t> frames;
    for (int i = 0; i < 4 * c.steps * 2; ++i) {
      const int32_t x = n.x;
      NpcFrame();
      EXPECT_EQ(n.x - x, -512) << c.type << " frame " << i;
      frames.push_back(n.animFrame);
      const Rect want = c.left(c.first_walk_cell + (n.animFrame - 2) % 2);
      EXPECT_TRUE(Same(n.spriteRect, want)) << c.type << " " << Show(n.spriteRect);
    }
    // Each walk frame 4 ticks, the cycle `steps` frames long.
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i], 2 + static_cast<int32_t>(i / 4) % c.steps) << c.type << " " << i;
    }
    n.state = 1;
    const int32_t x = n.x;
    NpcFrames(2);
    EXPECT_EQ(n.x, x) << c.type << ": idle again, it stands";
  }
}

// Only the digger (type 74) falls; the elder's and the lamp-girl's walks keep their height.
TEST_F(FixturesPeopleTest, OnlyTheDiggerFalls) {
  SetMap(kRoom);
  PutPlayerAway();
  for (int type : {40, 55, 74, 77}) {
    ClearNpcs();
    Npc& n = Spawn(type, 5, 5);
    NpcFrames(5);
    if (type == 74) {
      EXPECT_GT(n.y, 5 * kTile) << type;
    } else {
      EXPECT_EQ(n.y, 5 * kTile) << type;
    }
  }
}

// Idle people blink now and then: the blink picture for exactly 8 frames, by facing.
TEST_F(FixturesPeopleTest, BlinksHappenAndEnd) {
  struct Case {
    int type;
    int direction;
    Rect stand, blink;
  };
  const Case cases[] = {
      {40, DirLeft, layout::npcregu::ElderLeft(0), layout::npcregu::ElderLeft(1)},
      {40, DirRight, layout::npcregu::ElderRight(0), layout::npcregu::ElderRight(1)},
      {55, DirLeft, layout::npcregu::LampGirlLeft(0), layout::npcregu::LampGirlBlinkLeft},
      {55, DirRight, layout::npcregu::LampGirlRight(0), layout::npcregu::LampGirlBlinkRight},
      {74, DirLeft, layout::npcregu::DiggerLeft(0), layout::npcregu::DiggerBlinkLeft},
      {74, DirRight, layout::npcregu::DiggerRight(0), layout::npcregu::DiggerBlinkRight},
      {77, DirLeft, layout::npcregu::WandererStandLeft, layout::npcregu::WandererBlinkLeft},
      {77, DirRight, layout::npcregu::WandererStandRight, layout::npcregu::WandererBlinkRight},
  };
  SetMap(kRoom);
  PutPlayerAway();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 5, 17, c.direction);
    std::string shown;
    for (int i = 0; i < 3000; ++i) {
      NpcFrame();
      const bool blink = Same(n.spriteRect, c.blink);
      ASSERT_TRUE(blink || Same(n.spriteRect, c.stand)) << c.type << " " << Show(n.spriteRect);
      shown += blink ? 'b' : '.';
    }
    size_t blinks = 0;
    // A blink starting in the last few frames is cut short by the end of the run.
    for (size_t at = shown.find(".b"); at != std::string::npos && at + 10 <= shown.size();
         at = shown.find(".b", at + 1)) {
      EXPECT_EQ(shown.substr(at, 10), ".bbbbbbbb.") << c.type << " at " << at;
      ++blinks;
    }
    EXPECT_GT(blinks, 5u) << c.type << ": about one idle frame in 121 starts one";
    EXPECT_LT(blinks, 100u) << c.type;
  }
}

// The marrow spirit loops its four frames, 4 ticks each.
TEST_F(FixturesPeopleTest, TheFourFramePropLoopsFourTicksAFrame) {
  SetMap(kRoom);
  Npc& n = Spawn(NpcFourFrameProp, 5, 10, DirRight);
  for (int i = 0; i < 40; ++i) {
    NpcFrame();
    const int frame = ((i + 1) / 4) % 4;
    EXPECT_TRUE(Same(n.spriteRect, layout::stage::SpiritRight(frame))) << i;
  }
  EXPECT_EQ(n.y, 10 * kTile) << "it floats";
}

// Created facing right, the open chest and the placeholder sit one tile lower.
TEST_F(FixturesPeopleTest, CreatedFacingRightSomeFixturesSitATileLower) {
  SetMap(kRoom);
  for (int type : {21, 0}) {
    ClearNpcs();
    Npc& left = Spawn(type, 3, 5, DirLeft, 0);
    Npc& right = Spawn(type, 6, 5, DirRight, 1);
    NpcFrames(3);
    EXPECT_EQ(left.y, 5 * kTile) << type;
    EXPECT_EQ(right.y, 6 * kTile) << type << ": once only";
  }
  EXPECT_TRUE(Same(Npcs[0].spriteRect, Rect{0, 0, 16, 16})) << "the sheet's origin cell";
  ClearNpcs();
  Npc& open = Spawn(NpcChestOpen, 3, 5);
  NpcFrame();
  EXPECT_TRUE(Same(open.spriteRect, layout::npcsym::ChestOpen));
}

// The teleporter stands still at rest; while its event has it send (state 1) the doorway
// flickers dark and lit a frame each, and it comes to rest again in state 0. Its light runs
// through eight frames, one a tick.
TEST_F(FixturesPeopleTest, TeleporterFlickersWhileSendingAndItsLightCycles) {
  SetMap(kRoom);
  PutPlayerAway();
  Npc& booth = Spawn(22, 5, 17);
  Npc& light = Spawn(23, 5, 16);
  std::vector<int> booth_frames, light_frames;
  for (int f = 0; f < 10; ++f) {
    if (f == 3) booth.state = 1;
    if (f == 7) booth.state = 0;
    NpcFrame();
    booth_frames.push_back(Same(booth.spriteRect, layout::npcsym::Teleporter(1)) ? 1 : 0);
    ASSERT_TRUE(Same(booth.spriteRect, layout::npcsym::Teleporter(booth_frames.back())));
    for (int k = 0; k < 8; ++k) {
      if (Same(light.spriteRect, layout::npcsym::TeleporterLight(k))) light_frames.push_back(k);
    }
  }
  EXPECT_EQ(booth_frames, (std::vector<int>{0, 0, 0, 1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(light_frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2}));
  EXPECT_EQ(booth.y, 17 * kTile) << "it stays where it was placed";
}

}  // namespace

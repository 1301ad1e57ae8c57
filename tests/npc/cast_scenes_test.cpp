// The cutscene characters of the cast sheet, state by state as their scripts set them: Ketch,
// his brother, the digger with his pick, the Sage, the lamp-girl, Ketch arriving, the witch in
// her spell, the bubble, the witch and the Seer hovering, and the courier's double.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/flash.h"
#include "npc/cast_fixture.h"
#include "npc/idioms.h"
#include "npc/routines.h"

namespace {

using CastScenesTest = CastTest;

// ---- Ketch in the cutscenes (42) ----

// The speeds and poses his states give, two frames after the script sets them.
TEST_F(CastScenesTest, KetchWalksRunsAndPosesByState) {
  struct Case {
    int state;
    int direction;
    int32_t vx;
    const char* frame;  // "" when it is a walking cell
  };
  const Case cases[] = {
      {3, DirLeft, -512, ""},
      {3, DirRight, 512, ""},
      {30, DirLeft, -1024, ""},
      {5, DirLeft, 0, "KetchLeft(6)"},
      {6, DirRight, 0, "KetchRight(5)"},
      {7, DirLeft, 0, "KetchLeft(8)"},
      {16, DirLeft, 0, "KetchLeft(6)"},
  };
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(NpcScriptedCompanion, 9, 17, c.direction);
    NpcFrame();
    n.state = c.state;
    NpcFrames(2);
    EXPECT_EQ(n.vx, c.vx) << c.state;
    if (*c.frame != '\0') {
      EXPECT_EQ(FrameName(n), c.frame) << c.state;
    } else {
      EXPECT_NE(FrameName(n).find("Ketch"), std::string::npos) << FrameName(n);
    }
  }
}

// State 20 runs at 1024 and stops as soon as he is past the player; state 30 does not stop.
TEST_F(CastScenesTest, KetchRunningToThePlayerStopsOncePast) {
  Room();
  Npc& n = Spawn(NpcScriptedCompanion, 3, 17, DirRight);
  NpcFrame();
  PlayerAt(n, 40, 0);
  n.state = 20;
  int frames = 0;
  while (n.state != 1 && frames < 40) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(n.state, 1);
  EXPECT_GT(n.x, GamePlayer.x);
  EXPECT_LE(n.x - GamePlayer.x, 1024) << "within one frame's run of the player";
  NpcFrame();
  EXPECT_EQ(n.vx, 0);
}

// Knocked back (10): sound 50, thrown up and backwards at 512, collapsed where he lands.
TEST_F(CastScenesTest, KetchIsKnockedBackAndCollapses) {
  Room();
  Npc& n = Spawn(NpcScriptedCompanion, 9, 17, DirLeft);
  NpcFrame();
  Hush();
  n.state = 10;
  NpcFrame();
  EXPECT_TRUE(Started(SoundCollapse));
  EXPECT_EQ(n.vy, -512 + 64);
  EXPECT_EQ(n.vx, 512) << "backwards, away from his facing";
  EXPECT_EQ(FrameName(n), "KetchLeft(7)");
  UntilLanded(n);
  NpcFrame();
  EXPECT_EQ(FrameName(n), "KetchLeft(8)");
  EXPECT_EQ(n.vx, 0);
}

// State 13 looks for the character with event 501: with none it waits; then it rides on it,
// sitting on top of its box wherever it goes, until that character is gone or its slot holds
// another; then he falls off.
TEST_F(CastScenesTest, KetchRidesTheCharacterWithEvent501) {
  Room();
  Npc& ketch = Spawn(NpcScriptedCompanion, 9, 17, DirLeft, 0);
  NpcFrame();
  ketch.state = 13;
  NpcFrames(3);
  EXPECT_EQ(ketch.state, 13) << "no character with event 501 yet: nothing happens";
  EXPECT_EQ(ketch.parent, nullptr);

  Npc& mount = Spawn(NpcStaticPicture, 5, 8, DirLeft, 10);
  mount.eventId = 501;
  NpcFrame();
  EXPECT_EQ(ketch.state, 14);
  EXPECT_EQ(ketch.x, mount.x);
  EXPECT_EQ(ketch.y, mount.y - mount.hitBox.top - ketch.hitBox.bottom);
  EXPECT_EQ(FrameName(ketch), "KetchLeft(9)");
  mount.x += 5 * kTile;
  NpcFrames(2);
  EXPECT_EQ(ketch.x, mount.x) << "he goes where it goes";

  // The mount's slot freed and given to another character: he does not ride the stranger.
  mount.status = 0;
  SpawnNpc(NpcStaticPicture, 2 * kTile, 2 * kTile, 0, 0, DirLeft, nullptr, 10);
  const int32_t x = ketch.x;
  NpcFrame();
  EXPECT_EQ(ketch.state, 1);
  EXPECT_EQ(ketch.x, x);
  NpcFrames(5);
  EXPECT_GT(ketch.vy, 0) << "he falls";
}

// State 15 sends off two shards (type 257, his children) and then holds the shared target point
// 24 px left of and 8 px above himself; state 17 holds it 8 px above him.
TEST_F(CastScenesTest, KetchHoldsTheSharedTargetPoint) {
  Room();
  Npc& n = Spawn(NpcScriptedCompanion, 9, 17, DirLeft, 0);
  NpcFrames(10);
  n.state = 15;
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcShardSwarm), 2);
  for (const Npc& c : Npcs) {
    if ((c.status & NpcAlive) && c.type == NpcShardSwarm) {
      EXPECT_TRUE(ParentAlive(c));
    }
  }
  // (His y as his routine left it; the map pass then takes back the frame's gravity.)
  EXPECT_EQ(SharedTargetPoint.x, n.x - 24 * kPx);
  EXPECT_LT(std::abs(SharedTargetPoint.y - (n.y - 8 * kPx)), kPx);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcShardSwarm), 2) << "two only";
  n.state = 17;
  NpcFrame();
  EXPECT_EQ(SharedTargetPoint.x, n.x);
  EXPECT_LT(std::abs(SharedTargetPoint.y - (n.y - 8 * kPx)), kPx);
}

// ---- Ketch's brother (60) and his fight (122) ----

TEST_F(CastScenesTest, TheBrotherRunsHopsAndLiesDownToBeTalkedTo) {
  Room();
  // Idle, he turns to a player within 16 px only.
  Npc& n = Spawn(NpcScriptedRunner, 3, 17, DirLeft);
  NpcFrame();
  PlayerAt(n, 20, 0);
  NpcFrames(2);
  EXPECT_EQ(n.direction, DirLeft);
  PlayerAt(n, 15, 0);
  NpcFrames(2);
  EXPECT_EQ(n.direction, DirRight);
  PlayerAway();

  // State 3: runs at 1024, turning at the wall.
  n.direction = DirLeft;
  n.state = 3;
  NpcFrame();
  EXPECT_EQ(n.vx, -1024);
  NpcFrames(30);
  EXPECT_EQ(n.vx, 1024) << "the wall turned him";

  // State 6: small hops (vy -512) again and again, 8 frames apart on the ground.
  n.state = 6;
  std::vector<int> hops;
  for (int i = 0; i < 120; ++i) {
    const int32_t vy = n.vy;
    NpcFrame();
    if (n.vy < 0 && vy >= 0) {
      hops.push_back(i);
      EXPECT_EQ(n.vy, -512 + 64);
      EXPECT_EQ(FrameName(n), "BrotherRight(4)");
    }
  }
  ASSERT_GE(hops.size(), 4u);
  for (size_t i = 2; i < hops.size(); ++i) EXPECT_EQ(hops[i] - hops[i - 1], hops[1] - hops[0]);

  // State 10: knocked back (sound 50), then lies still and can be talked to.
  NpcFrames(30);
  n.state = 1;
  NpcFrames(20);
  Hush();
  n.state = 10;
  NpcFrame();
  EXPECT_TRUE(Started(SoundCollapse));
  EXPECT_EQ(FrameName(n), "BrotherRight(5)");
  EXPECT_FALSE(n.traits & TraitInteractive);
  UntilLanded(n);
  NpcFrame();
  EXPECT_EQ(FrameName(n), "BrotherRight(6)");
  EXPECT_TRUE(n.traits & TraitInteractive);
}

// State 10 starts the fight: life 1000, a run at the player (acceleration 64, cap 511), then a
// hop (vy -512) that makes him shootable and harmful (2). Any damage knocks him down (vy -512,
// not shootable, harmless) for 300 to 400 frames; then he fights on with his life full again.
TEST_F(CastScenesTest, TheMarrowSickBrotherFightsAndIsKnockedDown) {
  Room();
  Npc& n = Spawn(NpcBrawler, 4, 17, DirLeft);
  NpcFrame();
  EXPECT_EQ(n.contactDamage, 0);
  EXPECT_FALSE(n.traits & TraitShootable);
  PlayerAt(n, 120, 0);
  n.life = 3;
  n.state = 10;
  NpcFrame();
  EXPECT_EQ(n.life, 1000);
  EXPECT_EQ(n.direction, DirRight);
  EXPECT_EQ(n.vx, 64);
  int frames = 1;
  while (n.vy >= 0 && frames < 60) {
    const int32_t vx = n.vx;
    NpcFrame();
    ++frames;
    EXPECT_EQ(n.vx, std::min(vx + 64, 511)) << frames << ": acceleration 64, cap 511";
  }
  ASSERT_LT(n.vy, 0) << "he hops within 50 frames of running";
  EXPECT_LE(frames, 52);
  EXPECT_EQ(n.vy, -512 + 32);
  EXPECT_EQ(n.contactDamage, 2);
  EXPECT_TRUE(n.traits & TraitShootable);

  n.life = 990;  // a bullet's damage
  NpcFrame();
  EXPECT_EQ(n.vy, -512 + 32);
  EXPECT_FALSE(n.traits & TraitShootable);
  EXPECT_EQ(n.contactDamage, 0);
  int down = 1;
  while (n.life < 1000 && down < 500) {
    NpcFrame();
    ++down;
  }
  EXPECT_GE(down, 300);
  EXPECT_LE(down, 401);
  EXPECT_EQ(n.life, 1000) << "up again and fighting on";
}

// ---- The digger with his pick (61) and the pick (145) ----

TEST_F(CastScenesTest, TheDiggerHopsChargesTakesUpHisPickAndGoes) {
  Room();
  Npc& n = Spawn(NpcScriptedFighter, 9, 17, DirLeft, 0);
  NpcFrame();

  // 10: a hop forward at 512.
  n.state = 10;
  NpcFrame();
  EXPECT_EQ(n.vx, -512);
  EXPECT_LT(n.vy, 0);
  UntilLanded(n);
  NpcFrame();
  EXPECT_EQ(n.state, 1);
  EXPECT_EQ(n.vx, 0);

  // 20: his pick (type 145), made facing right, held 10 px in front of him as he faces.
  n.state = 20;
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcHeldItem), 1);
  Npc* pick = nullptr;
  for (Npc& c : Npcs) {
    if ((c.status & NpcAlive) && c.type == NpcHeldItem) pick = &c;
  }
  ASSERT_NE(pick, nullptr);
  EXPECT_TRUE(ParentAlive(*pick));
  NpcFrame();
  EXPECT_EQ(pick->x, n.x - 10 * kPx);
  EXPECT_LT(std::abs(pick->y - n.y), kPx) << "at his height (as he stood before the map pass)";
  EXPECT_EQ(FrameName(*pick), "PickLeft");
  n.counter2 = 1;
  NpcFrame();
  EXPECT_EQ(FrameName(*pick), "PickRight") << "turned the other way while counter2 is set";
  n.counter2 = 0;

  // 30: a charge at 1536 into the wall on his left: a rebound with sound 71 and four puffs.
  Hush();
  n.state = 30;
  NpcFrame();
  EXPECT_EQ(n.vx, -1536);
  int frames = 0;
  while (n.state == 31 && frames < 60) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(n.state, 32);
  EXPECT_TRUE(Started(SoundEnemyDefeated));
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
  EXPECT_EQ(n.vx, 512);
  UntilLanded(n);

  // 40: crouching (sound 29) for 100 frames, then gone in four puffs: a glint on the symbols
  // sheet is all that is left.
  ClearNpcs();
  Npc& d = Spawn(NpcScriptedFighter, 9, 17, DirLeft, 0);
  NpcFrame();
  Hush();
  d.state = 40;
  NpcFrame();
  EXPECT_TRUE(Started(SoundConfirm));
  EXPECT_EQ(FrameName(d), "DiggerPosesLeft(2)");
  NpcFrames(98);
  EXPECT_EQ(FrameName(d), "DiggerPosesLeft(2)");
  EXPECT_EQ(LiveOfType(NpcSmoke), 0);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
  EXPECT_EQ(d.surface, SurfNpcSym);
  EXPECT_EQ(FrameName(d), "PickupVanish");

  // 60: a leap to the right.
  ClearNpcs();
  Npc& l = Spawn(NpcScriptedFighter, 9, 17, DirLeft, 0);
  NpcFrame();
  l.state = 60;
  NpcFrame();
  EXPECT_EQ(l.direction, DirRight);
  EXPECT_EQ(l.vx, 512);
  EXPECT_EQ(l.vy, -1024 + 64);
}

// The pick goes with its owner: freed with it, and not handed to whatever takes the slot next.
TEST_F(CastScenesTest, ThePickVanishesWithItsOwner) {
  Room();
  for (bool reuse : {false, true}) {
    ClearNpcs();
    Npc& owner = Spawn(NpcScriptedFighter, 9, 17, DirLeft, 0);
    NpcFrame();
    owner.state = 20;
    NpcFrames(2);
    ASSERT_EQ(LiveOfType(NpcHeldItem), 1);
    owner.status = 0;
    if (reuse) SpawnNpc(NpcScriptedFighter, 3 * kTile, 3 * kTile, 0, 0, DirLeft, nullptr, 0);
    NpcFrame();
    EXPECT_EQ(LiveOfType(NpcHeldItem), 0) << reuse;
  }
}

// ---- The Sage (113, 139) ----

// State 30: 16 px right and 8 px lower, sound 29, flickering for 64 frames (two frames shown,
// two hidden) without falling, 20 frames still, then he drops and stands.
TEST_F(CastScenesTest, TheSageArrivesByTeleporter) {
  Room();
  Npc& n = Spawn(NpcScriptedNpc, 9, 15, DirLeft);
  NpcFrame();
  const int32_t x = n.x, y = n.y;
  Hush();
  n.state = 30;
  std::string shown;
  for (int i = 0; i < 64; ++i) {
    NpcFrame();
    shown += FrameName(n) == "none" ? '.' : 'S';
  }
  EXPECT_TRUE(Started(SoundConfirm));
  EXPECT_EQ(n.x, x + 16 * kPx);
  EXPECT_EQ(n.y, y + 8 * kPx) << "no fall while he arrives";
  std::string want;
  for (int i = 0; i < 16; ++i) want += "SS..";
  EXPECT_EQ(shown, want);
  NpcFrames(20);
  EXPECT_EQ(n.y, y + 8 * kPx) << "20 frames still";
  EXPECT_EQ(FrameName(n), "SageLeft(0)");
  NpcFrame();
  EXPECT_GT(n.y, y + 8 * kPx) << "then he drops";
  UntilLanded(n);
  NpcFrame();
  EXPECT_EQ(n.state, 34);
  n.state = 3;
  NpcFrame();
  EXPECT_EQ(n.vx, -512);
}

// The Sage's magic: a gesture 8 times (state 10); floating to 32 px above (20); fading out from
// the head down over 32 frames (30, sound 29) and back in over 64 (40), then floating there.
TEST_F(CastScenesTest, TheSageGesturesFloatsAndFades) {
  Room();
  Npc& n = Spawn(NpcScriptedNpc3, 9, 17, DirLeft);
  NpcFrames(2);
  n.state = 10;
  int gesture_frames = 0;
  while (n.state == 11 || gesture_frames == 0) {
    NpcFrame();
    const std::string f = FrameName(n);
    if (n.state == 11 || f == "SageLeft(4)" || f == "SageLeft(5)") ++gesture_frames;
  }
  EXPECT_EQ(gesture_frames, 8 * 2 * 4) << "8 gestures of two cells, 4 frames each";

  const int32_t ground = n.y;
  n.state = 20;
  int32_t highest = ground;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    highest = std::min(highest, n.y);
    if (i > 100) {
      EXPECT_LT(std::abs(n.y - (ground - 32 * kPx)), 16 * kPx) << i << ": round 32 px up";
    }
  }
  EXPECT_LE(highest, ground - 32 * kPx);
  EXPECT_EQ(FrameName(n), "SageLeft(6)");

  Hush();
  n.state = 30;
  std::vector<int32_t> tops;
  for (int i = 0; i < 40; ++i) {
    NpcFrame();
    tops.push_back(n.spriteRect.right > 0 ? n.spriteRect.top - layout::npcregu::SageLeft(0).top
                                          : -1);
  }
  EXPECT_TRUE(Started(SoundConfirm));
  for (int i = 0; i < 32; ++i) EXPECT_EQ(tops[i], i / 2) << i;
  for (int i = 32; i < 40; ++i) EXPECT_EQ(tops[i], -1) << i << ": gone";
  EXPECT_TRUE(n.status & NpcAlive) << "unseen, not freed";

  n.state = 40;
  int shown_rows = 0;
  for (int i = 0; i < 64; ++i) {
    NpcFrame();
    const int rows = n.spriteRect.bottom - n.spriteRect.top;
    EXPECT_GE(rows, shown_rows) << i;
    shown_rows = rows;
  }
  EXPECT_EQ(shown_rows, 16) << "whole again after 64 frames";
  const int32_t y = n.y;
  NpcFrames(30);
  EXPECT_LT(std::abs(n.y - y), 16 * kPx) << "floating where he came back";
}

// ---- The lamp-girl in the cutscenes (117) ----

TEST_F(CastScenesTest, TheLampGirlWalksUpIsThrownBackBacksOffAndVanishes) {
  Room();
  Npc& n = Spawn(NpcScriptedNpc2, 4, 17, DirLeft);
  NpcFrame();
  // 10: up to the player, stopping within 20 px.
  PlayerAt(n, 100, 0);
  n.state = 10;
  int frames = 0;
  while (n.state == 11 || frames == 0) {
    NpcFrame();
    ++frames;
    ASSERT_LT(frames, 200);
  }
  EXPECT_EQ(n.direction, DirRight);
  EXPECT_LT(GamePlayer.x - n.x, 20 * kPx);
  EXPECT_GE(GamePlayer.x - n.x, 19 * kPx) << "she stops as soon as she is within 20 px";
  // 20: thrown back (vy -1024), sitting where she lands.
  n.state = 20;
  NpcFrame();
  EXPECT_EQ(n.vy, -1024 + 64);
  EXPECT_EQ(n.vx, -256);
  EXPECT_EQ(FrameName(n), "LampGirlHurtRight(0)");
  UntilLanded(n);
  NpcFrame();
  EXPECT_EQ(FrameName(n), "LampGirlHurtRight(1)");
  // 30: backing away at 256.
  n.state = 30;
  NpcFrame();
  EXPECT_EQ(n.vx, -256);
  EXPECT_EQ(n.direction, DirRight) << "still facing the player";
  // 5: gone in eight puffs.
  n.state = 5;
  NpcFrame();
  EXPECT_FALSE(n.status & NpcAlive);
  EXPECT_EQ(LiveOfType(NpcSmoke), 8);
}

// ---- Ketch arriving by teleporter (144) ----

TEST_F(CastScenesTest, KetchFlickersInTremblingThenFallsAndLands) {
  Room();
  Hush();
  Npc& n = Spawn(NpcTeleportInNpc, 9, 14, DirLeft);
  const int32_t x = n.x, y = n.y;
  std::string shown;
  for (int i = 0; i < 64; ++i) {
    NpcFrame();
    EXPECT_TRUE(n.x == x || n.x == x + kPx) << i;
    shown += FrameName(n) == "none" ? '.' : 'K';
  }
  EXPECT_TRUE(Started(SoundConfirm));
  EXPECT_EQ(n.y, y) << "no fall while he flickers in";
  EXPECT_NE(shown.find('.'), std::string::npos);
  EXPECT_NE(shown.find('K'), std::string::npos);
  NpcFrame();
  EXPECT_EQ(n.x, x);
  EXPECT_EQ(n.vy, 32) << "gravity 32";
  UntilLanded(n);
  NpcFrame();
  EXPECT_TRUE(Started(SoundLanding));
  EXPECT_EQ(FrameName(n), "KetchLeft(0)");
  n.state = 10;
  std::string blinks;
  for (int i = 0; i < 1500; ++i) {
    NpcFrame();
    blinks += FrameName(n) == "KetchLeft(1)" ? 'b' : '.';
  }
  EXPECT_NE(blinks.find("bbbbbbbb"), std::string::npos) << "state 10 idles with blinks";
}

// ---- The witch in her spell (167) ----

TEST_F(CastScenesTest, TheWitchHangsFallsAndShiversAway) {
  Room();
  Npc& n = Spawn(NpcScriptedFaller, 9, 5, DirLeft);
  NpcFrames(100);
  EXPECT_EQ(n.y, 5 * kTile) << "state 0 hangs";
  EXPECT_EQ(FrameName(n), "WitchLeft(6)");
  n.state = 10;
  NpcFrame();
  EXPECT_EQ(n.vy, 64);
  EXPECT_EQ(FrameName(n), "WitchLeft(5)");
  UntilLanded(n);
  NpcFrame();
  EXPECT_EQ(FrameName(n), "WitchLeft(0)");

  const int32_t x = n.x;
  Hush();
  n.state = 20;
  for (int i = 0; i < 99; ++i) {
    NpcFrame();
    ASSERT_TRUE(n.status & NpcAlive) << i;
    EXPECT_TRUE(n.x == x || n.x == x + kPx) << i;
  }
  EXPECT_TRUE(Started(SoundConfirm));
  EXPECT_EQ(LiveOfType(NpcSmoke), 0);
  NpcFrame();
  EXPECT_FALSE(n.status & NpcAlive) << "gone after 100 frames";
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
}

// ---- The bubble (66) ----

// It flies at the character with event 1000 at twice the unit speed, takes it within 3 px (its
// slot freed, sound 21) and floats up, gone above the map; with no such character it waits.
TEST_F(CastScenesTest, TheBubbleCarriesOffTheCharacterWithEvent1000) {
  Room();
  Npc& bubble = Spawn(NpcCapturingBubble, 4, 4, DirLeft, 0);
  NpcFrames(5);
  EXPECT_EQ(bubble.x, 4 * kTile);
  EXPECT_EQ(bubble.y, 4 * kTile) << "nothing to catch: it waits";

  Npc& prey = Spawn(NpcScriptedCompanion, 12, 10, DirLeft, 5);
  prey.eventId = 1000;
  prey.traits |= TraitIgnoreMap;
  Hush();
  int frames = 0;
  while ((prey.status & NpcAlive) && frames < 200) {
    const int32_t x = bubble.x, y = bubble.y;
    prey.vy = 0;
    prey.y = 10 * kTile;
    NpcFrame();
    ++frames;
    if (prey.status & NpcAlive) {
      const int64_t dx = bubble.x - x, dy = bubble.y - y;
      const int64_t speed2 = dx * dx + dy * dy;
      EXPECT_GT(speed2, 1000LL * 1000) << frames;
      EXPECT_LT(speed2, 1030LL * 1030) << frames;
    }
  }
  ASSERT_FALSE(prey.status & NpcAlive) << "taken";
  EXPECT_TRUE(Started(SoundBubble));
  EXPECT_LT(std::abs(bubble.x - 12 * kTile), 3 * kPx);
  EXPECT_EQ(FrameName(bubble).substr(0, 6), "Bubble");
  int32_t vy = 0;
  frames = 0;
  while ((bubble.status & NpcAlive) && frames < 400) {
    NpcFrame();
    ++frames;
    if (bubble.status & NpcAlive) {
      EXPECT_LE(bubble.vy, vy) << frames;
      EXPECT_GE(bubble.vy, -1024) << frames;
      vy = bubble.vy;
      EXPECT_TRUE(FrameName(bubble) == "Bubble(2)" || FrameName(bubble) == "Bubble(3)");
    }
  }
  EXPECT_FALSE(bubble.status & NpcAlive) << "gone above the map";
  EXPECT_LT(frames, 400);
}

// ---- The witch (67) and the Seer (82) ----

TEST_F(CastScenesTest, TheWitchHoversTremblesFallsConjuresCastsAndFliesOff) {
  Room();
  Npc& n = Spawn(NpcScriptedFlier, 9, 8, DirLeft, 0);
  int32_t low = n.y, high = n.y;
  for (int i = 0; i < 200; ++i) {
    NpcFrame();
    low = std::max(low, n.y);
    high = std::min(high, n.y);
  }
  EXPECT_LT(high, 8 * kTile);
  EXPECT_GT(low, 8 * kTile) << "she bobs round her home height";
  EXPECT_LT(low - high, 16 * kPx);

  Hush();
  n.state = 10;
  const int32_t x = n.x;
  for (int i = 0; i < 20; ++i) {
    NpcFrame();
    EXPECT_TRUE(n.x == x || n.x == x + kPx) << i;
  }
  EXPECT_TRUE(Started(SoundConfirm));

  n.x = x;
  n.state = 20;
  NpcFrame();
  Hush();
  UntilLanded(n);
  NpcFrame();
  EXPECT_TRUE(Started(SoundLanding));
  EXPECT_EQ(FrameName(n).substr(0, 9), "WitchLeft");

  Hush();
  n.state = 30;
  NpcFrames(3);
  EXPECT_EQ(LiveOfType(NpcCapturingBubble), 1) << "one bubble";
  EXPECT_TRUE(Started(SoundBubble));
  EXPECT_EQ(FrameName(n), "WitchLeft(4)");

  Flash.active = 0;
  n.state = 50;
  NpcFrame();
  EXPECT_TRUE(Started(SoundSpellFlash));
  EXPECT_TRUE(Flash.active);
  EXPECT_EQ(Flash.kind, FlashBlink);

  n.state = 60;
  int frames = 0;
  int32_t vy = 0;
  while ((n.status & NpcAlive) && frames < 300) {
    NpcFrame();
    ++frames;
    if (n.status & NpcAlive) {
      EXPECT_LT(n.vy, vy + 1) << frames;
      vy = n.vy;
    }
  }
  EXPECT_FALSE(n.status & NpcAlive) << "flown off the top of the map";
}

// State 40: three shots (type 11) to the right, 10 frames apart, each with sound 33.
TEST_F(CastScenesTest, TheSeerThrowsThreeShotsTenFramesApart) {
  Room();
  Npc& n = Spawn(NpcScriptedFlier2, 9, 8, DirLeft, 0);
  NpcFrames(3);
  n.state = 40;
  std::vector<int> shots;
  for (int i = 0; i < 60; ++i) {
    const int before = LiveOfType(NpcEnemyShot);
    Hush();
    NpcFrame();
    if (LiveOfType(NpcEnemyShot) > before) {
      shots.push_back(i);
      EXPECT_TRUE(Started(SoundFireBreath)) << i;
    }
  }
  EXPECT_EQ(shots, (std::vector<int>{0, 10, 20}));
  for (const Npc& s : Npcs) {
    if ((s.status & NpcAlive) && s.type == NpcEnemyShot) {
      EXPECT_EQ(s.vx, 1024);
      EXPECT_EQ(s.vy, 0);
      EXPECT_EQ(s.direction, DirRight);
    }
  }
  EXPECT_EQ(FrameName(n), "SeerLeft(5)");
}

// ---- The courier's double (111, 112, 150) ----

// Into a teleporter: a tile up, 20 frames still, a hop (vy -767), landing, 40 frames, then 64
// frames fading from the head down (sound 29) and gone.
TEST_F(CastScenesTest, TheDoubleGoesIntoATeleporter) {
  Room();
  Npc& n = Spawn(NpcTeleportIn, 9, 17, DirLeft);
  NpcFrame();
  EXPECT_EQ(n.y, 16 * kTile);
  NpcFrames(18);
  EXPECT_EQ(n.y, 16 * kTile) << "still for 20 frames";
  NpcFrame();
  EXPECT_EQ(n.vy, -767 + 64);
  UntilLanded(n);
  NpcFrame();
  ASSERT_EQ(n.state, 3) << "landed";
  Hush();
  int frames = 0;
  while (n.state == 3 && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 40);
  EXPECT_TRUE(Started(SoundConfirm));
  int fading = 0;
  int32_t top = n.spriteRect.top;
  while ((n.status & NpcAlive) && fading < 100) {
    NpcFrame();
    ++fading;
    if (n.spriteRect.right != 0) {
      EXPECT_GE(n.spriteRect.top, top);
      top = n.spriteRect.top;
    }
  }
  EXPECT_EQ(fading, 65) << "64 frames of fading, then gone";
}

// Out of a teleporter: 16 px right and 8 px lower, flickering for 64 frames (sound 29), 20 more
// still, then it drops and stands; in the disguise's colours while the player wears it.
TEST_F(CastScenesTest, TheDoubleComesOutOfATeleporter) {
  Room();
  Hush();
  GamePlayer.equipment = EquipDisguise;
  Npc& n = Spawn(NpcTeleportOut, 9, 15, DirRight);
  const int32_t x = n.x, y = n.y;
  std::string shown;
  for (int i = 0; i < 84; ++i) {
    NpcFrame();
    shown += FrameName(n) == "none" ? '.' : 'D';
  }
  EXPECT_TRUE(Started(SoundConfirm));
  EXPECT_EQ(n.x, x + 16 * kPx);
  EXPECT_EQ(n.y, y + 8 * kPx);
  std::string want;
  for (int i = 0; i < 16; ++i) want += "DD..";
  want += std::string(20, 'D');
  EXPECT_EQ(shown, want);
  EXPECT_EQ(FrameName(n), "CourierDisguiseRight(0)");
  NpcFrame();
  EXPECT_GT(n.y, y + 8 * kPx);
  UntilLanded(n);
  GamePlayer.equipment = 0;
  NpcFrame();
  EXPECT_EQ(FrameName(n), "CourierRight(0)");
}

// The stand-in: created with direction 11 or more it stands where the player is, facing
// direction - 10; its states hurt it, fade it out, walk it forwards and backwards, drift it down
// and drop it.
TEST_F(CastScenesTest, TheStandInPlaysThePlayerByState) {
  Room();
  GamePlayer.x = 6 * kTile;
  GamePlayer.y = 17 * kTile;
  SpawnNpc(NpcPlayerStandIn, 12 * kTile, 10 * kTile, 0, 0, 12, nullptr, 0);
  Npc& n = Npcs[0];
  NpcFrame();
  EXPECT_EQ(n.x, 6 * kTile);
  EXPECT_EQ(n.direction, DirRight);
  SpawnNpc(NpcPlayerStandIn, 12 * kTile, 17 * kTile, 0, 0, DirLeft, nullptr, 1);
  NpcFrame();
  EXPECT_EQ(Npcs[1].x, 12 * kTile) << "an ordinary facing: where it is made";
  Npcs[1].status = 0;
  PlayerAway();

  struct Case {
    int state;
    int32_t vx;
    const char* frame;  // "" for a walking cell
  };
  const Case cases[] = {
      {50, 512, ""}, {80, -256, ""}, {10, 0, "CourierRight(3)"}, {1, 0, "CourierRight(0)"}};
  for (const Case& c : cases) {
    n.state = c.state;
    NpcFrames(3);
    EXPECT_EQ(n.vx, c.vx) << c.state;
    if (*c.frame != '\0') {
      EXPECT_EQ(FrameName(n), c.frame) << c.state;
    }
  }

  // Hurt: four puffs and sound 71, once.
  ClearNpcs();
  Npc& h = Spawn(NpcPlayerStandIn, 9, 17, DirLeft);
  NpcFrame();
  Hush();
  h.state = 10;
  NpcFrames(3);
  EXPECT_EQ(LiveOfType(NpcSmoke), 4);
  EXPECT_TRUE(Started(SoundEnemyDefeated));

  // Drifting down, trembling, without gravity.
  const int32_t x = h.x, y = h.y - 3 * kTile;
  h.y = y;
  h.state = 60;
  for (int i = 1; i <= 20; ++i) {
    NpcFrame();
    EXPECT_EQ(h.y, y + i * 128) << i;
    EXPECT_TRUE(h.x == x || h.x == x + kPx) << i;
  }
  // Falling (gravity 64) and landing, then standing.
  h.state = 100;
  NpcFrame();
  EXPECT_EQ(h.vy, 64);
  EXPECT_EQ(FrameName(h), "CourierLeft(1)");
  UntilLanded(h);
  NpcFrame();
  EXPECT_EQ(h.state, 1);

  // Fading out (sound 29) over 64 frames; then unseen but still there for its script.
  Hush();
  h.state = 20;
  NpcFrames(66);
  EXPECT_TRUE(Started(SoundConfirm));
  EXPECT_EQ(FrameName(h), "none");
  EXPECT_TRUE(h.status & NpcAlive);
}

}  // namespace

namespace {

// The rectangle lies inside one frame of the layout of the character's sheet (a fading figure
// shows part of one), or it is no picture at all.
bool InsideAFrame(const Npc& n) {
  const Rect& r = n.spriteRect;
  if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) return true;
  for (const layout::FrameEntry& f : layout::kFrames) {
    const layout::SheetEntry& s = layout::kSheets[f.sheet];
    if (s.surface != n.surface || f.mark != layout::FrameArt) continue;
    if (n.surface == SurfStageNpc1 && std::strcmp(s.key, "folk") != 0) continue;
    if (r.left >= f.rect.left && r.top >= f.rect.top && r.right <= f.rect.right &&
        r.bottom <= f.rect.bottom && r.right > r.left && r.bottom > r.top) {
      return true;
    }
  }
  return false;
}

// Every state a cutscene character's line names, run for a while from a fresh start with the
// player close by, shows only pictures of its sheet's frames.
TEST_F(CastScenesTest, EveryStateShowsFramesOfItsSheet) {
  struct Case {
    int type;
    std::vector<int> states;
  };
  const Case cases[] = {
      {NpcScriptedCompanion, {1, 3, 5, 6, 7, 10, 13, 15, 17, 20, 30}},
      {NpcScriptedRunner, {1, 3, 6, 10}},
      {NpcScriptedFighter, {1, 10, 20, 30, 40, 60}},
      {NpcScriptedFlier, {1, 10, 20, 30, 50, 60}},
      {NpcScriptedFlier2, {1, 10, 20, 30, 40, 50, 60}},
      {NpcTeleportIn, {0}},
      {NpcTeleportOut, {0}},
      {NpcScriptedNpc, {1, 3, 5, 30}},
      {NpcScriptedNpc2, {1, 3, 5, 10, 20, 30}},
      {NpcBrawler, {1, 10}},
      {NpcScriptedNpc3, {1, 10, 20, 30, 40}},
      {NpcTeleportInNpc, {0, 10}},
      {NpcPlayerStandIn, {1, 10, 20, 50, 60, 80, 100}},
      {NpcScriptedFaller, {0, 10, 20}},
      {NpcCompanionFighter, {0, 20, 40}},
      {NpcVillager4, {1, 3, 5, 10}},
      {NpcSleeper, {1, 2}},
  };
  Room();
  for (const Case& c : cases) {
    for (int state : c.states) {
      for (int direction : {DirLeft, DirRight}) {
        ClearNpcs();
        Npc& n = Spawn(c.type, 9, 14, direction, 0);
        GamePlayer.x = n.x + 40 * kPx;
        GamePlayer.y = 17 * kTile;
        NpcFrame();
        if (state != 0) n.state = state;
        if (c.type == NpcBrawler && state == 10) n.life = 1000;
        for (int i = 0; i < 200 && (n.status & NpcAlive); ++i) {
          NpcFrame();
          if (c.type == NpcBrawler && i == 60) n.life -= 5;  // a hit
          ASSERT_TRUE(InsideAFrame(n)) << c.type << " state " << state << " facing " << direction
                                       << " frame " << i << " shows " << FrameName(n);
        }
      }
    }
  }
}

// Children made when the array is full are dropped: nothing is written past the 512 slots and
// the makers go on as their lines say.
TEST_F(CastScenesTest, SpawnsIntoAFullArrayAreDropped) {
  Room();
  for (int i = 0; i < kNpcCount; ++i) {
    SpawnNpc(NpcStaticPicture, 2 * kTile, 2 * kTile, 0, 0, DirLeft, nullptr, i);
  }
  Npc& ketch = Npcs[10];
  ketch.type = NpcScriptedCompanion;
  ketch.state = 15;
  Npc& digger = Npcs[11];
  digger.type = NpcScriptedFighter;
  digger.state = 20;
  Npc& witch = Npcs[12];
  witch.type = NpcScriptedFlier;
  witch.state = 30;
  Npc& ally = Npcs[13];
  ally.type = NpcCompanionFighter;
  ally.state = 20;
  NpcFrames(3);
  EXPECT_EQ(LiveCount(), kNpcCount);
  EXPECT_EQ(LiveOfType(NpcStaticPicture), kNpcCount - 4) << "no slot taken over";
  EXPECT_EQ(ketch.state, 16);
  EXPECT_EQ(SharedTargetPoint.x, ketch.x - 24 * kPx);
  EXPECT_EQ(digger.state, 21);
  EXPECT_EQ(witch.state, 31);
  EXPECT_EQ(ally.state, 10);
}

}  // namespace

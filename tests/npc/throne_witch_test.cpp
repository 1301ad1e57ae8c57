// The Throne Room's witch and her spells: her fight's turns, her teleport, the spheres she brings
// back as her life runs low, her blobs and their spikes, her bolts, and her defeat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "player/player.h"
#include "projectiles/caret.h"

namespace {

using ThroneWitchTest = EndgameTest;

// The throne room: 40 tiles across, the floor on row 12 (its top at 184 px).
TextMap Throne() { return BoxRoom(40, 14); }

// Every fight test starts from the same scene: the witch at (320, 100) px, the player below and to
// her left, and her state forced to 100 after one frame has run her opening state. Tests then
// write her state, life or counters directly to jump to the part they check, and step the game
// with NpcFrame or RunUntil.
class ThroneWitchFight : public ThroneWitchTest {
 protected:
  void SetUp() override {
    ThroneWitchTest::SetUp();
    SetMap(Throne());
    PlayerAtPx(300, 176);
    witch_ = &SpawnPx(NpcWitch, 320, 100);
    NpcFrame();
    witch_->state = 100;
  }
  Npc* witch_ = nullptr;
};

TEST_F(ThroneWitchFight, SheWaits200FramesFlickers30AndFansFiveBoltsTwoTurnsInThree) {
  Npc& w = *witch_;
  // This frame takes her from state 100 into her wait, so it is not among the 200 counted next.
  NpcFrame();
  EXPECT_NE(w.traits & TraitShootable, 0);
  EXPECT_EQ(RunUntil(w, 110), 200) << "200 frames before her first spell";
  EXPECT_EQ(RunUntil(w, 120), 30) << "30 frames flickering";
  Quiet();
  std::vector<int> bolt_frames;
  for (int t = 0; t < 30; ++t) {
    // The count is read afresh each frame, so a bolt that bursts between two shots does not hide
    // the next one.
    const int before = LiveOfType(NpcWitchBolt);
    NpcFrame();
    if (LiveOfType(NpcWitchBolt) > before) bolt_frames.push_back(t);
  }
  EXPECT_EQ(bolt_frames, (std::vector<int>{0, 6, 12, 18, 24}));
  EXPECT_TRUE(Played(SoundSwish));
  for (const Npc& n : Npcs) {
    if (!(n.status & NpcAlive) || n.type != NpcWitchBolt) continue;
    // Four times the unit speed, aimed at the player within 4 steps of 256.
    const int32_t speed = std::abs(n.vx) + std::abs(n.vy);
    // For a velocity of length 512 the two axes add up to 512 along an axis and 724 (512 * 1.414)
    // on a diagonal, so these bounds admit every angle; 511 allows for rounding.
    EXPECT_GE(speed, 4 * 511);
    EXPECT_LE(speed, 4 * 724);
    EXPECT_LT(n.vx, 0) << "towards the player on her left";
  }

  // Her turns: bolts, bolts, a falling block over the player, ...
  std::vector<int32_t> turns = {120};
  for (int turn = 0; turn < 5; ++turn) {
    RunUntil(w, 100);
    RunUntil(w, 110);
    RunUntil(w, 111, 31);  // past the flicker
    turns.push_back(w.state);
  }
  // The bolts seen above are the first entry, and five more laps make two whole rounds of three,
  // with the block on turns 3 and 6.
  EXPECT_EQ(turns, (std::vector<int32_t>{120, 120, 130, 120, 120, 130}));
}

TEST_F(ThroneWitchFight, EightyDamageBringsHerSpellEarly) {
  Npc& w = *witch_;
  // Fifty frames leave most of the 200-frame wait to run, so only the lost life can bring state
  // 110 on the next frame.
  NpcFrames(50);
  EXPECT_EQ(w.state, 101);
  w.life -= 81;
  NpcFrame();
  EXPECT_EQ(w.state, 110);
}

TEST_F(ThroneWitchFight, HerBlockFallsOverThePlayerFromHerOwnSheet) {
  Npc& w = *witch_;
  // Set by hand so that the last check can follow the number from her to the block.
  w.surface = 22;
  w.counter1 = 2;  // her next turn is the third
  w.state = 110;
  RunUntil(w, 130);
  NpcFrame();
  const Npc* block = FirstOfType(NpcFallingBlock2);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->x, GamePlayer.x);
  EXPECT_LT(block->y, GamePlayer.y) << "above the player";
  EXPECT_EQ(block->direction, DirUp) << "it fades in";
  EXPECT_EQ(block->surface, 22) << "drawn from her sheet, where its picture is";
}

TEST_F(ThroneWitchFight, SheTeleportsInSparksToASpotOfTheThroneRoom) {
  Npc& w = *witch_;
  // One landing inside the bounds would prove little, so twelve teleports are sampled.
  for (int i = 0; i < 12; ++i) {
    w.state = 200;
    ClearCarets();
    const int sparks_before = LiveOfType(NpcWitchSpark);
    NpcFrame();
    EXPECT_EQ(w.traits & TraitShootable, 0);
    EXPECT_EQ(LiveOfType(NpcWitchSpark) - sparks_before, 4);
    RunUntil(w, 210, 40);
    const int32_t tx = w.x / kTile, ty = w.y / kTile;
    EXPECT_EQ(w.x % kTile, 0);
    // Tiles are 16 px, so x runs from 144 to 496 px. Only x must sit on a tile edge; y need only
    // fall within rows 5 to 7.
    EXPECT_GE(tx, 9);
    EXPECT_LE(tx, 31);
    EXPECT_GE(ty, 5);
    EXPECT_LE(ty, 7);
  }
}

TEST_F(ThroneWitchFight, BelowLife340SheBringsTwoSpheresBelow180FourAndTheyBreakAwayAtHerReturn) {
  Npc& w = *witch_;
  struct Case {
    int32_t life;
    int spheres;
  } cases[] = {{341, 0}, {339, 2}, {181, 2}, {179, 4}};
  for (const Case& c : cases) {
    // Spheres from the case before would be counted again. The last case's four are kept, as the
    // rest of the test follows them.
    DeleteNpcsByType(NpcWitchSphere, false);
    w.life = c.life;
    w.state = 210;
    NpcFrame();
    EXPECT_EQ(LiveOfType(NpcWitchSphere), c.spheres) << c.life;
  }

  // Four circling: their radius grows to 48 px and their angle turns 2 a frame.
  NpcFrames(60);
  std::vector<Npc*> spheres;
  for (Npc& n : Npcs) {
    if ((n.status & NpcAlive) && n.type == NpcWitchSphere) spheres.push_back(&n);
  }
  ASSERT_EQ(spheres.size(), 4u);
  const int32_t angle = spheres[0]->counter1;
  NpcFrame();
  // The angle wraps at 256: 254 is followed by 0.
  EXPECT_EQ(spheres[0]->counter1, (angle + 2) & 0xFF);
  for (Npc* s : spheres) {
    EXPECT_EQ(s->counter2, 48);
    EXPECT_EQ(s->traits & TraitShootable, 0) << "not while circling";
  }
  // Her next return sends them at the player: unit speed, shootable, meeting the map.
  w.life = 500;
  // With life now above 340 this return brings no new spheres, so the count can fall to zero
  // below.
  w.state = 200;
  RunUntil(w, 210, 40);
  for (Npc* s : spheres) {
    // The pointers were taken before the teleport, and a slot whose sphere had gone could hold
    // another character by now.
    ASSERT_EQ(s->type, NpcWitchSphere);
    EXPECT_EQ(s->state, 2);
    EXPECT_NE(s->traits & TraitShootable, 0);
    EXPECT_EQ(s->traits & TraitIgnoreMap, 0);
    const int32_t speed = std::abs(s->vx) + std::abs(s->vy);
    EXPECT_GE(speed, 511);
    EXPECT_LE(speed, 724);
  }
  int frames = 0;
  while (LiveOfType(NpcWitchSphere) > 0 && frames < 400) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(LiveOfType(NpcWitchSphere), 0) << "each bursts on whatever it meets";
  EXPECT_GT(LiveOfType(NpcSmoke), 0);
}

TEST_F(ThroneWitchFight, FarFromThePlayerSheDropsThreeBlobsOver72Frames) {
  Npc& w = *witch_;
  struct Case {
    int32_t player_x;
    int blobs;
  } cases[] = {{w.x / kPx + 113, 3}, {w.x / kPx + 111, 0}};
  // The cases lie a pixel either side of 112 px, seven tiles: with her at 320 the player stands at
  // 433, then 431.
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& v = SpawnPx(NpcWitch, 320, 100);
    NpcFrame();
    // Above 340, so no spheres come along with the blobs.
    v.life = 400;
    PlayerAtPx(c.player_x, 176);
    v.state = 200;
    RunUntil(v, 210, 40);
    // The teleport may land her anywhere in its range, which would spoil the exact distance, so
    // she is put back before the frame that runs state 210.
    v.x = Pixels(320);  // where she came back
    NpcFrame();
    int blobs = 0;
    for (int t = 0; t < 80; ++t) {
      const int before = LiveOfType(NpcWitchBlob);
      NpcFrame();
      // Each rise is added up, so a blob that vanishes later still counts.
      blobs += LiveOfType(NpcWitchBlob) > before ? 1 : 0;
    }
    EXPECT_EQ(blobs, c.blobs) << c.player_x;
  }
}

TEST_F(ThroneWitchTest, ABlobHomesOverThePlayerAndDropsASpikeThatFalls8PixelsAFrame) {
  SetMap(Throne());
  Quiet();
  PlayerAtPx(400, 176);
  Npc& b = SpawnPx(NpcWitchBlob, 300, 100);
  NpcFrame();
  EXPECT_EQ(b.vx, 16) << "acceleration 32/16 towards the player's x";
  EXPECT_EQ(b.vy, -32) << "pull 64/32 round its start height: level with it";
  int frames = 0;
  while (b.state == 1 && frames < 600) {
    NpcFrame();
    ++frames;
  }
  ASSERT_EQ(b.state, 2);
  EXPECT_LT(std::abs(b.x - GamePlayer.x), Pixels(8));
  // Nine frames without a spike and one more with it pin the flicker to exactly ten.
  NpcFrames(9);
  EXPECT_EQ(LiveOfType(NpcWitchSpike), 0) << "10 frames flickering";
  NpcFrame();
  EXPECT_EQ(b.status, 0);
  EXPECT_TRUE(Played(SoundSpellFlash));
  Npc* spike = FirstOfType(NpcWitchSpike);
  ASSERT_NE(spike, nullptr);
  const int32_t y = spike->y;
  NpcFrame();
  EXPECT_EQ(spike->y, y + Pixels(8));
  frames = 0;
  // The type is tested too, because smoke from the burst may take over the spike's slot and leave
  // it alive.
  while ((spike->status & NpcAlive) && spike->type == NpcWitchSpike && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_NE(spike->type == NpcWitchSpike && (spike->status & NpcAlive), true);
  EXPECT_GE(LiveOfType(NpcSmoke), 3) << "three puffs where it meets the floor";
}

TEST_F(ThroneWitchTest, BoltsLast300FramesAndSparksSlide8) {
  SetMap(Throne());
  Npc& bolt = SpawnPx(NpcWitchBolt, 300, 100);  // still: it never meets the map
  NpcFrames(300);
  EXPECT_EQ(bolt.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(bolt.status, 0);

  // At 2 px a frame it has some 22 px to the wall, about 11 frames. The 50-frame cap is far below
  // its 300-frame life, so age cannot be what ends it.
  Npc& wall_bolt = SpawnPx(NpcWitchBolt, 30, 100, DirLeft, -1024, 0);
  ClearCarets();
  int frames = 0;
  while ((wall_bolt.status & NpcAlive) && frames < 50) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(wall_bolt.status, 0);
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);

  Npc& spark = SpawnPx(NpcWitchSpark, 300, 100, DirLeft, -512, 0);
  NpcFrames(8);
  // One pixel a frame for eight frames takes it from 300 to 292 px, and the ninth frame removes
  // it.
  EXPECT_EQ(spark.x, Pixels(300) - 8 * 512);
  EXPECT_EQ(spark.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(spark.status, 0);
}

TEST_F(ThroneWitchFight, HerDefeatTakesHerSpheresSheTremblesAndFallsWhenHerScriptSays) {
  Npc& w = *witch_;
  // Below 180, so four spheres are circling when she is beaten.
  w.life = 100;
  w.state = 210;
  NpcFrame();
  ASSERT_EQ(LiveOfType(NpcWitchSphere), 4);
  w.state = 1000;
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcWitchSphere), 0);
  EXPECT_EQ(w.traits & TraitShootable, 0);
  EXPECT_EQ(w.contactDamage, 0);
  // The tremble swings about targetX, so x is one pixel off it on every frame and never on it.
  const int32_t x = w.targetX;
  for (int i = 0; i < 8; ++i) {
    NpcFrame();
    EXPECT_EQ(std::abs(w.x - x), kPx) << "trembling a pixel each way";
  }
  w.state = 1010;
  int frames = 0;
  while (w.state != 1012 && frames < 300) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(w.state, 1012) << "she lands";
  // Her box's lower edge rests exactly on the floor's top.
  EXPECT_EQ(w.y + w.hitBox.bottom, Pixels(184));
}

}  // namespace

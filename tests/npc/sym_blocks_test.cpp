// Lifts and blocks of the symbols sheet: the lift's cycle and its rider, the presses' trigger
// boxes, fall and landing, the sliding blocks and door, the push blocks sliding at the player
// and crushing him, and the falling spike and block.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/game_state.h"
#include "npc/sym_fixture.h"
#include "player/player.h"
#include "world/camera.h"

namespace {

using SymBlocksTest = SymTest;

// 24 x 14: a floor at row 13, walls at columns 0 and 23.
const TextMap kHall = {
    "#......................#", "#......................#", "#......................#",
    "#......................#", "#......................#", "#......................#",
    "#......................#", "#......................#", "#......................#",
    "#......................#", "#......................#", "#......................#",
    "#......................#", "########################"};

// 150 frames at rest, 64 px up at a pixel a frame, rest, 64 up, rest, 64 down, rest, 64 down:
// back where it began after 856 frames.
TEST_F(SymBlocksTest, TheLiftKeepsItsCycle) {
  PlayerFarAway();
  Npc& lift = Launch(NpcLift, 5, 20, 0, 0);
  const int32_t y0 = lift.y;
  struct Mark {
    int frame;
    int32_t dy_px;
  } marks[] = {{150, 0},   {151, -1},  {214, -64}, {364, -64}, {428, -128}, {578, -128},
               {642, -64}, {792, -64}, {856, 0},   {1006, 0},  {1007, -1}};
  int frame = 0;
  for (const Mark& m : marks) {
    while (frame < m.frame) {
      ActNpcs();
      ++frame;
    }
    EXPECT_EQ(lift.y - y0, Pixels(m.dy_px)) << "frame " << frame;
  }
}

// A player standing on the lift is carried up with it.
TEST_F(SymBlocksTest, TheLiftCarriesItsRider) {
  SetMap(kHall);
  NpcTypeInfo row = Row(NpcLift);
  row.traits = TraitSolidHard | TraitIgnoreMap | TraitBlocksBullets;
  row.hitBox = {16, 8, 16, 8};
  SetRow(NpcLift, row);
  Npc& lift = Launch(NpcLift, 10, 12, 0, 0);
  PlaceAt(10, 11);
  GamePlayer.y = lift.y - lift.hitBox.top - GamePlayer.hitBox.bottom;
  Frames(5);
  ASSERT_LE(std::abs(Bottom() - (lift.y - lift.hitBox.top)), Pixels(2)) << "standing on it";
  Frames(150 + 64);
  EXPECT_LE(std::abs(Bottom() - (lift.y - lift.hitBox.top)), Pixels(2)) << "still on it";
  EXPECT_LT(GamePlayer.y, Tiles(11) - Pixels(60)) << "carried up";
}

// Where each press waits for the player: the first anywhere below within 8 px across, the
// second only 8-128 px below.
TEST_F(SymBlocksTest, PressesDropOnAPlayerInTheirBox) {
  struct Case {
    int type;
    int dx, dy;  // the player from the press, pixels
    bool drops;
  } cases[] = {{NpcPress, 0, 1, true},    {NpcPress, 7, 150, true},   {NpcPress, -7, 400, true},
               {NpcPress, 8, 50, false},  {NpcPress, -8, 50, false},  {NpcPress, 0, 0, false},
               {NpcPress, 0, -20, false}, {NpcPress2, 0, 9, true},    {NpcPress2, 0, 8, false},
               {NpcPress2, 0, 127, true}, {NpcPress2, 0, 128, false}, {NpcPress2, 7, 50, true},
               {NpcPress2, 8, 50, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.dx) + ", " +
                 std::to_string(c.dy));
    ClearNpcs();
    Npc& press = Launch(c.type, 10, 2, 0, 0);
    GamePlayer.x = press.x + Pixels(c.dx);
    GamePlayer.y = press.y + Pixels(c.dy);
    ActNpcs();
    ActNpcs();
    EXPECT_EQ(press.vy != 0, c.drops);
  }
}

// Falling it is not solid, pulls by its gravity (32 and 128), and deals 127 only while above
// the player; after a real fall it lands with four puffs, sound 26 and quake 10, solid and
// harmless; a drop of a few frames lands quietly.
TEST_F(SymBlocksTest, PressesFallHurtingOnlyFromAboveAndLandHeavily) {
  for (int type : {NpcPress, NpcPress2}) {
    SCOPED_TRACE("type " + std::to_string(type));
    SetMap(kHall);
    NpcTypeInfo row = Row(type);
    row.traits = TraitSolidHard | TraitBlocksBullets;
    row.hitBox = {8, 8, 8, 8};
    SetRow(type, row);
    ClearNpcs();
    Npc& press = Launch(type, 10, 4, 0, 0);
    GamePlayer.x = press.x;
    GamePlayer.y = press.y + Pixels(40);
    ActNpcs();
    ASSERT_FALSE(press.traits & TraitSolidHard);
    const int32_t gravity = type == NpcPress ? 32 : 128;
    EXPECT_EQ(press.vy, 0) << "it lets go this frame";
    NpcFrame();
    EXPECT_EQ(press.vy, gravity);
    EXPECT_EQ(press.contactDamage, 127);
    GamePlayer.y = press.y - Pixels(1);  // now level with the player, or below him
    NpcFrame();
    EXPECT_EQ(press.contactDamage, 0);
    GamePlayer.y = Tiles(40);
    GameCamera.quake = 0;
    int frames = 0;
    while (!(press.traits & TraitSolidHard) && frames < 200) {
      Hush();
      NpcFrame();
      ++frames;
    }
    ASSERT_TRUE(press.traits & TraitSolidHard) << "it lands";
    EXPECT_EQ(press.contactDamage, 0);
    EXPECT_EQ(LiveOf(NpcSmoke).size(), 4u);
    EXPECT_TRUE(Heard(SoundThud));
    EXPECT_EQ(GameCamera.quake, 10);
    EXPECT_TRUE(Same(press.spriteRect, layout::npcsym::Press(2)));
    NpcFrames(50);
    EXPECT_TRUE(press.traits & TraitSolidHard) << "it stays down";

    // One hanging just above the floor lands without a sound.
    ClearNpcs();
    Npc& low = Launch(type, 10, 12, 0, 0);
    GamePlayer.x = low.x;
    GamePlayer.y = low.y + Pixels(20);
    Hush();
    NpcFrames(10);
    EXPECT_TRUE(low.traits & TraitSolidHard);
    EXPECT_TRUE(LiveOf(NpcSmoke).empty());
    EXPECT_FALSE(Heard(SoundThud));
  }
}

// The sliding blocks' placement, and state 10's slide of 128 a frame along each direction;
// the first and second rumble (quake 20, sound 26 every 8 frames from the first), the third and
// fourth do not.
TEST_F(SymBlocksTest, SlidingBlocksSlideAlongTheirDirection) {
  struct Case {
    int type;
    int32_t dx, dy;  // placement offset, pixels
    bool rumbles;
  } cases[] = {{NpcSlidingBlock, 8, 8, true},
               {NpcSlidingBlock2, 8, 8, true},
               {NpcSlidingBlock3, 0, 8, false},
               {NpcSlidingBlock4, 0, 0, false}};
  for (const Case& c : cases) {
    for (int direction = 0; direction < 4; ++direction) {
      SCOPED_TRACE("type " + std::to_string(c.type) + " direction " + std::to_string(direction));
      PlayerFarAway();
      ClearNpcs();
      Npc& block = Launch(c.type, 10, 10, 0, 0, direction);
      NpcFrames(20);
      EXPECT_EQ(block.x, Tiles(10) + Pixels(c.dx));
      EXPECT_EQ(block.y, Tiles(10) + Pixels(c.dy)) << "still until its script moves it";
      const int32_t x0 = block.x, y0 = block.y;
      block.state = 10;
      std::string rumbles;
      for (int frame = 1; frame <= 24; ++frame) {
        GameCamera.quake = 0;
        Hush();
        ActNpcs();
        rumbles += GameCamera.quake == 20 && Heard(SoundThud) ? 'R' : '.';
      }
      const int32_t sx = direction == DirLeft ? -1 : direction == DirRight ? 1 : 0;
      const int32_t sy = direction == DirUp ? -1 : direction == DirDown ? 1 : 0;
      EXPECT_EQ(block.x, x0 + sx * 24 * 128);
      EXPECT_EQ(block.y, y0 + sy * 24 * 128);
      EXPECT_EQ(rumbles, c.rumbles ? "R.......R.......R......." : "........................");
    }
  }
}

// The rune block's state 20 throws four puffs from under it; the gate's lifts it 24 px at 128
// a frame and stops; the rune blocks glow through four frames of 10 ticks.
TEST_F(SymBlocksTest, RuneBlocksPuffAndGlowAndTheGateLifts) {
  PlayerFarAway();
  Npc& runes = Launch(NpcSlidingBlock2, 10, 10, 0, 0);
  ActNpcs();
  runes.state = 20;
  ActNpcs();
  const std::vector<Npc*> puffs = LiveOf(NpcSmoke);
  ASSERT_EQ(puffs.size(), 4u);
  for (const Npc* p : puffs) {
    EXPECT_EQ(p->y, runes.y + Pixels(16));
    EXPECT_LE(std::abs(p->x - runes.x), Pixels(16));
  }
  NpcFrames(20);
  EXPECT_LE(LiveOf(NpcSmoke).size(), 4u) << "once";
  std::string glow;
  for (int i = 0; i < 80; ++i) {
    ActNpcs();
    for (int f = 0; f < 4; ++f) {
      if (Same(runes.spriteRect, layout::npcsym::RuneBlock(f))) glow += static_cast<char>('0' + f);
    }
  }
  ASSERT_EQ(glow.size(), 80u);
  EXPECT_NE(glow.find("0000000000111111111122222222223333333333"), std::string::npos) << glow;
  ClearNpcs();
  Npc& gate = Launch(NpcSlidingBlock3, 10, 10, 0, 0);
  ActNpcs();
  const int32_t y0 = gate.y;
  gate.state = 20;
  NpcFrames(48);
  EXPECT_EQ(gate.y, y0 - 48 * 128);
  NpcFrames(100);
  EXPECT_EQ(gate.y, y0 - Pixels(24));
}

// Its script opens it (state 10): a tile aside by its facing, or up, over 104 frames with
// sound 26 every 8; then it is gone.
TEST_F(SymBlocksTest, TheSlidingDoorOpensOverATileIn104Frames) {
  PlayerFarAway();
  struct Case {
    int direction;
    int32_t sx, sy;
  } cases[] = {{DirLeft, -1, 0}, {DirRight, 1, 0}, {DirUp, 0, -1}, {DirDown, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    ClearNpcs();
    Npc& door = Launch(NpcSlidingDoor, 10, 10, 0, 0, c.direction);
    NpcFrames(5);
    const int32_t x0 = door.x, y0 = door.y;
    door.state = 10;
    int sounds = 0;
    for (int frame = 1; frame <= 104; ++frame) {
      Hush();
      ActNpcs();
      ASSERT_EQ(door.status, NpcAlive) << frame;
      sounds += Heard(SoundThud) ? 1 : 0;
      if (frame == 52) {
        EXPECT_EQ(door.x, x0 + c.sx * Pixels(8));
        EXPECT_EQ(door.y, y0 + c.sy * Pixels(8));
      }
    }
    EXPECT_EQ(door.x, x0 + c.sx * Tiles(1));
    EXPECT_EQ(door.y, y0 + c.sy * Tiles(1));
    EXPECT_EQ(sounds, 13);
    ActNpcs();
    EXPECT_EQ(door.status, 0);
  }
}

// A push block waits for a player level with it on an open side 25-400 px away, then slides
// at him (32 a frame to 512, sound 107 every 10 frames) until the map stops it: quake 10,
// sound 26, four puffs at the side it hit; then it waits again.
TEST_F(SymBlocksTest, PushBlocksSlideAtThePlayerOnAnOpenSide) {
  struct Case {
    bool vertical;
    int side;      // -1: the player left of (above) it, +1 right of (below) it
    int distance;  // pixels along its axis
    bool slides;
  } cases[] = {{false, -1, 26, true},  {false, -1, 25, false}, {false, 1, 399, true},
               {false, 1, 400, false}, {false, 1, 100, true},  {true, -1, 60, true},
               {true, 1, 60, true},    {true, 1, 24, false},   {true, -1, 401, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vertical ? "vertical" : "across") + " side " +
                 std::to_string(c.side) + " at " + std::to_string(c.distance));
    SetMap({std::string(60, '.'), std::string(60, '.')});
    PlayerFarAway();
    ClearNpcs();
    const int type = c.vertical ? NpcVerticalPushBlock : NpcPushBlock;
    Npc& block = Launch(type, 30, 30, 0, 0);
    ActNpcs();
    GamePlayer.x = block.x + (c.vertical ? 0 : c.side * Pixels(c.distance));
    GamePlayer.y = block.y + (c.vertical ? c.side * Pixels(c.distance) : Pixels(8));
    ActNpcs();
    ActNpcs();
    const int32_t speed = c.vertical ? block.vy : block.vx;
    if (c.slides) {
      EXPECT_EQ(speed, c.side * 32);
    } else {
      EXPECT_EQ(speed, 0);
    }
  }
  // Not towards a side the map closes.
  PlayerFarAway();
  ClearNpcs();
  Npc& boxed = Launch(NpcPushBlock, 30, 30, 0, 0);
  ActNpcs();
  GamePlayer.x = boxed.x - Pixels(100);
  GamePlayer.y = boxed.y;
  for (int i = 0; i < 3; ++i) {
    boxed.hitFlags = HitLeftWall;
    ActNpcs();
  }
  EXPECT_EQ(boxed.vx, 0);
  EXPECT_EQ(boxed.state, 1);
}

TEST_F(SymBlocksTest, APushBlockSlidesToTheWallAndStopsThere) {
  SetMap(kHall);
  NpcTypeInfo row = Row(NpcPushBlock);
  row.traits = TraitSolidHard | TraitBlocksBullets;
  row.hitBox = {16, 16, 16, 16};
  row.size = 3;
  SetRow(NpcPushBlock, row);
  Npc& block = Launch(NpcPushBlock, 14, 11, 0, 0);  // 32x32 on tiles 14-15, rows 11-12
  NpcFrame();
  GamePlayer.x = Tiles(4);
  GamePlayer.y = block.y + Pixels(8);
  int moving = 0, rumbles = 0;
  int32_t top = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Hush();
    GameCamera.quake = 0;
    NpcFrame();
    if (Heard(SoundStoneSliding)) ++rumbles;
    if (block.vx != 0) ++moving;
    top = std::min(top, block.vx);
    if (moving > 0 && block.state == 1) break;
  }
  ASSERT_GT(moving, 0);
  EXPECT_EQ(top, -512);
  EXPECT_EQ(rumbles, (moving + 9) / 10) << "on its first moving frame and every tenth";
  EXPECT_EQ(block.vx, 0);
  EXPECT_EQ(GameCamera.quake, 10);
  EXPECT_TRUE(Heard(SoundThud));
  EXPECT_EQ(block.x - block.hitBox.back, Pixels(8)) << "against the hall's left wall";
  const std::vector<Npc*> puffs = LiveOf(NpcSmoke);
  ASSERT_EQ(puffs.size(), 4u);
  for (const Npc* p : puffs) EXPECT_EQ(p->x, block.x - Pixels(16));
}

// A player it pushes along open ground is not hurt; pinned between its leading side and the
// wall he takes 100.
TEST_F(SymBlocksTest, APushBlockCrushesOnlyAPinnedPlayer) {
  SetMap(kHall);
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  NpcTypeInfo row = Row(NpcPushBlock);
  row.traits = TraitSolidHard | TraitBlocksBullets;
  row.hitBox = {16, 16, 16, 16};
  row.size = 3;
  SetRow(NpcPushBlock, row);
  GamePlayer.maxLife = 300;
  PlaceAt(12, 12);
  Settle();
  GamePlayer.life = 300;
  Npc& block = Launch(NpcPushBlock, 18, 11, 0, 0);
  int pushed = 0;
  for (int frame = 0; frame < 400 && GamePlayer.x > Tiles(2); ++frame) {
    const int32_t x = GamePlayer.x;
    Frame();
    if (GamePlayer.x < x && block.vx < 0) ++pushed;
    ASSERT_EQ(GamePlayer.life, 300) << "pushed along open ground, frame " << frame;
  }
  EXPECT_GT(pushed, 60) << "it pushed him most of the way";
  Frames(100);
  EXPECT_EQ(GamePlayer.life, 200);
}

// Hanging, it waits for the player passing below within 12 px across; shakes 30 frames; falls
// with gravity 32 up to 3072; shatters on the floor (four puffs, sound 12 unless the player is
// hidden).
TEST_F(SymBlocksTest, TheFallingSpikeShakesFallsAndShatters) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "player hidden" : "player seen");
    SetMap({"........", "........", "........", "........", "........", "........",
            "........", "........", "........", "........", "........", "........",
            "........", "........", "........", "........", "........", "........",
            "........", "........", "........", "........", "........", "........",
            "........", "........", "........", "........", "........", "########"});
    ClearNpcs();
    Npc& spike = Launch(NpcFallingSpike, 4, 1, 0, 0);
    GamePlayer.x = spike.x + Pixels(12);
    GamePlayer.y = spike.y + Pixels(100);
    NpcFrames(10);
    EXPECT_EQ(spike.state, 1) << "12 px across is outside";
    GamePlayer.x = spike.x + Pixels(11);
    GamePlayer.status = static_cast<uint8_t>(hidden ? GamePlayer.status | StatusHidden
                                                    : GamePlayer.status & ~StatusHidden);
    const int32_t x0 = spike.x, y0 = spike.y;
    bool shook = false;
    for (int frame = 1; frame <= 30; ++frame) {
      NpcFrame();
      shook |= spike.x != x0;
      EXPECT_LE(std::abs(spike.x - x0), kPx);
      EXPECT_EQ(spike.y, y0) << frame;
    }
    EXPECT_TRUE(shook);
    NpcFrame();
    EXPECT_EQ(spike.x, x0) << "back in line as it drops";
    EXPECT_EQ(spike.vy, 32);
    int32_t top = 0;
    Hush();
    int frames = 0;
    while (spike.status == NpcAlive && frames < 200) {
      NpcFrame();
      top = std::max(top, spike.vy);
      ++frames;
    }
    EXPECT_EQ(spike.status, 0);
    EXPECT_EQ(top, 3072);
    EXPECT_EQ(LiveOf(NpcSmoke).size(), 4u);
    EXPECT_EQ(Heard(SoundCrash), !hidden);
  }
  GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
}

// Hanging 4 px low; falling it is not solid and deals 127 above the player; landing after 8
// frames it is solid and harmless with smoke and sound 12, and 4 frames later can be shot.
TEST_F(SymBlocksTest, TheFallingBlockLandsSolidAndCanThenBeShot) {
  SetMap(kHall);
  NpcTypeInfo row = Row(NpcFallingBlock);
  row.traits = TraitSolidHard;
  row.hitBox = {8, 8, 8, 8};
  row.life = 10;
  SetRow(NpcFallingBlock, row);
  Npc& block = Launch(NpcFallingBlock, 10, 1, 0, 0);
  GamePlayer.x = Tiles(30);
  NpcFrame();
  EXPECT_EQ(block.y, Tiles(1) + Pixels(4));
  EXPECT_TRUE(block.traits & TraitSolidHard);
  GamePlayer.x = block.x;
  GamePlayer.y = Tiles(12);
  NpcFrames(31);  // the frame that notices him and 30 of shaking
  NpcFrame();
  EXPECT_FALSE(block.traits & TraitSolidHard);
  EXPECT_EQ(block.contactDamage, 127);
  Hush();
  int frames = 0;
  while (!(block.traits & TraitSolidHard) && frames < 200) {
    NpcFrame();
    ++frames;
  }
  ASSERT_TRUE(block.traits & TraitSolidHard);
  EXPECT_EQ(block.contactDamage, 0);
  EXPECT_TRUE(Heard(SoundCrash));
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 4u);
  EXPECT_FALSE(block.traits & TraitShootable);
  NpcFrames(4);
  EXPECT_FALSE(block.traits & TraitShootable);
  NpcFrame();
  EXPECT_TRUE(block.traits & TraitShootable);
}

}  // namespace

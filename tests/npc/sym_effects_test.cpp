// The effects of the symbols sheet: animation loops, lightning, wind streaks, countdown digits,
// drips and their source, debris with and without its swarm source, shards homing on the shared
// point, dust, the beacon and the smoker, the surprise mark with its parent, sweat, the fire
// put out, and speech bubbles.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/game_state.h"
#include "graphics/flash.h"
#include "npc/routines.h"
#include "npc/sym_fixture.h"
#include "projectiles/caret.h"

namespace {

using SymEffectsTest = SymTest;

const TextMap kRoom = {"####################", "#..................#", "#..................#",
                       "#..................#", "#..................#", "#..................#",
                       "#..................#", "#..................#", "#..................#",
                       "#..................#", "#..................#", "####################"};

// Loops of n frames of t ticks: the picture each frame of play shows.
TEST_F(SymEffectsTest, LoopsShowEachFrameForItsTicks) {
  struct Case {
    int type;
    int ticks;
    int frames;
    Rect (*picture)(int);
  } cases[] = {{NpcBarrier, 2, 4, layout::npcsym::Barrier},
               {NpcTwinkle, 3, 2, layout::npcsym::Twinkle},
               {NpcBlinker, 2, 2, layout::npcsym::Blinker},
               {NpcFire, 3, 4, layout::npcsym::Fire}};
  SetMap(kRoom);
  PlayerFarAway();
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ClearNpcs();
    Npc& n = Launch(c.type, 5, 5, 0, 0);
    for (int frame = 0; frame < 3 * c.ticks * c.frames; ++frame) {
      ActNpcs();
      // The first frame shows picture 0 for ticks - 1 frames (the timer starts at 0 and
      // counts before it is tested), then each picture for `ticks` frames.
      const int shown = ((frame + 1) / c.ticks) % c.frames;
      EXPECT_TRUE(Same(n.spriteRect, c.picture(shown))) << frame << " " << Show(n.spriteRect);
    }
  }
}

// Facing right it flashes the screen when made; after 10 frames thunder and the strike: five
// frames of 2 ticks, 10 damage only on the third; then eight puffs within 8 px and it is gone.
TEST_F(SymEffectsTest, LightningWaitsThenStrikesAndHurtsOnlyOnItsThirdFrame) {
  SetMap(kRoom);
  PlayerFarAway();
  StopFlash();
  Npc& quiet = Launch(NpcLightning, 5, 8, 0, 0, DirLeft);
  ActNpcs();
  EXPECT_FALSE(Flash.active) << "facing left it makes no flash";
  quiet.status = 0;
  Npc& bolt = Launch(NpcLightning, 5, 8, 0, 0, DirRight);
  Hush();
  ActNpcs();
  EXPECT_TRUE(Flash.active);
  for (int frame = 2; frame <= 10; ++frame) {
    ActNpcs();
    EXPECT_TRUE(Hidden(bolt)) << frame;
  }
  EXPECT_FALSE(Heard(SoundSpellFlash));
  ActNpcs();
  EXPECT_TRUE(Heard(SoundSpellFlash)) << "the thunder on its 11th frame";
  const int32_t x = bolt.x, y = bolt.y;
  std::string damage;
  int strike_frames = 0;
  while (strike_frames < 20) {
    ActNpcs();
    ++strike_frames;
    if (bolt.status != NpcAlive) break;
    damage += bolt.contactDamage == 10 ? 'X' : bolt.contactDamage == 0 ? '.' : '?';
    EXPECT_FALSE(Hidden(bolt));
  }
  // Frames 0-4, two ticks each (the first one tick): 10 on frame 2 only.
  EXPECT_EQ(damage, "...XX....");
  EXPECT_EQ(bolt.status, 0);
  const std::vector<Npc*> puffs = LiveOf(NpcSmoke);
  EXPECT_EQ(puffs.size(), 8u);
  for (const Npc* p : puffs) {
    EXPECT_LE(std::abs(p->x - x), Pixels(8));
    EXPECT_LE(std::abs(p->y - y), Pixels(8));
  }
}

// A player standing in the strike loses 10 once.
TEST_F(SymEffectsTest, LightningHurtsAPlayerInItsColumn) {
  SetMap(kRoom);
  PlaceAt(5, 10);
  Settle();
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  const int16_t life = GamePlayer.life = GamePlayer.maxLife = 50;
  Launch(NpcLightning, 5, 10, 0, 0);
  Frames(30);
  EXPECT_EQ(GamePlayer.life, life - 10);
}

// Along each direction at a speed drawn from 1024-2048; five frames of 7 ticks and gone; the
// upright pictures (and an 8 x 16 view box) for up and down.
TEST_F(SymEffectsTest, WindStreaksBlowAlongTheirDirectionFor35Frames) {
  SetMap(kRoom);
  PlayerFarAway();
  NpcTypeInfo row = Row(NpcWindStreak);
  row.viewBox = {8, 4, 8, 4};  // the row's: a 16 x 8 streak lying across
  SetRow(NpcWindStreak, row);
  for (int direction = 0; direction < 4; ++direction) {
    SCOPED_TRACE("direction " + std::to_string(direction));
    ClearNpcs();
    Npc& s = Launch(NpcWindStreak, 9, 6, 0, 0, direction);
    ActNpcs();
    const bool upright = direction == DirUp || direction == DirDown;
    const int32_t along = upright ? s.vy : s.vx;
    EXPECT_EQ(upright ? s.vx : s.vy, 0);
    const int32_t sign = direction == DirLeft || direction == DirUp ? -1 : 1;
    EXPECT_GE(along * sign, 1024);
    EXPECT_LE(along * sign, 2048);
    EXPECT_TRUE(Same(s.spriteRect,
                     upright ? layout::npcsym::WindStreakV(0) : layout::npcsym::WindStreakH(0)));
    EXPECT_EQ(s.viewBox.top, upright ? Pixels(8) : Pixels(4));
    int frames = 1;
    while (s.status == NpcAlive && frames < 100) {
      ActNpcs();
      ++frames;
    }
    EXPECT_EQ(frames, 36) << "gone on the frame after its 35th";
  }
}

// Sound 43 when made; 1 px right a frame for 8 frames, then still; gone after 38 frames; the
// digit of its direction, and digit 0 for a direction that is no digit.
TEST_F(SymEffectsTest, CountdownDigitsDriftShowTheirDigitAndGo) {
  PlayerFarAway();
  for (int digit : {0, 4, 9, 12, -3}) {
    SCOPED_TRACE("digit " + std::to_string(digit));
    ClearNpcs();
    Hush();
    Npc& d = Launch(NpcCountdownDigit, 5, 5, 0, 0, digit);
    const int32_t x0 = d.x;
    ActNpcs();
    EXPECT_TRUE(Heard(SoundMechanism));
    EXPECT_TRUE(Same(d.spriteRect, layout::npcsym::Digit(digit >= 0 && digit <= 9 ? digit : 0)));
    for (int frame = 2; frame <= 38; ++frame) {
      ActNpcs();
      ASSERT_EQ(d.status, NpcAlive) << frame;
      EXPECT_EQ(d.x, x0 + Pixels(frame < 8 ? frame : 8)) << frame;
    }
    ActNpcs();
    EXPECT_EQ(d.status, 0);
  }
}

// Falls with gravity 64; on the floor three sparks 4 px lower, and sound 21 only with the
// player within 256 px across and 160 px up or down; water stops it only after 10 frames.
TEST_F(SymEffectsTest, DripsSplashOnTheMapAndInWaterAfterTenFrames) {
  SetMap(kRoom);
  PlaceAt(15, 10);
  for (bool near : {true, false}) {
    SCOPED_TRACE(near ? "player near" : "player far");
    ClearNpcs();
    ClearCarets();
    if (!near) PlayerFarAway();
    Npc& drip = Launch(NpcDrip, 5, 2, 0, 0);
    ActNpcs();
    EXPECT_EQ(drip.vy, 64);
    Hush();
    int frames = 1;
    int32_t last_y = drip.y;
    while (drip.status == NpcAlive && frames < 100) {
      last_y = drip.y;
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(drip.status, 0);
    EXPECT_EQ(CaretsOfType(CaretSpark), 3);
    EXPECT_EQ(Heard(SoundBubble), near);
    for (const Caret& c : Carets) {
      if ((c.status & 0x80) && c.type == CaretSpark) {
        EXPECT_EQ(c.direction, DirRight);
        EXPECT_EQ(c.y, last_y + Pixels(4));
      }
    }
  }
  // Made inside water it falls through it for its first ten frames.
  SetMap({"..........", "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww"});
  PlayerFarAway();
  ClearNpcs();
  Npc& wet = Launch(NpcDrip, 5, 1, 0, 0);
  NpcFrames(10);
  ASSERT_EQ(wet.status, NpcAlive);
  ASSERT_TRUE(wet.hitFlags & HitWater);
  NpcFrame();
  EXPECT_EQ(wet.status, 0);
}

// It waits its event number in frames, swells through four frames of 11 ticks shaking 1 px,
// lets a drip fall, then waits its flag number before swelling again.
TEST_F(SymEffectsTest, DripSourcesKeepTheirTimesBetweenDrips) {
  SetMap(kRoom);
  PlayerFarAway();
  Npc& source = Launch(NpcDripSource, 5, 1, 0, 0);
  source.eventId = 20;
  source.flagId = 30;
  const int32_t x0 = source.x;
  std::vector<int> drips_at;
  bool shook = false;
  for (int frame = 1; frame <= 300; ++frame) {
    const size_t before = LiveOf(NpcDrip).size();
    ActNpcs();
    if (LiveOf(NpcDrip).size() > before) drips_at.push_back(frame);
    shook |= source.x != x0;
    EXPECT_LE(std::abs(source.x - x0), kPx);
    for (Npc* d : LiveOf(NpcDrip)) d->status = 0;  // keep the count simple
  }
  EXPECT_TRUE(shook);
  // First: 21 frames of waiting, then 44 of swelling; then 31 of waiting and 44 again.
  ASSERT_GE(drips_at.size(), 3u);
  EXPECT_EQ(drips_at[0], 21 + 44);
  EXPECT_EQ(drips_at[1] - drips_at[0], 31 + 44);
  EXPECT_EQ(drips_at[2] - drips_at[1], 31 + 44);
}

// Direction 3 falls (64), 1 rises (-64), gone on touching the map or after 50 frames.
TEST_F(SymEffectsTest, FallingAndRisingDebrisLastUpTo50Frames) {
  SetMap(kRoom);
  PlayerFarAway();
  struct Case {
    int direction;
    int32_t gravity;
  } cases[] = {{DirDown, 64}, {DirUp, -64}};
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    ClearNpcs();
    Npc& d = Launch(NpcDebrisParticle, 9, 6, 0, 0, c.direction);
    NpcFrame();
    EXPECT_EQ(d.vy, c.gravity);
    EXPECT_FALSE(d.traits & TraitIgnoreMap);
    int frames = 1;
    while (d.status == NpcAlive && frames < 100) {
      NpcFrame();
      ++frames;
    }
    EXPECT_LT(frames, 50) << "it meets the floor or the ceiling first";
    // In open air it lasts its 50 frames.
    SetMap({std::string(20, '.')});
    ClearNpcs();
    Npc& free = Launch(NpcDebrisParticle, 9, 0, 0, 0, c.direction);
    NpcFrames(50);
    EXPECT_EQ(free.status, NpcAlive);
    NpcFrame();
    EXPECT_EQ(free.status, 0);
    SetMap(kRoom);
  }
}

// State 10 puts out a swarming particle 128 px below every frame for 150 frames; each heads
// for it through the map and stays round it; state 20 removes them all 250 frames later,
// silently; a particle whose source is gone goes too.
TEST_F(SymEffectsTest, ASwarmSourceRaisesDebrisRoundItselfAndClearsIt) {
  SetMap({std::string(40, '.'), std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
          std::string(40, '.'), std::string(40, '.'), std::string(40, '#'), std::string(40, '.'),
          std::string(40, '.'), std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
          std::string(40, '.'), std::string(40, '.'), std::string(40, '.'), std::string(40, '.')});
  PlayerFarAway();
  Npc& source = Launch(NpcDebrisSwarmSource, 20, 2, 0, 0);
  NpcFrames(5);
  EXPECT_TRUE(LiveOf(NpcDebrisParticle).empty()) << "nothing until its script starts it";
  source.state = 10;
  NpcFrame();
  std::vector<Npc*> first = LiveOf(NpcDebrisParticle);
  ASSERT_EQ(first.size(), 1u);
  // Made 128 px below it, it has already taken its first step.
  EXPECT_EQ(first[0]->x - first[0]->vx, source.x);
  EXPECT_EQ(first[0]->y - first[0]->vy, source.y + Pixels(128));
  EXPECT_TRUE(first[0]->traits & TraitIgnoreMap) << "the swarm passes the solid row between";
  NpcFrames(149);
  EXPECT_EQ(LiveOf(NpcDebrisParticle).size(), 150u);
  NpcFrames(50);
  EXPECT_EQ(LiveOf(NpcDebrisParticle).size(), 150u) << "no more after 150 frames";
  NpcFrames(300);
  int32_t farthest = 0;
  for (const Npc* p : LiveOf(NpcDebrisParticle)) {
    farthest = std::max({farthest, std::abs(p->x - source.x), std::abs(p->y - source.y)});
  }
  EXPECT_LT(farthest, Pixels(32)) << "they swarm round the source";
  source.state = 20;
  NpcFrames(249);
  EXPECT_EQ(LiveOf(NpcDebrisParticle).size(), 150u);
  const int smoke = static_cast<int>(LiveOf(NpcSmoke).size());
  NpcFrame();
  EXPECT_TRUE(LiveOf(NpcDebrisParticle).empty());
  EXPECT_EQ(static_cast<int>(LiveOf(NpcSmoke).size()), smoke) << "silently";

  // Its source removed, a particle does not follow whatever takes the slot.
  ClearNpcs();
  Npc& source2 = Launch(NpcDebrisSwarmSource, 20, 2, 0, 0);
  source2.state = 10;
  NpcFrame();
  Npc* orphan = LiveOf(NpcDebrisParticle)[0];
  source2.state = 12;
  source2.status = 0;
  Launch(NpcSpeechBubble, 5, 5, 0, 0);  // a stranger in the source's slot
  ASSERT_EQ(Npcs[0].type, NpcSpeechBubble);
  NpcFrame();
  EXPECT_EQ(orphan->status, 0);
}

// Shards wait while the shared point's x is 0, then home on it (85 a frame on each axis, cap
// 1024), drawn reversed while moving against their facing.
TEST_F(SymEffectsTest, ShardsWaitForTheSharedPointThenHomeOnIt) {
  SetMap({std::string(40, '.')});
  PlayerFarAway();
  SharedTargetPoint = {0, 0};
  Npc& shard = Launch(NpcShardSwarm, 10, 5, 0, 0, DirLeft);
  const int32_t x0 = shard.x, y0 = shard.y;
  NpcFrames(30);
  EXPECT_EQ(shard.x, x0);
  EXPECT_EQ(shard.y, y0);
  EXPECT_TRUE(Same(shard.spriteRect, layout::npcsym::ShardLeft));
  SharedTargetPoint = {Tiles(30), Tiles(2)};  // right of it and above
  ActNpcs();
  EXPECT_EQ(shard.vx, 85);
  EXPECT_EQ(shard.vy, -85);
  EXPECT_TRUE(Same(shard.spriteRect, layout::npcsym::ShardRight))
      << "facing left, moving right: reversed";
  for (int i = 0; i < 20; ++i) ActNpcs();
  EXPECT_EQ(shard.vx, 1024);
  EXPECT_EQ(shard.vy, -1024);
}

// A kick that carries it at most 4 px with friction 20/21; seven frames of 2 ticks.
TEST_F(SymEffectsTest, DustPuffsDriftAtMost4PixelsAndLast14Frames) {
  PlayerFarAway();
  for (int i = 0; i < 20; ++i) {
    ClearNpcs();
    Npc& puff = Launch(NpcDustPuff, 5, 5, 0, 0);
    const int32_t x0 = puff.x;
    int frames = 0;
    int32_t farthest = 0;
    while (puff.status == NpcAlive && frames < 50) {
      ActNpcs();
      ++frames;
      farthest = std::max(farthest, std::abs(puff.x - x0));
    }
    EXPECT_EQ(frames, 15) << "gone on the frame after its 14th";
    EXPECT_LE(farthest, Pixels(4));
  }
}

// Rising dust every 8 frames within 8 px across, 8 px below; the beacon sits 6 px low; the
// smoker's state 10 plays sound 29 and flickers it out over 50 frames.
TEST_F(SymEffectsTest, BeaconsAndSmokersPutUpDust) {
  PlayerFarAway();
  for (int type : {NpcBeacon, NpcSmoker}) {
    SCOPED_TRACE("type " + std::to_string(type));
    ClearNpcs();
    ClearCarets();
    Npc& n = Launch(type, 5, 5, 0, 0);
    const int32_t y0 = n.y;
    int made = 0;
    for (int frame = 1; frame <= 24; ++frame) {
      const int before = CaretsOfType(CaretDust);
      ActNpcs();
      if (CaretsOfType(CaretDust) > before) {
        ++made;
        EXPECT_EQ((frame - 1) % 8, 0) << frame;
      }
    }
    EXPECT_EQ(made, 3);
    EXPECT_EQ(n.y, type == NpcBeacon ? y0 + Pixels(6) : y0);
    for (const Caret& c : Carets) {
      if (!(c.status & 0x80)) continue;
      EXPECT_EQ(c.direction, DirUp);
      EXPECT_EQ(c.y, n.y + Pixels(8));
      EXPECT_LE(std::abs(c.x - n.x), Pixels(8));
    }
  }
  ClearNpcs();
  Npc& smoker = Launch(NpcSmoker, 5, 5, 0, 0);
  ActNpcs();
  smoker.state = 10;
  Hush();
  bool flickered = false;
  for (int frame = 1; frame <= 50; ++frame) {
    ActNpcs();
    ASSERT_EQ(smoker.status, NpcAlive) << frame;
    flickered |= Hidden(smoker);
  }
  EXPECT_TRUE(Heard(SoundConfirm));
  EXPECT_TRUE(flickered);
  ActNpcs();
  EXPECT_EQ(smoker.status, 0);
}

// Rises 2 px a frame for 3 frames; jitters 1 px for 48 frames once its parent shows frame 7;
// gone after 70. Without its parent it never jitters.
TEST_F(SymEffectsTest, TheSurpriseMarkJittersWhenItsParentReachesFrame7) {
  PlayerFarAway();
  Npc& parent = Launch(NpcNothing, 5, 5, 0, 0);
  Npc* mark = SpawnChild(NpcSurpriseMark, parent.x, parent.y - Tiles(1), 0, 0, DirLeft, &parent, 1);
  ASSERT_NE(mark, nullptr);
  const int32_t y0 = mark->y;
  NpcFrames(3);
  EXPECT_EQ(mark->y, y0 - Pixels(6));
  const int32_t x0 = mark->x;
  NpcFrames(7);
  EXPECT_EQ(mark->x, x0);
  parent.animFrame = 7;
  int moved = 0;
  for (int frame = 11; frame <= 70; ++frame) {
    ActNpcs();
    ASSERT_EQ(mark->status, NpcAlive) << frame;
    EXPECT_LE(std::abs(mark->x - x0), kPx);
    if (mark->x != x0) ++moved;
  }
  EXPECT_EQ(moved, 24) << "every other frame of its 48";
  ActNpcs();
  EXPECT_EQ(mark->status, 0);

  ClearNpcs();
  Npc& gone = Launch(NpcNothing, 5, 5, 0, 0);
  Npc* lone = SpawnChild(NpcSurpriseMark, gone.x, gone.y, 0, 0, DirLeft, &gone, 1);
  gone.status = 0;
  Npc& stranger = Launch(NpcNothing, 9, 9, 0, 0);
  stranger.animFrame = 7;
  const int32_t lone_x = lone->x;
  for (int i = 0; i < 40; ++i) {
    ActNpcs();
    EXPECT_EQ(lone->x, lone_x);
  }
}

// Facing right it goes beside the player's head, else just up and right of its spot; two
// frames of 8 ticks for 64 frames.
TEST_F(SymEffectsTest, SweatAppearsBesideThePlayerOrItsSpotFor64Frames) {
  SetMap(kRoom);
  PlaceAt(10, 5);
  Npc& beside = Launch(NpcSweat, 3, 3, 0, 0, DirRight);
  Npc& spot = Launch(NpcSweat, 3, 3, 0, 0, DirLeft, 1);
  ActNpcs();
  EXPECT_EQ(beside.x, GamePlayer.x + Pixels(8));
  EXPECT_EQ(beside.y, GamePlayer.y - Pixels(8));
  EXPECT_EQ(spot.x, Tiles(3) + Pixels(8));
  EXPECT_EQ(spot.y, Tiles(3) - Pixels(8));
  NpcFrames(63);
  EXPECT_EQ(spot.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(spot.status, 0);
}

// Put out (state 10) the fire puffs eight smoke once and lies as still embers.
TEST_F(SymEffectsTest, TheFirePutOutLeavesStillEmbers) {
  PlayerFarAway();
  Npc& fire = Launch(NpcFire, 5, 5, 0, 0);
  NpcFrames(5);
  EXPECT_TRUE(LiveOf(NpcSmoke).empty());
  fire.state = 10;
  ActNpcs();
  EXPECT_EQ(LiveOf(NpcSmoke).size(), 8u);
  for (int i = 0; i < 30; ++i) {
    ActNpcs();
    EXPECT_TRUE(Same(fire.spriteRect, layout::npcsym::Fire(4)));
  }
  EXPECT_LE(LiveOf(NpcSmoke).size(), 8u) << "no more smoke";
}

// The emitter puts up one bubble 8 px above itself from slot 384; the bubble rises 1 px a
// frame for 5 frames and goes after 30.
TEST_F(SymEffectsTest, SpeechBubblesRiseAndGo) {
  PlayerFarAway();
  Npc& emitter = Launch(NpcSpeechBubbleEmitter, 5, 5, 0, 0);
  NpcFrames(10);
  std::vector<Npc*> bubbles = LiveOf(NpcSpeechBubble);
  ASSERT_EQ(bubbles.size(), 1u) << "one bubble only";
  Npc* bubble = bubbles[0];
  EXPECT_GE(bubble - Npcs, 384);
  EXPECT_EQ(bubble->x, emitter.x);
  EXPECT_EQ(bubble->y, emitter.y - Pixels(8) - Pixels(5)) << "risen its 5 px";
  NpcFrames(20);
  EXPECT_EQ(bubble->status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(bubble->status, 0);
}

}  // namespace

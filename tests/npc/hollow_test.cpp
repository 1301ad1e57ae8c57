// The Final Hollow: the flame, the fire-shooting bat and its bolts, the fire breather, the final
// foe and its bats, the final guardian and its eye.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/flash.h"
#include "npc/endgame_fixture.h"
#include "npc/npc.h"
#include "npc/routines.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "world/camera.h"

namespace {

using HollowTest = EndgameTest;

// The hollow: 40 tiles across, a floor on row 14 (its top at 216 px) and a ceiling on row 0.
TextMap Hollow() { return BoxRoom(40, 16); }

// Lightning callers made this frame: they have run once.
int NewCallers() {
  // A caller's stateTimer is 1 only right after its first frame, so calling this once after each
  // NpcFrame counts it once. Calling it after several frames together would miss the ones made in
  // between.
  int count = 0;
  for (const Npc& n : Npcs) {
    count += (n.status & NpcAlive) && n.type == NpcLightningCaller && n.stateTimer == 1 ? 1 : 0;
  }
  return count;
}

TEST_F(HollowTest, TheFlameFliesOutGainingAlongItsFacingAndHomesFor50Frames) {
  SetMap(Hollow());
  PlayerAtPx(300, 40);  // above it
  for (int dir : {DirLeft, DirRight}) {
    ClearNpcs();
    Npc& f = SpawnPx(NpcFlame, 320, 150, dir);
    NpcFrame();
    const int32_t sign = dir == DirLeft ? -1 : 1;
    // The launch speed varies, from 512 to 1024 sideways and from 0 to 1024 upwards. The first
    // frame already adds one gain of 32, so both bounds are shifted by it, giving 544 to 1056
    // sideways.
    EXPECT_GE(sign * f.vx, 512 + 32);
    EXPECT_LE(sign * f.vx, 1024 + 32);
    EXPECT_LE(f.vy, 0 - 32);
    EXPECT_GE(f.vy, -1024 - 32);
    const int32_t vx = f.vx, vy = f.vy;
    NpcFrame();
    EXPECT_EQ(f.vx, Clamp(vx + sign * 32, 1536));
    EXPECT_EQ(f.vy, Clamp(vy - 32, 1536)) << "homing up on the player";
  }
  // Homing ends after 50 frames, with exhaust every third frame of it.
  ClearNpcs();
  ClearCarets();
  Npc& f = SpawnPx(NpcFlame, 320, 150, DirLeft);
  // Starting in state 1 passes over the launch and its varying speeds, so the flame homes from
  // rest.
  f.state = 1;
  f.vx = 0;
  int carets = 0;
  for (int i = 0; i < 50; ++i) {
    NpcFrame();
    // Exhaust carets fade out by themselves, so the highest count seen is kept rather than the
    // count at the end.
    carets = CaretsOfType(CaretExhaust) > carets ? CaretsOfType(CaretExhaust) : carets;
    // Holding it in mid-room with no sideways speed keeps it off the walls for all 50 frames; only
    // its height changes.
    f.x = Pixels(320);
    f.vx = 0;
  }
  EXPECT_GE(carets, 1);
  const int32_t vy = f.vy;
  NpcFrame();
  EXPECT_EQ(f.vy, vy) << "no more homing";
  // Against a wall ahead: sound 44, smoke, a death marker; speeds never pass 1536.
  ClearNpcs();
  Quiet();
  Npc& w = SpawnPx(NpcFlame, 60, 150, DirLeft);
  int frames = 0;
  // The flame turns into the marker in its own slot, so the reference stays good and its type
  // shows the change. The limit of 200 keeps a flame that never lands from hanging the test.
  while (w.type == NpcFlame && frames < 200) {
    NpcFrame();
    EXPECT_LE(std::abs(w.vx), 1536);
    ++frames;
  }
  EXPECT_EQ(w.type, NpcDeathMarker);
  EXPECT_TRUE(Played(SoundMissileBlast));
  EXPECT_GE(LiveOfType(NpcSmoke), 3);
}

TEST_F(HollowTest, TheFireShooterBatFiresAfter20FramesOfThePlayerAheadAndRests100) {
  SetMap(Hollow());
  // The pairs sit one pixel either side of the limits: 159 and 161 round 160 px across, 79 and 81
  // round 80 px down.
  struct Case {
    int32_t dx, dy;
    bool fires;
  } cases[] = {{-159, 0, true},
               {-161, 0, false},
               {-100, 79, true},
               {-100, 81, false},
               {100, 0, true}};  // it turns to face the player
  for (const Case& c : cases) {
    ClearNpcs();
    // Cleared for each case, so that the point read below can only come from this case's bolt.
    CompanionTargetPoint = {};
    Npc& b = SpawnPx(NpcFireShooterBat, 320, 100);
    PlayerAtPx(320 + c.dx, 100 + c.dy);
    // After 20 frames there must be no bolt even with the player in reach; the shot belongs to
    // frame 21.
    NpcFrames(20);
    EXPECT_EQ(LiveOfType(NpcFlameBolt), 0) << c.dx << ", " << c.dy;
    NpcFrame();
    EXPECT_EQ(LiveOfType(NpcFlameBolt), c.fires ? 1 : 0) << c.dx << ", " << c.dy;
    if (!c.fires) continue;
    // The point is taken before the bat moves in that frame, so its speed is subtracted to get
    // back to where it was.
    EXPECT_EQ(CompanionTargetPoint.x, b.x - b.vx);
    EXPECT_GE(CompanionTargetPoint.timer, 80);
    EXPECT_LE(CompanionTargetPoint.timer, 100);
    NpcFrames(120);
    EXPECT_EQ(LiveOfType(NpcFlameBolt) + LiveOfType(NpcDeathMarker) >= 1, true);
  }
  // It rests 100 frames between bolts: 2 bolts in 150 frames.
  ClearNpcs();
  SpawnPx(NpcFireShooterBat, 320, 100);
  PlayerAtPx(250, 100);
  int bolts = 0;
  for (int i = 0; i < 150; ++i) {
    const int before = LiveOfType(NpcFlameBolt);
    NpcFrame();
    // A rise in the live count marks a new bolt. The first comes on frame 21 and the next only
    // after the 100 frames of rest, which leaves no time for a third within 150.
    bolts += LiveOfType(NpcFlameBolt) > before ? 1 : 0;
  }
  EXPECT_EQ(bolts, 2);
  // It bobs round its home height: pull 32/16.
  ClearNpcs();
  Npc& bob = SpawnPx(NpcFireShooterBat, 320, 100);
  // The player is 300 px away, outside the 160 px reach, so no attack disturbs the bobbing.
  PlayerAtPx(20, 20);
  NpcFrame();
  EXPECT_EQ(bob.vy, -16);
}

TEST_F(HollowTest, FlameBoltsFly512AFrameAndPuffOutAtAWall) {
  SetMap(Hollow());
  Npc& b = SpawnPx(NpcFlameBolt, 100, 100, DirLeft);
  NpcFrame();
  EXPECT_EQ(b.x, Pixels(100) - 512);
  ClearCarets();
  int frames = 0;
  // The wall's inner face is at 8 px and the bolt, now at 99 px, covers 1 px a frame, so 91 more
  // frames are enough and the limit of 100 is not reached.
  while (b.type == NpcFlameBolt && frames < 100) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(b.type, NpcDeathMarker);
  EXPECT_EQ(CaretsOfType(CaretPuff), 1);
}

TEST_F(HollowTest, TheFireBreatherGlaresThenBreathesFiveFireballsWhereThePlayerStood) {
  SetMap(Hollow());
  Quiet();
  Npc& f = SpawnPx(NpcFireBreather, 320, 208);
  PlayerAtPx(320 - 113, 200);
  NpcFrames(20);
  EXPECT_EQ(f.state, 1) << "asleep beyond 112 px";
  PlayerAtPx(320 - 100, 200);
  NpcFrame();
  EXPECT_EQ(f.state, 10);
  EXPECT_EQ(RunUntil(f, 20), 30) << "30 frames glaring";
  const int32_t aim_x = GamePlayer.x;
  PlayerAtPx(600, 30);  // the fire goes where he stood
  std::vector<int> shots;
  for (int t = 0; t < 40; ++t) {
    const int before = LiveOfType(NpcEnemyFireball);
    NpcFrame();
    if (LiveOfType(NpcEnemyFireball) > before) shots.push_back(t);
  }
  EXPECT_EQ(shots, (std::vector<int>{0, 8, 16, 24, 32}));
  EXPECT_TRUE(Played(SoundFireBreath));
  for (const Npc& n : Npcs) {
    if (!(n.status & NpcAlive) || n.type != NpcEnemyFireball) continue;
    // The breather is at 320 px, the player stood at 220 and is now at 600, so the sign of vx
    // tells the two targets apart.
    EXPECT_LT(n.vx, 0) << "towards where he stood, not where he is";
    // The two parts of a speed add up to at least its length, whatever the angle, so 3 px a frame
    // gives 1536 or more. Using 511 for 512 leaves 3 units for rounding.
    EXPECT_GE(std::abs(n.vx) + std::abs(n.vy), 3 * 511);
  }
  (void)aim_x;
  EXPECT_EQ(f.state, 30);
  EXPECT_GE(f.counter1, 100);
  EXPECT_LE(f.counter1, 200);

  // Hidden, the player hears nothing.
  ClearNpcs();
  Quiet();
  Npc& g = SpawnPx(NpcFireBreather, 320, 208);
  PlayerAtPx(250, 200);
  GamePlayer.status |= StatusHidden;
  RunUntil(g, 30, 200);
  EXPECT_FALSE(Played(SoundFireBreath));
  // The player is a global, so the flag is taken off again by hand. The complement is an int,
  // hence the cast back to the status byte's width.
  GamePlayer.status &= static_cast<uint8_t>(~StatusHidden);
}

TEST_F(HollowTest, BelowLife950TheFireBreatherDiesInPlaceLeavingItsExperience) {
  SetMap(Hollow());
  Quiet();
  Npc& f = SpawnPx(NpcFireBreather, 320, 208);
  PlayerAtPx(20, 20);
  NpcFrame();
  // 950 is the last value at which it lives on; 949 below is the first that kills it.
  f.life = 950;
  NpcFrame();
  EXPECT_LT(f.state, 100);
  f.life = 949;
  NpcFrame();
  EXPECT_EQ(f.state, 100);
  EXPECT_EQ(f.status & NpcAlive, NpcAlive) << "it lies where it died";
  EXPECT_EQ(f.traits & TraitShootable, 0);
  EXPECT_EQ(f.contactDamage, 0);
  EXPECT_TRUE(Played(SoundBigEnemyDefeated));
  int exp = 0;
  // The experience may be split over several crystals, so their values are added up instead of
  // counting crystals.
  for (const Npc& n : Npcs) exp += (n.status & NpcAlive) && n.type == NpcExpCrystal ? n.exp : 0;
  EXPECT_EQ(exp, f.exp);
  EXPECT_GE(LiveOfType(NpcSmoke), 8);
}

TEST_F(HollowTest, FoeBatsTurnAtWallsAndBounceOffFloorAndCeilingAtTheirSpeed) {
  SetMap(Hollow());
  Npc& b = SpawnPx(NpcFoeBat, 320, 100, DirLeft, -600, 700);
  // The bat has to run once with its speed of 700 intact. The bounces below give that speed back
  // although vy has been zeroed, so it must have kept it by then.
  NpcFrame();
  b.hitFlags = HitLeftWall | HitFloor;
  b.vy = 0;  // the map pass stops it on the floor
  // Only the routines run here. A whole NpcFrame would include the map pass, which would replace
  // the hit flags set by hand.
  ActNpcs();
  EXPECT_EQ(b.vx, 600);
  EXPECT_EQ(b.direction, DirRight);
  EXPECT_EQ(b.vy, -700);
  b.hitFlags = HitCeiling;
  b.vy = 0;
  ActNpcs();
  EXPECT_EQ(b.vy, 700);
}

// The player starts near the left wall, so a foe spawned at 300 or 400 px has him on its left and
// attacks that way.
class FinalFoeTest : public HollowTest {
 protected:
  void SetUp() override {
    HollowTest::SetUp();
    SetMap(Hollow());
    PlayerAtPx(80, 200);
  }
};

TEST_F(FinalFoeTest, ItArrivesFromTheSharedPointAndRunsItsCycleOfTenAttacks) {
  // This must be set before the foe's first frame, which reads it. The foe is spawned elsewhere,
  // at 100 px, so the jump to 400 shows.
  SharedTargetPoint = {Pixels(400), Pixels(60)};
  Npc& foe = SpawnPx(NpcFinalFoe, 100, 100);
  NpcFrame();
  EXPECT_EQ(foe.x, Pixels(400)) << "it arrives from the shared point";
  RunUntil(foe, 10, 300);
  ASSERT_EQ(foe.state, 10) << "landed";
  // Set as it moves, before the map pass stands it on the floor.
  EXPECT_EQ(SharedTargetPoint.x, foe.x);
  EXPECT_NEAR(SharedTargetPoint.y, foe.y, kPx);
  std::vector<int32_t> attacks;
  for (int i = 0; i < 10; ++i) {
    RunUntil(foe, 10, 600);
    // Keep the player out of its reach so it never stamps.
    PlayerAtPx(foe.x / kPx > 320 ? 40 : 600, 40);
    RunUntil(foe, 10, 600);
    int frames = 0;
    while (foe.state == 10 && frames < 100) {
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(frames, 30) << "30 frames of rest";
    // The loop ends on the frame that leaves the rest, so the state now holds the number of the
    // chosen attack.
    attacks.push_back(foe.state);
  }
  EXPECT_EQ(attacks, (std::vector<int32_t>{20, 30, 40, 20, 50, 30, 40, 60, 20, 50}));
}

TEST_F(FinalFoeTest, ItsDashHurtsForTenOnTheSideItMovesToAndItsBatsComeEveryThreeFrames) {
  Npc& foe = SpawnPx(NpcFinalFoe, 400, 190);
  RunUntil(foe, 10, 300);
  // Forcing the state picks the dash without running through the cycle. Ten frames of preparation
  // follow, and the eleventh has the full speed of 3 px a frame.
  foe.state = 30;
  NpcFrames(10);
  NpcFrame();
  EXPECT_EQ(foe.contactDamage, 10);
  EXPECT_NE(foe.traits & TraitHurtsMovingSide, 0);
  EXPECT_EQ(foe.vx, -1536);
  RunUntil(foe, 10, 100);
  EXPECT_EQ(foe.contactDamage, 5);
  EXPECT_EQ(foe.traits & TraitHurtsMovingSide, 0);

  foe.state = 40;
  // The timer still holds a value from the rest, so it is zeroed along with the forced state. From
  // 0, one bat every 3 frames makes 10 in 30.
  foe.stateTimer = 0;
  NpcFrames(30);
  EXPECT_EQ(LiveOfType(NpcFoeBat), 10);
  EXPECT_EQ(foe.state, 10);
}

TEST_F(FinalFoeTest, WithThePlayerNearOnTheGroundItStampsHimBack) {
  Npc& foe = SpawnPx(NpcFinalFoe, 300, 190);
  RunUntil(foe, 10, 300);
  PlayerAtPx(300 - 40, 200);
  GamePlayer.life = 20;
  GamePlayer.hitFlags = HitFloor;
  // Cleared so that the quake read at the end comes from the stamp and not from the landing.
  GameCamera.quake = 0;
  NpcFrames(29);
  // Ground contact is set by hand and renewed before the frames that depend on it. The 30th frame
  // of rest is the one that chooses the stamp.
  GamePlayer.hitFlags = HitFloor;
  NpcFrame();
  EXPECT_EQ(foe.state, 70);
  int most_debris = 0;  // they fall from the floor line and end on touching the map
  for (int i = 0; i < 11; ++i) {
    GamePlayer.hitFlags = HitFloor;
    NpcFrame();
    most_debris = std::max(most_debris, LiveOfType(NpcDebrisParticle));
  }
  EXPECT_EQ(GamePlayer.life, 15) << "5 damage";
  EXPECT_EQ(GamePlayer.vx, -1024) << "thrown back, away from it";
  EXPECT_EQ(GameCamera.quake, 30 - 1 + 1);
  EXPECT_GE(most_debris, 100);
}

TEST_F(FinalFoeTest, ItsDefeatTakesItsBatsAndItSinksTremblingFor352Frames) {
  Npc& foe = SpawnPx(NpcFinalFoe, 300, 190);
  RunUntil(foe, 10, 300);
  foe.state = 40;
  foe.stateTimer = 0;
  NpcFrames(10);
  // Without live bats at this point, the check that the defeat removes them would prove nothing.
  ASSERT_GT(LiveOfType(NpcFoeBat), 0);
  foe.state = 500;
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcFoeBat), 0);
  EXPECT_EQ(foe.traits & TraitShootable, 0);
  EXPECT_EQ(foe.contactDamage, 0);
  // The height is taken after the first frame of the defeat. From there 350 frames at 64 units
  // make 22400, or 43.75 px.
  const int32_t y = foe.y;
  NpcFrames(350);
  EXPECT_EQ(foe.y, y + 350 * 64) << "sinking 1/8 px a frame";
  EXPECT_EQ(foe.status, NpcAlive);
  NpcFrames(2);
  EXPECT_EQ(foe.status, 0);
}

// The guardian takes slot 100, and one frame is run so that its eye already exists when a test
// begins.
class FinalGuardianTest : public HollowTest {
 protected:
  void SetUp() override {
    HollowTest::SetUp();
    SetMap(Hollow());
    PlayerAtPx(100, 200);
    guardian_ = &SpawnPx(NpcFinalGuardian, 320, 120, DirLeft, 0, 0, 100);
    NpcFrame();
  }
  // Points into the global Npcs array and owns nothing; SetUp sets it anew for each test.
  Npc* guardian_ = nullptr;
};

TEST_F(FinalGuardianTest, ItsEyeOpensHalfwayThroughItsWaitAndGoesWithItsFirstAttack) {
  Npc& g = *guardian_;
  Npc* eye = FirstOfType(NpcGuardianEye);
  ASSERT_NE(eye, nullptr);
  // Both are slots of the same array, so the higher address is the higher slot.
  EXPECT_GT(eye, &g) << "drawn over its guardian";
  NpcFrames(100);
  EXPECT_EQ(eye->animFrame, 0) << "shut until the fight starts";
  g.state = 10;
  // The counts add up to the wait: 49 and 1 reach frame 50, 2 more open the eye fully at 52, and
  // 48 bring the wait to 100.
  NpcFrames(49);
  EXPECT_EQ(eye->animFrame, 0);
  NpcFrame();
  EXPECT_EQ(eye->animFrame, 1) << "its guardian has waited 50 frames";
  NpcFrames(2);
  EXPECT_EQ(eye->animFrame, 3) << "open over 3 frames";
  NpcFrames(48);
  EXPECT_EQ(g.state, 20) << "100 frames of waiting";
  NpcFrames(2);
  EXPECT_EQ(LiveOfType(NpcGuardianEye), 0) << "gone with its first attack's face";
}

TEST_F(FinalGuardianTest, AFiveStepCounterChoosesDashLeapDashDropAndFlight) {
  Npc& g = *guardian_;
  g.state = 20;
  std::vector<int32_t> order;
  for (int i = 0; i < 5; ++i) {
    // In the first round the state is already 20, so no frame is spent here and the first choice,
    // 30, is recorded too.
    RunUntil(g, 20, 2000);
    NpcFrame();
    order.push_back(g.state);
    NpcFrame();
  }
  EXPECT_EQ(order, (std::vector<int32_t>{30, 40, 30, 40, 50}));
}

TEST_F(FinalGuardianTest, ItsDashEndsAtAWallWithABigQuake) {
  Npc& g = *guardian_;
  Quiet();
  g.state = 20;
  NpcFrame();
  ASSERT_EQ(g.state, 30);
  NpcFrames(20);
  NpcFrame();
  EXPECT_EQ(g.vx, -2048);
  EXPECT_EQ(g.contactDamage, 10);
  // Cleared during the dash, so the 30 read afterwards comes from the impact.
  GameCamera.bigQuake = 0;
  RunUntil(g, 20, 300);
  EXPECT_EQ(GameCamera.bigQuake, 30);
  EXPECT_TRUE(Played(SoundThud));
  // The wall's face is at 8 px. One frame's step is 2048 / 512 = 4 px, and 1 px more is allowed,
  // so the edge must lie at 13 px or less.
  EXPECT_LE(g.x - g.hitBox.back, Pixels(8 + 2048 / kPx + 1)) << "at the left wall";
}

TEST_F(FinalGuardianTest, ItLeapsToTheCeilingAndDropsToTheFloorThrowingShockwaves) {
  Npc& g = *guardian_;
  g.state = 20;
  // counter1 indexes the five steps 30, 40, 30, 40, 50 from 0: 1 gives the leap up, 3 the drop and
  // 4 the flight.
  g.counter1 = 1;  // the vertical attack
  NpcFrame();
  ASSERT_EQ(g.state, 40);
  NpcFrames(21);
  EXPECT_EQ(g.vy, -2048) << "up first";
  GameCamera.bigQuake = 0;
  RunUntil(g, 20, 300);
  EXPECT_EQ(g.y - g.hitBox.top, Pixels(8)) << "against the ceiling";
  EXPECT_EQ(LiveOfType(NpcShockwaveRunner), 2);
  EXPECT_EQ(GameCamera.bigQuake, 30);
  g.counter1 = 3;
  NpcFrame();
  NpcFrames(21);
  EXPECT_EQ(g.vy, 2048) << "then down";
  RunUntil(g, 20, 300);
  EXPECT_EQ(g.y + g.hitBox.bottom, Pixels(216)) << "on the floor";
  // Runners from the ceiling may still be alive, so this is a lower bound and not exactly 2.
  EXPECT_GE(LiveOfType(NpcShockwaveRunner), 2);
}

TEST_F(FinalGuardianTest, ItsFlightCallsLightningEvery40FramesThenASweepingRow) {
  Npc& g = *guardian_;
  g.state = 20;
  g.counter1 = 4;
  NpcFrame();
  ASSERT_EQ(g.state, 50);
  RunUntil(g, 52, 100);
  std::vector<int> calls;
  for (int t = 0; t < 120; ++t) {
    NpcFrame();
    if (NewCallers() > 0) calls.push_back(t);
  }
  EXPECT_EQ(calls, (std::vector<int>{0, 40, 80}));
  EXPECT_EQ(g.state, 53);
  EXPECT_TRUE(Flash.active && Flash.kind == FlashBlink) << "the row comes with a flash";
  int row = 0;
  for (int t = 0; t < 200 && g.state == 53; ++t) {
    NpcFrame();
    row += NewCallers();
  }
  // Callers stand at 16, 48 and so on up to 16 + 19 * 32 = 624 px, which makes 20.
  EXPECT_EQ(row, 20) << "a row across the 640 px hollow, every 32 px from 16 px";
}

TEST_F(FinalGuardianTest, ItsDefeatTremblesFlashesAndRisesOutOfTheHollow) {
  Npc& g = *guardian_;
  Quiet();
  g.state = 1000;
  NpcFrame();
  EXPECT_EQ(g.traits & TraitShootable, 0);
  EXPECT_EQ(g.contactDamage, 0);
  // The trembling is measured from targetX, read once the first frame of the defeat has run. The
  // guardian may be 1 px to either side, hence the absolute value below.
  const int32_t x = g.targetX;
  NpcFrames(148);
  EXPECT_EQ(std::abs(g.x - x), kPx) << "trembling";
  EXPECT_EQ(g.state, 1001);
  NpcFrames(2);
  EXPECT_TRUE(Played(SoundConfirm));
  int frames = 0;
  while ((g.status & NpcAlive) && frames < 400) {
    NpcFrame();
    ++frames;
  }
  EXPECT_EQ(g.status, 0) << "risen out of the map";
}

}  // namespace

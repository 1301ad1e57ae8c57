// The people of the cast sheet who stand about (sleepers, seated workers, bystanders, idlers, the
// lying keeper) and the creatures that live among them (the tame hopper, the shroomlings).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npc/cast_fixture.h"

namespace {

using CastPeopleTest = CastTest;

// Which art each type shows at rest, by facing: the cast as content/pictures/README.md gives it.
TEST_F(CastPeopleTest, EachTypeShowsItsPersonByFacing) {
  struct Case {
    int type;
    int direction;
    const char* frame;
  };
  const Case cases[] = {
      {30, DirLeft, "GunsmithLeft(0)"}, {30, DirRight, "GunsmithAsleep"},
      {62, DirLeft, "TinkerLeft(0)"},   {62, DirRight, "TinkerRight(0)"},
      {79, DirLeft, "FarmerLeft(0)"},   {92, DirRight, "WeaverRight(0)"},
      {93, DirLeft, "NannyLeft(0)"},    {109, DirRight, "GunsmithRight(0)"},
      {121, DirLeft, "DiggerLeft(0)"},  {121, DirRight, "DiggerPosesRight(0)"},
      {133, DirLeft, "SageLeft(0)"},    {151, DirRight, "KeeperRight(0)"},
      {163, DirLeft, "SeerLeft(0)"},    {164, DirRight, "WitchRight(0)"},
      {165, DirLeft, "KeeperLeft(2)"},  {165, DirRight, "KeeperRight(2)"},
      {166, DirLeft, "HermitLeft(0)"},  {64, DirLeft, "TameHopperLeft(0)"},
      {69, DirRight, "ShroomRight(0)"}, {81, DirLeft, "BigShroomLeft(0)"},
  };
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 5, 10, c.direction);
    NpcFrame();
    EXPECT_EQ(FrameName(n), c.frame) << c.type << " facing " << c.direction;
  }
}

// Sleepers let their letters rise at a fixed period: the gunsmith lying a tile lower (facing
// right) and the dozing digger every 100 frames, Nanny asleep in her chair (state 10) every 200.
TEST_F(CastPeopleTest, SleepersSnoreAtTheirPeriod) {
  struct Case {
    int type;
    int direction;
    int state;  // set after the first frame; 0 for none
    int period;
    int32_t lowered;
  };
  const Case cases[] = {
      {30, DirRight, 0, 100, kTile}, {121, DirRight, 0, 100, 0}, {93, DirLeft, 10, 200, 0}};
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    std::fill(std::begin(Carets), std::end(Carets), Caret());
    Npc& n = Spawn(c.type, 5, 5, c.direction);
    NpcFrame();
    EXPECT_EQ(n.y, 5 * kTile + c.lowered) << c.type;
    if (c.state != 0) n.state = c.state;
    std::vector<int> snored;
    for (int frame = 1; frame <= 450; ++frame) {
      const int before = Snores();
      NpcFrame();
      if (Snores() > before) snored.push_back(frame);
    }
    std::vector<int> want;
    const int first = c.state != 0 ? c.period : c.period - 1;
    for (int f = first; f <= 450; f += c.period) want.push_back(f);
    EXPECT_EQ(snored, want) << c.type;
    EXPECT_EQ(n.y, 5 * kTile + c.lowered) << c.type << ": a sleeper does not fall";
  }
}

// Awake (facing left), the gunsmith never snores and blinks only when his script sets state 2,
// for 8 frames.
TEST_F(CastPeopleTest, TheAwakeGunsmithBlinksOnRequest) {
  Room();
  Npc& n = Spawn(NpcSleeper, 5, 5, DirLeft);
  std::string shown;
  for (int i = 0; i < 300; ++i) {
    NpcFrame();
    shown += FrameName(n) == "GunsmithLeft(1)" ? 'b' : '.';
  }
  EXPECT_EQ(shown.find('b'), std::string::npos) << "no blink of his own";
  EXPECT_EQ(Snores(), 0);
  EXPECT_EQ(n.y, 5 * kTile);
  n.state = 2;
  shown.clear();
  for (int i = 0; i < 12; ++i) {
    NpcFrame();
    shown += FrameName(n) == "GunsmithLeft(1)" ? 'b' : '.';
  }
  EXPECT_EQ(shown, "bbbbbbbb....");
}

// Seated at work, 4 px left of and a tile below the placed tile: the two working cells take
// turns every 4 frames; now and then a pause holds the first cell for 40 frames, or a glance
// shows the third for 80.
TEST_F(CastPeopleTest, SeatedWorkersWorkPauseAndGlance) {
  struct Case {
    int type;
    const char* cells[3];
  };
  const Case cases[] = {{62, {"TinkerLeft(0)", "TinkerLeft(1)", "TinkerLeft(2)"}},
                        {92, {"WeaverLeft(0)", "WeaverLeft(1)", "WeaverLeft(2)"}}};
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 5, 5);
    // One letter a frame: what it does (w working, p pausing, g glancing) and the cell shown.
    std::string doing, shown;
    for (int i = 0; i < 6000; ++i) {
      NpcFrame();
      const std::string f = FrameName(n);
      const char cell = f == c.cells[0] ? '0' : f == c.cells[1] ? '1' : f == c.cells[2] ? '2' : '?';
      ASSERT_NE(cell, '?') << c.type << " " << f;
      shown += cell;
      doing += n.state == 2 ? 'p' : n.state == 3 ? 'g' : 'w';
    }
    EXPECT_EQ(n.x, 5 * kTile - 4 * kPx) << c.type;
    EXPECT_EQ(n.y, 6 * kTile) << c.type;
    int pauses = 0, glances = 0;
    for (size_t at = 1; at < doing.size();) {
      size_t end = at;
      while (end < doing.size() && doing[end] == doing[at]) ++end;
      const std::string cells = shown.substr(at, end - at);
      if (doing[at - 1] != doing[at] && end < doing.size()) {
        if (doing[at] == 'p') {
          EXPECT_EQ(cells, std::string(40, '0')) << c.type << " at " << at;
          ++pauses;
        } else if (doing[at] == 'g') {
          EXPECT_EQ(cells, std::string(80, '2')) << c.type << " at " << at;
          ++glances;
        }
      }
      if (doing[at] == 'w') {
        // Working, the cells take turns and neither is held longer than 4 frames.
        EXPECT_EQ(cells.find("00000"), std::string::npos) << c.type << " at " << at;
        EXPECT_EQ(cells.find("11111"), std::string::npos) << c.type << " at " << at;
        EXPECT_EQ(cells.find('2'), std::string::npos) << c.type << " at " << at;
      }
      at = end;
    }
    EXPECT_GT(pauses, 5) << c.type;
    EXPECT_GT(glances, 5) << c.type;
  }
}

// The farmer and the gunsmith at his forge fall (gravity 64) and turn to a player within 32 px;
// the forge's burst (state 10) is eight puffs of smoke and a crash, then he idles again.
TEST_F(CastPeopleTest, BystandersFallTurnAndTheForgeBursts) {
  Room();
  for (int type : {79, 109}) {
    ClearNpcs();
    Npc& n = Spawn(type, 5, 5, DirLeft);
    NpcFrame();
    EXPECT_EQ(n.vy, 64) << type;
    NpcFrames(120);
    EXPECT_TRUE(n.hitFlags & HitFloor) << type;
    PlayerAt(n, 31, 0);
    NpcFrames(3);
    EXPECT_EQ(n.direction, DirRight) << type;
    PlayerAt(n, -33, 0);
    NpcFrames(3);
    EXPECT_EQ(n.direction, DirRight) << type << ": 33 px is too far";
  }
  Silence();
  Npc& forge = Npcs[0];
  ASSERT_EQ(forge.type, NpcBystander2);
  forge.state = 10;
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 8);
  EXPECT_TRUE(Started(SoundCrash));
  EXPECT_EQ(forge.state, 1);
  NpcFrame();
  EXPECT_EQ(LiveOfType(NpcSmoke), 8) << "one burst only";
}

// The keeper standing about blinks now and then for 16 frames (1 in 101 a frame).
TEST_F(CastPeopleTest, TheKeeperBlinksForSixteenFrames) {
  Room();
  Npc& n = Spawn(NpcIdler3, 5, 5);
  std::string shown;
  for (int i = 0; i < 5000; ++i) {
    NpcFrame();
    shown += FrameName(n) == "KeeperLeft(1)" ? 'b' : '.';
  }
  const std::string blink = ".bbbbbbbbbbbbbbbb.";  // sixteen frames
  size_t blinks = 0;
  for (size_t at = shown.find(".b"); at != std::string::npos && at + 18 <= shown.size();
       at = shown.find(".b", at + 1)) {
    EXPECT_EQ(shown.substr(at, 18), blink) << at;
    ++blinks;
  }
  EXPECT_GT(blinks, 20u);
  EXPECT_LT(blinks, 80u);
}

// Lying a tile lower, the hurt keeper facing right looks up while the player is within 32 px
// across and 16 px up or down; facing left he does not.
TEST_F(CastPeopleTest, TheLyingKeeperLooksUpAtAPlayerCloseBy) {
  struct Case {
    int direction;
    int32_t dx, dy;
    const char* frame;
  };
  const Case cases[] = {{DirRight, 31, -15, "KeeperLookUp"},
                        {DirRight, -31, 15, "KeeperLookUp"},
                        {DirRight, 32, 0, "KeeperRight(2)"},
                        {DirRight, 0, -16, "KeeperRight(2)"},
                        {DirLeft, 0, 0, "KeeperLeft(2)"}};
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(NpcLyingFigure, 5, 5, c.direction);
    NpcFrame();
    ASSERT_EQ(n.y, 6 * kTile);
    PlayerAt(n, c.dx, c.dy);
    NpcFrame();
    EXPECT_EQ(FrameName(n), c.frame) << c.dx << ", " << c.dy;
    EXPECT_EQ(n.y, 6 * kTile) << "once only";
  }
}

// The tame hopper notices nobody for its first 100 frames; then a player within 64 px across
// (80 px above, 48 px below) sets it crouching for 9 frames and leaping (vy -1535, 256 along its
// facing, towards the player it now faces). Hurt, it leaps at once, noticing or not.
TEST_F(CastPeopleTest, TheTameHopperTakesAHundredFramesToNotice) {
  struct Case {
    int32_t dx;
    bool hurt;
    int leap_frame;  // 0 for none within 160 frames
    int32_t vx;
  };
  const Case cases[] = {
      {60, false, 110, 256}, {-63, false, 110, -256}, {65, false, 0, 0}, {200, true, 12, -256}};
  Room();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& n = Spawn(NpcSlowHopper, 8, 17);
    NpcFrames(2);
    PlayerAt(n, c.dx, 0);
    if (c.hurt) n.shake = 16;
    int leapt = 0;
    for (int frame = 3; frame <= 160 && leapt == 0; ++frame) {
      NpcFrame();
      if (n.vy < 0) {
        leapt = frame;
        EXPECT_EQ(n.vy, -1535 + 64) << c.dx;
        EXPECT_EQ(n.vx, c.vx) << c.dx;
        EXPECT_EQ(FrameName(n), c.vx < 0 ? "TameHopperLeft(2)" : "TameHopperRight(2)");
      }
    }
    EXPECT_EQ(leapt, c.leap_frame) << c.dx;
  }
}

// A shroomling set walking goes 50 frames at 256, turning at a wall; hurt, it hops (vy -512):
// the small one where it stands, the big one 256 away from the player. It idles on landing.
TEST_F(CastPeopleTest, ShroomlingsWalkAndHopWhenHurt) {
  Room();
  Npc& walker = Spawn(NpcWanderer, 2, 17, DirLeft);
  NpcFrames(3);
  walker.state = 3;
  int moved = 0;
  bool turned = false;
  for (int i = 0; i < 52; ++i) {
    NpcFrame();
    if (walker.vx != 0) {
      ++moved;
      EXPECT_EQ(walker.vx, walker.direction == DirLeft ? -256 : 256) << i;
    }
    turned = turned || walker.direction == DirRight;
  }
  EXPECT_EQ(moved, 50);
  EXPECT_TRUE(turned) << "the wall two tiles to its left turns it";

  struct Case {
    int type;
    int32_t player_dx;
    int32_t vx;
  };
  for (const Case& c : {Case{69, 40, 0}, Case{81, 40, -256}, Case{81, -40, 256}}) {
    ClearNpcs();
    Npc& n = Spawn(c.type, 8, 17);
    NpcFrames(3);
    PlayerAt(n, c.player_dx, 0);
    n.shake = 16;
    NpcFrame();
    EXPECT_EQ(n.vy, -512 + 64) << c.type;
    EXPECT_EQ(n.vx, c.vx) << c.type;
    EXPECT_NE(FrameName(n).find("Shroom"), std::string::npos) << FrameName(n);
    EXPECT_NE(FrameName(n).find("(4)"), std::string::npos) << FrameName(n);
    n.shake = 0;
    int frames = 0;
    while (!(n.state == 1 && (n.hitFlags & HitFloor)) && frames < 60) {
      NpcFrame();
      ++frames;
    }
    EXPECT_EQ(n.state, 1) << c.type << ": idle again on landing";
    EXPECT_GT(frames, 10) << c.type;
  }
}

}  // namespace

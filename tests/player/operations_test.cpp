// The small operations scripts and the other subsystems use on the player, the camera's link
// to him, and the ambient loop with the window's focus.
#include "audio/sound.h"
#include "platform/audio.h"
#include "platform/window.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "shell/program.h"
#include "world/camera.h"

namespace {

using OperationsTest = PlayerTest;

// SetUp has already run InitPlayer, so three fields are spoiled first; otherwise the zero checks
// on them would pass on the values SetUp left.
TEST_F(OperationsTest, InitPlayerStartsAFreshActivePlayer) {
  GamePlayer.x = 5;
  GamePlayer.equipment = EquipTurbo;
  GamePlayer.hurtTimer = 9;
  InitPlayer();
  const Player& p = GamePlayer;
  EXPECT_EQ(p.status, StatusActive);
  EXPECT_EQ(p.direction, DirRight);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.equipment, 0u);
  EXPECT_EQ(p.hurtTimer, 0);
  EXPECT_EQ(p.hitBox.front, 0xA00);
  EXPECT_EQ(p.hitBox.top, 0x1000);
  EXPECT_EQ(p.hitBox.back, 0xA00);
  EXPECT_EQ(p.hitBox.bottom, 0x1000);
  EXPECT_EQ(p.viewBox.left, 0x1000);
  EXPECT_EQ(p.viewBox.bottom, 0x1000);
  EXPECT_EQ(p.life, 3);
  EXPECT_EQ(p.maxLife, 3);
  EXPECT_EQ(p.moveMode, MoveNormal);
  EXPECT_EQ(p.air, 1000);
}

TEST_F(OperationsTest, SetPlayerPositionStopsAndSettlesHim) {
  InitPlayer();
  GamePlayer.vx = 100;
  GamePlayer.vy = -100;
  GamePlayer.lookOffsetX = 0x4000;
  GamePlayer.lookOffsetY = -0x4000;
  GamePlayer.status |= StatusInspecting;
  SetPlayerPosition(3 * kTile, 7 * kTile);
  int32_t x = 0, y = 0;
  GetPlayerPosition(&x, &y);
  EXPECT_EQ(x, 3 * kTile);
  EXPECT_EQ(y, 7 * kTile);
  // With both look offsets back at zero the camera target is the player's own position, and the
  // call sets it itself, as no frame runs in between.
  EXPECT_EQ(GamePlayer.cameraX, 3 * kTile);
  EXPECT_EQ(GamePlayer.cameraY, 7 * kTile);
  EXPECT_EQ(GamePlayer.vx, 0);
  EXPECT_EQ(GamePlayer.vy, 0);
  EXPECT_EQ(GamePlayer.lookOffsetX, 0);
  EXPECT_EQ(GamePlayer.lookOffsetY, 0);
  EXPECT_FALSE(GamePlayer.status & StatusInspecting);
  GamePlayer.vx = 50;
  StopPlayerX();
  EXPECT_EQ(GamePlayer.vx, 0);
}

TEST_F(OperationsTest, SetPlayerFacing) {
  struct Case {
    int32_t code;
    bool inspecting;
    int32_t direction;  // from facing right
    bool stopped;
  };
  // 0x100 has a low byte of 0 and turns him left, 0x102 has 2 and turns him right, while 9 is
  // stored as it is. The last two codes leave direction and speed alone.
  const Case cases[] = {
      {3, true, DirRight, false},  // inspect, and nothing else
      {0, false, DirLeft, true},
      {2, false, DirRight, true},
      {0x100, false, DirLeft, true},
      {0x102, false, DirRight, true},  // 8 bits
      {9, false, 9, true},
      {10, false, DirRight, false},  // an event number no character carries
      {500, false, DirRight, false},
  };
  for (const Case& c : cases) {
    InitPlayer();
    GamePlayer.hitFlags = HitFloor;
    GamePlayer.vx = 0x100;
    // The pose starts as the opposite of what the row expects: clear for code 3, which has to set
    // it, and set for the others, which have to end it, even the two that change nothing else.
    GamePlayer.status |= c.code == 3 ? 0 : StatusInspecting;
    SetPlayerFacing(c.code);
    EXPECT_EQ(static_cast<bool>(GamePlayer.status & StatusInspecting), c.inspecting) << c.code;
    EXPECT_EQ(GamePlayer.direction, c.direction) << c.code;
    EXPECT_EQ(GamePlayer.vx, c.stopped ? 0 : 0x100) << c.code;
  }
  // The sprite turns at once.
  InitPlayer();
  // No frame runs here, so the floor flag is set by hand, and the turn seen in the sprite
  // rectangle comes from the call itself.
  GamePlayer.hitFlags = HitFloor;
  SetPlayerFacing(DirLeft);
  EXPECT_EQ(GamePlayer.spriteRect.top, 0);
  SetPlayerFacing(DirRight);
  EXPECT_EQ(GamePlayer.spriteRect.top, 16);
}

TEST_F(OperationsTest, ModeEquipmentAndVisibility) {
  InitPlayer();
  // The mode is kept as its low byte: 0x101 comes back as 1 and 0x100 as 0.
  for (auto [mode, stored] : {std::pair{1, 1}, {0x101, 1}, {0x100, 0}, {2, 2}}) {
    SetPlayerMoveMode(mode);
    EXPECT_EQ(GetPlayerMoveMode(), stored) << mode;
  }
  // The argument is a mask: the second call must keep the bits of the first, and the third must
  // take away the air tank alone.
  SetEquipment(EquipMapSystem | EquipAirTank, true);
  SetEquipment(EquipTimer, true);
  SetEquipment(EquipAirTank, false);
  EXPECT_EQ(GamePlayer.equipment, uint32_t{EquipMapSystem | EquipTimer});
  SetPlayerVisible(false);
  EXPECT_TRUE(GamePlayer.status & StatusHidden);
  EXPECT_TRUE(GamePlayer.status & StatusActive);
  SetPlayerVisible(true);
  EXPECT_EQ(GamePlayer.status, StatusActive);
}

TEST_F(OperationsTest, TheCameraFollowsTheLookAheadPoint) {
  // He stands in the middle of a map of 60 by 30 tiles, so no edge holds the view back and the
  // plain centring sums apply.
  SetMap(TextMap(30, std::string(60, '.')));
  InitPlayer();
  SetPlayerPosition(30 * kTile, 15 * kTile);
  PlaceCameraOnPlayer();
  EXPECT_EQ(GameCamera.x, 30 * kTile - kCameraCentreX);
  EXPECT_EQ(GameCamera.y, 15 * kTile - kCameraCentreY);
  FollowPlayer(16);
  EXPECT_EQ(GameCamera.wait, 16);
  // An update covers the remaining distance divided by wait: 16 * 0x1000 over 16 moves the view
  // 0x1000 in this one frame.
  GamePlayer.cameraX += 16 * 0x1000;  // the look-ahead moves the target, not the player
  UpdateCamera();
  EXPECT_EQ(GameCamera.x, 30 * kTile - kCameraCentreX + 0x1000);
  EXPECT_EQ(GameCamera.y, 15 * kTile - kCameraCentreY);
  // Near the map's corner the view stays inside the map.
  SetPlayerPosition(kTile, kTile);
  PlaceCameraOnPlayer();
  EXPECT_EQ(GameCamera.x, 0);
  EXPECT_EQ(GameCamera.y, 0);
}

// Mode 1 plays sounds 40 and 41 looping, 100 rate steps apart; mode 2 sound 58. Losing the
// window's focus silences the loop and regaining it starts it again as it was.
TEST_F(OperationsTest, TheAmbientLoopSurvivesFocusChanges) {
  auto playing = [](int id) { return PlatSoundBufferPlaying(SoundSlotBuffer(id)); };
  auto looping = [](int id) { return PlatSoundBufferLooping(SoundSlotBuffer(id)); };
  auto rate = [](int id) { return PlatSoundBufferRate(SoundSlotBuffer(id)); };
  auto focus = [](bool on) {
    WindowProcedure({PlatMsgActivate, on ? PlatActive : PlatInactive, 0});
  };
  WindowActive = 1;

  SetAmbientLoop(1, 300);
  EXPECT_EQ(AmbientLoopMode(), 1);
  EXPECT_TRUE(playing(SoundAmbientLow) && looping(SoundAmbientLow));
  EXPECT_TRUE(playing(SoundAmbientHigh) && looping(SoundAmbientHigh));
  EXPECT_FALSE(playing(SoundAmbientCurrent));
  // A buffer's rate is ten times the frequency plus 100: 300 gives 3100, and the high sound, at
  // 300 + 100, gives 4100.
  EXPECT_EQ(rate(SoundAmbientLow), 300u * 10 + 100);
  EXPECT_EQ(rate(SoundAmbientHigh), 400u * 10 + 100);

  focus(false);
  EXPECT_FALSE(playing(SoundAmbientLow));
  EXPECT_FALSE(playing(SoundAmbientHigh));
  EXPECT_EQ(AmbientLoopMode(), 1);
  // With the rate spoiled while the loop is silent, the later check on 3100 proves that regaining
  // focus sets the rate again and does not just resume the sound.
  SetSoundFrequency(SoundAmbientLow, 5);  // whatever happened meanwhile
  focus(true);
  EXPECT_TRUE(playing(SoundAmbientLow) && looping(SoundAmbientLow));
  EXPECT_TRUE(playing(SoundAmbientHigh));
  EXPECT_EQ(rate(SoundAmbientLow), 300u * 10 + 100);

  // Mode 2 is entered straight from mode 1, so the stop that follows must leave the sounds of both
  // silent.
  SetAmbientLoop(2, 0);
  EXPECT_TRUE(playing(SoundAmbientCurrent) && looping(SoundAmbientCurrent));
  StopAmbientLoop();
  EXPECT_EQ(AmbientLoopMode(), 0);
  EXPECT_FALSE(playing(SoundAmbientLow));
  EXPECT_FALSE(playing(SoundAmbientHigh));
  EXPECT_FALSE(playing(SoundAmbientCurrent));
  // A stopped loop stays stopped through a focus change.
  focus(false);
  focus(true);
  EXPECT_FALSE(playing(SoundAmbientCurrent));
  EXPECT_FALSE(playing(SoundAmbientLow));
  // TearDown does not touch this global, so it is put back here for the tests that follow.
  WindowActive = 0;
}

}  // namespace

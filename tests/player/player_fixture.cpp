/*
 * Sets up a small game world for the player tests and drives it frame by frame. SetMap turns text
 * rows into tiles, PlaceAt puts a fresh player on them, and Step feeds one frame of keys through
 * action, collision and animation. All of it works on the program's global state, such as
 * GamePlayer and CurrentMap, which the tests also read and change directly. The map has to be
 * loaded before Settle, which fails unless he lands on a floor.
 */
#include "player/player_fixture.h"

#include <cstring>

#include "audio/sound.h"
#include "audio/synth.h"
#include "common/game_state.h"
#include "common/random.h"
#include "graphics/surface.h"
#include "input/key_mapping.h"
#include "npc/npc.h"
#include "platform/audio.h"
#include "player/player.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "save/play_state.h"
#include "script/flags.h"
#include "script/script.h"
#include "world/background.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

// A character not listed gives 0, the same as an empty tile, so a mistyped map makes a gap instead
// of failing.
uint8_t AttributeOf(char c) {
  switch (c) {
    case '#':
      return 0x41;
    case 'b':
      return 0x05;
    case 'w':
      return 0x02;
    case 'f':
      return 0x60;
    case 'W':
      return 0x61;
    case '%':
      return 0x43;
    case '=':
      return 0x46;
    case ':':
      return 0x03;
    case ';':
      return 0x04;
    case '~':
      return 0x44;
    case '&':
      return 0x64;
    case '^':
      return 0x42;
    case 'v':
      return 0x62;
    case 'L':
      return 0x80;
    case 'U':
      return 0x81;
    case 'R':
      return 0x82;
    case 'D':
      return 0x83;
    case 'l':
      return 0xA0;
    case 'u':
      return 0xA1;
    case 'r':
      return 0xA2;
    case 'd':
      return 0xA3;
    default:
      break;
  }
  if (c >= '0' && c <= '7') return static_cast<uint8_t>(0x50 + (c - '0'));
  // The place in the string is the offset from 0x70: k is at 2 and gives 0x72. The letters l and L
  // are skipped because the switch already takes them for currents.
  constexpr char kWaterSlopes[] = "ijkmIJKM";
  for (int n = 0; n < 8; ++n) {
    if (c == kWaterSlopes[n]) return static_cast<uint8_t>(0x70 + n);
  }
  return 0;
}

// Every slot the player's code plays.
constexpr int kPlayerSounds[] = {SoundHeadBump,   SoundJump,        SoundLanding,
                                 SoundFootstep,   SoundSplash,      SoundBoosterExhaust,
                                 SoundAmbientLow, SoundAmbientHigh, SoundAmbientCurrent};

struct Sheet {
  int id, width, height;
};
constexpr Sheet kSheets[] = {{SurfMyChar, 128, 64}, {SurfArms, 312, 192}, {SurfCaret, 320, 240}};

}  // namespace

// x takes the low 9 bits, y the 8 above them and the id starts at bit 17, so x must stay below 512
// and y below 256. Point (3, 2) adds 0x403. Bit 23 is always set, which keeps even (0, 0) from
// being black.
uint32_t SheetPixel(int id, int x, int y) {
  return 0x00800000u | (static_cast<uint32_t>(id) << 17) | (static_cast<uint32_t>(y) << 9) |
         static_cast<uint32_t>(x);
}

KeyBits Left() { return KeyLeft; }
KeyBits Right() { return KeyRight; }
KeyBits Up() { return KeyUp; }
KeyBits Down() { return KeyDown; }
KeyBits Jump() { return KeyJump; }
KeyBits Shot() { return KeyShot; }

void PlayerTest::SetUp() {
  ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 0));
  for (const Sheet& s : kSheets) {
    ASSERT_TRUE(MakeGenericSurface(s.width, s.height, s.id, true));
    Surface* surface = GetSurface(s.id);
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) surface->pixels[y * s.width + x] = SheetPixel(s.id, x, y);
    }
  }
  ASSERT_TRUE(InitWorld());
  ASSERT_TRUE(InitScriptEngine());
  ASSERT_TRUE(InitSound());
  for (const SoundBuild& b : SoundBuildList) {
    for (int id : kPlayerSounds) {
      if (b.id == id) {
        ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
      }
    }
  }
  ResetKeys();
  SeedRandom(0);
  ClearGameFlags();
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  WaterLevel = kWaterLevelReset;
  GameCamera = Camera();
  ResetPlayerState();
  InitPlayer();
  ResetPlayState();
  std::vector<uint32_t>& back = BackBuffer().pixels;
  for (uint32_t& p : back) p = kUntouched;
}

void PlayerTest::TearDown() {
  // What his movement made (splash droplets, dust, exhaust, numbers) goes with the test.
  ResetPlayState();
  // The loop is stopped before its sound slots go; then the subsystems end in the reverse of the
  // order SetUp started them.
  StopAmbientLoop();
  EndSound();
  EndScriptEngine();
  EndWorld();
  EndDisplay();
  ResetKeys();
  GameStateFlags = 0;
}

void PlayerTest::SetMap(const TextMap& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  // Each tile number is its own attribute, so '#' stores 0x41 and looks up 0x41.
  for (int a = 0; a < 256; ++a) CurrentMap.attributes[a] = static_cast<uint8_t>(a);
  CurrentMap.width = static_cast<int16_t>(width);
  CurrentMap.height = static_cast<int16_t>(height);
  for (int y = 0; y < height; ++y) {
    // Rows must be as wide as the first. A failure here leaves only SetMap; the test body goes on
    // with the map partly filled.
    ASSERT_EQ(static_cast<int>(rows[y].size()), width) << "row " << y;
    for (int x = 0; x < width; ++x) CurrentMap.tiles[x + y * width] = AttributeOf(rows[y][x]);
  }
}

void PlayerTest::PlaceAt(int tx, int ty) {
  InitPlayer();
  SetPlayerPosition(tx * kTile, ty * kTile);
}

void PlayerTest::Settle() {
  for (int i = 0; i < 120; ++i) {
    Step();
    if (GamePlayer.hitFlags & HitFloor) break;
  }
  ASSERT_TRUE(GamePlayer.hitFlags & HitFloor) << "the player never landed";
  Step();  // at rest on the floor: vy is 0 again after the floor test
}

void PlayerTest::Step(KeyBits held, bool control) {
  KeyHeld = held;
  // The trigger is worked out from KeyHeld, so that is set first. A key kept down over two steps
  // is newly pressed only in the first.
  UpdateKeyTrigger();
  PlayerAct(control);
  // PlayerAct still sees the hits of the frame before; they are cleared only after it, and the
  // collision pass then fills in this frame's for AnimatePlayer.
  ClearPlayerHitFlags();
  CollidePlayerWithMap();
  AnimatePlayer(control);
}

void PlayerTest::Steps(int n, KeyBits held, bool control) {
  for (int i = 0; i < n; ++i) Step(held, control);
}

void PlayerTest::Silence() {
  for (int id : kPlayerSounds) PlaySoundEffect(id, SoundStop);
}

bool PlayerTest::Started(int id) const {
  // A sound still playing from an earlier frame counts too, so Silence has to come first.
  const int buffer = SoundSlotBuffer(id);
  return buffer >= 0 && PlatSoundBufferPlaying(buffer);
}

int32_t PlayerTest::Bottom() const { return GamePlayer.y + GamePlayer.hitBox.bottom; }
int32_t PlayerTest::Top() const { return GamePlayer.y - GamePlayer.hitBox.top; }

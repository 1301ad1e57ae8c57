#include "shell/state_trace.h"

#include <cinttypes>
#include <cstdio>

#include "common/game_state.h"
#include "common/random.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "input/keys.h"
#include "player/player.h"
#include "script/script.h"
#include "shell/game.h"
#include "shell/program.h"
#include "world/camera.h"
#include "world/stage.h"

namespace {

void Field(std::string* out, const char* name, long long value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%s=%lld", out->empty() ? "" : " ", name, value);
  *out += buf;
}

}  // namespace

std::string DescribeGameState() {
  std::string s;
  Field(&s, "mode", CurrentGameMode);
  Field(&s, "active", WindowActive);
  Field(&s, "state", GameStateFlags);
  Field(&s, "frames", ActionFrameCounter);
  Field(&s, "continue", ContinueSelected);
  Field(&s, "fade", Fade.mode);
  Field(&s, "fade_mask", Fade.mask);
  Field(&s, "fade_count", Fade.count);
  Field(&s, "flash", Flash.active);
  Field(&s, "stage", CurrentStage);
  Field(&s, "cam_x", GameCamera.x);
  Field(&s, "cam_y", GameCamera.y);
  Field(&s, "script", CurrentScript.mode);
  Field(&s, "read", CurrentScript.readPos);
  Field(&s, "held", KeyHeld);
  Field(&s, "trig", KeyTrigger);
  const Player& p = GamePlayer;
  Field(&s, "p_status", p.status);
  Field(&s, "p_x", p.x);
  Field(&s, "p_y", p.y);
  Field(&s, "p_vx", p.vx);
  Field(&s, "p_vy", p.vy);
  Field(&s, "p_hit", p.hitFlags);
  Field(&s, "p_dir", p.direction);
  Field(&s, "p_look", p.lookUp | p.lookDown << 1);
  Field(&s, "p_frame", p.animFrame);
  Field(&s, "p_cam_x", p.cameraX);
  Field(&s, "p_cam_y", p.cameraY);
  Field(&s, "p_air", p.air);
  Field(&s, "p_boost", p.boostMode);
  Field(&s, "p_fuel", p.boostFuel);
  Field(&s, "p_mode", p.moveMode);
  Field(&s, "rng", RandomState());
  return s;
}

uint64_t HashGameState() {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : DescribeGameState()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

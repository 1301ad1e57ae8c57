#include "shell/state_trace.h"

#include <cinttypes>
#include <cstdio>

#include "common/game_state.h"
#include "common/random.h"
#include "graphics/fade.h"
#include "graphics/flash.h"
#include "input/keys.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/weapons.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"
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

constexpr uint64_t kFnvBasis = 1469598103934665603ull;

void Mix(uint64_t* h, int32_t v) {
  for (int i = 0; i < 4; ++i) {
    *h ^= static_cast<uint32_t>(v) >> (8 * i) & 0xFF;
    *h *= 1099511628211ull;
  }
}

// What a live character is doing, as the hashes see it.
uint64_t MixNpc(uint64_t h, const Npc& n) {
  for (int32_t v : {static_cast<int32_t>(n.status), n.type, n.x, n.y, n.vx, n.vy, n.state,
                    n.direction, static_cast<int32_t>(n.hitFlags), n.life, n.animFrame}) {
    Mix(&h, v);
  }
  return h;
}

// FNV-1a over every live character, slot by slot, so a trace notices the first frame any
// character goes its own way.
uint64_t HashLiveNpcs(int* live) {
  uint64_t h = kFnvBasis;
  *live = 0;
  for (int i = 0; i < kNpcCount; ++i) {
    const Npc& n = Npcs[i];
    if (!(n.status & NpcAlive)) continue;
    ++*live;
    Mix(&h, i);
    h = MixNpc(h, n);
  }
  return h;
}

// Each live character as "slot.type.state.x.y.hash" (position in pixels, a 16-bit hash of
// the rest), joined by commas: enough to name the first slot that differs from a stored trace.
std::string DescribeLiveNpcs() {
  std::string out;
  char buf[80];
  for (int i = 0; i < kNpcCount; ++i) {
    const Npc& n = Npcs[i];
    if (!(n.status & NpcAlive)) continue;
    const uint64_t h = MixNpc(kFnvBasis, n);
    std::snprintf(buf, sizeof buf, "%s%d.%d.%d.%d.%d.%04x", out.empty() ? "" : ",", i, n.type,
                  n.state, n.x / kSubpixelsPerPixel, n.y / kSubpixelsPerPixel,
                  static_cast<unsigned>((h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48)) & 0xFFFF));
    out += buf;
  }
  return out.empty() ? "-" : out;
}

uint64_t HashLiveBullets(int* live) {
  uint64_t h = kFnvBasis;
  *live = 0;
  for (int i = 0; i < kBulletCount; ++i) {
    const Bullet& b = Bullets[i];
    if (!(b.status & kBulletLive)) continue;
    ++*live;
    for (int32_t v : {i, b.type, b.x, b.y, b.vx, b.vy, b.state, b.hits, b.damage,
                      static_cast<int32_t>(b.direction), static_cast<int32_t>(b.hitFlags)}) {
      Mix(&h, v);
    }
  }
  return h;
}

// While a stage has a boss (any part live but the empty part 0 of slot 0): its part 0's state,
// life and position in pixels, how many parts are live, and a hash of them all.
void DescribeBoss(std::string* s) {
  int live = 0;
  uint64_t h = kFnvBasis;
  for (int i = 0; i < kBossPartCount; ++i) {
    const Npc& n = Boss[i];
    if (!(n.status & NpcAlive)) continue;
    ++live;
    Mix(&h, i);
    h = MixNpc(h, n);
  }
  const Npc& body = Boss[0];
  const bool none = live == 0 || (live == 1 && (body.status & NpcAlive) && body.type == 0);
  if (none) return;
  Field(s, "boss_state", body.state);
  Field(s, "boss_life", body.life);
  Field(s, "boss_x", body.x / kSubpixelsPerPixel);
  Field(s, "boss_y", body.y / kSubpixelsPerPixel);
  Field(s, "boss_parts", live);
  Field(s, "boss_hash", static_cast<long long>(h & 0xFFFFFFFFFFFFull));
}

int LiveCarets() {
  int n = 0;
  for (const Caret& c : Carets) n += (c.status & 0x80) ? 1 : 0;
  return n;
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
  Field(&s, "p_life", p.life);
  Field(&s, "p_hurt", p.hurtTimer);
  // The selected weapon: its slot, type, level, experience and ammunition.
  Field(&s, "w_sel", SelectedWeapon);
  const WeaponSlot* w = SelectedWeaponSlot();
  const WeaponSlot none = {};
  if (w == nullptr) w = &none;
  Field(&s, "w_type", w->type);
  Field(&s, "w_level", w->level);
  Field(&s, "w_exp", w->exp);
  Field(&s, "w_ammo", w->ammo);
  int live = 0;
  const uint64_t npc_hash = HashLiveNpcs(&live);
  Field(&s, "npcs", live);
  // The low 48 bits keep the field a positive number.
  Field(&s, "npc_hash", static_cast<long long>(npc_hash & 0xFFFFFFFFFFFFull));
  int bullets = 0;
  const uint64_t bullet_hash = HashLiveBullets(&bullets);
  Field(&s, "bullets", bullets);
  Field(&s, "bullet_hash", static_cast<long long>(bullet_hash & 0xFFFFFFFFFFFFull));
  DescribeBoss(&s);
  Field(&s, "carets", LiveCarets());
  Field(&s, "rng", RandomState());
  s += " npc_slots=" + DescribeLiveNpcs();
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

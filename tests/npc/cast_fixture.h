// What the tests of the cast and the props share: the character fixture with the sounds those
// types play built, a room to stand them in, and the name of the layout frame a character shows,
// so a test reads "KetchLeft(7)" rather than a rectangle.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "audio/sound.h"
#include "audio/synth.h"
#include "content/layout.h"
#include "graphics/surface.h"
#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "player/player.h"
#include "projectiles/caret.h"

class CastTest : public NpcTest {
 protected:
  void SetUp() override {
    NpcTest::SetUp();
    // The sheets the types draw from, as the game's table gives them.
    for (int type : {5,   30,  40,  42,  55,  60,  61,  62,  64,  66,  67,  69,  74,
                     77,  79,  81,  82,  92,  93,  109, 111, 112, 113, 117, 121, 122,
                     133, 139, 144, 145, 150, 151, 163, 164, 165, 166, 167, 180}) {
      rows_[type].surface = SurfNpcRegu;
    }
    for (int type : {27,  34,  37,  41,  70,  76,  78,  91,  100, 101, 102, 120, 143,
                     192, 193, 194, 201, 222, 229, 230, 234, 239, 291, 305, 349, 360}) {
      rows_[type].surface = SurfStageNpc1;
    }
    for (int type : {66,  82,  145, 27,  34,  37,  41,  70,  76,  78,  91,  100, 101, 102,
                     120, 143, 192, 193, 194, 201, 222, 229, 230, 234, 239, 305, 349, 360}) {
      rows_[type].traits = TraitIgnoreMap;
    }
    rows_[291].traits = TraitBlocksBullets | TraitSolidHard | TraitIgnoreMap;
    SetRow(0, rows_[0]);
    for (const SoundBuild& b : SoundBuildList) {
      for (int id : {SoundCollapse, SoundConfirm, SoundCrash, SoundBubble, SoundSpellFlash,
                     SoundFireBreath, SoundJump, SoundSwish}) {
        if (b.id == id) {
          ASSERT_GT(BuildSynthSound(b.first, b.count, b.id), 0) << id;
        }
      }
    }
  }

  // A room with a floor under row 17 and walls at columns 0 and 19; the player far away.
  void Room() {
    SetMap({"####################", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#",
            "####################"});
    PlayerAway();
  }
  static void PlayerAway() {
    GamePlayer.x = 200 * kTile;
    GamePlayer.y = 200 * kTile;
  }
  // Places the player's centre (x, y) pixels from the character's.
  static void PlayerAt(const Npc& n, int32_t dx, int32_t dy) {
    GamePlayer.x = n.x + dx * kPx;
    GamePlayer.y = n.y + dy * kPx;
  }
  // Type rows as a stage would have them: a person's box, standing on its floor.
  void PersonRow(int type, uint16_t traits = 0) {
    NpcTypeInfo row = Row(type);
    row.surface = SurfNpcRegu;
    row.hitBox = {6, 8, 6, 8};
    row.viewBox = {8, 8, 8, 8};
    row.traits = traits;
    SetRow(type, row);
  }
  // The centre's y of a character with a hit box bottom of 8 standing on the room's floor.
  static int32_t StandingY() { return 17 * kTile; }

  int Snores() const { return CaretsOfType(CaretSnore); }

  // Runs frames until the last map pass put the character on the floor on its way down (at
  // most 120); the routine sees the landing on the next frame. Returns the frames run.
  int UntilLanded(const Npc& n) {
    int frames = 0;
    do {
      NpcFrame();
      ++frames;
    } while (!((n.hitFlags & HitFloor) && n.vy >= 0 && frames > 1) && frames < 120);
    return frames;
  }

  // Stops every sound the cast plays, so Started tells what the next frames start.
  void Hush() {
    Silence();
    for (int id :
         {SoundCollapse, SoundConfirm, SoundCrash, SoundBubble, SoundSpellFlash, SoundFireBreath,
          SoundJump, SoundSwish, SoundLanding, SoundHop, SoundEnemyDefeated}) {
      PlaySoundEffect(id, SoundStop);
    }
  }
};

// The layout frame a character shows: "KetchLeft(3)", "Painting", "none" for no picture, or the
// rectangle itself when it is no frame of its sheet (a part of one, as a fading figure shows).
inline std::string FrameName(const Npc& n) {
  const Rect& r = n.spriteRect;
  if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) return "none";
  for (const layout::FrameEntry& f : layout::kFrames) {
    const layout::SheetEntry& s = layout::kSheets[f.sheet];
    if (s.surface != n.surface) continue;
    if (n.surface == SurfStageNpc1 && std::strcmp(s.key, "folk") != 0) continue;
    if (f.rect.left == r.left && f.rect.top == r.top && f.rect.right == r.right &&
        f.rect.bottom == r.bottom) {
      char text[64];
      std::snprintf(text, sizeof text, f.cell < 0 ? "%s" : "%s(%d)", f.name, f.cell);
      return text;
    }
  }
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom);
  return text;
}

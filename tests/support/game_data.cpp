#include "support/game_data.h"

#include <string>

#include "graphics/surface.h"
#include "support/bitmaps.h"

unsigned SheetColour(int slot) { return 0x400000u | (0x10u * (slot + 1)); }

namespace {

struct Sheet {
  const char* file;
  int slot;
  int width;
  int height;
};

constexpr Sheet kSheets[] = {
    {"MyChar", SurfMyChar, 200, 64},          {"Title", SurfTitle, 320, 64},
    {"GUI/ArmsImg", SurfArmsImage, 224, 16},  {"Arms", SurfArms, 312, 192},
    {"GUI/ItemImg", SurfItemImage, 256, 128}, {"GUI/StagImg", SurfStageImage, 256, 128},
    {"Npc/NpcSym", SurfNpcSym, 320, 240},     {"Npc/NpcRegu", SurfNpcRegu, 320, 240},
    {"TextBox", SurfTextBox, 244, 160},       {"Caret", SurfCaret, 320, 240},
    {"Bullet", SurfBullet, 320, 240},         {"Face", SurfFace, 288, 240},
};

}  // namespace

void WriteSharedSheets(const TestHome& home) {
  for (const Sheet& s : kSheets) {
    std::vector<uint32_t> px(s.width * s.height, SheetColour(s.slot));
    home.Write(std::string("data/") + s.file + ".bmp", MakeBmp24(s.width, s.height, px));
  }
  // Fade frame f (16 x 16 at x = 16 f) covers rows 15 - f to 15: frame 0 is clear, 15 solid.
  std::vector<uint32_t> fade(256 * 16, 0);
  for (int f = 0; f < 16; ++f) {
    for (int y = 15 - f; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) fade[y * 256 + 16 * f + x] = SheetColour(SurfFade);
    }
  }
  for (int x = 0; x < 16; ++x) fade[0 * 256 + x] = 0;  // frame 0 stays clear
  home.Write("data/Fade.bmp", MakeBmp24(256, 16, fade));
}

// Every rectangle the game draws from its pictures during a stretch of play has art: no fully
// transparent frame is drawn by mistake. The frames the layout marks as empty (face 0, fade
// frame 0, …) are the only ones allowed to show nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <tuple>

#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "input/settings.h"
#include "platform/headless/headless.h"
#include "shell/program.h"
#include "support/test_home.h"

namespace {

using Key = std::tuple<int, int32_t, int32_t, int32_t, int32_t>;

std::set<Key> g_seen;
std::vector<std::string> g_empty;

// Within a frame the layout marks as showing nothing (the held weapon's cell is drawn one
// pixel lower on some walk frames, so containment, not equality).
bool MarkedEmpty(int id, const Rect& r) {
  for (const layout::FrameEntry& f : layout::kFrames) {
    if (layout::kSheets[f.sheet].surface == id && f.mark != layout::FrameArt &&
        r.left >= f.rect.left && r.top >= f.rect.top && r.right <= f.rect.right &&
        r.bottom <= f.rect.bottom) {
      return true;
    }
  }
  return false;
}

// Tile 0 of a tileset is the empty tile, what a cleared tile becomes.
bool EmptyTile(int id, const Rect& r) {
  return id == SurfTileset && r.left == 0 && r.top == 0 && r.right == 16 && r.bottom == 16;
}

void Observe(int id, const Rect& r) {
  if (!g_seen.insert({id, r.left, r.top, r.right, r.bottom}).second) return;
  const SurfaceInfo& info = GetSurfaceInfo(id);
  // Canvases the code draws into (text, captions, the map screen) are not pictures.
  if (info.origin != OriginFile && info.origin != OriginResource) return;
  if (MarkedEmpty(id, r) || EmptyTile(id, r)) return;
  const Surface* s = GetSurface(id);
  const int m = Magnification();
  for (int y = r.top * m; y < r.bottom * m && y < s->height; ++y) {
    for (int x = r.left * m; x < r.right * m && x < s->width; ++x) {
      if (y >= 0 && x >= 0 && s->pixels[y * s->width + x] != 0) return;
    }
  }
  std::ostringstream out;
  out << info.name << " (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
  g_empty.push_back(out.str());
}

TEST(DrawnArtTest, EveryFrameDrawnInPlayHasArt) {
  TestHome home;
  std::filesystem::remove(home.path() + "/data");
  std::filesystem::create_directory_symlink(MW_DATA_DIR, home.path() + "/data");
  Settings s;
  DefaultSettings(&s);
  s.display_mode = DisplayModeWindow320;
  ASSERT_TRUE(WriteSettings(home.path().c_str(), s));
  // The opening, the title, a new game, then walking, jumping and looking around.
  HeadlessHoldKey(600, 600, 90);   // confirm on the title (the opening has ended by then)
  HeadlessHoldKey(605, 605, 90);   // the first save slot
  HeadlessHoldKey(750, 1100, 39);  // right
  HeadlessHoldKey(800, 805, 90);   // jump
  HeadlessHoldKey(900, 905, 90);
  HeadlessHoldKey(1000, 1040, 38);  // look up
  HeadlessHoldKey(1100, 1300, 37);  // left
  HeadlessHoldKey(1150, 1160, 90);
  HeadlessScheduleMessage(1400, {PlatMsgClose, 0, 0});
  g_seen.clear();
  g_empty.clear();
  SetBlitObserver(Observe);
  RunProgram();
  SetBlitObserver(nullptr);
  EXPECT_GT(g_seen.size(), 30u) << "the run drew the title, the stage and the player";
  std::string list;
  for (const std::string& e : g_empty) list += "\n  " + e;
  EXPECT_TRUE(g_empty.empty()) << "frames drawn with no art:" << list;
}

}  // namespace

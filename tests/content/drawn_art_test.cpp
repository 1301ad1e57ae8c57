// Every rectangle the game draws from its pictures during the recorded playthrough of the slice
// has art: no fully transparent frame is drawn by mistake. The frames the layout marks as empty
// (face 0, fade frame 0, …) are the only ones allowed to show nothing.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "content/layout.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "playthrough.h"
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
  ASSERT_EQ(PreparePlaythrough(&home), "");
  g_seen.clear();
  g_empty.clear();
  SetBlitObserver(Observe);
  RunProgram();
  SetBlitObserver(nullptr);
  EXPECT_GT(g_seen.size(), 150u)
      << "the run drew the title, the stages, the characters and the player";
  std::string list;
  for (const std::string& e : g_empty) list += "\n  " + e;
  EXPECT_TRUE(g_empty.empty()) << "frames drawn with no art:" << list;
}

}  // namespace

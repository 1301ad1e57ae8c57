// Every rectangle the game draws from its pictures during the recorded playthrough of the slice
// has art: no fully transparent frame is drawn by mistake. The frames the layout marks as empty
// (face 0, fade frame 0, …) are the only ones allowed to show nothing. And on every built stage,
// every picture its placed characters show has art on the sheet the stage loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <tuple>

#include "common/folders.h"
#include "common/game_state.h"
#include "content/layout.h"
#include "gallery/gallery.h"
#include "graphics/blit.h"
#include "graphics/surface.h"
#include "input/keys.h"
#include "npc/angle.h"
#include "npc/entity_file.h"
#include "npc/npc.h"
#include "npc/npc_table.h"
#include "platform/files.h"
#include "player/contact.h"
#include "player/player.h"
#include "playthrough.h"
#include "projectiles/caret.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/game.h"
#include "shell/program.h"
#include "support/test_home.h"
#include "world/map.h"
#include "world/stage.h"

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

// The rows of a stage's entity file.
std::vector<PlacedEntity> PlacedRows(int stage) {
  char path[512];
  std::snprintf(path, sizeof path, "%s\\stage\\%s.pxe", DataFolder().c_str(),
                StageTable[stage].map);
  FILE* file = PlatOpenFile(path, "rb");
  if (file == nullptr) return {};
  static PlacedEntity rows[EntityRowCapacity];
  EntityFileInfo info;
  const char* error = nullptr;
  const bool ok = ReadEntityFile(file, rows, EntityRowCapacity, &info, &error);
  std::fclose(file);
  return std::vector<PlacedEntity>(rows, rows + (ok ? info.placed : 0));
}

// Each built stage is entered twice, once with every flag clear and once with the flags set
// that its characters wait for (so both those shown only while a flag is clear and those shown
// only once it is set take part), and runs 300 frames with the player standing by its first
// door; every picture a character or boss part shows is checked against the sheet it draws
// from, as the galleries check theirs.
TEST(DrawnArtTest, EveryPictureAPlacedCharacterShowsHasArt) {
  TestHome home;
  std::filesystem::remove(home.path() + "/data");
  std::filesystem::create_directory_symlink(MW_DATA_DIR, home.path() + "/data");
  ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
  ASSERT_TRUE(LoadSharedData());
  ASSERT_TRUE(LoadNpcTypeTable((DataFolder() + "\\npc.tbl").c_str()));
  ASSERT_TRUE(InitScriptEngine());
  ASSERT_TRUE(InitWorld());
  InitAngleTables();
  std::set<std::string> problems;
  int stages = 0, pictures = 0;
  std::set<std::tuple<int, int, int32_t, int32_t, int32_t, int32_t>> seen;
  for (int stage = 0; stage < kStageCount; ++stage) {
    if (!std::filesystem::exists(std::string(MW_DATA_DIR) + "/stage/" + StageTable[stage].map +
                                 ".pxm")) {
      continue;
    }
    ++stages;
    const std::vector<PlacedEntity> rows = PlacedRows(stage);
    int px = 1, py = 1;
    for (const PlacedEntity& e : rows) {
      if (e.type == NpcDoor) {
        px = e.x;
        py = e.y;
        break;
      }
    }
    const std::string files[2] = {std::string("Npc\\Npc") + StageTable[stage].npcSheet1,
                                  std::string("Npc\\Npc") + StageTable[stage].npcSheet2};
    for (bool flags_set : {false, true}) {
      ClearGameFlags();
      if (flags_set) {
        for (const PlacedEntity& e : rows) SetFlag(e.flagId);
      }
      ASSERT_TRUE(ChangeStage(stage, 0, px, py)) << "stage " << stage;
      StopScript();
      GameStateFlags = StateWorldUpdate | StatePlayerControl;
      InitPlayer();
      SetPlayerPosition(px * 8192, py * 8192);
      for (int frame = 0; frame < 300; ++frame) {
        GamePlayer.life = GamePlayer.maxLife;
        GamePlayer.air = 1000;
        KeyHeld = 0;
        KeyTrigger = 0;
        PlayerAct(true);
        ActNpcs();
        ClearPlayerHitFlags();
        CollidePlayerWithMap();
        CollidePlayerWithNpcs();
        CollideNpcsWithMap();
        ActCarets();
        AnimatePlayer(true);
        if (GameStateFlags & StateEventRunning) {
          StopScript();  // a character touched: the look is what is checked, not the event
          GameStateFlags = StateWorldUpdate | StatePlayerControl;
        }
        auto check = [&](const Npc& n) {
          const Rect& r = n.spriteRect;
          if (!(n.status & NpcAlive) || r.right <= r.left || r.bottom <= r.top) return;
          if (!seen.insert({stage, n.type, r.left, r.top, r.right, r.bottom}).second) return;
          ++pictures;
          const std::string file = n.surface == SurfStageNpc1   ? files[0]
                                   : n.surface == SurfStageNpc2 ? files[1]
                                                                : "";
          const std::string p = GalleryPictureProblem(n.type, n.surface, r, file);
          if (!p.empty()) {
            problems.insert("stage " + std::to_string(stage) + " (" + StageTable[stage].map +
                            (n.surface == SurfStageNpc1 || n.surface == SurfStageNpc2
                                 ? ", sheet " + file
                                 : std::string()) +
                            "): " + p);
          }
        };
        for (const Npc& n : Npcs) check(n);
        for (const Npc& n : Boss) check(n);
      }
    }
  }
  ClearNpcs();
  ClearGameFlags();
  EndWorld();
  EndScriptEngine();
  FreeNpcTypeTable();
  EndDisplay();
  EXPECT_GE(stages, 8);
  EXPECT_GT(pictures, 50) << "the stages' people, fixtures and enemies showed pictures";
  std::string list;
  for (const std::string& p : problems) list += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << "pictures with no art:" << list;
}

}  // namespace

/*
 * Holds the stage's tile map, reads and changes single tiles, and draws the visible part in
 * separate passes by layer. A tile number picks one of the loaded attribute codes, and the code
 * picks an entry in a constant table with its layer, its effects on each kind of body and its map
 * colour. InitWorld must come before LoadMapFile, because it allocates the one buffer that every
 * map is read into. ScanTileset must run again whenever the tileset surface changes, since
 * DrawTile picks its copy routine by the flags it leaves.
 */
#include "world/map.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>

#include "common/folders.h"
#include "common/types.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "npc/npc.h"
#include "platform/files.h"
#include "world/map_name.h"

MapData CurrentMap = {nullptr, 0, 0, {}};
uint8_t CurrentFrameCounter = 0;

namespace {

// Tiles of the tileset with no transparent pixel: drawing them with a plain copy gives the same
// pixels as the colour-keyed copy, in less time. All false until the tileset is scanned.
bool g_opaque_tile[256] = {};

// The screen shows at most 21 columns and 16 rows of tiles at once.
constexpr int kVisibleColumns = 21;
constexpr int kVisibleRows = 16;
constexpr int kTile = 16;

// The break mark drawn over breakable blocks, on the NpcSym sheet.
constexpr Rect kBreakMark = {256, 48, 272, 64};

// A missing buffer counts as outside, so callers need no null test of their own.
bool Inside(int tx, int ty) {
  return CurrentMap.tiles != nullptr && tx >= 0 && ty >= 0 && tx < CurrentMap.width &&
         ty < CurrentMap.height;
}

// Does no bounds check: callers test Inside first. Rows follow one another, so tile (3, 2) of a
// map 20 wide is at index 43. The reference lets callers write the tile in place.
uint8_t& TileAt(int tx, int ty) { return CurrentMap.tiles[tx + ty * CurrentMap.width]; }

// The tileset has 16 tiles to a row: tile 37 is column 5, row 2, so its corner is (80, 32).
Rect TileSource(uint8_t tile) {
  int left = (tile % 16) * kTile;
  int top = (tile / 16) * kTile;
  return {left, top, left + kTile, top + kTile};
}

// Visits the tiles the screen can show, rows outermost, with their screen position.
template <typename Draw>
void ForEachVisibleTile(int32_t camera_x, int32_t camera_y, Draw draw) {
  if (CurrentMap.tiles == nullptr) return;
  const int px = camera_x / kSubpixelsPerPixel;
  const int py = camera_y / kSubpixelsPerPixel;
  // Tiles are centred on multiples of 16, so each starts 8 pixels earlier. With px 100 the first
  // column is 108 / 16 = 6, drawn at 96 - 100 - 8 = -12.
  const int c0 = (px + 8) / kTile;
  const int r0 = (py + 8) / kTile;
  // The visible rows and columns the map has.
  const int r_end = std::min<int>(r0 + kVisibleRows, CurrentMap.height);
  const int c_end = std::min<int>(c0 + kVisibleColumns, CurrentMap.width);
  // Drawing never changes the map: its rows and attributes are read once, not after each tile.
  const uint8_t* const tiles = CurrentMap.tiles;
  const uint8_t* const attributes = CurrentMap.attributes;
  const int width = CurrentMap.width;
  // The camera can be negative on a map smaller than the screen or during a quake, so the start is
  // held at 0 to stay within the buffer.
  for (int r = std::max(r0, 0); r < r_end; ++r) {
    const uint8_t* const row = tiles + r * width;
    for (int c = std::max(c0, 0); c < c_end; ++c) {
      const uint8_t tile = row[c];
      draw(tile, attributes[tile], kTile * c - px - 8, kTile * r - py - 8);
    }
  }
}

void DrawTile(uint8_t tile, int x, int y) {
  if (g_opaque_tile[tile]) {
    BlitRectOpaque(ScreenClipRect, x, y, TileSource(tile), SurfTileset);
  } else {
    BlitRect(ScreenClipRect, x, y, TileSource(tile), SurfTileset);
  }
}

// The world's part of restoring lost surfaces: the map name is repainted, and the tileset,
// reloaded from its file, is scanned again.
void RestoreWorldSurfaces() {
  RedrawMapName();
  ScanTileset();
}

// Builds the path of a file in the data folder; false when it does not fit.
bool DataPath(const char* path, char* out, size_t size) {
  // snprintf returns the length it needed, so a result of size or more means the path was cut.
  int n = std::snprintf(out, size, "%s\\%s", DataFolder().c_str(), path);
  return n > 0 && static_cast<size_t>(n) < size;
}

// Builds the entry for one attribute code: the layer comes from the code's range, the effects from
// the switch or the two range tests after it. A code matched by none of these has no effects and
// map colour 3.
constexpr TileAttributeInfo Describe(int code) {
  TileAttributeInfo info = {LayerNone, 3, {0, 0, 0, 0}};
  if (code < 0x20) {
    info.layer = LayerBack;
  } else if (code >= 0x40 && code < 0x80) {
    info.layer = LayerFront;
  } else if ((code >= 0x80 && code <= 0x83) || (code >= 0xA0 && code <= 0xA3)) {
    info.layer = LayerCurrent;
  }
  auto set = [&info](uint16_t player, uint16_t character, uint16_t boss, uint16_t bullet) {
    info.effects[BodyPlayer] = player;
    info.effects[BodyCharacter] = character;
    info.effects[BodyBoss] = boss;
    info.effects[BodyBullet] = bullet;
  };
  constexpr uint16_t S = EffectSolid, W = EffectWater;
  constexpr uint16_t kCurrents[4] = {EffectCurrentLeft, EffectCurrentUp, EffectCurrentRight,
                                     EffectCurrentDown};
  switch (code) {
    case 0x00:
      info.mapColour = 0;
      break;
    case 0x01:
      info.mapColour = 1;
      break;
    case 0x02:
      info.mapColour = 1;
      set(W, W, S | W, 0);
      break;
    case 0x03:
      set(0, S, 0, 0);
      break;
    case 0x04:
      set(0, S | W, 0, 0);
      break;
    case 0x05:
      set(S, S, S, 0);
      break;
    case 0x40:
      info.mapColour = 1;
      break;
    case 0x41:
      set(S, S, S, S);
      break;
    case 0x42:
      set(EffectHurts, 0, 0, 0);
      break;
    case 0x43:
      info.mapColour = 2;
      set(S, S, S, S | EffectBreakable);
      break;
    case 0x44:
      info.mapColour = 1;
      set(0, EffectSolidUnlessTrait, EffectSolidUnlessTrait, EffectOverlapOnly);
      break;
    case 0x46:
      set(S, 0, 0, 0);
      break;
    case 0x60:
      info.mapColour = 1;
      set(W, W, S | W, 0);
      break;
    case 0x61:
      set(S | W, S | W, S | W, S);
      break;
    case 0x62:
      set(W | EffectHurts, W, 0, 0);
      break;
    case 0x63:
      info.mapColour = 2;
      break;
    case 0x64:
      set(0, S | W, S | W, EffectOverlapOnly);
      break;
    default:
      break;
  }
  // Bit 2 tells floor from ceiling, and the 0x70 group adds water for all but bullets. Code 0x75
  // is a floor slope in water with shape 1, so colour 1.
  if ((code >= 0x50 && code <= 0x57) || (code >= 0x70 && code <= 0x77)) {
    const bool floor = (code & 0x4) != 0;
    const uint16_t slope = floor ? EffectFloorSlope : EffectCeilingSlope;
    const uint16_t water = code >= 0x70 ? W : 0;
    set(slope | water, slope | water, slope | water, slope);
    // The first and last shape of each group of four show colour 2, the middle two colour 1.
    const int shape = code & 0x3;
    info.mapColour = (shape == 0 || shape == 3) ? 2 : 1;
  }
  // The low two bits index kCurrents, and the 0xA0 group adds water: 0xA2 flows right under water.
  // Bosses and bullets are not affected.
  if ((code >= 0x80 && code <= 0x83) || (code >= 0xA0 && code <= 0xA3)) {
    const uint16_t current = kCurrents[code & 0x3];
    const uint16_t water = code >= 0xA0 ? W : 0;
    set(current | water, current | water, 0, 0);
    info.mapColour = 1;
  }
  return info;
}

// The constexpr constructor fills the table at compile time. It has all 256 codes, so any uint8_t
// is a valid index.
struct AttributeTable {
  TileAttributeInfo entries[256];
  constexpr AttributeTable() : entries() {
    for (int code = 0; code < 256; ++code) entries[code] = Describe(code);
  }
};

constexpr AttributeTable kAttributeTable;

}  // namespace

const TileAttributeInfo& GetTileAttributeInfo(uint8_t code) {
  return kAttributeTable.entries[code];
}

// Works in magnified surface pixels: at magnification 2 a tile is 32 wide and tile 17 starts at
// (32, 32). A single pixel of value 0, the transparent one, makes the tile use the keyed copy.
void ScanTileset() {
  const Surface* s = GetSurface(SurfTileset);
  const int m = Magnification();
  const int side = kTile * m;
  for (int t = 0; t < 256; ++t) {
    const int left = (t % 16) * side, top = (t / 16) * side;
    // A tile that does not lie wholly on the surface is never read and counts as not opaque.
    bool opaque = s != nullptr && s->exists && left + side <= s->width && top + side <= s->height;
    for (int y = 0; opaque && y < side; ++y) {
      const uint32_t* row = &s->pixels[static_cast<size_t>(top + y) * s->width + left];
      for (int x = 0; x < side; ++x) {
        if (row[x] == 0) {
          opaque = false;
          break;
        }
      }
    }
    // Written for every tile, so no flag from the previous tileset survives.
    g_opaque_tile[t] = opaque;
  }
}

// Can be called again: an existing buffer is kept, and the zero size puts every tile outside the
// map until one is loaded.
bool InitWorld() {
  if (CurrentMap.tiles == nullptr) {
    CurrentMap.tiles = new (std::nothrow) uint8_t[MapTileCapacity]();
    if (CurrentMap.tiles == nullptr) return false;
  }
  CurrentMap.width = 0;
  CurrentMap.height = 0;
  // The keyed copy draws every tile correctly, so false is the right value before a scan.
  std::fill(std::begin(g_opaque_tile), std::end(g_opaque_tile), false);
  SetRestoreHook(RestoreMapName, RestoreWorldSurfaces);
  return true;
}

void EndWorld() {
  SetRestoreHook(RestoreMapName, nullptr);
  delete[] CurrentMap.tiles;
  // Null makes Inside refuse every tile and lets a later InitWorld allocate afresh.
  CurrentMap.tiles = nullptr;
  CurrentMap.width = 0;
  CurrentMap.height = 0;
}

// Reads the tiles straight into the shared buffer. Width and height are set only after a
// successful read, so a failure keeps the former size.
bool LoadMapFile(const char* path, FileError* error) {
  if (CurrentMap.tiles == nullptr) {
    SetFileError(error, path, "there is no tile buffer to load it into");
    return false;
  }
  char full[1024];
  if (!DataPath(path, full, sizeof full)) {
    SetFileError(error, path, "the path is too long");
    return false;
  }
  FILE* file = PlatOpenFile(full, "rb");
  if (file == nullptr) {
    SetOpenError(error, path);
    return false;
  }
  MapFileHeader header;
  const char* why = nullptr;
  bool ok = ReadMapFile(file, CurrentMap.tiles, MapTileCapacity, &header, &why);
  // Closed before the result is tested, so both outcomes release the file.
  std::fclose(file);
  if (!ok) {
    SetFileError(error, path, why);
    return false;
  }
  CurrentMap.width = header.width;
  CurrentMap.height = header.height;
  return true;
}

// The attributes belong to tile numbers, not map positions: one entry serves every place where its
// tile appears.
bool LoadAttributeFile(const char* path, FileError* error) {
  char full[1024];
  if (!DataPath(path, full, sizeof full)) {
    SetFileError(error, path, "the path is too long");
    return false;
  }
  FILE* file = PlatOpenFile(full, "rb");
  if (file == nullptr) {
    SetOpenError(error, path);
    return false;
  }
  const char* why = nullptr;
  bool ok = ReadAttributeFile(file, CurrentMap.attributes, &why);
  std::fclose(file);
  if (!ok) SetFileError(error, path, why);
  return ok;
}

// Outside the map the code is 0, whose entry has no effects, so bodies meet nothing there.
uint8_t GetTileAttribute(int tx, int ty) {
  if (!Inside(tx, ty)) return 0;
  return CurrentMap.attributes[TileAt(tx, ty)];
}

// Each output may be null when not wanted. The tile pointer is the live buffer, not a copy, and
// EndWorld frees it.
void GetMapData(uint8_t** tiles, int16_t* width, int16_t* height) {
  if (tiles != nullptr) *tiles = CurrentMap.tiles;
  if (width != nullptr) *width = CurrentMap.width;
  if (height != nullptr) *height = CurrentMap.height;
}

// Steps the tile number down by one, so 5 becomes 4; a tile of 0 wraps to 255.
void ShiftTile(int tx, int ty) {
  if (!Inside(tx, ty)) return;
  --TileAt(tx, ty);
}

// Unlike ChangeTile, this makes no smoke.
void ClearTile(int tx, int ty) {
  if (!Inside(tx, ty)) return;
  TileAt(tx, ty) = 0;
}

// False when the tile is outside or already has this number, so repeating a change adds no more
// smoke.
bool ChangeTile(int tx, int ty, uint8_t tile) {
  if (!Inside(tx, ty) || TileAt(tx, ty) == tile) return false;
  TileAt(tx, ty) = tile;
  // Three puffs of smoke at the tile's centre.
  for (int i = 0; i < 3; ++i) {
    // No half tile is added, because a tile's centre lies on the multiple itself.
    SpawnNpc(NpcSmoke, tx * kSubpixelsPerTile, ty * kSubpixelsPerTile, 0, 0, DirLeft, nullptr, 0);
  }
  return true;
}

void DrawMapBack(int32_t camera_x, int32_t camera_y) {
  ForEachVisibleTile(camera_x, camera_y, [](uint8_t tile, uint8_t attribute, int x, int y) {
    if (kAttributeTable.entries[attribute].layer == LayerBack) DrawTile(tile, x, y);
  });
}

void DrawMapCurrents(int32_t camera_x, int32_t camera_y) {
  // Advanced by drawing, so the flow speed depends on one call per frame. The wrap at 256 is a
  // multiple of 16 and causes no jump in the strip.
  CurrentFrameCounter = static_cast<uint8_t>(CurrentFrameCounter + 2);
  const int k = CurrentFrameCounter % 16;
  // The flow strip on the caret sheet, scrolled one pixel per counter step in the flow's
  // direction: left, up, right, down.
  const Rect sources[4] = {{224 + k, 48, 240 + k, 64},
                           {224, 48 + k, 240, 64 + k},
                           {240 - k, 48, 256 - k, 64},
                           {224, 64 - k, 240, 80 - k}};
  ForEachVisibleTile(camera_x, camera_y, [&sources](uint8_t, uint8_t attribute, int x, int y) {
    if (kAttributeTable.entries[attribute].layer == LayerCurrent) {
      // The low two bits follow the same order as kCurrents in Describe, so the picture matches
      // the push: 0xA1 gives 1, up.
      BlitRect(ScreenClipRect, x, y, sources[attribute & 0x3], SurfCaret);
    }
  });
}

void DrawMapFront(int32_t camera_x, int32_t camera_y) {
  ForEachVisibleTile(camera_x, camera_y, [](uint8_t tile, uint8_t attribute, int x, int y) {
    if (kAttributeTable.entries[attribute].layer != LayerFront) return;
    DrawTile(tile, x, y);
    // Drawn after its tile so that the mark lies on top; 0x43 is the code whose bullet effect
    // includes EffectBreakable.
    if (attribute == 0x43) BlitRect(ScreenClipRect, x, y, kBreakMark, SurfNpcSym);
  });
}

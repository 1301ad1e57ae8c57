// The current stage's tile grid: its files, the attribute lookup every body uses, the tile
// changes made during play and the three drawing passes (back layer, currents, front layer).
//
// A tile is 16 pixels (8192 subpixels); tile (tx, ty) is centred on pixel (16 tx, 16 ty).
#pragma once

#include <cstdint>

#include "common/error_log.h"
#include "world/map_files.h"

struct MapData {
  uint8_t* tiles;  // row-major: (tx, ty) is tiles[tx + ty * width]; MapTileCapacity bytes
  int16_t width;
  int16_t height;
  uint8_t attributes[MapAttributeCount];  // attribute of each tile number
};

extern MapData CurrentMap;
// Advanced by 2 each time the currents are drawn; never reset, wraps at 256.
extern uint8_t CurrentFrameCounter;

// The world's start-up and shutdown: the tile buffer (allocated once, the only allocation the
// world makes) and its part of restoring lost surfaces (the map name, the tileset's scan).
// InitWorld is false when the buffer cannot be had.
bool InitWorld();
void EndWorld();

// Paths are relative to the data folder ("stage\\Cabin1.pxm"). A missing file, a wrong tag,
// negative dimensions, more tiles than the buffer holds or a file shorter than its header
// promises fail the load and leave the map as it was; *error (when given) then says why.
bool LoadMapFile(const char* path, FileError* error = nullptr);
// False when the file is missing or shorter than 256 bytes; the table is then left alone.
bool LoadAttributeFile(const char* path, FileError* error = nullptr);

// The attribute at a tile position; 0 outside the map, so bodies leaving it meet no walls.
uint8_t GetTileAttribute(int tx, int ty);
// Each output is filled when given.
void GetMapData(uint8_t** tiles, int16_t* width, int16_t* height);

// Tile changes. A position outside the map changes nothing (ChangeTile then returns false).
// The tile number becomes one less (0 becomes 255): tilesets put a block's broken form first.
void ShiftTile(int tx, int ty);
void ClearTile(int tx, int ty);
// False when the tile already holds that number; otherwise stores it and returns true.
bool ChangeTile(int tx, int ty, uint8_t tile);

// To be called whenever the tileset picture (surface 2) changes, as the stage transfer does:
// tiles with no transparent pixel are then drawn with a plain copy, which looks the same.
void ScanTileset();

// The drawing passes, camera in subpixels. Each visits the 21 x 16 tiles the screen can show.
void DrawMapBack(int32_t camera_x, int32_t camera_y);
void DrawMapCurrents(int32_t camera_x, int32_t camera_y);
void DrawMapFront(int32_t camera_x, int32_t camera_y);

// ---- What each attribute code means ----
//
// Collision is not done here; this table is the one place that says what a code does to each
// kind of body, which layer draws it and its colour on the map screen.

enum TileLayer : uint8_t {
  LayerNone = 0,     // never drawn
  LayerBack = 1,     // codes below 0x20
  LayerFront = 2,    // 0x40-0x7F
  LayerCurrent = 3,  // 0x80-0x83 and 0xA0-0xA3: the animated current
};

enum TileBody : int { BodyPlayer = 0, BodyCharacter = 1, BodyBoss = 2, BodyBullet = 3 };
constexpr int kTileBodyCount = 4;

enum TileEffect : uint16_t {
  EffectSolid = 0x1,  // stopped by the whole 16 x 16 square
  EffectWater = 0x2,
  EffectHurts = 0x4,  // spikes: the player takes damage on contact
  EffectCurrentLeft = 0x8,
  EffectCurrentUp = 0x10,
  EffectCurrentRight = 0x20,
  EffectCurrentDown = 0x40,
  // Slopes: the code's low three bits give the shape, 0-3 ceilings and 4-7 floors.
  EffectCeilingSlope = 0x80,
  EffectFloorSlope = 0x100,
  // Solid for a body without trait 0x0002, which passes through.
  EffectSolidUnlessTrait = 0x200,
  EffectOverlapOnly = 0x400,  // bullets: the overlap is reported but does not stop them
  EffectBreakable = 0x800,    // bullets that break blocks break it (ShiftTile)
};

// The four map-screen colours are pixels (240 + n, 24) of the interface sheet.
constexpr int kMapColourCount = 4;

struct TileAttributeInfo {
  uint8_t layer;                     // TileLayer
  uint8_t mapColour;                 // 0-3
  uint16_t effects[kTileBodyCount];  // TileEffect bits, by TileBody
};

const TileAttributeInfo& GetTileAttributeInfo(uint8_t code);

// Tiled maps and tilesets, as the map tools read and write them (conventions in README.md).
//
// A map (.tmx): orthogonal, 16 x 16 pixel tiles, not infinite; one tileset; tile layers in any
// of Tiled's formats, merged in order (a later layer's non-empty cells win); object layers whose
// objects are the placed characters, in layer order. A layer whose bool property editorOnly is
// true is a painting aid and left out. A tileset (.tsx): 16 x 16 tiles in 16 columns, at most
// 256 tiles, the int property "attribute" on each tile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "npc/entity_file.h"
#include "npc/npc_table_file.h"
#include "world/map_files.h"

struct TiledTileset {
  std::string name;
  std::string image;  // as written in the tileset, relative to it
  int imageWidth = 256;
  int imageHeight = 256;
  int tileCount = 256;
  uint8_t attributes[MapAttributeCount] = {};
};

// A stage as the game stores it: what .pxm, .pxe and .pxa hold.
struct StageMaps {
  int16_t width = 0;
  int16_t height = 0;
  std::vector<uint8_t> tiles;  // width x height, row-major
  std::vector<PlacedEntity> entities;
  std::vector<int> entityLines;  // the .tmx line of each entity's <object>, when read from one
  uint8_t mapTagByte = 0;
  uint8_t entityTagByte = 0;
  TiledTileset tileset;
};

// Tiled's name for the tile property that holds a tile's attribute.
constexpr const char* kAttributeProperty = "attribute";
// The bool layer property that marks a layer as a painting aid, left out of the stage.
constexpr const char* kEditorOnlyProperty = "editorOnly";
// The highest character type with a behaviour.
constexpr int kMaxEntityType = static_cast<int>(kNpcTypeCount) - 1;

// A character type written as its number (decimal or 0x hexadecimal) or its name in the type
// table ("Hopper"). False with *why (naming close names) when it is neither.
bool ParseEntityType(const std::string& text, int* type, std::string* why);

// Reads a .tsx. Errors read "file:line: what is wrong".
bool LoadTsx(const std::string& path, TiledTileset* out, std::string* error);
bool ParseTsx(const std::string& text, const std::string& file, TiledTileset* out,
              std::string* error);

// Reads a .tmx and the tileset it uses (an external .tsx is found relative to the map).
bool LoadTmx(const std::string& path, StageMaps* out, std::string* error);
bool ParseTmx(const std::string& text, const std::string& file, StageMaps* out, std::string* error);

// The Tiled files for a stage. `tsx_source` is the tileset's path as the map refers to it.
std::string WriteTmx(const StageMaps& stage, const std::string& tsx_source);
std::string WriteTsx(const TiledTileset& tileset);

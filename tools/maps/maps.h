// The map tools: Tiled maps and tilesets to the game's .pxm, .pxe and .pxa files, and back.
// Every function reports errors as "file[:line]: what is wrong".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maps/tiled.h"

// The game's files in memory. A map with more tiles than the game holds, or more entities than
// a stage places, is refused here so that a compiled file always loads whole.
bool EncodeMap(const StageMaps& stage, std::vector<uint8_t>* pxm, std::string* error);
bool EncodeEntities(const StageMaps& stage, std::vector<uint8_t>* pxe, std::string* error);
std::vector<uint8_t> EncodeAttributes(const TiledTileset& tileset);

// Reads a stage's three files. Entity rows beyond what a stage places are kept, so nothing in
// the file is lost on the way to Tiled.
bool ReadStageFiles(const std::string& pxm, const std::string& pxe, const std::string& pxa,
                    StageMaps* out, std::string* error);

// .tmx (and the tileset it uses) to .pxm and .pxe, and to .pxa when `pxa` is not empty.
bool CompileMap(const std::string& tmx, const std::string& pxm, const std::string& pxe,
                const std::string& pxa, std::string* error);
// .tsx to .pxa.
bool CompileTileset(const std::string& tsx, const std::string& pxa, std::string* error);
// .pxm, .pxe and .pxa to a .tmx and the .tsx it uses. The tileset is named after the .pxa;
// `image` is the tileset image's path as the .tsx refers to it (empty: "Prt<name>.bmp").
bool DecompileStage(const std::string& pxm, const std::string& pxe, const std::string& pxa,
                    const std::string& tmx, const std::string& tsx, const std::string& image,
                    std::string* error);

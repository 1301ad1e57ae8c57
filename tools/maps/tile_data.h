// The cells of one Tiled tile layer, decoded from every form Tiled stores them in: CSV, base64
// (plain, or compressed with zlib, gzip or zstd) and the old one-element-per-tile XML.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What a layer's <data> element holds, taken out of the document.
struct TileLayerData {
  std::string encoding;     // "csv", "base64", or empty for <tile> elements
  std::string compression;  // "zlib", "gzip", "zstd", or empty
  int line = 0;             // of the <data> start tag
  // The character data, and where each run of it starts: (index into text, its line).
  std::string text;
  std::vector<std::pair<size_t, int>> runs;
  // The <tile gid="..."> elements, each with its line (the old XML form); a <tile> without a
  // gid is an empty cell.
  std::vector<std::pair<std::string, int>> tiles;
};

struct TileDataError {
  int line = 0;
  std::string what;
};

// Decodes exactly `expected` cells (Tiled's tile numbers with their flag bits) and the line
// each stands on (for binary forms, the line of the data). False with *error on bad data: a
// character outside the encoding, damaged or unknown compression, or a count of cells other
// than `expected`.
bool DecodeTileData(const TileLayerData& data, int32_t expected, std::vector<uint32_t>* cells,
                    std::vector<int>* lines, TileDataError* error);

// A whole number: optional '-', then decimal digits, or "0x" and hexadecimal digits.
bool ParseWholeNumber(const std::string& s, long long* out);

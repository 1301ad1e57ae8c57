#include "maps/maps.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Replaces whatever `out` held, so one buffer can serve several files in turn. An empty file
// succeeds with no bytes, and judging that is left to the parser.
bool ReadBytes(const std::string& path, std::vector<uint8_t>* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  out->assign(s.begin(), s.end());
  return true;
}

bool WriteBytes(const std::string& path, const void* data, size_t size, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffered bytes, so the test comes after it; a full disk may show up only
  // here.
  out.close();
  if (!out) {
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

bool WriteText(const std::string& path, const std::string& text, std::string* error) {
  return WriteBytes(path, text.data(), text.size(), error);
}

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The tileset's path as seen from the folder of the map that uses it.
std::string RelativeTo(const std::string& target, const std::string& from_file) {
  namespace fs = std::filesystem;
  // Both paths are made absolute first, so they compare even if one was given relative. For a
  // tileset /a/sets/x.tsx and a map /a/maps/m.tmx the result is ../sets/x.tsx. With no relative
  // path between them, the bare file name is used.
  fs::path from = fs::absolute(fs::path(from_file)).parent_path();
  fs::path rel = fs::absolute(fs::path(target)).lexically_relative(from);
  return rel.empty() ? fs::path(target).filename().string() : rel.generic_string();
}

}  // namespace

bool EncodeMap(const StageMaps& stage, std::vector<uint8_t>* pxm, std::string* error) {
  MapFileHeader header{stage.width, stage.height, stage.mapTagByte};
  size_t expected = GetMapFileSize(stage.width, stage.height);
  // A size of 0 has to be caught first, as subtracting the header from it would wrap around. The
  // product is taken in 64 bits before it is held against the capacity.
  if (expected == 0 || static_cast<int64_t>(stage.width) * stage.height > MapTileCapacity ||
      stage.tiles.size() != expected - MapFileHeaderSize) {
    *error = "the map's size does not fit the game's tile buffer";
    return false;
  }
  pxm->assign(expected, 0);
  return WriteMapFile(header, stage.tiles.data(), pxm->data(), pxm->size()) == expected;
}

bool EncodeEntities(const StageMaps& stage, std::vector<uint8_t>* pxe, std::string* error) {
  // Compared as size_t before the count is narrowed to int32_t below.
  if (stage.entities.size() > static_cast<size_t>(EntityRowCapacity)) {
    *error = "the map has " + std::to_string(stage.entities.size()) + " entities; a stage places " +
             std::to_string(EntityRowCapacity) + " at most";
    return false;
  }
  int32_t count = static_cast<int32_t>(stage.entities.size());
  pxe->assign(GetEntityFileSize(count), 0);
  return WriteEntityFile(stage.entities.data(), count, stage.entityTagByte, pxe->data(),
                         pxe->size()) == pxe->size();
}

// The result is MapAttributeCount bytes long whatever the tileset holds.
std::vector<uint8_t> EncodeAttributes(const TiledTileset& tileset) {
  std::vector<uint8_t> pxa(MapAttributeCount);
  WriteAttributeFile(tileset.attributes, pxa.data(), pxa.size());
  return pxa;
}

bool ReadStageFiles(const std::string& pxm, const std::string& pxe, const std::string& pxa,
                    StageMaps* out, std::string* error) {
  *out = StageMaps();
  std::vector<uint8_t> bytes;
  const char* why = nullptr;

  if (!ReadBytes(pxm, &bytes, error)) return false;
  MapFileHeader header;
  // The dimensions are known only once the header is parsed, so the buffer starts at full capacity
  // and is cut to width times height afterwards.
  out->tiles.assign(MapTileCapacity, 0);
  if (!ParseMapFile(bytes.data(), bytes.size(), out->tiles.data(), MapTileCapacity, &header,
                    &why)) {
    *error = pxm + ": " + why;
    return false;
  }
  out->width = header.width;
  out->height = header.height;
  out->mapTagByte = header.tagByte;
  out->tiles.resize(static_cast<size_t>(header.width) * header.height);

  if (!ReadBytes(pxe, &bytes, error)) return false;
  // Room for every row the file holds, so none is dropped.
  int32_t room = bytes.size() < EntityFileHeaderSize
                     ? 0
                     : static_cast<int32_t>((bytes.size() - EntityFileHeaderSize) / EntityRowSize);
  // The room is worked out from the file's size: a header with two and a half rows after it gives
  // 2. A file shorter than the header gives 0, because the unsigned subtraction would wrap. The
  // list is later cut to the number of rows the parser placed.
  out->entities.assign(static_cast<size_t>(room), PlacedEntity{});
  EntityFileInfo info;
  if (!ParseEntityFile(bytes.data(), bytes.size(), out->entities.data(), room, &info, &why)) {
    *error = pxe + ": " + why;
    return false;
  }
  out->entities.resize(static_cast<size_t>(info.placed));
  out->entityTagByte = info.tagByte;

  if (!ReadBytes(pxa, &bytes, error)) return false;
  if (!ParseAttributeFile(bytes.data(), bytes.size(), out->tileset.attributes, &why)) {
    *error = pxa + ": " + why;
    return false;
  }
  out->tileset.name = Stem(pxa);
  return true;
}

bool CompileMap(const std::string& tmx, const std::string& pxm, const std::string& pxe,
                const std::string& pxa, std::string* error) {
  StageMaps stage;
  if (!LoadTmx(tmx, &stage, error)) return false;
  std::vector<uint8_t> map, entities;
  // Both buffers are encoded before either file is written, so a stage that does not fit leaves
  // existing output untouched.
  if (!EncodeMap(stage, &map, error) || !EncodeEntities(stage, &entities, error)) {
    *error = tmx + ": " + *error;
    return false;
  }
  if (!WriteBytes(pxm, map.data(), map.size(), error) ||
      !WriteBytes(pxe, entities.data(), entities.size(), error)) {
    return false;
  }
  if (!pxa.empty()) {
    std::vector<uint8_t> attributes = EncodeAttributes(stage.tileset);
    if (!WriteBytes(pxa, attributes.data(), attributes.size(), error)) return false;
  }
  return true;
}

bool CompileTileset(const std::string& tsx, const std::string& pxa, std::string* error) {
  TiledTileset tileset;
  if (!LoadTsx(tsx, &tileset, error)) return false;
  std::vector<uint8_t> attributes = EncodeAttributes(tileset);
  return WriteBytes(pxa, attributes.data(), attributes.size(), error);
}

bool DecompileStage(const std::string& pxm, const std::string& pxe, const std::string& pxa,
                    const std::string& tmx, const std::string& tsx, const std::string& image,
                    std::string* error) {
  StageMaps stage;
  if (!ReadStageFiles(pxm, pxe, pxa, &stage, error)) return false;
  // With no image given, a .pxa named Cave.pxa yields PrtCave.bmp, since ReadStageFiles took the
  // tileset's name from that file.
  stage.tileset.image = image.empty() ? "Prt" + stage.tileset.name + ".bmp" : image;
  // The tileset goes out first, and the map is written only if that worked. The map names the
  // tileset relative to its own folder, so the two can be moved together.
  return WriteText(tsx, WriteTsx(stage.tileset), error) &&
         WriteText(tmx, WriteTmx(stage, RelativeTo(tsx, tmx)), error);
}

// The tilesets and backgrounds the stage table names, as the build makes them: each is in the
// data folder (found without regard to case, as the game finds it) at the size its use needs,
// and every tileset's Tiled source gives an attribute to exactly the tiles that have a picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/bmp.h"
#include "platform/files.h"
#include "world/background.h"
#include "world/stage.h"

namespace {

constexpr int kTilesetSide = 256;
constexpr int kTile = 16;
constexpr int kScreenW = 320;
constexpr int kScreenH = 240;

// A file of the built data folder, by the name the game gives it.
std::string DataFile(const std::string& name) {
  return PlatResolvePath((std::string(MW_DATA_DIR) + "/" + name).c_str());
}

bool ReadBitmap(const std::string& path, Image* out, std::string* why) {
  std::vector<uint8_t> bytes;
  if (!PlatReadFile(path.c_str(), &bytes, 16u << 20)) {
    *why = "missing";
    return false;
  }
  return DecodeBmp(bytes.data(), bytes.size(), out, why);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The ids of the tiles a .tsx gives the "attribute" property (as Tiled writes it: one
// <tile id="N"> element per tile with properties).
std::set<int> TilesWithAttribute(const std::string& tsx) {
  std::set<int> ids;
  for (size_t at = tsx.find("<tile "); at != std::string::npos; at = tsx.find("<tile ", at + 1)) {
    const size_t tag_end = tsx.find('>', at);
    const size_t id_at = tsx.find("id=", at);
    if (tag_end == std::string::npos || id_at == std::string::npos || id_at > tag_end) continue;
    const int id = std::atoi(tsx.c_str() + id_at + 4);
    if (tsx[tag_end - 1] == '/') continue;  // <tile id="N"/>: no properties
    const size_t end = tsx.find("</tile>", tag_end);
    const std::string body = tsx.substr(tag_end, end - tag_end);
    if (body.find("name=\"attribute\"") != std::string::npos ||
        body.find("name='attribute'") != std::string::npos)
      ids.insert(id);
  }
  return ids;
}

// The tiles of a tileset picture with at least one pixel that is not the colour key.
std::set<int> TilesWithArt(const Image& picture) {
  std::set<int> tiles;
  for (int n = 0; n < 256; ++n) {
    const int x0 = (n % 16) * kTile, y0 = (n / 16) * kTile;
    for (int y = y0; y < y0 + kTile && !tiles.count(n); ++y) {
      for (int x = x0; x < x0 + kTile; ++x) {
        if (x < picture.width && y < picture.height &&
            picture.pixels[static_cast<size_t>(y) * picture.width + x] != 0) {
          tiles.insert(n);
          break;
        }
      }
    }
  }
  return tiles;
}

// What is wrong between a tileset's attributes and its picture: a tile with a picture and no
// attribute was left out when the attributes were set; an attribute on an empty tile is an
// invisible wall, spike or current.
std::vector<std::string> AttributeFaults(const std::string& tsx, const Image& picture) {
  const std::set<int> with_attribute = TilesWithAttribute(tsx);
  const std::set<int> with_art = TilesWithArt(picture);
  std::vector<std::string> faults;
  for (int n : with_art) {
    if (n != 0 && !with_attribute.count(n))
      faults.push_back("tile " + std::to_string(n) + " has a picture and no attribute");
  }
  if (with_art.count(0)) faults.push_back("tile 0 (empty) has a picture");
  for (int n : with_attribute) {
    if (!with_art.count(n))
      faults.push_back("tile " + std::to_string(n) + " has an attribute and no picture");
  }
  return faults;
}

std::vector<std::string> TilesetSources() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(MW_TILESET_SOURCE_DIR)) {
    if (e.path().extension() == ".tsx") names.push_back(e.path().stem().string());
  }
  return names;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

TEST(TilesetsTest, EveryTilesetTheTableNamesIsBuiltWithItsAttributes) {
  std::set<std::string> seen;
  for (int stage = 0; stage < kStageCount; ++stage) {
    const std::string name = StageTable[stage].tileset;
    if (!seen.insert(name).second) continue;
    Image picture;
    std::string why;
    ASSERT_TRUE(ReadBitmap(DataFile("stage/Prt" + name + ".bmp"), &picture, &why))
        << "stage " << stage << ": tileset Prt" << name << ": " << why;
    EXPECT_EQ(picture.width, kTilesetSide) << name;
    EXPECT_EQ(picture.height, kTilesetSide) << name;
    // The attribute file is read as exactly 256 bytes.
    EXPECT_EQ(PlatFileSize(DataFile("stage/" + name + ".pxa").c_str()), 256)
        << "stage " << stage << ": attributes " << name << ".pxa";
  }
}

// What each background kind draws from its picture: the banded kinds take five bands of a
// 320 x 240 picture, the water kind a 32-pixel column with its 16-pixel surface over a
// 32-pixel body, and the tiled kinds a picture that fits the 320 x 240 background surface.
std::string BackgroundSizeFault(int type, const Image& p) {
  switch (type) {
    case BackgroundBands:
    case BackgroundBands2:
      if (p.width != kScreenW || p.height != kScreenH) return "the banded kinds need 320 x 240";
      return "";
    case BackgroundWater:
      if (p.width < 32 || p.height < 48) return "the water kind needs at least 32 x 48";
      return "";
    case BackgroundFixed:
    case BackgroundHalfSpeed:
    case BackgroundWithCamera:
    case BackgroundAutoScroll:
      if (p.width > kScreenW || p.height > kScreenH) return "larger than its surface";
      return "";
    default:
      return "";
  }
}

TEST(TilesetsTest, EveryBackgroundTheTableNamesIsBuiltAtTheSizeItsKindNeeds) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    const StageInfo& row = StageTable[stage];
    Image picture;
    std::string why;
    ASSERT_TRUE(ReadBitmap(DataFile(std::string(row.background) + ".bmp"), &picture, &why))
        << "stage " << stage << ": background " << row.background << ": " << why;
    const std::string fault = BackgroundSizeFault(row.backgroundType, picture);
    EXPECT_EQ(fault, "") << "stage " << stage << ": background " << row.background << " ("
                         << picture.width << " x " << picture.height << ", kind "
                         << row.backgroundType << ")";
  }
}

TEST(TilesetsTest, EveryTilesetGivesAnAttributeToExactlyTheTilesThatHaveAPicture) {
  const std::vector<std::string> names = TilesetSources();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    Image picture;
    std::string why;
    ASSERT_TRUE(ReadBitmap(DataFile("stage/Prt" + name + ".bmp"), &picture, &why))
        << name << ": " << why;
    const std::vector<std::string> faults = AttributeFaults(
        ReadText(std::string(MW_TILESET_SOURCE_DIR) + "/" + name + ".tsx"), picture);
    EXPECT_TRUE(faults.empty()) << name << ".tsx:" << Join(faults);
  }
}

TEST(TilesetsTest, TheCheckFindsAPictureWithoutAnAttributeAndAnAttributeWithoutAPicture) {
  // A real tileset made faulty both ways: tile 3's attribute dropped, one given to empty 255.
  std::string tsx = ReadText(std::string(MW_TILESET_SOURCE_DIR) + "/Cabin.tsx");
  const size_t at = tsx.find(" <tile id=\"3\">");
  ASSERT_NE(at, std::string::npos);
  const std::string end_tag = "</tile>\n";
  tsx.erase(at, tsx.find(end_tag, at) + end_tag.size() - at);
  const size_t close = tsx.rfind("</tileset>");
  tsx.insert(close,
             " <tile id=\"255\">\n  <properties>\n   <property name=\"attribute\" type=\"int\" "
             "value=\"65\"/>\n  </properties>\n </tile>\n");
  Image picture;
  std::string why;
  ASSERT_TRUE(ReadBitmap(DataFile("stage/PrtCabin.bmp"), &picture, &why)) << why;
  const std::vector<std::string> faults = AttributeFaults(tsx, picture);
  EXPECT_EQ(faults, (std::vector<std::string>{"tile 3 has a picture and no attribute",
                                              "tile 255 has an attribute and no picture"}));
}

}  // namespace

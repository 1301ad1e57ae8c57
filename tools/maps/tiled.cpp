#include "maps/tiled.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "maps/xml.h"

namespace {

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

bool Fail(std::string* error, const std::string& file, int line, const std::string& what) {
  *error = Where(file, line) + what;
  return false;
}

bool ReadText(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  *text = ss.str();
  return true;
}

std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A whole number: optional '-', then decimal digits, or "0x" and hexadecimal digits.
bool ParseInt(const std::string& s, long long* out) {
  if (s.empty() || s.size() > 20) return false;
  size_t i = 0;
  bool negative = false;
  if (s[0] == '-') {
    negative = true;
    i = 1;
  }
  int base = 10;
  if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return false;
    }
    v = v * base + d;
    if (v > 0xFFFFFFFFLL) return false;
  }
  *out = negative ? -v : v;
  return true;
}

// A finite decimal number as Tiled writes positions ("16", "24.5", "-3e-05").
bool ParseNumber(const std::string& s, double* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || errno != 0 || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// An integer attribute of `node`; `fallback` when it is absent and `required` is false.
bool IntAttribute(const XmlNode& node, const char* key, bool required, long long fallback,
                  long long* out, const std::string& file, std::string* error) {
  const std::string* v = node.Attribute(key);
  if (!v) {
    if (required) return Fail(error, file, node.line, "<" + node.name + "> has no " + key);
    *out = fallback;
    return true;
  }
  if (!ParseInt(*v, out)) {
    return Fail(error, file, node.line,
                "the " + std::string(key) + " of <" + node.name + "> is not a whole number: \"" +
                    *v + "\"");
  }
  return true;
}

bool NumberAttribute(const XmlNode& node, const char* key, double* out, const std::string& file,
                     std::string* error) {
  const std::string* v = node.Attribute(key);
  if (!v) {
    *out = 0;
    return true;
  }
  if (!ParseNumber(*v, out)) {
    return Fail(
        error, file, node.line,
        "the " + std::string(key) + " of <" + node.name + "> is not a number: \"" + *v + "\"");
  }
  return true;
}

// A property meant as a whole number: Tiled's int type, or a string holding decimal or 0x hex.
bool IntProperty(const XmlNode& prop, long long low, long long high, long long* out,
                 const std::string& what, const std::string& file, std::string* error) {
  const std::string* name = prop.Attribute("name");
  const std::string* type = prop.Attribute("type");
  const std::string* value = prop.Attribute("value");
  std::string text = value ? *value : prop.text;
  if (type && *type != "int" && *type != "string") {
    return Fail(error, file, prop.line,
                what + ": the property " + *name + " must be of type int, not " + *type);
  }
  if (!ParseInt(text, out) || *out < low || *out > high) {
    return Fail(error, file, prop.line,
                what + ": the property " + *name + " must be a whole number from " +
                    std::to_string(low) + " to " + std::to_string(high) + ", not \"" + text + "\"");
  }
  return true;
}

bool PropertyName(const XmlNode& prop, const std::string& file, std::string* error,
                  std::string* name) {
  if (prop.name != "property") {
    return Fail(error, file, prop.line, "<properties> holds <" + prop.name + ">");
  }
  const std::string* n = prop.Attribute("name");
  if (!n) return Fail(error, file, prop.line, "a <property> has no name");
  *name = *n;
  return true;
}

bool CheckSixteen(const XmlNode& node, const char* key, const std::string& file,
                  std::string* error) {
  long long v;
  if (!IntAttribute(node, key, true, 0, &v, file, error)) return false;
  if (v != 16) {
    return Fail(error, file, node.line,
                "the " + std::string(key) + " of <" + node.name +
                    "> must be 16 (the game's tiles are 16 x 16 pixels), not " + std::to_string(v));
  }
  return true;
}

bool ReadTileElement(const XmlNode& tile, int tile_count, std::vector<bool>* seen,
                     TiledTileset* out, const std::string& file, std::string* error) {
  long long id;
  if (!IntAttribute(tile, "id", true, 0, &id, file, error)) return false;
  if (id < 0 || id >= tile_count) {
    return Fail(error, file, tile.line,
                "tile id " + std::to_string(id) + " is outside the tileset's " +
                    std::to_string(tile_count) + " tiles");
  }
  if ((*seen)[id]) {
    return Fail(error, file, tile.line, "tile " + std::to_string(id) + " is described twice");
  }
  (*seen)[id] = true;
  std::string what = "tile " + std::to_string(id);
  for (const XmlNode& child : tile.children) {
    if (child.name != "properties") continue;  // animations and collision shapes: editor only
    for (const XmlNode& prop : child.children) {
      std::string name;
      if (!PropertyName(prop, file, error, &name)) return false;
      if (name != kAttributeProperty) {
        return Fail(error, file, prop.line,
                    what + ": unknown property \"" + name + "\" (a tile's property is \"" +
                        kAttributeProperty + "\")");
      }
      long long v;
      if (!IntProperty(prop, 0, 255, &v, what, file, error)) return false;
      out->attributes[id] = static_cast<uint8_t>(v);
    }
  }
  return true;
}

// A <tileset> element with its contents, from a .tsx or embedded in a map.
bool ReadTilesetElement(const XmlNode& ts, const std::string& file, TiledTileset* out,
                        std::string* error) {
  *out = TiledTileset();
  if (const std::string* name = ts.Attribute("name")) out->name = *name;
  if (!CheckSixteen(ts, "tilewidth", file, error) || !CheckSixteen(ts, "tileheight", file, error)) {
    return false;
  }
  long long columns, count, spacing, margin;
  if (!IntAttribute(ts, "columns", false, 16, &columns, file, error) ||
      !IntAttribute(ts, "tilecount", false, 256, &count, file, error) ||
      !IntAttribute(ts, "spacing", false, 0, &spacing, file, error) ||
      !IntAttribute(ts, "margin", false, 0, &margin, file, error)) {
    return false;
  }
  if (columns != 16) {
    return Fail(error, file, ts.line,
                "the tileset has " + std::to_string(columns) +
                    " columns; the game's tileset image is 16 tiles (256 pixels) wide");
  }
  if (count < 0 || count > MapAttributeCount) {
    return Fail(error, file, ts.line,
                "the tileset has " + std::to_string(count) + " tiles; the game allows 256 at most");
  }
  if (spacing != 0 || margin != 0) {
    return Fail(error, file, ts.line, "the tileset image must have no spacing and no margin");
  }
  out->tileCount = static_cast<int>(count);
  std::vector<bool> seen(MapAttributeCount, false);
  bool have_image = false;
  for (const XmlNode& child : ts.children) {
    if (child.name == "image") {
      if (have_image) return Fail(error, file, child.line, "the tileset has a second image");
      have_image = true;
      const std::string* source = child.Attribute("source");
      if (!source) return Fail(error, file, child.line, "the tileset image has no source");
      out->image = *source;
      long long w, h;
      if (!IntAttribute(child, "width", false, 256, &w, file, error) ||
          !IntAttribute(child, "height", false, 256, &h, file, error)) {
        return false;
      }
      out->imageWidth = static_cast<int>(w);
      out->imageHeight = static_cast<int>(h);
    } else if (child.name == "tile") {
      if (!ReadTileElement(child, out->tileCount, &seen, out, file, error)) return false;
    } else if (child.name == "properties" || child.name == "tileoffset" || child.name == "grid" ||
               child.name == "wangsets" || child.name == "terraintypes" ||
               child.name == "transformations" || child.name == "editorsettings") {
      // Editor settings; nothing of them reaches the game.
    } else {
      return Fail(error, file, child.line, "unexpected <" + child.name + "> in the tileset");
    }
  }
  if (!have_image) {
    return Fail(error, file, ts.line, "the tileset has no image (one image of 16 columns)");
  }
  return true;
}

// Splits CSV tile data into cells, each with the line it stands on.
bool ReadCsv(const XmlNode& data, int32_t expected, std::vector<uint32_t>* cells,
             std::vector<int>* lines, const std::string& file, std::string* error) {
  const std::string& t = data.text;
  int line = data.textLine ? data.textLine : data.line;
  size_t i = 0;
  auto skip_space = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) {
      if (t[i] == '\n') ++line;
      ++i;
    }
  };
  skip_space();
  if (i == t.size()) {
    if (expected != 0) return Fail(error, file, data.line, "the tile layer holds no tiles");
    return true;
  }
  int comma_line = line;
  for (;;) {
    skip_space();
    size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == start) {
      if (i == t.size()) return Fail(error, file, comma_line, "the tile layer ends with a comma");
      return Fail(
          error, file, line,
          "the tile layer holds \"" + std::string(1, t[i]) + "\" where a tile number belongs");
    }
    if (i - start > 10) return Fail(error, file, line, "a tile number is too long");
    unsigned long long gid = std::strtoull(t.substr(start, i - start).c_str(), nullptr, 10);
    if (gid > 0xFFFFFFFFull) return Fail(error, file, line, "a tile number is too large");
    if (static_cast<int64_t>(cells->size()) >= expected) {
      return Fail(
          error, file, line,
          "the tile layer holds more than the map's " + std::to_string(expected) + " tiles");
    }
    cells->push_back(static_cast<uint32_t>(gid));
    lines->push_back(line);
    skip_space();
    if (i == t.size()) break;
    if (t[i] != ',') {
      return Fail(error, file, line,
                  "the tile layer holds \"" + std::string(1, t[i]) + "\" between tile numbers");
    }
    comma_line = line;
    ++i;
  }
  if (static_cast<int64_t>(cells->size()) != expected) {
    return Fail(error, file, data.line,
                "the tile layer holds " + std::to_string(cells->size()) + " tiles; the map has " +
                    std::to_string(expected));
  }
  return true;
}

// Tiled's flags in the top bits of a tile number: flipped horizontally, vertically,
// diagonally, and rotated (hexagonal maps).
constexpr uint32_t kGidFlagMask = 0xF0000000u;

bool ReadTileLayer(const XmlNode& layer, int firstgid, int tile_count, StageMaps* out,
                   const std::string& file, std::string* error) {
  long long w, h;
  if (!IntAttribute(layer, "width", false, out->width, &w, file, error) ||
      !IntAttribute(layer, "height", false, out->height, &h, file, error)) {
    return false;
  }
  if (w != out->width || h != out->height) {
    return Fail(error, file, layer.line, "the tile layer's size differs from the map's");
  }
  const XmlNode* data = nullptr;
  for (const XmlNode& child : layer.children) {
    if (child.name == "data") {
      if (data) return Fail(error, file, child.line, "the tile layer has a second <data>");
      data = &child;
    } else if (child.name != "properties") {
      return Fail(error, file, child.line, "unexpected <" + child.name + "> in the tile layer");
    }
  }
  if (!data) return Fail(error, file, layer.line, "the tile layer has no <data>");
  const std::string* encoding = data->Attribute("encoding");
  if (!encoding || *encoding != "csv" || data->Attribute("compression")) {
    return Fail(error, file, data->line,
                "the tile layer is not stored as CSV (in Tiled: Map > Map Properties > Tile "
                "Layer Format > CSV)");
  }
  if (!data->children.empty()) {
    return Fail(error, file, data->children[0].line,
                "the tile layer holds <" + data->children[0].name + "> inside its CSV data");
  }
  int32_t expected = static_cast<int32_t>(out->width) * out->height;
  std::vector<uint32_t> cells;
  std::vector<int> lines;
  if (!ReadCsv(*data, expected, &cells, &lines, file, error)) return false;
  out->tiles.assign(static_cast<size_t>(expected), 0);
  for (size_t k = 0; k < cells.size(); ++k) {
    uint32_t gid = cells[k];
    std::string at =
        "column " + std::to_string(k % out->width) + ", row " + std::to_string(k / out->width);
    if (gid & kGidFlagMask) {
      return Fail(error, file, lines[k],
                  "the tile at " + at + " is flipped or rotated; the game draws tiles as they are");
    }
    if (gid == 0) continue;  // an empty cell is tile 0
    if (gid < static_cast<uint32_t>(firstgid) ||
        gid - static_cast<uint32_t>(firstgid) >= static_cast<uint32_t>(tile_count)) {
      return Fail(error, file, lines[k],
                  "the tile at " + at + " (" + std::to_string(gid) +
                      ") is not a tile of the map's tileset");
    }
    out->tiles[k] = static_cast<uint8_t>(gid - firstgid);
  }
  return true;
}

bool ReadObject(const XmlNode& obj, StageMaps* out, const std::string& file, std::string* error) {
  std::string what = "object";
  if (const std::string* id = obj.Attribute("id")) what += " " + *id;
  if (obj.Attribute("template")) {
    return Fail(error, file, obj.line,
                what + " comes from a template; detach it (or export with --detach-templates)");
  }
  if (obj.Attribute("gid")) {
    return Fail(error, file, obj.line,
                what + " is a tile object; entities are rectangles or points");
  }
  double x, y, w, h, rotation;
  if (!NumberAttribute(obj, "x", &x, file, error) || !NumberAttribute(obj, "y", &y, file, error) ||
      !NumberAttribute(obj, "width", &w, file, error) ||
      !NumberAttribute(obj, "height", &h, file, error) ||
      !NumberAttribute(obj, "rotation", &rotation, file, error)) {
    return false;
  }
  if (rotation != 0) return Fail(error, file, obj.line, what + " is rotated");
  PlacedEntity e = {};
  bool have_type = false;
  for (const XmlNode& child : obj.children) {
    if (child.name == "point" || child.name == "ellipse") continue;
    if (child.name != "properties") {
      return Fail(error, file, child.line,
                  what + " is a " + child.name + "; entities are rectangles or points");
    }
    for (const XmlNode& prop : child.children) {
      std::string name;
      if (!PropertyName(prop, file, error, &name)) return false;
      long long v;
      if (name == "type") {
        if (!IntProperty(prop, 0, kMaxEntityType, &v, what, file, error)) return false;
        e.type = static_cast<int16_t>(v);
        have_type = true;
      } else if (name == "flagId" || name == "eventId") {
        if (!IntProperty(prop, INT16_MIN, INT16_MAX, &v, what, file, error)) return false;
        (name == "flagId" ? e.flagId : e.eventId) = static_cast<int16_t>(v);
      } else if (name == "traits") {
        if (!IntProperty(prop, 0, UINT16_MAX, &v, what, file, error)) return false;
        e.traits = static_cast<uint16_t>(v);
      } else {
        return Fail(error, file, prop.line,
                    what + ": unknown property \"" + name +
                        "\" (an entity's properties are type, flagId, eventId and traits)");
      }
    }
  }
  if (!have_type) return Fail(error, file, obj.line, what + " has no property \"type\"");
  // The entity stands on the tile under the object's centre.
  double tx = std::floor((x + w / 2) / 16);
  double ty = std::floor((y + h / 2) / 16);
  if (tx < INT16_MIN || tx > INT16_MAX || ty < INT16_MIN || ty > INT16_MAX) {
    return Fail(error, file, obj.line, what + " lies too far outside the map");
  }
  e.x = static_cast<int16_t>(tx);
  e.y = static_cast<int16_t>(ty);
  out->entities.push_back(e);
  return true;
}

bool ReadObjectLayer(const XmlNode& group, StageMaps* out, const std::string& file,
                     std::string* error) {
  for (const XmlNode& child : group.children) {
    if (child.name == "object") {
      if (!ReadObject(child, out, file, error)) return false;
    } else if (child.name != "properties") {
      return Fail(error, file, child.line, "unexpected <" + child.name + "> in the object layer");
    }
  }
  return true;
}

bool ReadMapProperties(const XmlNode& props, StageMaps* out, const std::string& file,
                       std::string* error) {
  for (const XmlNode& prop : props.children) {
    std::string name;
    if (!PropertyName(prop, file, error, &name)) return false;
    long long v;
    if (name == "mapTagByte" || name == "entityTagByte") {
      if (!IntProperty(prop, 0, 255, &v, "the map", file, error)) return false;
      (name == "mapTagByte" ? out->mapTagByte : out->entityTagByte) = static_cast<uint8_t>(v);
    }
    // Any other map property is the content maker's own note.
  }
  return true;
}

bool ParseTmxIn(const std::string& text, const std::string& file, const std::string& folder,
                StageMaps* out, std::string* error) {
  XmlNode root;
  if (!ParseXml(text, file, &root, error)) return false;
  if (root.name != "map") {
    return Fail(error, file, root.line, "the root element is <" + root.name + ">, not <map>");
  }
  *out = StageMaps();
  const std::string* orientation = root.Attribute("orientation");
  if (!orientation || *orientation != "orthogonal") {
    return Fail(error, file, root.line, "the map must be orthogonal");
  }
  long long infinite, w, h;
  if (!IntAttribute(root, "infinite", false, 0, &infinite, file, error)) return false;
  if (infinite != 0) return Fail(error, file, root.line, "the map must not be infinite");
  if (!CheckSixteen(root, "tilewidth", file, error) ||
      !CheckSixteen(root, "tileheight", file, error) ||
      !IntAttribute(root, "width", true, 0, &w, file, error) ||
      !IntAttribute(root, "height", true, 0, &h, file, error)) {
    return false;
  }
  if (w < 0 || h < 0 || w > INT16_MAX || h > INT16_MAX) {
    return Fail(error, file, root.line, "the map's width and height must be 0 to 32767");
  }
  if (w * h > MapTileCapacity) {
    return Fail(error, file, root.line,
                "the map has " + std::to_string(w * h) + " tiles; the game holds " +
                    std::to_string(MapTileCapacity) + " at most");
  }
  out->width = static_cast<int16_t>(w);
  out->height = static_cast<int16_t>(h);

  const XmlNode* tileset = nullptr;
  const XmlNode* layer = nullptr;
  const XmlNode* objects = nullptr;
  for (const XmlNode& child : root.children) {
    if (child.name == "tileset") {
      if (tileset) {
        return Fail(error, file, child.line,
                    "the map uses a second tileset; a stage is drawn from one tileset");
      }
      tileset = &child;
    } else if (child.name == "layer") {
      if (layer) {
        return Fail(error, file, child.line,
                    "the map has a second tile layer; a stage has one (the attributes say "
                    "which tiles are drawn in front)");
      }
      layer = &child;
    } else if (child.name == "objectgroup") {
      if (objects) {
        return Fail(error, file, child.line,
                    "the map has a second object layer; the entities belong in one");
      }
      objects = &child;
    } else if (child.name == "properties") {
      if (!ReadMapProperties(child, out, file, error)) return false;
    } else if (child.name == "imagelayer" || child.name == "editorsettings") {
      // Reference pictures and editor settings; nothing of them reaches the game.
    } else if (child.name == "group") {
      return Fail(error, file, child.line, "layer groups are not supported; ungroup the layers");
    } else {
      return Fail(error, file, child.line, "unexpected <" + child.name + "> in the map");
    }
  }
  if (!tileset) return Fail(error, file, root.line, "the map has no tileset");
  if (!layer) return Fail(error, file, root.line, "the map has no tile layer");

  long long firstgid;
  if (!IntAttribute(*tileset, "firstgid", true, 0, &firstgid, file, error)) return false;
  if (firstgid < 1 || firstgid > 0x0FFFFFFF) {
    return Fail(error, file, tileset->line, "the tileset's firstgid must be 1 or more");
  }
  if (const std::string* source = tileset->Attribute("source")) {
    if (folder.empty()) {
      return Fail(error, file, tileset->line, "an external tileset cannot be read here");
    }
    std::string path = !source->empty() && (*source)[0] == '/' ? *source : folder + "/" + *source;
    if (!LoadTsx(path, &out->tileset, error)) return false;
  } else if (!ReadTilesetElement(*tileset, file, &out->tileset, error)) {
    return false;
  }
  if (!ReadTileLayer(*layer, static_cast<int>(firstgid), out->tileset.tileCount, out, file,
                     error)) {
    return false;
  }
  if (objects && !ReadObjectLayer(*objects, out, file, error)) return false;
  return true;
}

void PutIntProperty(std::ostringstream& o, const char* indent, const char* name, long long v) {
  o << indent << "<property name=\"" << name << "\" type=\"int\" value=\"" << v << "\"/>\n";
}

}  // namespace

bool ParseTsx(const std::string& text, const std::string& file, TiledTileset* out,
              std::string* error) {
  XmlNode root;
  if (!ParseXml(text, file, &root, error)) return false;
  if (root.name != "tileset") {
    return Fail(error, file, root.line, "the root element is <" + root.name + ">, not <tileset>");
  }
  return ReadTilesetElement(root, file, out, error);
}

bool LoadTsx(const std::string& path, TiledTileset* out, std::string* error) {
  std::string text;
  return ReadText(path, &text, error) && ParseTsx(text, path, out, error);
}

bool ParseTmx(const std::string& text, const std::string& file, StageMaps* out,
              std::string* error) {
  return ParseTmxIn(text, file, "", out, error);
}

bool LoadTmx(const std::string& path, StageMaps* out, std::string* error) {
  std::string text;
  return ReadText(path, &text, error) && ParseTmxIn(text, path, Folder(path), out, error);
}

std::string WriteTmx(const StageMaps& stage, const std::string& tsx_source) {
  std::ostringstream o;
  size_t n = stage.entities.size();
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
    << stage.width << "\" height=\"" << stage.height
    << "\" tilewidth=\"16\" tileheight=\"16\" infinite=\"0\" nextlayerid=\"3\" nextobjectid=\""
    << n + 1 << "\">\n";
  if (stage.mapTagByte != 0 || stage.entityTagByte != 0) {
    o << " <properties>\n";
    if (stage.entityTagByte != 0) PutIntProperty(o, "  ", "entityTagByte", stage.entityTagByte);
    if (stage.mapTagByte != 0) PutIntProperty(o, "  ", "mapTagByte", stage.mapTagByte);
    o << " </properties>\n";
  }
  o << " <tileset firstgid=\"1\" source=\"" << EscapeXml(tsx_source) << "\"/>\n"
    << " <layer id=\"1\" name=\"Tiles\" width=\"" << stage.width << "\" height=\"" << stage.height
    << "\">\n"
    << "  <data encoding=\"csv\">\n";
  for (int y = 0; y < stage.height; ++y) {
    for (int x = 0; x < stage.width; ++x) {
      o << (stage.tiles[static_cast<size_t>(y) * stage.width + x] + 1);
      if (x + 1 < stage.width || y + 1 < stage.height) o << ',';
    }
    o << '\n';
  }
  o << "</data>\n"
    << " </layer>\n"
    << " <objectgroup id=\"2\" name=\"Entities\">\n";
  for (size_t k = 0; k < n; ++k) {
    const PlacedEntity& e = stage.entities[k];
    o << "  <object id=\"" << k + 1 << "\" x=\"" << e.x * 16 << "\" y=\"" << e.y * 16
      << "\" width=\"16\" height=\"16\">\n"
      << "   <properties>\n";
    PutIntProperty(o, "    ", "eventId", e.eventId);
    PutIntProperty(o, "    ", "flagId", e.flagId);
    PutIntProperty(o, "    ", "traits", e.traits);
    PutIntProperty(o, "    ", "type", e.type);
    o << "   </properties>\n"
      << "  </object>\n";
  }
  o << " </objectgroup>\n"
    << "</map>\n";
  return o.str();
}

std::string WriteTsx(const TiledTileset& tileset) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<tileset version=\"1.8\" name=\"" << EscapeXml(tileset.name)
    << "\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"" << tileset.tileCount
    << "\" columns=\"16\">\n"
    << " <image source=\"" << EscapeXml(tileset.image) << "\" width=\"" << tileset.imageWidth
    << "\" height=\"" << tileset.imageHeight << "\"/>\n";
  for (int id = 0; id < MapAttributeCount; ++id) {
    if (tileset.attributes[id] == 0) continue;
    o << " <tile id=\"" << id << "\">\n"
      << "  <properties>\n";
    PutIntProperty(o, "   ", kAttributeProperty, tileset.attributes[id]);
    o << "  </properties>\n"
      << " </tile>\n";
  }
  o << "</tileset>\n";
  return o.str();
}

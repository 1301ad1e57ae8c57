/*
 * Reads Tiled maps and tilesets from XML into StageMaps and TiledTileset, and writes both back as
 * XML. A Document parses the text and turns byte offsets into line numbers, and the helpers report
 * the first problem as "file:line: message" and return false up the call chain. ParseTmxIn leads
 * the reading of a map: header checks first, then the choice of layers, then the tileset, whose
 * tile count the tile layers are checked against, and last the objects, which become entities.
 * After a failure the output may be partly filled.
 */
#include "maps/tiled.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/npc_types.h"
#include "maps/tile_data.h"

namespace {

using pugi::xml_attribute;
using pugi::xml_node;

// A document as read, with what its error messages need: the file's name and its lines.
class Document {
 public:
  // Must succeed before root or Line is used. The nodes handed out are handles into this object's
  // tree, so they must not outlive it.
  bool Parse(const std::string& text, const std::string& file, std::string* error);
  const std::string& file() const { return file_; }
  xml_node root() const { return xml_.document_element(); }
  // The line of a byte of the text, and of a node's start tag or first character.
  int LineAt(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto next = std::upper_bound(line_starts_.begin(), line_starts_.end(),
                                 static_cast<size_t>(offset) + skip_);
    return static_cast<int>(next - line_starts_.begin());
  }
  int Line(xml_node n) const { return LineAt(n.offset_debug()); }

 private:
  std::string file_;
  // The byte offset at which each line starts, ascending, with 0 for the first.
  std::vector<size_t> line_starts_;
  size_t skip_ = 0;  // a byte-order mark before what the parser sees
  pugi::xml_document xml_;
};

const char* ParseStatusText(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_unrecognized_tag:
      return "a malformed tag";
    case pugi::status_bad_pi:
      return "a malformed processing instruction";
    case pugi::status_bad_comment:
      return "a malformed comment";
    case pugi::status_bad_cdata:
      return "a malformed CDATA section";
    case pugi::status_bad_doctype:
      return "a malformed document type declaration";
    case pugi::status_bad_pcdata:
      return "malformed text";
    case pugi::status_bad_start_element:
      return "a malformed start tag";
    case pugi::status_bad_attribute:
      return "a malformed attribute (each is a name, '=' and a value in quotes)";
    case pugi::status_bad_end_element:
      return "a malformed closing tag";
    case pugi::status_end_element_mismatch:
      return "a closing tag that does not match the element it closes";
    case pugi::status_no_document_element:
      return "the document has no root element";
    // A null result makes the caller fall back on pugixml's own description.
    default:
      return nullptr;
  }
}

bool Document::Parse(const std::string& text, const std::string& file, std::string* error) {
  file_ = file;
  skip_ = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // The line table is built before parsing, because a parse error already needs LineAt.
  line_starts_.assign(1, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') line_starts_.push_back(i + 1);
  }
  // Naming the encoding stops pugixml from guessing and converting, so its offsets stay offsets
  // into this text. load_buffer works on its own copy, so the caller's text need not be kept.
  pugi::xml_parse_result result = xml_.load_buffer(text.data() + skip_, text.size() - skip_,
                                                   pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    const char* what = ParseStatusText(result.status);
    const size_t at = static_cast<size_t>(result.offset) + skip_;
    // An unclosed element and a wrong closing tag share one status. If nothing but white space is
    // left at the error, the document simply stopped early, and the message says that instead.
    if (result.status == pugi::status_end_element_mismatch &&
        text.find_first_not_of(" \t\r\n", at) == std::string::npos) {
      what = "the document ends before every element is closed";
    }
    *error = file + ":" + std::to_string(LineAt(result.offset)) + ": " +
             (what ? what : result.description());
    return false;
  }
  if (!root()) {
    *error = file + ":1: the document has no root element";
    return false;
  }
  return true;
}

// Puts the file and line in front of the message and always returns false, so a reader can return
// its result directly. The overload below takes the line from a node.
bool Fail(std::string* error, const Document& doc, int line, const std::string& what) {
  *error = doc.file() + ":" + std::to_string(line) + ": " + what;
  return false;
}

bool Fail(std::string* error, const Document& doc, xml_node at, const std::string& what) {
  return Fail(error, doc, doc.Line(at), what);
}

bool ReadText(const std::string& path, std::string* text, std::string* error) {
  // Binary mode keeps the bytes as they are on disk, so offsets and line counts match the file.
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

// Gives the folder that a map's tileset path is relative to: "maps/a.tmx" gives "maps", and a bare
// "a.tmx" gives ".".
std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string Name(xml_node n) { return n.name(); }

// Compares the characters of the name, not the pointers. A null node has an empty name and so
// matches no real one.
bool Is(xml_node n, const char* name) { return std::string(n.name()) == name; }

// The element children of a node, in document order.
std::vector<xml_node> Elements(xml_node n) {
  std::vector<xml_node> out;
  for (xml_node c = n.first_child(); c; c = c.next_sibling()) {
    // Text, comments and the like are dropped here, so callers can treat an unknown child as an
    // error.
    if (c.type() == pugi::node_element) out.push_back(c);
  }
  return out;
}

// A finite decimal number as Tiled writes positions ("16", "24.5", "-3e-05").
bool ParseNumber(const std::string& s, double* out) {
  // strtod on an empty string stops at the terminator at once, which the test below would take for
  // a valid 0.
  if (s.empty()) return false;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // look like a failure.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole string must be used up: "16px" stops at 'p' and is refused. So are values out of
  // range, infinities and NaN, which would upset the position arithmetic later.
  if (*end != '\0' || errno != 0 || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// An integer attribute of `node`; `fallback` when it is absent and `required` is false.
bool IntAttribute(const Document& doc, xml_node node, const char* key, bool required,
                  long long fallback, long long* out, std::string* error) {
  xml_attribute a = node.attribute(key);
  // The fallback stands in for an absent attribute alone. One that is present but empty goes to
  // the parser and is an error.
  if (!a) {
    if (required) return Fail(error, doc, node, "<" + Name(node) + "> has no " + key);
    *out = fallback;
    return true;
  }
  if (!ParseWholeNumber(a.value(), out)) {
    return Fail(error, doc, node,
                "the " + std::string(key) + " of <" + Name(node) + "> is not a whole number: \"" +
                    a.value() + "\"");
  }
  return true;
}

bool NumberAttribute(const Document& doc, xml_node node, const char* key, double* out,
                     std::string* error) {
  xml_attribute a = node.attribute(key);
  // An absent attribute reads as 0, so a point object without width and height and an object
  // without rotation need no special case.
  if (!a) {
    *out = 0;
    return true;
  }
  if (!ParseNumber(a.value(), out)) {
    return Fail(error, doc, node,
                "the " + std::string(key) + " of <" + Name(node) + "> is not a number: \"" +
                    a.value() + "\"");
  }
  return true;
}

// A property's value: its value attribute, or for a multi-line string its text.
std::string PropertyValue(xml_node prop) {
  xml_attribute v = prop.attribute("value");
  // The attribute wins whenever it exists, even when it is empty.
  return v ? v.value() : prop.child_value();
}

// A property meant as a whole number: Tiled's int type, or a string holding decimal or 0x hex.
bool IntProperty(const Document& doc, xml_node prop, long long low, long long high, long long* out,
                 const std::string& what, std::string* error) {
  const std::string name = prop.attribute("name").value();
  xml_attribute type = prop.attribute("type");
  const std::string text = PropertyValue(prop);
  // A property without a type is taken as a string, so it passes here and its text decides.
  if (type && std::string(type.value()) != "int" && std::string(type.value()) != "string") {
    return Fail(error, doc, prop,
                what + ": the property " + name + " must be of type int, not " + type.value());
  }
  // Both bounds are inclusive. *out may already hold the out-of-range number when this returns
  // false, so callers must not use it then.
  if (!ParseWholeNumber(text, out) || *out < low || *out > high) {
    return Fail(error, doc, prop,
                what + ": the property " + name + " must be a whole number from " +
                    std::to_string(low) + " to " + std::to_string(high) + ", not \"" + text + "\"");
  }
  return true;
}

// The <property> elements of a <properties> element.
bool Properties(const Document& doc, xml_node props, std::vector<xml_node>* out,
                std::string* error) {
  out->clear();
  for (xml_node prop : Elements(props)) {
    if (!Is(prop, "property")) {
      return Fail(error, doc, prop, "<properties> holds <" + Name(prop) + ">");
    }
    // Callers compare names without checking that there is one, so a nameless property is stopped
    // here.
    if (!prop.attribute("name")) return Fail(error, doc, prop, "a <property> has no name");
    out->push_back(prop);
  }
  return true;
}

// The attribute is required, so leaving it out is an error as much as another size is; the
// fallback of 0 is never used.
bool CheckSixteen(const Document& doc, xml_node node, const char* key, std::string* error) {
  long long v;
  if (!IntAttribute(doc, node, key, true, 0, &v, error)) return false;
  if (v != 16) {
    return Fail(error, doc, node,
                "the " + std::string(key) + " of <" + Name(node) +
                    "> must be 16 (the game's tiles are 16 x 16 pixels), not " + std::to_string(v));
  }
  return true;
}

bool ReadTileElement(const Document& doc, xml_node tile, int tile_count, std::vector<bool>* seen,
                     TiledTileset* out, std::string* error) {
  long long id;
  if (!IntAttribute(doc, tile, "id", true, 0, &id, error)) return false;
  // The range test must come before the id is used as an index. The tile count was limited to
  // MapAttributeCount earlier, which is also the size of `seen`.
  if (id < 0 || id >= tile_count) {
    return Fail(error, doc, tile,
                "tile id " + std::to_string(id) + " is outside the tileset's " +
                    std::to_string(tile_count) + " tiles");
  }
  // `seen` is shared by all tile elements of one tileset. Without it, a second description would
  // silently replace the first one's attribute.
  if ((*seen)[id]) {
    return Fail(error, doc, tile, "tile " + std::to_string(id) + " is described twice");
  }
  (*seen)[id] = true;
  std::string what = "tile " + std::to_string(id);
  for (xml_node child : Elements(tile)) {
    if (!Is(child, "properties")) continue;  // animations and collision shapes: editor only
    std::vector<xml_node> props;
    if (!Properties(doc, child, &props, error)) return false;
    for (xml_node prop : props) {
      const std::string name = prop.attribute("name").value();
      // An unknown property is an error, not ignored, so a misspelt name does not quietly leave
      // the tile without its attribute.
      if (name != kAttributeProperty) {
        return Fail(error, doc, prop,
                    what + ": unknown property \"" + name + "\" (a tile's property is \"" +
                        kAttributeProperty + "\")");
      }
      long long v;
      if (!IntProperty(doc, prop, 0, 255, &v, what, error)) return false;
      out->attributes[id] = static_cast<uint8_t>(v);
    }
  }
  return true;
}

// A <tileset> element with its contents, from a .tsx or embedded in a map.
bool ReadTilesetElement(const Document& doc, xml_node ts, TiledTileset* out, std::string* error) {
  *out = TiledTileset();
  // The reset comes first so that nothing of an earlier tileset in *out survives, such as
  // attributes of tiles this one does not describe.
  out->name = ts.attribute("name").value();
  if (!CheckSixteen(doc, ts, "tilewidth", error) || !CheckSixteen(doc, ts, "tileheight", error)) {
    return false;
  }
  long long columns, count, spacing, margin;
  // The fallbacks describe a sheet the checks below accept, 16 columns without gaps, so a tileset
  // may leave these attributes out.
  if (!IntAttribute(doc, ts, "columns", false, 16, &columns, error) ||
      !IntAttribute(doc, ts, "tilecount", false, 256, &count, error) ||
      !IntAttribute(doc, ts, "spacing", false, 0, &spacing, error) ||
      !IntAttribute(doc, ts, "margin", false, 0, &margin, error)) {
    return false;
  }
  if (columns != 16) {
    return Fail(error, doc, ts,
                "the tileset has " + std::to_string(columns) +
                    " columns; the game's tileset image is 16 tiles (256 pixels) wide");
  }
  if (count < 0 || count > MapAttributeCount) {
    return Fail(error, doc, ts,
                "the tileset has " + std::to_string(count) + " tiles; the game allows 256 at most");
  }
  if (spacing != 0 || margin != 0) {
    return Fail(error, doc, ts, "the tileset image must have no spacing and no margin");
  }
  // Set before the children are walked, because ReadTileElement checks ids against it.
  out->tileCount = static_cast<int>(count);
  std::vector<bool> seen(MapAttributeCount, false);
  bool have_image = false;
  for (xml_node child : Elements(ts)) {
    if (Is(child, "image")) {
      // One image only: a tile's number is also its place on the sheet, so a second image would
      // make it ambiguous.
      if (have_image) return Fail(error, doc, child, "the tileset has a second image");
      have_image = true;
      xml_attribute source = child.attribute("source");
      if (!source) return Fail(error, doc, child, "the tileset image has no source");
      out->image = source.value();
      long long w, h;
      if (!IntAttribute(doc, child, "width", false, 256, &w, error) ||
          !IntAttribute(doc, child, "height", false, 256, &h, error)) {
        return false;
      }
      out->imageWidth = static_cast<int>(w);
      out->imageHeight = static_cast<int>(h);
    } else if (Is(child, "tile")) {
      if (!ReadTileElement(doc, child, out->tileCount, &seen, out, error)) return false;
    } else if (Is(child, "properties") || Is(child, "tileoffset") || Is(child, "grid") ||
               Is(child, "wangsets") || Is(child, "terraintypes") || Is(child, "transformations") ||
               Is(child, "editorsettings")) {
      // Editor settings; nothing of them reaches the game.
    } else {
      return Fail(error, doc, child, "unexpected <" + Name(child) + "> in the tileset");
    }
  }
  if (!have_image) {
    return Fail(error, doc, ts, "the tileset has no image (one image of 16 columns)");
  }
  return true;
}

// Whether a layer is only a painting aid: its bool property editorOnly is true.
bool IsEditorOnly(const Document& doc, xml_node layer, bool* aid, std::string* error) {
  *aid = false;
  for (xml_node child : Elements(layer)) {
    if (!Is(child, "properties")) continue;
    std::vector<xml_node> props;
    if (!Properties(doc, child, &props, error)) return false;
    for (xml_node prop : props) {
      // Other layer properties are left alone, unlike those of tiles and objects, where an unknown
      // name is an error.
      if (std::string(prop.attribute("name").value()) != kEditorOnlyProperty) continue;
      xml_attribute type = prop.attribute("type");
      const std::string value = PropertyValue(prop);
      // A property without a type passes if its text is exactly true or false. Anything else is
      // refused, because guessing would either draw a painting aid in the game or drop a real
      // layer.
      if ((type && std::string(type.value()) != "bool") || (value != "true" && value != "false")) {
        return Fail(error, doc, prop,
                    std::string("the layer's property ") + kEditorOnlyProperty +
                        " must be a bool (true or false)");
      }
      *aid = value == "true";
    }
  }
  return true;
}

// Tiled's flags in the top bits of a tile number: flipped horizontally, vertically,
// diagonally, and rotated (hexagonal maps).
constexpr uint32_t kGidFlagMask = 0xF0000000u;

// One tile layer, painted over what the layers before it left: its non-empty cells win.
bool ReadTileLayer(const Document& doc, xml_node layer, int firstgid, int tile_count,
                   StageMaps* out, std::string* error) {
  // A layer may omit its size and then has the map's. A different size is refused, since cells are
  // matched to the map by index alone.
  long long w, h;
  if (!IntAttribute(doc, layer, "width", false, out->width, &w, error) ||
      !IntAttribute(doc, layer, "height", false, out->height, &h, error)) {
    return false;
  }
  if (w != out->width || h != out->height) {
    return Fail(error, doc, layer, "the tile layer's size differs from the map's");
  }
  xml_node data;
  for (xml_node child : Elements(layer)) {
    if (Is(child, "data")) {
      if (data) return Fail(error, doc, child, "the tile layer has a second <data>");
      data = child;
    } else if (!Is(child, "properties")) {
      return Fail(error, doc, child, "unexpected <" + Name(child) + "> in the tile layer");
    }
  }
  if (!data) return Fail(error, doc, layer, "the tile layer has no <data>");
  TileLayerData in;
  in.encoding = data.attribute("encoding").value();
  in.compression = data.attribute("compression").value();
  in.line = doc.Line(data);
  // This walks the raw children and not Elements(), because the cell data is text. A comment or
  // CDATA section can split that text into several nodes.
  for (xml_node c = data.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      // The run's start is noted before the text is appended, while the size is still the index of
      // its first character. "1,2", a comment and ",3" give runs starting at 0 and 3.
      in.runs.emplace_back(in.text.size(), doc.Line(c));
      in.text += c.value();
    } else if (c.type() == pugi::node_element && Is(c, "tile")) {
      // A missing gid becomes an empty string, which the decoder reads as an empty cell.
      in.tiles.emplace_back(c.attribute("gid").value(), doc.Line(c));
    } else if (c.type() == pugi::node_element && Is(c, "chunk")) {
      return Fail(error, doc, c, "the tile layer is in chunks, which only infinite maps have");
    } else if (c.type() == pugi::node_element) {
      return Fail(error, doc, c, "unexpected <" + Name(c) + "> in the tile layer's data");
    }
  }
  // ParseTmxIn has already limited the two factors and their product, so this cannot overflow.
  const int32_t expected = static_cast<int32_t>(out->width) * out->height;
  std::vector<uint32_t> cells;
  std::vector<int> lines;
  TileDataError bad;
  if (!DecodeTileData(in, expected, &cells, &lines, &bad)) {
    // The decoder knows lines but not the file, so its error gets the file name here.
    return Fail(error, doc, bad.line, bad.what);
  }
  // The first layer creates the cells as zeros. For later layers the size is already right, so the
  // resize changes nothing and the tiles painted so far stay.
  out->tiles.resize(static_cast<size_t>(expected), 0);
  for (size_t k = 0; k < cells.size(); ++k) {
    uint32_t gid = cells[k];
    // Cells run row by row: in a map 20 wide, k = 21 is column 1, row 1. A map without cells never
    // enters the loop, so the width is not zero here.
    std::string at =
        "column " + std::to_string(k % out->width) + ", row " + std::to_string(k / out->width);
    // Flags are tested first, because a flagged number is far above any tile and would otherwise
    // be reported as outside the tileset.
    if (gid & kGidFlagMask) {
      return Fail(error, doc, lines[k],
                  "the tile at " + at + " is flipped or rotated; the game draws tiles as they are");
    }
    if (gid == 0) continue;  // an empty cell leaves what the layers before it hold
    // Testing against firstgid first keeps the unsigned subtraction from wrapping. With firstgid 1
    // and 256 tiles, 256 becomes tile 255 and passes, while 257 becomes 256 and is refused.
    if (gid < static_cast<uint32_t>(firstgid) ||
        gid - static_cast<uint32_t>(firstgid) >= static_cast<uint32_t>(tile_count)) {
      return Fail(error, doc, lines[k],
                  "the tile at " + at + " (" + std::to_string(gid) +
                      ") is not a tile of the map's tileset");
    }
    const uint8_t tile = static_cast<uint8_t>(gid - firstgid);
    // A later layer can therefore cover a tile but not erase it.
    if (tile != 0) out->tiles[k] = tile;  // tile 0 is the empty tile too
  }
  return true;
}

// Counts the insertions, deletions and replacements that turn one text into the other, ignoring
// case. One row of the usual table is enough: before step i, row[j] is the distance from the first
// i - 1 characters of a to the first j of b. "cat" and "Cart" are 1 apart.
int EditDistance(const std::string& a, const std::string& b) {
  std::vector<int> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old value is saved before it is overwritten, because the next column needs it as its
      // diagonal.
      int up = row[j];
      // tolower is undefined for negative values, which bytes from 0x80 up are where char is
      // signed.
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      // The three candidates are dropping a character of a, adding one of b, and replacing one,
      // which is free when they match.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

// Tries the text as a number first, then as an exact name. On failure *type is untouched and *why
// holds a phrase without file or line, which ReadObject puts its own words around.
bool ParseEntityType(const std::string& text, int* type, std::string* why) {
  long long v;
  if (ParseWholeNumber(text, &v)) {
    if (v < 0 || v > kMaxEntityType) {
      *why = "the type " + text + " is not a character type (0 to " +
             std::to_string(kMaxEntityType) + ")";
      return false;
    }
    *type = static_cast<int>(v);
    return true;
  }
  // The bound is inclusive, so kNpcTypeNames needs kMaxEntityType + 1 entries.
  for (int t = 0; t <= kMaxEntityType; ++t) {
    if (text == kNpcTypeNames[t]) {
      *type = t;
      return true;
    }
  }
  *why = "\"" + text + "\" is not the name of a character type";
  std::string close;
  for (int t = 0; t <= kMaxEntityType; ++t) {
    // Up to two edits count as close. The exact match above respects case and the distance does
    // not, so a name in the wrong case is at distance 0 and gets suggested.
    if (EditDistance(text, kNpcTypeNames[t]) <= 2) {
      close += std::string(close.empty() ? "" : ", ") + kNpcTypeNames[t];
    }
  }
  if (!close.empty()) *why += " (did you mean " + close + "?)";
  return false;
}

namespace {

// Turns one object into a PlacedEntity. It is added to the output at the very end, so an object
// with an error leaves no half-filled entity behind.
bool ReadObject(const Document& doc, xml_node obj, StageMaps* out, std::string* error) {
  std::string what = "object";
  if (xml_attribute id = obj.attribute("id")) what += std::string(" ") + id.value();
  // A template keeps the object's values in another file, which is not read here, so they would be
  // missing without notice.
  if (obj.attribute("template")) {
    return Fail(error, doc, obj,
                what + " comes from a template; detach it (or export with --detach-templates)");
  }
  if (obj.attribute("gid")) {
    return Fail(error, doc, obj, what + " is a tile object; entities are rectangles or points");
  }
  double x, y, w, h, rotation;
  if (!NumberAttribute(doc, obj, "x", &x, error) || !NumberAttribute(doc, obj, "y", &y, error) ||
      !NumberAttribute(doc, obj, "width", &w, error) ||
      !NumberAttribute(doc, obj, "height", &h, error) ||
      !NumberAttribute(doc, obj, "rotation", &rotation, error)) {
    return false;
  }
  if (rotation != 0) return Fail(error, doc, obj, what + " is rotated");
  // Zeroed, so flagId, eventId and traits are 0 unless a property sets them.
  PlacedEntity e = {};
  // The type: the object's class (its type in older Tiled), the property "type", or both
  // when they agree.
  int class_type = -1;
  std::string class_text = obj.attribute("class").value();
  if (class_text.empty()) class_text = obj.attribute("type").value();
  if (!class_text.empty()) {
    std::string why;
    if (!ParseEntityType(class_text, &class_type, &why)) {
      return Fail(error, doc, obj, what + ": its class " + why);
    }
  }
  // Both type variables start at -1, meaning not given, as 0 is a valid type. The property's line
  // is kept because a clash with the class can be judged only after all children are read.
  int property_type = -1;
  int property_line = 0;
  for (xml_node child : Elements(obj)) {
    // A point has no size and an ellipse is placed by its bounding box, so neither needs reading.
    // Other shapes, such as polygons, are refused below.
    if (Is(child, "point") || Is(child, "ellipse")) continue;
    if (!Is(child, "properties")) {
      return Fail(error, doc, child,
                  what + " is a " + Name(child) + "; entities are rectangles or points");
    }
    std::vector<xml_node> props;
    if (!Properties(doc, child, &props, error)) return false;
    for (xml_node prop : props) {
      const std::string name = prop.attribute("name").value();
      long long v;
      // This one may hold a name as well as a number, so it goes through ParseEntityType and not
      // IntProperty.
      if (name == "type") {
        xml_attribute type = prop.attribute("type");
        std::string why;
        if (type && std::string(type.value()) != "int" && std::string(type.value()) != "string") {
          return Fail(
              error, doc, prop,
              what + ": the property type must be of type int or string, not " + type.value());
        }
        if (!ParseEntityType(PropertyValue(prop), &property_type, &why)) {
          return Fail(error, doc, prop, what + ": " + why);
        }
        property_line = doc.Line(prop);
      } else if (name == "flagId" || name == "eventId") {
        // The limits are those of the 16-bit field, so the cast below cannot change the value.
        if (!IntProperty(doc, prop, INT16_MIN, INT16_MAX, &v, what, error)) return false;
        (name == "flagId" ? e.flagId : e.eventId) = static_cast<int16_t>(v);
      } else if (name == "traits") {
        if (!IntProperty(doc, prop, 0, UINT16_MAX, &v, what, error)) return false;
        e.traits = static_cast<uint16_t>(v);
      } else {
        return Fail(error, doc, prop,
                    what + ": unknown property \"" + name +
                        "\" (an entity's properties are type, flagId, eventId and traits)");
      }
    }
  }
  // Class and property may both be given if they come to the same number, for example one as a
  // name and the other as digits.
  if (class_type >= 0 && property_type >= 0 && class_type != property_type) {
    return Fail(error, doc, property_line,
                what + ": its class says type " + std::to_string(class_type) + " (" +
                    kNpcTypeNames[class_type] + ") but its property type says " +
                    std::to_string(property_type) + " (" + kNpcTypeNames[property_type] + ")");
  }
  if (class_type < 0 && property_type < 0) {
    return Fail(error, doc, obj,
                what +
                    " has no type (give it a class, or the property \"type\", with a "
                    "character type's number or name)");
  }
  e.type = static_cast<int16_t>(class_type >= 0 ? class_type : property_type);
  // The entity stands on the tile under the object's centre.
  double tx = std::floor((x + w / 2) / 16);
  // An object at 40 with size 16 has its centre at 48 and stands on tile 3; a point at 40 stands
  // on tile 2. floor is needed left of and above the map: -8 / 16 gives -1, where a plain cast
  // would give 0.
  double ty = std::floor((y + h / 2) / 16);
  // Tested while still a double, because converting an out-of-range double to an integer is
  // undefined. Positions outside the map but within 16 bits are kept.
  if (tx < INT16_MIN || tx > INT16_MAX || ty < INT16_MIN || ty > INT16_MAX) {
    return Fail(error, doc, obj, what + " lies too far outside the map");
  }
  e.x = static_cast<int16_t>(tx);
  e.y = static_cast<int16_t>(ty);
  out->entities.push_back(e);
  // entityLines runs parallel to entities, so both must be pushed together.
  out->entityLines.push_back(doc.Line(obj));
  return true;
}

bool ReadObjectLayer(const Document& doc, xml_node group, StageMaps* out, std::string* error) {
  for (xml_node child : Elements(group)) {
    if (Is(child, "object")) {
      if (!ReadObject(doc, child, out, error)) return false;
    } else if (!Is(child, "properties")) {
      return Fail(error, doc, child, "unexpected <" + Name(child) + "> in the object layer");
    }
  }
  return true;
}

bool ReadMapProperties(const Document& doc, xml_node props, StageMaps* out, std::string* error) {
  std::vector<xml_node> list;
  if (!Properties(doc, props, &list, error)) return false;
  for (xml_node prop : list) {
    const std::string name = prop.attribute("name").value();
    long long v;
    // Both are single bytes in the game's data, hence the limit of 255.
    if (name == "mapTagByte" || name == "entityTagByte") {
      if (!IntProperty(doc, prop, 0, 255, &v, "the map", error)) return false;
      (name == "mapTagByte" ? out->mapTagByte : out->entityTagByte) = static_cast<uint8_t>(v);
    }
    // Any other map property is the content maker's own note.
  }
  return true;
}

// The layers that reach the game, in drawing order, groups opened; painting aids left out.
struct MapLayers {
  std::vector<xml_node> tiles;
  std::vector<xml_node> objects;
};

// Layer groups nest this deep at most.
constexpr int kMaxGroupDepth = 32;

// Walks the tree depth first, so the layers of a group land between those before and after it,
// which keeps the drawing order. Tile and object layers go to separate lists, and nothing in them
// is read yet.
bool CollectLayers(const Document& doc, xml_node parent, int depth, MapLayers* layers,
                   std::string* error) {
  // The map itself is depth 0, so 32 nested groups pass and the 33rd is refused. The limit also
  // bounds the recursion, whose depth the document would otherwise decide.
  if (depth > kMaxGroupDepth) {
    return Fail(error, doc, parent,
                "layer groups nest more than " + std::to_string(kMaxGroupDepth) + " deep");
  }
  for (xml_node child : Elements(parent)) {
    const bool layer = Is(child, "layer") || Is(child, "objectgroup") || Is(child, "group");
    if (!layer) {
      if (Is(child, "imagelayer") || Is(child, "properties")) continue;  // reference pictures
      // At the top level, ParseTmxIn has already refused unknown elements; inside a group no one
      // else checks them.
      if (Is(parent, "map")) continue;  // the map's own elements are read by the caller
      return Fail(error, doc, child, "unexpected <" + Name(child) + "> in a layer group");
    }
    bool aid;
    if (!IsEditorOnly(doc, child, &aid, error)) return false;
    // Skipping a group leaves out everything inside it, and the layers there are not checked
    // either.
    if (aid) continue;
    if (Is(child, "layer")) {
      layers->tiles.push_back(child);
    } else if (Is(child, "objectgroup")) {
      layers->objects.push_back(child);
    } else if (!CollectLayers(doc, child, depth + 1, layers, error)) {
      return false;
    }
  }
  return true;
}

// An empty `folder` means there is no place to look for files, so a map with an external tileset
// is then refused.
bool ParseTmxIn(const std::string& text, const std::string& file, const std::string& folder,
                StageMaps* out, std::string* error) {
  Document doc;
  if (!doc.Parse(text, file, error)) return false;
  xml_node root = doc.root();
  if (!Is(root, "map")) {
    return Fail(error, doc, root, "the root element is <" + Name(root) + ">, not <map>");
  }
  *out = StageMaps();
  if (std::string(root.attribute("orientation").value()) != "orthogonal") {
    return Fail(error, doc, root, "the map must be orthogonal");
  }
  long long infinite, w, h;
  if (!IntAttribute(doc, root, "infinite", false, 0, &infinite, error)) return false;
  if (infinite != 0) return Fail(error, doc, root, "the map must not be infinite");
  if (!CheckSixteen(doc, root, "tilewidth", error) ||
      !CheckSixteen(doc, root, "tileheight", error) ||
      !IntAttribute(doc, root, "width", true, 0, &w, error) ||
      !IntAttribute(doc, root, "height", true, 0, &h, error)) {
    return false;
  }
  // Both sides are limited before they are multiplied and before they are narrowed to 16 bits.
  if (w < 0 || h < 0 || w > INT16_MAX || h > INT16_MAX) {
    return Fail(error, doc, root, "the map's width and height must be 0 to 32767");
  }
  // The capacity applies to the product, so a long, low map can pass where a square one of the
  // same width would not.
  if (w * h > MapTileCapacity) {
    return Fail(error, doc, root,
                "the map has " + std::to_string(w * h) + " tiles; the game holds " +
                    std::to_string(MapTileCapacity) + " at most");
  }
  out->width = static_cast<int16_t>(w);
  out->height = static_cast<int16_t>(h);

  xml_node tileset;
  for (xml_node child : Elements(root)) {
    if (Is(child, "tileset")) {
      // The tileset is only remembered in this pass. It is read further down, after the layers are
      // chosen, so a tileset may stand anywhere among the map's children.
      if (tileset) {
        return Fail(error, doc, child,
                    "the map uses a second tileset; a stage is drawn from one tileset");
      }
      tileset = child;
    } else if (Is(child, "properties")) {
      if (!ReadMapProperties(doc, child, out, error)) return false;
    } else if (!Is(child, "layer") && !Is(child, "objectgroup") && !Is(child, "group") &&
               !Is(child, "imagelayer") && !Is(child, "editorsettings")) {
      return Fail(error, doc, child, "unexpected <" + Name(child) + "> in the map");
    }
  }
  MapLayers layers;
  if (!CollectLayers(doc, root, 0, &layers, error)) return false;
  if (!tileset) return Fail(error, doc, root, "the map has no tileset");
  if (layers.tiles.empty()) {
    return Fail(error, doc, root, "the map has no tile layer (other than painting aids)");
  }

  long long firstgid;
  if (!IntAttribute(doc, tileset, "firstgid", true, 0, &firstgid, error)) return false;
  // The upper limit keeps firstgid below the flag bits and within an int, which ReadTileLayer
  // takes.
  if (firstgid < 1 || firstgid > 0x0FFFFFFF) {
    return Fail(error, doc, tileset, "the tileset's firstgid must be 1 or more");
  }
  if (xml_attribute source = tileset.attribute("source")) {
    if (folder.empty()) {
      return Fail(error, doc, tileset, "an external tileset cannot be read here");
    }
    const std::string s = source.value();
    // A relative source is looked up from the map's folder, not the working directory. An absolute
    // one is used as it stands.
    std::string path = !s.empty() && s[0] == '/' ? s : folder + "/" + s;
    // Errors inside the external file carry that file's name and lines, not the map's.
    if (!LoadTsx(path, &out->tileset, error)) return false;
  } else if (!ReadTilesetElement(doc, tileset, &out->tileset, error)) {
    return false;
  }
  // The order matters: later layers are painted over earlier ones in the same cells.
  for (xml_node layer : layers.tiles) {
    if (!ReadTileLayer(doc, layer, static_cast<int>(firstgid), out->tileset.tileCount, out,
                       error)) {
      return false;
    }
  }
  // Entities are numbered by the order of the object layers, then by the order of the objects
  // within them.
  for (xml_node group : layers.objects) {
    if (!ReadObjectLayer(doc, group, out, error)) return false;
  }
  return true;
}

// Makes text fit for an attribute value in double quotes. Each character is looked at once, so the
// '&' of an entity just written is not escaped again.
std::string EscapeXml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

// Taking a long long makes the byte-sized fields print as numbers; a uint8_t sent to the stream
// would come out as a character. The name is not escaped, so it must be plain.
void PutIntProperty(std::ostringstream& o, const char* indent, const char* name, long long v) {
  o << indent << "<property name=\"" << name << "\" type=\"int\" value=\"" << v << "\"/>\n";
}

}  // namespace

bool ParseTsx(const std::string& text, const std::string& file, TiledTileset* out,
              std::string* error) {
  Document doc;
  if (!doc.Parse(text, file, error)) return false;
  xml_node root = doc.root();
  if (!Is(root, "tileset")) {
    return Fail(error, doc, root, "the root element is <" + Name(root) + ">, not <tileset>");
  }
  return ReadTilesetElement(doc, root, out, error);
}

bool LoadTsx(const std::string& path, TiledTileset* out, std::string* error) {
  std::string text;
  // Parsing starts only if reading worked, so the error is that of the step that failed. The path
  // doubles as the file name in messages.
  return ReadText(path, &text, error) && ParseTsx(text, path, out, error);
}

// For text that has no place on disk: `file` is used in messages alone, and the tileset must be
// embedded in the map.
bool ParseTmx(const std::string& text, const std::string& file, StageMaps* out,
              std::string* error) {
  return ParseTmxIn(text, file, "", out, error);
}

bool LoadTmx(const std::string& path, StageMaps* out, std::string* error) {
  std::string text;
  return ReadText(path, &text, error) && ParseTmxIn(text, path, Folder(path), out, error);
}

// Writes a map that the reader above accepts, with one tile layer and one object layer.
// stage.tiles must hold width times height cells. Painting aids and separate layers do not survive
// a round trip, as StageMaps holds just the merged tiles.
std::string WriteTmx(const StageMaps& stage, const std::string& tsx_source) {
  std::ostringstream o;
  size_t n = stage.entities.size();
  // The next free ids follow from what is written: layers 1 and 2 are taken, and the objects are
  // numbered from 1 to n.
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
    << stage.width << "\" height=\"" << stage.height
    << "\" tilewidth=\"16\" tileheight=\"16\" infinite=\"0\" nextlayerid=\"3\" nextobjectid=\""
    << n + 1 << "\">\n";
  // Zero tag bytes are left out, and so is the whole properties element when both are zero.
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
      // One is added because the tileset starts at number 1 and 0 would mean no tile: tile 0 is
      // written as 1 and tile 255 as 256. The sum is an int, so it prints as a number.
      o << (stage.tiles[static_cast<size_t>(y) * stage.width + x] + 1);
      // A comma follows every cell except the last of the last row, even at the end of a line.
      // ReadCsv refuses text that ends with a comma.
      if (x + 1 < stage.width || y + 1 < stage.height) o << ',';
    }
    o << '\n';
  }
  o << "</data>\n"
    << " </layer>\n"
    << " <objectgroup id=\"2\" name=\"Entities\">\n";
  for (size_t k = 0; k < n; ++k) {
    const PlacedEntity& e = stage.entities[k];
    // The object covers its whole tile, so its centre leads back to it on reading: for x = 3 the
    // centre is 48 + 8 = 56, and 56 / 16 rounds down to 3.
    o << "  <object id=\"" << k + 1 << "\" x=\"" << e.x * 16 << "\" y=\"" << e.y * 16
      << "\" width=\"16\" height=\"16\">\n"
      << "   <properties>\n";
    // All four are written even when 0. The type goes out as a number in a property, with no
    // class, so reading it back does not depend on the names.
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

// Writes the fixed layout that ReadTilesetElement demands: tiles of 16 pixels, 16 columns and a
// single image. Spacing and margin are left out, which reads back as 0.
std::string WriteTsx(const TiledTileset& tileset) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<tileset version=\"1.8\" name=\"" << EscapeXml(tileset.name)
    << "\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"" << tileset.tileCount
    << "\" columns=\"16\">\n"
    << " <image source=\"" << EscapeXml(tileset.image) << "\" width=\"" << tileset.imageWidth
    << "\" height=\"" << tileset.imageHeight << "\"/>\n";
  for (int id = 0; id < MapAttributeCount; ++id) {
    // Tiles with attribute 0 get no element, which keeps the file short.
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

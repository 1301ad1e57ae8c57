/*
 * Turns the content of a tile layer's data element into a flat list of cells, with a parallel list
 * of source lines for later error messages. DecodeTileData picks one of three readers by the
 * encoding: comma-separated text, base64 bytes that may also need decompressing, or one element
 * per tile. The text readers step through the characters with a TextCursor, which keeps the line
 * number in step. Decompression is capped just above the size the map needs, so an oversized
 * stream is noticed without being unpacked whole. The readers stop at the first error, and the
 * output lists may then be partly filled.
 */
#include "maps/tile_data.h"

#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

#include <cstdlib>

namespace {

// Returns false in every case, so a reader can record the error and leave in one statement: return
// Fail(...).
bool Fail(TileDataError* error, int line, const std::string& what) {
  error->line = line;
  error->what = what;
  return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Walks the character data keeping the line of the character it stands on.
struct TextCursor {
  // Held by reference, so the layer data must outlive the cursor.
  const TileLayerData& data;
  size_t i = 0;
  size_t run = 0;  // the next run to start
  int line;

  explicit TextCursor(const TileLayerData& d) : data(d), line(d.line) { Sync(); }
  bool AtEnd() const { return i >= data.text.size(); }
  char Peek() const { return data.text[i]; }
  // Takes over the line of a run once the cursor reaches its start, replacing the line counted so
  // far. Runs must be sorted by start. With runs (0, 5) and (8, 9) and one newline in the first
  // eight characters, the line goes 5, 6, then jumps to 9 at index 8, which accounts for markup
  // between the runs.
  void Sync() {
    while (run < data.runs.size() && data.runs[run].first <= i) line = data.runs[run++].second;
  }
  // Must not be called at the end, and neither must Peek. A newline belongs to the line it closes,
  // so the count rises as the cursor leaves it.
  void Next() {
    if (data.text[i] == '\n') ++line;
    ++i;
    Sync();
  }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(Peek())) Next();
  }
};

std::string TileCountText(int64_t n) { return std::to_string(n) + (n == 1 ? " tile" : " tiles"); }

// Reads numbers separated by single commas, with white space allowed around both. The loop can end
// in success only after a number, never after a comma.
bool ReadCsv(const TileLayerData& data, int32_t expected, std::vector<uint32_t>* cells,
             std::vector<int>* lines, TileDataError* error) {
  TextCursor c(data);
  c.SkipSpace();
  if (c.AtEnd()) {
    if (expected != 0) return Fail(error, data.line, "the tile layer holds no tiles");
    return true;
  }
  // Kept so that a trailing comma is reported where it stands, not at the end of the white space
  // behind it.
  int comma_line = c.line;
  for (;;) {
    c.SkipSpace();
    size_t start = c.i;
    int line = c.line;
    std::string digits;
    while (!c.AtEnd() && c.Peek() >= '0' && c.Peek() <= '9') {
      digits.push_back(c.Peek());
      c.Next();
    }
    if (c.i == start) {
      if (c.AtEnd()) return Fail(error, comma_line, "the tile layer ends with a comma");
      return Fail(
          error, line,
          "the tile layer holds \"" + std::string(1, c.Peek()) + "\" where a tile number belongs");
    }
    // Ten digits are enough for 4294967295, the largest 32-bit value, and keep strtoull far from
    // overflow. Leading zeros count towards the ten. A value such as 9999999999 passes here and is
    // stopped by the range test below.
    if (digits.size() > 10) return Fail(error, line, "a tile number is too long");
    unsigned long long gid = std::strtoull(digits.c_str(), nullptr, 10);
    if (gid > 0xFFFFFFFFull) return Fail(error, line, "a tile number is too large");
    // Tested before the push, so the list never grows past the map's size however long the text
    // is.
    if (static_cast<int64_t>(cells->size()) >= expected) {
      return Fail(error, line,
                  "the tile layer holds more than the map's " + TileCountText(expected));
    }
    cells->push_back(static_cast<uint32_t>(gid));
    lines->push_back(line);
    c.SkipSpace();
    if (c.AtEnd()) break;
    if (c.Peek() != ',') {
      return Fail(error, c.line,
                  "the tile layer holds \"" + std::string(1, c.Peek()) + "\" between tile numbers");
    }
    comma_line = c.line;
    c.Next();
  }
  // More cells than expected were refused in the loop, so a difference here means too few.
  if (static_cast<int64_t>(cells->size()) != expected) {
    return Fail(error, data.line,
                "the tile layer holds " + TileCountText(static_cast<int64_t>(cells->size())) +
                    "; the map has " + std::to_string(expected));
  }
  return true;
}

// Gives the six-bit value of a character of the standard alphabet, or -1 for any other, '='
// included; the caller deals with padding first.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Gathers six bits per character and writes three bytes for each full group of four. "AQAA" has
// the values 0, 16, 0, 0, which make 65536 and so the bytes 1, 0, 0. White space may stand
// anywhere, even inside a group.
bool DecodeBase64(const TileLayerData& data, std::vector<uint8_t>* out, TileDataError* error) {
  TextCursor c(data);
  uint32_t group = 0;
  int count = 0;    // characters in the current group of four
  int padding = 0;  // '=' seen
  for (; !c.AtEnd(); c.Next()) {
    char ch = c.Peek();
    if (IsSpace(ch)) continue;
    if (ch == '=') {
      // Padding needs at least two characters before it in its group and may fill the group to
      // four at most. "QQ==" passes; a third '=' or one right after a full group does not.
      if (count < 2 || count + padding + 1 > 4) {
        return Fail(error, c.line, "the tile layer's base64 data has a misplaced '='");
      }
      ++padding;
      continue;
    }
    int v = Base64Value(ch);
    if (v < 0) {
      std::string what = "the tile layer's base64 data holds ";
      // The cast matters where char is signed: without it, bytes from 0x80 up would be negative
      // and count as control characters.
      if (static_cast<unsigned char>(ch) < 0x20) {
        what += "a control character";
      } else {
        what += '"';
        what += ch;
        what += '"';
      }
      return Fail(error, c.line, what);
    }
    if (padding > 0) {
      return Fail(error, c.line, "the tile layer's base64 data goes on after its closing '='");
    }
    group = group << 6 | static_cast<uint32_t>(v);
    if (++count == 4) {
      out->push_back(static_cast<uint8_t>(group >> 16));
      out->push_back(static_cast<uint8_t>(group >> 8));
      out->push_back(static_cast<uint8_t>(group));
      group = 0;
      count = 0;
    }
  }
  if (padding > 0) {
    if (count + padding != 4) {
      return Fail(error, data.line, "the tile layer's base64 data ends in a broken group");
    }
    // Moves the bits to where a full group would have them. "QQ==" gives 16 << 6 | 16 = 1040,
    // shifted by 12 to 0x410000, so the one byte is 0x41. Two characters yield one byte, three
    // yield two.
    group <<= 6 * padding;
    out->push_back(static_cast<uint8_t>(group >> 16));
    if (count == 3) out->push_back(static_cast<uint8_t>(group >> 8));
  } else if (count == 1) {
    // One leftover character carries six bits, too few for a byte.
    return Fail(error, data.line, "the tile layer's base64 data ends in a broken group");
  } else if (count > 1) {
    // Tiled pads; unpadded endings are accepted as the shorter groups they stand for.
    group <<= 6 * (4 - count);
    out->push_back(static_cast<uint8_t>(group >> 16));
    if (count == 3) out->push_back(static_cast<uint8_t>(group >> 8));
  }
  return true;
}

// Inflates a zlib or gzip stream into at most `limit` bytes; one byte more than `limit` is
// produced when the stream holds more, so the caller can tell.
bool Inflate(const std::vector<uint8_t>& in, bool gzip, size_t limit, std::vector<uint8_t>* out,
             std::string* why) {
  // Zeroing the struct selects zlib's default allocators and must come before inflateInit2.
  z_stream z = {};
  // Window bits of 15 expect a zlib header; adding 16 makes zlib expect a gzip header instead.
  if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) {
    *why = "cannot be decompressed (out of memory)";
    return false;
  }
  out->assign(limit + 1, 0);
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out->data();
  z.avail_out = static_cast<uInt>(out->size());
  // Input and output are both complete buffers, so a single Z_FINISH call does the whole job.
  int status = inflate(&z, Z_FINISH);
  size_t produced = out->size() - z.avail_out;
  inflateEnd(&z);
  out->resize(produced);
  // An overfull stream counts as success although inflate did not reach its end; the caller sees
  // the extra byte and reports too many tiles. Otherwise, running out of input before the end
  // means a truncated stream, and the rest is damage.
  if (status == Z_STREAM_END || produced > limit) return true;
  *why = status == Z_BUF_ERROR && z.avail_in == 0 ? "is cut short" : "is damaged";
  return false;
}

bool Unzstd(const std::vector<uint8_t>& in, size_t limit, std::vector<uint8_t>* out,
            std::string* why) {
  out->assign(limit + 1, 0);
  size_t produced = ZSTD_decompress(out->data(), out->size(), in.data(), in.size());
  if (ZSTD_isError(produced)) {
    // Running out of room is not damage. The buffer's contents do not matter then, because
    // ReadBinary refuses it by its size before looking at a byte.
    if (ZSTD_getErrorCode(produced) == ZSTD_error_dstSize_tooSmall) {
      out->resize(limit + 1);  // more than the map holds
      return true;
    }
    *why = std::string("is damaged (") + ZSTD_getErrorName(produced) + ")";
    return false;
  }
  out->resize(produced);
  return true;
}

bool ReadBinary(const TileLayerData& data, int32_t expected, std::vector<uint32_t>* cells,
                std::vector<int>* lines, TileDataError* error) {
  std::vector<uint8_t> bytes;
  if (!DecodeBase64(data, &bytes, error)) return false;
  // Four bytes per cell. The count must not be negative, or the conversion would give a huge size.
  const size_t want = static_cast<size_t>(expected) * 4;
  if (!data.compression.empty()) {
    std::vector<uint8_t> plain;
    std::string why;
    bool ok;
    if (data.compression == "zlib" || data.compression == "gzip") {
      ok = Inflate(bytes, data.compression == "gzip", want, &plain, &why);
    } else if (data.compression == "zstd") {
      ok = Unzstd(bytes, want, &plain, &why);
    } else {
      return Fail(error, data.line,
                  "the tile layer's compression \"" + data.compression +
                      "\" is unknown (zlib, gzip and zstd are read)");
    }
    if (!ok) return Fail(error, data.line, "the tile layer's " + data.compression + " data " + why);
    bytes.swap(plain);
  }
  // This test has to come before the one for whole tiles. An oversized stream arrives as want + 1
  // bytes, which is never a multiple of four and would get the wrong message.
  if (bytes.size() > want) {
    return Fail(error, data.line,
                "the tile layer holds more than the map's " + TileCountText(expected));
  }
  if (bytes.size() % 4 != 0) {
    return Fail(error, data.line,
                "the tile layer holds " + std::to_string(bytes.size()) +
                    " bytes, which is not a whole number of tiles (4 bytes each)");
  }
  if (bytes.size() != want) {
    return Fail(error, data.line,
                "the tile layer holds " + TileCountText(static_cast<int64_t>(bytes.size() / 4)) +
                    "; the map has " + std::to_string(expected));
  }
  cells->resize(static_cast<size_t>(expected));
  // Cells are little-endian whatever the host: the bytes 2, 1, 0, 0 make 2 + 256 = 258. Widening
  // to 32 bits before the shift keeps the top byte out of an int's sign bit.
  for (size_t k = 0; k < cells->size(); ++k) {
    const uint8_t* b = &bytes[4 * k];
    (*cells)[k] =
        uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  lines->assign(cells->size(), data.line);
  return true;
}

bool ReadTileElements(const TileLayerData& data, int32_t expected, std::vector<uint32_t>* cells,
                      std::vector<int>* lines, TileDataError* error) {
  for (const auto& [gid, line] : data.tiles) {
    long long v = 0;
    // An empty gid skips the parse and leaves v at 0, the empty cell. Hexadecimal is accepted here
    // as well, since the parser takes both forms.
    if (!gid.empty() && (!ParseWholeNumber(gid, &v) || v < 0 || v > 0xFFFFFFFFLL)) {
      return Fail(error, line, "the gid of <tile> is not a tile number: \"" + gid + "\"");
    }
    if (static_cast<int64_t>(cells->size()) >= expected) {
      return Fail(error, line,
                  "the tile layer holds more than the map's " + TileCountText(expected));
    }
    cells->push_back(static_cast<uint32_t>(v));
    lines->push_back(line);
  }
  if (static_cast<int64_t>(cells->size()) != expected) {
    return Fail(error, data.line,
                "the tile layer holds " + TileCountText(static_cast<int64_t>(cells->size())) +
                    "; the map has " + std::to_string(expected));
  }
  return true;
}

}  // namespace

// Accepts magnitudes up to 0xFFFFFFFF on either side of zero, so "-0x10" gives -16. On failure
// *out is left as it was; callers that need a narrower range test it themselves.
bool ParseWholeNumber(const std::string& s, long long* out) {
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
  // Refuses a bare "-" or "0x", which have no digits.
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
    // Tested after each digit, so v stays small enough that the next multiplication cannot
    // overflow a long long.
    if (v > 0xFFFFFFFFLL) return false;
  }
  *out = negative ? -v : v;
  return true;
}

// On success both lists have exactly `expected` entries and share their indexes. Contradictory
// forms, such as compression without base64 or tile elements under a named encoding, are refused
// before any cell is read.
bool DecodeTileData(const TileLayerData& data, int32_t expected, std::vector<uint32_t>* cells,
                    std::vector<int>* lines, TileDataError* error) {
  cells->clear();
  lines->clear();
  // Indentation between tile elements is character data too, so white space alone does not count
  // as text.
  const bool has_text = data.text.find_first_not_of(" \t\r\n") != std::string::npos;
  if (data.encoding.empty()) {
    if (!data.compression.empty()) {
      return Fail(error, data.line, "the tile layer is compressed but not base64-encoded");
    }
    if (has_text) {
      return Fail(error, data.line,
                  "the tile layer holds text but names no encoding (csv or base64)");
    }
    return ReadTileElements(data, expected, cells, lines, error);
  }
  if (!data.tiles.empty()) {
    return Fail(error, data.tiles[0].second,
                "the tile layer holds <tile> elements inside its " + data.encoding + " data");
  }
  if (data.encoding == "csv") {
    if (!data.compression.empty()) {
      return Fail(error, data.line, "the tile layer is CSV, which cannot be compressed");
    }
    return ReadCsv(data, expected, cells, lines, error);
  }
  if (data.encoding == "base64") return ReadBinary(data, expected, cells, lines, error);
  return Fail(error, data.line,
              "the tile layer's encoding \"" + data.encoding + "\" is unknown (csv or base64)");
}

#include "picture/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "toolkit/png_io.h"

namespace {

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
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

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool ParseColour(const std::string& s, uint32_t* out) {
  if (s.size() != 6) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(s.c_str(), &end, 16);
  if (*end != '\0') return false;
  *out = static_cast<uint32_t>(v);
  return true;
}

std::string StripCr(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

bool ParsePixelArt(const std::string& text, const std::string& file, Image* out,
                   std::string* error) {
  std::istringstream in(text);
  std::string line;
  std::map<char, uint32_t> legend;
  int n = 0;
  bool rows = false;
  std::vector<std::string> grid;
  std::vector<int> grid_lines;
  while (std::getline(in, line)) {
    ++n;
    line = StripCr(line);
    if (!rows) {
      if (line.empty() || line[0] == '#') continue;
      if (line == "---") {
        rows = true;
        continue;
      }
      // "c = RRGGBB"
      std::istringstream ls(line.substr(1));
      std::string eq, colour;
      ls >> eq >> colour;
      uint32_t value;
      if (eq != "=" || !ParseColour(colour, &value)) {
        *error = Where(file, n) + "legend lines read \"c = RRGGBB\"";
        return false;
      }
      if (legend.count(line[0])) {
        *error = Where(file, n) + "character '" + line.substr(0, 1) + "' defined twice";
        return false;
      }
      legend[line[0]] = value;
      continue;
    }
    if (line.empty()) continue;
    grid.push_back(line);
    grid_lines.push_back(n);
  }
  if (!rows) {
    *error = Where(file, n) + "no \"---\" line before the rows";
    return false;
  }
  if (grid.empty()) {
    *error = Where(file, n) + "no pixel rows";
    return false;
  }
  const size_t width = grid[0].size();
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(grid.size());
  out->pixels.assign(width * grid.size(), 0);
  for (size_t y = 0; y < grid.size(); ++y) {
    if (grid[y].size() != width) {
      *error = Where(file, grid_lines[y]) + "row is " + std::to_string(grid[y].size()) +
               " wide, the first row is " + std::to_string(width);
      return false;
    }
    for (size_t x = 0; x < width; ++x) {
      auto it = legend.find(grid[y][x]);
      if (it == legend.end()) {
        *error = Where(file, grid_lines[y]) + "character '" + std::string(1, grid[y][x]) +
                 "' is not in the legend";
        return false;
      }
      out->pixels[y * width + x] = it->second;
    }
  }
  return true;
}

bool LoadPicture(const std::string& path, Image* out, std::string* error) {
  if (EndsWith(path, ".png")) {
    std::string why;
    if (!ReadPng(path, out, &why)) {
      *error = path + ": " + why;
      return false;
    }
    return true;
  }
  if (EndsWith(path, ".txt")) {
    std::string text;
    if (!ReadText(path, &text, error)) return false;
    return ParsePixelArt(text, path, out, error);
  }
  if (EndsWith(path, ".bmp")) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string why;
    if (!in.good() && !in.eof()) {
      *error = path + ": cannot be read";
      return false;
    }
    if (!DecodeBmp(bytes.data(), bytes.size(), out, &why)) {
      *error = path + ": " + why;
      return false;
    }
    return true;
  }
  *error = path + ": unknown picture kind (use .png, .txt or .bmp)";
  return false;
}

bool BuildSheet(const std::string& manifest_path, Sheet* out, std::string* error) {
  std::string text;
  if (!ReadText(manifest_path, &text, error)) return false;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  bool sized = false;
  uint32_t fill = 0;
  while (std::getline(in, line)) {
    ++n;
    line = StripCr(line);
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word)) continue;
    const std::string at = Where(manifest_path, n);
    if (word == "size") {
      int w = 0, h = 0;
      if (sized || !(ls >> w >> h) || w <= 0 || h <= 0 || w > kMaxBitmapSide ||
          h > kMaxBitmapSide) {
        *error = at + (sized ? "size given twice" : "size needs a width and height of 1 or more");
        return false;
      }
      out->image.width = w;
      out->image.height = h;
      out->image.pixels.assign(static_cast<size_t>(w) * h, fill);
      sized = true;
    } else if (!sized) {
      *error = at + "the first directive must be \"size W H\"";
      return false;
    } else if (word == "fill") {
      std::string colour;
      if (!(ls >> colour) || !ParseColour(colour, &fill)) {
        *error = at + "fill needs a colour RRGGBB";
        return false;
      }
      std::fill(out->image.pixels.begin(), out->image.pixels.end(), fill);
    } else if (word == "place") {
      std::string file, scale_word;
      int x, y, scale = 1;
      if (!(ls >> file >> x >> y)) {
        *error = at + "place needs FILE X Y";
        return false;
      }
      if (ls >> scale_word) {
        if (scale_word != "scale" || !(ls >> scale) || scale < 1 || scale > 16) {
          *error = at + "place takes \"scale N\" with N from 1 to 16";
          return false;
        }
      }
      Image pic;
      if (!LoadPicture(Folder(manifest_path) + "/" + file, &pic, error)) {
        *error = at + *error;
        return false;
      }
      if (x < 0 || y < 0 || x + pic.width * scale > out->image.width ||
          y + pic.height * scale > out->image.height) {
        *error = at + file + " does not fit the sheet at (" + std::to_string(x) + ", " +
                 std::to_string(y) + ")";
        return false;
      }
      // Transparent (black) picture pixels leave the sheet as it is.
      for (int py = 0; py < pic.height * scale; ++py) {
        for (int px = 0; px < pic.width * scale; ++px) {
          uint32_t p = pic.pixels[static_cast<size_t>(py / scale) * pic.width + px / scale];
          if (p != 0)
            out->image.pixels[static_cast<size_t>(y + py) * out->image.width + x + px] = p;
        }
      }
    } else if (word == "frame") {
      SheetFrame f;
      f.line = n;
      if (!(ls >> f.name >> f.left >> f.top >> f.right >> f.bottom) || f.left < 0 || f.top < 0 ||
          f.right <= f.left || f.bottom <= f.top || f.right > out->image.width ||
          f.bottom > out->image.height) {
        *error = at + "frame needs NAME L T R B inside the sheet";
        return false;
      }
      out->frames.push_back(f);
    } else {
      *error = at + "unknown directive \"" + word + "\"";
      return false;
    }
  }
  if (!sized) {
    *error = Where(manifest_path, n) + "no \"size\" directive";
    return false;
  }
  return true;
}

bool CheckFramesHaveArt(const Sheet& sheet, const std::string& file, std::string* error) {
  for (const SheetFrame& f : sheet.frames) {
    bool art = false;
    for (int y = f.top; y < f.bottom && !art; ++y) {
      for (int x = f.left; x < f.right; ++x) {
        if (sheet.image.pixels[static_cast<size_t>(y) * sheet.image.width + x] != 0) {
          art = true;
          break;
        }
      }
    }
    if (!art) {
      *error = Where(file, f.line) + "frame " + f.name + " has no art (every pixel transparent)";
      return false;
    }
  }
  return true;
}

std::vector<uint8_t> EncodeBmp24(const Image& image, const std::string& trailer) {
  const uint32_t stride = (image.width * 3 + 3) & ~3u;
  const uint32_t pixel_bytes = stride * image.height;
  const uint32_t file_size = 54 + pixel_bytes + static_cast<uint32_t>(trailer.size());
  std::vector<uint8_t> out(54 + pixel_bytes, 0);
  auto put16 = [&](size_t at, uint32_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = (v >> 8) & 0xFF;
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, file_size);
  put32(10, 54);
  put32(14, 40);
  put32(18, image.width);
  put32(22, image.height);
  put16(26, 1);
  put16(28, 24);
  put32(34, pixel_bytes);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < image.height; ++y) {
    uint8_t* row = &out[54 + static_cast<size_t>(image.height - 1 - y) * stride];
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      row[x * 3] = p & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
  }
  out.insert(out.end(), trailer.begin(), trailer.end());
  return out;
}

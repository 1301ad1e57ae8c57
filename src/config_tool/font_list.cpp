/*
 * Builds the list of font names and looks names up in it. SystemFontFamilies asks fontconfig for
 * UTF-8 names, BuildFontList converts and filters them behind the fixed names, and FindFontName
 * searches a list through SameName. No state is kept between calls, so an index is good only for
 * the list it was found in.
 */
#include "config_tool/font_list.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "platform/text.h"

const char* const kFixedFontNames[10] = {
    "Courier New", "Lucida Console", "Terminal", "Times New Roman", "Courier",
    "Small Fonts", "MS Gothic",      "Andalus",  "Georgia",         "Marrowen",
};

namespace {

constexpr size_t kMaxStoredName = 63;  // the 64-byte field of Config.dat, with its zero

bool SameName(const char* a, const char* b) {
  const auto* p = reinterpret_cast<const unsigned char*>(a);
  const auto* q = reinterpret_cast<const unsigned char*>(b);
  while (*p && *q) {
    // A lead byte standing last before the zero is compared as a single byte, since a step of two
    // would jump over the terminator. Once both bytes match, q has a nonzero second byte too, so
    // its step also stays inside the string.
    if (IsSjisLeadByte(*p) && p[1] != 0) {
      // A double-byte character: its trail byte may look like an ASCII letter, so no folding.
      if (p[0] != q[0] || p[1] != q[1]) return false;
      p += 2;
      q += 2;
      continue;
    }
    if (std::tolower(*p) != std::tolower(*q)) return false;
    ++p;
    ++q;
  }
  // At least one string has ended here; they match only if both have, so "Courier" does not match
  // "Courier New".
  return *p == *q;
}

}  // namespace

bool IsListedSystemFamily(const std::string& sjis) {
  for (unsigned char c : sjis) {
    if (c == '@') return false;
    if (c >= 0x80) return true;
  }
  return false;
}

std::vector<std::string> BuildFontList(const std::vector<std::string>& utf8_families) {
  // The set puts the names in byte order and drops repeats.
  std::set<std::string> system;
  for (const std::string& name : utf8_families) {
    std::string sjis;
    if (!PlatUtf8ToSjis(name.c_str(), &sjis)) continue;
    if (sjis.size() > kMaxStoredName || !IsListedSystemFamily(sjis)) continue;
    system.insert(sjis);
  }
  std::vector<std::string> list(std::begin(kFixedFontNames), std::end(kFixedFontNames));
  list.insert(list.end(), system.begin(), system.end());
  return list;
}

std::vector<std::string> SystemFontFamilies() {
  std::vector<std::string> out;
  if (!FcInit()) return out;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  if (fonts != nullptr) {
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* family = nullptr;
      for (int id = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, id, &family) == FcResultMatch;
           ++id) {
        // The string belongs to the pattern, so it is copied before FcFontSetDestroy frees it.
        out.emplace_back(reinterpret_cast<const char*>(family));
      }
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return out;
}

int FindFontName(const std::vector<std::string>& list, const char* name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (SameName(list[i].c_str(), name)) return static_cast<int>(i);
  }
  return -1;
}

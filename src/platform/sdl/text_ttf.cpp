// Fixed-cell text with fontconfig (choosing the face) and SDL2_ttf (rasterising). Glyphs are
// drawn without smoothing so the text stays crisp against the colour-keyed canvases.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/text.h"

// A character as drawn: its pixels (1 where the glyph has ink) and where they sit in its cells.
// Text is redrawn often (every typed character, every line after a surface loss) from a small
// set of characters, so each is rasterised once and kept.
struct CachedGlyph {
  uint32_t key = 0;  // the Shift-JIS bytes, lead byte high; 0 for an empty entry
  int x = 0;         // left of the ink within the character's cells
  int top = 0;       // top of the ink within the cell
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;
};
constexpr int kGlyphCacheSize = 1024;  // entries, by key modulo the size

struct PlatFont {
  TTF_Font* main = nullptr;
  TTF_Font* cjk = nullptr;  // fallback for characters the main face lacks
  int cell_width = 0;
  int cell_height = 0;
  int main_top = 0;  // vertical offset that centres each face's line in the cell
  int cjk_top = 0;
  std::string family;
  CachedGlyph glyphs[kGlyphCacheSize];
};

namespace {

struct Match {
  std::string file;
  int index = 0;
  std::string family;
};

// The face named `family` (or a configured alias of it), else the system's monospace face.
// With `cjk`, only faces that hold Japanese characters qualify.
bool MatchFace(const std::string& family, bool cjk, Match* out) {
  if (!FcInit()) return false;
  FcPattern* pat = FcPatternCreate();
  if (!family.empty()) {
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("monospace"));
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  if (cjk) {
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, 0x3042);  // hiragana A
    FcCharSetAddChar(cs, 0x6F22);  // a common kanji
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcCharSetDestroy(cs);
  }
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (match == nullptr) return false;
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  int index = 0;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    out->file = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out->index = index;
    if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch) {
      out->family = reinterpret_cast<const char*>(fam);
    }
  }
  FcPatternDestroy(match);
  return ok;
}

// The largest size at which a glyph of `cells` cells fits the cell box.
TTF_Font* OpenFitted(const Match& m, int cell_width, int cell_height, Uint32 probe, int cells) {
  for (int size = cell_height + 2; size >= 4; --size) {
    TTF_Font* f = TTF_OpenFontIndex(m.file.c_str(), size, m.index);
    if (f == nullptr) return nullptr;
    int minx, maxx, miny, maxy, advance = 0;
    TTF_GlyphMetrics32(f, probe, &minx, &maxx, &miny, &maxy, &advance);
    if (TTF_FontHeight(f) <= cell_height + 1 && advance <= cell_width * cells) {
      TTF_SetFontHinting(f, TTF_HINTING_MONO);
      return f;
    }
    TTF_CloseFont(f);
  }
  return nullptr;
}

// Decodes one Shift-JIS character (one or two bytes) to a code point; 0 when it has none.
Uint32 DecodeSjis(const uint8_t* p, int len) {
  static iconv_t cd = ::iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return len == 1 && p[0] < 0x80 ? p[0] : 0;
  char in[2] = {static_cast<char>(p[0]), static_cast<char>(len > 1 ? p[1] : 0)};
  uint8_t out[8];
  char* in_ptr = in;
  char* out_ptr = reinterpret_cast<char*>(out);
  size_t in_left = len;
  size_t out_left = sizeof out;
  ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1)) return 0;
  if (sizeof out - out_left < 4) return 0;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<Uint32>(out[3]) << 24);
}

// Rasterises a character into *out: the face that has it (the main face, else the CJK one) at
// the size the font was fitted to, centred in its box of box_width pixels. No ink when neither
// face has it.
void Rasterise(PlatFont* font, Uint32 cp, int box_width, CachedGlyph* out) {
  out->width = out->height = 0;
  TTF_Font* face = nullptr;
  int top = 0;
  if (cp > ' ') {
    if (font->main && TTF_GlyphIsProvided32(font->main, cp)) {
      face = font->main;
      top = font->main_top;
    } else if (font->cjk && TTF_GlyphIsProvided32(font->cjk, cp)) {
      face = font->cjk;
      top = font->cjk_top;
    }
  }
  if (face == nullptr) return;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
  SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* g = TTF_RenderGlyph32_Solid(face, cp, white);
  if (g == nullptr) return;
  out->x = advance < box_width ? (box_width - advance) / 2 : 0;
  out->top = top;
  out->width = g->w;
  out->height = g->h;
  out->ink.assign(static_cast<size_t>(g->w) * g->h, 0);
  for (int gy = 0; gy < g->h; ++gy) {
    const uint8_t* row = static_cast<const uint8_t*>(g->pixels) + gy * g->pitch;
    for (int gx = 0; gx < g->w; ++gx) out->ink[gy * g->w + gx] = row[gx] != 0;
  }
  SDL_FreeSurface(g);
}

// The character's glyph, rasterised on first use.
const CachedGlyph& Glyph(PlatFont* font, const uint8_t* p, int len) {
  const uint32_t key = len == 2 ? (p[0] << 8 | p[1]) : p[0];
  CachedGlyph& g = font->glyphs[key % kGlyphCacheSize];
  if (g.key != key) {
    const Uint32 cp = (len == 1 && *p < 0x80) ? *p : DecodeSjis(p, len);
    Rasterise(font, cp, font->cell_width * len, &g);
    g.key = key;
  }
  return g;
}

void DrawGlyph(const CachedGlyph& g, int box_x, int y, const PlatPixels& t, uint32_t pixel) {
  for (int gy = 0; gy < g.height; ++gy) {
    const int ty = y + g.top + gy;
    if (ty < 0 || ty >= t.height) continue;
    const uint8_t* row = &g.ink[static_cast<size_t>(gy) * g.width];
    for (int gx = 0; gx < g.width; ++gx) {
      const int tx = box_x + g.x + gx;
      if (tx < 0 || tx >= t.width || row[gx] == 0) continue;
      t.pixels[ty * t.pitch + tx] = pixel;
    }
  }
}

}  // namespace

PlatFont* PlatCreateFont(const char* face, int cell_height, int cell_width) {
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  std::string family = PlatSjisToUtf8(face ? face : "");
  Match main_match;
  if (!MatchFace(family, false, &main_match)) return nullptr;
  PlatFont* font = new PlatFont;
  font->cell_width = cell_width;
  font->cell_height = cell_height;
  font->family = main_match.family;
  font->main = OpenFitted(main_match, cell_width, cell_height, 'M', 1);
  Match cjk_match;
  if (MatchFace(family, true, &cjk_match)) {
    font->cjk = OpenFitted(cjk_match, cell_width, cell_height, 0x6F22, 2);
  }
  if (font->main == nullptr && font->cjk == nullptr) {
    delete font;
    return nullptr;
  }
  if (font->main) font->main_top = (cell_height - TTF_FontHeight(font->main)) / 2;
  if (font->cjk) font->cjk_top = (cell_height - TTF_FontHeight(font->cjk)) / 2;
  return font;
}

void PlatReleaseFont(PlatFont* font) {
  if (font == nullptr) return;
  if (font->main) TTF_CloseFont(font->main);
  if (font->cjk) TTF_CloseFont(font->cjk);
  delete font;
}

std::string PlatFontFamily(const PlatFont* font) { return font ? font->family : std::string(); }

void PlatDrawText(PlatFont* font, const char* sjis, const PlatPixels& target, int x, int y,
                  uint32_t pixel) {
  if (font == nullptr || sjis == nullptr) return;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(sjis);
  int cell = 0;
  while (*p) {
    int len = (IsSjisLeadByte(*p) && p[1] != 0) ? 2 : 1;
    DrawGlyph(Glyph(font, p, len), x + cell * font->cell_width, y, target, pixel);
    cell += len;
    p += len;
  }
}

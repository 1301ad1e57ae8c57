/*
 * Converts strings between UTF-8 and code page 932 through iconv, and decodes single UTF-8
 * characters for error messages. A SjisConverter opens one iconv descriptor per direction and
 * reuses it, so both public conversions share Run, which resets the descriptor first. When Run
 * fails it gives the byte offset of the offending character, which callers can pass to the two
 * free functions to tell malformed input from an unsupported character and to name it.
 */
#include "script/sjis_convert.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

iconv_t Open(const char* to, const char* from) {
  iconv_t cd = ::iconv_open(to, from);
  // iconv_open signals failure with -1 cast to its handle type, not with null.
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "iconv cannot convert %s to %s\n", from, to);
    std::abort();
  }
  return cd;
}

}  // namespace

SjisConverter::SjisConverter()
    : to_sjis_(Open("CP932", "UTF-8")), to_utf8_(Open("UTF-8", "CP932")) {}

SjisConverter::~SjisConverter() {
  ::iconv_close(static_cast<iconv_t>(to_sjis_));
  ::iconv_close(static_cast<iconv_t>(to_utf8_));
}

bool SjisConverter::ToSjis(const std::string& utf8, std::string* out, size_t* bad) {
  return Run(to_sjis_, utf8, out, bad);
}

bool SjisConverter::ToUtf8(const std::string& sjis, std::string* out, size_t* bad) {
  return Run(to_utf8_, sjis, out, bad);
}

bool SjisConverter::Run(void* handle, const std::string& in, std::string* out, size_t* bad) {
  iconv_t cd = static_cast<iconv_t>(handle);
  ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out->clear();
  char* in_ptr = const_cast<char*>(in.data());
  size_t in_left = in.size();
  char buf[512];
  // Output goes through a fixed buffer. E2BIG only means it is full, so the loop goes on where
  // iconv stopped; any other error leaves the input pointer at the bad character.
  while (in_left > 0) {
    char* out_ptr = buf;
    size_t out_left = sizeof buf;
    size_t r = ::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out->append(buf, out_ptr - buf);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      *bad = in.size() - in_left;
      return false;
    }
  }
  // Flush any shift state (none for these encodings, but harmless).
  char* out_ptr = buf;
  size_t out_left = sizeof buf;
  ::iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
  out->append(buf, out_ptr - buf);
  return true;
}

// The index must be below s.size(). Lead bytes 0xC0 and 0xC1 could only begin overlong forms, and
// those above 0xF4 exceed U+10FFFF.
int Utf8SequenceLength(const std::string& s, size_t i) {
  const uint8_t c = static_cast<uint8_t>(s[i]);
  int n;
  uint32_t cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (int k = 1; k < n; ++k) {
    const uint8_t t = static_cast<uint8_t>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  return n;
}

// For 0xE3 0x81 0x82 the lead byte gives 3, then 3 * 64 + 1 = 193, then 193 * 64 + 2 = 12354,
// printed as U+3042.
std::string CodePointName(const std::string& s, size_t i) {
  const int n = Utf8SequenceLength(s, i);
  const uint8_t c = static_cast<uint8_t>(s[i]);
  uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", cp);
  return text;
}

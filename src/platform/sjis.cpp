// Shift-JIS (code page 932) helpers shared by the text rasteriser and the dialogs.
#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "platform/text.h"

bool IsSjisLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

int SjisCellCount(const char* sjis) {
  int cells = 0;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(sjis);
  while (*p) {
    // A lead byte with nothing after it but the terminator counts as one cell, so p never steps
    // over the terminator.
    if (IsSjisLeadByte(*p) && p[1] != 0) {
      cells += 2;
      p += 2;
    } else {
      cells += 1;
      p += 1;
    }
  }
  return cells;
}

namespace {

// Converts with iconv, replacing each unconvertible unit of `unit` input bytes with '?'.
bool Convert(const char* to, const char* from, const char* in, std::string* out, bool lenient) {
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  size_t in_left = std::strlen(in);
  char* in_ptr = const_cast<char*>(in);
  bool clean = true;
  out->clear();
  char buf[256];
  while (in_left > 0) {
    char* out_ptr = buf;
    size_t out_left = sizeof buf;
    size_t r = ::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out->append(buf, out_ptr - buf);
    // E2BIG only means buf is full. The converted part is already appended and in_ptr advanced, so
    // the loop goes on with an empty buffer.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      clean = false;
      // A strict caller gets false, with out holding just the text converted before the failure.
      if (!lenient) break;
      out->push_back('?');
      // Skipping a single byte guarantees progress. The trail byte of a bad pair is then tried by
      // itself and may give its own character or another '?'.
      ++in_ptr;
      --in_left;
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  ::iconv_close(cd);
  return clean;
}

}  // namespace

std::string PlatSjisToUtf8(const char* sjis) {
  std::string out;
  Convert("UTF-8", "CP932", sjis, &out, true);
  return out;
}

bool PlatUtf8ToSjis(const char* utf8, std::string* out) {
  return Convert("CP932", "UTF-8", utf8, out, false);
}

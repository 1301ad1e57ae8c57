// Shift-JIS (code page 932) and UTF-8 conversion for the script tools, one line at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// True when c is the first byte of a two-byte Shift-JIS character.
constexpr bool IsSjisLead(uint8_t c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

class SjisConverter {
 public:
  SjisConverter();
  ~SjisConverter();
  SjisConverter(const SjisConverter&) = delete;
  SjisConverter& operator=(const SjisConverter&) = delete;

  // Whole conversions. On failure *bad is the byte offset in the input where the first
  // character that cannot be converted (or is malformed) starts.
  bool ToSjis(const std::string& utf8, std::string* out, size_t* bad);
  bool ToUtf8(const std::string& sjis, std::string* out, size_t* bad);

 private:
  bool Run(void* cd, const std::string& in, std::string* out, size_t* bad);
  void* to_sjis_;
  void* to_utf8_;
};

// Length of the UTF-8 sequence starting at s[i] (1 to 4), or 0 when it is malformed.
int Utf8SequenceLength(const std::string& s, size_t i);
// "U+XXXX" of the UTF-8 character at s[i] (which must be well formed).
std::string CodePointName(const std::string& s, size_t i);

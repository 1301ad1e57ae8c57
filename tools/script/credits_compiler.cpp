#include "script/credits_compiler.h"

#include <map>

#include "script/command_table.h"
#include "script/sjis_convert.h"
#include "script/tsc_codec.h"

namespace {

constexpr int kTextLimit = 63;
constexpr int kCellWidth = 6;  // pixels a byte of text takes
constexpr int kScreenWidth = 320;

// The credits reader's two-byte characters: a narrower lead range than Shift-JIS's own.
bool IsReaderLead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF); }

int Digits(const std::string& s, size_t at) {
  if (at + 4 > s.size()) return -1;
  int v = 0;
  for (size_t k = at; k < at + 4; ++k) {
    if (s[k] < '0' || s[k] > '9') return -1;
    v = v * 10 + (s[k] - '0');
  }
  return v;
}

std::string Quoted(char c) {
  std::string q = "'";
  q.push_back(static_cast<uint8_t>(c) < 0x80 ? c : '?');
  q.push_back('\'');
  return q;
}

struct Place {
  int line;
  size_t offset;  // in the compiled text
};

class CreditsCompiler {
 public:
  explicit CreditsCompiler(const std::string& file) : file_(file) {}

  void Line(const std::string& raw, int n) {
    size_t k = 0;
    while (k < raw.size() && (raw[k] == ' ' || raw[k] == '\t')) ++k;
    if (raw.compare(k, 2, "//") == 0) return;
    std::string s;
    size_t bad = 0;
    if (!converter_.ToSjis(raw, &s, &bad)) {
      if (Utf8SequenceLength(raw, bad) == 0) {
        Error(n, "the text is not UTF-8");
      } else {
        Error(n, CodePointName(raw, bad) + " has no Shift-JIS form");
      }
      return;
    }
    const size_t base = text_.size();
    Scan(s, n, base);
    text_.insert(text_.end(), s.begin(), s.end());
    text_.push_back('\r');
    text_.push_back('\n');
  }

  bool Finish(std::vector<uint8_t>* out, ScriptToolMessages* messages) {
    for (const auto& [target, from] : jumps_) CheckJump(target, from);
    for (const std::string& e : errors_) messages->errors.push_back(e);
    for (const std::string& w : warnings_) messages->warnings.push_back(w);
    if (text_.size() >= kScriptBufferSize) {
      messages->errors.push_back(file_ + ": the credits are over " +
                                 std::to_string(kScriptBufferSize - 1) + " bytes");
    }
    *out = text_;
    return messages->errors.empty();
  }

 private:
  void Error(int n, const std::string& what) {
    errors_.push_back(file_ + ":" + std::to_string(n) + ": " + what);
  }
  void Warning(int n, const std::string& what) {
    warnings_.push_back(file_ + ":" + std::to_string(n) + ": " + what);
  }

  // A four-digit number at s[at] for command `c`, or -1 after reporting it.
  int Number(const std::string& s, size_t at, char c, int n) {
    const int v = Digits(s, at);
    if (v < 0) Error(n, Quoted(c) + " needs a number of four digits after it");
    return v;
  }

  void Scan(const std::string& s, int n, size_t base) {
    size_t i = 0;
    while (i < s.size()) {
      const char c = s[i];
      switch (c) {
        case ' ':
        case '\t':
          ++i;
          break;
        case '[':
          i = TextLine(s, i, n);
          break;
        case '+':
        case '-':
        case '!':
        case 'j':
        case 'l': {
          const int v = Number(s, i + 1, c, n);
          const ScriptArgInfo& song = GetScriptArgInfo(ArgSong);
          if (v >= 0 && c == '!' && (v < song.min || v > song.max)) {
            Error(n, "song " + std::to_string(v) + " does not exist (songs " +
                         std::to_string(song.min) + "-" + std::to_string(song.max) + ")");
          }
          if (v >= 0 && c == '+') x_ = v;
          if (v >= 0 && c == 'j') jumps_.emplace_back(v, Place{n, base + i + 5});
          if (v >= 0 && c == 'l') {
            if (labels_.count(v)) {
              Error(n, "label " + std::to_string(v) + " is already on line " +
                           std::to_string(labels_[v].line));
            } else {
              labels_[v] = {n, base + i + 5};
            }
          }
          i += v >= 0 ? 5 : 1;
          break;
        }
        case 'f': {
          const int flag = Number(s, i + 1, c, n);
          const int label = flag >= 0 && i + 5 < s.size() ? Number(s, i + 6, c, n) : -1;
          if (flag >= 0 && i + 5 >= s.size()) Error(n, "'f' needs a flag, a separator and a label");
          const ScriptArgInfo& flags = GetScriptArgInfo(ArgFlag);
          if (flag > flags.max) {
            Error(n, "flag " + std::to_string(flag) + " is not a game flag (" +
                         std::to_string(flags.min) + "-" + std::to_string(flags.max) + ")");
          }
          if (label >= 0) jumps_.emplace_back(label, Place{n, base + i + 10});
          i += label >= 0 ? 10 : 1;
          break;
        }
        case '~':
        case '/':
          ++i;
          break;
        default:
          Error(n, Quoted(c) +
                       " outside a line's brackets: only commands stand there (the "
                       "reader would take letters and signs for commands)");
          ++i;
          break;
      }
    }
  }

  // "[" at s[at]: its text, "]" and the cast picture; the index after them.
  size_t TextLine(const std::string& s, size_t at, int n) {
    size_t p = at + 1;
    while (p < s.size() && s[p] != ']') {
      const uint8_t b = s[p];
      if (b < 0x20 || b == 0x7F) Error(n, "a control character in a line's text");
      if (b >= 0x80) {
        if (!IsReaderLead(b)) {
          Error(n,
                "a character the credits reader cannot show (its first byte is outside "
                "0x81-0x9F and 0xE0-0xEF)");
          ++p;
          continue;
        }
        p += 2;
        continue;
      }
      ++p;
    }
    if (p >= s.size()) {
      Error(n, "'[' is not closed by ']' on its line");
      return s.size();
    }
    if (p - at - 1 > static_cast<size_t>(kTextLimit)) {
      Error(n, "a line's text is " + std::to_string(p - at - 1) + " bytes; at most " +
                   std::to_string(kTextLimit) + " are kept");
    }
    const size_t bytes = p - at - 1;
    if (x_ + kCellWidth * static_cast<int>(bytes) > kScreenWidth) {
      Warning(n, "the line runs past the screen's right edge (x " + std::to_string(x_) + " + " +
                     std::to_string(kCellWidth) + " per byte > " + std::to_string(kScreenWidth) +
                     ")");
    }
    const int picture = Digits(s, p + 1);
    if (picture < 0) {
      Error(n, "']' needs the cast picture's number (four digits) after it");
      return p + 1;
    }
    if (picture >= kCreditCastPictures) {
      Error(n, "cast picture " + std::to_string(picture) + " is beyond the cast sheet (0-" +
                   std::to_string(kCreditCastPictures - 1) + ")");
    }
    return p + 5;
  }

  // Runs the reader's scan from after the jump and checks it stops after the label itself.
  void CheckJump(int target, const Place& from) {
    auto it = labels_.find(target);
    size_t p = from.offset;
    while (p < text_.size()) {
      const uint8_t c = text_[p];
      if (IsReaderLead(c)) {
        p += 2;
        continue;
      }
      if (c == 'l' && p + 5 <= text_.size()) {
        int v = 0;
        static const int kWeights[4] = {1000, 100, 10, 1};
        for (int k = 0; k < 4; ++k)
          v += (static_cast<int8_t>(text_[p + 1 + k]) - '0') * kWeights[k];
        if (v == target) {
          if (it == labels_.end() || it->second.offset != p + 5) {
            Error(from.line, "the jump to label " + std::to_string(target) +
                                 " would stop at an 'l' in a line's text before it");
          }
          return;
        }
      }
      ++p;
    }
    Error(from.line, "jumps to label " + std::to_string(target) +
                         (it == labels_.end() ? ", which does not exist"
                                              : ", which is not after it (jumps go forward)"));
  }

  std::string file_;
  std::vector<uint8_t> text_;
  std::map<int, Place> labels_;
  std::vector<std::pair<int, Place>> jumps_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  int x_ = 0;  // the x of new lines, as the file reads from top to bottom
  SjisConverter converter_;
};

}  // namespace

bool CompileCredits(const std::string& source, const std::string& file, std::vector<uint8_t>* text,
                    ScriptToolMessages* messages) {
  CreditsCompiler compiler(file);
  size_t start = source.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  int n = 1;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    compiler.Line(line, n++);
    start = end + 1;
  }
  return compiler.Finish(text, messages);
}

bool CompileCreditsFile(const std::string& input, const std::string& output,
                        ScriptToolMessages* messages) {
  std::string source;
  if (!ReadFile(input, &source)) {
    messages->errors.push_back(input + ": cannot be opened");
    return false;
  }
  std::vector<uint8_t> text;
  if (!CompileCredits(source, input, &text, messages)) return false;
  const std::vector<uint8_t> bytes = ScrambleScriptText(text);
  if (!WriteFileWhole(output, bytes.data(), bytes.size())) {
    messages->errors.push_back(output + ": cannot be written");
    return false;
  }
  return true;
}

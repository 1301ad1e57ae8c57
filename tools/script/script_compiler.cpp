/*
 * Turns UTF-8 script source into Shift-JIS text with CR LF line ends, checks it, and scrambles it
 * into a file; the reverse path descrambles a file and refuses text that would not compile back to
 * the same bytes. CompileScript cuts the source into lines and feeds them in order to a Compiler,
 * which appends each converted line to the output before checking its event header or commands.
 * Jumps are collected on the way and resolved in Finish, since a target may be defined further
 * down. A head script is compiled first by the same code, and its events and size then count in
 * the checks of the script that follows it.
 */
#include "script/script_compiler.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "script/command_table.h"
#include "script/sjis_convert.h"
#include "script/tsc_codec.h"

namespace {

// Past this many errors a file is not worth reading on.
constexpr size_t kMaxErrors = 100;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

bool IsCommentLine(const std::string& line) {
  size_t k = 0;
  while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
  // k is at most line.size(), a position compare accepts, so an empty or blank line simply does
  // not match.
  return line.compare(k, 2, "//") == 0;
}

std::string Hex(uint8_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", c);
  return text;
}

std::string EventName(int number) {
  char text[8];
  std::snprintf(text, sizeof text, "#%04d", number);
  return text;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Four digits at s[pos], or -1.
int ReadDigits(const std::string& s, size_t pos) {
  if (pos + 4 > s.size()) return -1;
  int value = 0;
  for (size_t k = pos; k < pos + 4; ++k) {
    if (!IsDigit(s[k])) return -1;
    value = value * 10 + (s[k] - '0');
  }
  return value;
}

// Problems are kept with their line number rather than as finished text, so that Finish can sort
// them; jump and size errors are found only after the last line.
struct Diagnostic {
  int line;
  std::string text;
};

// A jump argument waiting for Finish, with the line and command to name if its event turns out not
// to exist.
struct Jump {
  int event;
  int line;
  const ScriptCommand* command;
};

// Both markers are negative, so CloseEvent skips them with one test, while Line treats only
// kNoEvent as being outside an event.
constexpr int kNoEvent = -1;         // before the first event line
constexpr int kMalformedEvent = -2;  // after an event line that could not be read

struct OpenEvent {
  int number = kNoEvent;
  int line = 0;
  const ScriptCommand* last = nullptr;  // last command read in it
  bool lastWaitsForever = false;        // it was <WAI9999, which never reads on
};

// Holds the state of one compilation. Call Line for the source lines in order, then Finish once,
// and ask Failed last, because Finish can still add errors. The head and output scripts are held
// by pointer and must outlive the object; the constructor empties the output.
class Compiler {
 public:
  Compiler(const std::string& file, const CompiledScript* head, CompiledScript* out)
      : file_(file), head_(head), out_(out) {
    out_->file = file;
    out_->text.clear();
    out_->events.clear();
    if (head_) {
      base_size_ = head_->text.size();
      head_name_ = BaseName(head_->file);
      for (const CompiledEvent& e : head_->events) head_last_ = std::max(head_last_, e.number);
    }
  }

  bool Full() const { return errors_.size() >= kMaxErrors; }

  // Takes one source line without its line end; n counts from 1, and newline tells whether a line
  // end followed it. A comment line or one that cannot be converted adds nothing to the output.
  void Line(const std::string& raw, int n, bool newline) {
    if (IsCommentLine(raw)) return;
    std::string sjis;
    size_t bad = 0;
    if (!converter_.ToSjis(raw, &sjis, &bad)) {
      // ToSjis fails both for broken UTF-8 and for a sound character that Shift-JIS lacks. A
      // sequence length of 0 tells the first case, and only in the second can the character itself
      // be quoted.
      if (Utf8SequenceLength(raw, bad) == 0) {
        Error(n, "the text is not UTF-8 (byte " + Hex(raw[bad]) + " at column " +
                     std::to_string(bad + 1) + ")");
      } else {
        const std::string ch = raw.substr(bad, Utf8SequenceLength(raw, bad));
        Error(n, "'" + ch + "' (" + CodePointName(raw, bad) + ") has no Shift-JIS form");
      }
      return;
    }
    // Appended before the checks below, so a line with errors still counts towards the buffer size
    // and stays in the partial result.
    Append(sjis, newline, n);
    if (!sjis.empty() && sjis[0] == '#') {
      Header(sjis, n);
      return;
    }
    // Before the first event only empty lines or spaces pass. After a malformed event line the
    // number is kMalformedEvent, so the lines below it are still scanned instead of each being
    // reported as outside an event.
    if (event_.number == kNoEvent) {
      if (sjis.find_first_not_of(' ') != std::string::npos) {
        Error(n, "text outside an event: events start with a line such as #0100");
      }
      return;
    }
    Scan(sjis, n);
  }

  void Finish(ScriptToolMessages* messages) {
    // The last event has no following header to close it, and its warning must be in the list
    // before the sort below.
    CloseEvent(true);
    for (const Jump& j : jumps_) {
      if (HasOwnEvent(j.event) || HasHeadEvent(j.event)) continue;
      std::string where = head_ ? "neither in this file nor in " + head_name_ : "not in this file";
      Error(j.line, std::string(j.command->name) + " jumps to event " + EventName(j.event) +
                        ", which is " + where);
    }
    if (over_line_ > 0) {
      std::string what =
          "the script text is over " + std::to_string(kScriptBufferSize - 1) + " bytes here";
      if (head_) what += " counting " + head_name_ + " (" + std::to_string(base_size_) + ")";
      Error(over_line_, what + "; the game's script buffer holds " +
                            std::to_string(kScriptBufferSize) + " bytes with the terminating zero");
    }
    // The sort is stable so that several problems on one line stay in the order they were found.
    std::stable_sort(errors_.begin(), errors_.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    std::stable_sort(warnings_.begin(), warnings_.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    for (const Diagnostic& d : errors_) messages->errors.push_back(Where(d.line) + d.text);
    if (Full()) messages->errors.push_back(file_ + ": too many errors, stopped reading");
    for (const Diagnostic& d : warnings_) messages->warnings.push_back(Where(d.line) + d.text);
  }

  bool Failed() const { return !errors_.empty(); }

 private:
  std::string Where(int line) const { return file_ + ":" + std::to_string(line) + ": "; }
  void Error(int line, std::string text) { errors_.push_back({line, std::move(text)}); }
  void Warn(int line, std::string text) { warnings_.push_back({line, std::move(text)}); }

  // A last source line without a line end gets no CR LF, so the output ends as the source does.
  // For example, "#0100" adds 7 bytes with a line end and 5 without.
  void Append(const std::string& sjis, bool newline, int n) {
    out_->text.insert(out_->text.end(), sjis.begin(), sjis.end());
    if (newline) {
      out_->text.push_back('\r');
      out_->text.push_back('\n');
    }
    // Only the first line that crosses the limit is remembered. The sum includes the head's text,
    // which takes up the same buffer, and 1 for the terminating zero.
    if (over_line_ == 0 && base_size_ + out_->text.size() + 1 > kScriptBufferSize) over_line_ = n;
  }

  bool HasOwnEvent(int number) const {
    for (const CompiledEvent& e : out_->events) {
      if (e.number == number) return true;
    }
    return false;
  }
  const CompiledEvent* FindHeadEvent(int number) const {
    if (!head_) return nullptr;
    for (const CompiledEvent& e : head_->events) {
      if (e.number == number) return &e;
    }
    return nullptr;
  }
  bool HasHeadEvent(int number) const { return FindHeadEvent(number) != nullptr; }

  // An event the interpreter can run off the end of reads on into whatever follows.
  void CloseEvent(bool at_end) {
    if (event_.number < 0) return;  // none yet, or its line was already reported
    // Only the last fully read command decides: it must be flagged as leaving the event or be the
    // endless wait. An event with no command at all is warned about too.
    if (!event_.lastWaitsForever &&
        (!event_.last || !(event_.last->flags & ScriptCmdLeavesEvent))) {
      Warn(event_.line, "event " + EventName(event_.number) +
                            " does not end with <END or a jump; reading runs on " +
                            (at_end ? "past the end of the file" : "into the next event"));
    }
  }

  void Header(const std::string& s, int n) {
    // The length test rejects anything after the digits: "#0100" gives 100, while "#0100 " with a
    // trailing space has size 6 and gives -1.
    const int number = s.size() == 5 ? ReadDigits(s, 1) : -1;
    // Must run before event_ is replaced below, as it judges the event that ends here.
    CloseEvent(false);
    if (number < 0) {
      Error(n, "an event line is '#' and four digits, such as #0100, and nothing else");
      event_ = OpenEvent{kMalformedEvent, n, nullptr};
      return;
    }
    // Set before the checks that may reject the number, so the body below is scanned and its
    // ending judged under this number either way. Only an accepted event reaches out_->events,
    // which keeps that list ascending and free of duplicates.
    event_ = OpenEvent{number, n, nullptr};
    if (const CompiledEvent* e = FindHeadEvent(number)) {
      Error(n, "event " + EventName(number) + " is also in " + head_name_ + " (line " +
                   std::to_string(e->line) + ")");
      return;
    }
    // A number equal to the head's last event was caught above. With head events 0001 and 0050,
    // event 0030 is rejected here and 0100 passes.
    if (head_ && number < head_last_) {
      Error(n, "event " + EventName(number) + " is below " + head_name_ + "'s last event " +
                   EventName(head_last_) +
                   ": the event lookup stops at the first larger number and never reaches it");
      return;
    }
    // Duplicates are looked for before the order is checked, to give the more exact message: after
    // 0100 and 0200, another 0100 is a duplicate, while 0150 is out of order.
    for (const CompiledEvent& e : out_->events) {
      if (e.number == number) {
        Error(n, "event " + EventName(number) + " is already defined at line " +
                     std::to_string(e.line));
        return;
      }
    }
    if (!out_->events.empty() && number < out_->events.back().number) {
      Error(n, "event " + EventName(number) + " comes after " +
                   EventName(out_->events.back().number) +
                   ": events must be in ascending order, or the event lookup never reaches it");
      return;
    }
    out_->events.push_back({number, n});
  }

  // Checks one converted line that is not an event header. Each branch moves i forward, and
  // Command returns a position past the '<', so the loop ends.
  void Scan(const std::string& s, int n) {
    size_t i = 0;
    while (i < s.size() && !Full()) {
      const uint8_t c = s[i];
      if (c == '<') {
        i = Command(s, i, n);
      } else if (c == '#') {
        Error(n, "'#' may only start an event line; the event lookup would take it for one");
        ++i;
      } else if (c < 0x20 || c == 0x7F) {
        Error(n, "control character " + Hex(c) + " in the text");
        ++i;
      } else if (c >= 0x80) {
        // Both bytes are skipped together, or the second would be judged as a character of its
        // own: in 0x82 0xA0, the 0xA0 would be reported as a one-byte character.
        if (IsSjisLead(c) && i + 1 < s.size()) {
          i += 2;
        } else {
          std::string shown;
          size_t bad;
          if (!converter_.ToUtf8(s.substr(i, 1), &shown, &bad)) shown = Hex(c);
          Error(n, "'" + shown +
                       "' is a one-byte character with the top bit set, which the text box "
                       "takes for the first half of a two-byte one; use its full-width form");
          ++i;
        }
      } else {
        ++i;
      }
    }
  }

  // Makes a piece of a line printable in a message. A piece cut at a fixed length may end in half
  // of a two-byte character and fail to convert; it is then shown byte by byte, so 'a' and 0x82
  // become "a\x82".
  std::string Shown(const std::string& bytes) {
    std::string text;
    size_t bad;
    if (converter_.ToUtf8(bytes, &text, &bad)) return text;
    // The failed conversion may have left the part before the bad byte in text.
    text.clear();
    for (uint8_t c : bytes)
      text += (c >= 0x20 && c < 0x7F) ? std::string(1, c) : "\\x" + Hex(c).substr(2);
    return text;
  }

  // Suggests commands that differ in one character or only in case. Against <END, "ENF" matches in
  // two places, and "end" matches in all three once folded to capitals.
  void UnknownCommand(const std::string& name, int n) {
    std::string text = "unknown command <" + Shown(name);
    std::string guesses;
    for (const ScriptCommand& c : kScriptCommands) {
      int same = 0, same_folded = 0;
      for (int k = 0; k < 3; ++k) {
        // Table names include the '<', hence the offset of one; name does not.
        const char a = name[k], b = c.name[k + 1];
        same += a == b;
        same_folded += (a >= 'a' && a <= 'z' ? a - 32 : a) == b;
      }
      if (same == 2 || same_folded == 3)
        guesses += std::string(guesses.empty() ? "" : " or ") + c.name;
    }
    if (!guesses.empty()) text += "; did you mean " + guesses + "?";
    Error(n, text);
  }

  std::string Signature(const ScriptCommand& c) const {
    if (c.argCount == 0) return std::string(c.name) + " takes no arguments";
    std::string text = std::string(c.name) + " takes " + std::to_string(c.argCount) +
                       (c.argCount == 1 ? " argument (" : " arguments (");
    for (int a = 0; a < c.argCount; ++a) {
      text += std::string(a ? ":" : "") + GetScriptArgInfo(c.args[a]).name;
    }
    return text + ")";
  }

  void CountError(const ScriptCommand& c, int found, int n) {
    Error(n, Signature(c) + ", found " + std::to_string(found) +
                 "; arguments are four digits each, separated by ':'");
  }

  // Checks the command at s[i] ('<'); returns where scanning goes on.
  size_t Command(const std::string& s, size_t i, int n) {
    // With fewer than three characters after the '<' there is no name to look up, and the rest of
    // the line is given up.
    if (i + 4 > s.size()) {
      Error(n, "'<' starts a command, which is '<' and three characters: found \"" +
                   Shown(s.substr(i)) + "\"");
      return s.size();
    }
    const std::string name = s.substr(i + 1, 3);
    const ScriptCommand* c = FindScriptCommand(name);
    if (!c) {
      UnknownCommand(name, n);
      // Only the name is skipped; numbers behind an unknown command are then passed over as plain
      // text.
      return i + 4;
    }
    size_t pos = i + 4;
    int first_value = -1;
    // Reads exactly as many arguments as the command table asks for. The first follows the name
    // directly, later ones need a ':' before them. A missing one ends the command with a count
    // error, so "0100" where two are needed reports 1 found.
    for (int a = 0; a < c->argCount; ++a) {
      if (a > 0) {
        if (pos >= s.size() || s[pos] != ':') {
          CountError(*c, a, n);
          return pos;
        }
        ++pos;
      } else if (pos >= s.size() || !IsDigit(s[pos])) {
        CountError(*c, 0, n);
        return pos;
      }
      const ScriptArgInfo& info = GetScriptArgInfo(c->args[a]);
      const int value = ReadDigits(s, pos);
      if (value < 0) {
        Error(n, "malformed number \"" + Shown(s.substr(pos, 4)) + "\" for the " + info.name +
                     " of " + c->name + ": numbers are four digits");
        return pos;
      }
      // An out-of-range value is reported without returning: its four digits were read, so the
      // position is still right for the next argument.
      if (value < info.min || value > info.max) {
        char range[32];
        std::snprintf(range, sizeof range, "%d to %d", info.min, info.max);
        Error(n, std::string(c->name) + " " + info.name + " " + s.substr(pos, 4) +
                     " is out of range (" + range + ")");
      }
      if (c->args[a] == ArgEvent) jumps_.push_back({value, n, c});
      if (a == 0) first_value = value;
      pos += 4;
    }
    // Counts surplus arguments so that one error can give the full number. For a command taking
    // one argument, "0100:0200:03" leaves ":0200:03", which counts 2 extra and reports 3 found. A
    // ':' without a digit after it is ordinary text.
    int extra = 0;
    while (pos + 1 < s.size() && s[pos] == ':' && IsDigit(s[pos + 1])) {
      ++extra;
      ++pos;
      for (int k = 0; k < 4 && pos < s.size() && IsDigit(s[pos]); ++k) ++pos;
    }
    if (extra > 0) CountError(*c, c->argCount + extra, n);
    // The early returns above skip this, so a command whose arguments could not be read does not
    // count as the event's last.
    event_.last = c;
    event_.lastWaitsForever = c->id == CmdWait && first_value == 9999;
    return pos;
  }

  std::string file_;
  const CompiledScript* head_;
  CompiledScript* out_;
  std::string head_name_;
  // Stays -1 without a head, which is below any event number.
  int head_last_ = -1;
  size_t base_size_ = 0;
  // Source lines count from 1, so 0 means the limit has not been crossed.
  int over_line_ = 0;
  OpenEvent event_;
  std::vector<Jump> jumps_;
  std::vector<Diagnostic> errors_;
  std::vector<Diagnostic> warnings_;
  SjisConverter converter_;
};

bool HasTscExtension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  // tolower is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast to unsigned char.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".tsc";
}

// Writes beside the target and renames over it, so a failed write leaves the old file whole.
}  // namespace

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  // For an empty file this inserts nothing and sets the fail state of ss, not of in, so the result
  // is an empty string and true.
  ss << in.rdbuf();
  *bytes = ss.str();
  return !in.bad();
}

bool WriteFileWhole(const std::string& path, const void* data, size_t size) {
  // Kept in the target's own directory so that the rename stays within one file system.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closed by hand because buffered bytes may be written only now; a failure such as a full disk
    // then shows in the stream state before the old file is replaced.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  // With an error_code, rename reports failure without throwing, so the temporary file can be
  // removed here.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::remove(temp.c_str());
  return !ec;
}

bool CompileScript(const std::string& source, const std::string& file, const CompiledScript* head,
                   CompiledScript* out, ScriptToolMessages* messages) {
  Compiler compiler(file, head, out);
  size_t start = 0;
  // A byte-order mark is not part of the text.
  if (source.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  int line = 1;
  while (start < source.size() && !compiler.Full()) {
    size_t end = source.find('\n', start);
    const bool newline = end != std::string::npos;
    if (!newline) end = source.size();
    // One CR before the LF is dropped, so sources with LF or CR LF line ends compile to the same
    // text.
    size_t stop = end;
    if (stop > start && source[stop - 1] == '\r') --stop;
    compiler.Line(source.substr(start, stop - start), line, newline);
    start = end + 1;
    ++line;
  }
  // Runs even when reading stopped early, since Finish is what hands the collected messages to the
  // caller.
  compiler.Finish(messages);
  return !compiler.Failed();
}

std::vector<uint8_t> ScrambleScriptText(const std::vector<uint8_t>& text) {
  std::vector<uint8_t> bytes = text;
  ScrambleScript(bytes.data(), bytes.size());
  return bytes;
}

// Works line by line, and on failure source holds the lines converted before the bad one.
bool UnscrambleScript(const uint8_t* data, size_t size, const std::string& file,
                      std::string* source, std::string* error) {
  std::vector<uint8_t> text(data, data + size);
  DescrambleScript(text.data(), text.size());
  SjisConverter converter;
  source->clear();
  auto fail = [&](int line, const std::string& why) {
    *error = file + ":" + std::to_string(line) + ": " + why;
    return false;
  };
  size_t i = 0;
  int line = 1;
  while (i < text.size()) {
    const size_t start = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n' && text[i] != 0) ++i;
    const std::string sjis(text.begin() + start, text.begin() + i);
    std::string utf8, back;
    size_t bad = 0;
    if (!converter.ToUtf8(sjis, &utf8, &bad)) {
      return fail(line, "byte " + Hex(sjis[bad]) + " at column " + std::to_string(bad + 1) +
                            " is not Shift-JIS text");
    }
    // Code page 932 has two codes for some characters, and converting back yields only one of
    // them. Comparing with the original bytes catches the other, which a recompile would silently
    // change.
    if (!converter.ToSjis(utf8, &back, &bad) || back != sjis) {
      // Find the character that comes back in another form.
      for (size_t k = 0; k < sjis.size();) {
        const size_t len = IsSjisLead(sjis[k]) && k + 1 < sjis.size() ? 2 : 1;
        const std::string one = sjis.substr(k, len);
        std::string u, b;
        if (converter.ToUtf8(one, &u, &bad) && (!converter.ToSjis(u, &b, &bad) || b != one)) {
          std::string codes = Hex(one[0]);
          if (len == 2) codes += Hex(one[1]).substr(2);
          return fail(line, "the character " + codes + " ('" + u +
                                "') has a second Shift-JIS form; compiled again it would "
                                "become the other");
        }
        k += len;
      }
      return fail(line, "the text does not convert back to the same Shift-JIS bytes");
    }
    if (IsCommentLine(utf8))
      return fail(line, "a text line starting with // would read back as a comment");
    source->append(utf8);
    // Text ending without a line end is accepted, and the source then has none either, so
    // compiling it adds no CR LF.
    if (i == text.size()) break;
    if (text[i] == 0) return fail(line, "a zero byte in the text");
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
      return fail(line, "a line end that is not CR LF");
    }
    source->push_back('\n');
    i += 2;
    ++line;
  }
  return true;
}

bool LoadHeadScript(const std::string& path, CompiledScript* head, ScriptToolMessages* messages) {
  std::string bytes, source, error;
  if (!ReadFile(path, &bytes)) {
    messages->errors.push_back(path + ": cannot be opened");
    return false;
  }
  if (HasTscExtension(path)) {
    if (!UnscrambleScript(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path,
                          &source, &error)) {
      messages->errors.push_back(error);
      return false;
    }
  } else {
    source = std::move(bytes);
  }
  ScriptToolMessages own;
  // The head is compiled without a head of its own. Any error in it stops the caller, because
  // jumps cannot be checked against an incomplete list of events.
  const bool ok = CompileScript(source, path, nullptr, head, &own);
  // The head's own warnings belong to its own compilation, not to the scripts checked against it.
  messages->errors.insert(messages->errors.end(), own.errors.begin(), own.errors.end());
  return ok;
}

bool CompileScriptFile(const std::string& input, const std::string& output,
                       const std::string& head_path, ScriptToolMessages* messages) {
  CompiledScript head;
  if (!head_path.empty() && !LoadHeadScript(head_path, &head, messages)) return false;
  std::string source;
  if (!ReadFile(input, &source)) {
    messages->errors.push_back(input + ": cannot be opened");
    return false;
  }
  CompiledScript compiled;
  // An empty head path passes null rather than the empty head, so messages do not mention a head
  // and no order is checked against one.
  if (!CompileScript(source, input, head_path.empty() ? nullptr : &head, &compiled, messages)) {
    return false;
  }
  const std::vector<uint8_t> bytes = ScrambleScriptText(compiled.text);
  if (!WriteFileWhole(output, bytes.data(), bytes.size())) {
    messages->errors.push_back(output + ": cannot be written");
    return false;
  }
  return true;
}

bool UnscrambleScriptFile(const std::string& input, const std::string& output, std::string* error) {
  std::string bytes, source;
  if (!ReadFile(input, &bytes)) {
    *error = input + ": cannot be opened";
    return false;
  }
  if (!UnscrambleScript(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), input,
                        &source, error)) {
    return false;
  }
  if (output == "-") {
    std::fwrite(source.data(), 1, source.size(), stdout);
    return std::fflush(stdout) == 0;
  }
  if (!WriteFileWhole(output, source.data(), source.size())) {
    *error = output + ": cannot be written";
    return false;
  }
  return true;
}

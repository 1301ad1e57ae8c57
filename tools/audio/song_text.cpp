/*
 * Translates songs between a text notation and the binary song format. To compile, the text is cut
 * into words with line numbers, a single pass turns headings and track bodies into notes at
 * absolute steps, and the bytes are written once the whole song has passed its checks. Reading
 * back goes the other way, from checked bytes to notes to words. Both directions track a cursor, a
 * volume and a pan from the same starting values, and must keep doing so, because the text leaves
 * out whatever has not changed.
 */
#include "audio/song_text.h"

// GCC 12 reports a false -Wrestrict overlap inside its own inlined std::string code here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>

#include "audio/song_format.h"

namespace {

// Volume and pan of a track that sets none. SongToText omits "v" and "p" while they match these,
// so text already read back changes meaning if they change.
constexpr int kDefaultVolume = 200;
constexpr int kDefaultPan = 6;
constexpr int kMaxRepeat = 4096;
// Bounds the recursion of Body, which calls itself for each open repeat.
constexpr int kMaxNesting = 16;

// The line serves error messages and also tells TrackLine where a track's options end, since
// newlines are not kept as tokens.
struct Token {
  std::string text;
  int line;
};

std::vector<Token> Tokenize(const std::string& text) {
  std::vector<Token> tokens;
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '{' || c == '}') {
      // Braces stand alone even without spaces: "repeat 2{C4/4}" gives "repeat", "2", "{", "C4/4"
      // and "}".
      tokens.push_back({std::string(1, c), line});
      ++i;
    } else {
      size_t j = i;
      // '#' starts a comment only where a word would start, so "F#3" is a note.
      while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) &&
             text[j] != '{' && text[j] != '}') {
        ++j;
      }
      tokens.push_back({text.substr(i, j - i), line});
      i = j;
    }
  }
  return tokens;
}

// A whole decimal number in [lo, hi].
bool ParseInt(const std::string& s, long lo, long hi, long* out) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  // Ten digits are enough for INT32_MAX, 2147483647, the largest limit a caller passes. A lone
  // minus sign is refused here too.
  if (i == s.size() || s.size() - i > 10) return false;
  for (size_t k = i; k < s.size(); ++k) {
    // Checked by hand because strtol would also take leading spaces, a plus sign or trailing
    // letters.
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  }
  const long v = std::strtol(s.c_str(), nullptr, 10);
  if (v < lo || v > hi) return false;
  *out = v;
  return true;
}

// "C4", "F#3", "Bb5", "k37" or "~" (255).
bool ParseKey(const std::string& s, int* key) {
  if (s == "~") {
    *key = kSongNoChange;
    return true;
  }
  if (s.size() >= 2 && s[0] == 'k') {
    long v;
    if (!ParseInt(s.substr(1), 0, kSongKeyCount - 1, &v)) return false;
    *key = static_cast<int>(v);
    return true;
  }
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return false;
  // Semitones count up from C, so F#3 is 3 * 12 + 5 + 1 = 42 and Bb5 is 5 * 12 + 11 - 1 = 70.
  int semi = kSemitone[s[0] - 'A'];
  size_t i = 1;
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
    semi += s[i] == '#' ? 1 : -1;
    ++i;
  }
  // Exactly one octave digit must end the word, so "C" and "C10" both fail.
  if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  const int k = (s[i] - '0') * 12 + semi;
  // An accidental may cross an octave: Cb4 is 47, the same key as B3. Cb0 would be -1 and B#7
  // would be 96, and both are refused.
  if (k < 0 || k >= kSongKeyCount) return false;
  *key = k;
  return true;
}

// State of one track while its body is read. The cursor is the step where the next note goes;
// volume and pan apply to later notes until changed, and carry on through repeats.
struct TrackBuild {
  bool declared = false;
  int line = 0;  // where the track is declared
  // The note count in here stays 0; Run writes the size of notes instead.
  SongTrackInfo info = {kNeutralFineTune, 0, 0, 0};
  std::vector<SongNote> notes;
  long cursor = 0;
  int volume = kDefaultVolume;
  int pan = kDefaultPan;
};

// A recursive parser over the token list, used for one song. Its parsing methods advance pos_ and
// return false once Fail has stored a message; callers pass the false up unchanged, so the first
// error is the one reported.
class Compiler {
 public:
  Compiler(const std::string& file, std::vector<Token> tokens)
      : file_(file), t_(std::move(tokens)) {}

  bool Run(std::vector<uint8_t>* out, std::string* error);

 private:
  // Returns false so that a caller can store the message and leave in one statement.
  bool Fail(int line, const std::string& what) {
    error_ = file_ + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  // Past the end it gives the last token's line, so an error about something absent still points
  // into the text; an empty text gives 1.
  int Line() const { return pos_ < t_.size() ? t_[pos_].line : (t_.empty() ? 1 : t_.back().line); }
  bool Next(std::string* s) {
    if (pos_ >= t_.size()) return false;
    *s = t_[pos_++].text;
    return true;
  }
  bool NumberArg(const char* what, long lo, long hi, long* v) {
    std::string s;
    // Taken before Next moves on, so the message names the line of the bad word and not of the one
    // after it.
    const int line = Line();
    if (!Next(&s) || !ParseInt(s, lo, hi, v)) {
      return Fail(line, std::string(what) + " needs a number from " + std::to_string(lo) + " to " +
                            std::to_string(hi));
    }
    return true;
  }
  bool Header(const std::string& word, int line);
  bool TrackLine(int line);
  // Runs the track body from pos_ until a "track" or the end (or the matching "}" when
  // nested), `depth` braces deep.
  bool Body(int depth);
  bool Note(const std::string& word, int line);

  std::string file_;
  std::vector<Token> t_;
  size_t pos_ = 0;
  std::string error_;
  int version_ = 2;
  // -1 means no step time was given; a given one is at least 1.
  long step_ = -1;
  long grid_[2] = {4, 4};
  bool loop_given_ = false;
  long loop_[2] = {0, 0};
  TrackBuild tracks_[kSongTrackCount];
  // Null until the first "track", which is how Header knows a heading comes too late. Body and
  // Note need it set.
  TrackBuild* track_ = nullptr;
  bool noloop_used_ = false;
  int noloop_line_ = 0;
};

bool Compiler::Header(const std::string& word, int line) {
  // A heading given again before the first track replaces the earlier value.
  if (track_ != nullptr) return Fail(line, "\"" + word + "\" belongs before the first track");
  long v;
  if (word == "org") {
    if (!NumberArg("org", 1, 2, &v)) return false;
    version_ = static_cast<int>(v);
  } else if (word == "step") {
    if (!NumberArg("step", 1, 65535, &step_)) return false;
  } else if (word == "grid") {
    if (!NumberArg("grid", 0, 255, &grid_[0]) || !NumberArg("grid", 0, 255, &grid_[1]))
      return false;
  } else if (word == "loop") {
    if (!NumberArg("loop", 0, INT32_MAX, &loop_[0]) ||
        !NumberArg("loop", 0, INT32_MAX, &loop_[1])) {
      return false;
    }
    if (loop_[1] <= loop_[0]) return Fail(line, "the loop must end after it starts");
    loop_given_ = true;
  }
  return true;
}

bool Compiler::TrackLine(int line) {
  long n;
  if (!NumberArg("track", 0, kSongTrackCount - 1, &n)) return false;
  TrackBuild& tb = tracks_[n];
  if (tb.declared) return Fail(line, "track " + std::to_string(n) + " is given twice");
  tb.declared = true;
  tb.line = line;
  track_ = &tb;
  // Options count only on the line of "track" itself. The first other word ends them and is left
  // for Body, so "track 0 wave 5 C4/4" starts the notes on the same line.
  while (pos_ < t_.size() && t_[pos_].line == line) {
    std::string w = t_[pos_].text;
    long v;
    if (w == "wave") {
      ++pos_;
      if (!NumberArg("wave", 0, 99, &v)) return false;
      tb.info.instrument = static_cast<uint8_t>(v);
    } else if (w == "tune") {
      ++pos_;
      if (!NumberArg("tune", 0, 65535, &v)) return false;
      tb.info.fine_tune = static_cast<uint16_t>(v);
    } else if (w == "noloop") {
      ++pos_;
      tb.info.no_loop = 1;
      noloop_used_ = true;
      noloop_line_ = line;
    } else {
      break;
    }
  }
  return true;
}

// Reads NAME/STEPS or NAME/STEPS/LENGTH. "C4/4/2" sounds with length 2 and moves the cursor 4
// steps; "r/4" only moves the cursor.
bool Compiler::Note(const std::string& word, int line) {
  TrackBuild& tb = *track_;
  const size_t slash = word.find('/');
  if (slash == std::string::npos)
    return Fail(line, "\"" + word + "\" is not a note, a rest or a command");
  const std::string name = word.substr(0, slash);
  std::string rest = word.substr(slash + 1);
  std::string len_text;
  const size_t slash2 = rest.find('/');
  if (slash2 != std::string::npos) {
    len_text = rest.substr(slash2 + 1);
    rest = rest.substr(0, slash2);
  }
  long advance;
  if (!ParseInt(rest, 0, INT32_MAX, &advance))
    return Fail(line, "\"" + word + "\": the steps after / must be a number");
  if (name == "r") {
    if (!len_text.empty()) return Fail(line, "a rest has no length");
    tb.cursor += advance;
    return true;
  }
  int key;
  if (!ParseKey(name, &key)) {
    return Fail(line,
                "\"" + name + "\" is not a note (C4, F#3, Bb5, k37 for key 37 of 0-95, or ~)");
  }
  // A length is stored in one byte, so "C4/300" moves on 300 steps but gets length 255.
  long length = advance > 255 ? 255 : advance;
  if (!len_text.empty() && !ParseInt(len_text, 0, 255, &length)) {
    return Fail(line, "\"" + word + "\": the length must be a number from 0 to 255");
  }
  // Positions must strictly rise. "C4/0" leaves the cursor on its own step, so a note right after
  // it fails unless a rest or "at" moves on first.
  if (!tb.notes.empty() && tb.cursor <= tb.notes.back().position) {
    return Fail(line, "notes of a track must move forward: step " + std::to_string(tb.cursor) +
                          " is not after the previous note's step " +
                          std::to_string(tb.notes.back().position));
  }
  if (tb.cursor > INT32_MAX) return Fail(line, "the song runs past the last step a song can have");
  if (tb.notes.size() >= kMaxTrackNotes) return Fail(line, "a track holds at most 4096 notes");
  // The casts lose nothing: key, length, volume and pan have each been limited to 0-255 by now.
  tb.notes.push_back({static_cast<int32_t>(tb.cursor), static_cast<uint8_t>(key),
                      static_cast<uint8_t>(length), static_cast<uint8_t>(tb.volume),
                      static_cast<uint8_t>(tb.pan)});
  tb.cursor += advance;
  return true;
}

bool Compiler::Body(int depth) {
  while (pos_ < t_.size()) {
    const int line = t_[pos_].line;
    const std::string w = t_[pos_].text;
    // Looked at before pos_ moves, so "track" stays in place for Run to read as the next heading.
    if (w == "track") {
      if (depth > 0) return Fail(line, "a repeat is not closed before the next track");
      return true;
    }
    ++pos_;
    TrackBuild& tb = *track_;
    long v;
    if (w == "}") {
      if (depth == 0) return Fail(line, "\"}\" closes no repeat");
      return true;
    } else if (w == "{") {
      return Fail(line, "\"{\" must follow \"repeat N\"");
    } else if (w == "at") {
      if (!NumberArg("at", 0, INT32_MAX, &v)) return false;
      // "at" may go back over rests but not to the last note. With that note at step 8 and the
      // cursor at 12, "at 9" is accepted and "at 8" is not.
      if (!tb.notes.empty() && v <= tb.notes.back().position) {
        return Fail(line, "at " + std::to_string(v) + " goes back before the previous note");
      }
      tb.cursor = v;
    } else if (w == "repeat") {
      if (!NumberArg("repeat", 1, kMaxRepeat, &v)) return false;
      if (pos_ >= t_.size() || t_[pos_].text != "{")
        return Fail(line, "\"repeat N\" must be followed by \"{\"");
      // Depth starts at 0, so 16 repeats inside one another are accepted and a 17th is refused.
      if (depth + 1 > kMaxNesting) return Fail(line, "repeats are nested too deeply");
      ++pos_;
      const size_t start = pos_;
      // Each pass reads the same tokens again while the cursor, volume and pan carry on, so
      // "repeat 2 { C4/4 }" from step 0 puts notes at 0 and 4. An "at" before a note inside the
      // braces fails on the second pass, as its step is no longer ahead. N is at least 1, so pos_
      // ends behind the closing brace.
      for (long k = 0; k < v; ++k) {
        pos_ = start;
        if (!Body(depth + 1)) return false;
        if (pos_ == 0 || pos_ > t_.size() || t_[pos_ - 1].text != "}") {
          return Fail(line, "this repeat is never closed with \"}\"");
        }
      }
    } else if ((w[0] == 'v' || w[0] == 'p') && w.size() > 1 && w.find('/') == std::string::npos &&
               (w[1] == '-' || std::isdigit(static_cast<unsigned char>(w[1])))) {
      const bool vol = w[0] == 'v';
      int value = kSongNoChange;
      if (w.substr(1) != "-") {
        // Volume stops at 254 because 255 is the value for no change, which is written "v-".
        if (!ParseInt(w.substr(1), 0, vol ? 254 : kSongPanCount - 1, &v)) {
          return Fail(line, vol ? "a volume is 0-254 or v-" : "a pan is 0-12 or p-");
        }
        value = static_cast<int>(v);
      }
      (vol ? tb.volume : tb.pan) = value;
    } else if (w == "org" || w == "step" || w == "grid" || w == "loop") {
      // Caught here so that a misplaced heading gets this message and not the one for an unknown
      // note.
      return Fail(line, "\"" + w + "\" belongs before the first track");
    } else if (!Note(w, line)) {
      return false;
    }
  }
  if (depth > 0) return Fail(Line(), "a repeat is never closed with \"}\"");
  return true;
}

// Reads headings and tracks, then makes the checks that need the whole song, fills in a default
// loop, closes the tracks and writes the bytes.
bool Compiler::Run(std::vector<uint8_t>* out, std::string* error) {
  while (pos_ < t_.size()) {
    const int line = t_[pos_].line;
    const std::string w = t_[pos_++].text;
    bool ok;
    if (w == "org" || w == "step" || w == "grid" || w == "loop") {
      ok = Header(w, line);
    } else if (w == "track") {
      // Body stops at the next "track" or the end of the text, so this loop goes on with the
      // following heading.
      ok = TrackLine(line) && Body(0);
    } else {
      ok = Fail(line, "\"" + w + "\" is not a heading (org, step, grid, loop or track)");
    }
    if (!ok) {
      *error = error_;
      return false;
    }
  }
  if (step_ < 0) {
    *error = file_ + ":1: the song needs a step time (\"step MILLISECONDS\")";
    return false;
  }
  if (noloop_used_ && version_ < 2) {
    *error = file_ + ":" + std::to_string(noloop_line_) + ": \"noloop\" needs \"org 2\"";
    return false;
  }
  long end = 0;
  // The cursor counts, not the last note, so rests at the end of the longest track lengthen the
  // default loop.
  for (const TrackBuild& tb : tracks_) end = std::max(end, tb.cursor);
  if (!loop_given_) {
    loop_[0] = 0;
    // A song with no steps still gets a loop from 0 to 1, keeping the end after the start.
    loop_[1] = end > 0 ? end : 1;
  }
  // The sequencer applies a note's volume only while its track has an entry still to come, so
  // a track that ends on a note is closed with an entry that changes nothing.
  for (TrackBuild& tb : tracks_) {
    // A track already ending on "~" needs nothing more. This also lets text read back from a song
    // compile again without a second closing entry.
    if (tb.notes.empty() || tb.notes.back().key == kSongNoChange) continue;
    // At the track's end, or just after its last note when the end lies past the last step.
    const long after = tb.notes.back().position + 1L;
    // "C4/4" at step 0 leaves the cursor at 4, so the entry goes to 4. "C4/0" leaves it at 0, and
    // the entry goes to 1 to stay behind the note.
    const long at = tb.cursor <= INT32_MAX ? std::max<long>(tb.cursor, after) : after;
    const std::string where = file_ + ":" + std::to_string(tb.line) + ": ";
    if (tb.notes.size() >= kMaxTrackNotes) {
      *error = where + "a track holds at most 4096 notes, and one that ends on a note needs " +
               "one more entry after it";
      return false;
    }
    if (at > INT32_MAX) {
      *error = where + "the song runs past the last step a song can have";
      return false;
    }
    tb.notes.push_back({static_cast<int32_t>(at), kSongNoChange, 0, kSongNoChange, kSongNoChange});
  }

  // Touched only after the checks above, so a failed compile leaves the caller's bytes alone.
  std::vector<uint8_t>& o = *out;
  o.clear();
  const char* magic = version_ == 1 ? "Org-01" : "Org-02";
  // Six characters, without the terminating zero.
  o.insert(o.end(), magic, magic + 6);
  // Numbers are stored low byte first: 0x1234 becomes 34 12.
  auto u16 = [&](uint32_t v) {
    o.push_back(v & 0xFF);
    o.push_back((v >> 8) & 0xFF);
  };
  auto i32 = [&](int64_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) o.push_back((u >> (8 * k)) & 0xFF);
  };
  u16(static_cast<uint32_t>(step_));
  o.push_back(static_cast<uint8_t>(grid_[0]));
  o.push_back(static_cast<uint8_t>(grid_[1]));
  i32(loop_[0]);
  i32(loop_[1]);
  // The headers of all tracks come first, unused ones included, and hold the counts a reader needs
  // to find the notes behind them.
  for (const TrackBuild& tb : tracks_) {
    u16(tb.info.fine_tune);
    o.push_back(tb.info.instrument);
    o.push_back(tb.info.no_loop);
    u16(static_cast<uint32_t>(tb.notes.size()));
  }
  for (const TrackBuild& tb : tracks_) {
    // A track's notes are stored by field, not by note. Two notes take 8 bytes of positions, then
    // 2 bytes each of keys, lengths, volumes and pans.
    for (const SongNote& n : tb.notes) i32(n.position);
    for (const SongNote& n : tb.notes) o.push_back(n.key);
    for (const SongNote& n : tb.notes) o.push_back(n.length);
    for (const SongNote& n : tb.notes) o.push_back(n.volume);
    for (const SongNote& n : tb.notes) o.push_back(n.pan);
  }
  return true;
}

}  // namespace

std::string KeyName(int key) {
  static const char* const kNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                         "F#", "G",  "G#", "A",  "A#", "B"};
  std::string name;
  if (key < 0 || key >= kSongKeyCount) {
    name = "k";
    name.append(std::to_string(key));
  } else {
    // The reverse of ParseKey: 42 is 42 % 12 = 6, "F#", and octave 42 / 12 = 3. Only sharps are
    // written, so Bb5 comes back as A#5, the same key 70.
    name = kNames[key % 12];
    name.append(std::to_string(key / 12));
  }
  return name;
}

bool CompileSongText(const std::string& text, const std::string& file, std::vector<uint8_t>* out,
                     std::string* error) {
  Compiler c(file, Tokenize(text));
  return c.Run(out, error);
}

bool SongToText(const uint8_t* data, size_t size, std::string* out, std::string* error) {
  SongHeader h;
  const char* why = nullptr;
  // Must come before ReadSongNotes, which is given no size to check against.
  if (!CheckSong(data, size, &h, &why)) {
    *error = why;
    return false;
  }
  // Left uninitialised: only the notes the song has are written and read.
  std::unique_ptr<SongNote[][kMaxTrackNotes]> notes(new SongNote[kSongTrackCount][kMaxTrackNotes]);
  ReadSongNotes(data, h, notes.get());

  std::string& s = *out;
  s = "# read back from a song\n";
  s += "org " + std::to_string(h.version) + "\n";
  s += "step " + std::to_string(h.step_time) + "\n";
  s += "grid " + std::to_string(h.grid[0]) + " " + std::to_string(h.grid[1]) + "\n";
  s += "loop " + std::to_string(h.repeat_start) + " " + std::to_string(h.repeat_end) + "\n";
  for (int t = 0; t < kSongTrackCount; ++t) {
    const SongTrackInfo& info = h.tracks[t];
    const bool plain =
        info.fine_tune == kNeutralFineTune && info.instrument == 0 && info.no_loop == 0;
    // Nothing is lost by leaving such a track out: the compiler writes the same values for a track
    // that is not given.
    if (plain && info.note_count == 0) continue;
    s += "\ntrack " + std::to_string(t) + " wave " + std::to_string(info.instrument) + " tune " +
         std::to_string(info.fine_tune) + (info.no_loop ? " noloop" : "") + "\n";
    // These follow what the compiler's cursor, volume and pan will be when it reads the text, so a
    // word is written only where they differ from the note.
    int64_t cursor = 0;
    int volume = kDefaultVolume;
    int pan = kDefaultPan;
    int on_line = 0;
    std::string line;
    auto flush = [&] {
      if (!line.empty()) s += " " + line + "\n";
      line.clear();
      on_line = 0;
    };
    auto put = [&](const std::string& w) {
      line += " " + w;
      ++on_line;
    };
    for (int i = 0; i < info.note_count; ++i) {
      const SongNote& n = notes[t][i];
      // While positions rise, only a first note after step 0 needs "at", because each advance
      // lands on the next note.
      if (n.position != cursor) {
        flush();
        put("at " + std::to_string(n.position));
        cursor = n.position;
      }
      if (n.volume != volume) {
        // The entry that closes a compiled track shows up here: a single "C4/4" reads back as
        // "C4/4 v- p- ~/0".
        put(n.volume == kSongNoChange ? "v-" : "v" + std::to_string(n.volume));
        volume = n.volume;
      }
      if (n.pan != pan) {
        put(n.pan == kSongNoChange ? "p-" : "p" + std::to_string(n.pan));
        pan = n.pan;
      }
      // The steps to the next note; the last note has none, so its own length is used.
      int64_t advance = i + 1 < info.note_count
                            ? static_cast<int64_t>(notes[t][i + 1].position) - n.position
                            : n.length;
      if (advance < 0) advance = 0;
      const std::string name = n.key == kSongNoChange ? "~" : KeyName(n.key);
      const int64_t implied = advance > 255 ? 255 : advance;
      std::string w = name + "/" + std::to_string(advance);
      // The length is left out when the compiler would derive the same one. Notes at 0 and 6 give
      // "C4/6" for length 6 and "C4/6/4" for length 4.
      if (n.length != implied) w += "/" + std::to_string(n.length);
      put(w);
      cursor += advance;
      // Tested only after a note, so its volume and pan words stay on its line even if that goes
      // past eight words.
      if (on_line >= 8) flush();
    }
    flush();
  }
  return true;
}

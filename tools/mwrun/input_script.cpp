/*
 * Turns the text of an input script into lists of held keys, messages, file drops, pad states and
 * pad plugs. Each line gives a frame or a range FROM-TO, then either key names or one action word
 * with its arguments. Entries are appended in line order, neither sorted nor checked for overlap,
 * and the output is not cleared first. Parsing stops at the first bad line, leaving the entries
 * added so far.
 */
#include "mwrun/input_script.h"

#include <strings.h>

#include <cstdlib>
#include <sstream>

namespace {

struct KeyName {
  const char* name;
  int vk;
};

// Escape and Esc share a code. A key missing here can still be written as its number.
const KeyName kKeys[] = {
    {"Left", 37},    {"Up", 38},     {"Right", 39},    {"Down", 40},  {"Z", 90},     {"X", 88},
    {"A", 65},       {"S", 83},      {"Q", 81},        {"W", 87},     {"L", 76},     {"Shift", 16},
    {"Escape", 27},  {"Esc", 27},    {"F1", 112},      {"F2", 113},   {"F5", 116},   {"Comma", 188},
    {"Period", 190}, {"Slash", 191}, {"OemPlus", 187}, {"Enter", 13}, {"Space", 32},
};

struct PadName {
  const char* name;
  uint32_t dpad;
  uint32_t buttons;
};

// Each name sets a bit in one mask and leaves the other zero, so ParsePadWord can OR in both
// without asking which kind it is.
const PadName kPadNames[] = {
    {"A", 0, 0x1},    {"B", 0, 0x2},     {"X", 0, 0x4},     {"Y", 0, 0x8},
    {"LB", 0, 0x10},  {"RB", 0, 0x20},   {"Back", 0, 0x40}, {"Start", 0, 0x80},
    {"Left", 0x1, 0}, {"Right", 0x2, 0}, {"Up", 0x4, 0},    {"Down", 0x8, 0},
};

// One word of a pad line into the pad state; false when it names nothing.
bool ParsePadWord(const std::string& word, ScriptedPad* pad) {
  for (const PadName& p : kPadNames) {
    if (::strcasecmp(p.name, word.c_str()) == 0) {
      pad->dpad |= p.dpad;
      pad->buttons |= p.buttons;
      return true;
    }
  }
  size_t eq = word.find('=');
  if (eq == std::string::npos) return false;
  std::string axis = word.substr(0, eq);
  std::string value = word.substr(eq + 1);
  char* end = nullptr;
  long v = std::strtol(value.c_str(), &end, 10);
  // An empty value is tested apart because strtol would read it as 0 and stop at its end. "12a"
  // fails on the leftover letter.
  if (value.empty() || *end != '\0' || v < -32767 || v > 32767) return false;
  if (::strcasecmp(axis.c_str(), "StickX") == 0) {
    pad->x = static_cast<int32_t>(v);
  } else if (::strcasecmp(axis.c_str(), "StickY") == 0) {
    pad->y = static_cast<int32_t>(v);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Names win over numbers and ignore case; a number must be decimal, from 1 to 255. 0 means the
// word is no key.
int VirtualKeyByName(const std::string& name) {
  for (const KeyName& k : kKeys) {
    if (::strcasecmp(k.name, name.c_str()) == 0) return k.vk;
  }
  char* end = nullptr;
  long v = std::strtol(name.c_str(), &end, 10);
  if (end != name.c_str() && *end == '\0' && v > 0 && v < 256) return static_cast<int>(v);
  return 0;
}

bool ParseInputScript(const std::string& text, const std::string& file, InputScript* out,
                      std::string* error) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    size_t hash = line.find('#');
    // Cut before any word is read, so a '#' ends the line even within a drop path.
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::string frames;
    if (!(ls >> frames)) continue;
    const std::string at = file + ":" + std::to_string(n) + ": ";
    int from = 0, to = 0;
    char* end = nullptr;
    from = static_cast<int>(std::strtol(frames.c_str(), &end, 10));
    if (end == frames.c_str() || from < 0) {
      *error = at + "a line starts with a frame number or a range FROM-TO";
      return false;
    }
    // A lone frame is a range of one. For "10-20" strtol stopped at the '-', and the second number
    // is read from behind it.
    to = from;
    if (*end == '-') {
      const char* rest = end + 1;
      to = static_cast<int>(std::strtol(rest, &end, 10));
      if (end == rest || to < from) {
        *error = at + "bad frame range \"" + frames + "\"";
        return false;
      }
    }
    // end was moved by whichever number came last, so this one test catches both "10x" and
    // "10-20x".
    if (*end != '\0') {
      *error = at + "bad frame number \"" + frames + "\"";
      return false;
    }
    std::string word;
    if (!(ls >> word)) {
      *error = at + "nothing to do on this line";
      return false;
    }
    // Action words must match in case, unlike key names. Messages happen at a single frame, so
    // only from is stored.
    if (word == "close") {
      out->messages.push_back({from, {PlatMsgClose, 0, 0}});
    } else if (word == "inactive") {
      out->messages.push_back({from, {PlatMsgActivate, PlatInactive, 0}});
    } else if (word == "active" || word == "restore") {
      out->messages.push_back({from, {PlatMsgActivate, PlatActive, 0}});
    } else if (word == "minimise" || word == "minimize") {
      out->messages.push_back({from, {PlatMsgActivate, PlatActive, 1}});
    } else if (word == "command") {
      int command = 0;
      if (!(ls >> command)) {
        *error = at + "command needs a number";
        return false;
      }
      out->messages.push_back({from, {PlatMsgCommand, command, 0}});
    } else if (word == "drop") {
      std::string path;
      // Takes the rest of the line, so a path may contain spaces; the trimming also drops the
      // carriage return of a CRLF line end.
      std::getline(ls, path);
      const size_t first = path.find_first_not_of(" \t");
      const size_t last = path.find_last_not_of(" \t\r");
      if (first == std::string::npos) {
        *error = at + "drop needs the path of a file";
        return false;
      }
      out->drops.push_back({from, path.substr(first, last - first + 1)});
    } else if (word == "pad") {
      std::string what;
      if (!(ls >> what)) {
        *error = at + "pad needs buttons, directions or plug / unplug";
        return false;
      }
      if (what == "plug" || what == "unplug") {
        out->plugs.push_back({from, what == "plug"});
        continue;
      }
      // Starts from a neutral state, and all words of the line build one entry: "30-40 pad A
      // StickX=500" holds button 0x1 and x 500 over that range.
      ScriptedPad pad = {from, to, 0, 0, 0, 0};
      do {
        if (!ParsePadWord(what, &pad)) {
          *error = at + "unknown pad input \"" + what + "\"";
          return false;
        }
      } while (ls >> what);
      out->pad.push_back(pad);
    } else {
      // The first word is already read, hence the test at the end. "5-9 Left Z" adds two entries,
      // 37 and 90, both from 5 to 9.
      do {
        int vk = VirtualKeyByName(word);
        if (vk == 0) {
          *error = at + "unknown key \"" + word + "\"";
          return false;
        }
        out->keys.push_back({from, to, vk});
      } while (ls >> word);
    }
  }
  return true;
}

#include "mwrun/input_script.h"

#include <strings.h>

#include <cstdlib>
#include <sstream>

namespace {

struct KeyName {
  const char* name;
  int vk;
};

const KeyName kKeys[] = {
    {"Left", 37},    {"Up", 38},     {"Right", 39},    {"Down", 40},  {"Z", 90},     {"X", 88},
    {"A", 65},       {"S", 83},      {"Q", 81},        {"W", 87},     {"L", 76},     {"Shift", 16},
    {"Escape", 27},  {"Esc", 27},    {"F1", 112},      {"F2", 113},   {"F5", 116},   {"Comma", 188},
    {"Period", 190}, {"Slash", 191}, {"OemPlus", 187}, {"Enter", 13}, {"Space", 32},
};

}  // namespace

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
    to = from;
    if (*end == '-') {
      const char* rest = end + 1;
      to = static_cast<int>(std::strtol(rest, &end, 10));
      if (end == rest || to < from) {
        *error = at + "bad frame range \"" + frames + "\"";
        return false;
      }
    }
    if (*end != '\0') {
      *error = at + "bad frame number \"" + frames + "\"";
      return false;
    }
    std::string word;
    if (!(ls >> word)) {
      *error = at + "nothing to do on this line";
      return false;
    }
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
    } else {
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

#include "recording.h"

#include <climits>
#include <cstdio>

namespace {

const char* KeyName(int key) {
  switch (key) {
    case 37:
      return "Left";
    case 38:
      return "Up";
    case 39:
      return "Right";
    case 40:
      return "Down";
    case 90:
      return "Z";
    case 88:
      return "X";
    case 81:
      return "Q";
    case 65:
      return "A";
    case 83:
      return "S";
    default:
      return "?";
  }
}

void AppendNote(std::string* out, const std::string& note) {
  out->append("# ");
  out->append(note);
  out->push_back('\n');
}

}  // namespace

std::string FormatRecording(const std::map<int, std::set<int>>& pressed,
                            const std::vector<std::pair<int, std::string>>& notes,
                            int close_frame, const std::string& header) {
  std::map<int, std::string> lines;  // by first frame, ordered
  std::map<int, int> open;           // key -> first frame of its run
  int prev = -2;
  std::map<int, std::set<int>> frames = pressed;
  frames[INT_MAX];  // closes every run
  auto flush = [&](int key, int from, int to) {
    char line[64];
    if (to != from) {
      std::snprintf(line, sizeof line, "%d-%d %s\n", from, to, KeyName(key));
    } else {
      std::snprintf(line, sizeof line, "%d %s\n", from, KeyName(key));
    }
    lines[from].append(line);
  };
  for (const auto& [f, keys] : frames) {
    for (auto it = open.begin(); it != open.end();) {
      if (f != prev + 1 || !keys.count(it->first)) {
        flush(it->first, it->second, prev);
        it = open.erase(it);
      } else {
        ++it;
      }
    }
    for (int k : keys) {
      if (!open.count(k)) open[k] = f;
    }
    prev = f;
  }
  std::string out = header;
  auto note = notes.begin();
  for (const auto& [f, text] : lines) {
    for (; note != notes.end() && note->first <= f; ++note) AppendNote(&out, note->second);
    out.append(text);
  }
  for (; note != notes.end(); ++note) AppendNote(&out, note->second);
  char close[32];
  std::snprintf(close, sizeof close, "%d close\n", close_frame);
  out.append(close);
  return out;
}

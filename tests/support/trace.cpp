/*
 * Records one line of game state per presented frame and compares such lines with a stored trace.
 * CompareTrace loads or rewrites the stored file and hands the comparison to CompareTraceLines,
 * which looks for the first unequal frame and splits only that pair of lines into fields. The
 * npc_slots field is split further, so the report names one character slot and not two long lists.
 * An empty string means a match throughout.
 */
#include "support/trace.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/headless/headless.h"
#include "shell/state_trace.h"

namespace {

// Splits at whitespace, then at the first '=' of each word, so a value may itself hold '='. Words
// without '=' are dropped, and a repeated name keeps its last value.
std::map<std::string, std::string> Fields(const std::string& line) {
  std::map<std::string, std::string> out;
  std::istringstream in(line);
  std::string field;
  while (in >> field) {
    size_t eq = field.find('=');
    if (eq != std::string::npos) out[field.substr(0, eq)] = field.substr(eq + 1);
  }
  return out;
}

struct NpcSlot {
  std::string slot, type, state, x, y, hash;
};

// "slot.type.state.x.y.hash,..." (see DescribeGameState) by slot number.
std::map<int, NpcSlot> NpcSlots(const std::string& field) {
  std::map<int, NpcSlot> out;
  std::istringstream in(field);
  for (std::string entry; std::getline(in, entry, ',');) {
    std::istringstream parts(entry);
    NpcSlot s;
    // All six parts must be present or the entry is skipped: "3.1.0.40.96.7f" becomes slot 3, type
    // 1, state 0 at (40, 96) with hash 7f. The parts are split at dots, so no part may contain
    // one.
    if (std::getline(parts, s.slot, '.') && std::getline(parts, s.type, '.') &&
        std::getline(parts, s.state, '.') && std::getline(parts, s.x, '.') &&
        std::getline(parts, s.y, '.') && std::getline(parts, s.hash, '.')) {
      out[std::atoi(s.slot.c_str())] = s;
    }
  }
  return out;
}

std::string DescribeSlot(const NpcSlot* s) {
  if (s == nullptr) return "free";
  return "type " + s->type + " state " + s->state + " at (" + s->x + ", " + s->y + ") px";
}

// The first character slot whose entry differs between the two lists.
std::string FirstDifferingNpc(const std::string& want, const std::string& got) {
  const std::map<int, NpcSlot> w = NpcSlots(want), g = NpcSlots(got);
  // The union of both lists' slots, in numeric order, so a slot taken in only one list is found
  // too and reported as free in the other.
  std::map<int, bool> slots;
  for (const auto& [slot, entry] : w) slots[slot] = true;
  for (const auto& [slot, entry] : g) slots[slot] = true;
  for (const auto& [slot, unused] : slots) {
    auto wi = w.find(slot);
    auto gi = g.find(slot);
    const NpcSlot* ws = wi == w.end() ? nullptr : &wi->second;
    const NpcSlot* gs = gi == g.end() ? nullptr : &gi->second;
    if (ws && gs && ws->type == gs->type && ws->state == gs->state && ws->x == gs->x &&
        ws->y == gs->y && ws->hash == gs->hash) {
      continue;
    }
    std::string what = "first differing character slot " + std::to_string(slot) + ": want " +
                       DescribeSlot(ws) + ", got " + DescribeSlot(gs);
    // Getting here with these four equal means only the hash differs, and the printed text would
    // look the same on both sides without this note.
    if (ws && gs && ws->type == gs->type && ws->state == gs->state && ws->x == gs->x &&
        ws->y == gs->y) {
      what += " (its speed, facing, contacts, life or frame differ)";
    }
    return what + ";";
  }
  return "";
}

}  // namespace

// The callback keeps the pointer, so the vector must outlive the recording.
void RecordTraceInto(std::vector<std::string>* into) {
  into->clear();
  HeadlessOnPresent([into](int) { into->push_back(DescribeGameState()); });
}

std::string FixturePath(const std::string& relative) {
  return std::string(MW_FIXTURE_DIR) + "/" + relative;
}

std::string CompareTrace(const std::vector<std::string>& got, const std::string& path) {
  // Only the variable's presence counts, whatever its value. Nothing is compared in this mode: a
  // successful write returns "" and the test passes.
  if (std::getenv("MW_UPDATE_TRACES")) {
    std::ofstream out(path);
    for (const std::string& line : got) out << line << "\n";
    return out ? "" : path + ": cannot be written";
  }
  std::ifstream in(path);
  if (!in) return path + ": no stored trace (run with MW_UPDATE_TRACES=1 to make it)";
  std::vector<std::string> want;
  for (std::string line; std::getline(in, line);) want.push_back(line);
  return CompareTraceLines(got, want);
}

std::string CompareTraceLines(const std::vector<std::string>& got,
                              const std::vector<std::string>& want) {
  // The shared frames are compared first, so a divergence is reported ahead of a mere difference
  // in length.
  const size_t n = want.size() < got.size() ? want.size() : got.size();
  for (size_t frame = 0; frame < n; ++frame) {
    if (want[frame] == got[frame]) continue;
    auto w = Fields(want[frame]);
    auto g = Fields(got[frame]);
    std::string diff = "frame " + std::to_string(frame) + " diverges:";
    for (const auto& [name, value] : w) {
      auto it = g.find(name);
      // A field gone from the new line is reported as "(missing)"; the loop after this one catches
      // fields that only the new line has.
      std::string now = it == g.end() ? "(missing)" : it->second;
      if (now == value) continue;
      if (name == "npc_slots") {
        diff += ' ';
        diff += FirstDifferingNpc(value, now);
      } else {
        diff += " " + name + " want " + value + " got " + now + ";";
      }
    }
    for (const auto& [name, value] : g) {
      if (w.count(name)) continue;
      diff += " ";
      diff += name;
      diff += " is new";
      // The slot list is left out because it can be very long.
      if (name != "npc_slots") {
        diff += " (";
        diff += value;
        diff += ")";
      }
      diff += ";";
    }
    // Stops at the first bad frame, since later differences usually follow from it.
    return diff;
  }
  if (want.size() != got.size()) {
    return "the trace has " + std::to_string(got.size()) + " frames, the stored one " +
           std::to_string(want.size());
  }
  return "";
}

#include "support/trace.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/headless/headless.h"
#include "shell/state_trace.h"

namespace {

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

}  // namespace

void RecordTraceInto(std::vector<std::string>* into) {
  into->clear();
  HeadlessOnPresent([into](int) { into->push_back(DescribeGameState()); });
}

std::string FixturePath(const std::string& relative) {
  return std::string(MW_FIXTURE_DIR) + "/" + relative;
}

std::string CompareTrace(const std::vector<std::string>& got, const std::string& path) {
  if (std::getenv("MW_UPDATE_TRACES")) {
    std::ofstream out(path);
    for (const std::string& line : got) out << line << "\n";
    return out ? "" : path + ": cannot be written";
  }
  std::ifstream in(path);
  if (!in) return path + ": no stored trace (run with MW_UPDATE_TRACES=1 to make it)";
  std::vector<std::string> want;
  for (std::string line; std::getline(in, line);) want.push_back(line);
  const size_t n = want.size() < got.size() ? want.size() : got.size();
  for (size_t frame = 0; frame < n; ++frame) {
    if (want[frame] == got[frame]) continue;
    auto w = Fields(want[frame]);
    auto g = Fields(got[frame]);
    std::string diff = "frame " + std::to_string(frame) + " diverges:";
    for (const auto& [name, value] : w) {
      auto it = g.find(name);
      std::string now = it == g.end() ? "(missing)" : it->second;
      if (now != value) diff += " " + name + " want " + value + " got " + now + ";";
    }
    for (const auto& [name, value] : g) {
      if (!w.count(name)) diff += " " + name + " is new (" + value + ");";
    }
    return diff;
  }
  if (want.size() != got.size()) {
    return "the trace has " + std::to_string(got.size()) + " frames, the stored one " +
           std::to_string(want.size());
  }
  return "";
}

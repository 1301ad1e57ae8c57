/*
 * Collects pass names in call order while recording is on.
 */
#include "shell/frame_passes.h"

namespace {
bool g_on = false;
std::vector<std::string> g_names;
}  // namespace

void RecordFramePasses(bool on) {
  g_on = on;
  g_names.clear();
  if (on) g_names.reserve(4096);
}

const std::vector<std::string>& RecordedFramePasses() { return g_names; }

void NoteFramePass(const char* name) {
  // Names beyond the reserved capacity are dropped, so the vector never regrows.
  if (g_on && g_names.size() < g_names.capacity()) g_names.emplace_back(name);
}

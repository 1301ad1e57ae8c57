#include "shell/state_trace.h"

#include <cinttypes>
#include <cstdio>

#include "common/random.h"
#include "input/keys.h"
#include "shell/program.h"

namespace {

void Field(std::string* out, const char* name, long long value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%s=%lld", out->empty() ? "" : " ", name, value);
  *out += buf;
}

}  // namespace

std::string DescribeGameState() {
  std::string s;
  Field(&s, "active", WindowActive);
  Field(&s, "held", KeyHeld);
  Field(&s, "trig", KeyTrigger);
  Field(&s, "rng", RandomState());
  return s;
}

uint64_t HashGameState() {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : DescribeGameState()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

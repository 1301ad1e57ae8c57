// Behaviour traces: the game's state ("name=value" fields, see shell/state_trace.h) recorded at
// every presented frame, compared with a trace stored under tests/fixtures/. A mismatch names
// the first frame that diverges and the fields that differ there (for the characters, the
// first slot that differs, with its type, state and position), so a desync is found where it
// starts. Run a test with MW_UPDATE_TRACES=1 to write the stored trace afresh (and review
// the change before committing it).
#pragma once

#include <string>
#include <vector>

// Turns recording on: from now every present appends DescribeGameState() to `into`.
void RecordTraceInto(std::vector<std::string>* into);

// "" when `got` matches the stored trace at `path`; otherwise what differs, first frame first.
std::string CompareTrace(const std::vector<std::string>& got, const std::string& path);
// The same against stored lines already read.
std::string CompareTraceLines(const std::vector<std::string>& got,
                              const std::vector<std::string>& want);

// The source folder's tests/fixtures/ (set at build time).
std::string FixturePath(const std::string& relative);

// Names of the passes each frame loop runs, recorded on request so a test can check their
// order. Off unless a test turns it on; recording never allocates once started.
#pragma once

#include <string>
#include <vector>

void RecordFramePasses(bool on);
const std::vector<std::string>& RecordedFramePasses();
void NoteFramePass(const char* name);

// Runs a pass and notes its name.
#define MW_PASS(call) (NoteFramePass(#call), call)

// Per-frame timing for the runner's --stats. A frame's update runs from the end of one present
// to the start of its draw pass; its draw from there to the next present. Off unless enabled,
// so normal play records nothing.
#pragma once

#include <cstdint>
#include <vector>

void EnableFrameStats(bool on);
// By each frame loop at the start of its draw pass.
void MarkFrameDrawStart();
// By PresentFrame on entry and on return.
void MarkFramePresentStart();
void MarkFramePresentEnd();

const std::vector<uint32_t>& FrameUpdateMicros();
const std::vector<uint32_t>& FrameDrawMicros();

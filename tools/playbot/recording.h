// What a bot pressed, written as a runner input file (mwrun --input): runs of frames with the
// same key held, and the bot's notes as comments where their steps began.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// `pressed`: the keys (virtual-key codes) held on each frame; `notes`: (first frame, text);
// `header`: comment lines (each starting with "# " and ending in a newline) written first; the
// window closes at `close_frame`.
std::string FormatRecording(const std::map<int, std::set<int>>& pressed,
                            const std::vector<std::pair<int, std::string>>& notes,
                            int close_frame, const std::string& header);

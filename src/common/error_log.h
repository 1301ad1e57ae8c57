// The text log "error.log" in ExeFolder: lines "text,number", started afresh past 102400 bytes.
#pragma once

constexpr long kErrorLogRestartSize = 102400;

// False only when the log can't be opened.
bool AppendErrorLog(const char* text, int number);

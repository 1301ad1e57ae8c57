/*
 * Keeps one process-wide failure flag, which stays set until ClearProgramFailed.
 */
#include "common/exit_status.h"

namespace {
bool g_failed = false;
}  // namespace

void MarkProgramFailed() { g_failed = true; }
bool ProgramFailed() { return g_failed; }
void ClearProgramFailed() { g_failed = false; }

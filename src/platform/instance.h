// Single instance: an advisory lock on a file named after the program in the user's runtime
// folder. Held until released or the process ends.
#pragma once

// False when another process holds the lock.
bool PlatAcquireSingleInstance(const char* name);
void PlatReleaseSingleInstance();
// The folder the lock file lives in (backend-specific).
const char* PlatRuntimeFolder();

#include <new>

#include "common/error_log.h"
#include "platform/window.h"
#include "shell/program.h"

// The loads handle their own allocation failures (each ends with its message box). One that
// fails anywhere else still ends the program in order: a line in the error log, a message box,
// and a status that says it failed.
int main() {
  try {
    return RunProgram();
  } catch (const std::bad_alloc&) {
    AppendErrorLog("the program ran out of memory", 0);
    PlatShowMessageBox("Marrowen ran out of memory.", "Marrowen");
    return 3;
  }
}

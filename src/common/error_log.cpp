#include "common/error_log.h"

#include <cstdio>
#include <string>

#include "common/folders.h"
#include "platform/files.h"

bool AppendErrorLog(const char* text, int number) {
  std::string path = ExeFolder() + "\\error.log";
  long size = PlatFileSize(path.c_str());
  if (size > kErrorLogRestartSize) PlatRemoveFile(path.c_str());
  FILE* f = PlatOpenFile(path.c_str(), "a");
  if (f == nullptr) return false;
  std::fprintf(f, "%s,%d\n", text, number);
  std::fclose(f);
  return true;
}

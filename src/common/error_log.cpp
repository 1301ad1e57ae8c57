/*
 * Keeps a text log of failures and builds the file failures that go into it. SetOpenError turns
 * errno into a reason and hands it to SetFileError, which fills a fixed-size FileError.
 * AppendFileErrorLog joins its path and reason into one line for AppendErrorLog, which opens and
 * closes the log on each call.
 */
#include "common/error_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/folders.h"
#include "platform/files.h"

bool AppendErrorLog(const char* text, int number) {
  // Before start-up has named the folders there is nowhere to write (not the root).
  if (ExeFolder().empty()) return false;
  std::string path = ExeFolder() + "\\error.log";
  long size = PlatFileSize(path.c_str());
  // Checked before the line is added, so the log may end slightly past the limit until the next
  // call deletes it.
  if (size > kErrorLogRestartSize) PlatRemoveFile(path.c_str());
  FILE* f = PlatOpenFile(path.c_str(), "a");
  if (f == nullptr) return false;
  std::fprintf(f, "%s,%d\n", text, number);
  std::fclose(f);
  return true;
}

void SetFileError(FileError* error, const char* path, const char* reason) {
  if (error == nullptr) return;
  // Paths inside the data folder are written from there on.
  const std::string& data = DataFolder();
  // The separator test keeps "C:\data2\a.pxm" whole when the data folder is "C:\data".
  if (!data.empty() && std::strncmp(path, data.c_str(), data.size()) == 0 &&
      (path[data.size()] == '\\' || path[data.size()] == '/')) {
    path += data.size() + 1;
  }
  std::snprintf(error->path, sizeof error->path, "%s", path);
  for (char* c = error->path; *c; ++c) {
    if (*c == '\\') *c = '/';
  }
  std::snprintf(error->reason, sizeof error->reason, "%s", reason);
}

void SetOpenError(FileError* error, const char* path) {
  // Copied first, because the calls below may change errno.
  const int code = errno;
  char reason[kFileErrorReasonSize];
  std::snprintf(reason, sizeof reason, "cannot be opened (%s)", std::strerror(code));
  SetFileError(error, path, reason);
}

bool AppendFileErrorLog(const FileError& error, int number) {
  // At most 259 + 2 + 159 characters and a terminator, 421 of the 424 bytes, so nothing is cut
  // here.
  char line[kFileErrorPathSize + kFileErrorReasonSize + 4];
  std::snprintf(line, sizeof line, "%s: %s", error.path, error.reason);
  return AppendErrorLog(line, number);
}

bool AppendFileErrorLog(const char* path, const char* reason, int number) {
  FileError error;
  SetFileError(&error, path, reason);
  return AppendFileErrorLog(error, number);
}

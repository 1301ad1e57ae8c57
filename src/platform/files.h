// Files, as the game names them. Paths may use '\' as the separator (read as '/'), and every
// component is found case-insensitively when the exact name is missing, as the game's data
// naming assumes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The folder that holds the program (no trailing separator). The headless backend answers
// with the folder it was given, which stands for it.
std::string PlatExecutableFolder();

// Turns a game path into the path to open: separators mapped, existing components resolved
// without regard to case. Components that don't exist are kept as given.
std::string PlatResolvePath(const char* path);

// From now on, a path inside the folder `from` (an absolute path with '/', no trailing one) is
// read inside `to` instead, before anything else is resolved; an empty `from` ends that. The
// headless runner points the data folder its home would hold at the folder it was given, so
// it needs no link in a home it may not be able to write.
void PlatSetFolderAlias(const std::string& from, const std::string& to);

// fopen on the resolved path.
FILE* PlatOpenFile(const char* path, const char* mode);
// Size in bytes, or -1 when the file can't be found.
long PlatFileSize(const char* path);
bool PlatRemoveFile(const char* path);
// Reads the whole file; false when missing, unreadable or larger than max_size.
bool PlatReadFile(const char* path, std::vector<uint8_t>* out, size_t max_size);
// Writes to a temporary file beside the target and renames it over the target, so a failed
// write leaves the old file as it was.
bool PlatWriteFileAtomic(const char* path, const void* data, size_t size);

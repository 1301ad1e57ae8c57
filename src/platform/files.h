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
// What tells an open file's contents from any other's, as the file system knows them: the file
// itself (device and inode), its size and the times of its last write and last change. A file
// written, replaced or touched since has another stamp.
struct PlatFileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const PlatFileStamp&) const = default;
};
// False when the system cannot say, or when the file was written less than a second ago (a
// second write within the same tick of the file system's clock could leave the same stamp).
bool PlatGetFileStamp(FILE* file, PlatFileStamp* out);
bool PlatRemoveFile(const char* path);
// Reads the whole file; false when missing, unreadable or larger than max_size.
bool PlatReadFile(const char* path, std::vector<uint8_t>* out, size_t max_size);
// Writes the player's files (settings, saves, records): the bytes go to a temporary file in the
// target's folder, are flushed to the disk, and the temporary file is renamed over the target.
// False on any failure (the folder cannot be written, the disk is full), with the old file
// untouched and no temporary file left behind.
bool WriteFileAtomically(const char* path, const void* data, size_t size);

// Where a program whose executable is in exe_folder finds the game's data: "data" beside it
// (the portable layout), else the installed data folder (share/marrowen/data of the install
// prefix, found relative to the executable); "data" beside it when neither exists.
std::string PlatDataFolderFor(const std::string& exe_folder);
// Whether the game runs from an install prefix: its data is the installed one, not beside it.
bool PlatIsInstalledLayout(const std::string& exe_folder);
// The folder the player's files live in (settings, window placement, error log, saves, the
// time record, marker files): the executable's folder when it is writable and not an install
// folder, else $XDG_DATA_HOME/marrowen (default ~/.local/share/marrowen), made when missing.
std::string PlatPlayerFolderFor(const std::string& exe_folder);

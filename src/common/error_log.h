// The text log "error.log" in ExeFolder: lines "text,number", started afresh past 102400 bytes.
//
// A failure the player is told about also leaves a line here that says which file failed and
// why, so a person can mend it: "stage/Start.pxm: the file ends before the last tile its header
// declares,13". Paths are written as the game names them inside the data folder, with '/'.
#pragma once

constexpr long kErrorLogRestartSize = 102400;

// False only when the log can't be opened (or no executable's folder has been set yet).
bool AppendErrorLog(const char* text, int number);

// A file that could not be used, and why. Loaders fill one for their caller, which writes it
// with the number that says what was being loaded (a stage's number, for example).
constexpr int kFileErrorPathSize = 260;
constexpr int kFileErrorReasonSize = 160;
struct FileError {
  char path[kFileErrorPathSize];  // as the game names it inside the data folder, '/' separated
  char reason[kFileErrorReasonSize];
};

// Fills *error when it is given: the path (a data-folder prefix dropped, '\' written '/') and
// the reason. Texts too long are cut.
void SetFileError(FileError* error, const char* path, const char* reason);
// The reason for a file that fopen refused, from errno: "cannot be opened (No such file or
// directory)". Call straight after the failed open.
void SetOpenError(FileError* error, const char* path);

// One line "path: reason,number".
bool AppendFileErrorLog(const FileError& error, int number);
bool AppendFileErrorLog(const char* path, const char* reason, int number);

// The executable's folder, the data folder beside it, and the marker files in it.
#pragma once

#include <string>

// Set once at start-up from the platform's executable folder (no trailing separator).
void SetProgramFolders(const std::string& exe_folder);
const std::string& ExeFolder();
// ExeFolder followed by "\data"; the platform reads '\' as a path separator.
const std::string& DataFolder();

// True when a file of that name in ExeFolder can be opened for reading.
bool FileExists(const char* name);

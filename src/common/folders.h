// The folders the game uses: the folder of the player's files (the one the game's rules call
// ExeFolder), the data folder, and the marker files.
#pragma once

#include <cstddef>
#include <string>

// Set once at start-up from the platform's executable folder (no trailing separator).
void SetProgramFolders(const std::string& exe_folder);
// The player's files: settings, window placement, error log, saves, the time record and the
// marker files. Beside the executable in the portable layout when that folder is writable,
// else the user's data folder ($XDG_DATA_HOME/marrowen); never an install folder.
const std::string& ExeFolder();
// The game's data: "data" beside the executable, or the installed data folder.
const std::string& DataFolder();

// True when a file of that name in ExeFolder can be opened for reading.
bool FileExists(const char* name);

// Writes one of the player's files (a name in ExeFolder) atomically, so a failed write never
// destroys the old file. The first failure of a run is told to the player in a message box.
bool WritePlayerFile(const char* name, const void* data, size_t size);

// Saved games: the profile file name with its save-slot digit, saving the game into a profile
// and loading one back into the running game.
#pragma once

#include <cstdint>

#include "save/profile_file.h"

// The current name; "Prof1.dat" at program start.
const char* ProfileName();
// digit is '1', '2' or '3'; anything else is ignored.
void SetProfileSlotDigit(char digit);
// Whether the current profile exists in ExeFolder.
bool ProfileExists();

// Why a load did not happen (or what it did).
enum ProfileLoadResult : int {
  ProfileLoaded = 0,
  ProfileUnreadable,   // missing, or it cannot be opened or read
  ProfileNotAProfile,  // shorter than the tag, or another tag
  ProfileRefused,      // the right tag, but its stage is not one of the table's
  ProfileStageFailed,  // the saved stage could not be entered; the lists and flags are loaded
};

// The skip flag the saving commands leave set when their file could not be written and clear
// when it was, so the event that saved can tell the player (skip flags are never saved).
constexpr int32_t kSaveFailedSkipFlag = 63;

// The record of the running game: where the player stands, his condition, the lists, flags
// and play time.
ProfileRecord CaptureProfile();
// Writes the running game to ExeFolder + "\" + name (the current ProfileName when null), all
// at once: a failed save leaves the file that was there. False when it could not be written.
bool SaveProfile(const char* name = nullptr);

// Reads and checks a profile without touching the game: the path as given, or ExeFolder + "\"
// + ProfileName when null. Fields out of their range are mended (see MendProfile); a stage
// outside the table refuses the file.
ProfileLoadResult ReadProfile(const char* path, ProfileRecord* out);
// Brings every field into the range the game can act on. False when the stage is outside
// the stage table, which nothing can mend.
bool MendProfile(ProfileRecord* record);

// Loads a profile into the running game (path as for ReadProfile) and enters its stage. When
// the file is missing, unreadable, not a profile or refused, nothing of the game has changed.
// When the stage cannot be entered, the lists and flags are already loaded and the caller
// starts a new game. `result`, when given, says which.
bool LoadProfile(const char* path = nullptr, ProfileLoadResult* result = nullptr);

// A line for the player about a load that did not happen ("" for ProfileLoaded).
const char* DescribeProfileLoadResult(ProfileLoadResult result);

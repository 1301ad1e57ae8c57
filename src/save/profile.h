// The profile file name "Prof1.dat", whose fifth character is the save-slot digit.
#pragma once

// The current name; "Prof1.dat" at program start.
const char* ProfileName();
// digit is '1', '2' or '3'; anything else is ignored.
void SetProfileSlotDigit(char digit);
// Whether the current profile exists in ExeFolder.
bool ProfileExists();

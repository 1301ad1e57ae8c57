#include "save/profile.h"

#include "common/folders.h"

namespace {
char g_name[] = "Prof1.dat";
}

const char* ProfileName() { return g_name; }

void SetProfileSlotDigit(char digit) {
  if (digit >= '1' && digit <= '3') g_name[4] = digit;
}

bool ProfileExists() { return FileExists(g_name); }

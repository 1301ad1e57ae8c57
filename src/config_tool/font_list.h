// The font list of the settings dialog: the fixed names first, then the system's font families
// whose names are not plain ASCII. Names are kept as Shift-JIS (code page 932) bytes, the form
// Config.dat stores and the game's font creation takes.
#pragma once

#include <string>
#include <vector>

// The fixed names, in list order; the first is what an unknown name falls back to.
extern const char* const kFixedFontNames[10];

// True when a family name (Shift-JIS) has a byte of 0x80 or above before its first '@'. Names
// beginning with '@' (vertical variants) never qualify.
bool IsListedSystemFamily(const std::string& sjis);

// The whole list from the system's family names (UTF-8): the fixed names, then every family that
// qualifies, converted to Shift-JIS, sorted, each once. Families with no Shift-JIS form, or too
// long for the 63 bytes Config.dat holds, are left out.
std::vector<std::string> BuildFontList(const std::vector<std::string>& utf8_families);

// Every family name of the system's scalable outline fonts, in every language they carry, as
// UTF-8.
std::vector<std::string> SystemFontFamilies();

// Index of the first entry equal to name, ignoring the case of single-byte letters (double-byte
// characters must match exactly); -1 when there is none.
int FindFontName(const std::vector<std::string>& list, const char* name);

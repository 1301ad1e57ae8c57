// The credits compiler: credit.tsc's plain text (UTF-8) to the scrambled file the credits reader
// loads. The commands are those of the reader (src/screens/credits.h); the source is their text
// as it stands, one or more to a line, with "//" comment lines dropped. Outside the brackets of
// a line only commands, their numbers and spaces may stand: the reader takes every letter for a
// possible command, so a stray word would jump or wait.
//
// Checked: every number is four digits; a line's "[" is closed on the same source line, its
// text fits 63 bytes of Shift-JIS with no character the reader would split, and a cast picture
// follows; songs exist; flags are game flags; every jump finds its label after it, and the
// reader's scan would stop there rather than at an earlier "l" inside a line's text; labels are
// not numbered twice. Warned: a line whose text would run past the screen's right edge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/script_compiler.h"

// Cast pictures a line may name: the 13 x 10 cells of the 320 x 240 cast slot.
constexpr int kCreditCastPictures = 130;

// Plain text (Shift-JIS, CR LF) of a credits source; false when any error was found.
bool CompileCredits(const std::string& source, const std::string& file, std::vector<uint8_t>* text,
                    ScriptToolMessages* messages);
// Writes the scrambled file only when compiling succeeded.
bool CompileCreditsFile(const std::string& input, const std::string& output,
                        ScriptToolMessages* messages);

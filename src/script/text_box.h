// The message box: up to three visible lines typed a character at a time, an optional frame,
// a face sliding in at the left, the item window and the yes/no prompt.
//
// Each of the four line slots is a 216x16 surface (30-33) whose text is also kept in LineText,
// so the surfaces can be redrawn after the display loses them. Line n of a message uses slot
// n % 4; the slot whose offset is 48 is the hidden one the next line is written into before
// it scrolls in. Characters are 6 pixels apart and a line wraps after 35 columns; a two-byte
// character takes two columns and is never split.
#pragma once

#include <cstdint>

constexpr int kLineTextSize = 64;
constexpr int kLineColumns = 35;  // a line wraps once this many columns are written
constexpr uint32_t kTextColour = 0xFEFFFF;

extern char LineText[4][kLineTextSize];

// line and column 0; every slot back to its place, emptied.
void ClearText();
// When the current slot is the hidden one: starts a scroll (mode 3) and empties that slot.
void CheckNewLine();
// numbers[index] in decimal at the current column; an index other than 0 or 1 does nothing.
void PutScriptNumber(int32_t index);
// Once a frame, late in the draw pass: the box, face, lines, cursor, item window and prompt.
void DrawTextBox();
// Redraws every line surface from LineText (the display's restore hook).
void RestoreTextLines();

// For the interpreter. Outputs the text at readPos: a line end is consumed and true returned
// (reading goes on); otherwise one character, or one instant run, is written and false
// returned. The caller has checked that readPos is not '<' and not the end of the text.
bool OutputScriptText();
// One frame of a scroll (mode 3): every slot moves up 4 pixels.
void ScrollTextLines();

#include "script/text_box.h"

#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "common/game_state.h"
#include "graphics/blit.h"
#include "graphics/sheet_cell.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "script/script.h"

char LineText[4][kLineTextSize] = {};

namespace {

constexpr int kCellWidth = 6;
constexpr int kHiddenSlotY = 48;
constexpr Rect kLineRect = {0, 0, 216, 16};

// Pieces of the TextBox sheet.
constexpr Rect kFrameTop = {0, 0, 244, 8};
constexpr Rect kFrameMiddle = {0, 8, 244, 16};
constexpr Rect kFrameBottom = {0, 16, 244, 24};
constexpr Rect kEqualsPicture = {64, 48, 72, 56};  // drawn for '=' in a text
constexpr Rect kYesNoPanel = {152, 48, 244, 80};
constexpr Rect kYesNoPointer = {112, 88, 128, 104};
constexpr Rect kItemWindowLeftTop = {0, 0, 72, 16};
constexpr Rect kItemWindowLeftBottom = {0, 8, 72, 24};
constexpr Rect kItemWindowRightTop = {240, 0, 244, 8};
constexpr Rect kItemWindowRightMiddle = {240, 8, 244, 16};
constexpr Rect kItemWindowRightBottom = {240, 16, 244, 24};

constexpr int kFaceSize = 48;
constexpr int kFacesPerRow = 6;
constexpr int32_t kFaceRestX = 26624;  // 52 pixels: where a sliding face stops
constexpr int32_t kFaceStep = 4096;
constexpr int kItemRestY = 136;

bool IsLeadByte(uint8_t b) { return (b & 0x80) != 0; }

int CurrentSlot() {
  const int32_t line = CurrentScript.line;
  return static_cast<int>(((line % 4) + 4) % 4);
}

int SlotSurface(int slot) { return SurfTextLine0 + slot; }

// Stores n bytes at byte `column` of a slot's LineText (what that part of the line shows),
// ending the text after them. Bytes that would not fit are dropped; a gap before `column` is
// filled with spaces so the text stays one run.
void WriteLineText(int slot, int32_t column, const char* bytes, int n) {
  char* text = LineText[slot];
  if (column < 0) column = 0;
  int32_t length = static_cast<int32_t>(strnlen(text, kLineTextSize - 1));
  if (column > kLineTextSize - 1) column = kLineTextSize - 1;
  while (length < column) text[length++] = ' ';
  if (n > kLineTextSize - 1 - column) n = kLineTextSize - 1 - column;
  if (n > 0) std::memcpy(text + column, bytes, static_cast<size_t>(n));
  text[column + (n > 0 ? n : 0)] = 0;
}

// Draws n bytes of text onto a slot's surface from `column`: '=' as the small picture, every
// other character in the text colour, a two-byte character taking two columns.
void DrawLineBytes(int slot, int32_t column, const char* bytes, int n) {
  char run[kLineTextSize + 1];
  int run_length = 0;
  int32_t run_column = column;
  auto flush = [&]() {
    if (run_length == 0) return;
    run[run_length] = 0;
    DrawTextToSurface(kCellWidth * run_column, 0, run, kTextColour, SlotSurface(slot));
    run_length = 0;
  };
  int i = 0;
  while (i < n) {
    const int size = IsLeadByte(static_cast<uint8_t>(bytes[i])) && i + 1 < n ? 2 : 1;
    if (bytes[i] == '=') {
      flush();
      BlitSurfaceToSurface(kCellWidth * column, 2, kEqualsPicture, SlotSurface(slot), SurfTextBox);
    } else if (run_length + size <= kLineTextSize) {
      if (run_length == 0) run_column = column;
      std::memcpy(run + run_length, bytes + i, static_cast<size_t>(size));
      run_length += size;
    }
    column += size;
    i += size;
  }
  flush();
}

void EmptySlot(int slot) {
  FillSurfaceRect(kLineRect, 0, SlotSurface(slot));
  std::memset(LineText[slot], 0, kLineTextSize);
}

// After a line is full: the next one, scrolling when it is the hidden slot.
void WrapLine() {
  ScriptState& s = CurrentScript;
  CheckNewLine();
  s.column = 0;
  ++s.line;
  CheckNewLine();
}

// Writes the bytes at readPos..readPos+n onto the current line and moves past them.
void PutOnLine(int n) {
  ScriptState& s = CurrentScript;
  char bytes[kLineTextSize];
  for (int k = 0; k < n; ++k) bytes[k] = static_cast<char>(ScriptByteAt(s.readPos + k));
  const int slot = CurrentSlot();
  DrawLineBytes(slot, s.column, bytes, n);
  WriteLineText(slot, s.column, bytes, n);
  s.readPos += n;
  s.column += n;
}

}  // namespace

void ClearText() {
  ScriptState& s = CurrentScript;
  s.line = 0;
  s.column = 0;
  for (int i = 0; i < kTextLineSlots; ++i) {
    s.lineY[i] = 16 * i;
    EmptySlot(i);
  }
}

void CheckNewLine() {
  ScriptState& s = CurrentScript;
  const int slot = CurrentSlot();
  if (s.lineY[slot] != kHiddenSlotY) return;
  s.mode = ScriptScrolling;
  GameStateFlags |= StateEventRunning;
  EmptySlot(slot);
}

void PutScriptNumber(int32_t index) {
  if (index < 0 || index > 1) return;
  ScriptState& s = CurrentScript;
  char digits[16];
  const int n = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(s.numbers[index]));
  const int slot = CurrentSlot();
  DrawLineBytes(slot, s.column, digits, n);
  WriteLineText(slot, s.column, digits, n);
  PlaySoundEffect(SoundMessageLetter, SoundPlayOnce);
  s.blink = 0;
  s.column += n;
  if (s.column >= kLineColumns) {
    s.column = 0;
    ++s.line;
    CheckNewLine();
  }
}

bool OutputScriptText() {
  ScriptState& s = CurrentScript;
  const uint8_t c = ScriptByteAt(s.readPos);
  if (c == '\r') {
    // Over the line feed too, but never over the end of the text.
    s.readPos += ScriptByteAt(s.readPos + 1) != 0 ? 2 : 1;
    s.column = 0;
    if (s.boxFlags & BoxOpen) {
      ++s.line;
      CheckNewLine();
    }
    return true;
  }
  if (IsLeadByte(c) && ScriptByteAt(s.readPos + 1) == 0) {
    // Half a character at the end of the text: nothing more to read.
    StopScript();
    return false;
  }
  if (s.boxFlags & BoxInstant) {
    // The run up to the next command or line end, as much of it as the line holds; the rest
    // follows on the next line. Two-byte characters stay whole.
    int32_t column = s.column;
    int n = 0;
    while (column < kLineColumns) {
      const uint8_t b = ScriptByteAt(s.readPos + n);
      if (b == 0 || b == '<' || b == '\r') break;
      const int size = IsLeadByte(b) ? 2 : 1;
      if (size == 2 && ScriptByteAt(s.readPos + n + 1) == 0) break;
      n += size;
      column += size;
    }
    PutOnLine(n);
  } else {
    PutOnLine(IsLeadByte(c) ? 2 : 1);
    PlaySoundEffect(SoundMessageLetter, SoundPlayOnce);
    s.blink = 0;
  }
  if (s.column >= kLineColumns) WrapLine();
  return false;
}

void ScrollTextLines() {
  ScriptState& s = CurrentScript;
  for (int i = 0; i < kTextLineSlots; ++i) {
    s.lineY[i] -= 4;
    if (s.lineY[i] == 0) s.mode = ScriptReading;
    if (s.lineY[i] == -16) s.lineY[i] = kHiddenSlotY;
  }
}

void RestoreTextLines() {
  for (int i = 0; i < kTextLineSlots; ++i) {
    FillSurfaceRect(kLineRect, 0, SlotSurface(i));
    DrawLineBytes(i, 0, LineText[i], static_cast<int>(strnlen(LineText[i], kLineTextSize)));
  }
}

void DrawTextBox() {
  ScriptState& s = CurrentScript;
  if (s.mode == ScriptIdle || !(s.boxFlags & BoxOpen)) return;
  const int top = (s.boxFlags & BoxTop) ? 32 : 184;
  s.textRect = {52, top, 268, top + 48};

  if (s.boxFlags & BoxFramed) {
    BlitRect(GameClipRect, 38, top - 10, kFrameTop, SurfTextBox);
    for (int i = 1; i <= 6; ++i) {
      BlitRect(GameClipRect, 38, top - 10 + 8 * i, kFrameMiddle, SurfTextBox);
    }
    BlitRect(GameClipRect, 38, top + 46, kFrameBottom, SurfTextBox);
  }

  if (s.faceX < kFaceRestX) s.faceX += kFaceStep;
  const int fx = (s.face % kFacesPerRow) * kFaceSize;
  const int fy = (s.face / kFacesPerRow) * kFaceSize;
  BlitRect(s.textRect, s.faceX / 512, top - 3, {fx, fy, fx + kFaceSize, fy + kFaceSize}, SurfFace);

  const int x0 = s.face != 0 ? 52 + 56 : 52;
  for (int i = 0; i < kTextLineSlots; ++i) {
    BlitRect(s.textRect, x0, top + s.lineY[i], kLineRect, SlotSurface(i));
  }

  if (s.blink % 20 > 12 && s.mode == ScriptWaitKey) {
    const int x = x0 + kCellWidth * s.column;
    const int y = top + s.lineY[CurrentSlot()];
    const int32_t pixel = ToSurfaceColor(kTextColour);
    if (pixel >= 0) FillRect({x, y, x + 5, y + 11}, static_cast<uint32_t>(pixel));
  }
  ++s.blink;

  if (s.item != 0) {
    BlitRect(GameClipRect, 120, 128, kItemWindowLeftTop, SurfTextBox);
    BlitRect(GameClipRect, 120, 144, kItemWindowLeftBottom, SurfTextBox);
    BlitRect(GameClipRect, 192, 128, kItemWindowRightTop, SurfTextBox);
    BlitRect(GameClipRect, 192, 136, kItemWindowRightMiddle, SurfTextBox);
    BlitRect(GameClipRect, 192, 144, kItemWindowRightMiddle, SurfTextBox);
    BlitRect(GameClipRect, 192, 152, kItemWindowRightBottom, SurfTextBox);
    if (s.itemY < kItemRestY) ++s.itemY;
    // Only a picture on its sheet: a number past the sheet shows an empty window.
    Rect picture;
    if (s.item < 1000) {
      if (SheetCell(SurfArmsImage, s.item, 16, 16, 16, &picture)) {
        BlitRect(GameClipRect, 148, s.itemY, picture, SurfArmsImage);
      }
    } else if (SheetCell(SurfItemImage, s.item - 1000, 32, 16, 8, &picture)) {
      BlitRect(GameClipRect, 140, s.itemY, picture, SurfItemImage);
    }
  }

  if (s.mode == ScriptYesNo) {
    const int y = s.wait < 2 ? 144 + 4 * (2 - s.wait) : 144;
    BlitRect(GameClipRect, 216, y, kYesNoPanel, SurfTextBox);
    if (s.wait == 16) {
      BlitRect(GameClipRect, 211 + 41 * s.yesNoChoice, 154, kYesNoPointer, SurfTextBox);
    }
  }
}

// The script buffer, the interpreter's state, loading script files and finding events.
//
// One buffer of kScriptBufferSize bytes holds one script text, zero-terminated: Head.tsc
// followed by the stage's file, or a single file (the inventory's, the stage select's). Texts
// are Shift-JIS; an event is "#" and four digits, its commands starting on the next line.
// The text ends at its first zero byte (the terminator, or a zero a file holds): nothing here or
// in the interpreter reads past it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/error_log.h"
#include "common/types.h"

constexpr int kScriptNameSize = 260;  // 259 characters and the terminator
constexpr int kTextLineSlots = 4;

enum ScriptMode : int8_t {
  ScriptIdle = 0,
  ScriptReading = 1,
  ScriptWaitKey = 2,      // <NOD
  ScriptScrolling = 3,    // a new line scrolls into the box
  ScriptWaitFrames = 4,   // <WAI
  ScriptWaitFade = 5,     // <FAI, <FAO
  ScriptYesNo = 6,        // <YNJ
  ScriptWaitLanding = 7,  // <WAS
};

// ScriptState::boxFlags.
enum BoxFlagBits : uint8_t {
  BoxOpen = 0x01,
  BoxFramed = 0x02,
  BoxInstant = 0x10,      // text appears a run at a time instead of typed
  BoxTop = 0x20,          // the box stands at the top of the screen
  BoxKeepInstant = 0x40,  // every box opened from now on is instant
};

struct ScriptState {
  uint8_t* text;  // the script buffer
  int8_t mode;    // ScriptMode
  uint8_t boxFlags;
  int32_t readPos;  // index of the next character
  int32_t column;   // bytes written on the current line (a two-byte character counts 2)
  int32_t line;     // lines since the box was cleared; its slot is line % 4
  int32_t lineY[kTextLineSlots];  // offset of each line slot inside the box
  int32_t wait;                   // text speed, <WAI and the yes/no prompt count frames here
  int32_t waitTarget;             // frames <WAI waits; 9999 for ever
  int32_t yesNoEvent;             // taken when the answer is no
  int8_t yesNoChoice;             // 0 yes, 1 no
  int32_t face;                   // face picture, 0 none
  int32_t faceX;                  // subpixels; the face slides in from the left
  int32_t item;                   // item window: 0 none, below 1000 a weapon, 1000 + n item n
  int32_t itemY;
  Rect textRect;       // clip of the text lines
  uint8_t blink;       // cursor blink counter
  int32_t numbers[2];  // what <NUM prints
};

extern ScriptState CurrentScript;

// Allocates the buffer and makes the four line surfaces (30-33); the interpreter is idle.
// Called once by RunGame. False when the buffer cannot be had.
bool InitScriptEngine();
// Frees the buffer and releases the text box sheet (26) and the line surfaces.
void EndScriptEngine();

// name in the data folder, alone. False when it is missing or unreadable, or too large for
// the buffer; the buffer then holds an empty text, and *error (when given) says why.
bool LoadScriptFile(const char* name, FileError* error = nullptr);
// Head.tsc, then path (relative to the data folder) after it, each descrambled on its own.
// False when either is missing or unreadable, or both together do not fit the buffer with the
// terminator; the buffer then holds an empty text, and *error names the file and why.
bool LoadStageScript(const char* path, FileError* error = nullptr);
// A script file's bytes as they lie on disk, loaded alone under name (for tools, tests and
// fuzzing; the game loads from files). False when they do not fit; the text is then empty.
bool LoadScriptBytes(const uint8_t* bytes, size_t size, const char* name);
// The name the text was loaded under: the stage file's path, or the single file's name.
void GetScriptName(char out[kScriptNameSize]);
// Bytes of the loaded text, without the terminator.
int32_t ScriptTextSize();

// The four characters at pos, each weighted (signed byte - '0') by 1000, 100, 10 and 1;
// non-digits are read the same way. Bytes past the end of the text read as 0.
int32_t ReadScriptNumber(int32_t pos);
// The byte at pos, or 0 at and past the end of the text.
uint8_t ScriptByteAt(int32_t pos);

// Begins an event with the box closed and reset. An event that is not in the text stops the
// script (StopScript) and gives false.
bool StartEvent(int32_t event);
// Goes on at another event, keeping the box open with its face and item; the lines are
// cleared. An event that is not there stops the script and gives false.
bool JumpEvent(int32_t event);
// Idle, the box closed; the world runs and the player has control.
void StopScript();

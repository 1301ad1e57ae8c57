#include "script/script.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "common/folders.h"
#include "common/game_state.h"
#include "graphics/present.h"
#include "graphics/surface.h"
#include "platform/files.h"
#include "script/links.h"
#include "script/text_box.h"
#include "script/tsc_codec.h"

ScriptState CurrentScript = {};

namespace {

uint8_t* g_buffer = nullptr;
int32_t g_size = 0;  // bytes of text, without the terminator
int32_t g_end = 0;   // where reading ends: the first zero byte of the text
char g_name[kScriptNameSize] = {};

// The box's text area at the bottom of the screen, as StartEvent sets it.
constexpr Rect kBottomTextRect = {52, 184, 268, 232};

void SetName(const char* name) { std::snprintf(g_name, sizeof g_name, "%s", name); }

// A failed load leaves no text, so nothing can be read from where the old one stood.
void EmptyText() {
  g_size = 0;
  g_end = 0;
  if (g_buffer) g_buffer[0] = 0;
  CurrentScript.readPos = 0;
  CurrentScript.mode = ScriptIdle;
}

// After a load: the text is g_size bytes and the terminator. A zero byte inside it (a file may
// hold one) ends it for reading just the same.
void SetLoaded(int32_t size) {
  g_size = size;
  g_buffer[g_size] = 0;
  g_end = static_cast<int32_t>(static_cast<const uint8_t*>(std::memchr(g_buffer, 0, g_size + 1)) -
                               g_buffer);
}

// Reads a file of the data folder into the buffer at offset and descrambles it there. The
// file must leave room for the terminator; *size receives its length.
bool ReadPart(const char* name, int32_t offset, int32_t* size, FileError* error) {
  const std::string path = DataFolder() + "\\" + name;
  FILE* f = PlatOpenFile(path.c_str(), "rb");
  if (!f) {
    SetOpenError(error, name);
    return false;
  }
  long n = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) n = std::ftell(f);
  if (n < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    SetFileError(error, name, "the file's length cannot be read");
    return false;
  }
  if (static_cast<unsigned long>(n) >= kScriptBufferSize - offset) {
    std::fclose(f);
    char why[kFileErrorReasonSize];
    std::snprintf(why, sizeof why,
                  offset ? "with Head.tsc the script is larger than its buffer (%d bytes)"
                         : "the script is larger than its buffer (%d bytes)",
                  static_cast<int>(kScriptBufferSize));
    SetFileError(error, name, why);
    return false;
  }
  const size_t got = n ? std::fread(g_buffer + offset, 1, static_cast<size_t>(n), f) : 0;
  std::fclose(f);
  if (got != static_cast<size_t>(n)) {
    SetFileError(error, name, "the file cannot be read to its end");
    return false;
  }
  DescrambleScript(g_buffer + offset, got);
  *size = static_cast<int32_t>(n);
  return true;
}

// The search of StartEvent and JumpEvent. Sets readPos where it stops: on success at the
// start of the line after the event's "#NNNN", otherwise after the '#' of the first larger
// number or at the end of the text. Reads nothing past the text.
bool FindEvent(int32_t event) {
  ScriptState& s = CurrentScript;
  const uint8_t* text = g_buffer;
  s.readPos = g_end;
  if (!text) return false;
  for (int32_t i = 0; i < g_end; ++i) {
    const void* mark = std::memchr(text + i, '#', static_cast<size_t>(g_end - i));
    if (!mark) return false;
    i = static_cast<int32_t>(static_cast<const uint8_t*>(mark) - text);
    // A number cut off by the end of the text ends the search.
    for (int32_t k = 1; k <= 4; ++k) {
      if (ScriptByteAt(i + k) == 0) return false;
    }
    const int32_t number = ReadScriptNumber(i + 1);
    if (number == event) {
      int32_t p = i + 1;
      while (ScriptByteAt(p) != 0 && ScriptByteAt(p) != '\n') ++p;
      if (ScriptByteAt(p) == '\n') ++p;
      s.readPos = p;
      return true;
    }
    if (event < number) {
      s.readPos = i + 1;
      return false;
    }
  }
  return false;
}

}  // namespace

bool InitScriptEngine() {
  // A second start-up (tests) begins afresh; the text box sheet is the shared data's.
  delete[] g_buffer;
  g_buffer = nullptr;
  for (int i = 0; i < kTextLineSlots; ++i) ReleaseSurface(SurfTextLine0 + i);
  ScriptState& s = CurrentScript;
  s = ScriptState{};
  s.mode = ScriptIdle;
  GameStateFlags &= ~StateEventRunning;
  for (int i = 0; i < kTextLineSlots; ++i) MakeGenericSurface(216, 16, SurfTextLine0 + i, false);
  std::memset(LineText, 0, sizeof LineText);
  g_buffer = new (std::nothrow) uint8_t[kScriptBufferSize];
  if (!g_buffer) return false;
  EmptyText();
  g_name[0] = 0;
  s.text = g_buffer;
  SetRestoreHook(RestoreTextBox, RestoreTextLines);
  return true;
}

void EndScriptEngine() {
  delete[] g_buffer;
  g_buffer = nullptr;
  g_size = 0;
  g_end = 0;
  CurrentScript.text = nullptr;
  CurrentScript.mode = ScriptIdle;
  SetRestoreHook(RestoreTextBox, nullptr);
  ReleaseSurface(SurfTextBox);
  for (int i = 0; i < kTextLineSlots; ++i) ReleaseSurface(SurfTextLine0 + i);
}

bool LoadScriptFile(const char* name, FileError* error) {
  if (!g_buffer) {
    SetFileError(error, name, "the script engine has no buffer");
    return false;
  }
  int32_t size = 0;
  if (!ReadPart(name, 0, &size, error)) {
    EmptyText();
    return false;
  }
  SetLoaded(size);
  SetName(name);
  return true;
}

bool LoadStageScript(const char* path, FileError* error) {
  if (!g_buffer) {
    SetFileError(error, path, "the script engine has no buffer");
    return false;
  }
  int32_t head = 0, stage = 0;
  if (!ReadPart("Head.tsc", 0, &head, error) || !ReadPart(path, head, &stage, error)) {
    EmptyText();
    return false;
  }
  SetLoaded(head + stage);
  SetName(path);
  return true;
}

bool LoadScriptBytes(const uint8_t* bytes, size_t size, const char* name) {
  if (!g_buffer) return false;
  if (size >= kScriptBufferSize) {
    EmptyText();
    return false;
  }
  if (size) std::memcpy(g_buffer, bytes, size);
  DescrambleScript(g_buffer, size);
  SetLoaded(static_cast<int32_t>(size));
  SetName(name);
  return true;
}

void GetScriptName(char out[kScriptNameSize]) { std::memcpy(out, g_name, kScriptNameSize); }

int32_t ScriptTextSize() { return g_size; }

uint8_t ScriptByteAt(int32_t pos) {
  return g_buffer && pos >= 0 && pos < g_end ? g_buffer[pos] : 0;
}

int32_t ReadScriptNumber(int32_t pos) {
  static const int32_t kWeights[4] = {1000, 100, 10, 1};
  int32_t n = 0;
  for (int k = 0; k < 4; ++k) {
    n += (static_cast<int8_t>(ScriptByteAt(pos + k)) - '0') * kWeights[k];
  }
  return n;
}

bool StartEvent(int32_t event) {
  ScriptState& s = CurrentScript;
  s.mode = ScriptReading;
  GameStateFlags |= StateWorldUpdate | StateEventRunning;
  s.line = 0;
  s.column = 0;
  s.wait = 4;
  s.boxFlags = 0;
  s.blink = 0;
  s.face = 0;
  s.item = 0;
  ResetPlayerHurtTimer();
  s.textRect = kBottomTextRect;
  if (FindEvent(event)) return true;
  StopScript();
  return false;
}

bool JumpEvent(int32_t event) {
  ScriptState& s = CurrentScript;
  s.mode = ScriptReading;
  GameStateFlags |= StateEventRunning;
  s.wait = 4;
  s.blink = 0;
  ClearText();
  if (FindEvent(event)) return true;
  StopScript();
  return false;
}

void StopScript() {
  ScriptState& s = CurrentScript;
  s.mode = ScriptIdle;
  GameStateFlags &= ~StateEventRunning;
  GameStateFlags |= StateWorldUpdate | StatePlayerControl;
  s.boxFlags = 0;
}

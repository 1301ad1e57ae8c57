// The script compiler and unscrambler: plain-text scripts (UTF-8) to the scrambled Shift-JIS
// script files the game loads, and back. The source format is described in README.md.
//
// The compiler checks what the game would otherwise trip over at run time: unknown commands,
// argument counts and numbers, argument ranges, jumps to events that are not loaded with the
// script, event order, characters the text box cannot show, and the script buffer's size.
// Every problem is reported as "file:line: what is wrong".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CompiledEvent {
  int number;
  int line;  // source line of its "#NNNN"
};

struct CompiledScript {
  std::string file;
  std::vector<uint8_t> text;          // plain script text: Shift-JIS, lines ending in CR LF
  std::vector<CompiledEvent> events;  // in file order, ascending
};

struct ScriptToolMessages {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// Compiles UTF-8 source text. `head` is Head.tsc as compiled, when this script is a stage
// script loaded after it (its events can then be jumped to), or null for a script loaded
// alone. False when any error was found; out then holds what could be compiled.
bool CompileScript(const std::string& source, const std::string& file, const CompiledScript* head,
                   CompiledScript* out, ScriptToolMessages* messages);

// The file bytes for a compiled text: the text scrambled with its own middle byte as the key.
std::vector<uint8_t> ScrambleScriptText(const std::vector<uint8_t>& text);

// Descrambles a script file's bytes and writes its text in the source form (UTF-8, LF line
// ends). Fails, naming the line, on what the source form cannot carry unchanged: a zero byte,
// a line end that is not CR LF, bytes that are not Shift-JIS, a character with a second
// Shift-JIS form, or a line that would read back as a comment.
bool UnscrambleScript(const uint8_t* data, size_t size, const std::string& file,
                      std::string* source, std::string* error);

// The whole of a file; false when it cannot be read.
bool ReadFile(const std::string& path, std::string* bytes);
// Writes through a temporary file renamed over `path`, so a failed write leaves it as it was.
bool WriteFileWhole(const std::string& path, const void* data, size_t size);

// File-level operations used by mwscript. A head file named *.tsc is unscrambled first; any
// other name is read as source.
bool LoadHeadScript(const std::string& path, CompiledScript* head, ScriptToolMessages* messages);
// Writes the output only when compiling succeeded, replacing any old file whole.
bool CompileScriptFile(const std::string& input, const std::string& output,
                       const std::string& head_path, ScriptToolMessages* messages);
// output "-" writes to standard output.
bool UnscrambleScriptFile(const std::string& input, const std::string& output, std::string* error);

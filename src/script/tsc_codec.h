// The scrambling of script files (.tsc). A stored file is its script text with a key added to
// every byte except the middle one, which holds the key itself: for a file of n bytes the key
// byte sits at index n / 2 (rounded down) and every other byte was stored as
// (plain + key) modulo 256. Because the middle byte is left as it is, the plain text carries
// the key at that position.
#pragma once

#include <cstddef>
#include <cstdint>

// The key used when a file's middle byte is 0, which would otherwise leave the text unscrambled.
// Every script file of the game is scrambled and descrambled with this same value.
constexpr uint8_t kScriptFallbackKey = 0x07;

// Size of the one script buffer: everything loaded at once (Head.tsc and a stage's file, or a
// single file) plus the terminating zero must fit.
constexpr size_t kScriptBufferSize = 500000;

// Index of the key byte of a file of `length` bytes; meaningless for an empty file.
constexpr size_t ScriptKeyIndex(size_t length) { return length / 2; }

// The key a file of `length` bytes is scrambled with: its middle byte, or the fallback key when
// that byte is 0. Reads only bytes[length / 2]; 0 for an empty file.
uint8_t GetScriptKey(const uint8_t* bytes, size_t length);

// In place, on exactly `length` bytes: subtracts the key from every byte but the middle one.
// Empty and one-byte texts are left unchanged.
void DescrambleScript(uint8_t* bytes, size_t length);

// The inverse of DescrambleScript: adds the key (the plain text's middle byte, or the fallback
// key when it is 0) to every byte but the middle one.
void ScrambleScript(uint8_t* bytes, size_t length);

// The credits: lines of text with small cast pictures rising through the right half of the
// screen while the game view runs there, and full-height illustrations sliding in and out on
// the left. The lines come from credit.tsc, read one command a frame by its own reader beside
// the script interpreter, which goes on running the ending's event.
//
// credit.tsc (descrambled like every script) is read byte by byte; a two-byte character (lead
// byte 0x81-0x9F or 0xE0-0xEF) is stepped over whole. Numbers are four characters read as the
// script engine reads them. Commands, each ending the frame's reading:
//   [TEXT]NNNN  a line of TEXT with cast picture NNNN, at the current x, 248 pixels down
//   +NNNN       the current x = NNNN pixels          -NNNN  wait NNNN frames (0 as 1)
//   !NNNN       change to song NNNN                  ~      fade the music out
//   jNNNN       go on after label NNNN                /      stop reading (the lines freeze)
//   fNNNN:MMMM  go on after label MMMM when game flag NNNN is set
// and lNNNN, a label, read past. Every other byte is skipped. A jump scans forward from after
// itself to the first label of its number, or to the end, which ends the reading while the
// lines go on rising. A command cut off by the end of the file ends the reading there.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kCreditLineCount = 16;
constexpr int32_t kCreditLineInUse = 0x80;
constexpr int kCreditTextSize = 64;              // 63 bytes and the terminator
constexpr int32_t kCreditLineStartY = 0x1F000;   // 248 pixels
constexpr int32_t kIllustrationHidden = -81920;  // 160 pixels left of the screen

struct CreditLine {
  int32_t state;    // kCreditLineInUse while shown
  int32_t x;        // subpixels: the text's left edge
  int32_t y;        // subpixels: its top
  int32_t picture;  // cast picture
  char text[kCreditTextSize];
};
extern CreditLine CreditLines[kCreditLineCount];

enum CreditsReaderMode : int32_t { CreditsStopped = 0, CreditsReading = 1, CreditsWaiting = 2 };
enum IllustrationMode : int32_t {
  IllustrationHiddenMode = 0,
  IllustrationSlidingIn = 1,
  IllustrationSlidingOut = 2,
};

// The reader and the illustration, for the loops and for tests.
struct CreditsState {
  const uint8_t* script;  // credit.tsc, exactly its size (no terminator); null when none
  int32_t size;
  int32_t pos;
  int32_t mode;  // CreditsReaderMode
  int32_t wait;
  int32_t x;  // subpixels: where new lines start
  int32_t illustrationMode;
  int32_t illustrationX;  // subpixels: 0 fully shown, kIllustrationHidden fully hidden
};
extern CreditsState Credits;

// No script, position 0, every line free; the display's restore hook for the text canvas is
// installed. At program start.
void ClearCredits();
// Frees the script; at shutdown.
void FreeCredits();
// <CRE: loads credit.tsc from the data folder and starts reading it at its start, the game
// view narrowed to the right half (ScreenClipRect's left edge 160), the cast sheet "casts"
// loaded into surface 37, every line freed. False, with the reason in error.log and no
// credits on screen, when credit.tsc is missing, unreadable or too large, or "casts" cannot be
// loaded (the lines then show without pictures).
bool StartCredits();
// The same on a credits file's bytes as they lie on disk (for tests and fuzzing).
bool StartCreditsFromBytes(const uint8_t* bytes, size_t size);

// Each frame while StateCredits is set, in the update pass: the reader's step, the
// illustration's slide, the lines' rise (half a pixel a frame while the reader has not stopped;
// a line above -16 pixels is freed).
void UpdateCredits();
void UpdateIllustration();
void UpdateCreditLines();
// And in the draw pass.
void DrawIllustration();
void DrawCreditLines();

// <SIL: the program's picture "CREDIT%02d" into surface 36, sliding in over 4 frames; a
// picture that is not there leaves the slot empty, so nothing shows. <CIL: sliding out.
void ShowIllustration(int32_t n);
void HideIllustration();

// Repaints the text of the lines in use after the display lost its surfaces.
void RestoreCreditLines();

/*
 * Plays the credits from a script held in memory. UpdateCredits carries out at most one command a
 * call or counts down a wait; a text command fills a free CreditLine and paints it once,
 * UpdateCreditLines raises it until it leaves the top, and DrawCreditLines copies it to the
 * screen. Line i owns the 16-pixel strip at 16 * i of SurfCreditsText. Credits holds the reading
 * position and the mode that the update functions obey, so a script must be started before they do
 * anything. The illustration slides independently of the script's mode.
 */
#include "screens/credits.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "audio/music.h"
#include "common/error_log.h"
#include "common/folders.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "graphics/sheet_cell.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "platform/files.h"
#include "script/flags.h"
#include "script/tsc_codec.h"

CreditLine CreditLines[kCreditLineCount] = {};
CreditsState Credits = {};

namespace {

constexpr char kCreditsFile[] = "credit.tsc";
constexpr char kCastsFile[] = "casts";
constexpr uint32_t kTextColour = 0xFEFFFF;
constexpr int32_t kRisePerFrame = 256;
// The test is "less than", so a line is freed from -8192 on, when its 16-pixel strip is wholly
// above the screen.
constexpr int32_t kFreedAbove = -8191;  // -16 pixels
constexpr int32_t kIllustrationStep = 20480;
constexpr int32_t kScreenLeftOfCredits = 160;
constexpr int kCastSize = 24;
constexpr int kCastsPerRow = 13;

// Owns the script's memory; Credits.script only points into it, so FreeScript resets both
// together.
uint8_t* g_buffer = nullptr;

// First byte of a two-byte Shift_JIS character. The second byte can equal ']' or 'l', so scans
// must step over both bytes or they would see false commands.
bool IsLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF); }

// The four characters at `at`, weighted 1000, 100, 10, 1 as (signed byte - '0'); false when
// they run past the end of the script.
bool ReadNumber(int32_t at, int32_t* out) {
  if (at < 0 || at > Credits.size - 4) return false;
  // Characters are not checked to be digits: "0042" gives 42, but "-001" gives -3000 + 1 = -2999,
  // so callers must expect negative numbers.
  static const int32_t kWeights[4] = {1000, 100, 10, 1};
  int32_t n = 0;
  for (int k = 0; k < 4; ++k)
    n += (static_cast<int8_t>(Credits.script[at + k]) - '0') * kWeights[k];
  *out = n;
  return true;
}

// Ends reading but leaves the mode alone, so lines already shown keep rising, unlike after '/'.
void StopAtEnd() { Credits.pos = Credits.size; }

// Reading goes on just after the first label numbered `label` from pos on, or at the end.
void JumpToLabel(int32_t label) {
  // The search only runs forward; a label before pos is not found and ends the script.
  int32_t p = Credits.pos;
  while (p < Credits.size) {
    const uint8_t c = Credits.script[p];
    if (IsLeadByte(c)) {
      p += 2;
      continue;
    }
    if (c == 'l') {
      int32_t n = 0;
      // A number cut off here means no later label can fit either.
      if (!ReadNumber(p + 1, &n)) break;
      if (n == label) {
        Credits.pos = p + 5;
        return;
      }
    }
    ++p;
  }
  StopAtEnd();
}

void PaintLine(int i) {
  const Rect strip = {0, 16 * i, 320, 16 * i + 16};
  // The strip may still hold the text of the line that used this slot before.
  FillSurfaceRect(strip, 0, SurfCreditsText);
  DrawTextToSurface(0, 16 * i, CreditLines[i].text, kTextColour, SurfCreditsText);
}

// "[" at pos: the text up to the "]" that closes it, then its cast picture.
void ReadLine() {
  const uint8_t* s = Credits.script;
  int32_t p = Credits.pos + 1;
  const int32_t from = p;
  while (p < Credits.size && s[p] != ']') p += IsLeadByte(s[p]) ? 2 : 1;
  int32_t picture = 0;
  // A lead byte as the last byte takes p one past the size, which >= also catches.
  if (p >= Credits.size || !ReadNumber(p + 1, &picture)) {
    StopAtEnd();  // no closing bracket, or the number cut off
    return;
  }
  const int32_t close = p;
  // Moves past the bracket and its four digits before a slot is sought, so a dropped line is not
  // read again.
  Credits.pos = close + 5;
  int slot = 0;
  while (slot < kCreditLineCount && (CreditLines[slot].state & kCreditLineInUse)) ++slot;
  if (slot == kCreditLineCount) return;  // every line in use: this one is dropped
  CreditLine& line = CreditLines[slot];
  // The text keeps at most 63 bytes, never half of a two-byte character.
  int32_t n = 0;
  for (int32_t q = from; q < close;) {
    const int32_t size = IsLeadByte(s[q]) && q + 1 < close ? 2 : 1;
    // With 62 bytes kept, a two-byte character would make 64 and ends the text there.
    if (n + size > kCreditTextSize - 1) break;
    std::memcpy(line.text + n, s + q, static_cast<size_t>(size));
    n += size;
    q += size;
  }
  line.text[n] = 0;
  line.state = kCreditLineInUse;
  line.x = Credits.x;
  line.y = kCreditLineStartY;
  line.picture = picture;
  PaintLine(slot);
}

// One command from pos; every command ends the frame's reading.
void ReadCommand() {
  const uint8_t* s = Credits.script;
  while (Credits.pos < Credits.size) {
    const uint8_t c = s[Credits.pos];
    if (IsLeadByte(c)) {
      Credits.pos += 2;
      continue;
    }
    int32_t n = 0;
    switch (c) {
      case '[':
        ReadLine();
        return;
      case '+':
      case '-':
      case '!':
      case 'j':
        if (!ReadNumber(Credits.pos + 1, &n)) return StopAtEnd();
        // Moved on before the command acts, because JumpToLabel searches from pos.
        Credits.pos += 5;
        if (c == '+') {
          Credits.x = n * kSubpixelsPerPixel;
        } else if (c == '-') {
          Credits.wait = n;
          Credits.mode = CreditsWaiting;
        } else if (c == '!') {
          if (n >= 0 && n < kSongCount) ChangeMusic(n);
        } else {
          JumpToLabel(n);
        }
        return;
      case 'f': {
        int32_t label = 0;
        // The layout is 'f', four digits, one separator of any kind, four digits: 10 bytes, with
        // the label at offset 6.
        if (!ReadNumber(Credits.pos + 1, &n) || !ReadNumber(Credits.pos + 6, &label)) {
          return StopAtEnd();
        }
        Credits.pos += 10;
        if (GetFlag(n)) JumpToLabel(label);
        return;
      }
      case '~':
        ++Credits.pos;
        StartMusicFade();
        return;
      case '/':
        ++Credits.pos;
        Credits.mode = CreditsStopped;
        return;
      default:
        ++Credits.pos;  // labels, digits, letters, line breaks
        break;
    }
  }
  // A lead byte at the very end steps one past the size.
  if (Credits.pos > Credits.size) Credits.pos = Credits.size;
}

void FreeLines() {
  for (CreditLine& line : CreditLines) line = CreditLine{};
}

void FreeScript() {
  delete[] g_buffer;
  g_buffer = nullptr;
  Credits.script = nullptr;
  Credits.size = 0;
  Credits.pos = 0;
  Credits.mode = CreditsStopped;
}

// Frees only a buffer already handed to g_buffer; callers delete their own first.
bool Fail(const std::string& path, const char* reason, long number) {
  AppendErrorLog((path + ": " + reason).c_str(), static_cast<int>(number));
  FreeScript();
  FreeLines();
  return false;
}

}  // namespace

void ClearCredits() {
  FreeScript();
  FreeLines();
  Credits = CreditsState{};
  // Must follow the reset, since 0 is the position of a picture fully slid in.
  Credits.illustrationX = kIllustrationHidden;
  SetRestoreHook(RestoreCreditsText, RestoreCreditLines);
}

void FreeCredits() {
  FreeScript();
  SetRestoreHook(RestoreCreditsText, nullptr);
}

namespace {

// From a buffer of exactly the file's size, owned from now on: descrambled, read from its
// start with the view narrowed, the cast sheet loaded.
bool BeginCredits(uint8_t* owned, int32_t size) {
  g_buffer = owned;
  DescrambleScript(g_buffer, static_cast<size_t>(size));
  Credits.script = g_buffer;
  Credits.size = size;
  Credits.pos = 0;
  Credits.wait = 0;
  Credits.mode = CreditsReading;
  Credits.illustrationX = kIllustrationHidden;
  Credits.illustrationMode = IllustrationHiddenMode;
  ScreenClipRect.left = kScreenLeftOfCredits;
  FreeLines();
  // The cast sheet may be smaller than its slot: what it does not cover shows nothing.
  const SurfaceInfo& casts = GetSurfaceInfo(SurfCasts);
  FillSurfaceRect({0, 0, casts.width, casts.height}, 0, SurfCasts);
  if (!ReloadSurfaceFromFile(kCastsFile, SurfCasts)) {
    AppendErrorLog("casts: the cast pictures cannot be loaded", 0);
    // Does not go through Fail: the script stays loaded and in reading mode.
    return false;
  }
  return true;
}

}  // namespace

bool StartCredits() {
  FreeScript();
  const std::string path = DataFolder() + "\\" + kCreditsFile;
  const long size = PlatFileSize(path.c_str());
  if (size < 0) return Fail(path, "not found", 0);
  // The same bound as every script the game reads.
  if (static_cast<unsigned long>(size) >= kScriptBufferSize) return Fail(path, "too large", size);
  // An empty file still gets one byte; with size 0, UpdateCredits returns at once.
  uint8_t* buffer = new (std::nothrow) uint8_t[size > 0 ? size : 1];
  if (buffer == nullptr) return Fail(path, "no memory for it", size);
  FILE* f = PlatOpenFile(path.c_str(), "rb");
  if (f == nullptr) {
    delete[] buffer;
    return Fail(path, "cannot be opened", 0);
  }
  const size_t got = size > 0 ? std::fread(buffer, 1, static_cast<size_t>(size), f) : 0;
  std::fclose(f);
  if (got != static_cast<size_t>(size)) {
    delete[] buffer;
    return Fail(path, "cannot be read", static_cast<long>(got));
  }
  return BeginCredits(buffer, static_cast<int32_t>(size));
}

bool StartCreditsFromBytes(const uint8_t* bytes, size_t size) {
  FreeScript();
  if (size >= kScriptBufferSize) return Fail("credits", "too large", static_cast<long>(size));
  uint8_t* buffer = new (std::nothrow) uint8_t[size > 0 ? size : 1];
  if (buffer == nullptr) return Fail("credits", "no memory for it", static_cast<long>(size));
  // Copied because BeginCredits descrambles in place and keeps the buffer.
  if (size > 0) std::memcpy(buffer, bytes, size);
  return BeginCredits(buffer, static_cast<int32_t>(size));
}

void UpdateCredits() {
  if (Credits.script == nullptr || Credits.pos >= Credits.size) return;
  if (Credits.mode == CreditsReading) {
    ReadCommand();
  } else if (Credits.mode == CreditsWaiting) {
    // A wait of 3 is counted 2, 1, 0 over the next three calls; the call after those reads again.
    if (--Credits.wait <= 0) Credits.mode = CreditsReading;
  }
}

void UpdateCreditLines() {
  if (Credits.mode == CreditsStopped) return;
  for (CreditLine& line : CreditLines) {
    if (!(line.state & kCreditLineInUse)) continue;
    line.y -= kRisePerFrame;
    // Only the state is cleared; ReadLine overwrites the rest when it takes the slot again.
    if (line.y < kFreedAbove) line.state = 0;
  }
}

void DrawCreditLines() {
  for (int i = 0; i < kCreditLineCount; ++i) {
    const CreditLine& line = CreditLines[i];
    if (!(line.state & kCreditLineInUse)) continue;
    const int x = line.x / kSubpixelsPerPixel;
    const int y = line.y / kSubpixelsPerPixel;
    BlitRect(GameClipRect, x, y, {0, 16 * i, 320, 16 * i + 16}, SurfCreditsText);
    Rect cast;
    if (SheetCell(SurfCasts, line.picture, kCastSize, kCastSize, kCastsPerRow, &cast)) {
      // Raised 8 pixels so that the 24-pixel picture and the 16-pixel text end on the same row.
      BlitRect(GameClipRect, x - kCastSize, y - 8, cast, SurfCasts);
    }
  }
}

void ShowIllustration(int32_t n) {
  char name[24];
  std::snprintf(name, sizeof name, "CREDIT%02d", n);
  if (!ReloadSurfaceFromResource(name, SurfCreditsPicture)) {
    // Not the previous picture again: an empty slot.
    const SurfaceInfo& slot = GetSurfaceInfo(SurfCreditsPicture);
    FillSurfaceRect({0, 0, slot.width, slot.height}, 0, SurfCreditsPicture);
    AppendErrorLog(name, 1);
  }
  // Sliding starts from the current position, so a picture already fully in is replaced where it
  // stands.
  Credits.illustrationMode = IllustrationSlidingIn;
}

void HideIllustration() { Credits.illustrationMode = IllustrationSlidingOut; }

void UpdateIllustration() {
  int32_t& x = Credits.illustrationX;
  switch (Credits.illustrationMode) {
    case IllustrationSlidingIn:
      x += kIllustrationStep;
      // Stops an overshoot: -10000 + 20480 would be 10480 and becomes 0.
      if (x > 0) x = 0;
      break;
    case IllustrationSlidingOut:
      x -= kIllustrationStep;
      if (x < kIllustrationHidden) x = kIllustrationHidden;
      break;
    default:
      x = kIllustrationHidden;
      break;
  }
}

void DrawIllustration() {
  BlitRect(GameClipRect, Credits.illustrationX / kSubpixelsPerPixel, 0, {0, 0, 160, 240},
           SurfCreditsPicture);
}

void RestoreCreditLines() {
  for (int i = 0; i < kCreditLineCount; ++i) {
    // Free strips can wait, as ReadLine paints a slot when it takes it.
    if (CreditLines[i].state & kCreditLineInUse) PaintLine(i);
  }
}

// Control panel of the headless backend: no window, a virtual clock that advances only when
// the game sleeps (or a test says so), messages and keys scripted per frame, presented frames
// kept. A frame is counted at every PlatPresent; frame 0 is the one before the first present.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/window.h"

// Back to a fresh state: clock 0, no window, empty queue and scripts. home stands for the
// executable's folder (settings, saves, logs) and holds the instance lock.
void HeadlessReset(const std::string& home);

// For runs of the game one after another in one process (the fuzz targets): forgets the
// scripted keys and messages, drops waiting or scheduled, the dialogs shown and a quit taken,
// and lets go of every key held, while the window, the display, the clock and the frame count
// stay. Everything the run's scripting allocated is freed.
void HeadlessClearScript();

// Time.
void HeadlessAdvanceClock(uint32_t ms);
uint32_t HeadlessClock();

// Frames presented so far.
int HeadlessFrame();
// Called after every present with the frame number just finished.
void HeadlessOnPresent(std::function<void(int frame)> callback);
// Whether each presented frame is kept for HeadlessLastFrame (yes after HeadlessReset); a
// harness that never looks at the frames saves the copy.
void HeadlessKeepFrames(bool keep);
// The last presented frame (0x00RRGGBB) and its size.
const std::vector<uint32_t>& HeadlessLastFrame();
int HeadlessFrameWidth();
int HeadlessFrameHeight();

// Keys held (virtual-key numbers) from frame `from` to frame `to`, both included. As with a
// player's hands, a key that goes down while frame N is presented is first seen by frame
// N + 1's update; KeyHeld as read after frame N's present includes it.
void HeadlessHoldKeys(int from, int to, std::initializer_list<int> keys);
void HeadlessHoldKey(int from, int to, int key);
// A message delivered while the given frame is presented (activate, close, command, ...): a
// close scheduled for frame N leaves frames 0 to N-1 shown.
void HeadlessScheduleMessage(int frame, const PlatMessage& message);
// The window loses the contents of its surfaces when the given frame is presented.
void HeadlessScheduleSurfaceLoss(int frame);
// A file dropped on the window while the given frame is presented.
void HeadlessScheduleDrop(int frame, const std::string& path);

// Dialog answers and what the game showed.
void HeadlessSetYesNoAnswer(bool yes);
void HeadlessSetMuteDialogAnswer(bool ok, const int flags[8]);
struct HeadlessDialog {
  std::string kind;     // "yesno", "mute" or "message"
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
};
const std::vector<HeadlessDialog>& HeadlessDialogs();

// Window facts the game can change or ask about.
bool HeadlessWindowExists();
PlatWindowConfig HeadlessWindowConfig();
bool HeadlessCursorHidden();
bool HeadlessInputMethodClosed();
void HeadlessSetWorkArea(const PlatRect& area);
void HeadlessSetMetrics(const PlatMetrics& metrics);
int HeadlessShowState();

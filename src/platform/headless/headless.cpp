// The headless backend: every platform service the game uses, without a window or devices.
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_gamepad.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <set>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// Both ends are inclusive: a key held from 3 to 5 goes down in frame 3 and up in frame 6.
struct KeyRange {
  int from;
  int to;
  int key;
};

struct MenuItem {
  int command;
  std::string caption;
};

// Everything the backend remembers apart from sound and the pad, which keep their own state. The
// defaults here are what HeadlessReset returns to.
struct State {
  std::string home = ".";
  uint32_t clock = 0;
  int frame = 0;
  std::function<void(int)> on_present;

  bool window = false;
  PlatWindowConfig config = {};
  PlatWindowProc proc = nullptr;
  std::string title;
  bool cursor_hidden = false;
  bool ime_closed = false;
  std::vector<MenuItem> menu;

  std::deque<PlatMessage> queue;
  bool quit = false;  // the quit message was taken: every later wait ends with it too
  // Frames count from 0, so -1 means that none has been prepared.
  int prepared_frame = -1;
  std::vector<KeyRange> keys;
  std::vector<int> held;  // sorted, no repeats
  std::vector<int> want;  // the frame's keys, worked out in place so a frame allocates nothing
  std::multimap<int, PlatMessage> scheduled;
  std::set<int> loss_frames;
  // A drop message carries an index into this list, so entries stay in place until the script is
  // cleared or everything is reset.
  std::vector<std::string> dropped;
  bool loss_pending = false;

  bool yes_answer = true;
  bool mute_ok = false;
  int mute_flags[8] = {};
  std::vector<HeadlessDialog> dialogs;

  PlatRect window_rect = {0, 0, 0, 0};
  int show_state = PlatShowNormal;
  PlatRect work_area = {0, 0, 1920, 1040};
  PlatMetrics metrics = {1920, 1080, 1928, 1048, 136, 39};

  bool display = false;
  int width = 0;
  int height = 0;
  bool keep_frames = true;
  std::vector<uint32_t> last_frame;
};

State& S() {
  static State s;
  return s;
}

// Queues the key transitions and the scheduled messages of the frame being presented, once
// per frame: what is scripted for frame N happens while frame N is presented, as a player's
// press during that frame would, and frame N + 1's update is the first to see it.
void PrepareFrame() {
  State& s = S();
  // Polls and waits both come here, often many times a frame. A frame in which neither happens is
  // never prepared: a key range lying wholly inside it leaves no messages, while scheduled
  // messages arrive at the next preparation.
  if (s.prepared_frame == s.frame) return;
  s.prepared_frame = s.frame;
  std::vector<int>& want = s.want;
  want.clear();
  for (const KeyRange& r : s.keys) {
    if (s.frame >= r.from && s.frame <= r.to) want.push_back(r.key);
  }
  // The binary searches below need sorted keys, both here and in held, which takes this list over.
  // Dropping repeats means a key in two ranges, say 2 to 5 and 4 to 8, goes down once at 2 and up
  // once at 9.
  std::sort(want.begin(), want.end());
  want.erase(std::unique(want.begin(), want.end()), want.end());
  // Releases, then presses, each in key order.
  for (int k : s.held) {
    if (!std::binary_search(want.begin(), want.end(), k)) {
      s.queue.push_back({PlatMsgKeyUp, k, 0});
    }
  }
  for (int k : want) {
    if (!std::binary_search(s.held.begin(), s.held.end(), k)) {
      s.queue.push_back({PlatMsgKeyDown, k, 0});
    }
  }
  // Swapping rather than copying lets both vectors keep their storage for the next frame.
  s.held.swap(want);
  // Messages scheduled for this frame, or for one already past, arrive now.
  auto end = s.scheduled.upper_bound(s.frame);
  for (auto it = s.scheduled.begin(); it != end; ++it) s.queue.push_back(it->second);
  s.scheduled.erase(s.scheduled.begin(), end);
}

}  // namespace

// ---- control panel ----

void HeadlessReset(const std::string& home) {
  // Must come before the state is replaced, because closing the device catches up to the virtual
  // clock. With a device opened at 500 ms and the clock already back at 0, the unsigned difference
  // would be 4294966796 ms of sound to mix.
  HeadlessResetAudio();
  PlatReleaseSingleInstance();
  S() = State();
  S().home = home;
  HeadlessPadReset();
}

// Drops the scripted input, its queued results and the dialog log, but keeps the clock, frame
// number, window, display and scripted answers. Held keys are forgotten without key-up messages.
void HeadlessClearScript() {
  State& s = S();
  s.queue.clear();
  s.quit = false;
  // Lets the current frame be prepared again, so a new script can start in it.
  s.prepared_frame = -1;
  s.keys = std::vector<KeyRange>();
  s.held.clear();
  s.scheduled.clear();
  s.dropped.clear();
  s.loss_frames.clear();
  s.loss_pending = false;
  s.dialogs = std::vector<HeadlessDialog>();
}

// The virtual clock moves only here and in PlatSleep; presenting a frame doesn't advance it. Sound
// due for the added time is mixed at the next catch-up, not here.
void HeadlessAdvanceClock(uint32_t ms) { S().clock += ms; }
uint32_t HeadlessClock() { return S().clock; }
int HeadlessFrame() { return S().frame; }
void HeadlessOnPresent(std::function<void(int)> callback) { S().on_present = std::move(callback); }
void HeadlessKeepFrames(bool keep) { S().keep_frames = keep; }
const std::vector<uint32_t>& HeadlessLastFrame() { return S().last_frame; }
int HeadlessFrameWidth() { return S().width; }
int HeadlessFrameHeight() { return S().height; }

void HeadlessHoldKeys(int from, int to, std::initializer_list<int> keys) {
  for (int k : keys) S().keys.push_back({from, to, k});
}
void HeadlessHoldKey(int from, int to, int key) { S().keys.push_back({from, to, key}); }
void HeadlessScheduleMessage(int frame, const PlatMessage& message) {
  S().scheduled.insert({frame, message});
}
void HeadlessScheduleSurfaceLoss(int frame) { S().loss_frames.insert(frame); }
void HeadlessScheduleDrop(int frame, const std::string& path) {
  S().dropped.push_back(path);
  // The path is already in the list, so its index is the size less one: the first drop gets id 0.
  S().scheduled.insert({frame, {PlatMsgDropFile, static_cast<int>(S().dropped.size()) - 1, 0}});
}

void HeadlessSetYesNoAnswer(bool yes) { S().yes_answer = yes; }
void HeadlessSetMuteDialogAnswer(bool ok, const int flags[8]) {
  S().mute_ok = ok;
  std::memcpy(S().mute_flags, flags, sizeof S().mute_flags);
}
const std::vector<HeadlessDialog>& HeadlessDialogs() { return S().dialogs; }

bool HeadlessWindowExists() { return S().window; }
PlatWindowConfig HeadlessWindowConfig() { return S().config; }
bool HeadlessCursorHidden() { return S().cursor_hidden; }
bool HeadlessInputMethodClosed() { return S().ime_closed; }
void HeadlessSetWorkArea(const PlatRect& area) { S().work_area = area; }
void HeadlessSetMetrics(const PlatMetrics& metrics) { S().metrics = metrics; }
int HeadlessShowState() { return S().show_state; }

// ---- clock ----

uint32_t PlatTicks() { return S().clock; }
void PlatSleep(uint32_t ms) { S().clock += ms; }
// Real time, unlike PlatTicks, since it measures work and must not stand still with the virtual
// clock.
uint64_t PlatMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- folders ----

std::string PlatExecutableFolder() { return S().home; }
// The pointer is into the stored string, so it holds only until HeadlessReset.
const char* PlatRuntimeFolder() { return S().home.c_str(); }

// ---- window ----

bool PlatCreateWindow(const PlatWindowConfig& config, PlatWindowProc proc) {
  State& s = S();
  s.window = true;
  s.config = config;
  s.proc = proc;
  s.title = config.title ? config.title : "";
  int w = config.client_width;
  int h = config.client_height;
  // Centres the client size on the screen, with no allowance for borders: 640 x 480 on 1920 x 1080
  // gives left 640, top 300, right 1280, bottom 780.
  s.window_rect = {(s.metrics.screen_width - w) / 2, (s.metrics.screen_height - h) / 2,
                   (s.metrics.screen_width - w) / 2 + w, (s.metrics.screen_height - h) / 2 + h};
  if (config.fullscreen) s.window_rect = {0, 0, s.metrics.screen_width, s.metrics.screen_height};
  // Goes straight to the window procedure, before this function returns, so it must come after the
  // state above is filled in. The activation waits in the queue instead.
  proc({PlatMsgCreate, 0, 0});
  // A new visible window is activated, as a desktop would do.
  s.queue.push_back({PlatMsgActivate, PlatActive, 0});
  return true;
}

void PlatDestroyWindow() {
  S().window = false;
  S().proc = nullptr;
}

void PlatSetWindowTitle(const char* title) { S().title = title; }
void PlatHideCursor() { S().cursor_hidden = true; }
void PlatCloseInputMethod() { S().ime_closed = true; }

bool PlatHasMessage() {
  PrepareFrame();
  // A quit already taken counts as a message, so a loop that polls first still goes on to the wait
  // that tells it to end.
  return S().quit || !S().queue.empty();
}

bool PlatWaitMessage(PlatMessage* message) {
  State& s = S();
  if (s.quit) {
    *message = {PlatMsgQuit, 0, 0};
    return false;
  }
  PrepareFrame();
  if (s.queue.empty() && !s.scheduled.empty()) {
    // Nothing more can happen this frame (the game is blocked): time jumps to the next event.
    auto first = s.scheduled.begin()->first;
    // PrepareFrame has taken all that was due, so what is left belongs to later frames. Only the
    // earliest of them is delivered: with messages at 40, 40 and 55, a wait in frame 10 queues
    // both at 40 and keeps 55. The frame number and the clock stay as they are.
    auto range = s.scheduled.equal_range(first);
    for (auto it = range.first; it != range.second; ++it) s.queue.push_back(it->second);
    s.scheduled.erase(range.first, range.second);
  }
  if (s.queue.empty()) {
    // Blocked for good: end the run rather than hang.
    *message = {PlatMsgQuit, 0, 0};
    s.quit = true;
    return false;
  }
  *message = s.queue.front();
  s.queue.pop_front();
  // Quit is taken in its turn, so messages queued ahead of it are still delivered; those behind it
  // are not handed out any more.
  if (message->type == PlatMsgQuit) s.quit = true;
  return !s.quit;
}

void PlatDispatchMessage(const PlatMessage& message) {
  if (S().proc) S().proc(message);
}

void PlatPostMessage(const PlatMessage& message) { S().queue.push_back(message); }
void PlatPostQuitMessage() { S().queue.push_back({PlatMsgQuit, 0, 0}); }

bool PlatDroppedFile(int id, char* path, size_t size) {
  const std::vector<std::string>& d = S().dropped;
  // The terminator must fit as well, so a path of 10 bytes needs a size of at least 11. On failure
  // the buffer is left untouched.
  if (id < 0 || static_cast<size_t>(id) >= d.size() || d[id].size() >= size) return false;
  std::memcpy(path, d[id].c_str(), d[id].size() + 1);
  return true;
}

void PlatAddMenuItem(int command, const char* caption) { S().menu.push_back({command, caption}); }
void PlatRemoveMenuItem(int command) {
  auto& m = S().menu;
  for (size_t i = 0; i < m.size(); ++i) {
    // Removes only the first item with this command, and returns at once because erasing shifts
    // the indexes.
    if (m[i].command == command) {
      m.erase(m.begin() + i);
      return;
    }
  }
}
void PlatRedrawMenu() {}
int PlatMenuItemCount() { return static_cast<int>(S().menu.size()); }
int PlatMenuItemCommand(int index) {
  return index >= 0 && index < PlatMenuItemCount() ? S().menu[index].command : 0;
}

// Never blocks: the question is logged for HeadlessDialogs and the scripted answer comes back at
// once.
bool PlatRunYesNoDialog(const char* text) {
  S().dialogs.push_back({"yesno", PlatSjisToUtf8(text), ""});
  return S().yes_answer;
}

bool PlatRunMuteDialog(int track_mute[8]) {
  S().dialogs.push_back({"mute", "", "Mute"});
  // A cancelled dialog is still logged but leaves the caller's flags as they were.
  if (!S().mute_ok) return false;
  std::memcpy(track_mute, S().mute_flags, sizeof S().mute_flags);
  return true;
}

void PlatShowMessageBox(const char* text, const char* caption) {
  S().dialogs.push_back({"message", PlatSjisToUtf8(text), PlatSjisToUtf8(caption)});
}

bool PlatGetWindowRect(PlatRect* rect) {
  if (!S().window) return false;
  *rect = S().window_rect;
  return true;
}

// Showing the window in another state never alters its rectangle, so the stored one serves as the
// normal one.
bool PlatGetWindowPlacement(int* show_state, PlatRect* normal_rect) {
  if (!S().window) return false;
  *show_state = S().show_state;
  *normal_rect = S().window_rect;
  return true;
}

void PlatMoveWindow(int left, int top) {
  PlatRect& r = S().window_rect;
  // The right side is built in full before it is assigned, so the old edges still give the size:
  // 640, 300, 1280, 780 moved to 10, 20 becomes 10, 20, 650, 500.
  r = {left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

void PlatSetWindowRect(const PlatRect& rect) { S().window_rect = rect; }

bool PlatShowWindow(int show_state) {
  S().show_state = show_state;
  return true;
}

bool PlatGetWorkArea(PlatRect* area) {
  *area = S().work_area;
  return true;
}

PlatMetrics PlatGetMetrics() { return S().metrics; }

// ---- display ----

bool PlatInitDisplay(int width, int height, bool fullscreen, int bits_per_pixel) {
  State& s = S();
  try {
    // Sized before the fields below change, so that width x height matches the buffer PlatPresent
    // copies into. The cast makes the product 64-bit where size_t is.
    s.last_frame.assign(static_cast<size_t>(width) * height, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  s.display = true;
  s.width = width;
  s.height = height;
  return true;
}

// The last frame and its size stay readable after this.
void PlatEndDisplay() { S().display = false; }

void PlatPresent(const uint32_t* pixels, int pitch) {
  State& s = S();
  // Without a display nothing is presented, so the frame number stands still and no callback runs.
  if (!s.display) return;
  // Equal pitch and width mean the rows touch and one copy will do. Otherwise each row is copied
  // alone, leaving out the padding: with pitch 400 and width 320, row 2 starts at pixel 800 and
  // lands at 640.
  if (s.keep_frames && pitch == s.width) {
    std::memcpy(s.last_frame.data(), pixels, s.last_frame.size() * sizeof(uint32_t));
  } else if (s.keep_frames) {
    for (int y = 0; y < s.height; ++y) {
      std::memcpy(&s.last_frame[static_cast<size_t>(y) * s.width],
                  pixels + static_cast<size_t>(y) * pitch, s.width * sizeof(uint32_t));
    }
  }
  if (s.loss_frames.erase(s.frame)) s.loss_pending = true;
  // The callback gets the number of the frame just shown, but HeadlessFrame already answers the
  // next one, so whatever it scripts for that frame is still in time.
  int finished = s.frame;
  ++s.frame;
  if (s.on_present) s.on_present(finished);
}

bool PlatTakeSurfaceLoss() {
  bool lost = S().loss_pending;
  S().loss_pending = false;
  return lost;
}

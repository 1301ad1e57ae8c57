// The one window, its message queue, the menu strip, the dialogs and the window placement.
// The shell supplies the window procedure; the backend turns its own events into messages.
#pragma once

#include <cstddef>
#include <cstdint>

enum PlatMessageType : int {
  PlatMsgCreate = 1,  // sent during PlatCreateWindow
  PlatMsgActivate,    // a: PlatActivation, b: non-zero when minimised
  PlatMsgClose,       // the close box, the system menu, or a posted close
  PlatMsgKeyDown,     // a: virtual-key number, b: non-zero for an auto-repeat
  PlatMsgKeyUp,       // a: virtual-key number
  PlatMsgCommand,     // a: menu command number
  PlatMsgSysCommand,  // a: PlatSysCommand
  PlatMsgImeNotify,   // a: PlatImeNotification
  PlatMsgQuit,        // ends PlatWaitMessage with false
  PlatMsgDropFile,    // a file was dropped on the window; a: its number for PlatDroppedFile
};

enum PlatActivation : int { PlatInactive = 0, PlatActive = 1, PlatClickActive = 2 };
enum PlatSysCommand : int {
  PlatSysKeyMenu = 1,
  PlatSysScreenSave = 2,
  PlatSysMonitorPower = 3,
  PlatSysOther = 4
};
enum PlatImeNotification : int { PlatImeSetOpenStatus = 1, PlatImeOther = 2 };

struct PlatMessage {
  int type;
  int a;
  int b;
};

// Returns non-zero when the message was handled; zero passes it to the default handling.
using PlatWindowProc = int (*)(const PlatMessage& message);

struct PlatRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct PlatWindowConfig {
  const char* title;
  int client_width;  // the game view, in screen pixels
  int client_height;
  bool fullscreen;
  bool menu;  // the menu strip above the view (windowed modes)
};

bool PlatCreateWindow(const PlatWindowConfig& config, PlatWindowProc proc);
void PlatDestroyWindow();
void PlatSetWindowTitle(const char* title);
void PlatHideCursor();

// Message queue.
bool PlatHasMessage();
// Blocks until a message arrives; false for the quit message, and for every call after it.
bool PlatWaitMessage(PlatMessage* message);
void PlatDispatchMessage(const PlatMessage& message);
void PlatPostMessage(const PlatMessage& message);
void PlatPostQuitMessage();

// The path of the file that the PlatMsgDropFile numbered `id` announced, as the file system
// names it. False when the number is unknown or the path does not fit in `size` bytes.
bool PlatDroppedFile(int id, char* path, size_t size);

// Menu strip items: command numbers with their captions.
void PlatAddMenuItem(int command, const char* caption);
void PlatRemoveMenuItem(int command);
void PlatRedrawMenu();
// Number of items on the strip and the command of item i (for tests and diagnostics).
int PlatMenuItemCount();
int PlatMenuItemCommand(int index);

// Closes the input method and keeps text input off.
void PlatCloseInputMethod();

// Dialogs; texts are Shift-JIS. The game does not advance while one is open.
bool PlatRunYesNoDialog(const char* text);  // true for Yes
bool PlatRunMuteDialog(int track_mute[8]);  // true for OK (flags updated)
void PlatShowMessageBox(const char* text, const char* caption);

// Placement, in screen pixels of the whole window.
enum PlatShowState : int { PlatShowNormal = 1, PlatShowMinimized = 2, PlatShowMaximized = 3 };
bool PlatGetWindowRect(PlatRect* rect);
bool PlatGetWindowPlacement(int* show_state, PlatRect* normal_rect);
void PlatMoveWindow(int left, int top);
void PlatSetWindowRect(const PlatRect& rect);
bool PlatShowWindow(int show_state);
bool PlatGetWorkArea(PlatRect* area);

struct PlatMetrics {
  int screen_width;
  int screen_height;
  int maximized_width;
  int maximized_height;
  int min_width;
  int min_height;
};
PlatMetrics PlatGetMetrics();

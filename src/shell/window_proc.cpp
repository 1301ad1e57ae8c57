// The window procedure and the message pump.
#include "audio/music.h"
#include "audio/sound.h"
#include "common/folders.h"
#include "graphics/fps.h"
#include "input/gamepad.h"
#include "input/keys.h"
#include "platform/window.h"
#include "player/player.h"
#include "shell/dropped_profile.h"
#include "shell/program.h"
#include "shell/window_placement.h"

namespace {

void OnCreate() {
  PlatRemoveMenuItem(CommandDebugSave);
  PlatRedrawMenu();
  if (!FileExists("mute")) PlatRemoveMenuItem(CommandMute);
  PlatRedrawMenu();
  if (FileExists("fps")) ShowFps = 1;
  if (!FullScreen) RestoreWindowPlacement(kWindowPlacementFile, false);
  PlatSetWindowTitle(kProgramName);
}

void OnFocusLost() {
  if (WindowActive) {
    WindowActive = 0;
    StopMusic();
    PauseAmbientLoop();
  }
  PlaySoundEffect(ActivityTone, SoundStop);
}

void OnFocusGained() {
  if (!WindowActive) {
    WindowActive = 1;
    StopMusic();
    PlayMusic();
    ResumeAmbientLoop();
  }
  PlaySoundEffect(ActivityTone, SoundLoop);
}

}  // namespace

int WindowProcedure(const PlatMessage& m) {
  switch (m.type) {
    case PlatMsgCreate:
      OnCreate();
      return 1;
    case PlatMsgActivate: {
      // A minimised window counts as inactive even when it is told it was activated.
      bool inactive = m.a == PlatInactive || ((m.a == PlatActive || m.a == PlatClickActive) && m.b);
      if (inactive) {
        OnFocusLost();
      } else {
        OnFocusGained();
      }
      return 1;
    }
    case PlatMsgClose:
      StopMusic();
      PlatPostQuitMessage();
      return 1;
    case PlatMsgKeyDown:
      if (m.a == kVirtualKeyF5) {
        SwitchGamepadOff();
      } else if (!m.b) {
        OnKeyDown(m.a);  // auto-repeats change nothing
      }
      return 1;
    case PlatMsgKeyUp:
      OnKeyUp(m.a);
      return 1;
    case PlatMsgCommand:
      if (m.a == CommandQuit) {
        if (PlatRunYesNoDialog("Quit?")) PlatPostMessage({PlatMsgClose, 0, 0});
      } else if (m.a == CommandMute) {
        PlatRunMuteDialog(TrackMute);
      }
      return 1;
    case PlatMsgSysCommand:
      // The keyboard menu (Alt, F10), the screen saver and monitor power-down are swallowed.
      return 1;
    case PlatMsgImeNotify:
      if (m.a == PlatImeSetOpenStatus) PlatCloseInputMethod();
      return 1;
    case PlatMsgDropFile:
      OnFileDropped(m.a);
      return 1;
    default:
      return 0;
  }
}

bool PumpMessages() {
  // While the window is inactive the whole game stands still in here.
  while (PlatHasMessage() || !WindowActive) {
    PlatMessage m;
    if (!PlatWaitMessage(&m)) return false;
    PlatDispatchMessage(m);
  }
  if (GamepadActive) ApplyGamepadToKeys();
  return true;
}

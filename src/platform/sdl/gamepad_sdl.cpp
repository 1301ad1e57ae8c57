// The gamepad over SDL's game-controller interface, which gives any common pad the standard
// layout.
#include "platform/gamepad.h"
#include "platform/sdl/sdl_internal.h"

namespace {

// Polls one controller and turns its left stick, D-pad and eight buttons into a reading. The open
// pad is kept between reads. When it is unplugged, one read closes it and reports the loss, and
// the next read looks for another. While SDL's controller subsystem is not running, reads report
// no pad.
SDL_GameController* g_pad = nullptr;

// Buttons 1-8 in the game's order.
constexpr SDL_GameControllerButton kButtons[8] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
};

// Opens the first attached device SDL knows as a game controller.
void OpenFirstPad() {
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count && g_pad == nullptr; ++i) {
    if (SDL_IsGameController(i)) g_pad = SDL_GameControllerOpen(i);
  }
}

// Needs an open g_pad. SDL's range reaches one step further below zero (-32768) than above
// (32767), so only the negative end is clamped.
int32_t Axis(SDL_GameControllerAxis axis) {
  int32_t v = SDL_GameControllerGetAxis(g_pad, axis);
  return v < -kPlatPadAxisMax ? -kPlatPadAxisMax : v;
}

}  // namespace

bool PlatInitGamepad() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) &&
      SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    return false;
  }
  // Finding no pad is still success, since PlatReadGamepad searches again on each call without
  // one.
  if (g_pad == nullptr) OpenFirstPad();
  return true;
}

PlatPadResult PlatReadGamepad(PlatPadReading* reading) {
  *reading = {};
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return PlatPadNone;
  SDL_GameControllerUpdate();
  if (g_pad == nullptr) {
    OpenFirstPad();
    if (g_pad == nullptr) return PlatPadNone;
  }
  if (!SDL_GameControllerGetAttached(g_pad)) {
    SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
    return PlatPadLost;
  }
  reading->x = Axis(SDL_CONTROLLER_AXIS_LEFTX);
  reading->y = Axis(SDL_CONTROLLER_AXIS_LEFTY);
  if (SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) {
    reading->dpad |= PlatPadDpadLeft;
  }
  if (SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) {
    reading->dpad |= PlatPadDpadRight;
  }
  if (SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) {
    reading->dpad |= PlatPadDpadUp;
  }
  if (SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) {
    reading->dpad |= PlatPadDpadDown;
  }
  // Bit i stands for kButtons[i]: A sets bit 0 and Start sets bit 7 (0x80).
  for (int i = 0; i < 8; ++i) {
    if (SDL_GameControllerGetButton(g_pad, kButtons[i])) reading->buttons |= 1u << i;
  }
  return PlatPadRead;
}

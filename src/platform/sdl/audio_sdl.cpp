// The sound device over SDL audio: the shared mixer fills SDL's buffers from its callback, which
// also runs the music timer's ticks on their samples.
#include "platform/audio.h"
#include "platform/audio_mixer.h"
#include "platform/sdl/sdl_internal.h"

namespace {

SDL_AudioDeviceID g_device = 0;

void FillFromMixer(void*, Uint8* stream, int bytes) {
  audio_mixer::Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

bool PlatInitAudio() {
  if (g_device != 0) PlatEndAudio();
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want = {};
  want.freq = audio_mixer::kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = FillFromMixer;
  SDL_AudioSpec have = {};
  // No changes allowed: SDL converts to whatever the hardware wants.
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (g_device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio_mixer::Open(audio_mixer::kOutputRate);
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

void PlatEndAudio() {
  if (g_device == 0) return;
  // Closing waits for a callback in progress, so the mixer is idle afterwards.
  SDL_CloseAudioDevice(g_device);
  g_device = 0;
  audio_mixer::Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool PlatAudioOpen() { return g_device != 0; }

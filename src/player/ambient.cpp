// The ambient looping sound that scripts switch on and off, kept across focus changes.
#include "audio/sound.h"
#include "player/player.h"

namespace {

struct AmbientLoop {
  int32_t mode;  // 0 off, 1 two-tone (sounds 40 and 41), 2 single (sound 58)
  int32_t frequency;
};
AmbientLoop g_ambient = {0, 0};

// The second tone plays 100 rate steps above the first.
constexpr int32_t kHighToneOffset = 100;

void StartAmbient() {
  if (g_ambient.mode == 1) {
    SetSoundFrequency(SoundAmbientLow, g_ambient.frequency);
    SetSoundFrequency(SoundAmbientHigh, g_ambient.frequency + kHighToneOffset);
    PlaySoundEffect(SoundAmbientLow, SoundLoop);
    PlaySoundEffect(SoundAmbientHigh, SoundLoop);
  } else if (g_ambient.mode == 2) {
    PlaySoundEffect(SoundAmbientCurrent, SoundLoop);
  }
}

void SilenceAmbient() {
  PlaySoundEffect(SoundAmbientLow, SoundStop);
  PlaySoundEffect(SoundAmbientHigh, SoundStop);
  PlaySoundEffect(SoundAmbientCurrent, SoundStop);
}

}  // namespace

void SetAmbientLoop(int32_t mode, int32_t frequency) {
  g_ambient = {mode, frequency};
  StartAmbient();
}

void StopAmbientLoop() {
  g_ambient.mode = 0;
  SilenceAmbient();
}

void PauseAmbientLoop() { SilenceAmbient(); }

void ResumeAmbientLoop() { StartAmbient(); }

int32_t AmbientLoopMode() { return g_ambient.mode; }
int32_t AmbientLoopFrequency() { return g_ambient.frequency; }

void ResetPlayerState() {
  GamePlayer = Player();
  g_ambient = {0, 0};
}

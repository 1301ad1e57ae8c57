// The music sequencer: 42 songs carried as "ORG" resources, eight melody tracks playing the
// 100-waveform bank at 96 keys and eight drum tracks replaying the drum slots 150-155. The
// sound device's timer runs MusicStep once per step of the song, on the mixer's thread with
// the audio lock held; every operation here takes the same lock, so the game thread and the
// step never race.
#pragma once

#include <cstdint>

constexpr int kSongCount = 42;
// Song number to resource name; 0 ("XXXX") has no notes and is how the game falls silent.
extern const char* const SongTable[kSongCount];

constexpr int kWaveBankSize = 100;
constexpr int kWaveLength = 256;
constexpr int kOctaveCount = 8;

// From InitSound: loads the wave bank ("WAVE100" of type "WAVE") and resets the song. False
// without a device or without a usable wave bank; the music then stays silent.
bool InitMusic();
void EndMusic();

// Changes to song n (0-41; other numbers are ignored). The current song is not restarted,
// except song 0.
void ChangeMusic(int n);
// Back to the song before the last change, at the step it had reached.
void ReturnToPreviousMusic();

bool LoadSong(const char* name);
void PlayMusic();
void StopMusic();
void SetMusicPosition(int32_t step);
int32_t GetMusicPosition();
// 0-100; other values are refused.
bool SetMusicVolume(int32_t volume);
void StartMusicFade();

// The mute flags of the 16 tracks (the shell's, changed by its mute dialog); a set flag keeps
// the track's notes from starting. Read whole on every step.
void SetMusicTrackMute(const int* flags);

// The step the timer runs.
void MusicStep();

// What the sequencer is doing, for tests and tools.
struct MusicTrackView {
  uint8_t sounding_key;  // 255 for none
  uint8_t key_held;
  uint8_t twin;
  int32_t remaining;  // melody tracks
  int32_t volume;
  int32_t current_note;
};
MusicTrackView GetMusicTrackView(int track);
// The device buffer of a melody track's octave and twin, or -1.
int MusicInstrumentBuffer(int track, int octave, int twin);
int CurrentMusic();
int PreviousMusic();
int32_t MusicMasterVolume();
bool MusicPlaying();

/*
 * Plays a song by walking one note list per track in step with the audio timer, turning notes into
 * starts, releases, pans and volumes on device buffers. LoadSong copies the notes into g_music and
 * rewrites the melody buffers, PlayMusic starts the timer, and MusicStep then moves the cursors
 * on. InitMusic has to succeed first; until then loading, playing and seeking do nothing.
 * ChangeMusic notes the song and step it leaves, which ReturnToPreviousMusic goes back to.
 * LoadSong calls SetMusicPosition with the audio lock held, so one thread must be able to take
 * that lock twice.
 */
#include "audio/music.h"

#include <cstring>

#include "audio/song_format.h"
#include "audio/sound.h"
#include "platform/audio.h"
#include "platform/resources.h"

// The order is the numbering: ChangeMusic indexes this table, so inserting or moving an entry
// renumbers songs.
const char* const SongTable[kSongCount] = {
    "XXXX",      "ROMP",      "HAVEN",     "GAMEOVER", "PULSE",     "MEADOW",    "DIRGE",
    "EMBER",     "BRISK",     "HOMESTEAD", "FANFARE1", "TINKER",    "GRAVES",    "HARVEST",
    "HEARTBEAT", "FANFARE3",  "FANFARE2",  "SAGE",     "FLIGHT",    "HEARTH",    "WARREN",
    "GATEWAY",   "TIDEFIGHT", "CAVERN",    "Lullaby",  "RAMPART",   "LAMENT",    "ROMP2",
    "STILL",     "DEEPDARK",  "HEIGHTS",   "SHOWDOWN", "SHOWDOWN3", "EPILOGUE",  "SHAMBLE",
    "CLASH",     "INFERNO",   "HEARTH2",   "TIDES",    "SEER",      "LITTLEONE", "SNOWFALL",
};

namespace {

// Per octave: samples in one cycle of the instrument buffer, the rate multiplier, and the
// cycles a buffer holds when the track does not loop its notes.
constexpr int kSamplesPerCycle[kOctaveCount] = {256, 256, 128, 128, 64, 32, 16, 8};
// Doubles with each octave, so the pitch is kNoteFrequency * multiplier / 8 whatever the cycle
// length: octave 3 plays the table's own frequencies, octave 0 an eighth of them.
constexpr int kRateMultiplier[kOctaveCount] = {1, 2, 4, 8, 16, 32, 64, 128};
constexpr int kNoLoopCycles[kOctaveCount] = {4, 8, 12, 16, 20, 24, 28, 32};
constexpr int kNoteFrequency[12] = {262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494};
constexpr int kPanTable[kSongPanCount] = {0,   43,  86,  129, 172, 215, 256,
                                          297, 340, 383, 426, 469, 512};
// Lies outside the key range, so KeyBuffer answers -1 for it.
constexpr uint8_t kNoKey = 255;

// NoteRelease lets the buffer finish its pass; NoteStop cuts it off and rewinds it.
enum NoteMode { NoteStart, NoteRelease, NoteStop };

// The timer's step reads and advances the song, cursors and volumes, so changes made while it may
// run need AudioLock. The step does not touch ready, the two song numbers or previous_position,
// which are used outside the lock.
struct MusicState {
  bool ready = false;  // a device and the wave bank
  int8_t waves[kWaveBankSize][kWaveLength];
  SongHeader song;
  SongNote notes[kSongTrackCount][kMaxTrackNotes];
  int32_t play_position = 0;
  // Index of the next note to play, not of the one sounding.
  int32_t current_note[kSongTrackCount];
  int32_t remaining[kSongMelodyTracks];
  int32_t track_volume[kSongTrackCount];
  uint8_t sounding_key[kSongTrackCount];
  // Set by the first note after a stop and left set by NoteRelease; StopMusic and InitMusic clear
  // it. Whether a note sounds now is told by sounding_key.
  uint8_t key_held[kSongTrackCount];
  uint8_t twin[kSongTrackCount];
  int buffers[kSongMelodyTracks][kOctaveCount][2];
  bool instrument_ready[kSongMelodyTracks];
  int32_t master_volume = 100;
  int32_t fade = 0;
  const int* track_mute = nullptr;
  int current_song = 0;
  int previous_song = 0;
  int32_t previous_position = 0;
};

MusicState g_music;

// Holds the audio lock for a scope.
struct AudioLock {
  AudioLock() { PlatLockAudio(); }
  ~AudioLock() { PlatUnlockAudio(); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

// The flags belong to the caller and can change without the audio lock, hence the atomic read.
bool Muted(int track) {
  const int* m = g_music.track_mute;
  return m != nullptr && __atomic_load_n(&m[track], __ATOMIC_RELAXED) != 0;
}

// Entry 6 gives 256 * 10 - 2560 = 0, the centre; entries 0 and 12 give -2560 and 2560. Callers
// check the range first.
int32_t PanToDevice(uint8_t pan) { return kPanTable[pan] * 10 - 2560; }
// The division truncates before the scaling: volume 200 at master 100 is 20000 / 127 = 157, then
// 157 * 8 - 2040 = -784. Master 0 gives -2040 for any track volume.
int32_t VolumeToDevice(int32_t track_volume) {
  return (track_volume * g_music.master_volume / 127) * 8 - 2040;
}

int KeyBuffer(int track, int key, int twin) {
  if (!g_music.instrument_ready[track] || key < 0 || key >= kSongKeyCount) return -1;
  return g_music.buffers[track][key / 12][twin];
}

int SoundingBuffer(int track) {
  return KeyBuffer(track, g_music.sounding_key[track], g_music.twin[track]);
}

// The octave picks the buffer and the note picks the rate. Key 45 is octave 3, note 9: 128 * 440 *
// 8 / 8 = 56320 samples a second over a 128-sample cycle, or 440 Hz when fine_tune is 1000. The
// whole track is retuned, including a buffer still playing out its last pass.
void SetInstrumentRates(int track, int key, int fine_tune) {
  for (int o = 0; o < kOctaveCount; ++o) {
    int32_t rate =
        kSamplesPerCycle[o] * kNoteFrequency[key % 12] * kRateMultiplier[o] / 8 + fine_tune - 1000;
    // The cast below would turn a negative rate into a huge one.
    if (rate < 0) rate = 0;
    for (int t = 0; t < 2; ++t) {
      PlatSetSoundBufferRate(g_music.buffers[track][o][t], static_cast<uint32_t>(rate));
    }
  }
}

// Only NoteStart uses key and fine_tune; the other modes act on sounding_key, so their callers
// pass key 0.
void PlayMelodyNote(int key, NoteMode mode, int track, int fine_tune) {
  MusicState& m = g_music;
  if (!m.instrument_ready[track]) return;
  switch (mode) {
    case NoteStart: {
      if (key < 0 || key >= kSongKeyCount) return;
      if (m.sounding_key[track] == kNoKey) {
        SetInstrumentRates(track, key, fine_tune);
        PlatPlaySoundBuffer(KeyBuffer(track, key, m.twin[track]), true);
        m.sounding_key[track] = static_cast<uint8_t>(key);
        m.key_held[track] = 1;
      } else if (m.key_held[track] == 1 && m.sounding_key[track] == key) {
        // The same key again: the old buffer plays out its pass while its twin takes over.
        PlatPlaySoundBuffer(SoundingBuffer(track), false);
        // No rates are set here, as this key's first start already set them on both twins.
        m.twin[track] ^= 1;
        PlatPlaySoundBuffer(KeyBuffer(track, key, m.twin[track]), true);
      } else {
        // Another key: the old buffer has to be released before twin and sounding_key change,
        // because SoundingBuffer finds it through both.
        PlatPlaySoundBuffer(SoundingBuffer(track), false);
        m.twin[track] ^= 1;
        SetInstrumentRates(track, key, fine_tune);
        PlatPlaySoundBuffer(KeyBuffer(track, key, m.twin[track]), true);
        m.sounding_key[track] = static_cast<uint8_t>(key);
      }
      break;
    }
    case NoteRelease:
      // MusicStep asks for a release on each step while remaining is 0; forgetting the key makes
      // the repeats do nothing.
      if (m.sounding_key[track] != kNoKey) {
        PlatPlaySoundBuffer(SoundingBuffer(track), false);
        m.sounding_key[track] = kNoKey;
      }
      break;
    case NoteStop:
      if (m.sounding_key[track] != kNoKey) {
        const int b = SoundingBuffer(track);
        PlatStopSoundBuffer(b);
        PlatSetSoundBufferPosition(b, 0);
        m.sounding_key[track] = kNoKey;
      }
      break;
  }
}

// The key sets the replay rate of one sample: key 40 gives 40 * 800 + 100 = 32100.
void PlayDrum(int key, int drum) {
  PlaySoundAtRate(SoundDrumFirst + drum, static_cast<uint32_t>(key * 800 + 100));
}

// The track's buffers are rewritten from the wave bank in place (they were made at start-up,
// at their largest size), so changing songs allocates nothing.
void BuildInstrument(int track, int instrument, int no_loop) {
  MusicState& m = g_music;
  // Cleared first, so an instrument outside the bank or a failed write leaves the track silent
  // instead of playing a partly written set.
  m.instrument_ready[track] = false;
  if (instrument >= kWaveBankSize) {
    // A released note may still be playing out the old wave, and PlayMelodyNote ignores a track
    // that is not ready.
    for (auto& octave : m.buffers[track]) {
      for (int b : octave) PlatStopSoundBuffer(b);
    }
    return;
  }
  const int8_t* wave = m.waves[instrument];
  // The longest fill is 2048 samples (256 * 8 in octave 1, 128 * 16 in octave 3).
  uint8_t samples[256 * 16];
  for (int o = 0; o < kOctaveCount; ++o) {
    // no_loop changes only the length of a pass. PlayMelodyNote still starts the buffer looping,
    // and a release then has up to 32 cycles to play out instead of one.
    const int length = kSamplesPerCycle[o] * (no_loop ? kNoLoopCycles[o] : 1);
    // Higher octaves skip through the wave: 64 samples a cycle take every fourth one.
    const int advance = 256 / kSamplesPerCycle[o];
    int p = 0;
    for (int k = 0; k < length; ++k) {
      // The bank is signed and the buffers unsigned, so silence moves from 0 to 128.
      samples[k] = static_cast<uint8_t>(wave[p] + 128);
      p += advance;
      if (p > 255) p -= 256;
    }
    for (int t = 0; t < 2; ++t) {
      const int b = m.buffers[track][o][t];
      if (!PlatWriteSoundBuffer(b, samples, length)) return;
      PlatSetSoundBufferRate(b, kPlatBufferRate);
      PlatSetSoundBufferVolume(b, kPlatVolumeMax);
      PlatSetSoundBufferPan(b, 0);
    }
  }
  m.instrument_ready[track] = true;
}

// Puts each cursor on the first note at or after x, which needs notes sorted by position.
// MusicStep matches positions exactly, so a cursor left behind play_position would stay stuck.
void SeekTracks(int32_t x) {
  MusicState& m = g_music;
  for (int t = 0; t < kSongTrackCount; ++t) {
    const int n = m.song.tracks[t].note_count;
    int i = 0;
    while (i < n && m.notes[t][i].position < x) ++i;
    m.current_note[t] = i;
  }
  m.play_position = x;
}

// Leaves the tracks without notes, so a timer started before the first LoadSong steps through
// silence.
void ResetSongRecord() {
  MusicState& m = g_music;
  m.song = {};
  m.song.version = 2;
  m.song.step_time = 128;
  m.song.grid[0] = 4;
  m.song.grid[1] = 4;
  m.song.repeat_start = 0;
  m.song.repeat_end = 4080;
  for (SongTrackInfo& t : m.song.tracks) t = {kNeutralFineTune, 0, 0, 0};
}

bool ValidTrack(int track) { return track >= 0 && track < kSongTrackCount; }

}  // namespace

bool InitMusic() {
  MusicState& m = g_music;
  m.ready = false;
  if (!SoundDeviceReady()) return false;
  const uint8_t* bank;
  size_t size;
  if (!PlatFindResource("WAVE", "WAVE100", &bank, &size) ||
      size < static_cast<size_t>(kWaveBankSize * kWaveLength)) {
    return false;
  }
  std::memcpy(m.waves, bank, sizeof m.waves);
  ResetSongRecord();
  for (int t = 0; t < kSongTrackCount; ++t) {
    m.current_note[t] = 0;
    m.track_volume[t] = 0;
    m.sounding_key[t] = kNoKey;
    m.key_held[t] = 0;
    m.twin[t] = 0;
  }
  for (int32_t& r : m.remaining) r = 0;
  m.play_position = 0;
  m.master_volume = 100;
  m.fade = 0;
  m.current_song = 0;
  m.previous_song = 0;
  m.previous_position = 0;
  for (int t = 0; t < kSongMelodyTracks; ++t) {
    m.instrument_ready[t] = false;
    for (int o = 0; o < kOctaveCount; ++o) {
      for (int w = 0; w < 2; ++w) {
        m.buffers[t][o][w] = PlatCreateSoundBuffer(kSamplesPerCycle[o] * kNoLoopCycles[o]);
        if (m.buffers[t][o][w] < 0) return false;
      }
    }
  }
  for (int t = 0; t < kSongMelodyTracks; ++t) BuildInstrument(t, 0, 0);
  // Set last, because the other functions take ready to mean that all the buffers exist.
  m.ready = true;
  return true;
}

void EndMusic() {
  MusicState& m = g_music;
  if (!m.ready) return;
  AudioLock lock;
  // The timer goes before the buffers, so no step can use a released handle.
  PlatStopAudioTimer();
  for (int t = 0; t < kSongMelodyTracks; ++t) {
    PlayMelodyNote(0, NoteStop, t, kNeutralFineTune);
    for (auto& octave : m.buffers[t]) {
      for (int& b : octave) {
        PlatReleaseSoundBuffer(b);
        b = -1;
      }
    }
    m.instrument_ready[t] = false;
  }
  m.ready = false;
}

void ChangeMusic(int n) {
  MusicState& m = g_music;
  if (n < 0 || n >= kSongCount) return;
  // Song 0 goes through even when it is current, so a second ChangeMusic(0) makes the previous
  // song 0 as well.
  if (n != 0 && n == m.current_song) return;
  // Read before LoadSong, which seeks to 0.
  m.previous_position = GetMusicPosition();
  m.previous_song = m.current_song;
  StopMusic();
  LoadSong(SongTable[n]);
  SetMusicVolume(100);
  SetMusicPosition(0);
  PlayMusic();
  // Recorded even with no device, when the calls above do nothing, so the song numbers still
  // follow the game.
  m.current_song = n;
}

void ReturnToPreviousMusic() {
  MusicState& m = g_music;
  StopMusic();
  LoadSong(SongTable[m.previous_song]);
  // Has to follow LoadSong, which rewinds. The saved song and step are kept, so a second call
  // returns to the same place.
  SetMusicPosition(m.previous_position);
  SetMusicVolume(100);
  PlayMusic();
  m.current_song = m.previous_song;
}

bool LoadSong(const char* name) {
  MusicState& m = g_music;
  if (!m.ready) return false;
  const uint8_t* data;
  size_t size;
  if (!PlatFindResource("ORG", name, &data, &size)) return false;
  // Checked in a local copy, so a missing or refused song leaves the loaded one untouched.
  SongHeader header;
  if (!CheckSong(data, size, &header, nullptr)) return false;
  // Held until the notes and instruments are both replaced, so no step mixes two songs. The timer
  // keeps its old step time until PlayMusic restarts it.
  AudioLock lock;
  m.song = header;
  ReadSongNotes(data, header, m.notes);
  for (int t = 0; t < kSongMelodyTracks; ++t) {
    BuildInstrument(t, header.tracks[t].instrument, header.tracks[t].no_loop);
  }
  SetMusicPosition(0);
  return true;
}

void PlayMusic() {
  if (!g_music.ready) return;
  AudioLock lock;
  PlatStopAudioTimer();
  // The timer is counted in mixed samples, so there is no timer resolution to raise.
  PlatStartAudioTimer(g_music.song.step_time, MusicStep);
}

void StopMusic() {
  MusicState& m = g_music;
  if (!m.ready) return;
  // Under the lock no step can be running, so no wait is needed before the caller goes on.
  AudioLock lock;
  PlatStopAudioTimer();
  // Released, not cut, so the notes finish their pass. This comes before the loop below clears the
  // key and twin that locate each buffer.
  for (int t = 0; t < kSongMelodyTracks; ++t) PlayMelodyNote(0, NoteRelease, t, kNeutralFineTune);
  for (int t = 0; t < kSongTrackCount; ++t) {
    m.sounding_key[t] = kNoKey;
    m.key_held[t] = 0;
    m.twin[t] = 0;
  }
}

// Also cancels a fade and restores full volume, so a different volume has to be set afterwards.
void SetMusicPosition(int32_t step) {
  MusicState& m = g_music;
  if (!m.ready) return;
  AudioLock lock;
  SeekTracks(step);
  m.master_volume = 100;
  m.fade = 0;
}

int32_t GetMusicPosition() {
  if (!g_music.ready) return 0;
  AudioLock lock;
  return g_music.play_position;
}

// Without a device a volume in range is accepted but not stored. A running fade goes on from the
// new volume.
bool SetMusicVolume(int32_t volume) {
  if (volume < 0 || volume > 100) return false;
  if (!g_music.ready) return true;
  AudioLock lock;
  g_music.master_volume = volume;
  return true;
}

void StartMusicFade() {
  if (!g_music.ready) return;
  AudioLock lock;
  g_music.fade = 1;
}

// The pointer is kept, not the flags, so the array must outlive its use here; null mutes nothing.
void SetMusicTrackMute(const int* flags) {
  AudioLock lock;
  g_music.track_mute = flags;
}

void MusicStep() {
  MusicState& m = g_music;
  // A fade from 100 reaches 0 in 50 steps, so its duration depends on the song's step time.
  if (m.fade && m.master_volume > 0) {
    m.master_volume -= 2;
    if (m.master_volume < 0) m.master_volume = 0;
  }
  for (int i = 0; i < kSongMelodyTracks; ++i) {
    const int count = m.song.tracks[i].note_count;
    int& n = m.current_note[i];
    // At most one note per track is taken on a step, so positions within a track must strictly
    // increase.
    if (n < count && m.notes[i][n].position == m.play_position) {
      const SongNote& note = m.notes[i][n];
      // Keys above 95 name no octave and start nothing.
      if (!Muted(i) && note.key != kSongNoChange && note.key < kSongKeyCount) {
        PlayMelodyNote(note.key, NoteStart, i, m.song.tracks[i].fine_tune);
        m.remaining[i] = note.length;
      }
      // Pans above 12 are outside the pan table and change nothing.
      if (note.pan < kSongPanCount && m.sounding_key[i] != kNoKey) {
        // Comes after the start, so the pan lands on the twin that has just taken over.
        PlatSetSoundBufferPan(SoundingBuffer(i), PanToDevice(note.pan));
      }
      if (note.volume != kSongNoChange) m.track_volume[i] = note.volume;
      // A muted note is passed over too, with its pan and volume still read, so unmuting picks up
      // at the current place.
      ++n;
    }
    // A note of length 3 at step 10 counts down on steps 10, 11 and 12 and is released on step 13.
    // If another note starts on 13, it has already reset the count and taken over from the old
    // one. Length 0 starts and releases in one step, leaving a single pass.
    if (m.remaining[i] == 0) {
      PlayMelodyNote(0, NoteRelease, i, m.song.tracks[i].fine_tune);
    } else if (m.remaining[i] > 0) {
      --m.remaining[i];
    }
    // Repeated on each step while the track has notes left, so a fade also reaches a note already
    // sounding.
    if (n < count && m.sounding_key[i] != kNoKey) {
      PlatSetSoundBufferVolume(SoundingBuffer(i), VolumeToDevice(m.track_volume[i]));
    }
  }
  for (int i = kSongMelodyTracks; i < kSongTrackCount; ++i) {
    const int drum = i - kSongMelodyTracks;
    const int count = m.song.tracks[i].note_count;
    int& n = m.current_note[i];
    if (n < count && m.notes[i][n].position == m.play_position) {
      const SongNote& note = m.notes[i][n];
      // Drums have no countdown or release; a hit plays to its end.
      if (note.key != kSongNoChange && note.key < kSongKeyCount && !Muted(i))
        PlayDrum(note.key, drum);
      if (note.pan < kSongPanCount) SetSoundPan(SoundDrumFirst + drum, PanToDevice(note.pan));
      if (note.volume != kSongNoChange) m.track_volume[i] = note.volume;
      ++n;
    }
    if (n < count) SetSoundVolume(SoundDrumFirst + drum, VolumeToDevice(m.track_volume[i]));
  }
  ++m.play_position;
  // repeat_end is exclusive: with 0 and 4080, step 4079 is followed by step 0. Melody notes still
  // sounding carry over the jump.
  if (m.play_position >= m.song.repeat_end) SeekTracks(m.song.repeat_start);
}

MusicTrackView GetMusicTrackView(int track) {
  MusicTrackView v = {kNoKey, 0, 0, 0, 0, 0};
  if (!ValidTrack(track)) return v;
  AudioLock lock;
  const MusicState& m = g_music;
  v.sounding_key = m.sounding_key[track];
  v.key_held = m.key_held[track];
  v.twin = m.twin[track];
  // Drum tracks have no entry in remaining.
  v.remaining = track < kSongMelodyTracks ? m.remaining[track] : 0;
  v.volume = m.track_volume[track];
  v.current_note = m.current_note[track];
  return v;
}

int MusicInstrumentBuffer(int track, int octave, int twin) {
  AudioLock lock;
  if (!g_music.ready || track < 0 || track >= kSongMelodyTracks || octave < 0 ||
      octave >= kOctaveCount || twin < 0 || twin > 1) {
    return -1;
  }
  return g_music.instrument_ready[track] ? g_music.buffers[track][octave][twin] : -1;
}

// No lock is needed, since the step does not write the song numbers; it does change the master
// volume during a fade, so MusicMasterVolume takes the lock.
int CurrentMusic() { return g_music.current_song; }
int PreviousMusic() { return g_music.previous_song; }
int32_t MusicMasterVolume() {
  AudioLock lock;
  return g_music.master_volume;
}
bool MusicPlaying() { return g_music.ready && PlatAudioTimerRunning(); }

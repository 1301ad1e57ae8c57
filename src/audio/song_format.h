// The song format: a header, 16 track records, then each non-empty track's notes as five
// arrays (positions, keys, lengths, volumes, pans). Little-endian; "Org-01" or "Org-02".
// Shared by the game's loader, the song compiler and its reader, and the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kSongTrackCount = 16;
constexpr int kSongMelodyTracks = 8;  // 0-7 play the wave bank; 8-15 the drums
constexpr int kMaxTrackNotes = 4096;
constexpr size_t kSongHeaderSize = 18;
constexpr size_t kSongTrackInfoSize = 6;
constexpr size_t kSongNotesOffset = kSongHeaderSize + kSongTrackCount * kSongTrackInfoSize;  // 114
constexpr size_t kSongNoteSize = 8;  // int32 position + key, length, volume, pan
// A key, volume or pan of this value changes nothing for its note.
constexpr uint8_t kSongNoChange = 255;
constexpr int kSongKeyCount = 96;  // 8 octaves of 12
constexpr int kSongPanCount = 13;  // 0-12, 6 the centre
constexpr uint16_t kNeutralFineTune = 1000;

struct SongNote {
  int32_t position;
  uint8_t key;
  uint8_t length;
  uint8_t volume;
  uint8_t pan;
};

struct SongTrackInfo {
  uint16_t fine_tune;
  uint8_t instrument;  // wave bank entry for tracks 0-7
  uint8_t no_loop;     // read in version 2 only
  uint16_t note_count;
};

struct SongHeader {
  int version;         // 1 or 2
  uint16_t step_time;  // milliseconds per step
  uint8_t grid[2];     // kept with the song, not used in playback
  int32_t repeat_start;
  int32_t repeat_end;  // exclusive
  SongTrackInfo tracks[kSongTrackCount];
};

// Checks a whole song resource without keeping anything: the magic, each track's note count
// against 4096, and that the header, the track records and every note array lie inside `size`
// bytes. On success fills *header (if not null). On failure returns false with a reason.
bool CheckSong(const uint8_t* data, size_t size, SongHeader* header, const char** error);
// Reads the notes of a song CheckSong accepted: notes[t] receives header.tracks[t].note_count
// notes (room for kMaxTrackNotes each).
void ReadSongNotes(const uint8_t* data, const SongHeader& header,
                   SongNote (*notes)[kMaxTrackNotes]);
// Bytes a song with these track note counts takes.
size_t SongSize(const SongHeader& header);

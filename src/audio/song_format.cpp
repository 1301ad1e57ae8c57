/*
 * Validates a song held in memory and unpacks its notes. CheckSong has to accept the data first:
 * ReadSongNotes is given no size and tests no bounds, so it relies on note counts within
 * kMaxTrackNotes and on SongSize fitting the buffer. Both sides count 8 bytes per note, so a
 * change to the note layout must reach SongSize and the reader together.
 */
#include "audio/song_format.h"

#include <cstring>

namespace {

// Building the value byte by byte gives the same result on any host byte order and needs no
// alignment: E8 03 reads as 1000.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int32_t I32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

size_t SongSize(const SongHeader& header) {
  size_t size = kSongNotesOffset;
  for (const SongTrackInfo& t : header.tracks)
    size += static_cast<size_t>(t.note_count) * kSongNoteSize;
  return size;
}

bool CheckSong(const uint8_t* data, size_t size, SongHeader* out, const char** error) {
  const char* unused;
  if (error == nullptr) error = &unused;
  // Six bytes cover the magic alone. The full header length is tested after it, so a short file of
  // another kind is reported as not a song.
  if (data == nullptr || size < 6) {
    *error = "too short for a song";
    return false;
  }
  SongHeader h = {};
  if (std::memcmp(data, "Org-01", 6) == 0) {
    h.version = 1;
  } else if (std::memcmp(data, "Org-02", 6) == 0) {
    h.version = 2;
  } else {
    *error = "not a song (the magic is neither \"Org-01\" nor \"Org-02\")";
    return false;
  }
  if (size < kSongNotesOffset) {
    *error = "truncated: the header or the track records are cut short";
    return false;
  }
  h.step_time = U16(data + 6);
  h.grid[0] = data[8];
  h.grid[1] = data[9];
  h.repeat_start = I32(data + 10);
  h.repeat_end = I32(data + 14);
  for (int t = 0; t < kSongTrackCount; ++t) {
    const uint8_t* p = data + kSongHeaderSize + t * kSongTrackInfoSize;
    SongTrackInfo& info = h.tracks[t];
    info.fine_tune = U16(p);
    info.instrument = p[2];
    info.no_loop = h.version >= 2 ? p[3] : 0;
    info.note_count = U16(p + 4);
    if (info.note_count > kMaxTrackNotes) {
      *error = "a track has more than 4096 notes";
      return false;
    }
  }
  if (SongSize(h) > size) {
    *error = "truncated: the notes run past the end";
    return false;
  }
  // Written only after every check has passed, so a failed call leaves the caller's header
  // untouched.
  if (out) *out = h;
  return true;
}

void ReadSongNotes(const uint8_t* data, const SongHeader& header,
                   SongNote (*notes)[kMaxTrackNotes]) {
  const uint8_t* p = data + kSongNotesOffset;
  for (int t = 0; t < kSongTrackCount; ++t) {
    const int n = header.tracks[t].note_count;
    if (n == 0) continue;
    SongNote* track = notes[t];
    for (int i = 0; i < n; ++i) track[i].position = I32(p + 4 * i);
    // With n = 3 the positions fill 12 bytes and each later array 3, so p moves 24 bytes in all,
    // to the next non-empty track.
    p += 4 * n;
    for (int i = 0; i < n; ++i) track[i].key = p[i];
    p += n;
    for (int i = 0; i < n; ++i) track[i].length = p[i];
    p += n;
    for (int i = 0; i < n; ++i) track[i].volume = p[i];
    p += n;
    for (int i = 0; i < n; ++i) track[i].pan = p[i];
    p += n;
  }
}

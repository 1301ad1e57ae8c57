// The song reader on arbitrary bytes: it must refuse or read, never past the end; whatever it
// reads, the notation reader can write out, and when that text compiles it gives the same song
// (a no-loop byte other than 0 reads back as 1: the game only asks whether it is set), except
// that a track ending on a note gains the closing entry the compiler gives it, after its notes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "audio/song_format.h"
#include "audio/song_text.h"

namespace {

SongNote g_notes[kSongTrackCount][kMaxTrackNotes];
SongNote g_again[kSongTrackCount][kMaxTrackNotes];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SongHeader h;
  if (!CheckSong(data, size, &h, nullptr)) return 0;
  if (SongSize(h) > size) __builtin_trap();
  ReadSongNotes(data, h, g_notes);
  std::string text, error;
  if (!SongToText(data, size, &text, &error)) __builtin_trap();
  std::vector<uint8_t> bytes;
  if (!CompileSongText(text, "fuzz", &bytes, &error)) return 0;
  SongHeader again;
  if (!CheckSong(bytes.data(), bytes.size(), &again, nullptr)) __builtin_trap();
  ReadSongNotes(bytes.data(), again, g_again);
  if (again.version != h.version || again.step_time != h.step_time ||
      again.repeat_start != h.repeat_start || again.repeat_end != h.repeat_end) {
    __builtin_trap();
  }
  for (int t = 0; t < kSongTrackCount; ++t) {
    const SongTrackInfo& a = h.tracks[t];
    const SongTrackInfo& b = again.tracks[t];
    // The compiler closes a track whose last entry has a key with one that changes nothing.
    const bool closed = a.note_count > 0 && g_notes[t][a.note_count - 1].key != kSongNoChange;
    if (b.note_count != a.note_count + (closed ? 1 : 0) || a.instrument != b.instrument ||
        a.fine_tune != b.fine_tune || (a.no_loop != 0) != (b.no_loop != 0)) {
      __builtin_trap();
    }
    for (int i = 0; i < a.note_count; ++i) {
      const SongNote& x = g_notes[t][i];
      const SongNote& y = g_again[t][i];
      if (x.position != y.position || x.key != y.key || x.length != y.length ||
          x.volume != y.volume || x.pan != y.pan) {
        __builtin_trap();
      }
    }
    if (closed) {
      const SongNote& c = g_again[t][a.note_count];
      if (c.position <= g_notes[t][a.note_count - 1].position || c.key != kSongNoChange ||
          c.volume != kSongNoChange || c.pan != kSongNoChange) {
        __builtin_trap();
      }
    }
  }
  return 0;
}

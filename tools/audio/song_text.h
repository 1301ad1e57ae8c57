// The song notation: a readable text that compiles to the song format, and the reader that
// turns a song back into it.
//
//   # a comment runs to the end of the line
//   org 2              format version, 1 or 2 (default 2; "noloop" needs 2)
//   step 125           milliseconds per step, 1-65535 (required)
//   grid 4 4           the two grid bytes, kept with the song (default 4 4)
//   loop 0 64          repeat start and end steps, end exclusive (default: 0 to the last step)
//   track 0 wave 12 tune 1000 noloop
//                      starts a track (0-7 melody, 8-15 drums 150-155 and two silent ones);
//                      wave is the wave bank entry (0-99, default 0), tune the fine tune
//                      (0-65535, default 1000, neutral)
//   in a track, a cursor starts at step 0 and these follow in any number per line:
//     C4/4             a note: name (C D E F G A B, then # or b, then octave 0-7) or kN for key
//                      N (0-95); "/4" advances the cursor 4 steps and the note lasts as long
//     G#3/4/1          ... advances 4, lasts 1 (0-255)
//     ~/2              no new note: only the volume and pan below change (key 255)
//     r/8              a rest: advances 8
//     v180  v-         the volume of the following notes (0-254; "-" for no change)
//     p6    p-         the pan of the following notes (0-12, 6 the centre; "-" for no change)
//     at 64            moves the cursor to step 64 (never back before the last note)
//     repeat 4 { ... } plays what is between the braces 4 times
//   Every track starts at v200 p6. Notes of a track must move forward in time; a track holds
//   at most 4096 notes.
// The sequencer gives a note its volume only in steps where the track has an entry still to
// come and the note sounds. So a track that ends on a note is closed with an entry that changes
// nothing (key, volume and pan 255, at the track's end), and a melody note of length 0, which is
// released in the step it starts, plays its one pass at the volume its buffer was left with:
// give melody notes a length of 1 or more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Compiles `text` (named `file` in messages) to song bytes. On error returns false with
// "file:line: what is wrong".
bool CompileSongText(const std::string& text, const std::string& file, std::vector<uint8_t>* out,
                     std::string* error);
// Turns song bytes back into the notation; false with the reason for a song the game rejects.
bool SongToText(const uint8_t* data, size_t size, std::string* out, std::string* error);
// The name of key 0-95 ("C0" ... "B7").
std::string KeyName(int key);

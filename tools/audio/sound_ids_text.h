// The list of sound-effect slots (content/sounds/sound_ids.txt) and the game's header made from
// it. Each line that is not blank or a '#' comment is "SLOT NAME WHAT IT IS": a slot 0 to 159,
// the identifier the code plays it by, then free text. Slots come in increasing order; every
// slot and every name appears once. Errors read "file:line: what is wrong".
#pragma once

#include <string>
#include <vector>

struct SoundIdRow {
  int slot;
  std::string name;
  std::string what;
};

bool ParseSoundIdList(const std::string& text, const std::string& file,
                      std::vector<SoundIdRow>* rows, std::string* error);

// enum SoundId with NAME = SLOT for every row (its text as the comment), and kNamedSoundSlots,
// every named slot in order. `source` is named in the first comment.
std::string FormatSoundIdHeader(const std::vector<SoundIdRow>& rows, const std::string& source);

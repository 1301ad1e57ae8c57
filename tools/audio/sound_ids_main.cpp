// mwsoundids: the list of sound-effect slots to the game's header of their names.
//   mwsoundids sound_ids.txt sound_ids.h
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/sound_ids_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mwsoundids sound_ids.txt sound_ids.h\n");
    return 2;
  }
  const std::string input = argv[1];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be opened\n", input.c_str());
    return 1;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::vector<SoundIdRow> rows;
  std::string error;
  if (!ParseSoundIdList(text, input, &rows, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const size_t slash = input.find_last_of('/');
  const std::string header =
      FormatSoundIdHeader(rows, slash == std::string::npos ? input : input.substr(slash + 1));
  // An unchanged header is left alone, so what includes it is not rebuilt.
  {
    std::ifstream old_in(argv[2], std::ios::binary);
    if (old_in && std::string(std::istreambuf_iterator<char>(old_in), {}) == header) return 0;
  }
  const std::string temp = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << header;
    if (!out) {
      std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
      return 1;
    }
  }
  if (std::rename(temp.c_str(), argv[2]) != 0) {
    std::remove(temp.c_str());
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}

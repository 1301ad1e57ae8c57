// mwsong: the song compiler.
//   mwsong INPUT.txt OUTPUT.org      compiles the notation to a song
//   mwsong --text INPUT.org [OUT]    reads a song back into the notation (stdout by default)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "audio/song_text.h"

namespace {

// Binary mode keeps the bytes of a compiled song unchanged; the notation is read the same way.
bool ReadAll(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

bool WriteAll(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  // After a failed open the stream is already in a failed state, so this writes nothing and the
  // check below reports it.
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Tested before the compile form, because "--text INPUT.org" also has two arguments and would
  // otherwise be taken as an input and an output.
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "--text") {
    std::string bytes;
    if (!ReadAll(args[1], &bytes)) {
      std::fprintf(stderr, "%s: cannot be opened\n", args[1].c_str());
      return 1;
    }
    std::string text, error;
    if (!SongToText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &text, &error)) {
      std::fprintf(stderr, "%s: %s\n", args[1].c_str(), error.c_str());
      return 1;
    }
    if (args.size() == 3) {
      if (!WriteAll(args[2], text.data(), text.size())) {
        std::fprintf(stderr, "%s: cannot be written\n", args[2].c_str());
        return 1;
      }
    } else {
      std::fputs(text.c_str(), stdout);
    }
    return 0;
  }
  if (args.size() != 2) {
    std::fprintf(stderr,
                 "usage: mwsong INPUT.txt OUTPUT.org | mwsong --text INPUT.org [OUTPUT.txt]\n");
    // Exit code 2 is for a wrong command line, 1 for a file or song that fails.
    return 2;
  }
  std::string text;
  if (!ReadAll(args[0], &text)) {
    std::fprintf(stderr, "%s: cannot be opened\n", args[0].c_str());
    return 1;
  }
  std::vector<uint8_t> song;
  std::string error;
  // The input's name goes in with the text, so the error already names the file and line and is
  // printed as it is.
  if (!CompileSongText(text, args[0], &song, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The output is opened only after the compile succeeded, so a mistake in the notation leaves an
  // existing song file as it was.
  if (!WriteAll(args[1], song.data(), song.size())) {
    std::fprintf(stderr, "%s: cannot be written\n", args[1].c_str());
    return 1;
  }
  return 0;
}

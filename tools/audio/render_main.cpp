// mwsound: renders one sound effect or one song to a WAV file.
//   mwsound effect ID OUTPUT.wav             the slot's samples as built (22050 Hz, 8-bit mono)
//   mwsound song NAME|FILE.org OUTPUT.wav [SECONDS]
//                                            a song from the program's resources or a compiled
//                                            file, mixed as the game plays it (44100 Hz, 16-bit
//                                            stereo); by default one pass to the loop's end and
//                                            a second more, at most 300 seconds
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/song_format.h"
#include "audio/sound.h"
#include "audio/synth.h"
#include "audio/wav_io.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "platform/resources.h"

namespace {

// Exit code 2 marks a wrong command line; failures while rendering return 1.
int Usage() {
  std::fprintf(stderr,
               "usage: mwsound effect ID OUTPUT.wav\n"
               "       mwsound song NAME|FILE.org OUTPUT.wav [SECONDS]\n");
  return 2;
}

int RenderEffect(int id, const std::string& out) {
  std::vector<uint8_t> samples;
  for (const SoundBuild& b : SoundBuildList) {
    // The last build of a slot is the one the game keeps.
    if (b.id == id) MixSynthSound(&ToneParameterTable[b.first], b.count, &samples);
  }
  // Stays empty when no entry of the build list has this id.
  if (samples.empty()) {
    std::fprintf(stderr, "mwsound: no effect is built into slot %d\n", id);
    return 1;
  }
  std::string error;
  if (!WriteWav(out, kToneSampleRate, 1, 8, samples.data(), samples.size(), &error)) {
    std::fprintf(stderr, "mwsound: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: slot %d, %zu samples at %d Hz\n", out.c_str(), id, samples.size(),
              kToneSampleRate);
  return 0;
}

// Checks the song before the sound device is started, then plays it through the headless platform
// and pulls the mix into memory.
int RenderSong(const std::string& song, const std::string& out, double seconds) {
  std::string file_bytes;
  std::string name = song;
  // Both this and file_bytes live until the function returns, because the registered resource
  // points into file_bytes while the song is loaded and played.
  PlatResource extra = {"ORG", "MWSOUND_FILE", nullptr, 0};
  // The length test makes a bare ".org" a resource name instead of a file.
  if (song.size() > 4 && song.compare(song.size() - 4, 4, ".org") == 0) {
    std::ifstream in(song, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be opened\n", song.c_str());
      return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    file_bytes = ss.str();
    extra.data = reinterpret_cast<const uint8_t*>(file_bytes.data());
    extra.size = file_bytes.size();
    // Registering the file under a resource name lets the lookup below and LoadSong treat it like
    // a song from the program.
    PlatSetExtraResources(&extra, 1);
    name = extra.name;
  }
  const uint8_t* data;
  size_t size;
  SongHeader header;
  const char* why = "no such song";
  if (!PlatFindResource("ORG", name.c_str(), &data, &size) ||
      !CheckSong(data, size, &header, &why)) {
    std::fprintf(stderr, "mwsound: %s: %s\n", song.c_str(), why);
    return 1;
  }
  // An end at step 64 with 125 ms steps gives 64 * 125 / 1000 + 1 = 9 seconds.
  if (seconds <= 0)
    seconds = header.repeat_end * static_cast<double>(header.step_time) / 1000.0 + 1.0;
  if (seconds > 300) seconds = 300;

  // Must be a writable array: mkdtemp replaces the X's in place.
  char home[] = "/tmp/mwsound.XXXXXX";
  if (::mkdtemp(home) == nullptr) {
    std::perror("mwsound: temporary folder");
    return 1;
  }
  // Comes before InitSound, so the sound code starts with the temporary folder as its home.
  HeadlessReset(home);
  if (!InitSound()) {
    std::fprintf(stderr, "mwsound: the sound device or the wave bank is missing\n");
    return 1;
  }
  BuildAllSoundEffects();
  LoadSong(name.c_str());
  SetMusicVolume(100);
  SetMusicPosition(0);
  PlayMusic();
  // The 300 second cap keeps this within an int: at 44100 Hz it is at most 13,230,000 frames.
  const int frames = static_cast<int>(seconds * kHeadlessAudioRate);
  // Two values per frame, left and right interleaved, so one second at 44100 Hz takes 88,200
  // values.
  std::vector<int16_t> mix(2 * static_cast<size_t>(frames));
  HeadlessPullAudio(mix.data(), frames);
  EndSound();
  // Points the platform at another folder before the temporary one goes. rmdir removes it only if
  // it is empty.
  HeadlessReset(".");
  ::rmdir(home);
  std::string error;
  // The size is passed in bytes, two for each 16-bit value.
  if (!WriteWav(out, kHeadlessAudioRate, 2, 16, mix.data(), mix.size() * sizeof(int16_t), &error)) {
    std::fprintf(stderr, "mwsound: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %.2f s at %d Hz\n", out.c_str(), seconds, kHeadlessAudioRate);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 3 && a[0] == "effect") {
    char* end;
    const long id = std::strtol(a[1].c_str(), &end, 10);
    // The range is checked on the long, before the cast to int could change the number. Trailing
    // characters, as in "12x", are refused.
    if (*end != '\0' || id < 0 || id >= kSoundSlotCount) return Usage();
    return RenderEffect(static_cast<int>(id), a[2]);
  }
  if ((a.size() == 3 || a.size() == 4) && a[0] == "song") {
    // atof returns 0 for text that is not a number, which selects the default length just as
    // leaving SECONDS out does.
    return RenderSong(a[1], a[2], a.size() == 4 ? std::atof(a[3].c_str()) : 0.0);
  }
  return Usage();
}

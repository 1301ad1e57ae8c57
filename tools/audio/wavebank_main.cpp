// mwwaves: writes the instrument wave bank (100 waveforms x 256 signed bytes).
//   mwwaves OUTPUT          the "WAVE100" resource
//   mwwaves --list          the number and name of every waveform
#include <cstdio>
#include <string>

#include "audio/wave_bank.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mwwaves OUTPUT | --list\n");
    return 2;
  }
  if (std::string(argv[1]) == "--list") {
    for (int i = 0; i < kBankWaves; ++i) std::printf("%2d %s\n", i, WaveBankName(i));
    return 0;
  }
  static int8_t bank[kBankWaves][kBankWaveLength];
  GenerateWaveBank(bank);
  FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(bank, 1, sizeof bank, f) != sizeof bank || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}

// The instrument wave bank: 100 single-cycle waveforms of 256 signed 8-bit samples, the
// "WAVE100" resource the music plays.
#pragma once

#include <cstdint>

constexpr int kBankWaves = 100;
constexpr int kBankWaveLength = 256;

void GenerateWaveBank(int8_t bank[kBankWaves][kBankWaveLength]);
// The name of each waveform, as listed in wave_bank.cpp.
const char* WaveBankName(int index);

// WAV files of PCM samples: written whole or streamed with the sizes filled in at the end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class WavWriter {
 public:
  ~WavWriter();
  bool Open(const std::string& path, int rate, int channels, int bits, std::string* error);
  bool Write(const void* data, size_t bytes);
  // Fills in the sizes and closes; false when anything failed to be written.
  bool Close(std::string* error);

 private:
  FILE* f_ = nullptr;
  std::string path_;
  uint32_t bytes_ = 0;
  bool failed_ = false;
};

bool WriteWav(const std::string& path, int rate, int channels, int bits, const void* data,
              size_t bytes, std::string* error);

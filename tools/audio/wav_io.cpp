/*
 * Writes PCM samples as a WAV file whose length need not be known beforehand. Open puts down a
 * 44-byte header with a data size of 0, Write appends samples and counts their bytes, and Close
 * goes back to enter the real sizes. WriteWav runs the three in that order for samples already in
 * memory.
 */
#include "audio/wav_io.h"

#include <cerrno>
#include <cstring>

namespace {

void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void Header(uint8_t h[44], int rate, int channels, int bits, uint32_t data_bytes) {
  std::memcpy(h, "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
  Put32(h + 4, 36 + data_bytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);
  Put16(h + 22, channels);
  Put32(h + 24, rate);
  // Bytes per second: 22050 Hz, 2 channels and 16 bits give 88200, in frames of 4 bytes.
  Put32(h + 28, rate * channels * bits / 8);
  Put16(h + 32, channels * bits / 8);
  Put16(h + 34, bits);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, data_bytes);
}

}  // namespace

WavWriter::~WavWriter() {
  if (f_) std::fclose(f_);
}

bool WavWriter::Open(const std::string& path, int rate, int channels, int bits,
                     std::string* error) {
  path_ = path;
  f_ = std::fopen(path.c_str(), "wb");
  if (!f_) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  uint8_t h[44];
  Header(h, rate, channels, bits, 0);
  failed_ = std::fwrite(h, 1, 44, f_) != 44;
  return true;
}

bool WavWriter::Write(const void* data, size_t bytes) {
  if (!f_) return false;
  // A failed write is remembered in failed_, so Close still reports it when the caller ignores
  // this result, as WriteWav does.
  if (std::fwrite(data, 1, bytes, f_) != bytes) failed_ = true;
  bytes_ += static_cast<uint32_t>(bytes);
  return !failed_;
}

bool WavWriter::Close(std::string* error) {
  if (!f_) return false;
  uint8_t size[4];
  Put32(size, 36 + bytes_);
  failed_ |= std::fseek(f_, 4, SEEK_SET) != 0 || std::fwrite(size, 1, 4, f_) != 4;
  Put32(size, bytes_);
  failed_ |= std::fseek(f_, 40, SEEK_SET) != 0 || std::fwrite(size, 1, 4, f_) != 4;
  failed_ |= std::fclose(f_) != 0;
  f_ = nullptr;
  if (failed_) *error = path_ + ": could not be written";
  return !failed_;
}

bool WriteWav(const std::string& path, int rate, int channels, int bits, const void* data,
              size_t bytes, std::string* error) {
  WavWriter w;
  if (!w.Open(path, rate, channels, bits, error)) return false;
  w.Write(data, bytes);
  return w.Close(error);
}

#include "save/time_record.h"

#include <cstdio>
#include <string>

#include "common/folders.h"
#include "common/random.h"
#include "platform/files.h"
#include "player/player.h"
#include "player/status_display.h"

namespace {

// Keys are drawn from 0-249 (plus the copy's number); the fourth byte of a copy moves by a
// quarter of its key.
constexpr int32_t kLargestKeyDraw = 249;
constexpr int kFourthByteDivisor = 4;

std::string RecordPath() { return ExeFolder() + "\\" + kTimeRecordName; }

uint8_t Shift(int byte_index, uint8_t key) {
  return byte_index < 3 ? key : static_cast<uint8_t>(key / kFourthByteDivisor);
}

// The whole file, or false when it cannot be opened or is shorter than a record.
bool ReadRecordFile(uint8_t bytes[kTimeRecordSize]) {
  FILE* f = PlatOpenFile(RecordPath().c_str(), "rb");
  if (f == nullptr) return false;
  const size_t n = std::fread(bytes, 1, kTimeRecordSize, f);
  std::fclose(f);
  return n == kTimeRecordSize;
}

}  // namespace

void EncodeTimeRecord(int32_t time, const uint8_t keys[4], uint8_t out[kTimeRecordSize]) {
  const uint32_t t = static_cast<uint32_t>(time);
  for (int copy = 0; copy < 4; ++copy) {
    for (int b = 0; b < 4; ++b) {
      out[copy * 4 + b] = static_cast<uint8_t>((t >> (8 * b)) + Shift(b, keys[copy]));
    }
    out[16 + copy] = keys[copy];
  }
}

void DecodeTimeRecord(const uint8_t in[kTimeRecordSize], int32_t copies[4]) {
  for (int copy = 0; copy < 4; ++copy) {
    uint32_t t = 0;
    for (int b = 0; b < 4; ++b) {
      const uint8_t byte = static_cast<uint8_t>(in[copy * 4 + b] - Shift(b, in[16 + copy]));
      t |= static_cast<uint32_t>(byte) << (8 * b);
    }
    copies[copy] = static_cast<int32_t>(t);
  }
}

bool SaveTimeRecord() {
  if (!(GamePlayer.equipment & EquipTimer)) return true;
  uint8_t bytes[kTimeRecordSize];
  if (ReadRecordFile(bytes)) {
    // Only copy 0 is compared, so a record whose copies disagree is replaced.
    int32_t copies[4];
    DecodeTimeRecord(bytes, copies);
    if (copies[0] < TimerCounter) return true;
  }
  uint8_t keys[4];
  for (int i = 0; i < 4; ++i) keys[i] = static_cast<uint8_t>(RandomRange(0, kLargestKeyDraw) + i);
  EncodeTimeRecord(TimerCounter, keys, bytes);
  return WriteFileAtomically(RecordPath().c_str(), bytes, sizeof bytes);
}

int32_t LoadTimeRecord() {
  uint8_t bytes[kTimeRecordSize];
  if (!ReadRecordFile(bytes)) return 0;
  int32_t copies[4];
  DecodeTimeRecord(bytes, copies);
  // Copy 3 is written but not compared.
  const bool agree = copies[0] == copies[1] && copies[1] == copies[2];
  TimerCounter = agree ? copies[0] : 0;
  return TimerCounter;
}

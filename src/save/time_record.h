// The best-time record "290.rec" in ExeFolder: the play timer's count (50 to a second) stored
// four times, each copy scrambled with a random key of its own, then the four keys; a record
// counts only while copies 0, 1 and 2 agree, so a casual edit of the time is noticed.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kTimeRecordSize = 20;
constexpr char kTimeRecordName[] = "290.rec";

// The 20 bytes of `time` with the four keys; and the four copies they hold.
void EncodeTimeRecord(int32_t time, const uint8_t keys[4], uint8_t out[kTimeRecordSize]);
void DecodeTimeRecord(const uint8_t in[kTimeRecordSize], int32_t copies[4]);

// With the timer worn, stores the timer's count unless the record holds a smaller time (an
// equal one is written again, with new keys). Without the timer nothing happens. False only
// when the file could not be written, the old one then left as it was.
bool SaveTimeRecord();
// The best time, 0 when there is no valid record. A readable file also sets the timer's count
// to it (0 when its copies disagree), so the title can draw it with the timer.
int32_t LoadTimeRecord();

/*
 * Stores and reads 16- and 32-bit values in a profile's byte vector, low byte first, by shifting,
 * so the result does not depend on the host's byte order. Offsets are not checked, so callers must
 * stay inside the vector.
 */
#include "save/profile_bytes.h"

ProfileBytes ProfileBytes::Tagged() {
  ProfileBytes p;
  std::memcpy(p.bytes.data(), "Ma041220", 8);
  std::memcpy(p.bytes.data() + 0x218, "FLAG", 4);
  return p;
}

void ProfileBytes::Put32(size_t at, int32_t v) {
  // Going through unsigned gives negative values their two's complement bytes: -2 is stored as FE
  // FF FF FF.
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

void ProfileBytes::Put16(size_t at, int16_t v) {
  const uint16_t u = static_cast<uint16_t>(v);
  bytes[at] = static_cast<uint8_t>(u);
  bytes[at + 1] = static_cast<uint8_t>(u >> 8);
}

int32_t ProfileBytes::Get32(size_t at) const {
  return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                              static_cast<uint32_t>(bytes[at + 3]) << 24);
}

int16_t ProfileBytes::Get16(size_t at) const {
  return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}

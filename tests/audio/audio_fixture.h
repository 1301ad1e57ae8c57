// A fresh home with the headless sound device, and helpers to pull the mix and to install
// songs and a wave bank made in the test as resources.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "support/test_home.h"

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mixes the next `frames` stereo frames.
  std::vector<int16_t> Pull(int frames);

  // Resources the test adds (looked up before the program's own); the same name again replaces.
  void AddResource(const std::string& type, const std::string& name, std::vector<uint8_t> bytes);
  // Compiles song notation and adds it as an "ORG" resource; fails the test on a compile error.
  void AddSong(const std::string& name, const std::string& text);
  // A wave bank whose waveform 0 is a constant +100 (so a note's first sample is plain to see),
  // 1 a sine of peak 100, and the rest a square of +-50.
  void AddTestWaveBank();

 private:
  std::unique_ptr<TestHome> home_;
  struct Entry {
    std::string type, name;
    std::vector<uint8_t> bytes;
  };
  std::list<Entry> entries_;
  std::vector<PlatResource> table_;
};

// Largest absolute sample value.
int Peak(const std::vector<int16_t>& mix);

// A click out of silence: a channel of the mix stayed within 1% of full scale for 256 frames
// (about 6 ms), then within two frames reached a fifth of full scale.
struct Click {
  int frame;  // the first frame out of the silence
  int channel;
  int level;  // the largest absolute value of those two frames
};
std::vector<Click> FindClicks(const std::vector<int16_t>& mix);

// A display with the surfaces the world draws on, a fresh home folder and the world's state
// reset, for the world tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/test_home.h"

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { StartDisplay(0); }
  void TearDown() override { StopDisplay(); }
  // Kind 0 is magnification 1, kind 1 magnification 2.
  void StartDisplay(int kind);
  void StopDisplay();

  // data/stage/<name>.pxm of the given tiles (row-major).
  void WriteMap(const std::string& name, int width, int height,
                const std::vector<uint8_t>& tiles) const;
  // data/stage/<name>.pxa giving tile number `first` its attribute `second`, others 0.
  void WriteAttributes(const std::string& name,
                       const std::vector<std::pair<int, int>>& attributes) const;
  // A map loaded straight into the world, with its attributes.
  void LoadMap(int width, int height, const std::vector<uint8_t>& tiles,
               const std::vector<std::pair<int, int>>& attributes) const;

  // Sets every logical pixel of a surface (or of the back buffer for id -1).
  void Paint(int id, uint32_t (*colour)(int x, int y)) const;
  // Logical pixel of the back buffer (its top-left device pixel).
  uint32_t Pixel(int x, int y) const;

  TestHome home_;
};

// The colours the fixture's surfaces are painted with, so a screen pixel names where it came
// from: tileset pixels carry their tile number, sheet pixels their own position.
uint32_t TileColour(int tile);
uint32_t TilesetPixel(int x, int y);
uint32_t SheetPixel(int x, int y);
constexpr uint32_t kUntouched = 0x00123456;

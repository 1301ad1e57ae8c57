// The angle tables: sines of the 6.2832 turn, and the angle of a vector, octant by octant.
#include <gtest/gtest.h>

#include <cmath>

#include "npc/angle.h"

namespace {

TEST(AngleTest, SineAndCosineEntries) {
  InitAngleTables();
  struct Entry {
    int angle, sine;
  };
  for (const Entry& e : {Entry{0, 0}, Entry{1, 12}, Entry{8, 99}, Entry{16, 195}, Entry{32, 362},
                         Entry{48, 473}, Entry{64, 511}, Entry{128, 0}, Entry{192, -511}}) {
    EXPECT_EQ(AngleSin(e.angle), e.sine) << e.angle;
  }
  for (int a = 62; a <= 66; ++a) EXPECT_EQ(AngleSin(a), 511) << a;
  EXPECT_EQ(AngleSin(256), AngleSin(0));
  EXPECT_EQ(AngleSin(-64), -511);
  EXPECT_EQ(AngleCos(0), 511);
  EXPECT_EQ(AngleCos(64), AngleSin(128));
  EXPECT_EQ(AngleCos(-1), AngleSin(63));
}

TEST(AngleTest, AngleOfPointsFromTheVectorTowardTheOrigin) {
  struct Case {
    int32_t x, y;
    int angle;
  };
  const Case cases[] = {
      {-1, 0, 0},      {0, -1, 64},     {1, 0, 128},      {0, 1, 192},    {-100, -100, 32},
      {100, -100, 96}, {100, 100, 160}, {-100, 100, 224}, {-100, 0, 0},   {0, 100, 192},
      {-1000, -1, 1},  {-1000, 1, 255}, {1000, -1, 127},  {1000, 1, 129}, {-1, -1000, 63},
      {1, -1000, 65},  {-1, 1000, 193}, {1, 1000, 191},   {0, 0, 0},  // no direction: 0, and no
                                                                      // division by zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AngleOf(c.x, c.y), c.angle) << c.x << ", " << c.y;
  }
}

// Between two table steps the angle is rounded towards the octant's diagonal: the first step
// whose tangent is not below the ratio.
TEST(AngleTest, AngleOfRoundsTowardTheDiagonal) {
  for (int k = 1; k < 32; ++k) {
    const double t = std::tan(k * 2 * 3.14159265358979 / 256);
    // Just above the tangent of step k - 1 and no higher than that of step k.
    const int32_t y = static_cast<int32_t>(std::ceil(t * 100000)) - 1;
    EXPECT_EQ(AngleOf(-100000, -y), k) << k;
  }
}

// Vectors longer than 512 pixels would overflow a 32-bit ratio; they keep their direction.
TEST(AngleTest, LongVectorsKeepTheirDirection) {
  EXPECT_EQ(AngleOf(-2000000000, -2000000000), 32);
  EXPECT_EQ(AngleOf(2000000000, 0), 128);
  EXPECT_EQ(AngleOf(INT32_MIN, 0), 0);
  EXPECT_EQ(AngleOf(0, INT32_MIN), 64);
  EXPECT_EQ(AngleOf(-1000000, -300000), AngleOf(-10000, -3000));
}

}  // namespace

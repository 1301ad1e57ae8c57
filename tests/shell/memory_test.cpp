// Memory at its limits: pictures far larger than their slots are read a slot's worth at a
// time, and an allocation that fails in a load ends the program in order, with that load's
// message box and a line in the error log saying what could not be had.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "shell_fixture.h"
#include "support/failing_new.h"

namespace {

// A 1-bit picture of side x side whose pixels are all the palette's first colour; the pixel
// rows are left as a hole in the file, so even 8192 x 8192 costs no disk.
void WriteHugeBitmap(const std::string& path, int side) {
  const uint64_t stride = ((static_cast<uint64_t>(side) + 31) / 32) * 4;
  const uint32_t offset = 14 + 40 + 8;
  std::vector<unsigned char> head(offset, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) head[at + i] = (v >> (8 * i)) & 0xFF;
  };
  head[0] = 'B';
  head[1] = 'M';
  put32(10, offset);
  put32(14, 40);
  put32(18, side);
  put32(22, side);
  head[26] = 1;
  head[28] = 1;
  put32(54, 0x00406080);  // palette: the first colour, then white
  put32(58, 0x00FFFFFF);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(head.data()), head.size());
  }
  std::filesystem::resize_file(path, offset + stride * side);
}

class MemoryTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A loading picture whose size no other allocation shares, and sheets a row short of 320 x
    // 240, whose pictures would take as many bytes as the map's tile buffer.
    home_.Write("data/Loading.bmp", MakeBmp24(300, 200, std::vector<uint32_t>(300 * 200, 1)));
    for (const char* sheet : {"Npc/NpcSym", "Npc/NpcRegu", "Caret", "Bullet"}) {
      home_.Write(std::string("data/") + sheet + ".bmp",
                  MakeBmp24(320, 239, std::vector<uint32_t>(320 * 239, 1)));
    }
  }
  void TearDown() override { FailNoAllocations(); }
  std::string Log() {
    const std::vector<unsigned char> b = home_.Read("error.log");
    return std::string(b.begin(), b.end());
  }
};

// Full screen, so magnification 2: a 320 x 240 slot takes 1228800 bytes. Each case makes the
// allocations of one size fail, sizes the fixture gives to one thing only.
TEST_F(MemoryTest, AllocationFailuresEndWithTheLoadsMessageBox) {
  struct Case {
    const char* what;
    size_t bytes;
    const char* box;
    const char* line;
  };
  const Case cases[] = {
      {"the back buffer", 640 * 480 * 4, "The display could not be set up.",
       "the display could not be set up for display mode,"},
      {"the face sheet, 288 x 240", 576 * 480 * 4, "汎用ファイルが読めない",
       "Face.bmp: not enough memory for its 288 x 240 surface,1\n"},
      {"the character table", 361 * 24, "NPCテーブルが読めない",
       "npc.tbl: not enough memory to read it,0\n"},
      {"the script buffer", 500000, "汎用ファイルが読めない",
       "the script buffer cannot be allocated,0\n"},
      {"the map's tile buffer", 307200, "汎用ファイルが読めない",
       "the map's tile buffer cannot be allocated,0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessReset(home_.path());
    std::filesystem::remove(home_.File("error.log"));
    FailAllocationsBetween(c.bytes, c.bytes);
    EXPECT_EQ(RunUntilClosedAt(100), 1);
    FailNoAllocations();
    EXPECT_GE(FailedAllocations(), 1);
    ASSERT_EQ(HeadlessDialogs().size(), 1u);
    EXPECT_EQ(HeadlessDialogs()[0].text, c.box);
    EXPECT_NE(Log().find(c.line), std::string::npos) << Log();
    EXPECT_LT(HeadlessFrame(), 100) << "the program ended by itself";
  }
}

// Every picture of the data folder 8192 x 8192: the game starts and runs, each picture read no
// larger than its slot, and all of them within the table's budget.
TEST_F(MemoryTest, HugePicturesCostNoMoreThanTheirSlots) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home_.File("data"))) {
    if (entry.path().extension() == ".bmp") WriteHugeBitmap(entry.path().string(), 8192);
  }
  size_t in_use = 0;
  HeadlessOnPresent([&](int) {
    if (SurfaceBytesInUse() > in_use) in_use = SurfaceBytesInUse();
  });
  ResetLargestAllocation();
  EXPECT_EQ(RunUntilClosedAt(60), 0) << "a normal quit";
  HeadlessOnPresent(nullptr);
  EXPECT_TRUE(HeadlessDialogs().empty()) << HeadlessDialogs()[0].text;
  EXPECT_EQ(HeadlessFrame(), 60);
  EXPECT_LE(LargestAllocation(), 640u * 960 * 4)
      << "the largest slot at most (the cast sheet's two screens)";
  EXPECT_GT(in_use, 20u * 640 * 480 * 4) << "the sheets took their slots' full size";
  EXPECT_LE(in_use, SurfaceBudgetBytes(2));
  EXPECT_EQ(GetSurfaceInfo(SurfLoading).width, 0) << "released at the end";
}

}  // namespace

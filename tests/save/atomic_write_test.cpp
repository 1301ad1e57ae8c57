// Writing the player's files all at once: a write that fails part-way (a full disk) or cannot
// start (the folder is missing or blocked) leaves the old file whole and no temporary file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/files.h"
#include "player/player.h"
#include "save/profile.h"
#include "support/file_size_limit.h"
#include "support/test_home.h"

namespace {

// The iteration order of a directory is unspecified, so the names are sorted before a test
// compares them with a fixed list. Subfolders are listed too, which is why "data" appears in the
// expected lists; it comes last because capitals sort before small letters.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The old and new contents differ in both length and fill, so a truncated or mixed file equals
// neither. The sizes also lie on either side of the 1000-byte limit used below: 300 bytes fit
// under it, 1540 do not.
const std::vector<unsigned char> kOld(300, 0x11);
const std::vector<unsigned char> kNew(1540, 0x22);

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
  TestHome home;
  home.Write("Prof1.dat", kOld);
  ASSERT_TRUE(WriteFileAtomically(home.File("Prof1.dat").c_str(), kNew.data(), kNew.size()));
  EXPECT_EQ(home.Read("Prof1.dat"), kNew);
  EXPECT_EQ(FilesIn(home.path()), (std::vector<std::string>{"Prof1.dat", "data"}));
}

TEST(WriteFileAtomically, AnExistingFileIsFoundWithoutRegardToCase) {
  TestHome home;
  home.Write("PROF1.DAT", kOld);
  // The path is joined with a backslash and spelled in another case than the file on disk. The
  // write has to land in PROF1.DAT; a second file named Prof1.dat would show up in the listing.
  ASSERT_TRUE(WriteFileAtomically((home.path() + "\\Prof1.dat").c_str(), kNew.data(), kNew.size()));
  EXPECT_EQ(home.Read("PROF1.DAT"), kNew);
  EXPECT_EQ(FilesIn(home.path()), (std::vector<std::string>{"PROF1.DAT", "data"}));
}

TEST(WriteFileAtomically, AFailureLeavesTheOldFileWhole) {
  TestHome home;
  home.Write("Prof1.dat", kOld);
  const std::string target = home.File("Prof1.dat");
  {
    SCOPED_TRACE("a full disk: the new bytes do not fit");
    // The limit lives as long as this block, so the file is read back and the folder listed after
    // it has ended.
    FileSizeLimit limit(1000);
    EXPECT_FALSE(WriteFileAtomically(target.c_str(), kNew.data(), kNew.size()));
  }
  EXPECT_EQ(home.Read("Prof1.dat"), kOld);
  EXPECT_EQ(FilesIn(home.path()), (std::vector<std::string>{"Prof1.dat", "data"}));
  {
    SCOPED_TRACE("the folder does not exist");
    EXPECT_FALSE(
        WriteFileAtomically(home.File("gone/Prof1.dat").c_str(), kNew.data(), kNew.size()));
  }
}

// A save that fails reports it and leaves the last good profile.
TEST(WriteFileAtomically, AFailedSaveKeepsTheLastProfile) {
  TestHome home;
  InitPlayer();
  GamePlayer.life = 2;
  ASSERT_TRUE(SaveProfile());
  // The bytes are taken between the two saves. Life then goes from 2 to 3, so a second profile
  // that did get through would differ from these.
  const auto good = home.Read("Prof1.dat");
  GamePlayer.life = 3;
  {
    FileSizeLimit limit(1000);
    EXPECT_FALSE(SaveProfile());
  }
  EXPECT_EQ(home.Read("Prof1.dat"), good);
  EXPECT_EQ(FilesIn(home.path()), (std::vector<std::string>{"Prof1.dat", "data"}))
      << "no temporary file is left";
}

}  // namespace

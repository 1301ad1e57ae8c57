// Writing the player's files atomically: the new file whole, or the old one untouched.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/test_home.h"

namespace {

// Overwrites an existing file, then checks its contents, its folder and its mode.
TEST(WriteFileAtomically, ReplacesTheFileWholeWithTheUsualPermissions) {
  TestHome home;
  home.Write("Prof1.dat", std::string("old contents"));
  const std::string fresh = "new";
  ASSERT_TRUE(WriteFileAtomically(home.File("Prof1.dat").c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(home.Read("Prof1.dat"), std::vector<unsigned char>(fresh.begin(), fresh.end()));
  // A temporary file left behind would show up as a third name.
  EXPECT_EQ(home.List(), (std::vector<std::string>{"Prof1.dat", "data"}));
  struct stat st;
  ASSERT_EQ(::stat(home.File("Prof1.dat").c_str(), &st), 0);
  // The mask can only be read by setting it, so it is put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a mask of 022 the mode must be 0644.
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "not the temporary file's private mode";
}

TEST(WriteFileAtomically, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  TestHome home;
  home.Write("Prof1.dat", std::string("old contents"));
  const std::vector<char> big(4096, 'x');
  {
    // The limit lasts only for this block. At 100 bytes it stops the 4096-byte write after it has
    // begun, the case where writing straight into the old file would have ruined it.
    FileSizeLimit limit(100);  // the write stops part way
    EXPECT_FALSE(WriteFileAtomically(home.File("Prof1.dat").c_str(), big.data(), big.size()));
  }
  EXPECT_EQ(home.Read("Prof1.dat"), std::vector<unsigned char>({'o', 'l', 'd', ' ', 'c', 'o', 'n',
                                                                't', 'e', 'n', 't', 's'}));
  EXPECT_EQ(home.List(), (std::vector<std::string>{"Prof1.dat", "data"}));
  // A folder that does not exist: nothing to write into.
  EXPECT_FALSE(WriteFileAtomically(home.File("missing/Prof1.dat").c_str(), big.data(), 1));
}

}  // namespace

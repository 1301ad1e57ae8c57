// The error log: "text,number" lines, started afresh once past 102400 bytes.
#include <gtest/gtest.h>

#include <string>

#include "common/error_log.h"
#include "support/test_home.h"

namespace {

// Checks that each entry is appended as its own line, and that the size found before an append
// decides whether the log starts afresh.
std::string Text(const std::vector<unsigned char>& b) { return std::string(b.begin(), b.end()); }

TEST(ErrorLogTest, AppendsLines) {
  TestHome home;
  EXPECT_TRUE(AppendErrorLog("surface no", 40));
  EXPECT_TRUE(AppendErrorLog("existing", 3));
  EXPECT_EQ(Text(home.Read("error.log")), "surface no,40\nexisting,3\n");
}

TEST(ErrorLogTest, RestartsOnlyPastTheLimit) {
  TestHome home;
  home.Write("error.log", std::string(102400, 'x'));
  AppendErrorLog("a", 1);
  EXPECT_EQ(home.Read("error.log").size(), 102400u + 4) << "exactly at the limit it grows";
  // The line "a,1" and its newline made the file 102404 bytes, past the limit, so this append
  // replaces everything.
  AppendErrorLog("b", 2);
  EXPECT_EQ(Text(home.Read("error.log")), "b,2\n");
}

}  // namespace

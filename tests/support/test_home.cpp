/*
 * Gives a test a folder to use as the program's own, with every file name taken relative to it. A
 * default-built home makes a new temporary folder, points the headless backend and the program
 * folders at it, and deletes it at the end. One made by At only wraps an existing path: it
 * redirects nothing and deletes nothing.
 */
#include "support/test_home.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/folders.h"
#include "platform/headless/headless.h"

TestHome::TestHome() {
  // mkdtemp replaces the X's in place, so this must be a writable array, not a pointer to a
  // literal.
  char tmpl[] = "/tmp/mwtest.XXXXXX";
  path_ = ::mkdtemp(tmpl);
  std::filesystem::create_directories(path_ + "/data");
  HeadlessReset(path_);
  SetProgramFolders(path_);
}

TestHome TestHome::At(const std::string& path) { return TestHome(Existing{}, path); }

TestHome::~TestHome() {
  if (!owned_) return;
  // Moves the backend off the folder before the folder disappears.
  HeadlessReset(".");
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void TestHome::Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
  std::filesystem::path p = path_ + "/" + name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void TestHome::Write(const std::string& name, const std::string& text) const {
  Write(name, std::vector<unsigned char>(text.begin(), text.end()));
}

std::vector<unsigned char> TestHome::Read(const std::string& name) const {
  // A file that can't be opened reads as empty, so use Exists to tell the two apart.
  std::ifstream in(path_ + "/" + name, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

bool TestHome::Exists(const std::string& name) const {
  struct stat st;
  return ::stat((path_ + "/" + name).c_str(), &st) == 0;
}

std::vector<std::string> TestHome::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec, a missing folder gives an empty list instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(path_ + "/" + folder, ec)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder standing for the executable's folder, with the headless backend reset to it.
#pragma once

#include <string>
#include <vector>

class TestHome {
 public:
  TestHome();
  ~TestHome();
  // An existing folder, left in place afterwards (for tools that prepare a folder).
  static TestHome At(const std::string& path);
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::vector<unsigned char>& bytes) const;
  void Write(const std::string& name, const std::string& text) const;
  std::vector<unsigned char> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The names in the folder (or a subfolder of it), sorted.
  std::vector<std::string> List(const std::string& folder = "") const;

 private:
  struct Existing {};
  TestHome(Existing, const std::string& path) : path_(path), owned_(false) {}
  std::string path_;
  bool owned_ = true;
};

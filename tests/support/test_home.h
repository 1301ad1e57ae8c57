// A fresh folder standing for the executable's folder, with the headless backend reset to it.
#pragma once

#include <string>
#include <vector>

class TestHome {
 public:
  TestHome();
  ~TestHome();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::vector<unsigned char>& bytes) const;
  void Write(const std::string& name, const std::string& text) const;
  std::vector<unsigned char> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

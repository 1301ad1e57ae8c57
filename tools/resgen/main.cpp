// mwresgen: embeds files into the program as its resource table.
//   mwresgen OUTPUT.cpp MANIFEST [BASE_DIR]
// The manifest has one resource a line, "TYPE NAME FILE"; FILE is relative to BASE_DIR (default:
// the manifest's folder); '#' starts a comment. The bytes are pulled in by the assembler, so
// large pictures and songs cost no compile time.
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string type, name, path;
  long size;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool ValidName(const std::string& s) {
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mwresgen OUTPUT.cpp MANIFEST [BASE_DIR]\n");
    return 2;
  }
  std::string manifest = argv[2];
  std::string base = argc > 3 ? argv[3] : manifest.substr(0, manifest.rfind('/') + 1);
  if (!base.empty() && base.back() != '/') base += '/';
  std::ifstream in(manifest);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be opened\n", manifest.c_str());
    return 1;
  }
  std::vector<Entry> entries;
  std::set<std::string> seen;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    Entry e;
    if (!(ls >> e.type)) continue;
    if (!(ls >> e.name >> e.path) || !ValidName(e.type) || !ValidName(e.name)) {
      std::fprintf(stderr, "%s:%d: lines read \"TYPE NAME FILE\" (letters, digits, _ and -)\n",
                   manifest.c_str(), n);
      return 1;
    }
    std::string key = Upper(e.type) + "/" + Upper(e.name);
    if (!seen.insert(key).second) {
      std::fprintf(stderr, "%s:%d: %s %s listed twice\n", manifest.c_str(), n, e.type.c_str(),
                   e.name.c_str());
      return 1;
    }
    if (e.path[0] != '/') e.path = base + e.path;
    struct stat st;
    if (::stat(e.path.c_str(), &st) != 0) {
      std::fprintf(stderr, "%s:%d: %s: no such file\n", manifest.c_str(), n, e.path.c_str());
      return 1;
    }
    e.size = static_cast<long>(st.st_size);
    entries.push_back(e);
  }

  std::ostringstream out;
  out << "// Made by mwresgen from " << manifest << "; do not edit.\n";
  out << "#include \"platform/resources.h\"\n\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    out << "__asm__(\".section .rodata\\n.balign 16\\n.global mw_res_" << i << "\\nmw_res_" << i
        << ":\\n.incbin \\\"" << entries[i].path << "\\\"\\n.byte 0\\n.previous\\n\");\n";
    out << "extern \"C\" const uint8_t mw_res_" << i << "[];\n";
  }
  out << "\nconst PlatResource kMwResources[] = {\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    out << "    {\"" << entries[i].type << "\", \"" << entries[i].name << "\", mw_res_" << i << ", "
        << entries[i].size << "u},\n";
  }
  if (entries.empty()) out << "    {\"\", \"\", nullptr, 0u},\n";
  out << "};\nconst size_t kMwResourceCount = " << entries.size() << ";\n";

  std::string text = out.str();
  std::ofstream o(argv[1]);
  o << text;
  if (!o) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}

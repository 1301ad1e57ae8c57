// mwnpctable: compiles the character type table text to npc.tbl, or reads npc.tbl back to text.
//   mwnpctable compile TABLE.txt npc.tbl
//   mwnpctable decompile npc.tbl TABLE.txt      (TABLE.txt "-" prints the text)
#include <cstdio>
#include <cstring>
#include <string>

#include "npctable/npc_table_text.h"

int main(int argc, char** argv) {
  if (argc != 4 ||
      (std::strcmp(argv[1], "compile") != 0 && std::strcmp(argv[1], "decompile") != 0)) {
    std::fprintf(stderr,
                 "usage: mwnpctable compile TABLE.txt npc.tbl\n"
                 "       mwnpctable decompile npc.tbl TABLE.txt|-\n");
    return 2;
  }
  std::string error, warning;
  bool ok = std::strcmp(argv[1], "compile") == 0
                ? CompileNpcTableFile(argv[2], argv[3], &error)
                : DecompileNpcTableFile(argv[2], argv[3], &error, &warning);
  if (!warning.empty()) std::fprintf(stderr, "warning: %s\n", warning.c_str());
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

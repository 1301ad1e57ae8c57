// mwnpctable: compiles the character type table text to npc.tbl, or reads npc.tbl back to text.
//   mwnpctable compile TABLE.txt npc.tbl
//   mwnpctable decompile npc.tbl TABLE.txt      (TABLE.txt "-" prints the text)
//   mwnpctable header TABLE.txt npc_types.h     (the NpcType enum from the name column)
#include <cstdio>
#include <cstring>
#include <string>

#include "npctable/npc_table_text.h"

int main(int argc, char** argv) {
  const bool compile = argc == 4 && std::strcmp(argv[1], "compile") == 0;
  const bool decompile = argc == 4 && std::strcmp(argv[1], "decompile") == 0;
  const bool header = argc == 4 && std::strcmp(argv[1], "header") == 0;
  if (!compile && !decompile && !header) {
    std::fprintf(stderr,
                 "usage: mwnpctable compile TABLE.txt npc.tbl\n"
                 "       mwnpctable decompile npc.tbl TABLE.txt|-\n"
                 "       mwnpctable header TABLE.txt npc_types.h\n");
    return 2;
  }
  std::string error, warning;
  bool ok = compile     ? CompileNpcTableFile(argv[2], argv[3], &error)
            : decompile ? DecompileNpcTableFile(argv[2], argv[3], &error, &warning)
                        : WriteNpcTypeHeaderFile(argv[2], argv[3], &error);
  if (!warning.empty()) std::fprintf(stderr, "warning: %s\n", warning.c_str());
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

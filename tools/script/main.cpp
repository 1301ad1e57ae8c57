// mwscript: compiles plain-text scripts to scrambled script files, and unscrambles them back.
//   mwscript compile INPUT OUTPUT.tsc [--head HEAD]
//   mwscript credits INPUT OUTPUT.tsc
//   mwscript unscramble INPUT.tsc OUTPUT|-
#include <cstdio>
#include <cstring>
#include <string>

#include "script/credits_compiler.h"
#include "script/script_compiler.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: mwscript compile INPUT OUTPUT.tsc [--head HEAD.tsc|HEAD.txt]\n"
               "       mwscript credits INPUT OUTPUT.tsc\n"
               "       mwscript unscramble INPUT.tsc OUTPUT (- for standard output)\n");
  return 2;
}

}  // namespace

// The exit status is 0 on success, 1 when the chosen operation fails and 2 for a usage mistake, so
// scripts calling the tool can tell them apart. Fewer than four entries in argv means the mode,
// input or output is absent, so argv[1] to argv[3] are read only after this test.
int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string mode = argv[1], input = argv[2], output = argv[3];
  if (mode == "compile") {
    std::string head;
    // Options start after the output name. "--head" also consumes the argument behind it, hence
    // the extra increment; as the last argument it has no value and is reported as unknown. Given
    // twice, the last one wins.
    for (int i = 4; i < argc; ++i) {
      if (std::strcmp(argv[i], "--head") == 0 && i + 1 < argc) {
        head = argv[++i];
      } else {
        std::fprintf(stderr, "mwscript: unknown option %s\n", argv[i]);
        return Usage();
      }
    }
    ScriptToolMessages messages;
    const bool ok = CompileScriptFile(input, output, head, &messages);
    // Warnings are printed even when compiling succeeded and do not change the exit status.
    for (const std::string& w : messages.warnings)
      std::fprintf(stderr, "%s (warning)\n", w.c_str());
    for (const std::string& e : messages.errors) std::fprintf(stderr, "%s\n", e.c_str());
    return ok ? 0 : 1;
  }
  if (mode == "credits") {
    if (argc != 4) return Usage();
    ScriptToolMessages messages;
    const bool ok = CompileCreditsFile(input, output, &messages);
    for (const std::string& w : messages.warnings)
      std::fprintf(stderr, "%s (warning)\n", w.c_str());
    for (const std::string& e : messages.errors) std::fprintf(stderr, "%s\n", e.c_str());
    return ok ? 0 : 1;
  }
  if (mode == "unscramble") {
    if (argc != 4) return Usage();
    std::string error;
    if (!UnscrambleScriptFile(input, output, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return Usage();
}

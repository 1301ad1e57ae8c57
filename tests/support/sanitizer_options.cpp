// fontconfig, reached whenever a test creates the text font (start-up does), keeps parts of its
// parsed configuration in allocations LeakSanitizer can't trace back to a root. They are the
// library's own, made once per process; suppressing them keeps the sanitizer build's leak check on
// our code.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

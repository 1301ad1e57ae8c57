// Options for the sanitizer builds, linked into every program that runs the game's code (the
// game, the runner, the playthrough bot, the tests and the fuzz targets), so each reports the
// same things.
//
// fontconfig, reached whenever the text font is created (start-up does), keeps parts of its
// parsed configuration in allocations LeakSanitizer can't trace back to a root. They are the
// library's own, made once per process; suppressing them keeps the leak check on our code.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

#!/bin/sh
# The house rules that are checked, not argued:
#   only src/platform/sdl/ (and benchmarks that measure against SDL) include SDL headers;
#   only src/config_tool/ (and its tests) include GTK headers;
#   every C++ file is formatted as .clang-format says.
#   check_style.sh SOURCE_DIR
set -u
cd "$1" || exit 2
status=0

sdl=$(grep -rlE '#include *[<"](SDL2?/)?SDL[_a-z]*\.h[>"]' src tools tests fuzz 2>/dev/null |
      grep -v '^src/platform/sdl/')
if [ -n "$sdl" ]; then
  echo "SDL included outside src/platform/sdl/:"; echo "$sdl"; status=1
fi
gtk=$(grep -rlE '#include *[<"](gtk|gdk|glib)[^>"]*[>"]' src tools bench fuzz 2>/dev/null |
      grep -v '^src/config_tool/')
if [ -n "$gtk" ]; then
  echo "GTK included outside src/config_tool/:"; echo "$gtk"; status=1
fi

if command -v clang-format >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tools tests bench fuzz -name '*.cpp' -o -name '*.h')
  unformatted=$(for f in $files; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"
  done)
  if [ -n "$unformatted" ]; then
    echo "not formatted as .clang-format says (run clang-format -i):"; echo "$unformatted"; status=1
  fi
fi
[ $status -eq 0 ] && echo "style: ok"
exit $status

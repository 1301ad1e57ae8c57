#!/bin/bash
# Runs every fuzz target of a build for the given number of seconds each, from its seed corpus
# (fuzz/corpus/<name>/) and a scratch corpus of its own. Fails on the first crash.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
found=0
for t in "$build"/bin/*_fuzz; do
  [ -x "$t" ] || continue
  found=1
  name=$(basename "$t")
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  seeds=""
  [ -d "$here/corpus/$name" ] && seeds="$here/corpus/$name"
  echo "== $name (${seconds}s)"
  "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$work" $seeds 2>&1 | tail -n 12
done
[ "$found" = 1 ] || echo "no fuzz targets built in $build"

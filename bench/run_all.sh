#!/bin/sh
# Runs every benchmark program of a build and ends with the figures they report.
set -eu
build=${1:-build}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for b in "$build"/bin/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" | tee -a "$out"
done
echo
echo "Figures:"
grep '^figure ' "$out" || true

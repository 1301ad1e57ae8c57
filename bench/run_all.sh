#!/bin/sh
# Runs every benchmark program of a build and ends with the figures they report. Programs
# named *_xvfb_bench need a display: they run on a private 1920x1080 Xvfb server. The figures
# a noisy machine can still read follow: the draw, update and present times divided by the
# time to copy one frame, measured in the same run.
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for b in "$build"/bin/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$b" in
    *_xvfb_bench)
      if command -v Xvfb >/dev/null 2>&1; then
        MW_XVFB_SCREEN=1920x1080x24 sh "$here/../tests/support/with_xvfb.sh" "$b" | tee -a "$out"
      else
        echo "(no Xvfb: skipped)"
      fi
      ;;
    *) "$b" | tee -a "$out" ;;
  esac
done
echo
echo "Figures:"
grep '^figure ' "$out" || true
# NAME_vs_copy for every figure of the run that has one; none when frame_copy_ms is missing.
awk '$1 == "figure" { v[$2] = $3 }
  END {
    copy = v["frame_copy_ms"]
    if (copy <= 0) exit
    n = split("busy_frame_vs_copy=busy_frame_draw_ms map_draw_vs_copy=map_draw_ms " \
              "bullets_vs_copy=bullets_frame_ms npc_update_vs_copy=npc_update_ms " \
              "present_1080p_vs_copy=present_1080p_ms", pairs, " ")
    for (i = 1; i <= n; ++i) {
      split(pairs[i], p, "=")
      if (p[2] in v) printf "figure %s %.4g ratio\n", p[1], v[p[2]] / copy
    }
  }' "$out"

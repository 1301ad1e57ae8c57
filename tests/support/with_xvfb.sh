#!/bin/sh
# Runs a command on a private Xvfb display. The server picks a free display number itself
# (-displayfd), so runs started at the same time never collide; MW_XVFB_SCREEN sets its
# screen (default 1280x800x24). The exit status is the
# command's.
set -u
dir=$(mktemp -d /tmp/mwxvfb.XXXXXX)
Xvfb -displayfd 3 -screen 0 "${MW_XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM
tries=0
until grep -q '^[0-9]' "$dir/display" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "with_xvfb: Xvfb did not start" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$dir/display")"
# No accessibility bus or desktop settings service: GTK runs without them.
NO_AT_BRIDGE=1
GDK_BACKEND=x11
GSETTINGS_BACKEND=memory
export DISPLAY NO_AT_BRIDGE GDK_BACKEND GSETTINGS_BACKEND
"$@"

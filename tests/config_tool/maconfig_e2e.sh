#!/bin/sh
# The real maconfig on an X display: it opens its dialog; Escape closes it without touching
# Config.dat; the OK! button (which has the focus) writes a 148-byte record with the magic.
#   maconfig_e2e.sh PATH/TO/maconfig [SCREENSHOT.png]
set -u
maconfig=$1
shot=${2:-}
work=$(mktemp -d /tmp/mwmaconfig.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A copy, so Config.dat is written beside it and not in the playable folder.
cp "$maconfig" "$work/maconfig"

fail() {
  echo "maconfig_e2e: $*" >&2
  exit 1
}

# Starts maconfig, waits for its window and gives it the keyboard; sets $pid and $window.
start() {
  "$work/maconfig" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Marrowen Config$' | head -n 1)
  [ -n "$window" ] || fail "no window titled \"Marrowen Config\" appeared"
  xdotool windowfocus --sync "$window" || fail "could not focus the dialog"
  sleep 0.3
}

# Waits up to 10 s for maconfig to end; its exit status goes to $status.
finish() {
  tries=0
  while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
      kill "$pid"
      fail "maconfig did not close after $1"
    fi
    sleep 0.1
  done
  wait "$pid"
  status=$?
}

# 1. An existing file survives Escape byte for byte.
printf 'MARROWEN20041206\0' > "$work/Config.dat"
head -c 131 /dev/zero | tr '\000' '\007' >> "$work/Config.dat"
cp "$work/Config.dat" "$work/before.dat"
start
if [ -n "$shot" ]; then import -window root "$shot" || fail "screenshot failed"; fi
xdotool key Escape
finish Escape
[ "$status" -eq 0 ] || fail "exit status $status after Escape"
cmp -s "$work/Config.dat" "$work/before.dat" || fail "Escape changed Config.dat"

# 2. OK! writes the record.
rm "$work/Config.dat"
start
xdotool key Return
finish OK!
[ "$status" -eq 0 ] || fail "exit status $status after OK!"
[ -f "$work/Config.dat" ] || fail "OK! wrote no Config.dat"
size=$(wc -c < "$work/Config.dat")
[ "$size" -eq 148 ] || fail "Config.dat is $size bytes"
[ "$(head -c 16 "$work/Config.dat")" = "MARROWEN20041206" ] || fail "Config.dat lacks the magic"
# 3. Installed (nothing of the game beside it, the data in PREFIX/share/marrowen): the file
# goes to the user's data folder and nothing into the program's folder.
mkdir -p "$work/prefix/bin" "$work/prefix/share/marrowen/data"
mv "$work/maconfig" "$work/prefix/bin/maconfig"
export XDG_DATA_HOME="$work/xdg"
"$work/prefix/bin/maconfig" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Marrowen Config$' | head -n 1)
[ -n "$window" ] || fail "installed: no window"
xdotool windowfocus --sync "$window" || fail "could not focus the dialog"
sleep 0.3
xdotool key Return
finish "OK! (installed)"
[ "$status" -eq 0 ] || fail "installed: exit status $status after OK!"
[ "$(wc -c < "$work/xdg/marrowen/Config.dat")" -eq 148 ] || fail "installed: no Config.dat in the user's folder"
[ "$(ls "$work/prefix/bin")" = "maconfig" ] || fail "installed: wrote into the program's folder"

# 4. No display: a failure.
DISPLAY= "$work/prefix/bin/maconfig" 2>/dev/null
status=$?
[ "$status" -ne 0 ] || fail "without a display maconfig ended with 0"
echo "maconfig_e2e: ok"

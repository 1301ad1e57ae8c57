#!/bin/sh
# The real marrowen under Xvfb: the window for display modes 1 and 2 (its view below a menu
# strip with "Quit" only, and "Mute" with the marker file) reaches the title
# screen (the confirm key skips the opening), a second copy ends at once with 0, and closing
# the window ends the program with 0 and writes window.rect. Without a display it ends with 1.
#   window_e2e.sh BUILD_DIR PROBE
set -u
build=$1
probe=$2
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
cp "$build/game/marrowen" "$work/marrowen"
# The loading picture of the build, and small test sheets for the rest of start-up.
"$probe" sheets "$work" || fail "writing the test sheets"
cp "$build/game/data/Loading.bmp" "$work/data/Loading.bmp"

run_mode() {
  mode=$1 mag=$2 width=$3 height=$4
  rm -f "$work/window.rect"
  "$probe" settings "$work" "$mode" || fail "writing Config.dat"
  "$work/marrowen" &
  pid=$!
  size=$("$probe" wait Marrowen 15000) || fail "mode $mode: no window"
  [ "$size" = "$width $height" ] || fail "mode $mode: window is $size, expected $width $height"
  strip=$((height - 240 * mag))
  # Hold the confirm key over the window: the opening ends and the title shows its background
  # and, at logical (100, 60), its logo sheet's colour.
  where=$("$probe" where Marrowen) || fail "mode $mode: window lost"
  wx=${where% *} wy=${where#* }
  xdotool mousemove --sync $((wx + 160 * mag)) $((wy + strip + 120 * mag)) keydown z
  "$probe" pixel Marrowen $((5 * mag)) $((strip + 5 * mag)) 050505 10000 ||
    fail "mode $mode: the title screen did not appear"
  xdotool keyup z
  "$probe" pixel Marrowen $((100 * mag)) $((strip + 60 * mag)) 400010 2000 ||
    fail "mode $mode: the title shows no logo"
  ink=$("$probe" ink Marrowen 0 "$strip")
  echo "mode $mode: window $size, menu text up to column $ink"
  timeout 20 "$work/marrowen"
  rc=$?
  [ $rc -eq 0 ] || fail "mode $mode: a second copy ended with $rc, not 0"
  kill -0 $pid 2>/dev/null || fail "mode $mode: the first copy did not survive the second"
  # Close as a window manager's close button would; ask again if the request got lost.
  tries=0
  while kill -0 $pid 2>/dev/null && [ $tries -lt 20 ]; do
    "$probe" close Marrowen >/dev/null 2>&1
    tries=$((tries + 1))
    sleep 0.5
  done
  [ $tries -le 1 ] || echo "mode $mode: closed after $tries requests"
  wait $pid
  rc=$?
  [ $rc -eq 0 ] || fail "mode $mode: closing ended with $rc, not 0"
  [ "$(wc -c < "$work/window.rect")" -eq 20 ] || fail "mode $mode: window.rect not written"
}

run_mode 1 1 320 260
quit_only=$ink
run_mode 2 2 640 500
touch "$work/mute"
run_mode 1 1 320 260
with_mute=$ink
[ "$quit_only" -ge 0 ] || fail "no menu text"
[ "$with_mute" -gt "$quit_only" ] || fail "the mute marker did not add a menu item"

# And once with the game's own data: start-up reaches the title.
rm -rf "$work/data" "$work/mute"
ln -s "$(cd "$build/game/data" && pwd)" "$work/data"
"$probe" settings "$work" 2 || fail "writing Config.dat"
"$work/marrowen" &
pid=$!
"$probe" wait Marrowen 15000 >/dev/null || fail "real data: no window"
where=$("$probe" where Marrowen) || fail "real data: window lost"
wx=${where% *} wy=${where#* }
xdotool mousemove --sync $((wx + 320)) $((wy + 260)) keydown z
"$probe" pixel Marrowen 10 30 050505 15000 || fail "real data: the title screen did not appear"
xdotool keyup z
echo "real data: the title appeared"
tries=0
while kill -0 $pid 2>/dev/null && [ $tries -lt 20 ]; do
  "$probe" close Marrowen >/dev/null 2>&1
  tries=$((tries + 1))
  sleep 0.5
done
wait $pid
rc=$?
[ $rc -eq 0 ] || fail "real data: closing ended with $rc, not 0"

# No display to open a window on: a failure, told by the exit status.
DISPLAY= timeout 20 "$work/marrowen" 2>/dev/null
rc=$?
[ $rc -eq 1 ] || fail "without a display the game ended with $rc, not 1"
echo "PASS"

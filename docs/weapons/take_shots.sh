#!/bin/sh
# Screenshots of every weapon firing at levels 1 and 3, taken from the real marrowen under
# Xvfb (a 320 x 240 window), into this folder as WEAPON_levelN.png.
#   xvfb-run -a -s "-screen 0 640x480x24" sh docs/weapons/take_shots.sh build
# For each shot the game runs on the build's data with the waking point's new-game event
# replaced: it gives the weapon (with 100 rounds where it has ammunition) and, for level 3,
# drops enough crystals on the player to raise it; the player fires to the right. The charge
# beam is held until full and let go instead (it returns to level 1 whenever it is not held).
set -u
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/bin/x11_probe"
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$build/game/marrowen" ] || fail "no $build/game/marrowen"
[ -x "$probe" ] || fail "no $probe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"

# name type ammo crystals-for-level-3 and how it is fired (tap, hold: the automatic weapons).
weapons="wave_shot 1 0 14 tap
beam 2 0 6 tap
fireball 3 0 6 tap
machine_gun 4 100 14 hold
missile 5 100 6 tap
bubble_gun 7 100 6 hold
blade 9 0 18 tap
heavy_missile 10 100 18 tap
pierce_shot 12 0 2 tap
charge_beam 13 0 0 charge"

# A key held for a few frames: a press and release within one frame would go unseen.
tap() { xdotool keydown "$1"; sleep 0.07; xdotool keyup "$1"; }

shoot() {
  name=$1 type=$2 ammo=$3 crystals=$4 how=$5 level=$6
  game="$work/game"
  rm -rf "$game"
  mkdir -p "$game/data/stage"
  cp "$build/game/marrowen" "$game/"
  for f in "$build/game/data"/*; do
    [ "$(basename "$f")" = stage ] || ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/"
  done
  for f in "$build/game/data/stage"/*; do ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/stage/"; done
  rm "$game/data/stage/Start.tsc"
  spawn=""
  if [ "$level" = 3 ]; then
    i=0
    while [ $i -lt "$crystals" ]; do spawn="$spawn<SNP0001:0010:0008:0000"; i=$((i + 1)); done
  fi
  printf '#0200\n<KEY<CMU0023<FAI0004<AM+%04d:%04d%s<WAI0090<END\n' "$type" "$ammo" "$spawn" \
    > "$work/Start.txt"
  "$build/bin/mwscript" compile "$work/Start.txt" "$game/data/stage/Start.tsc" \
    --head "$here/../../content/stages/scripts/Head.txt" >/dev/null || fail "$name: script"
  "$probe" settings "$game" 1 || fail "settings"
  "$game/marrowen" &
  pid=$!
  "$probe" wait Marrowen 15000 >/dev/null || fail "$name: no window"
  where=$("$probe" where Marrowen) || fail "$name: window lost"
  wx=${where% *} wy=${where#* }
  xdotool mousemove --sync $((wx + 160)) $((wy + 140))
  # Past the opening (confirm held) to the title, then a new game (the first press picks it,
  # the second confirms).
  xdotool keydown z; sleep 2; xdotool keyup z; sleep 2
  tap z; sleep 0.3; tap z; sleep 4.5
  case $how in
    tap) tap x; sleep 0.05 ;;
    hold) xdotool keydown x; sleep 0.5 ;;
    charge)
      if [ "$level" = 3 ]; then
        xdotool keydown x; sleep 3; xdotool keyup x; sleep 0.1
      else
        tap x; sleep 0.05
      fi ;;
  esac
  "$probe" shot Marrowen "$here/${name}_level$level.png" 0 20 320 240 || fail "$name: shot"
  xdotool keyup x
  # Close as a window manager's close button would; ask again if the request got lost.
  tries=0
  while kill -0 $pid 2>/dev/null && [ $tries -lt 40 ]; do
    "$probe" close Marrowen >/dev/null 2>&1
    tries=$((tries + 1))
    sleep 0.5
  done
  kill $pid 2>/dev/null
  wait $pid
}

echo "$weapons" | while read -r name type ammo crystals how; do
  for level in 1 3; do
    shoot "$name" "$type" "$ammo" "$crystals" "$how" "$level"
    echo "$name level $level"
  done
done

#!/bin/sh
# Screenshots of the Hollows and the Hatchery, taken from the real marrowen under Xvfb (a 640 x
# 480 window), into this folder as NAME.png.
#   xvfb-run -a -s "-screen 0 1280x1024x24" sh docs/world/take_shots_hollows.sh build [openbox]
# For each shot the game runs on the build's data with the waking point's new-game event
# replaced: it gives the Sun Needle and the Bone Rockets, sets the story's flags of that point
# and sends the player to the stage's door; the keys then play a stretch of it (walking,
# jumping, shooting) and the shot is taken at its end. With "openbox" a window manager runs.
set -u
build=${1:-build}
wm=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/bin/x11_probe"
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$build/game/marrowen" ] || fail "no $build/game/marrowen"
[ -x "$probe" ] || fail "no $probe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
if [ "$wm" = openbox ]; then
  openbox >/dev/null 2>&1 &
  sleep 1
fi

tap() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

# name, the flags set, the transfer (stage:event:x:y), then the keys played: R/L SECONDS walk,
# J a jump to the right, X a shot, W SECONDS a wait.
shots="farm 0108:0110 0017:0090:0003:0032 W 2 R 1.2 J R 1.5 X X W 0.5
shack 0108:0110:0112 0014:0090:0003:0010 W 2 R 0.8 J R 0.6 W 0.5
hatchery 0200:0201 0002:0091:0005:0013 W 2 R 2.8 W 1.2 R 0.6 X W 0.4
hatchery_cells 0200:0201:0202 0002:0092:0058:0025 W 2 R 0.4 X W 0.6 X W 0.4
lookout 0200:0201:0202 0005:0090:0003:0028 W 2 R 0.9 J W 0.3 J W 0.6"

shoot() {
  name=$1 flags=$2 to=$3
  shift 3
  game="$work/game"
  rm -rf "$game"
  mkdir -p "$game/data/stage"
  cp "$build/game/marrowen" "$game/"
  for f in "$build/game/data"/*; do
    [ "$(basename "$f")" = stage ] || ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/"
  done
  for f in "$build/game/data/stage"/*; do ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/stage/"; done
  rm "$game/data/stage/Start.tsc"
  set_flags=$(echo "$flags" | tr ':' '\n' | sed 's/^/<FL+/' | tr -d '\n')
  printf '#0200\n<KEY<AM+0002:0000<AM+0005:0010%s<TRA%s\n' "$set_flags" "$to" > "$work/Start.txt"
  "$build/bin/mwscript" compile "$work/Start.txt" "$game/data/stage/Start.tsc" \
    --head "$here/../../content/stages/scripts/Head.txt" >/dev/null || fail "$name: script"
  "$probe" settings "$game" 2 || fail "settings"
  "$game/marrowen" &
  pid=$!
  "$probe" wait Marrowen 15000 >/dev/null || fail "$name: no window"
  where=$("$probe" where Marrowen) || fail "$name: window lost"
  wx=${where% *} wy=${where#* }
  xdotool mousemove --sync $((wx + 320)) $((wy + 240))
  # Past the opening (confirm held) to the title, then a new game.
  xdotool keydown z; sleep 2; xdotool keyup z; sleep 2
  tap z; sleep 0.3; tap z; sleep 3
  while [ $# -gt 0 ]; do
    case $1 in
      R) hold Right "$2"; shift 2 ;;
      L) hold Left "$2"; shift 2 ;;
      J) xdotool keydown Right; hold z 0.35; xdotool keyup Right; shift ;;
      X) tap x; sleep 0.2; shift ;;
      W) sleep "$2"; shift 2 ;;
      *) fail "$name: no key $1" ;;
    esac
  done
  "$probe" shot Marrowen "$here/$name.png" 0 20 640 480 || fail "$name: shot"
  tries=0
  while kill -0 $pid 2>/dev/null && [ $tries -lt 40 ]; do
    "$probe" close Marrowen >/dev/null 2>&1
    tries=$((tries + 1))
    sleep 0.5
  done
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  echo "$name.png"
}

echo "$shots" | while read -r line; do
  # shellcheck disable=SC2086
  shoot $line
done

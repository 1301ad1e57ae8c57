#!/bin/sh
# Screenshots of the Warren and the Watercourse, taken from the real marrowen under Xvfb (a
# 640 x 480 window), into this folder as NAME.png.
#   xvfb-run -a -s "-screen 0 1280x1024x24" sh docs/world/take_shots.sh build [wm]
# With a second argument the window manager of that name (openbox) runs first. For each shot
# the game runs on the build's data with the waking point's new-game event replaced: it gives
# the Sun Needle and the Bone Rockets and sends the player to the place; the player walks right
# for the seconds given, inspects what stands there when asked to (a person, whose words show),
# and the shot is taken after the seconds given.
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
if [ -n "$wm" ]; then
  "$wm" >/dev/null 2>&1 &
  wmpid=$!
  trap 'kill $wmpid 2>/dev/null; rm -rf "$work"' EXIT
  sleep 1
fi

# name, stage, arrival event, tile x and y, seconds walked right, inspect (1) or not (0), and
# the seconds until the shot.
shots="warren_camp 0040 0090 0020 0013 0.62 1 2.5
warren_hub 0038 0090 0016 0029 0.5 0 1.0
watercourse_holt 0048 0091 0040 0019 0.75 1 2.5
dim_place 0046 0090 0057 0014 0.6 0 1.0"

tap() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; }

shoot() {
  name=$1 stage=$2 event=$3 x=$4 y=$5 walk=$6 inspect=$7 wait=$8
  game="$work/game"
  rm -rf "$game"
  mkdir -p "$game/data/stage"
  cp "$build/game/marrowen" "$game/"
  for f in "$build/game/data"/*; do
    [ "$(basename "$f")" = stage ] || ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/"
  done
  for f in "$build/game/data/stage"/*; do ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/stage/"; done
  rm "$game/data/stage/Start.tsc"
  printf '#0200\n<KEY<AM+0002:0000<AM+0005:0010<ML+0017<TRA%s:%s:%s:%s\n' "$stage" "$event" "$x" "$y" > "$work/Start.txt"
  "$build/bin/mwscript" compile "$work/Start.txt" "$game/data/stage/Start.tsc" \
    --head "$here/../../content/stages/scripts/Head.txt" >/dev/null || fail "$name: script"
  "$probe" settings "$game" 2 || fail "settings"
  "$game/marrowen" &
  pid=$!
  "$probe" wait Marrowen 15000 >/dev/null || fail "$name: no window"
  where=$("$probe" where Marrowen) || fail "$name: window lost"
  wx=${where% *} wy=${where#* }
  xdotool mousemove --sync $((wx + 320)) $((wy + 240))
  # Past the opening (confirm held) to the title, then a new game (the first press picks it,
  # the second confirms), which sends the player there.
  xdotool keydown z; sleep 2; xdotool keyup z; sleep 2
  tap z; sleep 0.3; tap z; sleep 3
  # A message shown on arrival is closed.
  tap z; sleep 0.4; tap z; sleep 0.4
  if [ "$walk" != 0 ]; then
    xdotool keydown Right; sleep "$walk"; xdotool keyup Right
  fi
  sleep 0.3
  if [ "$inspect" = 1 ]; then
    tap Down
  fi
  sleep "$wait"
  "$probe" shot Marrowen "$here/$name.png" 0 20 640 480 || fail "$name: shot"
  tries=0
  while kill -0 $pid 2>/dev/null && [ $tries -lt 40 ]; do
    "$probe" close Marrowen >/dev/null 2>&1
    tries=$((tries + 1))
    sleep 0.5
  done
  kill $pid 2>/dev/null
  wait $pid
}

echo "$shots" | while read -r name stage event x y walk inspect wait; do
  shoot "$name" "$stage" "$event" "$x" "$y" "$walk" "$inspect" "$wait"
  echo "$name.png"
done

#!/bin/sh
# Screenshots of the boss fights, taken from the real marrowen under Xvfb (a 640 x 480
# window), into this folder as ARENA.png; all of them, or only the arenas named.
#   xvfb-run -a -s "-screen 0 1280x1024x24" sh docs/bosses/take_shots.sh build [ARENA...]
# For each shot the game runs on the build's data with the waking point's new-game event
# replaced: it gives the Sun Needle and sends the player to the arena, a little before the place
# where the fight begins; the player walks on, the fight starts, and the shot is taken once the
# boss is well into it.
set -u
build=${1:-build}
[ $# -gt 0 ] && shift
only="$*"
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/bin/x11_probe"
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$build/game/marrowen" ] || fail "no $build/game/marrowen"
[ -x "$probe" ] || fail "no $probe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"

# name, the transfer's stage, tile x and y, the seconds walked right to where the fight begins,
# the seconds walked right once its first message is closed, the seconds after that until the
# shot, and how many presses read through the fight's first words (and how far apart).
arenas="dunefield 0010 0204 0013 0.6 0.8 3.0 2 0.5
resin_works 0028 0018 0011 0 0 9.0 2 0.5
warren_w 0039 0098 0016 0.6 0 5.0 2 0.5
kernel 0047 0038 0016 0.6 3.5 4.0 2 0.5
main_channel 0031 0005 0013 0 0 11.5 2 0.5
hatchery_lookout 0051 0010 0013 0 0 5.0 2 0.5
black_void 0068 0003 0013 0 4.0 1.8 4 1.5
scarlet_sanctum 0082 0003 0013 0 0 5.0 2 0.5
seal_chamber 0087 0020 0019 0 0 3.2 3 1.0
seal_chamber_last 0092 0004 0019 0 0 9.0 3 1.0"

tap() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; }

shoot() {
  name=$1 stage=$2 x=$3 y=$4 walk=$5 after=$6 wait=$7 taps=$8 gap=$9
  game="$work/game"
  rm -rf "$game"
  mkdir -p "$game/data/stage"
  cp "$build/game/marrowen" "$game/"
  for f in "$build/game/data"/*; do
    [ "$(basename "$f")" = stage ] || ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/"
  done
  for f in "$build/game/data/stage"/*; do ln -s "$(cd "$(dirname "$f")" && pwd)/$(basename "$f")" "$game/data/stage/"; done
  rm "$game/data/stage/Start.tsc"
  printf '#0200\n<KEY<AM+0002:0000<ML+0017<TRA%s:0090:%s:%s\n' "$stage" "$x" "$y" > "$work/Start.txt"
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
  # the second confirms), which sends the player to the arena.
  xdotool keydown z; sleep 2; xdotool keyup z; sleep 2
  tap z; sleep 0.3; tap z; sleep 3
  if [ "$walk" != 0 ]; then
    xdotool keydown Right; sleep "$walk"; xdotool keyup Right
  fi
  # The first message of the fight, typed out, then closed (and those after it).
  sleep 6
  n=0
  while [ $n -lt "$taps" ]; do
    tap z
    sleep "$gap"
    n=$((n + 1))
  done
  # The fight: closer to the boss where it keeps its distance, then a shot of the needle to the
  # right while it goes on.
  if [ "$after" != 0 ]; then
    xdotool keydown Right; sleep "$after"; xdotool keyup Right
  fi
  sleep "$wait"
  tap x
  sleep 0.15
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

echo "$arenas" | while read -r name stage x y walk after wait taps gap; do
  case " $only " in
    "  " | *" $name "*) ;;
    *) continue ;;
  esac
  shoot "$name" "$stage" "$x" "$y" "$walk" "$after" "$wait" "$taps" "$gap"
  echo "$name.png"
done

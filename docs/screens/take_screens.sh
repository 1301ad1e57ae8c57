#!/bin/sh
# Takes the screenshots of docs/screens from the real marrowen in a 640 x 480 window under an X
# server (run it inside xvfb-run), keys sent with xdotool: the inventory with weapons and items,
# the stage select with two destinations, a teleport, and the whole ending with its credits,
# back to the title. It plays a copy of the build's data folder whose Waking Point script is
# demo_Start.txt (a new game with items, weapons and destinations already given).
#   xvfb-run -s "-screen 0 1280x1024x24" sh docs/screens/take_screens.sh build docs/screens
set -eu
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
probe="$build/bin/x11_probe"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
cp "$build/game/marrowen" "$work/marrowen"
cp -r "$build/game/data" "$work/data"
"$build/bin/mwscript" compile "$here/demo_Start.txt" "$work/data/stage/Start.tsc" \
  --head "$work/data/Head.tsc"
"$probe" settings "$work" 2
"$work/marrowen" &
pid=$!
"$probe" wait Marrowen 15000 >/dev/null
where=$("$probe" where Marrowen)
xdotool mousemove --sync $((${where% *} + 320)) $((${where#* } + 240))

shot() { "$probe" shot Marrowen "$out/$1.png"; echo "$1.png"; }
tap() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; sleep "${2:-0.4}"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

# The opening skipped, a new game on the first slot.
hold z 3
sleep 1
tap z 1
tap z 3
# The inventory: the weapon row, then the item grid.
tap q 1.2
shot 01-inventory-weapons
tap Right 1.2
shot 02-inventory-second-weapon
tap Down 1.2
shot 03-inventory-item-key
tap Right 1
tap Right 1
shot 04-inventory-item-letter
tap x 1
# The sign (the player starts beside it) opens the stage select: the hamlet and the boneyard.
tap Down 1.5
shot 05-stage-select-hamlet
tap Right 1.2
shot 06-stage-select-boneyard
tap Left 1
tap z 2.2
shot 07-teleport-arriving-hamlet
sleep 1.5
# The hamlet's teleporter: the same two, and on to the boneyard's teleporter.
tap Down 1.5
tap Right 1.2
shot 08-stage-select-from-hamlet
tap z 2.2
shot 09-teleport-arriving-boneyard
sleep 1.5
# Over the hill to the marrow spirit.
hold Left 2.75
sleep 0.5
shot 10-boneyard-spirit
# The spirit shows the way on: the ending and its credits.
tap Down 0.6
for i in $(seq 12); do tap z 0.5; done
sleep 5
shot 11-ending-scene
for i in $(seq 6); do tap z 0.5; done
for name in 12-credits-caves-title:4 13-credits-broth-engineering:7 14-credits-cistern-roles:7 \
    15-credits-boneyard-songs:7 16-credits-cast:7 17-credits-crown-cast:7 \
    18-credits-last-lines:7 19-credits-end:7; do
  sleep "${name#*:}"
  shot "${name%:*}"
done
# The fade, the opening again, skipped, and the title.
sleep 6
shot 20-opening-again
hold z 0.5
sleep 2
shot 21-title-again
"$probe" close Marrowen
wait $pid || true
pid=

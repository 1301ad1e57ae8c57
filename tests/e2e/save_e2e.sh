#!/bin/sh
# Saved games with the real marrowen and the game's own data under Xvfb. Slot 1 holds a game
# standing at the save room's save point. Run 1: Continue, save, quit. Run 2: Continue must
# land at the save point again (saving works only there) with the same life, weapons and flags;
# then a saved game of the grotto is dropped on the window, the player walks into its spikes,
# dies and chooses "try again", which must bring back the save room's save (saving there once
# more proves where he stands).
#   save_e2e.sh BUILD_DIR PROBE FIXTURES
set -u
build=$1
probe=$2
fixtures=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
pid=0
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
cp "$build/game/marrowen" "$work/marrowen"
ln -s "$(cd "$build/game/data" && pwd)" "$work/data"
"$probe" settings "$work" 1 || fail "writing Config.dat"
cp "$fixtures/save_room.dat" "$work/Prof1.dat"

# The profile without its play time (bytes 0x34-0x37), and the play time alone.
fields() { head -c 52 "$1" | od -An -tx1; tail -c +57 "$1" | od -An -tx1; }
play_time() { od -An -td4 -j52 -N4 "$1" | tr -d ' '; }

key() { xdotool key --delay 80 "$@"; }

# Starts the game and gets into play through the title's Continue.
start() {
  "$work/marrowen" &
  pid=$!
  "$probe" wait Marrowen 15000 >/dev/null || fail "no window"
  where=$("$probe" where Marrowen) || fail "window lost"
  wx=${where% *} wy=${where#* }
  xdotool mousemove --sync $((wx + 160)) $((wy + 140)) keydown z
  "$probe" pixel Marrowen 5 25 050505 15000 || fail "the title screen did not appear"
  xdotool keyup z
  sleep 0.5
  key z # the slot chooser, slot 1
  sleep 0.5
  key z # continue in slot 1
  sleep 3
}

# Inspects what stands in front of the player and confirms until the profile is written again;
# prints the new play time.
save_here() {
  before=$(play_time "$work/Prof1.dat")
  key Down
  tries=0
  while [ "$(play_time "$work/Prof1.dat")" = "$before" ] && [ $tries -lt 40 ]; do
    sleep 0.4
    key z
    tries=$((tries + 1))
  done
  after=$(play_time "$work/Prof1.dat")
  [ "$after" != "$before" ] || fail "$1: the save point did not save (play time $before)"
  echo "$after"
}

quit() {
  tries=0
  while kill -0 $pid 2>/dev/null && [ $tries -lt 20 ]; do
    "$probe" close Marrowen >/dev/null 2>&1
    tries=$((tries + 1))
    sleep 0.5
  done
  wait $pid
}

# Run 1: Continue and save.
first=$(fields "$work/Prof1.dat")
start
t1=$(save_here "run 1") || exit 1
[ "$(fields "$work/Prof1.dat")" = "$first" ] ||
  fail "run 1: the save changed more than the play time"
echo "run 1: saved at the save point, play time $t1"
quit

# Run 2: Continue lands at the save point with the same game.
start
t2=$(save_here "run 2: continue") || exit 1
[ "$t2" -gt "$t1" ] || fail "run 2: play time $t2 is not past $t1"
[ "$(fields "$work/Prof1.dat")" = "$first" ] ||
  fail "run 2: Continue did not bring back the same stage, place, life, weapons and flags"
echo "run 2: Continue landed at the save point, saved again, play time $t2"

# A saved game dropped on the window; its spikes; "try again".
"$probe" drop Marrowen "$fixtures/grotto_pit.dat" || fail "the dropped file was not taken"
sleep 1
xdotool keydown Left
sleep 3
xdotool keyup Left
# The death's message, then "yes" to trying again (the answer that is chosen first).
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
  sleep 0.5
  key z
done
sleep 2
t3=$(save_here "try again") || exit 1
[ "$(fields "$work/Prof1.dat")" = "$first" ] ||
  fail "try again: the save room's game did not come back"
echo "try again: back at the save point as saved, play time $t3"
quit
echo "PASS"

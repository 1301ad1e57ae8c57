#!/bin/sh
# The real marrowen on screens of several sizes, each without a window manager and with one
# (openbox), on private Xvfb servers:
#   - the default full-screen mode covers the screen and shows the title enlarged by the
#     largest whole number of game pixels that fits (4, 3, 4 and 2 at 1920x1080, 1366x768,
#     1280x1024 and 800x600), centred on black: every pixel of the screen is checked against
#     a title frame of the headless runner, enlarged;
#   - Alt+Enter gives the 640x480 window and takes it back to full screen;
#   - a resized window keeps the picture whole-number scaled and centred below the menu strip;
#   - the hardware renderer's path (forced, Xvfb's software OpenGL) shows the same picture;
#   - a normal quit ends with 0.
#   desktop_e2e.sh BUILD_DIR PROBE
set -u
build=$1
probe=$2
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d /tmp/mwdesktop.XXXXXX)
server=""
wm=""
game=""
stop_all() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  game="" wm="" server=""
}
trap 'stop_all; rm -rf "$work"' EXIT INT TERM
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
cp "$build/game/marrowen" "$work/marrowen"
ln -s "$(cd "$build/game/data" && pwd)" "$work/data"

# The title as the headless runner draws it after the whole opening (500 frames and a short
# black), in each of its four cursor pictures. The real game gets there the same way: no key
# is pressed, so nothing depends on when a key would land.
"$build/bin/mwrun" --home "$work/ref" --frames 700 \
  --shot 600="$work/t0.png" --shot 610="$work/t1.png" --shot 620="$work/t2.png" \
  --shot 630="$work/t3.png" >/dev/null || fail "the headless title frames"
frames="$work/t0.png $work/t1.png $work/t2.png $work/t3.png"

# start_x WIDTH HEIGHT WM: a private server of that size, and openbox when WM is "openbox".
start_x() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$work/display" 2>"$work/xlog" &
  server=$!
  tries=0
  until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] && kill -0 "$server" 2>/dev/null || { cat "$work/xlog"; fail "Xvfb"; }
    sleep 0.05
  done
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  if [ "$3" = openbox ]; then
    openbox --sm-disable >"$work/wmlog" 2>&1 &
    wm=$!
    "$probe" wm 10000 || { cat "$work/wmlog"; fail "openbox did not start"; }
  fi
}

# start_game: the game, with its window up.
start_game() {
  "$work/marrowen" 2>>"$work/gamelog" &
  game=$!
  "$probe" wait Marrowen 20000 >/dev/null || fail "$case: no window"
}

# expect WINDOW X Y W H [TOP]: the title enlarged to that rectangle, black around it (below
# the first TOP rows, the menu strip); waits for the opening (9 s) to end.
expect() {
  "$probe" picture "$1" "${6:-0}" "$2" "$3" "$4" "$5" 30000 $frames >/dev/null ||
    fail "$case: the picture is not the title at $2,$3 ${4}x$5 in $1"
}

# quit: a normal close, which ends with 0.
quit() {
  tries=0
  while kill -0 "$game" 2>/dev/null && [ $tries -lt 20 ]; do
    "$probe" close Marrowen >/dev/null 2>&1
    tries=$((tries + 1))
    sleep 0.5
  done
  wait "$game"
  rc=$?
  game=""
  [ $rc -eq 0 ] || fail "$case: closing ended with $rc, not 0"
}

for screen in "1920 1080 4" "1366 768 3" "1280 1024 4" "800 600 2"; do
  set -- $screen
  sw=$1 sh=$2 scale=$3
  for manager in none openbox; do
    case="${sw}x$sh, window manager $manager"
    rm -f "$work/Config.dat" "$work/window.rect"
    start_x "$sw" "$sh" "$manager"
    start_game
    pw=$((320 * scale)) ph=$((240 * scale))
    expect root $(((sw - pw) / 2)) $(((sh - ph) / 2)) $pw $ph
    size=$("$probe" wait Marrowen 1000)
    [ "$size" = "$sw $sh" ] || fail "$case: the window is $size"
    if [ "$sw" -eq 1280 ]; then
      # Alt+Enter: the window of the frame's size, then full screen again.
      xdotool key alt+Return
      expect Marrowen 0 0 640 480
      xdotool key alt+Return
      expect root $(((sw - pw) / 2)) $(((sh - ph) / 2)) $pw $ph
    fi
    quit
    [ -e "$work/window.rect" ] && fail "$case: a full-screen run wrote window.rect"
    echo "$case: full screen, title enlarged $scale times"

    if [ "$sw" -eq 1280 ]; then
      # The 640x480 window with its menu strip, made larger: 960x720 fits below the strip.
      case="${sw}x$sh, window manager $manager, windowed"
      "$probe" settings "$work" 2 || fail "writing Config.dat"
      start_game
      size=$("$probe" wait Marrowen 1000)
      [ "$size" = "640 500" ] || fail "$case: the window is $size, not 640 500"
      expect Marrowen 0 20 640 480 20
      id=$(xdotool search --onlyvisible --name '^Marrowen$' | head -n 1)
      # Moved first, so the larger window stays on the screen where it can be read.
      xdotool windowmove --sync "$id" 0 0 windowsize --sync "$id" 1000 800 || fail "$case: resizing"
      expect Marrowen 20 50 960 720 20
      quit
      echo "$case: 640x500, resized to 1000x800 with the title enlarged 3 times"
      rm -f "$work/Config.dat"
    fi
    stop_all
  done
done

# The hardware renderer's path, forced onto Xvfb's software OpenGL.
case="1920x1080, hardware renderer path"
start_x 1920 1080 none
SDL_RENDER_DRIVER=opengl start_game
expect root 320 60 1280 960
quit
stop_all
grep -q "presenting with the opengl renderer" "$work/gamelog" ||
  fail "$case: the frames did not go through the renderer: $(cat "$work/gamelog")"
echo "$case: title enlarged 4 times"
echo PASS

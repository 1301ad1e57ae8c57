#!/bin/sh
# The installed game: cmake --install puts the programs, data, menu entries, icons and metainfo
# where a desktop looks for them (the entries and metainfo pass their validators); the
# installed game finds its data there, keeps the player's files in $XDG_DATA_HOME/marrowen and
# writes nothing into the install folder; the Debian package holds the same files with its
# dependencies. Runs on a private Xvfb server.
#   install_e2e.sh BUILD_DIR PROBE
set -u
build=$(cd "$1" && pwd)
probe=$2
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d /tmp/mwinstall.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/marrowen bin/maconfig share/marrowen/data/Title.bmp share/marrowen/data/npc.tbl \
         share/applications/org.marrowen.Marrowen.desktop \
         share/applications/org.marrowen.Maconfig.desktop \
         share/metainfo/org.marrowen.Marrowen.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
for size in 16 32 48 64 128 256; do
  for id in Marrowen Maconfig; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/org.marrowen.$id.png"
    [ -e "$icon" ] || fail "no $size pixel icon for $id"
    # The PNG header's width, a big-endian number at byte 16.
    width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    [ "$width" -eq "$size" ] || fail "$icon is $width pixels wide"
  done
done
grep -qx "Exec=$prefix/bin/marrowen" "$prefix/share/applications/org.marrowen.Marrowen.desktop" ||
  fail "the game's menu entry does not start $prefix/bin/marrowen"
desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entries"
appstreamcli validate --no-net "$prefix/share/metainfo/org.marrowen.Marrowen.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "metainfo"; }
echo "installed: programs, data, entries, icons and metainfo"

# The installed game, windowed (Config.dat in the user's folder): it reaches a window, quits
# with 0 and leaves its placement beside the settings, nothing in the prefix.
export XDG_DATA_HOME="$work/xdg" XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_DATA_HOME/marrowen" "$XDG_RUNTIME_DIR" "$HOME"
"$probe" settings "$XDG_DATA_HOME/marrowen" 2 || fail "writing Config.dat"
touch "$work/stamp"
sleep 1
"$prefix/bin/marrowen" 2>"$work/game.log" &
pid=$!
size=$("$probe" wait Marrowen 20000) || { cat "$work/game.log"; fail "the installed game showed no window"; }
[ "$size" = "640 500" ] || fail "the installed game's window is $size, not the 640x500 of its settings"
"$probe" pixel Marrowen 10 30 050505 30000 || fail "the installed game did not reach its title"
tries=0
while kill -0 $pid 2>/dev/null && [ $tries -lt 20 ]; do
  "$probe" close Marrowen >/dev/null 2>&1
  tries=$((tries + 1))
  sleep 0.5
done
wait $pid
rc=$?
[ $rc -eq 0 ] || fail "the installed game ended with $rc"
[ "$(wc -c < "$XDG_DATA_HOME/marrowen/window.rect")" -eq 20 ] || fail "no window.rect in the user's folder"
written=$(find "$prefix" -newer "$work/stamp")
[ -z "$written" ] || fail "written into the install folder: $written"
echo "the installed game found its data and kept the player's files in the user's folder"

# The Debian package.
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$build"/marrowen_*_amd64.deb | head -n 1)
[ -n "$deb" ] || fail "no marrowen_VERSION_amd64.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libgtk-3-0 fonts-dejavu-core; do
  echo "$depends" | grep -q "$d" || fail "the package does not depend on $d: $depends"
done
dpkg-deb -x "$deb" "$work/deb"
for f in usr/bin/marrowen usr/bin/maconfig usr/share/marrowen/data/Title.bmp \
         usr/share/icons/hicolor/256x256/apps/org.marrowen.Marrowen.png \
         usr/share/metainfo/org.marrowen.Marrowen.metainfo.xml; do
  [ -e "$work/deb/$f" ] || fail "the package lacks $f"
done
grep -qx "Exec=/usr/bin/marrowen" "$work/deb/usr/share/applications/org.marrowen.Marrowen.desktop" ||
  fail "the package's menu entry does not start /usr/bin/marrowen"
echo "package $(basename "$deb"): $depends"
echo PASS

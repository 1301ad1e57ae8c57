#!/bin/sh
# Checks the Debian package on a clean Debian 12 system: installs it with apt, starts the game
# by its menu entry's command as an ordinary user (on a private Xvfb server), lets maconfig
# write the settings, plays windowed and quits, and checks that the user's files went to
# ~/.local/share/marrowen, that nothing was written into the install folders, and that
# "apt remove" leaves the user's files. Run as root; needs network for apt.
#   tools/check_package.sh PACKAGE.deb [CHROOT]
# CHROOT (default /tmp/marrowen-deb12) is made with debootstrap when missing.
set -eu
deb=$(readlink -f "$1")
root=${2:-/tmp/marrowen-deb12}
mirror=${MIRROR:-http://deb.debian.org/debian}
fail() { echo "check_package: FAIL: $*" >&2; exit 1; }

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mounted=""
mount_in() { mount "$@" && mounted="$mounted ${*##* }"; }
cleanup() { for m in $mounted; do umount -l "$m" 2>/dev/null || true; done; }
trap cleanup EXIT
mount_in -t proc proc "$root/proc"
mount_in --bind /dev "$root/dev"
mount_in -t devpts devpts "$root/dev/pts"
mount_in -t tmpfs tmpfs "$root/dev/shm"
mount_in -t tmpfs tmpfs "$root/tmp"
cp "$deb" "$root/tmp/"
name=$(basename "$deb")

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_root apt-get update -q >/dev/null
# 1. The package alone, its dependencies resolved by apt.
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./tmp/$name" \
  >"$root/tmp/install.log" 2>&1 || { cat "$root/tmp/install.log"; fail "apt install"; }
echo "installed $name"
for p in /usr/bin/marrowen /usr/bin/maconfig; do
  missing=$(in_root ldd "$p" | grep "not found" || true)
  [ -z "$missing" ] || fail "$p lacks libraries: $missing"
done
echo "every library of both programs is there"

# 2. What the test itself needs: a display server and a keyboard.
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  xvfb xauth xdotool" >/dev/null
in_root sh -c "id player >/dev/null 2>&1 || useradd -m player"
rm -rf "$root/home/player/.local/share/marrowen"
exec_game=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.marrowen.Marrowen.desktop")
exec_config=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.marrowen.Maconfig.desktop")
echo "menu entries: $exec_game, $exec_config"
touch "$root/tmp/stamp"

cat >"$root/tmp/play.sh" <<SCRIPT
set -u
export HOME=/home/player XDG_RUNTIME_DIR=/tmp/run-player
mkdir -p \$XDG_RUNTIME_DIR
Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
server=\$!
sleep 1
export DISPLAY=:7
# maconfig: OK! (the focused button) writes the settings.
$exec_config &
pid=\$!
w=\$(timeout 20 xdotool search --sync --onlyvisible --name '^Marrowen Config\$' | head -n 1)
[ -n "\$w" ] || { echo "no settings window"; kill \$server; exit 1; }
xdotool windowfocus --sync "\$w"; sleep 0.5; xdotool key Return
wait \$pid; echo "maconfig ended with \$?"
# The 640x480 window (display mode 2, at offset 108), then the game from its menu entry.
printf '\002' | dd of=\$HOME/.local/share/marrowen/Config.dat bs=1 seek=108 conv=notrunc 2>/dev/null
xdotool keydown z
$exec_game 2>/tmp/game.log &
pid=\$!
w=\$(timeout 20 xdotool search --sync --onlyvisible --name '^Marrowen\$' | head -n 1)
[ -n "\$w" ] || { echo "no game window"; cat /tmp/game.log; kill \$server; exit 1; }
sleep 3
xdotool keyup z
# Escape opens the escape screen; Escape again quits. Keys are held for a few frames, as a
# player's would be (a press and release between two frames is not seen).
xdotool windowfocus --sync "\$w"
xdotool keydown Escape; sleep 0.2; xdotool keyup Escape; sleep 1
xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 \$pid 2>/dev/null || break; sleep 1; done
kill -0 \$pid 2>/dev/null && { echo "marrowen still running after Escape, Escape"; kill \$pid; }
wait \$pid; echo "marrowen ended with \$?"
kill \$server
SCRIPT
out=$(in_root su player -s /bin/sh -c "sh /tmp/play.sh")
echo "$out"
echo "$out" | grep -q "maconfig ended with 0" || fail "maconfig did not end normally"
echo "$out" | grep -q "marrowen ended with 0" || fail "the game did not end normally"
files=$(ls "$root/home/player/.local/share/marrowen")
echo "in ~/.local/share/marrowen: $(echo $files)"
echo "$files" | grep -q Config.dat || fail "no Config.dat"
echo "$files" | grep -q window.rect || fail "no window.rect"
changed=$(find "$root/usr" -newer "$root/tmp/stamp" -type f | head)
[ -z "$changed" ] || fail "written under /usr: $changed"

# 3. Removing the package leaves the player's files.
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get remove -y -q marrowen" >/dev/null
[ ! -e "$root/usr/bin/marrowen" ] || fail "the program is still there after apt remove"
[ "$(ls "$root/home/player/.local/share/marrowen")" = "$files" ] ||
  fail "apt remove touched the player's files"
echo "removed; the player's files stay"
echo "check_package: ok"

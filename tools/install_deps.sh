#!/bin/sh
# Installs the Debian packages the build, the tests and the game need, and only
# those that are missing. Safe to run again; uses sudo only when not root.
set -eu

PACKAGES="
cmake ninja-build pkg-config g++ make
clang libclang-rt-14-dev
libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev libx11-dev
libpugixml-dev zlib1g-dev libzstd-dev
libgtk-3-dev
googletest libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth xdotool openbox libgl1-mesa-dri
dpkg-dev desktop-file-utils appstream
fonts-dejavu-core fonts-liberation2 fonts-ipafont-gothic xfonts-base
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends $missing; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends $missing
fi

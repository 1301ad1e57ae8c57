#!/bin/sh
# Writes the contact sheet of every gallery (tests/fixtures/galleries/NAME.txt) to
# docs/galleries/NAME.png, from the build's data.
#   tools/gallery/contact_sheets.sh [BUILD]      (BUILD defaults to build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
mkdir -p "$root/docs/galleries"
status=0
for gallery in "$root"/tests/fixtures/galleries/*.txt; do
  name=$(basename "$gallery" .txt)
  "$root/$build/bin/mwgallery" --data "$root/$build/game/data" "$gallery" \
    "$root/docs/galleries/$name.png" || status=1
done
exit $status

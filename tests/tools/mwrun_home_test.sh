#!/bin/sh
# The runner and its home folder: the built data folder is read where it is (no link is made in
# the home), and a home that cannot be written still runs the game, with a clear word about
# what is not kept.
#   mwrun_home_test.sh MWRUN
set -u
mwrun=$1
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A fresh home: the game runs its frames and the home gets no data link.
mkdir "$work/home"
"$mwrun" --home "$work/home" --frames 20 --stats > "$work/out" 2> "$work/err"
status=$?
[ $status -eq 0 ] || fail "a run in a fresh home ended with $status: $(cat "$work/err")"
grep -q '^frames=20 ' "$work/out" || fail "a fresh home ran $(cat "$work/out")"
[ -e "$work/home/data" ] && fail "a data link was made in the home"

# A home of its own data folder serves without --data.
mkdir "$work/own"
"$mwrun" --home "$work/own" --data /nonexistent --frames 1 2> "$work/err" && fail "a missing --data ran"
grep -q 'no data folder at /nonexistent' "$work/err" || fail "a missing --data said: $(cat "$work/err")"

# A home that cannot be written. Root writes anywhere, so the run is made as an ordinary user
# when the tests run as root; where no such user can run the runner, this part is skipped.
mkdir "$work/ro"
chmod 555 "$work/ro"
if [ "$(id -u)" = 0 ]; then
  if command -v runuser > /dev/null && runuser -u nobody -- test -x "$mwrun" 2> /dev/null; then
    run() { runuser -u nobody -- "$@"; }
  else
    echo "no ordinary user can run $mwrun: the read-only home is not tried"
    exit 0
  fi
else
  run() { "$@"; }
fi
run "$mwrun" --home "$work/ro" --frames 20 --stats > "$work/out" 2> "$work/err"
status=$?
[ $status -eq 0 ] || fail "a run in a read-only home ended with $status: $(cat "$work/err")"
grep -q '^frames=20 ' "$work/out" || fail "a read-only home ran $(cat "$work/out")"
grep -q "$work/ro cannot be written; the game runs, but its settings, saves, window placement and error log are not kept" "$work/err" ||
  fail "a read-only home said: $(cat "$work/err")"
[ -z "$(ls -A "$work/ro")" ] || fail "something was written into the read-only home: $(ls -A "$work/ro")"
echo ok

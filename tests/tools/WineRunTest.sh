#!/usr/bin/env bash
# tools/wine-run's own display: it fails, saying why, when Xvfb does not
# start, and it ends only the server it started, never a process that a stale
# pid file names.
set -euo pipefail
root=$1
scratch=$(mktemp -d)
sleeper=
cleanup() {
  [ -n "$sleeper" ] && kill "$sleeper" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A build folder of no real build; the loader and the Wine server are
# stand-ins that do nothing, so no Wine runs here.
build=$scratch/build
mkdir -p "$build" "$scratch/bin"
export ZENGERO_WINE=/bin/true ZENGERO_WINESERVER=/bin/true

# Xvfb that exits at once: --start fails in a line that says so, soon.
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/Xvfb"
chmod +x "$scratch/bin/Xvfb"
start=$SECONDS
if PATH="$scratch/bin:$PATH" bash "$root/tools/wine-run" "$build" --start 2>"$scratch/err"; then
  fail "--start succeeded without a display"
fi
grep -q '^wine-run: Xvfb did not start a display' "$scratch/err" || fail "no message: $(cat "$scratch/err")"
[ $((SECONDS - start)) -lt 8 ] || fail "--start waited for a server that had ended"
[ ! -e "$build/xvfb-pid" ] || fail "the pid file of a server that did not start is left"

# A stale pid file naming another process, in the old form (the number
# alone) and in the new one with a start time that is not the process's.
sleep 300 &
sleeper=$!
for stale in "$sleeper" "$sleeper 1"; do
  echo "$stale" >"$build/xvfb-pid"
  echo 99 >"$build/xvfb-display"
  bash "$root/tools/wine-run" "$build" --stop
  kill -0 "$sleeper" 2>/dev/null || fail "--stop ended process $sleeper, which is no server of the build ($stale)"
  [ ! -e "$build/xvfb-pid" ] || fail "the stale pid file is left"
done
echo "wine-run: display failures reported, stale pid files harmless"

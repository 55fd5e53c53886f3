#!/usr/bin/env bash
# The window started where there is no display, or only a platform that
# cannot open one: one line saying so, on standard error, and exit status 1,
# not Qt's plugin message and an abort.
#   NoDisplayTest.sh PROGRAM
set -euo pipefail
program=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
  local name=$1
  shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$work/out" 2>"$work/err" </dev/null ||
    status=$?
  [ "$status" -eq 1 ] || fail "$name: exit status $status; stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name: wrote to standard output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
  grep -q '^zengero: nem található kijelző' "$work/err" || fail "$name: $(cat "$work/err")"
  echo "ok: $name"
}

check "no display at all"
check "the X11 platform asked for, without a display" QT_QPA_PLATFORM=xcb
check "a platform that does not exist" QT_QPA_PLATFORM=nosuchplatform

#!/usr/bin/env bash
# The window started where it cannot open, exiting with status 1, not with
# Qt's abort. With no display named, or an X server that does not answer:
# one line saying so on standard error. With a display but a platform
# plugin that cannot start there: Qt's own messages, then one line of ours
# naming the plugin and the package that brings it.
#   NoDisplayTest.sh PROGRAM
#   NoDisplayTest.sh --on-display PROGRAM   (the cases run on $DISPLAY)
set -euo pipefail
on_display=false
if [ "$1" = --on-display ]; then
  on_display=true
  shift
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME [SETTING...]: the program with these settings and no other
# display; it must fail with status 1 and write nothing to standard output.
run() {
  local name=$1
  shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$work/out" 2>"$work/err" </dev/null ||
    status=$?
  [ "$status" -eq 1 ] || fail "$name: exit status $status; stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name: wrote to standard output: $(cat "$work/out")"
}

no_display() {
  local name=$1
  run "$@"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
  grep -q '^zengero: nem található kijelző' "$work/err" || fail "$name: $(cat "$work/err")"
  echo "ok: $name"
}

# plugin_fault NAME QT_SAYS [SETTING...]: QT_SAYS is what Qt's own
# messages before our line must say.
plugin_fault() {
  local name=$1 qt_says=$2
  shift 2
  run "$name" "$@"
  tail -n 1 "$work/err" | grep -q '^zengero: van kijelző, de a Qt platformbővítménye nem indult el.*qt6-qpa-plugins' ||
    fail "$name: our line is not the last: $(cat "$work/err")"
  [ "$(grep -c '^zengero:' "$work/err")" -eq 1 ] || fail "$name: not one line of ours: $(cat "$work/err")"
  head -n -1 "$work/err" | grep -qF "$qt_says" || fail "$name: Qt's message is not passed on: $(cat "$work/err")"
  echo "ok: $name"
}

if $on_display; then
  plugin_fault "a platform that does not exist, on a display" 'Could not find the Qt platform plugin "bogus"' \
    DISPLAY="$DISPLAY" QT_QPA_PLATFORM=bogus
  # The tarball on a system without Debian's plugins: a copy of the program
  # whose Qt looks for its plugins in an empty folder.
  mkdir "$work/program" "$work/no-plugins"
  cp "$program" "$work/program/"
  printf '[Paths]\nPlugins=%s\n' "$work/no-plugins" >"$work/program/qt.conf"
  program="$work/program/$(basename "$program")"
  plugin_fault "no platform plugins installed, on a display" 'Could not find the Qt platform plugin "xcb"' \
    DISPLAY="$DISPLAY"
  exit 0
fi

no_display "no display at all"
no_display "the X11 platform asked for, without a display" QT_QPA_PLATFORM=xcb
no_display "a platform that does not exist, without a display" QT_QPA_PLATFORM=nosuchplatform
no_display "an X server that does not answer" DISPLAY=:12345
no_display "an X server that does not answer, asked for by name" DISPLAY=:12345 QT_QPA_PLATFORM=xcb
plugin_fault "a platform that does not exist, with a display named" 'Could not find the Qt platform plugin "bogus"' \
  DISPLAY=:12345 QT_QPA_PLATFORM=bogus
plugin_fault "a platform that does not exist, with a Wayland display named" \
  'Could not find the Qt platform plugin "bogus"' WAYLAND_DISPLAY=wayland-12345 QT_QPA_PLATFORM=bogus

# On an X server of the test's own, which WithXServer.sh ends on every path.
if command -v Xvfb >/dev/null; then
  bash "$here/WithXServer.sh" bash "$here/NoDisplayTest.sh" --on-display "$program"
else
  echo "skipped: the cases on a display (no Xvfb)"
fi

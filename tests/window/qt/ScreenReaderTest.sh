#!/usr/bin/env bash
# The real program as a screen reader meets it: on the X server that
# WithXServer.sh starts for it, and a session bus and an accessibility bus of
# this test's own, ScreenReaderClient.py sets the query, presses "Keresd!"
# and hears the hit count, all through AT-SPI.
# Everything the test starts is stopped on every path, with whatever those
# servers started in turn.
#   ScreenReaderTest.sh PROGRAM WORD_LIST PYTHON CLIENT BUS_LAUNCHER
set -euo pipefail
program=$1 list=$2 python=$3 client=$4 launcher=$5

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
started=() # "pid start-time", in the order started

start_time() { cut -d ' ' -f 22 "/proc/$1/stat" 2>/dev/null || true; }
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    descendants "$child"
    echo "$child $(start_time "$child")"
  done
}
# True while the process that had this id at that start time still runs.
running() { [ -n "$2" ] && [ "$(start_time "$1")" = "$2" ]; }
stop_everything() {
  local i entry pid time
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    read -r pid time <<< "${started[i]}"
    local family=()
    mapfile -t family < <(descendants "$pid")
    family+=("$pid $time")
    for entry in "${family[@]}"; do
      read -r pid time <<< "$entry"
      ! running "$pid" "$time" || kill "$pid" 2>/dev/null || true
    done
    for entry in "${family[@]}"; do
      read -r pid time <<< "$entry"
      for _ in $(seq 100); do running "$pid" "$time" || break; sleep 0.1; done
      ! running "$pid" "$time" || kill -KILL "$pid" 2>/dev/null || true
    done
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop_everything EXIT
trap 'exit 143' TERM INT HUP
note_started() { started+=("$1 $(start_time "$1")"); }

# The buses' sockets lie in the test's own folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The bus writes where to reach it into a pipe once it is ready.
mkfifo "$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus" &
note_started $!
read -r -t 60 address < "$work/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$address

# The accessibility bus, announced on the session bus as org.a11y.Bus.
"$launcher" --launch-immediately 2> "$work/launcher.log" &
note_started $!
for _ in $(seq 600); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done

mkdir "$work/program"
cp "$program" "$list" "$work/program/"
# Qt serves AT-SPI once a screen reader asks for it; this one asks at once.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/program/$(basename "$program")" \
  2> "$work/program.log" &
note_started $!

timeout 240 "$python" "$client" alma || { cat "$work/program.log" "$work/launcher.log" >&2; exit 1; }

#!/usr/bin/env bash
# The real program, copied with the shipped extended Hungarian list into a
# folder of its own and started from another folder, searches that list,
# saves its hits next to itself, hands that path to the editor and ends with
# exit status 0. Driven through the keyboard on an X server (WithXServer.sh).
#   RealProgramTest.sh PROGRAM WORD_LIST
set -euo pipefail
program=$1 list=$2

work=$(mktemp -d)
pid=
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$work/program" "$work/elsewhere" "$work/bin"
cp "$program" "$list" "$work/program/"
# The editor records the file it was given.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/opened"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

cd "$work/elsewhere"
PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb "$work/program/$(basename "$program")" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zengerő$' | head -n 1)
xdotool windowfocus --sync "$window"
# The focus starts on the checked list's radio button; the tab chain runs
# Edit1, the four spin edits, ListBox1, Button1 (Keresd!), Button2 (save).
xdotool key Tab
xdotool type alma
xdotool key Tab Tab Tab Tab Tab Tab space
xdotool key Tab space
timeout 30 sh -c "until [ -e '$work/opened' ]; do sleep 0.1; done"
xdotool key alt+k
status=0
wait "$pid" || status=$?
pid=

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
saved="$work/program/kimenet.txt"
[ "$(cat "$work/opened")" = "$saved" ] || fail "the editor got $(cat "$work/opened")"
[ ! -e "$work/elsewhere/kimenet.txt" ] || fail "saved into the current directory"
# Real rhymes of "alma" from the shipped list, in Windows-1250 with CR LF.
for word in alma szalma $'p\xe1lma'; do
  LC_ALL=C grep -qx "$word"$'\r' "$saved" || fail "no hit $word in $(LC_ALL=C cat -A "$saved" | head -n 20)"
done
echo "PASS: $(wc -l < "$saved") hits saved next to the program"

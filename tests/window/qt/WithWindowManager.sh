#!/usr/bin/env bash
# Runs a command on this X server (WithXServer.sh's) with openbox managing its
# windows: openbox starts first, and the command runs once openbox has
# announced itself on the root window.
#   WithWindowManager.sh COMMAND [ARGUMENT...]
set -u
openbox --sm-disable &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
status=0
"$@" || status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"

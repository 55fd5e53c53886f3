#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1280 × 1024). The server
# picks a free display number itself (-displayfd), so servers started side
# by side never take the same one, and it is ended on every way out.
#   WithXServer.sh COMMAND [ARGUMENT...]
set -u
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" </dev/null >/dev/null 2>&1 &
server=$!
stop() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

# The number is written once the server takes connections.
for _ in $(seq 300); do
  [ -s "$folder/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "WithXServer.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$folder/display" ]; then
  echo "WithXServer.sh: Xvfb named no display within 30 s" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$folder/display")"
"$@"

#!/usr/bin/env bash
# The close box reaches the program as WM_CLOSE: the program ends by itself with exit code 0.
set -euo pipefail
close_window="$2"
source "$(dirname "$0")/xvfb.sh"
start_xvfb

(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
wait_for_window
[ -n "$line" ] || { echo "no window titled \"$title\""; exit 1; }
x_client "$close_window" "$window"
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "the program is still running after the close box"
  exit 1
fi
set +e
wait "$program_pid"
code=$?
set -e
echo "exit code $code"
[ "$code" -eq 0 ]

#!/usr/bin/env bash
# The program on the GTK display shows its main window with its title, client area and menu bar
# 1350 x 750 together.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
start_xvfb

(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
wait_for_window
if [ -z "$line" ]; then
  echo "no window titled \"$title\""
  cat "$work/windows"
  exit 1
fi
echo "$line"
if ! grep -q " 1350x750+" <<<"$line"; then
  echo "the window is not 1350x750"
  exit 1
fi
kill -0 "${pids[1]}" || { echo "the program ended by itself"; exit 1; }

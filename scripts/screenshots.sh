#!/usr/bin/env bash
# Builds the program, starts it under a private Xvfb in a temporary working folder and saves
# PNG screenshots of its window for review: the start screen and the Multi Multi screen.
# The build folder is "build" unless BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target lotto
program="$PWD/$build/window/lotto"
out="$PWD/docs/screenshots"
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory

(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Program wyszukujący" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the program's window did not show"; cat "$work/program.log"; exit 1; }
sleep 1

# Clicks at a place of the window: its GTK window is the menu bar over the client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.7; }
menu_bar=20

import -window "$window" "$out/start.png"
click 15 10                             # menu "Plik"
click 105 32                            # "Przygotuj wyszukiwanie"
click $((1030 + 75)) $((menu_bar + 120 + 20))  # button "Multi Multi"
import -window "$window" "$out/multi-multi.png"
echo "saved $out/start.png and $out/multi-multi.png"

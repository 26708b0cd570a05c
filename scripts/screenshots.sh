#!/usr/bin/env bash
# Builds the program, starts it under a private Xvfb in a temporary working folder and saves
# PNG screenshots of its window for review: the start screen, the Multi Multi screen, and that
# screen with the result of one search.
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

# shellcheck source=../tests/display/xvfb.sh
source tests/display/xvfb.sh "$program"
start_xvfb
start_program_window

# Clicks at a place of the window: its GTK window is the menu bar over the client area.
click() { x_client xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.7; }
menu_bar=20

x_client import -window "$window" "$out/start.png"
click 15 10                             # menu "Plik"
click 105 32                            # "Przygotuj wyszukiwanie"
click $((1030 + 75)) $((menu_bar + 120 + 20))  # button "Multi Multi"
x_client import -window "$window" "$out/multi-multi.png"
echo "saved $out/start.png and $out/multi-multi.png"
# The Multi Multi screen after the road of one search, with its result.
SHOT_DIR="$out" bash tests/display/road_of_one_search.sh "$program"
echo "saved $out/multi-multi-results.png"

#!/usr/bin/env bash
# The road of one search on the GTK display: the menu, the Multi Multi screen, a count of 100,
# "Wczytaj" and "Wyszukaj 2". The results field, copied to the clipboard by the keyboard as a
# user would, must hold the first pair that none of the last 100 shipped draws holds.
# A screenshot of the result is kept as multi-multi-results.png in the folder SHOT_DIR names, if any.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
command -v xclip >/dev/null || { echo "xclip missing (run scripts/setup.sh): skipped"; exit 77; }
start_xvfb
cp "$(dirname "$0")/../../data/history/multi-multi.txt" "$work/Multi Multi wyniki losowań.txt"
start_program_window

menu_bar=20
# Clicks at the centre of a control given by its client rectangle.
click_control() {  # x y width height
  x_client xdotool mousemove --window "$window" $(($1 + $3 / 2)) $(($2 + $4 / 2 + menu_bar)) click 1
  sleep 0.5
}
x_client xdotool mousemove --window "$window" 15 10 click 1; sleep 0.5   # menu "Plik"
x_client xdotool mousemove --window "$window" 105 32 click 1; sleep 0.5  # "Przygotuj wyszukiwanie"
click_control 1030 120 150 40   # "Multi Multi"
click_control 1030 60 150 40    # the count field
x_client xdotool type --delay 50 "100"
click_control 1030 580 150 40   # "Wczytaj"
click_control 1030 120 150 40   # "Wyszukaj 2"
sleep 0.5
[ -n "${SHOT_DIR:-}" ] && x_client import -window "$window" "$SHOT_DIR/multi-multi-results.png"

# The search may still be running on a loaded machine: ask again until the text is there.
result=""
for _ in $(seq 20); do
  click_control 760 40 250 630  # the results field
  x_client xdotool key ctrl+a ctrl+c
  sleep 0.5
  result=$(timeout 5 xclip -o -selection clipboard || true)
  [ "$result" = "1, 19" ] && break
done
echo "results field: \"$result\""
[ "$result" = "1, 19" ] || { echo "expected \"1, 19\""; exit 1; }

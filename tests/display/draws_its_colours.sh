#!/usr/bin/env bash
# The display paints what the program asked for: the grey class background, read-only fields in
# the read-only look, the editable count field white.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool missing (run scripts/setup.sh): skipped"; exit 77; }
done
start_xvfb

start_program_window

menu_bar=20
# Colour of the pixel at client coordinates x, y of the window in the last screenshot.
pixel() {
  convert "$work/shot.png" -format "%[pixel:p{$1,$(($2 + menu_bar))}]" info:
}
# Waits a while for the colour, as the display draws when it gets to it.
expect() {
  local what="$1" x="$2" y="$3" want="$4" got=""
  for _ in $(seq 30); do
    x_client import -window "$window" "$work/shot.png"
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] && break
    sleep 0.2
  done
  if [ "$got" != "$want" ]; then
    echo "$what at $x,$y: got $got, expected $want"
    cp "$work/shot.png" "${TMPDIR:-/tmp}/draws_its_colours.png"
    exit 1
  fi
  echo "$what: $got"
}

expect "start pane (read-only)" 1300 600 "srgb(240,240,240)"
x_client xdotool mousemove --window "$window" 15 10 click 1; sleep 1     # menu "Plik"
x_client xdotool mousemove --window "$window" 105 32 click 1; sleep 0.7  # "Przygotuj wyszukiwanie"
expect "class background" 1300 600 "srgb(169,169,169)"
expect "dates field (read-only)" 100 300 "srgb(240,240,240)"
expect "count field (editable)" 1150 80 "srgb(255,255,255)"

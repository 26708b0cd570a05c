#!/usr/bin/env bash
# Runs the Windows program under Wine and plays the scenario of tests/wine/ on it with the
# driver, plays the same scenario on the window code over our headless layer, and fails on any
# difference between what the two show or the files they leave.
# With --picture it saves instead a screenshot of the Wine-run program, at the step that the
# scenario marks, to docs/screenshots/wine-multi-multi.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
picture=false
[ "${1:-}" = "--picture" ] && picture=true

cmake -S . -B build >/dev/null
cmake --build build -j4 --target scenario_layer
cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build build-mingw -j4 --target lotto scenario_driver
layer_player="$PWD/build/tests/wine/scenario_layer"
exe="$PWD/build-mingw/window/lotto.exe"
driver="$PWD/build-mingw/tests/wine/scenario_driver.exe"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# shellcheck source=../tests/display/xvfb.sh
source tests/display/xvfb.sh "$exe"
stop_wine() {
  if [ -n "${wine_env+set}" ]; then "${wine_env[@]}" "$wineserver" -k 2>/dev/null || true; fi
  cleanup
}
trap stop_wine EXIT

# A working folder as the program's user has it: the three draw-history files.
fill_folder() {
  mkdir -p "$1"
  cp data/history/multi-multi.txt "$1/Multi Multi wyniki losowań.txt"
  cp data/history/lotto.txt "$1/Lotto wyniki losowań.txt"
  cp data/history/mini-lotto.txt "$1/Mini Lotto wyniki losowań.txt"
}
fill_folder "$work/layer"
fill_folder "$work/wine"

# Wine takes code page 1250 from a Polish locale; the locale must exist, or Wine's file names
# lose their non-ASCII letters and the history files cannot be opened. A private copy serves.
mkdir -p "$work/locale" "$work/home"
localedef -i pl_PL -f UTF-8 "$work/locale/pl_PL.UTF-8"
wine_env=(env HOME="$work/home" WINEPREFIX="$work/prefix" WINEDEBUG=-all
          WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
          LOCPATH="$work/locale" LC_ALL=pl_PL.UTF-8)

(cd "$work/layer" && "$layer_player") >"$work/layer.txt"

started=$EPOCHREALTIME
"${wine_env[@]}" "$wine" wineboot --init >"$work/wineboot.log" 2>&1
"${wine_env[@]}" "$wineserver" -w
prefix_made=$EPOCHREALTIME
start_xvfb
(cd "$work/wine" && exec "${wine_env[@]}" "$wine" "$exe") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
driver_args=()
$picture && driver_args=(--picture)
if ! (cd "$work/wine" && "${wine_env[@]}" "$wine" "$driver" "${driver_args[@]}") >"$work/wine.txt" 2>"$work/driver.log"; then
  echo "the driver failed:"
  tail -n 20 "$work/wine.txt" "$work/driver.log" "$work/program.log"
  exit 1
fi

if $picture; then
  window=$(xdotool search --name "Program wyszukujący" | head -n1)
  mkdir -p docs/screenshots
  # Eight flat colours, not dithered, keep the file small and the text sharp.
  import -window "$window" +dither -colors 8 docs/screenshots/wine-multi-multi.png
  echo "saved docs/screenshots/wine-multi-multi.png"
  exit 0
fi

wait "$program_pid" || { echo "the program under Wine ended with $?"; exit 1; }
finished=$EPOCHREALTIME
awk -v a="$started" -v b="$prefix_made" -v c="$finished" \
  'BEGIN { printf "Wine: new prefix %.1f s, program and driver %.1f s\n", b - a, c - b }'

# Both players print code page 1250; shown as UTF-8.
show() { iconv -f CP1250 -t UTF-8 "$1"; }
if ! diff -u --label layer --label wine <(show "$work/layer.txt") <(show "$work/wine.txt"); then
  echo "Wine and our layer differ (lines above)"
  exit 1
fi
folder_files() { (cd "$1" && sha256sum -- * | sort -k2); }
if ! diff -u --label layer --label wine <(folder_files "$work/layer") <(folder_files "$work/wine"); then
  echo "Wine and our layer leave different files (lines above)"
  exit 1
fi
steps=$(grep -c '^== [0-9]' "$work/layer.txt")
echo "Wine and our layer agree on all $steps steps of the scenario and on the files they leave"

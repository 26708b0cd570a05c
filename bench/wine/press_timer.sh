#!/usr/bin/env bash
# Times presses of the Windows program under Wine and Xvfb, as its user waits for them: starts
# lotto.exe in a fresh folder holding the shipped history files (and the files named by
# RESULTS_FILES, copied in), and plays the steps with press_timer.exe.
# Usage: press_timer.sh LOTTO_EXE PRESS_TIMER_EXE STEP...   (steps: see press_timer.cpp)
# Wine runs in a fresh prefix of its own (a prefix kept from another run, whose home folder is
# gone, left the file dialog hanging).
set -euo pipefail
exe="$1" timer="$2"
shift 2
repo="$(cd "$(dirname "$0")/../.." && pwd)"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# shellcheck source=../../tests/display/xvfb.sh
source "$repo/tests/display/xvfb.sh" "$exe"
stop_wine() {
  if [ -n "${wine_env+set}" ]; then "${wine_env[@]}" "$wineserver" -k 2>/dev/null || true; fi
  cleanup
}
trap stop_wine EXIT

folder="$work/folder"
mkdir -p "$folder" "$work/locale" "$work/home"
install -m 644 "$repo/data/history/multi-multi.txt" "$folder/Multi Multi wyniki losowań.txt"
install -m 644 "$repo/data/history/lotto.txt" "$folder/Lotto wyniki losowań.txt"
install -m 644 "$repo/data/history/mini-lotto.txt" "$folder/Mini Lotto wyniki losowań.txt"
for file in ${RESULTS_FILES:-}; do cp "$file" "$folder/"; done

# Code page 1250 comes from a Polish locale, built privately.
localedef -i pl_PL -f UTF-8 "$work/locale/pl_PL.UTF-8"
wine_env=(env HOME="$work/home" WINEPREFIX="$work/prefix" WINEDEBUG=-all
          WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
          LOCPATH="$work/locale" LC_ALL=pl_PL.UTF-8)
"${wine_env[@]}" "$wine" wineboot --init >"$work/wineboot.log" 2>&1
"${wine_env[@]}" "$wineserver" -w
start_xvfb
(cd "$folder" && exec "${wine_env[@]}" "$wine" "$exe") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
(cd "$folder" && "${wine_env[@]}" "$wine" "$timer" "$program_pid" "$@") | sed -u 's/\r$//'
wait "$program_pid" || true

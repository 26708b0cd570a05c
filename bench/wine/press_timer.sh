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

# shellcheck source=../../tests/display/xvfb.sh
source "$repo/tests/display/xvfb.sh" "$exe"
# shellcheck source=../../tests/wine/wine.sh
source "$repo/tests/wine/wine.sh"

folder="$work/folder"
mkdir -p "$folder"
install -m 644 "$repo/data/history/multi-multi.txt" "$folder/Multi Multi wyniki losowań.txt"
install -m 644 "$repo/data/history/lotto.txt" "$folder/Lotto wyniki losowań.txt"
install -m 644 "$repo/data/history/mini-lotto.txt" "$folder/Mini Lotto wyniki losowań.txt"
for file in ${RESULTS_FILES:-}; do cp "$file" "$folder/"; done

make_wine_prefix
start_xvfb
(cd "$folder" && exec "${wine_env[@]}" "$wine" "$exe") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
(cd "$folder" && "${wine_env[@]}" "$wine" "$timer" "$program_pid" "$@") | sed -u 's/\r$//'
wait "$program_pid" || true

#!/usr/bin/env bash
# Runs lotto_gtk_press under a private Xvfb in a fresh folder holding the shipped history
# files, and prints what it measured. Exits 77 when there is no GTK build or no Xvfb.
# Usage: gtk_press.sh LOTTO_GTK_PRESS SCREEN_BUTTON LOAD_BUTTON DRAWS SEARCH_BUTTON [PRESSES]
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
press="$1"
shift
[ -x "$press" ] || { echo "no GTK build of the press: skipped"; exit 77; }
# shellcheck source=../tests/display/xvfb.sh
source "$repo/tests/display/xvfb.sh" "$press"
start_xvfb
install -m 644 "$repo/data/history/multi-multi.txt" "$work/Multi Multi wyniki losowań.txt"
install -m 644 "$repo/data/history/lotto.txt" "$work/Lotto wyniki losowań.txt"
install -m 644 "$repo/data/history/mini-lotto.txt" "$work/Mini Lotto wyniki losowań.txt"
(cd "$work" && "$press" "$@") 2>"$work/press.log" || { cat "$work/press.log"; exit 1; }

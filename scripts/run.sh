#!/usr/bin/env bash
# Builds the program and starts it on the display, in the working folder run/ that holds the
# three draw-history files under the names the program opens.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A tree of its own, so that starting the program never races a test build.
cmake -S . -B build-run >/dev/null
cmake --build build-run -j"$(nproc)" --target lotto

# The program opens the files by their code-page-1250 names, which the layer keeps as UTF-8 on disk.
mkdir -p run
copy_history() {  # data file, game name
    local target="run/$2 wyniki losowań.txt"
    # A file that the program's own download has refreshed is kept; a copy is made writable,
    # so that the download can replace it.
    [ -e "$target" ] || install -m 644 "data/history/$1.txt" "$target"
}
copy_history multi-multi "Multi Multi"
copy_history lotto "Lotto"
copy_history mini-lotto "Mini Lotto"

cd run
exec ../build-run/window/lotto

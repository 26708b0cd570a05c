#!/usr/bin/env bash
# Cross-builds the Windows program and the scenario driver, builds the scenario's player on our
# layer, and runs tests/wine/play.sh in private mount and network namespaces: the Windows
# program under Wine and the window code over our layer play one scenario and must show the
# same and leave the same files.
# With --picture, instead saves a screenshot of the Wine-run program at the step that the
# scenario marks: docs/screenshots/wine-multi-multi.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build >/dev/null
cmake --build build -j4 --target scenario_layer
cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build build-mingw -j4 --target lotto scenario_driver

unshare --mount --net bash tests/wine/play.sh "$PWD/build/tests/wine/scenario_layer" \
  "$PWD/build-mingw/window/lotto.exe" "$PWD/build-mingw/tests/wine/scenario_driver.exe" "$@"

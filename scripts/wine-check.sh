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

# A display on the machine's side (:0 when free), held for the length of the check: the check's
# own display must leave its socket file as it found it.
exe="$PWD/build-mingw/window/lotto.exe"
# shellcheck source=../tests/display/xvfb.sh
source tests/display/xvfb.sh "$exe"
start_xvfb
machine_socket="/tmp/.X11-unix/X${DISPLAY#:}"
socket_before=$(stat -c "%i %z" "$machine_socket")

env -u DISPLAY unshare --mount --net bash tests/wine/play.sh "$PWD/build/tests/wine/scenario_layer" \
  "$exe" "$PWD/build-mingw/tests/wine/scenario_driver.exe" "$@"

if [ "$(stat -c "%i %z" "$machine_socket" 2>/dev/null)" != "$socket_before" ]; then
  echo "the check removed or replaced $machine_socket, the socket file of the machine's display $DISPLAY"
  exit 1
fi

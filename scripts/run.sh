#!/usr/bin/env bash
# Builds the project and starts the search benchmark (the program's window comes later).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target lotto_bench
./build/bench/lotto_bench

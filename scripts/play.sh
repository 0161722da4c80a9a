#!/usr/bin/env bash
# Sets up, builds and runs the game headless. Extra arguments go to busgame
# (default: 20 seconds from the splash on).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSGAME_TESTS=OFF -DBUSGAME_BENCHMARKS=OFF >/dev/null
cmake --build build-play --target busgame
if [ $# -eq 0 ]; then set -- --seconds 20; fi
exec ./build-play/busgame "$@"

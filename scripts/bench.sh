#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSGAME_TESTS=OFF >/dev/null
cmake --build build-release
for b in build-release/bench/*_bench; do "$b"; done

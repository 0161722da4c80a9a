#!/usr/bin/env bash
# Builds the benchmarks in the optimised build (build-rel/, as the test
# script does) and runs them all; arguments go to every benchmark program
# (e.g. --benchmark_filter=Level).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSGAME_BENCHMARKS=ON >/dev/null
cmake --build build-rel
for b in build-rel/bench/*_bench; do "$b" "$@"; done

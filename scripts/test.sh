#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite twice: in the debug build with
# address and undefined-behaviour sanitizers (build/) and in the optimised
# build players run (build-rel/). The two builds run one after the other with
# every core, then the two suites run at the same time on half the cores each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
half=$(( jobs > 1 ? jobs / 2 : 1 ))
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSGAME_BENCHMARKS=OFF
cmake --build build -j "$jobs"
cmake --build build-rel -j "$jobs"

ctest --test-dir build -j "$half" --output-on-failure >build/ctest.log 2>&1 &
debug=$!
ctest --test-dir build-rel -j "$half" --output-on-failure >build-rel/ctest.log 2>&1 &
release=$!
debug_status=0
release_status=0
wait "$debug" || debug_status=$?
wait "$release" || release_status=$?

# Each suite's log: whole when it failed, else its closing lines.
show() {
  echo "=== $1"
  if [ "$2" -ne 0 ]; then cat "$1/ctest.log"; else tail -n 3 "$1/ctest.log"; fi
}
show build "$debug_status"
show build-rel "$release_status"
[ "$debug_status" -eq 0 ] && [ "$release_status" -eq 0 ]

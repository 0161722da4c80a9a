#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite twice: in the debug build with
# address and undefined-behaviour sanitizers (build/) and in the optimised
# build players run (build-rel/). The two builds run one after the other with
# every core, then the two suites run at the same time, each as wide as the
# machine: the optimised suite ends in a minute and leaves every core to the
# slower sanitizer suite.
# The optimised build also holds the benchmark programs: its suite runs each
# of them briefly, so that none stops building or running unnoticed
# (scripts/bench.sh measures with them). Each phase prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
phase "set-up" bash scripts/setup.sh
jobs=$(nproc)
phase "configure" bash -c 'cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUSGAME_BENCHMARKS=OFF >/dev/null &&
  cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSGAME_BENCHMARKS=ON >/dev/null'
phase "debug build" cmake --build build -j "$jobs"
phase "release build" cmake --build build-rel -j "$jobs"

suite() {
  local start=$SECONDS status=0
  ctest --test-dir "$1" -j "$jobs" --output-on-failure >"$1/ctest.log" 2>&1 || status=$?
  echo "phase $1 suite: $((SECONDS - start)) s" >"$1/ctest.time"
  return "$status"
}
suite build &
debug=$!
suite build-rel &
release=$!
debug_status=0
release_status=0
wait "$debug" || debug_status=$?
wait "$release" || release_status=$?

# Each suite's log: whole when it failed, else its closing lines.
show() {
  echo "=== $1"
  if [ "$2" -ne 0 ]; then cat "$1/ctest.log"; else tail -n 3 "$1/ctest.log"; fi
  cat "$1/ctest.time"
}
show build "$debug_status"
show build-rel "$release_status"
[ "$debug_status" -eq 0 ] && [ "$release_status" -eq 0 ]

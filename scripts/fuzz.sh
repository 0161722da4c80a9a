#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang in build-fuzz and runs the
# readers, all at once: each one a fixed number of inputs from a fixed seed
# (about a minute in all on an 8-core machine), so that the same tree always fuzzes
# the same inputs and CI's result never depends on the machine's speed or the
# hour; with FUZZ_SECONDS=S each reader fuzzes for S seconds from a random
# seed instead, to explore. An input that crashes a reader is copied to
# fuzz/regressions/<reader>/ (the test suite replays it from there) and the
# script fails.
#   scripts/fuzz.sh        build, then run
#   scripts/fuzz.sh build  only build (FUZZ_JOBS jobs, default every core)
#   scripts/fuzz.sh run    only run what was built
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-all}"
case "$mode" in
  all|build|run) ;;
  *) echo "usage: scripts/fuzz.sh [build|run]" >&2; exit 2 ;;
esac
readers=(script game_data prefs_file level_template promotion_reply house_ad_reply)
declare -A runs=([script]=500000 [game_data]=100000 [prefs_file]=3000 [level_template]=170000
  [promotion_reply]=110000 [house_ad_reply]=20000)

source scripts/phase.sh

# Lightly optimised with line tables: a crash report names file and line, and
# the build (the whole game again, instrumented) stays short.
if [ "$mode" != run ]; then
  bash scripts/setup.sh
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DBUSGAME_FUZZ=ON -DBUSGAME_SANITIZERS=OFF -DBUSGAME_TESTS=OFF -DBUSGAME_BENCHMARKS=OFF >/dev/null
  phase "fuzz build" cmake --build build-fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target "${readers[@]/%/_fuzz}"
  [ "$mode" = build ] && exit 0
fi
fuzz_start=$SECONDS

pids=()
for r in "${readers[@]}"; do
  work="build-fuzz/run/$r"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -r "fuzz/corpus/$r/." "$work/corpus/"
  cp -r "fuzz/regressions/$r/." "$work/corpus/"
  rm -f "$work/corpus/.keep"
  if [ -n "${FUZZ_SECONDS:-}" ]; then bound=(-max_total_time="$FUZZ_SECONDS"); else bound=(-runs="${runs[$r]}" -seed=1); fi
  "build-fuzz/fuzz/${r}_fuzz" "${bound[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log.txt" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!readers[@]}"; do
  r="${readers[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz $r: $(grep -Eo '#[0-9]+' "build-fuzz/run/$r/log.txt" | tail -1 | tr -d '#') runs, no crash"
  else
    failed=1
    echo "fuzz $r: FAILED (log: build-fuzz/run/$r/log.txt)"
    tail -40 "build-fuzz/run/$r/log.txt"
  fi
  for a in "build-fuzz/run/$r/artifacts/"*; do
    [ -f "$a" ] || continue
    cp "$a" "fuzz/regressions/$r/"
    echo "kept $a as a regression case in fuzz/regressions/$r/"
  done
done
echo "phase fuzz runs: $((SECONDS - fuzz_start)) s"
exit "$failed"

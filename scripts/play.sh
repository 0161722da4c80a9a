#!/usr/bin/env bash
# Sets up, builds and runs the game: in a window where a display is available,
# else headless for 20 seconds from the splash on. Extra arguments go to
# busgame as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUSGAME_TESTS=OFF -DBUSGAME_BENCHMARKS=OFF >/dev/null
cmake --build build-play --target busgame
if [ $# -eq 0 ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "play.sh: playing in a window (mouse and arrow keys; close the window to quit)"
    ./build-play/busgame --window && exit 0
    echo "play.sh: the window did not open: playing headless instead"
  else
    echo "play.sh: no display: playing headless for 20 seconds"
  fi
  set -- --seconds 20
fi
exec ./build-play/busgame "$@"

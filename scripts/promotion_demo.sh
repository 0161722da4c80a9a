#!/usr/bin/env bash
# Plays a later start of the game against the loopback fake of the promotion
# service: the more-games list becomes ready before its time-out, is shown and
# closed, and the title opens. Usage: bash scripts/promotion_demo.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for f in "$build/busgame" "$build/tests/fake_promotion_service"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)"; exit 1; }
done
data=$(mktemp -d)
fake=""
cleanup() {
  if [ -n "$fake" ]; then kill "$fake" 2>/dev/null || true; wait "$fake" 2>/dev/null || true; fi
  rm -rf "$data"
}
trap cleanup EXIT
echo "first start (the list is never shown then):"
"$build/busgame" --seconds 6 --data-dir "$data" | grep -E "^scene" || true
"$build/tests/fake_promotion_service" --data-dir "$data" &
fake=$!
for _ in $(seq 100); do [ -f "$data/promotion.json" ] && break; sleep 0.05; done
echo "later start with the promotion service:"
"$build/busgame" --data-dir "$data" --script tests/app/scripts/more_games_list.txt
echo "the title's more-games button:"
"$build/busgame" --data-dir "$data" --script tests/app/scripts/more_games_panel.txt

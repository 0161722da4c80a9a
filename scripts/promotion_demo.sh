#!/usr/bin/env bash
# Plays a later start of the game against the loopback fake of the promotion
# service: the more-games list becomes ready before its time-out, is shown and
# closed, and the title opens. Usage: bash scripts/promotion_demo.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/fake_promotion.sh
echo "first start (the list is never shown then):"
"$build/busgame" --seconds 6 --data-dir "$data" | grep -E "^scene" || true
start_fake_promotion
echo "later start with the promotion service:"
"$build/busgame" --data-dir "$data" --script tests/app/scripts/more_games_list.txt
echo "the title's more-games button:"
"$build/busgame" --data-dir "$data" --script tests/app/scripts/more_games_panel.txt

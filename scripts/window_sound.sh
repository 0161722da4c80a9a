#!/usr/bin/env bash
# Plays the more-games list's video card in a window (under xvfb-run when
# there is no display) with SDL's "disk" sound driver standing for a sound
# card, against the loopback fake of the promotion service, and tells how much
# sound reached the device. Usage: bash scripts/window_sound.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/fake_promotion.sh
# The list is shown from the second start on.
"$build/busgame" --seconds 6 --data-dir "$data" >/dev/null
start_fake_promotion >/dev/null
run=("$build/busgame")
[ -z "${DISPLAY:-}" ] && run=(xvfb-run -a "$build/busgame")
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$data/sound.raw" \
  "${run[@]}" --window --data-dir "$data" --script tests/app/scripts/more_games_list.txt \
  2> >(grep -v -e "disk i/o audio" -e "Writing to file" >&2) | grep -E "^(scene|dialog|video card)" || true
# The device's file: 32-bit float stereo at 48 kHz.
od -An -v -f "$data/sound.raw" | awk '
  { for (i = 1; i <= NF; i++) { n++; v = $i < 0 ? -$i : $i; if (v > peak) peak = v; if (v > 0) loud++ } }
  END { printf "sound reached the device: %.2f s, %.2f s of it audible, peak %.3f\n", n / 96000, loud / 96000, peak
        if (loud == 0) exit 1 }'

#!/usr/bin/env bash
# What reaches a sound device, in a window (under xvfb-run when there is no
# display) with SDL's "disk" sound driver standing for a sound card:
#   1. the more-games list's video card, against the loopback fake of the
#      promotion service;
#   2. level 1 to its win with the switches on: the engine, a click, the
#      music and the win jingle are heard, and nothing clips;
#   3. the same with the Sound switch off, the Music switch off and both off:
#      what each switch covers stays silent (both off: the device gets silence).
# Usage: bash scripts/window_sound.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/fake_promotion.sh
run=("$build/busgame")
[ -z "${DISPLAY:-}" ] && run=(xvfb-run -a "$build/busgame")
quiet() { grep -v -e "disk i/o audio" -e "Writing to file" >&2; }

# The device's file: 32-bit float stereo at 48 kHz.
measure() {
    od -An -v -f "$1" | awk -v what="$2" '
      { for (i = 1; i <= NF; i++) { n++; v = $i < 0 ? -$i : $i; if (v > peak) peak = v; if (v > 0) loud++ } }
      END { printf "%s: %.2f s reached the device, %.2f s of it audible, peak %.3f\n", what, n / 96000, loud / 96000, peak }'
}

# 1. The video card. The list is shown from the second start on.
"$build/busgame" --seconds 6 --data-dir "$data" >/dev/null
start_fake_promotion >/dev/null
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$data/sound.raw" \
  "${run[@]}" --window --data-dir "$data" --script tests/app/scripts/more_games_list.txt \
  2> >(quiet) | grep -E "^(scene|dialog|video card)" || true
card=$(measure "$data/sound.raw" "video card")
echo "$card"

# 2 and 3. Level 1, each case on a data folder of its own, side by side.
level() {  # name, scripts to run first (switches), ...
    local name=$1; shift
    local dir="$data/$name"
    mkdir -p "$dir"
    for setup in "$@"; do "$build/busgame" --data-dir "$dir" --script "content/scripts/$setup" >/dev/null; done
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/sound.raw" timeout 180 \
      "${run[@]}" --window --data-dir "$dir" --script content/scripts/level1_win.txt --seconds 90 \
      2> >(quiet) > "$dir/report.txt" || true
}
pids=()
level on & pids+=($!)
level sound_off sound_switch_off.txt & pids+=($!)
level music_off music_switch_off.txt & pids+=($!)
level both_off sound_switch_off.txt music_switch_off.txt & pids+=($!)
wait "${pids[@]}"

status=0
heard() { grep -E "^sound $2 played" "$data/$1/report.txt" | awk '{ if ($(NF-2) > 0) ok = 1 } END { exit ok ? 0 : 1 }'; }
expect() {  # case, label, yes|no
    if heard "$1" "$2"; then got=yes; else got=no; fi
    printf "  %-28s %s\n" "$2" "$([ "$got" = "$3" ] && echo "$got, as it should" || { echo "$got: WRONG"; })"
    [ "$got" = "$3" ] || status=1
}
for case in on sound_off music_off both_off; do
    measure "$data/$case/sound.raw" "level 1, $case"
    grep -E "^sound mix peak" "$data/$case/report.txt" | sed 's/^/  /'
    case $case in on) fx=yes; mu=yes ;; sound_off) fx=no; mu=yes ;; music_off) fx=yes; mu=no ;; both_off) fx=no; mu=no ;; esac
    expect "$case" "Engine Sound On AudioSource" "$fx"
    expect "$case" "Menu_Click01" "$fx"
    expect "$case" "LevelComplete" "$fx"
    expect "$case" "playlist Cover" "$mu"
    expect "$case" "playlist mission" "$mu"
done
# Nothing clips; both switches off, the device hears nothing at all.
awk '{ if ($NF >= 1.0) bad = 1 } END { exit bad }' <(for c in on sound_off music_off; do measure "$data/$c/sound.raw" x; done) || { echo "the mix clipped"; status=1; }
measure "$data/both_off/sound.raw" x | grep -q "peak 0.000" || { echo "sound reached the device with both switches off"; status=1; }
measure "$data/on/sound.raw" x | grep -q " 0.00 s of it audible" && { echo "nothing was heard in the level"; status=1; }
echo "$card" | grep -q " 0.00 s of it audible" && { echo "the video card was not heard"; status=1; }
exit $status

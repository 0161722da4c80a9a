#!/usr/bin/env bash
# An installed copy runs on its own: installs the build into a temporary
# prefix, moves the prefix elsewhere (so only the executable's own place can
# lead to the content), and plays a shipped script from an unrelated folder.
# Usage: install_run.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_cmd=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cmake_cmd" --install "$build" --prefix "$tmp/prefix" >/dev/null
mv "$tmp/prefix" "$tmp/moved"
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
status=0
out=$("$tmp/moved/bin/busgame" --data-dir "$tmp/data" \
    --script "$tmp/moved/share/busgame/content/scripts/level1_drive.txt" 2>"$tmp/err") || status=$?
fail() {
    echo "$1"
    echo "--- stdout"; echo "$out"
    echo "--- stderr"; cat "$tmp/err"
    exit 1
}
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
grep -q "no content folder" "$tmp/err" && fail "the installed game found no content"
grep -Eq "summary scene ingame bus .* distance [1-9][0-9.]* m" <<<"$out" || fail "the installed game did not drive level 1"
[ -f "$tmp/data/prefs.db" ] || fail "the installed game saved nothing in its data folder"
echo "installed copy ran: $(grep summary <<<"$out" | tail -1)"

# Sourced by the scripts that play the game against the loopback fake of the
# promotion service, with `build` set to the build folder: checks that the game
# and the fake are built, makes a data folder `data` (removed on exit, with the
# fake stopped), and offers `start_fake_promotion` to start the fake on it and
# wait until it has written the address the game reads.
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
start_fake_promotion() {
  "$build/tests/fake_promotion_service" --data-dir "$data" "$@" &
  fake=$!
  for _ in $(seq 100); do [ -f "$data/promotion.json" ] && break; sleep 0.05; done
}

# Sourced by the build scripts: `phase NAME COMMAND...` runs the command and
# prints how long it took ("phase NAME: N s"), keeping its exit status.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "phase $name: $((SECONDS - start)) s"
  return "$status"
}

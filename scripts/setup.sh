#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, only those missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  libbullet-dev libglm-dev libstb-dev libfmt-dev librsvg2-dev
  libsdl2-dev libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core fonts-wqy-microhei xvfb xauth
  clang libclang-rt-14-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" || {
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

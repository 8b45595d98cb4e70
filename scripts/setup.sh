#!/usr/bin/env bash
# Installs every Debian 12 package that building, playing and testing Brasswing needs.
# Idempotent: when everything is already installed it returns at once without touching apt.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache clang-format
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  libbox2d-dev
  nlohmann-json3-dev
  libsqlite3-dev
  libcurl4-openssl-dev libssl-dev python3 openssl
  libwebkit2gtk-4.1-dev
  libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev
  gnuplot-nox
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"

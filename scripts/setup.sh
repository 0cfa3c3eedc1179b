#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds the given targets
# (default: all) into build/. Sourced by run.sh (the program only) and test.sh (all).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(g++ cmake make pkg-config qt6-base-dev libgl-dev libfontconfig-dev fontconfig fonts-urw-base35 fonts-dejavu-core
          libbenchmark-dev poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_type=${BUILD_TYPE:-RelWithDebInfo}
sanitize=OFF
[[ "${SANITIZE:-0}" == 1 ]] && sanitize=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" -DTAVRENIX_SANITIZE="$sanitize" >/dev/null
targets=()
for target in "${@:-all}"; do
  targets+=(--target "$target")
done
cmake --build build -j"$(nproc)" "${targets[@]}"

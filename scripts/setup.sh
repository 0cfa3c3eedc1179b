#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds into build/.
# Sourced by run.sh as "setup.sh program" (the program's packages; only the program is
# built, without tests) and by test.sh as "setup.sh tests" (also the packages of the tests
# and benchmarks; everything is built).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libfontconfig-dev fontconfig
                  fonts-urw-base35 fonts-dejavu-core)
test_packages=(libbenchmark-dev poppler-utils)

case "${1:-}" in
  program) packages=("${program_packages[@]}"); testing=OFF; target=tavrenix ;;
  tests) packages=("${program_packages[@]}" "${test_packages[@]}"); testing=ON; target=all ;;
  *) echo "usage: setup.sh program|tests" >&2; exit 2 ;;
esac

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
# Ninja compiles every target's sources as soon as their generated headers exist, rather
# than target by target. A build folder that another generator made is set up afresh.
if [[ -f build/CMakeCache.txt ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/CMakeCache.txt; then
  rm -rf build/CMakeCache.txt build/CMakeFiles
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DTAVRENIX_SANITIZE="$sanitize" \
      -DBUILD_TESTING="$testing" >/dev/null
cmake --build build -j"$(nproc)" --target "$target"

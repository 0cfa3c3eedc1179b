#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# SANITIZE=1 ./test.sh builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh tests
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300

#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and starts Tavrenix.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh program
exec build/bin/tavrenix "$@"

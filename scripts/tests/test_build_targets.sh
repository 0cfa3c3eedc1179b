#!/usr/bin/env bash
# run.sh installs only the program's packages and builds only the program, without the
# tests; test.sh installs the test packages too, builds everything and runs every test.
# Both scripts run in a copy of the tree with cmake, ctest, dpkg-query, apt-get and the
# program replaced by stand-ins that write down how they were called.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/fake"
cp "$source_dir/run.sh" "$source_dir/test.sh" "$work/tree/"
cp "$source_dir/scripts/setup.sh" "$work/tree/scripts/"
log="$work/calls"
for tool in cmake ctest apt-get; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$log" > "$work/fake/$tool"
done
printf '#!/bin/sh\necho "tavrenix $*" >> "%s"\n' "$log" > "$work/tree/build/bin/tavrenix"
# A fresh machine: no package is installed yet.
printf '#!/bin/sh\necho "not-installed"\n' > "$work/fake/dpkg-query"
chmod +x "$work/fake/"* "$work/tree/build/bin/tavrenix"

fail() { echo "FAIL: $*"; cat "$log"; exit 1; }
builds() { grep -- '^cmake --build build' "$log" || true; }
configures() { grep -- '^cmake -S' "$log" || true; }
installs() { grep -- '^apt-get install' "$log" || true; }

PATH="$work/fake:$PATH" "$work/tree/run.sh" --shown-args > /dev/null
[[ "$(builds)" == *"--target tavrenix"* ]] || fail "run.sh did not build the program"
[[ "$(builds)" != *"--target all"* ]] || fail "run.sh built every target"
[[ "$(configures)" == *"-DBUILD_TESTING=OFF"* ]] || fail "run.sh configured the tests"
[[ "$(installs)" == *" qt6-base-dev"* ]] || fail "run.sh did not install the program's packages"
for p in libbenchmark-dev poppler-utils; do
  [[ "$(installs)" != *" $p"* ]] || fail "run.sh installed $p, which only the tests need"
done
grep -qx 'tavrenix --shown-args' "$log" || fail "run.sh did not start the program with its arguments"

: > "$log"
PATH="$work/fake:$PATH" "$work/tree/test.sh" > /dev/null
[[ "$(builds)" == *"--target all"* ]] || fail "test.sh did not build everything"
[[ "$(configures)" == *"-DBUILD_TESTING=ON"* ]] || fail "test.sh did not configure the tests"
for p in qt6-base-dev libbenchmark-dev poppler-utils; do
  [[ "$(installs)" == *" $p"* ]] || fail "test.sh did not install $p"
done
grep -q '^ctest ' "$log" || fail "test.sh did not run the tests"
echo "PASS"

#!/usr/bin/env bash
# run.sh builds only the program before starting it; test.sh builds everything.
# Both scripts run in a copy of the tree with cmake, ctest, dpkg-query and the program
# replaced by stand-ins that write down how they were called.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/fake"
cp "$source_dir/run.sh" "$source_dir/test.sh" "$work/tree/"
cp "$source_dir/scripts/setup.sh" "$work/tree/scripts/"
log="$work/calls"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$log" > "$work/fake/$tool"
done
printf '#!/bin/sh\necho "install ok installed"\n' > "$work/fake/dpkg-query"
printf '#!/bin/sh\necho "tavrenix $*" >> "%s"\n' "$log" > "$work/tree/build/bin/tavrenix"
chmod +x "$work/fake/"* "$work/tree/build/bin/tavrenix"

fail() { echo "FAIL: $*"; cat "$log"; exit 1; }
builds() { grep -- '^cmake --build build' "$log" || true; }

PATH="$work/fake:$PATH" "$work/tree/run.sh" --shown-args > /dev/null
[[ "$(builds)" == *"--target tavrenix"* ]] || fail "run.sh did not build the program"
[[ "$(builds)" != *"--target all"* ]] || fail "run.sh built every target"
grep -qx 'tavrenix --shown-args' "$log" || fail "run.sh did not start the program with its arguments"

: > "$log"
PATH="$work/fake:$PATH" "$work/tree/test.sh" > /dev/null
[[ "$(builds)" == *"--target all"* ]] || fail "test.sh did not build everything"
grep -q '^ctest ' "$log" || fail "test.sh did not run the tests"
echo "PASS"

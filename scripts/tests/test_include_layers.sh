#!/usr/bin/env bash
# The source tree keeps the folder order, and the check catches each kind of breach.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
check="$source_dir/scripts/check_layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$check" "$source_dir" || { echo "FAIL: the source tree breaks the folder order"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
# One file in a tree of its own: name and text.
tree_with() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$(dirname "$1")"
  printf '%s\n' "$2" > "$work/tree/$1"
}
breaks() { ! "$check" "$work/tree" > "$work/out"; }

tree_with practice/a.cpp '#include "common/b.h"
#include "sums/c.h"
#include "a.h"
#include <QWidget>'
breaks && fail "a file including lower folders was refused: $(cat "$work/out")"

tree_with practice/a.cpp '#include "match/b.h"'
breaks || fail "a sibling folder was let through"
tree_with common/a.h '  #  include "practice/b.h"'
breaks || fail "a folder above was let through"
tree_with qtlayer/a.cpp '#include "sums/b.h"'
breaks || fail "sums/ and qtlayer/ share a rank and may not include each other"
tree_with lessons/a.cpp '#include "elsewhere/b.h"'
breaks || fail "a folder without a rank was let through"
tree_with match/a.cpp '#include "practice/tests/fixture.h"'
breaks || fail "program code including a test was let through"

tree_with match/tests/test_a.cpp '#include "app/application.h"
#include "practice/tests/fixture.h"'
breaks && fail "a test may include any folder: $(cat "$work/out")"
echo "PASS"

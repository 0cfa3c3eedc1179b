#!/usr/bin/env bash
# Checks that the folders depend in one direction only: a file may include its own folder
# and folders of a lower rank, never a sibling of its rank nor a folder above it. Tests,
# benchmarks and tools sit on top of everything (they may include any folder), and no
# program code includes them. Usage: check_layers.sh [source root]; prints each breach.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# The dependency order, bottom to top (README.md draws it).
ranks='sums=1 qtlayer=1 common=2 practice=3 match=3 lessons=4 worked_examples=4 dialogs=4 app=5'

cd "$root"
grep -rH --include='*.cpp' --include='*.h' --exclude-dir=build --exclude-dir=.git \
     -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . 2>/dev/null |
awk -v ranks="$ranks" '
  BEGIN { n = split(ranks, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); rank[kv[1]] = kv[2] } }
  {
    file = substr($0, 3, index($0, ":") - 3)
    split(file, parts, "/"); folder = parts[1]
    if (!(folder in rank)) next
    included = $0; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)
    onTop = file ~ /\/(tests|bench|tools)\//
    if (onTop || included !~ /\//) next
    split(included, inc, "/"); target = inc[1]
    if (included ~ /^[^\/]+\/(tests|bench|tools)\//)
      why = "program code never includes a test, benchmark or tool"
    else if (target == folder)
      next
    else if (!(target in rank))
      why = target "/ has no rank"
    else if (rank[target] >= rank[folder])
      why = target "/ (rank " rank[target] ") is not below " folder "/ (rank " rank[folder] ")"
    else
      next
    print file " includes " included ": " why; breaches++
  }
  END { if (breaches) { print "FAIL: " breaches " include(s) against the folder order"; exit 1 } print "PASS" }'

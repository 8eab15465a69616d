#!/usr/bin/env bash
# Where our program's time goes in one workload, counted in instructions: runs qj_e2e under
# callgrind and prints the functions of largest inclusive and exclusive cost.
# Usage: bench/profile.sh WORKLOAD [BUILD] [--aliased | --figure]   (BUILD defaults to build-bench)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
workload="${1:?usage: bench/profile.sh WORKLOAD [BUILD] [--aliased | --figure]}"
build="${2:-$root/build-bench}"
mode="${3:-}"
"$root/scripts/install-deps.sh" valgrind

out="$root/bench/out/profile"
mkdir -p "$out"
data="$out/callgrind.$workload${mode:+-${mode#--}}.out"
valgrind --tool=callgrind --callgrind-out-file="$data" \
    "$build/bench/qj_e2e" "$workload" "$out/$workload.png" $mode >/dev/null 2>&1
callgrind_annotate "$data" | grep 'PROGRAM TOTALS'
echo "== $workload: inclusive cost (instructions) =="
callgrind_annotate --inclusive=yes "$data" | grep -E '^ *[0-9,]+ \(' | sed -n 2,40p | cut -c1-160
echo "== $workload: exclusive cost (instructions) =="
callgrind_annotate "$data" | grep -E '^ *[0-9,]+ \(' | sed -n 2,30p | cut -c1-160
echo "Full profile: $data (callgrind_annotate or kcachegrind)"

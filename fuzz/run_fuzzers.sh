#!/usr/bin/env bash
# Runs the fuzz targets built in <build>/fuzz: first over their regression inputs, then each for
# <seconds> from its seed corpus, as many at a time as there are cores (FUZZ_JOBS overrides).
# Prints one line per target with its number of executions; exits non-zero on any finding.
# With <seconds> 0 the targets only replay their seeds and regression inputs.
# Usage: fuzz/run_fuzzers.sh <build> [seconds]
set -uo pipefail

build=$(cd "${1:?usage: run_fuzzers.sh <build> [seconds]}" && pwd)
seconds=${2:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
targets=(chart date_axis numeric_axis list calendar csv scales png_deflate figure theme)

# The corpus that grows while fuzzing lives in a temporary directory; findings are kept.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$build/fuzz-findings
mkdir -p "$findings"

export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"
# GLib checks every block given back to its slice allocator (Pango frees glyph runs there).
export G_SLICE=debug-blocks

# cause_of <log>: the lines of a finding's log that say what broke, indented under its summary line.
cause_of() {
    grep -m 4 -E 'invariant broken|ERROR:|SUMMARY:|Test unit written' "$1" | sed 's/^/    /'
}

# run_target <name>: writes its summary line to $work/<name>.summary and returns its status.
run_target() {
    local name=$1
    local binary=$build/fuzz/fuzz_$name
    local log=$work/$name.log
    local inputs=("$here/corpus/$name"/*)
    if [ -d "$here/regressions/$name" ]; then
        inputs+=("$here/regressions/$name"/*)
    fi
    if ! "$binary" -timeout=25 "${inputs[@]}" >"$log" 2>&1; then
        cp "$log" "$findings/$name.replay.log"
        {
            echo "fuzz_$name: FINDING while replaying the seeds and regression inputs (log: $findings/$name.replay.log)"
            cause_of "$log"
        } >"$work/$name.summary"
        return 1
    fi
    if [ "$seconds" -eq 0 ]; then
        echo "fuzz_$name: ${#inputs[@]} seed and regression inputs replayed, no finding" >"$work/$name.summary"
        return 0
    fi
    mkdir -p "$work/$name.corpus"
    "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=25 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$name-" "$work/$name.corpus" "$here/corpus/$name" >"$log" 2>&1
    local status=$?
    local executions
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ "$status" -ne 0 ]; then
        cp "$log" "$findings/$name.log"
        {
            echo "fuzz_$name: FINDING after ${executions:-?} executions (log and input in $findings)"
            cause_of "$log"
        } >"$work/$name.summary"
        return 1
    fi
    echo "fuzz_$name: ${executions:-?} executions in ${seconds} s, no finding" >"$work/$name.summary"
}

failed=0
running=0
for name in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_target "$name" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done

for name in "${targets[@]}"; do
    cat "$work/$name.summary"
done
exit "$failed"

#!/usr/bin/env bash
# make test JOBS=N runs at most N fuzz targets at a time: make hands JOBS to the runner, and the runner,
# given FUZZ_JOBS=2, runs two targets at once and never three. The targets here are stand-ins that
# note how many of them run at once.
# Usage: fuzz_jobs_test.sh <source dir> <work dir>
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/build/fuzz" "$work/running"

wiring=$(make -s -n -C "$source_dir" fuzz JOBS=2 FUZZ_BUILD="$work/build" | grep run_fuzzers.sh)
case "$wiring" in
    FUZZ_JOBS=2\ *) ;;
    *) echo "make fuzz JOBS=2 does not hand 2 to the runner: $wiring" >&2; exit 1 ;;
esac

targets=$(sed -n 's/^targets=(\(.*\))$/\1/p' "$source_dir/fuzz/run_fuzzers.sh")
for name in $targets; do
    cat >"$work/build/fuzz/fuzz_$name" <<STANDIN
#!/usr/bin/env bash
mkdir "$work/running/\$\$"
ls "$work/running" | wc -l >>"$work/counts"
sleep 0.3
rmdir "$work/running/\$\$"
STANDIN
    chmod +x "$work/build/fuzz/fuzz_$name"
done

FUZZ_JOBS=2 "$source_dir/fuzz/run_fuzzers.sh" "$work/build" 1 >"$work/summary"
most=$(sort -n "$work/counts" | tail -1)
if [ "$most" -ne 2 ]; then
    echo "with FUZZ_JOBS=2 at most $most targets ran at once, not 2" >&2
    exit 1
fi
echo "FUZZ_JOBS=2: two targets at a time"

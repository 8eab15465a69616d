#!/usr/bin/env bash
# The gallery on a full disk, as a user runs it: in a mount namespace of its own, qj_gallery
# writes into a 400 KiB filesystem, its CSV tables beside it and drawn there by qj_plot. It must
# exit 1, say for each file that failed why (the system's reason: for its charts, its index.html
# and every qj_plot output), not claim the charts were written, and every file it does not list as
# failed must be whole (no 0-byte PDF counted as written). Skips (77) where no such filesystem can
# be mounted.
# Usage: gallery_full_disk_test.sh <qj_gallery> <qj_plot>
set -uo pipefail

gallery=$(realpath "${1:?usage: gallery_full_disk_test.sh <qj_gallery> <qj_plot>}")
plot=$(realpath "${2:?usage: gallery_full_disk_test.sh <qj_gallery> <qj_plot>}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/disk" "$work/data"

# Root in a new mount namespace, or a user namespace mapping us to root where that is allowed.
run_on_small_disk() {
    local script='mount --make-rprivate / && mount -t tmpfs -o size=400k qj_full "$1" || exit 77
        "$2" "$1" "$3/data" "$4" >"$3/out.txt" 2>"$3/err.txt"; echo $? >"$3/status"; ls -la "$1" >"$3/files.txt"'
    if unshare --mount bash -c "$script" _ "$work/disk" "$gallery" "$work" "$plot" 2>/dev/null; then
        return 0
    fi
    [ -f "$work/status" ] && return 0
    unshare --mount --map-root-user bash -c "$script" _ "$work/disk" "$gallery" "$work" "$plot" 2>/dev/null
}

if ! run_on_small_disk || [ ! -f "$work/status" ]; then
    echo "SKIP: no small filesystem can be mounted here (needs a mount namespace)"
    exit 77
fi

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

status=$(cat "$work/status")
[ "$status" = 1 ] || fail "exit status $status, expected 1"
grep -q "FAILED: " "$work/out.txt" || fail "no file is reported as failed"
grep -q "No space left on device" "$work/out.txt" "$work/err.txt" || fail "the reason (No space left on device) is not given"
grep -q "^Wrote " "$work/out.txt" && fail "claims the charts were written"
grep -q " failures:" "$work/err.txt" || fail "no summary of the failed files"
# Each failure in the summary gives the system's reason: the page and qj_plot's outputs as well.
while read -r line; do
    case "$line" in
    *"No space left on device") ;;
    *) fail "a failure without the system's reason: $line" ;;
    esac
done < <(sed -n '/ failures:/,$p' "$work/err.txt" | tail -n +2)
grep -qx "  $work/disk/index.html: cannot be written: No space left on device" "$work/err.txt" ||
    fail "the page's failure does not give the system's reason"
grep -qE "^  qj_plot: $work/disk/[a-z_]+\.(png|svg|pdf): cannot write: No space left on device\$" "$work/err.txt" ||
    fail "qj_plot's failures are not listed with the system's reason"
grep -qE '\.tmp$' "$work/files.txt" && fail "a temporary file is left on the disk"
# Every file the gallery counted as written is on the disk and not empty.
while read -r name format _ms _unit rest; do
    [ -n "$rest" ] && continue
    size=$(awk -v file="$name.$format" '$NF == file { print $5 }' "$work/files.txt")
    if [ -z "$size" ] || [ "$size" -eq 0 ]; then
        fail "$name.$format is listed as written but is ${size:-missing} bytes"
    fi
done < <(grep -E '^  [a-z_0-9]+ +(png|svg|pdf) ' "$work/out.txt")

if [ "$failed" -ne 0 ]; then
    echo "--- output"; cat "$work/out.txt"; echo "--- errors"; cat "$work/err.txt"; echo "--- files"; cat "$work/files.txt"
    exit 1
fi
echo "PASS: $(grep -c 'FAILED: ' "$work/out.txt") files reported as failed with their reason"

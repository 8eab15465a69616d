#!/usr/bin/env bash
# The gallery on a full disk, as a user runs it: in a mount namespace of its own, qj_gallery
# writes into a 400 KiB filesystem. It must exit 1, say for each file that failed why (the system's
# reason), not claim the charts were written, and every file it does not list as failed must be
# whole (no 0-byte PDF counted as written). Skips (77) where no such filesystem can be mounted.
# Usage: gallery_full_disk_test.sh <qj_gallery>
set -uo pipefail

gallery=$(realpath "${1:?usage: gallery_full_disk_test.sh <qj_gallery>}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/disk"

# Root in a new mount namespace, or a user namespace mapping us to root where that is allowed.
run_on_small_disk() {
    local script='mount --make-rprivate / && mount -t tmpfs -o size=400k qj_full "$1" || exit 77
        "$2" "$1" >"$3/out.txt" 2>"$3/err.txt"; echo $? >"$3/status"; ls -l "$1" >"$3/files.txt"'
    if unshare --mount bash -c "$script" _ "$work/disk" "$gallery" "$work" 2>/dev/null; then
        return 0
    fi
    [ -f "$work/status" ] && return 0
    unshare --mount --map-root-user bash -c "$script" _ "$work/disk" "$gallery" "$work" 2>/dev/null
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
grep -q "files failed:" "$work/err.txt" || fail "no summary of the failed files"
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

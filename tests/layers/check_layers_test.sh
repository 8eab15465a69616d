#!/usr/bin/env bash
# The layering check finds what it is for: on scratch copies of the tree's libraries, each with one
# fault made in it, it fails and names the fault; on the copy as it is, it passes.
# Usage: check_layers_test.sh <source dir> <work dir>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$2
check="$source_dir/tests/layers/check_layers.sh"

rm -rf "$work"
mkdir -p "$work"

# A fresh copy of the libraries' folders: their sources, headers and CMake files.
fresh_copy() {
    local copy="$work/$1" folder
    mkdir -p "$copy"
    for folder in device platform library cairo files qt csv gtk tools; do
        [[ -d $source_dir/$folder ]] || continue
        (cd "$source_dir" &&
            find "$folder" -name 'build*' -prune -o \( -name '*.h' -o -name '*.cpp' -o -name CMakeLists.txt \) \
                -exec cp --parents -t "$copy" {} +)
    done
    echo "$copy"
}

# The first file below folder of the copy matching the pattern.
first_file() {
    find "$1/$2" -name "$3" | sort | head -1
}

failures=0
# expect_fault <case> <copy> <text>: the check fails on the copy and its report holds the text.
expect_fault() {
    local output status=0
    output=$(bash "$check" "$2" 2>&1) || status=$?
    if [[ $status -eq 0 ]]; then
        echo "FAIL $1: the check passed"
        failures=$((failures + 1))
    elif ! grep -qF -- "$3" <<<"$output"; then
        echo "FAIL $1: the check failed without naming \"$3\":"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok $1"
    fi
}

copy=$(fresh_copy as_it_is)
if output=$(bash "$check" "$copy" 2>&1); then
    echo "ok the copy as it is passes"
else
    echo "FAIL the copy as it is: $output"
    failures=$((failures + 1))
fi

# The device core includes the figure layer's header.
copy=$(fresh_copy device_includes_figure)
file=$(first_file "$copy" device '*.cpp')
header=$(cd "$copy/library" && find qj_divo/figure -name 'qj_*.h' | sort | head -1)
echo "#include \"$header\"" >>"$file"
expect_fault "device core includes a figure header" "$copy" "${file#"$copy"/} (device-core) includes $header of a higher layer"

# A chart library header includes the cairo device's header.
copy=$(fresh_copy chart_includes_cairo)
file=$(first_file "$copy" library/qj_divo/chart '*.h')
echo '#include "qj_divo/device/cairo_device.h"' >>"$file"
expect_fault "chart library includes a cairo header" "$copy" "includes qj_divo/device/cairo_device.h of a higher layer (cairo-device"

# A drawing stand-in source moved into the chart library's folder: the header it implements lies in
# another library's include root.
copy=$(fresh_copy implemented_elsewhere)
file=$(first_file "$copy" platform/qj_draw '*.cpp')
mv "$file" "$copy/library/qj_divo/chart/"
expect_fault "a stand-in source in the chart library" "$copy" \
    "is implemented by library/qj_divo/chart/$(basename "$file") (folder library/)"

# A stand-in header moved back into the chart library: the stand-in implements a header above it.
copy=$(fresh_copy header_moved_up)
header=$(first_file "$copy" platform/qj_util '*.h')
relative=${header#"$copy/platform/qj_util/"}
mkdir -p "$copy/library/$(dirname "$relative")"
mv "$header" "$copy/library/$relative"
expect_fault "a stand-in header in the chart library" "$copy" "$relative (include root library/) is implemented by platform/qj_util/"

# One header path in two include roots.
copy=$(fresh_copy two_holders)
header=$(first_file "$copy" device/qj_divo '*.h')
relative=${header#"$copy/device/"}
cp "$header" "$copy/cairo/$relative"
expect_fault "one header in two include roots" "$copy" "$relative is held by two include roots"

# A new library folder that no layer ranks.
copy=$(fresh_copy unranked_root)
mkdir -p "$copy/extra/qj_divo/extra"
printf 'add_library(qj_extra INTERFACE)\ntarget_include_directories(qj_extra INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})\n' \
    >"$copy/extra/CMakeLists.txt"
expect_fault "an include root of no layer" "$copy" "include root extra/ belongs to no layer"

# No tree at all.
mkdir -p "$work/empty"
expect_fault "an empty tree" "$work/empty" "no include root found"

if [[ $failures -gt 0 ]]; then
    echo "$failures cases failed"
    exit 1
fi

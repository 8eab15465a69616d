#!/usr/bin/env bash
# Installs a build into a temporary prefix and builds the outside programs against it twice, through
# find_package(qj_divo) and through pkg-config: one with the chart library alone (no cairo on any
# path), which must record a chart, one with the cairo device, which must draw a PNG file, and one
# with the figure files library, which must write a figure as PNG and SVG, one with the CSV
# reader, which must read a table back as it wrote it, and one with the view logic, which must save
# a zoomed view as PNG.
# Usage: run_packaging_test.sh <build dir> <this folder> <work dir> <c++ compiler> [extra compile flags]
set -euo pipefail

build_dir=$1
source_dir=$2
work_dir=$3
cxx=$4
extra_flags=${5:-}

rm -rf "$work_dir"
mkdir -p "$work_dir"
prefix="$work_dir/prefix"

cmake --install "$build_dir" --prefix "$prefix" > "$work_dir/install.log"

# Every installed header compiles on its own against the installed tree (with the flags of the
# libraries it belongs to), so none needs a header that was left out.
header_flags=""
for package in cairo gtk4 Qt6Gui Qt6Widgets; do
    if pkg-config --exists "$package"; then
        header_flags="$header_flags $(pkg-config --cflags "$package")"
    fi
done
while IFS= read -r header; do
    # shellcheck disable=SC2086
    if ! echo "#include \"${header#"$prefix/include/"}\"" |
        "$cxx" -std=c++20 -fPIC -fsyntax-only -x c++ -I"$prefix/include" $header_flags - 2> "$work_dir/header.log"; then
        echo "the installed header $header does not compile on its own:" >&2
        cat "$work_dir/header.log" >&2
        exit 1
    fi
done < <(find "$prefix/include" -name '*.h')
echo "every installed header compiles on its own"

# Only the installed tree may be used: neither the sources nor the build tree are on any path.
expect_png() {
    local file=$1
    if [ ! -s "$file" ] || [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        echo "not a PNG file: $file" >&2
        exit 1
    fi
    echo "drew $file"
}

expect_svg() {
    local file=$1
    if [ ! -s "$file" ] || ! grep -q "<svg" "$file"; then
        echo "not an SVG file: $file" >&2
        exit 1
    fi
    echo "drew $file"
}

cmake -S "$source_dir" -B "$work_dir/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="$extra_flags" -DCMAKE_EXE_LINKER_FLAGS="$extra_flags" > "$work_dir/cmake-configure.log"
cmake --build "$work_dir/cmake-build" > "$work_dir/cmake-build.log"
"$work_dir/cmake-build/record_chart"
"$work_dir/cmake-build/draw_chart" "$work_dir/through-cmake.png"
expect_png "$work_dir/through-cmake.png"
"$work_dir/cmake-build/write_figure" "$work_dir/figure-through-cmake"
expect_png "$work_dir/figure-through-cmake.png"
expect_svg "$work_dir/figure-through-cmake.svg"
"$work_dir/cmake-build/read_csv" "$work_dir/through-cmake.csv"
"$work_dir/cmake-build/save_view" "$work_dir/view-through-cmake.png"
expect_png "$work_dir/view-through-cmake.png"

pc_file=$(find "$prefix" -name qj_divo.pc -print -quit)
[ -n "$pc_file" ] || { echo "qj_divo.pc was not installed" >&2; exit 1; }
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$pc_file")
libdir=$(pkg-config --variable=libdir qj_divo)
if pkg-config --cflags qj_divo | grep -q cairo; then
    echo "qj_divo.pc names cairo: $(pkg-config --cflags qj_divo)" >&2
    exit 1
fi
# Programs find the libraries of a custom prefix through their rpath, as the README says.
# shellcheck disable=SC2046,SC2086
"$cxx" $extra_flags "$source_dir/record_chart.cpp" $(pkg-config --cflags --libs qj_divo) -Wl,-rpath,"$libdir" \
    -o "$work_dir/record_chart_pc"
"$work_dir/record_chart_pc"
# shellcheck disable=SC2046,SC2086
"$cxx" $extra_flags "$source_dir/draw_chart.cpp" $(pkg-config --cflags --libs qj_divo-cairo) -Wl,-rpath,"$libdir" \
    -o "$work_dir/draw_chart_pc"
"$work_dir/draw_chart_pc" "$work_dir/through-pkg-config.png"
expect_png "$work_dir/through-pkg-config.png"
# shellcheck disable=SC2046,SC2086
"$cxx" $extra_flags "$source_dir/write_figure.cpp" $(pkg-config --cflags --libs qj_divo-figure-files) \
    -Wl,-rpath,"$libdir" -o "$work_dir/write_figure_pc"
"$work_dir/write_figure_pc" "$work_dir/figure-through-pkg-config"
expect_png "$work_dir/figure-through-pkg-config.png"
expect_svg "$work_dir/figure-through-pkg-config.svg"
# shellcheck disable=SC2046,SC2086
"$cxx" $extra_flags "$source_dir/read_csv.cpp" $(pkg-config --cflags --libs qj_divo-csv) -Wl,-rpath,"$libdir" \
    -o "$work_dir/read_csv_pc"
"$work_dir/read_csv_pc" "$work_dir/through-pkg-config.csv"
# shellcheck disable=SC2046,SC2086
"$cxx" $extra_flags "$source_dir/save_view.cpp" $(pkg-config --cflags --libs qj_divo-view) -Wl,-rpath,"$libdir" \
    -o "$work_dir/save_view_pc"
"$work_dir/save_view_pc" "$work_dir/view-through-pkg-config.png"
expect_png "$work_dir/view-through-pkg-config.png"
# Only the reader's own header is installed: its parts and the tools' streaming reading are not.
csv_headers=$(find "$prefix/include/qj_divo/csv" -type f -printf '%f\n')
[ "$csv_headers" = "qj_csv.h" ] || { echo "installed CSV headers: $csv_headers" >&2; exit 1; }

# The README's first example, built and run by the README's own command beside it, in a home of its
# own whose qj folder is the installed prefix. g++ stands for the compiler under test.
readme=$source_dir/../../README.md
readme_dir=$work_dir/readme
mkdir -p "$readme_dir/home"
ln -s "$prefix" "$readme_dir/home/qj"
awk '/^```cpp$/ {inside = 1; next} inside && /^```$/ {exit} inside {print}' "$readme" \
    > "$readme_dir/sales.cpp"
awk '/^```cpp$/ {cpp = 1} cpp && /^```sh$/ {inside = 1; next} inside && /^```$/ {exit} inside {print}' \
    "$readme" > "$readme_dir/command.sh"
grep -q 'pkg-config' "$readme_dir/command.sh" || { echo "the README has no build command after its example" >&2; exit 1; }
(
    cd "$readme_dir"
    export HOME=$readme_dir/home
    unset PKG_CONFIG_PATH
    # shellcheck disable=SC2086
    g++() { "$cxx" $extra_flags "$@"; }
    export -f g++
    export cxx extra_flags
    bash -euo pipefail command.sh
)
expect_png "$readme_dir/sales.png"
expect_svg "$readme_dir/sales.svg"
[ "$(head -c 5 "$readme_dir/sales.pdf")" = "%PDF-" ] || { echo "the README's example wrote no PDF" >&2; exit 1; }

# The README's CSV example likewise, on a table of dates, regions and sales.
csv_dir=$work_dir/readme-csv
mkdir -p "$csv_dir"
section='/^## Reading CSV files in a program/'
awk "$section"' {found = 1} found && /^```cpp$/ {inside = 1; next} inside && /^```$/ {exit} inside {print}' \
    "$readme" > "$csv_dir/read_sales.cpp"
awk "$section"' {found = 1} found && /^```sh$/ {inside = 1; next} inside && /^```$/ {exit} inside {print}' \
    "$readme" > "$csv_dir/command.sh"
grep -q 'QJ_ReadCsv' "$csv_dir/read_sales.cpp" || { echo "the README has no CSV example" >&2; exit 1; }
printf 'date,region,sales\n2024-03-05,north,10\n2024-03-06,south,12\n2024-03-07,north,\n' > "$csv_dir/sales.csv"
(
    cd "$csv_dir"
    export HOME=$readme_dir/home
    unset PKG_CONFIG_PATH
    # shellcheck disable=SC2086
    g++() { "$cxx" $extra_flags "$@"; }
    export -f g++
    export cxx extra_flags
    bash -euo pipefail command.sh > output.txt
)
[ "$(cat "$csv_dir/output.txt")" = "3 columns, 3 rows, 2 regions, by date" ] ||
    { echo "the README's CSV example printed: $(cat "$csv_dir/output.txt")" >&2; exit 1; }
echo "the README's CSV example read its table"

# The GTK widget, where it was built: the example application builds against the installed
# package both ways, and the installed viewer runs.
if [ -f "$(dirname "$pc_file")/qj_divo-gtk.pc" ]; then
    example_dir="$source_dir/../../examples/gtk"
    cmake -S "$example_dir" -B "$work_dir/gtk-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_CXX_FLAGS="$extra_flags" -DCMAKE_EXE_LINKER_FLAGS="$extra_flags" > "$work_dir/gtk-configure.log"
    cmake --build "$work_dir/gtk-build" > "$work_dir/gtk-build.log"
    [ -x "$work_dir/gtk-build/figure_window" ] || { echo "the GTK example did not build" >&2; exit 1; }
    # shellcheck disable=SC2046,SC2086
    "$cxx" -std=c++20 $extra_flags "$example_dir/figure_window.cpp" $(pkg-config --cflags --libs qj_divo-gtk) \
        -Wl,-rpath,"$libdir" -o "$work_dir/figure_window_pc"
    "$prefix/bin/qj_view" --help | grep -q "usage: qj_view" || { echo "the installed qj_view does not run" >&2; exit 1; }
    echo "built the GTK example through CMake and pkg-config; the installed qj_view runs"
fi

# The Qt device and figure widget, where they were built: the example widgets build against the
# installed package both ways and render their pictures on the offscreen platform.
if [ -f "$(dirname "$pc_file")/qj_divo-qt.pc" ]; then
    example_dir="$source_dir/../../examples/qt_chart"
    cmake -S "$example_dir" -B "$work_dir/qt-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_CXX_FLAGS="$extra_flags" -DCMAKE_EXE_LINKER_FLAGS="$extra_flags" > "$work_dir/qt-configure.log"
    cmake --build "$work_dir/qt-build" > "$work_dir/qt-build.log"
    QT_QPA_PLATFORM=offscreen "$work_dir/qt-build/qt_chart" --screenshot "$work_dir/qt-through-cmake.png"
    expect_png "$work_dir/qt-through-cmake.png"
    QT_QPA_PLATFORM=offscreen "$work_dir/qt-build/qt_chart" --figure --screenshot "$work_dir/qt-figure-through-cmake.png"
    expect_png "$work_dir/qt-figure-through-cmake.png"
    QT_QPA_PLATFORM=offscreen "$work_dir/qt-build/qt_chart" --view --screenshot "$work_dir/qt-view-through-cmake.png"
    expect_png "$work_dir/qt-view-through-cmake.png"
    # shellcheck disable=SC2046,SC2086
    "$cxx" -std=c++20 -fPIC $extra_flags "$example_dir/main.cpp" "$example_dir/chart_widget.cpp" \
        "$example_dir/figure_widget.cpp" "$example_dir/view_window.cpp" \
        $(pkg-config --cflags --libs qj_divo-qt Qt6Widgets) -Wl,-rpath,"$libdir" -o "$work_dir/qt_chart_pc"
    QT_QPA_PLATFORM=offscreen "$work_dir/qt_chart_pc" --screenshot "$work_dir/qt-through-pkg-config.png"
    expect_png "$work_dir/qt-through-pkg-config.png"
    QT_QPA_PLATFORM=offscreen "$work_dir/qt_chart_pc" --view --screenshot "$work_dir/qt-view-through-pkg-config.png"
    expect_png "$work_dir/qt-view-through-pkg-config.png"
    echo "built the Qt example through CMake and pkg-config; both draw"
fi

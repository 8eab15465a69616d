#!/usr/bin/env bash
# Runs every benchmark of `make bench` on a Release build with benchmarks (default build-bench):
# installs the tools we compare with, then measures and prints the table (bench/run_bench.py).
# Further arguments go to run_bench.py (for example --repetitions 3).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-bench}"
[ $# -gt 0 ] && shift

# Not dependencies of the library: only the comparison needs them. PLplot's and QCustomPlot's
# programs are built with the benchmarks (bench/CMakeLists.txt), so make bench installs their
# packages before configuring.
"$root/scripts/install-deps.sh" gnuplot-nox python3-matplotlib python3-numpy libplplot-dev plplot-driver-cairo \
    libqcustomplot-dev libqcustomplot2.1-qt6 valgrind time

exec /usr/bin/python3 "$root/bench/run_bench.py" --build "$build" "$@"

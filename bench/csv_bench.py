"""The command-line benchmark of `make bench`: a CSV of rows x = 0..N-1, y a random walk at full
precision, drawn as an 800 x 600 line PNG by qj_plot, by gnuplot (pngcairo, `with lines`) and by
matplotlib reading it with numpy (np.loadtxt and np.genfromtxt; the faster counts). Whole processes,
reading the CSV included; medians of the runs. Then qj_plot alone on 10^7 rows, for its peak memory
against the bound of 16 bytes per point plus a constant (the peak of a 3-row table).

Called by run_bench.py, which passes its run_measured(command, log_path) -> (ms, peak KiB, output);
also runs alone (main below).
"""
import os
import statistics
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"

ROWS = 10**6
LARGE_ROWS = 10**7
TOOLS = ["qj_plot", "gnuplot", "matplotlib-loadtxt", "matplotlib-genfromtxt"]
GNUPLOT_SPEEDUP_TARGET = 5.0
MATPLOTLIB_SPEEDUP_TARGET = 10.0
# What "a small constant" above the 16 bytes per point may be, in MiB.
MEMORY_CONSTANT_MIB = 32.0


def command(tool, build, data, png):
    if tool == "qj_plot":
        return [os.path.join(build, "tools", "qj_plot", "qj_plot"), data, "-o", png]
    if tool == "gnuplot":
        return ["gnuplot", "-e", "datafile='%s'; outfile='%s'" % (data, png), os.path.join(HERE, "e2e_csv_gnuplot.gp")]
    reader = tool.split("-", 1)[1]
    return [SYSTEM_PYTHON, os.path.join(HERE, "e2e_csv_matplotlib.py"), reader, data, png]


def write_table(build, rows, path):
    if not os.path.exists(path):
        subprocess.run([os.path.join(build, "bench", "qj_bench_csv_data"), str(rows), path], check=True)


def run_csv_benchmark(build, out, repetitions, run_measured):
    """Measures and returns (markdown lines of the section, markdown lines of its targets)."""
    data_dir = os.path.join(out, "data")
    logs = os.path.join(out, "logs")
    os.makedirs(data_dir, exist_ok=True)
    os.makedirs(logs, exist_ok=True)
    table = os.path.join(data_dir, "walk-1e6.csv")
    large = os.path.join(data_dir, "walk-1e7.csv")
    tiny = os.path.join(data_dir, "walk-3.csv")
    write_table(build, ROWS, table)
    write_table(build, LARGE_ROWS, large)
    write_table(build, 3, tiny)

    def measure(tool, data, name):
        png = os.path.join(out, "csv-%s-%s.png" % (name, tool))
        ms, peak_kib, _ = run_measured(command(tool, build, data, png), os.path.join(logs, "csv-%s-%s.log" % (name, tool)))
        return ms, peak_kib

    for tool in TOOLS:  # warm caches
        measure(tool, table, "1e6")
    runs = {tool: [] for tool in TOOLS}
    for _ in range(repetitions):
        for tool in TOOLS:
            runs[tool].append(measure(tool, table, "1e6"))
    median = {tool: (statistics.median(r[0] for r in runs[tool]), statistics.median(r[1] for r in runs[tool]))
              for tool in TOOLS}
    large_runs = [measure("qj_plot", large, "1e7") for _ in range(3)]
    large_ms = statistics.median(r[0] for r in large_runs)
    large_peak_mib = max(r[1] for r in large_runs) / 1024
    base_peak_mib = max(measure("qj_plot", tiny, "3")[1] for _ in range(3)) / 1024
    data_mib = 16.0 * LARGE_ROWS / 2**20
    above_mib = large_peak_mib - base_peak_mib - data_mib

    ours = median["qj_plot"][0]
    matplotlib_tool = min(["matplotlib-loadtxt", "matplotlib-genfromtxt"], key=lambda tool: median[tool][0])
    over_gnuplot = median["gnuplot"][0] / ours
    over_matplotlib = median[matplotlib_tool][0] / ours

    section = [
        "## The command-line tool: a CSV of 10^6 rows to a line PNG",
        "",
        "`qj_plot walk-1e6.csv -o out.png` against gnuplot (`set datafile separator ','`, `with lines`, pngcairo) "
        "and matplotlib reading the CSV with numpy (np.loadtxt, np.genfromtxt), 800 x 600 PNG. Whole process "
        "from start to exit, reading the %.1f MB CSV included; medians of %d runs after a warm-up run."
        % (os.path.getsize(table) / 1e6, repetitions),
        "",
        "| tool | whole process ms | peak MiB | qj_plot faster by |",
        "|---|---|---|---|",
    ]
    for tool in TOOLS:
        ms, peak = median[tool]
        section.append("| %s | %.1f | %.1f | %s |" % (tool, ms, peak / 1024, "" if tool == "qj_plot" else
                                                      "%.1fx" % (ms / ours)))
    section += [
        "",
        "10^7 rows (%.0f MB): qj_plot takes %.0f ms and at most %.1f MiB; a 3-row table takes %.1f MiB, so the "
        "10^7 points cost %.1f MiB above that: %.1f bytes per point (16 bytes per point is %.1f MiB)."
        % (os.path.getsize(large) / 1e6, large_ms, large_peak_mib, base_peak_mib, large_peak_mib - base_peak_mib,
           (large_peak_mib - base_peak_mib) * 2**20 / LARGE_ROWS, data_mib),
        "",
    ]
    targets = [
        "| qj_plot 10^6-row CSV: %.0fx faster than gnuplot (whole process) | %.2fx | %s |"
        % (GNUPLOT_SPEEDUP_TARGET, over_gnuplot, "yes" if over_gnuplot >= GNUPLOT_SPEEDUP_TARGET else "**no**"),
        "| qj_plot 10^6-row CSV: %.0fx faster than matplotlib with numpy (%s, the faster reader) | %.2fx | %s |"
        % (MATPLOTLIB_SPEEDUP_TARGET, matplotlib_tool.split("-")[1], over_matplotlib,
           "yes" if over_matplotlib >= MATPLOTLIB_SPEEDUP_TARGET else "**no**"),
        "| qj_plot 10^7 rows: peak memory within 16 bytes per point + %.0f MiB above a 3-row table | %+.1f MiB "
        "above the data | %s |" % (MEMORY_CONSTANT_MIB, above_mib, "yes" if above_mib <= MEMORY_CONSTANT_MIB else "**no**"),
    ]
    return section, targets


def main():
    """Runs this benchmark alone: python3 bench/csv_bench.py [--build build-bench] [--repetitions 5]."""
    import argparse

    import run_bench

    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build-bench"))
    parser.add_argument("--out", default=os.path.join(HERE, "out"))
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    section, targets = run_csv_benchmark(os.path.abspath(args.build), os.path.abspath(args.out), args.repetitions,
                                         run_bench.run_measured)
    print("\n".join(section + ["| target | measured | met |", "|---|---|---|"] + targets))


if __name__ == "__main__":
    main()

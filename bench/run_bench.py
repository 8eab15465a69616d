#!/usr/bin/env python3
"""Runs every benchmark of `make bench` in one go and prints the results table.

1. The library's own cost: qj_library_bench (Google Benchmark, medians of repetitions).
2. The end-to-end workloads, each drawn by QJ_divo (through QJ_Chart antialiased as the other tools
   draw, aliased, and with cairo's own PNG writer for the small charts; and through QJ_Figure at its
   default style), gnuplot (pngcairo), matplotlib (Agg), PLplot (pngcairo) and QCustomPlot (Qt 6,
   offscreen), several times in turn. For every run it takes the time inside the process
   (drawing and writing the PNG, as each program reports it), the time of the whole process and
   its peak resident memory (GNU time's %M: the child's own), and reports the medians; for our program also its phases.
3. The top entries of a profile of this build for line-1e6 (bench/profile.sh, callgrind), and with
   --profile-before FILE those of that profile (profile.sh output of an earlier build) before them.
4. The text benchmark (qj_text_bench: the first text of a process, the cost per label) and, where
   GTK 4 was found, the viewer's frames (qj_view_frame_bench).
5. The frames of a live series (qj_live_bench: 10^4 to 10^8 points, with and without a producer).

The table goes to standard output and, with the machine it ran on, to bench/RESULTS.md. Pictures,
data and raw numbers go to bench/out/. Uses the standard library only; matplotlib runs under
Debian's /usr/bin/python3, where its package is installed.
"""
import argparse
import datetime
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import time

import csv_bench

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SYSTEM_PYTHON = "/usr/bin/python3"

# Workload name -> kind of chart, as bench/workloads.cpp names them.
WORKLOADS = [
    ("line-1e3", "line"),
    ("line-1e4", "line"),
    ("line-1e5", "line"),
    ("line-1e6", "line"),
    ("scatter-100k", "scatter"),
    ("bars-3x200", "bars"),
    ("stacked-3x200", "stacked"),
    ("line-1e7", "line"),
    ("bars-floor", "floor"),
]
OURS = "qj"
OURS_ALIASED = "qj-aliased"
OURS_CAIRO_PNG = "qj-cairo-png"
OURS_FIGURE = "qj-figure"
OUR_TOOLS = (OURS, OURS_ALIASED, OURS_CAIRO_PNG, OURS_FIGURE)
# The targets set before QCustomPlot joined the comparison keep comparing with these three; the
# figure's targets, the tables and the pictures take every other tool.
EARLIER_OTHERS = ["gnuplot", "matplotlib", "plplot"]
OTHERS = EARLIER_OTHERS + ["qcustomplot"]
TOOLS = list(OUR_TOOLS) + OTHERS
# Workloads the whole table runs, and where a tool sits out: the floor (the small charts' axes
# without bars) is ours alone; gnuplot takes seconds and gigabytes at ten million points; cairo's
# PNG writer is compared on the small charts, where the PNG is a large part of the time.
SMALL_CHARTS = ("bars-3x200", "stacked-3x200", "bars-floor")
# The small charts are mostly the start of fonts, whose time varies from run to run by more than
# their bars take: they are run this many times as often, so that their medians, and the ratio to
# the floor, hold still from one make bench to the next.
SMALL_CHART_RUN_FACTOR = 4
LINE_SCALING = ["line-1e3", "line-1e4", "line-1e5", "line-1e6", "line-1e7"]


def runs_on(tool, workload):
    if workload == "bars-floor":
        return tool in OUR_TOOLS
    if tool == OURS_CAIRO_PNG:
        return workload in SMALL_CHARTS
    if tool == "gnuplot":
        return workload != "line-1e7"
    return True


def others_on(workload, others=OTHERS):
    return [tool for tool in others if runs_on(tool, workload)]

# Speed-up over the fastest other tool that each workload aims at, and the other targets.
SPEEDUP_TARGETS = {"line-1e6": 8.0, "scatter-100k": 5.0, "bars-3x200": 2.5, "stacked-3x200": 2.5}
LINE_1E7_MATPLOTLIB_TARGET = 8.0
LINE_1E7_PEAK_ABOVE_DATA_MIB = 16.0
LINE_1E7_DATA_MIB = 2 * 10_000_000 * 8 / 2**20
FLOOR_RATIO_TARGET = 1.3
LINE_PEAK_MIB_TARGET = 48.0
# The figure against the chart on every workload, and against the fastest other tool (QCustomPlot
# included) where it aims at a speed-up.
FIGURE_CHART_RATIO_TARGET = 1.25
FIGURE_SPEEDUP_TARGETS = {"line-1e6": 3.0, "line-1e7": 4.0, "scatter-100k": 4.0, "bars-3x200": 2.0}
FIGURE_LINE_1E7_PEAK_ABOVE_DATA_MIB = 24.0
PLOT_LINE_NS_TARGET = 8.0
PLOT_MARKERS_NS_TARGET = 15.0
NUMERIC_AXIS_NS_TARGET = 2000.0
SVG_MARKERS_BYTES_TARGET = 3 * 10**6
SVG_MARKERS_MS_TARGET = 200.0

TIME_LINE = re.compile(r"^QJ_TIME_MS ([0-9.]+)$", re.MULTILINE)
PHASES_LINE = re.compile(r"^QJ_PHASES_MS output=([0-9.]+) draw=([0-9.]+) png=([0-9.]+)$", re.MULTILINE)


class Run:
    def __init__(self, inside_ms, whole_ms, peak_kib, phases=None):
        self.inside_ms = inside_ms
        self.whole_ms = whole_ms
        self.peak_kib = peak_kib
        # Our program's output, draw and PNG phases in ms, or None.
        self.phases = phases


# GNU time, a small program that forks and execs the command and reads its peak resident memory
# from wait4. Python's own fork (or vfork) would count the Python parent's memory from before exec
# into the child's peak.
GNU_TIME = "/usr/bin/time"


def run_measured(command, log_path):
    """Runs command with its output in log_path; returns (whole-process ms, peak KiB, output)."""
    peak_path = log_path + ".peak"
    with open(log_path, "w+b") as log:
        start = time.perf_counter()
        process = subprocess.run([GNU_TIME, "-f", "%M", "-o", peak_path] + list(command), stdout=log,
                                 stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, check=False)
        whole_ms = (time.perf_counter() - start) * 1000
        log.seek(0)
        output = log.read().decode(errors="replace")
    if process.returncode != 0:
        raise RuntimeError("%s failed (%d):\n%s" % (" ".join(command), process.returncode, output))
    with open(peak_path) as peak:
        peak_kib = int(peak.read().split()[-1])
    os.remove(peak_path)
    return whole_ms, peak_kib, output


def command_for(tool, build, workload, kind, data_path, png_path):
    e2e = os.path.join(build, "bench", "qj_e2e")
    if tool == OURS:
        return [e2e, workload, png_path]
    if tool == OURS_ALIASED:
        return [e2e, workload, png_path, "--aliased"]
    if tool == OURS_CAIRO_PNG:
        return [e2e, workload, png_path, "--cairo-png"]
    if tool == OURS_FIGURE:
        return [e2e, workload, png_path, "--figure"]
    if tool == "plplot":
        return [os.path.join(build, "bench", "qj_e2e_plplot"), kind, data_path, png_path]
    if tool == "qcustomplot":
        return [os.path.join(build, "bench", "qj_e2e_qcustomplot"), kind, data_path, png_path]
    if tool == "gnuplot":
        return ["gnuplot", "-e", "kind='%s'; datafile='%s'; outfile='%s'" % (kind, data_path, png_path),
                os.path.join(HERE, "e2e_gnuplot.gp")]
    return [SYSTEM_PYTHON, os.path.join(HERE, "e2e_matplotlib.py"), kind, data_path, png_path]


def measure_once(tool, build, workload, kind, out):
    data_path = os.path.join(out, "data", workload + ".bin")
    png_path = os.path.join(out, "%s-%s.png" % (workload, tool))
    log_path = os.path.join(out, "logs", "%s-%s.log" % (workload, tool))
    whole_ms, peak_kib, output = run_measured(command_for(tool, build, workload, kind, data_path, png_path),
                                              log_path)
    found = TIME_LINE.search(output)
    if not found:
        raise RuntimeError("%s on %s printed no QJ_TIME_MS line:\n%s" % (tool, workload, output))
    phases = PHASES_LINE.search(output)
    return Run(float(found.group(1)), whole_ms, peak_kib,
               [float(phases.group(i)) for i in (1, 2, 3)] if phases else None)


def run_end_to_end(build, out, repetitions):
    os.makedirs(os.path.join(out, "data"), exist_ok=True)
    os.makedirs(os.path.join(out, "logs"), exist_ok=True)
    for workload, _ in WORKLOADS:
        subprocess.run([os.path.join(build, "bench", "qj_bench_data"), workload,
                        os.path.join(out, "data", workload + ".bin")], check=True)
    # One unmeasured run of each tool: caches of fonts, libraries and files are warm afterwards.
    for tool in TOOLS:
        for workload, kind in WORKLOADS:
            if runs_on(tool, workload):
                measure_once(tool, build, workload, kind, out)
    runs = {(workload, tool): [] for workload, _ in WORKLOADS for tool in TOOLS if runs_on(tool, workload)}
    # Repetitions go round all workloads and tools, so a passing load on the machine is shared out.
    for _ in range(repetitions):
        for workload, kind in WORKLOADS:
            for _ in range(SMALL_CHART_RUN_FACTOR if workload in SMALL_CHARTS else 1):
                for tool in TOOLS:
                    if runs_on(tool, workload):
                        runs[(workload, tool)].append(measure_once(tool, build, workload, kind, out))
    return runs


def median_run(runs):
    phases = None
    if all(r.phases for r in runs):
        phases = [statistics.median(r.phases[i] for r in runs) for i in range(3)]
    return Run(statistics.median(r.inside_ms for r in runs), statistics.median(r.whole_ms for r in runs),
               statistics.median(r.peak_kib for r in runs), phases)


def run_google_bench(build, out, program, repetitions):
    json_path = os.path.join(out, program + ".json")
    subprocess.run([os.path.join(build, "bench", program), "--benchmark_min_time=0.2",
                    "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true",
                    "--benchmark_format=console", "--benchmark_out_format=json", "--benchmark_out=" + json_path],
                   check=True, stdout=subprocess.DEVNULL)
    with open(json_path) as results:
        benchmarks = json.load(results)["benchmarks"]
    rows = []
    for entry in benchmarks:
        if entry.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
        per_point = entry.get("time/point")
        rows.append({"name": entry["run_name"], "label": entry.get("label", ""), "ns": entry["real_time"] * scale,
                     "ns_per_point": per_point * 1e9 if per_point is not None else None,
                     "items_per_second": entry.get("items_per_second")})
    return rows


def format_ms(value):
    return "%.1f" % value if value >= 10 else "%.2f" % value


def end_to_end_table(medians):
    lines = ["| workload | tool | in-process ms | whole process ms | peak MiB | speed-up over the fastest other "
             "(in-process, whole) |", "|---|---|---|---|---|---|"]
    for workload, _ in WORKLOADS:
        others = others_on(workload)
        for tool in TOOLS:
            if not runs_on(tool, workload):
                continue
            m = medians[(workload, tool)]
            speedup = ""
            if tool in OUR_TOOLS and others:
                fastest, fastest_run = fastest_other(medians, workload, lambda run: run.inside_ms)
                fastest_whole, fastest_whole_run = fastest_other(medians, workload, lambda run: run.whole_ms)
                speedup = "%.2fx (%s), %.2fx (%s)" % (fastest_run.inside_ms / m.inside_ms, fastest,
                                                      fastest_whole_run.whole_ms / m.whole_ms, fastest_whole)
            lines.append("| %s | %s | %s | %s | %.1f | %s |" % (workload, tool, format_ms(m.inside_ms),
                                                                format_ms(m.whole_ms), m.peak_kib / 1024, speedup))
    return "\n".join(lines)


def fastest_other(medians, workload, measure):
    """The other tool (QCustomPlot included) fastest on the workload by measure(run), and its run."""
    tool = min(others_on(workload), key=lambda other: measure(medians[(workload, other)]))
    return tool, medians[(workload, tool)]


def figure_table(medians):
    """The figure beside the chart on every workload, and the figure against the fastest other tool."""
    lines = ["| workload | chart in-process ms | figure in-process ms | figure / chart | chart peak MiB | "
             "figure peak MiB | figure speed-up over the fastest other (in-process, whole) |",
             "|---|---|---|---|---|---|---|"]
    for workload, _ in WORKLOADS:
        chart = medians[(workload, OURS)]
        figure = medians[(workload, OURS_FIGURE)]
        speedup = ""
        if others_on(workload):
            fastest, fastest_run = fastest_other(medians, workload, lambda run: run.inside_ms)
            fastest_whole, fastest_whole_run = fastest_other(medians, workload, lambda run: run.whole_ms)
            speedup = "%.2fx (%s), %.2fx (%s)" % (fastest_run.inside_ms / figure.inside_ms, fastest,
                                                  fastest_whole_run.whole_ms / figure.whole_ms, fastest_whole)
        lines.append("| %s | %s | %s | %.2f | %.1f | %.1f | %s |" % (
            workload, format_ms(chart.inside_ms), format_ms(figure.inside_ms), figure.inside_ms / chart.inside_ms,
            chart.peak_kib / 1024, figure.peak_kib / 1024, speedup))
    return "\n".join(lines)


def figure_target_lines(medians):
    """The figure's targets: within a ratio of the chart on every workload, its speed-ups over the
    fastest other tool (QCustomPlot included) and its peak memory at ten million points."""
    lines = ""

    def add(text, measured, met):
        nonlocal lines
        lines += "\n| %s | %s | %s |" % (text, measured, "yes" if met else "**no**")

    for workload, _ in WORKLOADS:
        ratio = medians[(workload, OURS_FIGURE)].inside_ms / medians[(workload, OURS)].inside_ms
        add("%s: the figure within %.2fx of the chart (in-process)" % (workload, FIGURE_CHART_RATIO_TARGET),
            "%.2fx" % ratio, ratio <= FIGURE_CHART_RATIO_TARGET)
    for workload, goal in FIGURE_SPEEDUP_TARGETS.items():
        fastest, fastest_run = fastest_other(medians, workload, lambda run: run.inside_ms)
        speedup = fastest_run.inside_ms / medians[(workload, OURS_FIGURE)].inside_ms
        add("%s: the figure %.0fx faster than the fastest other tool, QCustomPlot included (in-process)"
            % (workload, goal), "%.2fx (%s)" % (speedup, fastest), speedup >= goal)
    above = medians[("line-1e7", OURS_FIGURE)].peak_kib / 1024 - LINE_1E7_DATA_MIB
    add("line-1e7: the figure's peak memory at most the data (%.1f MiB) + %.0f MiB"
        % (LINE_1E7_DATA_MIB, FIGURE_LINE_1E7_PEAK_ABOVE_DATA_MIB), "data + %.1f MiB" % above,
        above <= FIGURE_LINE_1E7_PEAK_ABOVE_DATA_MIB)
    return lines


def google_bench_table(rows, per_point_column):
    header = "| benchmark | case | median time |" + (" ns per point |" if per_point_column else "")
    lines = [header, "|---|---|---|" + ("---|" if per_point_column else "")]
    for row in rows:
        time_text = "%.0f ns" % row["ns"] if row["ns"] < 1e5 else "%.2f ms" % (row["ns"] / 1e6)
        line = "| %s | %s | %s |" % (row["name"], row["label"], time_text)
        if per_point_column:
            line += " %s |" % ("%.1f" % row["ns_per_point"] if row["ns_per_point"] is not None else "")
        lines.append(line)
    return "\n".join(lines)


def library_value(rows, name, key):
    for row in rows:
        if row["name"] == name:
            return row[key]
    return None


def targets_table(medians, library_rows, svg):
    lines = ["| target | measured | met |", "|---|---|---|"]

    def add(text, measured, met):
        lines.append("| %s | %s | %s |" % (text, measured, "yes" if met else "**no**"))

    for workload, goal in SPEEDUP_TARGETS.items():
        fastest = min(medians[(workload, tool)].inside_ms for tool in others_on(workload, EARLIER_OTHERS))
        speedup = fastest / medians[(workload, OURS)].inside_ms
        add("%s: %.1fx faster than the fastest other tool (in-process)" % (workload, goal), "%.2fx" % speedup,
            speedup >= goal)
    speedup = medians[("line-1e7", "matplotlib")].inside_ms / medians[("line-1e7", OURS)].inside_ms
    add("line-1e7: %.0fx faster than matplotlib (in-process)" % LINE_1E7_MATPLOTLIB_TARGET, "%.2fx" % speedup,
        speedup >= LINE_1E7_MATPLOTLIB_TARGET)
    above = medians[("line-1e7", OURS)].peak_kib / 1024 - LINE_1E7_DATA_MIB
    add("line-1e7: peak memory at most the data (%.1f MiB) + %.0f MiB" % (LINE_1E7_DATA_MIB,
                                                                        LINE_1E7_PEAK_ABOVE_DATA_MIB),
        "data + %.1f MiB" % above, above <= LINE_1E7_PEAK_ABOVE_DATA_MIB)
    floor = medians[("bars-floor", OURS)].inside_ms
    for workload in ("bars-3x200", "stacked-3x200"):
        ratio = medians[(workload, OURS)].inside_ms / floor
        add("%s: within %.1fx of its floor (bars-floor, %s ms)" % (workload, FLOOR_RATIO_TARGET, format_ms(floor)),
            "%.2fx" % ratio, ratio <= FLOOR_RATIO_TARGET)
    peak = medians[("line-1e6", OURS)].peak_kib / 1024
    add("line-1e6: peak memory of the whole process < %.0f MiB" % LINE_PEAK_MIB_TARGET, "%.1f MiB" % peak,
        peak < LINE_PEAK_MIB_TARGET)
    per_point = library_value(library_rows, "BM_PlotDataLine/1000000", "ns_per_point")
    add("PlotData of a line series (marker type 0, line connector) on the null device <= %.0f ns per point"
        % PLOT_LINE_NS_TARGET, "%.1f ns" % per_point, per_point <= PLOT_LINE_NS_TARGET)
    per_point = library_value(library_rows, "BM_PlotDataMarkers/100000", "ns_per_point")
    add("PlotData of a series of squares on the null device <= %.0f ns per point" % PLOT_MARKERS_NS_TARGET,
        "%.1f ns" % per_point, per_point <= PLOT_MARKERS_NS_TARGET)
    if svg is not None:
        add("50,000 squares to SVG: at most %.0f MB" % (SVG_MARKERS_BYTES_TARGET / 1e6),
            "%.2f MB" % (svg["bytes"] / 1e6), svg["bytes"] <= SVG_MARKERS_BYTES_TARGET)
        add("50,000 squares to SVG: at most %.0f ms" % SVG_MARKERS_MS_TARGET, "%.1f ms" % svg["ms"],
            svg["ms"] <= SVG_MARKERS_MS_TARGET)
        lines.append("| 50,000 squares to PDF (no target; the reference draws each figure on its own: %.2f MB) | "
                     "%.2f MB, %.0f ms | |" % (svg["pdf_reference_bytes"] / 1e6, svg["pdf_bytes"] / 1e6, svg["pdf_ms"]))
        if svg.get("same_pixels") is not None:
            add("50,000 squares to SVG: the same pixels through rsvg-convert as the per-figure SVG",
                "%d pixels differ" % svg["differing"], svg["same_pixels"])
    axis = library_value(library_rows, "BM_NumericAxisSetup", "ns")
    add("numeric axis setup < %.0f us" % (NUMERIC_AXIS_NS_TARGET / 1000), "%.2f us" % (axis / 1000),
        axis < NUMERIC_AXIS_NS_TARGET)
    return "\n".join(lines)


SCALE_AXIS_NS_TARGET = 20000.0
SCALE_REPETITIONS = 9
GRID_SENTINEL_NS_TARGET = 0.5e9


def scale_axis_rows(scale_rows):
    """The tick-choice benchmarks with their time per axis (items are axes), slowest first."""
    axes = [dict(row, ns_per_axis=1e9 / row["items_per_second"]) for row in scale_rows
            if row["items_per_second"] and not row["name"].startswith("BM_ParseIsoDateTime")]
    return sorted(axes, key=lambda row: -row["ns_per_axis"])


def scale_section(scale_rows):
    if not scale_rows:
        return []
    lines = ["| benchmark | median time per axis |", "|---|---|"]
    for row in scale_axis_rows(scale_rows):
        lines.append("| %s | %.1f us |" % (row["name"], row["ns_per_axis"] / 1000))
    parse = library_value(scale_rows, "BM_ParseIsoDateTime", "items_per_second")
    return [
        "## Tick choice (QJ_ChooseTicks)",
        "",
        "qj_scale_bench (Google Benchmark, medians of %d repetitions): choosing one axis' view, ticks and labels with a measurer "
        "as cheap as a device's cached text extents (7 px a character). BM_OneLinearAxis is one axis a "
        "benchmark (data range and axis length in its name); BM_LinearAxis, BM_LinearLongAxis, BM_LogAxis and "
        "BM_CalendarAxis are averages over their sets of axes. Slowest first." % SCALE_REPETITIONS
        + (" Reading an ISO date-time: %.0f ns." % (1e9 / parse) if parse else ""),
        "",
        "\n".join(lines),
        "",
    ]


def grid_section(grid_rows):
    if not grid_rows:
        return []
    return [
        "## Grids over very many minor ticks",
        "",
        "qj_grid_bench (Google Benchmark, medians): DrawAxes with a dotted grid on a date axis from 2000 to the "
        "31-Dec-9999 sentinel date (about 96,000 monthly minor ticks), and with a dash-dot-dot grid on a "
        "numeric axis at the largest number of minor ticks (65,536), on PNG images at 640 x 400 and "
        "1600 x 1000 and on SVG and PDF documents at 1600 x 1000.",
        "",
        google_bench_table(grid_rows, False),
        "",
    ]


def figure_section(figure_rows):
    if not figure_rows:
        return []
    return [
        "## Figures of millions of rows",
        "",
        "qj_figure_bench (Google Benchmark, medians): QJ_WriteFigure of a random walk at the default line width "
        "(2 px) to PNG, SVG and PDF, and of bars by the million (flat at every x, 3-D over 50 repeated "
        "categories), at 800 x 500.",
        "",
        google_bench_table(figure_rows, False),
        "",
    ]


def live_section(live_rows):
    if not live_rows:
        return []
    return [
        "## Frames of a live series",
        "",
        "qj_live_bench (Google Benchmark, medians): one frame of a QJ_LiveSeries, a snapshot and the reduction of "
        "its whole extent onto 1280 pixel columns through the level-of-detail pyramid (the points QJ_ReduceLine "
        "gives), for 10^4 to 10^8 points, alone and while a producer thread appends 10^6 points a second in "
        "blocks of 1000. The frame's cost follows the columns and the pyramid's depth, not the points.",
        "",
        google_bench_table(live_rows, False),
        "",
    ]


def live_target_lines(live_rows):
    """A frame of 10^8 points costs little more than one of 10^6."""
    small = library_value(live_rows, "BM_LiveFrame/1000000/0/real_time", "ns")
    large = library_value(live_rows, "BM_LiveFrame/100000000/0/real_time", "ns")
    if small is None or large is None:
        return ""
    return "\n| a live frame of 10^8 points within twice one of 10^6 | %.0f us against %.0f us | %s |" % (
        large / 1e3, small / 1e3, "yes" if large <= 2 * small else "**no**")


def scale_and_grid_target_lines(scale_rows, grid_rows):
    """The tick-choice and grid targets, for the benchmarks that ran."""
    lines = ""
    axes = scale_axis_rows(scale_rows)
    if axes:
        slowest = axes[0]
        lines += "\n| tick choice < %.0f us per axis | %.1f us (slowest: %s) | %s |" % (
            SCALE_AXIS_NS_TARGET / 1000, slowest["ns_per_axis"] / 1000, slowest["name"],
            "yes" if slowest["ns_per_axis"] < SCALE_AXIS_NS_TARGET else "**no**")
    sentinel = [row for row in grid_rows
                if row["name"].startswith("BM_DottedGridToSentinelDate/") and "1600 x 1000" in row["label"]]
    if sentinel:
        slowest = max(sentinel, key=lambda row: row["ns"])
        lines += "\n| dotted sentinel grid at 1600x1000 < %.1f s | %.0f ms (slowest: %s) | %s |" % (
            GRID_SENTINEL_NS_TARGET / 1e9, slowest["ns"] / 1e6, slowest["label"],
            "yes" if slowest["ns"] < GRID_SENTINEL_NS_TARGET else "**no**")
    return lines


FRAME_MS_TARGET = 16.0


def frame_target_lines(frame_rows):
    """The viewer's frame target, when the GTK viewer's benchmark was built."""
    frame = library_value(frame_rows, "BM_ViewFrame/1000000/1000/1/real_time", "ns")
    if frame is None:
        return ""
    met = frame / 1e6 <= FRAME_MS_TARGET
    return "\n| one viewer frame of a 10^6-point line at 1280 x 800 <= %.0f ms | %.2f ms (line width 1) | %s |" % (
        FRAME_MS_TARGET, frame / 1e6, "yes" if met else "**no**")


def first_text_target_lines(text_rows):
    """The first text of a process through Pango against the same text through cairo's FreeType fonts."""
    pango = library_value(text_rows, "BM_NewProcessWithFirstText/manual_time", "ns")
    free_type = library_value(text_rows, "BM_NewProcessWithFirstFreeTypeText/manual_time", "ns")
    if pango is None or free_type is None:
        return ""
    return ("\n| the first text of a process through Pango costs no more than through cairo's FreeType fonts "
            "(%.2f ms of processor time) | %.2f ms | %s |" % (free_type / 1e6, pango / 1e6,
                                                              "yes" if pango <= free_type else "**no**"))


def frame_section(frame_rows):
    if not frame_rows:
        return []
    return [
        "## Viewer frames (the GTK widget's drawing)",
        "",
        "BM_ViewFrame: one frame of qj_view's figure scene drawn on a 1280 x 800 image surface as the widget "
        "draws it (the figure's furniture and axes for the visible range, the line cut to the view by binary "
        "search and reduced on the plot's pixel columns, clipped to the plot area). Whole data: the first frame "
        "of a new view; 1 % of x in view: any zoomed frame. Line width 1 is how qj_view draws a line with more "
        "points than pixel columns; 2 is the figure's default.",
        "",
        google_bench_table(frame_rows, False),
        "",
    ]


def qt_device_section(qt_rows):
    """The Qt device against the cairo device: the same workloads drawn by both, side by side."""
    if not qt_rows:
        return []
    times = {}
    for row in qt_rows:
        device = "qt" if row["name"].startswith("BM_QtDraw") else "cairo"
        words = row["label"].split()
        target = words[2] if device == "qt" and len(words) > 2 else ""
        times[(words[0], words[1], device, target)] = row["ns"] / 1e6
    lines = ["| workload | rendering | Qt device, ARGB32 image ms | Qt device, RGB888 image ms | cairo device ms | "
             "cairo / Qt (ARGB32) |", "|---|---|---|---|---|---|"]
    for workload, _ in WORKLOADS:
        for rendering in ("aliased", "antialiased"):
            qt = times.get((workload, rendering, "qt", "ARGB32"))
            qt_painter = times.get((workload, rendering, "qt", "RGB888"))
            cairo = times.get((workload, rendering, "cairo", ""))
            if qt is None or cairo is None:
                continue
            lines.append("| %s | %s | %s | %s | %s | %.2f |" % (
                workload, rendering, format_ms(qt), format_ms(qt_painter) if qt_painter is not None else "",
                format_ms(cairo), cairo / qt))
    return [
        "## The Qt device against the cairo device",
        "",
        "qj_qt_device_bench (Google Benchmark, medians): each workload's 800 x 600 chart drawn through QJ_QtDevice "
        "on a QImage (QPainter, offscreen platform) and through the cairo device on a cairo image surface, "
        "without writing a PNG. The dense lines select their pen again for every point (a compare when it is "
        "unchanged) and become one span per pixel column. On the ARGB32 (premultiplied) image the Qt device "
        "draws through the cairo device over the image's own pixels, so its time is the cairo device's and "
        "that of handing it the image; on the RGB888 image it draws through QPainter, the scatter's square "
        "markers and the bars gathered as boxes of whole pixels in batches for QPainter::drawRects. Above 1 "
        "in the last column: the Qt device is faster.",
        "",
        "\n".join(lines),
        "",
    ]


def first_line(command):
    try:
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        return (result.stdout or result.stderr).strip().splitlines()[0]
    except (OSError, IndexError):
        return "unknown"


def machine_description():
    model = "unknown"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    memory = "unknown"
    with open("/proc/meminfo") as meminfo:
        for line in meminfo:
            if line.startswith("MemTotal"):
                memory = "%.1f GiB" % (int(line.split()[1]) / 1024 / 1024)
                break
    load = "%.2f %.2f %.2f" % os.getloadavg()
    matplotlib = first_line([SYSTEM_PYTHON, "-c", "import matplotlib, numpy; "
                             "print('matplotlib', matplotlib.__version__, 'numpy', numpy.__version__)"])
    qcustomplot = first_line(["dpkg-query", "-W", "-f=QCustomPlot ${Version} (Debian libqcustomplot2.1-qt6)",
                              "libqcustomplot2.1-qt6"])
    qt = first_line(["pkg-config", "--modversion", "Qt6Widgets"])
    return [
        "- date: %s" % datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z"),
        "- CPU: %s, %d cores; memory %s; %s %s" % (model, os.cpu_count(), memory, platform.system(),
                                                    platform.release()),
        "- load average before the run (1, 5, 15 min): %s" % load,
        "- tools: %s; %s; PLplot %s; %s with Qt %s; cairo %s; %s" % (
            first_line(["gnuplot", "--version"]), matplotlib, first_line(["pkg-config", "--modversion", "plplot"]),
            qcustomplot, qt, first_line(["pkg-config", "--modversion", "cairo"]), first_line(["c++", "--version"])),
    ]


def phases_table(medians):
    lines = ["| workload | tool | in-process ms | output ms | draw (fonts start) ms | PNG ms |", "|---|---|---|---|---|---|"]
    for workload, _ in WORKLOADS:
        for tool in (OURS, OURS_ALIASED, OURS_CAIRO_PNG):
            if not runs_on(tool, workload) or medians[(workload, tool)].phases is None:
                continue
            m = medians[(workload, tool)]
            lines.append("| %s | %s | %s | %s | %s | %s |" % ((workload, tool, format_ms(m.inside_ms)) +
                                                           tuple(format_ms(p) for p in m.phases)))
    return "\n".join(lines)


def scaling_table(medians):
    lines = ["| points | qj in-process ms | qj drawing ms | drawing ns per point | qj-aliased in-process ms | "
             "fastest other ms (tool) | speed-up (in-process) |", "|---|---|---|---|---|---|---|"]
    for workload in LINE_SCALING:
        points = int(float(workload.split("-")[1]))
        ours = medians[(workload, OURS)]
        draw = ours.phases[1] if ours.phases else float("nan")
        fastest, fastest_run = fastest_other(medians, workload, lambda run: run.inside_ms)
        other = fastest_run.inside_ms
        lines.append("| %d | %s | %s | %.1f | %s | %s (%s) | %.2fx |" % (
            points, format_ms(ours.inside_ms), format_ms(draw), draw * 1e6 / points,
            format_ms(medians[(workload, OURS_ALIASED)].inside_ms), format_ms(other), fastest, other / ours.inside_ms))
    return "\n".join(lines)


def measure_svg(build, out):
    """The SVG of many markers: size, time, and the pixels through rsvg-convert against the SVG
    drawn a figure at a time (qj_svg_markers prints SVG_BYTES, SVG_MS and writes both files)."""
    program = os.path.join(build, "bench", "qj_svg_markers")
    if not os.path.exists(program):
        return None
    compact = os.path.join(out, "squares-50k.svg")
    reference = os.path.join(out, "squares-50k-reference.svg")
    times = []
    size = 0
    for _ in range(5):
        output = subprocess.run([program, compact, reference], check=True, capture_output=True, text=True).stdout
        times.append(float(re.search(r"SVG_MS ([0-9.]+)", output).group(1)))
        size = int(re.search(r"SVG_BYTES ([0-9]+)", output).group(1))
    result = {"bytes": size, "ms": statistics.median(times), "same_pixels": None, "differing": 0}
    pdf = os.path.join(out, "squares-50k.pdf")
    pdf_reference = os.path.join(out, "squares-50k-reference.pdf")
    output = subprocess.run([program, compact, reference, pdf, pdf_reference], check=True, capture_output=True,
                            text=True).stdout
    result["pdf_bytes"] = int(re.search(r"PDF_BYTES ([0-9]+)", output).group(1))
    result["pdf_ms"] = float(re.search(r"PDF_MS ([0-9.]+)", output).group(1))
    result["pdf_reference_bytes"] = os.path.getsize(pdf_reference)
    compare = os.path.join(build, "bench", "qj_png_compare")
    try:
        pngs = []
        for svg in (compact, reference):
            png = svg[:-4] + ".png"
            subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
            pngs.append(png)
        differing = int(subprocess.run([compare] + pngs, check=True, capture_output=True, text=True).stdout)
        result.update(same_pixels=differing == 0, differing=differing)
    except (OSError, subprocess.CalledProcessError, ValueError):
        pass
    return result


def profile_section(build, before_path):
    """The top exclusive entries of the line-1e6 profile of this build, after those of an earlier
    build's profile.sh output when one is given."""
    after = subprocess.run(["bash", os.path.join(HERE, "profile.sh"), "line-1e6", build], capture_output=True,
                           text=True, check=False).stdout

    def top(text, count=12):
        part = text.split("exclusive cost (instructions) ==")[-1]
        entries = [line.strip()[:150] for line in part.splitlines() if re.match(r"^ *[0-9,]+ \(", line)]
        total = re.search(r"^ *([0-9,]+) \(100.0%\)", text, re.MULTILINE)
        return (total.group(1) if total else "?"), entries[:count]

    profiles = ([("before", open(before_path).read())] if before_path else []) + [("this build", after)]
    lines = []
    for name, text in profiles:
        total, entries = top(text)
        lines += ["", "%s%s (%s instructions in all, data generation included):" % (name[0].upper(), name[1:], total),
                  "", "```"] + entries + ["```"]
    return "\n".join(lines)


def text_section(text_rows):
    if not text_rows:
        return []
    return [
        "## Text on the cairo device (Pango)",
        "",
        "BM_NewProcess*: a new process (forked) makes a 200 x 100 output and draws a line, with or without one "
        "label; the time is the processor time of that process (user and system, all its threads), which the "
        "machine's load does not lengthen: the first text of a process, with the start of fontconfig and Pango; "
        "BM_NewProcessWithFirstFreeTypeText draws the same label in the same face and size through cairo's own "
        "FreeType fonts instead, without Pango (the font start-up of text without shaping or fallback faces). "
        "BM_MeasureAndDrawLabels: 400 tick labels measured and drawn on a new output, fonts and texts already "
        "known to the process; BM_MeasureLabels: measuring them alone.",
        "",
        google_bench_table(text_rows, False),
        "",
    ]


def write_side_by_side(out):
    for workload, _ in WORKLOADS:
        if workload == "bars-floor":
            continue
        pictures = [os.path.join(out, "%s-%s.png" % (workload, tool))
                    for tool in [OURS, OURS_FIGURE] + others_on(workload)]
        subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "side_by_side.py"),
                        os.path.join(out, "side-by-side-%s.png" % workload)] + pictures, check=True)


def measure_end_to_end(build, out, repetitions):
    """Runs the end-to-end workloads, keeps their raw numbers and side-by-side pictures in out, and
    returns the medians of each workload and tool."""
    print("End-to-end workloads (%d runs of each tool after a warm-up run, %d of the small charts) ..."
          % (repetitions, SMALL_CHART_RUN_FACTOR * repetitions), flush=True)
    runs = run_end_to_end(build, out, repetitions)
    with open(os.path.join(out, "end_to_end.json"), "w") as raw:
        json.dump({"%s %s" % key: [vars(run) for run in value] for key, value in runs.items()}, raw, indent=1)
    write_side_by_side(out)
    return {key: median_run(value) for key, value in runs.items()}


def end_to_end_section(medians):
    """The end-to-end tables of the results: every tool, the figure beside the chart, the lines'
    scaling and our program's phases."""
    return [
        "## End-to-end workloads (800 x 600 PNG)",
        "",
        "In-process: drawing and writing the PNG, as each program measures it (QJ_divo: std::chrono from making "
        "the cairo output, or the figure, to the written PNG; gnuplot: time(0.0) inside the script, from `set "
        "terminal` to `unset output`, which includes gnuplot reading the binary data file; matplotlib: "
        "time.perf_counter around figure, plot and savefig, the data read before; PLplot: std::chrono from plinit "
        "to plend, the data read before; QCustomPlot: std::chrono from making the 800 x 600 widget to the written "
        "PNG, setData included, the data read and the QApplication made before). Whole: the process from start "
        "to exit, data generation (QJ_divo) or data reading and imports (matplotlib) included. MiB: peak "
        "resident memory of the whole process. `qj` is QJ_Chart antialiased like the other tools, `qj-aliased` "
        "the pixel-exact renderer, `qj-cairo-png` antialiased with cairo's own PNG writer instead of ours (small "
        "charts), `qj-figure` the workload as a QJ_Figure at its default style (grid, zero lines, its own "
        "margins, colours and marker size) written by QJ_WriteFigure. bars-floor is the clustered bar chart "
        "with its axes and labels but without its bars: the fixed cost of the small charts (for the figure, its "
        "axes over the bars' range without series). gnuplot does not draw line-1e7. Speed-up: time of the "
        "fastest other tool, QCustomPlot included, divided by ours (above 1: we are faster).",
        "",
        end_to_end_table(medians),
        "",
        "## The figure beside the chart",
        "",
        "The same workloads through QJ_Figure and QJ_WriteFigure against QJ_Chart on the cairo device (`qj`), "
        "medians of the table above; figure / chart above 1: the figure is slower. Speed-up: time of the fastest "
        "other tool, QCustomPlot included, divided by the figure's.",
        "",
        figure_table(medians),
        "",
        "## Lines from a thousand to ten million points",
        "",
        scaling_table(medians),
        "",
        "## Where our in-process time goes",
        "",
        "Medians of our program's phases: making and clearing the output, drawing the chart (the device loads "
        "its font at the first text, so fontconfig and Pango start there), writing the PNG.",
        "",
        phases_table(medians),
        "",
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="the Release build with benchmarks")
    parser.add_argument("--out", default=os.path.join(HERE, "out"), help="pictures, data and raw results")
    parser.add_argument("--repetitions", type=int, default=5, help="measured runs of each tool and workload")
    parser.add_argument("--results", default=os.path.join(HERE, "RESULTS.md"), help="where the table is written")
    parser.add_argument("--profile-before", help="bench/profile.sh line-1e6 output of an earlier build")
    parser.add_argument("--only-qt-device", action="store_true",
                        help="run only the Qt device against the cairo device and print its section")
    parser.add_argument("--only-end-to-end", action="store_true",
                        help="run only the end-to-end workloads and print their tables and targets, "
                        "with the pictures in --out; RESULTS.md is left as it is")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    has_qt = os.path.exists(os.path.join(build, "bench", "qj_qt_device_bench"))
    if args.only_qt_device:
        if not has_qt:
            sys.exit("%s has no qj_qt_device_bench: configure the build with Qt 6 found" % build)
        print("\n".join(qt_device_section(run_google_bench(build, out, "qj_qt_device_bench", 3))))
        return 0
    if not os.path.exists(os.path.join(build, "bench", "qj_e2e_plplot")):
        sys.exit("%s has no qj_e2e_plplot: configure the build after installing libplplot-dev (bench/run.sh does)"
                 % build)
    if not os.path.exists(os.path.join(build, "bench", "qj_e2e_qcustomplot")):
        sys.exit("%s has no qj_e2e_qcustomplot: configure the build after installing libqcustomplot-dev and "
                 "libqcustomplot2.1-qt6 (bench/run.sh does)" % build)
    if args.only_end_to_end:
        medians = measure_end_to_end(build, out, args.repetitions)
        print("\n".join(end_to_end_section(medians) + [
            "## Targets of the figure", "", "| target | measured | met |", "|---|---|---|" + figure_target_lines(medians),
            ""]))
        return 0

    machine = machine_description()
    started = time.perf_counter()
    print("Library and device benchmarks (Google Benchmark, median of 3 repetitions) ...", flush=True)
    library_rows = run_google_bench(build, out, "qj_library_bench", 3)
    device_rows = run_google_bench(build, out, "qj_device_bench", 3)
    has_viewer = os.path.exists(os.path.join(build, "bench", "qj_view_frame_bench"))
    frame_rows = run_google_bench(build, out, "qj_view_frame_bench", 3) if has_viewer else []
    qt_rows = run_google_bench(build, out, "qj_qt_device_bench", 3) if has_qt else []
    text_rows = run_google_bench(build, out, "qj_text_bench", 5)
    # The slowest axis is the target: the largest of many medians, which one disturbed repetition of
    # three would raise, so the axes get nine.
    scale_rows = run_google_bench(build, out, "qj_scale_bench", SCALE_REPETITIONS)
    grid_rows = run_google_bench(build, out, "qj_grid_bench", 3)
    figure_rows = run_google_bench(build, out, "qj_figure_bench", 3)
    live_rows = run_google_bench(build, out, "qj_live_bench", 3)
    medians = measure_end_to_end(build, out, args.repetitions)
    print("SVG of many markers ...", flush=True)
    svg = measure_svg(build, out)
    print("Profile of line-1e6 (callgrind) ...", flush=True)
    profile = profile_section(build, args.profile_before)
    print("Command-line tool: CSV files to a line PNG ...", flush=True)
    csv_section, csv_targets = csv_bench.run_csv_benchmark(build, out, args.repetitions, run_measured)

    report = "\n".join([
        "# Benchmark results",
        "",
        "Written by `make bench` (bench/run_bench.py); %d measured runs of each tool and workload (%d of the "
        "small charts: %s), medians." % (args.repetitions, SMALL_CHART_RUN_FACTOR * args.repetitions,
                                          ", ".join(SMALL_CHARTS)),
        "",
        "## Machine",
        "",
        *machine,
        "",
        *end_to_end_section(medians),
        "## The library's own cost (null device)",
        "",
        google_bench_table(library_rows, True),
        "",
        "## Our program on the cairo device: drawing and PNG writing apart",
        "",
        "BM_CairoDraw: making the 800 x 600 output, clearing it and drawing the workload, without the PNG. "
        "BM_CairoWritePng: writing the PNG of the drawn chart to /dev/null. The in-process time of the table "
        "above is about their sum plus the one-time start of fontconfig for the first font.",
        "",
        google_bench_table(device_rows, False),
        "",
        *frame_section(frame_rows),
        *qt_device_section(qt_rows),
        *text_section(text_rows),
        *scale_section(scale_rows),
        *grid_section(grid_rows),
        *figure_section(figure_rows),
        *live_section(live_rows),
        "## Targets",
        "",
        "The targets set before QCustomPlot joined the comparison compare our chart with the fastest of gnuplot, "
        "matplotlib and PLplot; the figure's targets compare it with the fastest of all four.",
        "",
        targets_table(medians, library_rows, svg) + first_text_target_lines(text_rows) + frame_target_lines(frame_rows)
        + scale_and_grid_target_lines(scale_rows, grid_rows) + figure_target_lines(medians)
        + live_target_lines(live_rows),
        *csv_targets,
        "",
        *csv_section,
        "## Profile of line-1e6 (bench/profile.sh, instructions)",
        profile,
        "",
        "Pictures: bench/out/side-by-side-WORKLOAD.png shows QJ_divo's chart, QJ_divo's figure, gnuplot, "
        "matplotlib, PLplot and QCustomPlot from left to right (without gnuplot at line-1e7).",
        "",
    ])
    print()
    print(report)
    print("Total benchmark time: %.0f s" % (time.perf_counter() - started))
    with open(args.results, "w") as results:
        results.write(report)
    print("Written: %s; pictures in %s" % (args.results, out))


if __name__ == "__main__":
    sys.exit(main())

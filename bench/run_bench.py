#!/usr/bin/env python3
"""Runs every benchmark of `make bench` in one go and prints the results table.

1. The library's own cost: qj_library_bench (Google Benchmark, medians of repetitions).
2. The end-to-end workloads, each drawn by QJ_divo (antialiased as the other tools draw, and
   aliased), gnuplot (pngcairo) and matplotlib (Agg), several times in turn. For every run it
   takes the time inside the process (drawing and writing the PNG, as each program reports it),
   the time of the whole process and its peak resident memory (wait4), and reports the medians.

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
]
OURS = "qj"
OURS_ALIASED = "qj-aliased"
OTHERS = ["gnuplot", "matplotlib"]
TOOLS = [OURS, OURS_ALIASED] + OTHERS

# Speed-up over the fastest other tool that each workload aims at, and the other targets.
SPEEDUP_TARGETS = {"line-1e6": 3.0, "scatter-100k": 2.0, "bars-3x200": 1.5, "stacked-3x200": 1.5}
LINE_PEAK_MIB_TARGET = 48.0
PLOT_LINE_NS_TARGET = 10.0
NUMERIC_AXIS_NS_TARGET = 2000.0

TIME_LINE = re.compile(r"^QJ_TIME_MS ([0-9.]+)$", re.MULTILINE)


class Run:
    def __init__(self, inside_ms, whole_ms, peak_kib):
        self.inside_ms = inside_ms
        self.whole_ms = whole_ms
        self.peak_kib = peak_kib


def run_measured(command, log_path):
    """Runs command with its output in log_path; returns (whole-process ms, peak KiB, output)."""
    with open(log_path, "w+b") as log:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        whole_ms = (time.perf_counter() - start) * 1000
        process.returncode = os.waitstatus_to_exitcode(status)
        log.seek(0)
        output = log.read().decode(errors="replace")
    if process.returncode != 0:
        raise RuntimeError("%s failed (%d):\n%s" % (" ".join(command), process.returncode, output))
    return whole_ms, usage.ru_maxrss, output


def command_for(tool, build, workload, kind, data_path, png_path):
    e2e = os.path.join(build, "bench", "qj_e2e")
    if tool == OURS:
        return [e2e, workload, png_path]
    if tool == OURS_ALIASED:
        return [e2e, workload, png_path, "--aliased"]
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
    return Run(float(found.group(1)), whole_ms, peak_kib)


def run_end_to_end(build, out, repetitions):
    os.makedirs(os.path.join(out, "data"), exist_ok=True)
    os.makedirs(os.path.join(out, "logs"), exist_ok=True)
    for workload, _ in WORKLOADS:
        subprocess.run([os.path.join(build, "bench", "qj_bench_data"), workload,
                        os.path.join(out, "data", workload + ".bin")], check=True)
    # One unmeasured run of each tool: caches of fonts, libraries and files are warm afterwards.
    for tool in TOOLS:
        for workload, kind in WORKLOADS:
            measure_once(tool, build, workload, kind, out)
    runs = {(workload, tool): [] for workload, _ in WORKLOADS for tool in TOOLS}
    # Repetitions go round all workloads and tools, so a passing load on the machine is shared out.
    for _ in range(repetitions):
        for workload, kind in WORKLOADS:
            for tool in TOOLS:
                runs[(workload, tool)].append(measure_once(tool, build, workload, kind, out))
    return runs


def median_run(runs):
    return Run(statistics.median(r.inside_ms for r in runs), statistics.median(r.whole_ms for r in runs),
               statistics.median(r.peak_kib for r in runs))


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
                     "ns_per_point": per_point * 1e9 if per_point is not None else None})
    return rows


def format_ms(value):
    return "%.1f" % value if value >= 10 else "%.2f" % value


def end_to_end_table(medians):
    lines = ["| workload | tool | in-process ms | whole process ms | peak MiB | speed-up over the fastest other "
             "(in-process, whole) |", "|---|---|---|---|---|---|"]
    for workload, _ in WORKLOADS:
        fastest = min(OTHERS, key=lambda tool: medians[(workload, tool)].inside_ms)
        fastest_whole = min(OTHERS, key=lambda tool: medians[(workload, tool)].whole_ms)
        for tool in TOOLS:
            m = medians[(workload, tool)]
            speedup = ""
            if tool in (OURS, OURS_ALIASED):
                speedup = "%.2fx (%s), %.2fx (%s)" % (medians[(workload, fastest)].inside_ms / m.inside_ms, fastest,
                                                      medians[(workload, fastest_whole)].whole_ms / m.whole_ms,
                                                      fastest_whole)
            lines.append("| %s | %s | %s | %s | %.1f | %s |" % (workload, tool, format_ms(m.inside_ms),
                                                                format_ms(m.whole_ms), m.peak_kib / 1024, speedup))
    return "\n".join(lines)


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


def targets_table(medians, library_rows):
    lines = ["| target | measured | met |", "|---|---|---|"]

    def add(text, measured, met):
        lines.append("| %s | %s | %s |" % (text, measured, "yes" if met else "**no**"))

    for workload, goal in SPEEDUP_TARGETS.items():
        fastest = min(medians[(workload, tool)].inside_ms for tool in OTHERS)
        speedup = fastest / medians[(workload, OURS)].inside_ms
        add("%s: %.1fx faster than the fastest other tool (in-process)" % (workload, goal), "%.2fx" % speedup,
            speedup >= goal)
    peak = medians[("line-1e6", OURS)].peak_kib / 1024
    add("line-1e6: peak memory of the whole process < %.0f MiB" % LINE_PEAK_MIB_TARGET, "%.1f MiB" % peak,
        peak < LINE_PEAK_MIB_TARGET)
    per_point = library_value(library_rows, "BM_PlotDataLine/1000000", "ns_per_point")
    add("PlotData of a line series on the null device <= %.0f ns per point" % PLOT_LINE_NS_TARGET,
        "%.1f ns" % per_point, per_point <= PLOT_LINE_NS_TARGET)
    axis = library_value(library_rows, "BM_NumericAxisSetup", "ns")
    add("numeric axis setup < %.0f us" % (NUMERIC_AXIS_NS_TARGET / 1000), "%.2f us" % (axis / 1000),
        axis < NUMERIC_AXIS_NS_TARGET)
    return "\n".join(lines)


FRAME_MS_TARGET = 16.0


def frame_target_lines(frame_rows):
    """The viewer's frame target, when the GTK viewer's benchmark was built."""
    frame = library_value(frame_rows, "BM_ViewFrame/1000000/1000/real_time", "ns")
    if frame is None:
        return ""
    met = frame / 1e6 <= FRAME_MS_TARGET
    return "\n| one viewer frame of a 10^6-point line at 1280 x 800 <= %.0f ms | %.2f ms | %s |" % (
        FRAME_MS_TARGET, frame / 1e6, "yes" if met else "**no**")


def frame_section(frame_rows):
    if not frame_rows:
        return []
    return [
        "## Viewer frames (the GTK widget's drawing)",
        "",
        "BM_ViewFrame: one frame of qj_view's scene drawn on a 1280 x 800 image surface as the widget draws it "
        "(background, axes for the visible range, the line reduced to what its pixel columns show, clipped to "
        "the plot area), for the whole data and for a view of 1 % of x.",
        "",
        google_bench_table(frame_rows, False),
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
    return [
        "- date: %s" % datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z"),
        "- CPU: %s, %d cores; memory %s; %s %s" % (model, os.cpu_count(), memory, platform.system(),
                                                    platform.release()),
        "- load average before the run (1, 5, 15 min): %s" % load,
        "- tools: %s; %s; cairo %s; %s" % (first_line(["gnuplot", "--version"]), matplotlib,
                                           first_line(["pkg-config", "--modversion", "cairo"]),
                                           first_line(["c++", "--version"])),
    ]


def write_side_by_side(out):
    for workload, _ in WORKLOADS:
        pictures = [os.path.join(out, "%s-%s.png" % (workload, tool)) for tool in [OURS] + OTHERS]
        subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "side_by_side.py"),
                        os.path.join(out, "side-by-side-%s.png" % workload)] + pictures, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="the Release build with benchmarks")
    parser.add_argument("--out", default=os.path.join(HERE, "out"), help="pictures, data and raw results")
    parser.add_argument("--repetitions", type=int, default=5, help="measured runs of each tool and workload")
    parser.add_argument("--results", default=os.path.join(HERE, "RESULTS.md"), help="where the table is written")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)

    machine = machine_description()
    started = time.perf_counter()
    print("Library and device benchmarks (Google Benchmark, median of 3 repetitions) ...", flush=True)
    library_rows = run_google_bench(build, out, "qj_library_bench", 3)
    device_rows = run_google_bench(build, out, "qj_device_bench", 3)
    has_viewer = os.path.exists(os.path.join(build, "bench", "qj_view_frame_bench"))
    frame_rows = run_google_bench(build, out, "qj_view_frame_bench", 3) if has_viewer else []
    print("End-to-end workloads (%d runs of each tool after a warm-up run) ..." % args.repetitions, flush=True)
    runs = run_end_to_end(build, out, args.repetitions)
    medians = {key: median_run(value) for key, value in runs.items()}
    write_side_by_side(out)
    with open(os.path.join(out, "end_to_end.json"), "w") as raw:
        json.dump({"%s %s" % key: [vars(run) for run in value] for key, value in runs.items()}, raw, indent=1)

    report = "\n".join([
        "# Benchmark results",
        "",
        "Written by `make bench` (bench/run_bench.py); %d measured runs of each tool and workload, medians."
        % args.repetitions,
        "",
        "## Machine",
        "",
        *machine,
        "",
        "## End-to-end workloads (800 x 600 PNG)",
        "",
        "In-process: drawing and writing the PNG, as each program measures it (QJ_divo: std::chrono from making "
        "the cairo output to the written PNG; gnuplot: time(0.0) inside the script, from `set terminal` to "
        "`unset output`, which includes gnuplot reading the binary data file; matplotlib: time.perf_counter "
        "around figure, plot and savefig, the data read before). Whole: the process from start to exit, "
        "data generation (QJ_divo) or data reading and imports (matplotlib) included. MiB: peak resident memory "
        "of the whole process. `qj` is antialiased like the other tools, `qj-aliased` the pixel-exact "
        "renderer. Speed-up: time of the fastest other tool divided by ours (above 1: we are faster).",
        "",
        end_to_end_table(medians),
        "",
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
        "## Targets",
        "",
        targets_table(medians, library_rows) + frame_target_lines(frame_rows),
        "",
        "Pictures: bench/out/side-by-side-WORKLOAD.png shows QJ_divo, gnuplot and matplotlib from left to right.",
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

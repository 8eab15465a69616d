"""Draws one workload with matplotlib (Agg) from the float64 rows that qj_bench_data wrote and
prints the time of drawing and writing the PNG as "QJ_TIME_MS <ms>" (reading the data is not
timed). Run with Debian's python3: /usr/bin/python3 e2e_matplotlib.py KIND DATA OUT.png, with
KIND one of line, scatter, bars, stacked."""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

WIDTH, HEIGHT, DPI = 800, 600, 100
PIXEL = 72.0 / DPI  # one pixel in points
BLUE, RED, GREEN = "#0000ff", "#ff0000", "#008000"
COLORS = (BLUE, RED, GREEN)


def load(kind, path):
    rows = np.fromfile(path, dtype="<f8")
    return rows.reshape(-1, 2 if kind in ("line", "scatter") else 4)


def draw(kind, data, out):
    fig = plt.figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI, facecolor="white")
    # The plot area of our charts: columns 70 to 780, rows 20 to 560.
    ax = fig.add_axes([70 / WIDTH, 1 - 561 / HEIGHT, 711 / WIDTH, 541 / HEIGHT])
    ax.spines["top"].set_visible(False)
    ax.spines["right"].set_visible(False)
    if kind == "line":
        ax.plot(data[:, 0], data[:, 1], color=BLUE, linewidth=PIXEL)
    elif kind == "scatter":
        ax.plot(data[:, 0], data[:, 1], linestyle="none", marker="s", markersize=6 * PIXEL,
                markeredgewidth=0, color=BLUE)
    elif kind == "bars":
        width = 0.8 / 3
        for s, color in enumerate(COLORS):
            ax.bar(data[:, 0] + (s - 1) * width, data[:, 1 + s], width=width, color=color, linewidth=0)
        ax.set_xlim(0, len(data))
    else:
        positive = np.zeros(len(data))
        negative = np.zeros(len(data))
        for s, color in enumerate(COLORS):
            values = data[:, 1 + s]
            below = values < 0
            ax.bar(data[:, 0], values, width=0.8, bottom=np.where(below, negative, positive), color=color,
                   linewidth=0)
            positive += np.where(below, 0, values)
            negative += np.where(below, values, 0)
        ax.set_xlim(0, len(data))
    fig.savefig(out, dpi=DPI, facecolor="white")
    plt.close(fig)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("line", "scatter", "bars", "stacked"):
        sys.exit(__doc__)
    kind, path, out = sys.argv[1:]
    data = load(kind, path)
    start = time.perf_counter()
    draw(kind, data, out)
    print("QJ_TIME_MS %.3f" % ((time.perf_counter() - start) * 1000))


if __name__ == "__main__":
    main()

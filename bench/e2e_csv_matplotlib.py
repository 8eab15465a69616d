"""matplotlib's part of the command-line benchmark: reads the CSV that qj_bench_csv_data wrote with
numpy (np.loadtxt or np.genfromtxt, the reader named first) and draws it as a line to an 800 x 600 PNG
(Agg). Run with Debian's python3: /usr/bin/python3 e2e_csv_matplotlib.py loadtxt|genfromtxt DATA.csv OUT.png"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def main(reader, data_path, out_path):
    if reader == "loadtxt":
        data = np.loadtxt(data_path, delimiter=",", skiprows=1)
    else:
        data = np.genfromtxt(data_path, delimiter=",", skip_header=1)
    fig = plt.figure(figsize=(8, 6), dpi=100)
    ax = fig.add_subplot()
    ax.plot(data[:, 0], data[:, 1])
    ax.set_xlabel("x")
    ax.set_ylabel("y")
    fig.savefig(out_path)


if __name__ == "__main__":
    main(*sys.argv[1:4])

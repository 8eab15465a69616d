#!/usr/bin/env python3
"""The peak memory run_bench.py reports is the measured program's own: /bin/true shows about
1 MiB (Python's subprocess once made it 10 MiB and more, its own memory from before exec), and a
program that fills a 64 MiB buffer shows at least 64 MiB."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_bench  # noqa: E402


def peak_kib(command, directory):
    _, peak, _ = run_bench.run_measured(command, os.path.join(directory, "run.log"))
    return peak


def main():
    if not os.access(run_bench.GNU_TIME, os.X_OK):
        print("SKIP: %s (Debian package time) is not installed" % run_bench.GNU_TIME)
        return 77
    with tempfile.TemporaryDirectory() as directory:
        small = peak_kib(["/bin/true"], directory)
        large = peak_kib(["dd", "bs=64M", "count=1", "if=/dev/zero", "of=/dev/null"], directory)
    print("peak of /bin/true: %d KiB; of a 64 MiB buffer: %d KiB" % (small, large))
    failures = []
    if small > 4096:
        failures.append("/bin/true peaks at %d KiB: more than the program itself uses" % small)
    if large < 65536:
        failures.append("a 64 MiB buffer peaks at %d KiB: less than the buffer" % large)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""The deepest dasa listing as it streams, not a timed test: `kalomithra dasa --levels 6` of Vimsottari
(597,870 periods, true sidereal years, the default) in text, JSON and CSV. For each format, the median of
the runs of: the wall time, the processor time of the process (user and system, which a loaded machine
stretches less), its peak resident memory (its own, from wait4), and the time
the first 100,000 rows and the last 100,000 rows took to arrive through the pipe, with their ratio: a
listing written as it is found costs the same for every row. The built-in preferences are used, whatever
the user's folder holds.

Usage: /usr/bin/python3 bench/dasa_stream_bench.py [build folder] [runs, default 5] [levels, default 6]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
levels = sys.argv[3] if len(sys.argv) > 3 else "6"
program = os.path.join(os.path.abspath(build), "bin", "kalomithra")
ROWS = 100_000


def listing(ini, output_format):
    """One run: wall seconds, processor seconds, peak KiB, seconds to the first ROWS rows, seconds of the last
    ROWS rows, rows."""
    command = [program, "dasa", "--date", "1962-02-04", "--time", "05:00:07.123", "--zone", "+5:30",
               "--lon", "77.2", "--lat", "28.6", "--ini", ini, "--levels", levels, "--format", output_format]
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, bufsize=0)
    lines = 0
    arrivals = []  # the moment each line count passed a multiple of 1,000
    while chunk := process.stdout.read(1 << 16):
        before = lines
        lines += chunk.count(b"\n")
        if lines // 1000 != before // 1000:
            arrivals.append((lines, time.monotonic()))
    _, status, usage = os.wait4(process.pid, 0)
    ended = time.monotonic()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{output_format}: the listing failed")

    def arrived(count):  # when at least `count` lines had come
        return next(moment for seen, moment in arrivals if seen >= count)

    first = arrived(ROWS) - started if lines >= ROWS else float("nan")
    last = ended - arrived(lines - ROWS) if lines >= 2 * ROWS else float("nan")
    return ended - started, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, first, last, lines


def main():
    with tempfile.TemporaryDirectory() as scratch:
        ini = os.path.join(scratch, "empty.ini")
        open(ini, "w").close()
        print(f"dasa --levels {levels} of Vimsottari, medians of {runs} runs")
        for output_format in ("text", "json", "csv"):
            results = [listing(ini, output_format) for _ in range(runs)]
            wall, processor, peak, first, last, lines = (statistics.median(column) for column in zip(*results))
            print(f"{output_format:5} {lines:8.0f} lines  {wall:6.2f} s (processor {processor:6.2f} s)  "
                  f"peak {peak / 1024:5.1f} MiB  "
                  f"first {ROWS:,} rows {first:5.2f} s  last {ROWS:,} rows {last:5.2f} s  "
                  f"(x{last / first:.2f})", flush=True)


main()

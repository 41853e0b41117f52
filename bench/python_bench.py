"""Benchmarks of the Python package, not timed tests.

frame: births a second of kalomithra.frame in this process (the body table only), beside core_bench's
chart from nothing. dask: births a second of kalomithra.dask.frame on a local cluster of 1, 2, 4 and 8
single-threaded worker processes, its speed-up over one, and the peak memory of each worker process (its
own VmHWM, not the peak its parent had when it was started). memory: the peak memory of a process that
makes a frame of a million births (the body table), each of 3 runs a fresh process: its peak before the
frame (the births' table) and after, the frame's own size, its time, and its bytes by kind of column.
The built-in preferences are used, whatever the user's folder holds.

Usage: PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [build folder] [frame|dask|memory|all]
       [births for dask and memory, default 200000 and 1000000] [worker counts, default 1,2,4,8]
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

import pandas as pd

build = sys.argv[1] if len(sys.argv) > 1 else "build"
which = sys.argv[2] if len(sys.argv) > 2 else "all"
given_births = int(sys.argv[3]) if len(sys.argv) > 3 else None
worker_counts = [int(n) for n in (sys.argv[4] if len(sys.argv) > 4 else "1,2,4,8").split(",")]

configuration = tempfile.TemporaryDirectory()
os.environ["XDG_CONFIG_HOME"] = configuration.name  # no tavro.ini: the built-in preferences

import kalomithra  # noqa: E402  (after the preferences' folder is chosen)


def births(count, seed=1):
    draw = random.Random(seed)
    return pd.DataFrame({
        "name": [f"b{i}" for i in range(count)],
        "date": [f"{draw.randint(1900, 2099):04d}-{draw.randint(1, 12):02d}-{draw.randint(1, 28):02d}" for _ in range(count)],
        "time": [f"{draw.randint(0, 23)}:{draw.randint(0, 59):02d}:{draw.randint(0, 59):02d}" for _ in range(count)],
        "zone": [f"{draw.randint(-12, 12):+d}:00" for _ in range(count)],
        "lon": [f"{draw.uniform(-180, 180):.4f}" for _ in range(count)],
        "lat": [f"{draw.uniform(-60, 66):.4f}" for _ in range(count)],
    })


def frame_bench():
    """Births a second by the wall clock and by this process's processor time (steadier on a machine
    others share), each the median of 5 frames of 2000 births, beside core_bench's medians of the same."""
    table = births(2000)
    kalomithra.frame(table.head(10))  # the ephemeris and the preferences set up
    wall, processor = [], []
    for _ in range(5):
        start, start_processor = time.perf_counter(), time.process_time()
        kalomithra.frame(table)
        wall.append(len(table) / (time.perf_counter() - start))
        processor.append(len(table) / (time.process_time() - start_processor))
    done = subprocess.run([f"{build}/bin/core_bench", "--benchmark_filter=ChartComputeAllFromScratch",
                           "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                           "--benchmark_format=json"], capture_output=True, text=True, check=True)
    median = [b for b in json.loads(done.stdout)["benchmarks"] if b["name"].endswith("_median")][0]
    unit = {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[median["time_unit"]]
    for clock, rates, key in (("wall clock", wall, "real_time"), ("processor", processor, "cpu_time")):
        frame_rate, chart_rate = statistics.median(rates), 1 / (median[key] * unit)
        print(f"{clock:>10}: frame, body table, one process {frame_rate:6.0f} births/s (median of 5 x {len(table)}); "
              f"core_bench, chart from nothing {chart_rate:6.0f}/s; core_bench / frame {chart_rate / frame_rate:4.2f}x")


def peak_memory():
    """This process's own peak resident memory in bytes (VmHWM), which a process started by fork does not
    take over from its parent as getrusage's ru_maxrss does."""
    with open("/proc/self/status") as status:
        line = next(line for line in status if line.startswith("VmHWM:"))
    return int(line.split()[1]) * 1024


def column_kinds(table, births_columns):
    """The frame's bytes (deep) by kind of column: the births' own columns apart, then the answer's by
    dtype; kind to [columns, bytes]."""
    kinds = {}
    for column in table.columns:
        dtype = table[column].dtype
        kind = "category" if isinstance(dtype, pd.CategoricalDtype) else str(dtype)
        kind = f"births' {kind}" if column in births_columns else kind
        counted = kinds.setdefault(kind, [0, 0])
        counted[0] += 1
        counted[1] += int(table[column].memory_usage(deep=True, index=False))
    return kinds


def memory_run(count):
    """In a process of its own: prints as JSON its peak before and after a frame of `count` births, the
    frame's size and its columns by kind, in bytes, and the frame's time in seconds."""
    table = births(count, seed=3)
    before = peak_memory()
    start = time.perf_counter()
    result = kalomithra.frame(table)
    seconds = time.perf_counter() - start
    assert len(result) == count and (result["error"] == "").all()
    print(json.dumps({"before": before, "after": peak_memory(), "size": int(result.memory_usage(deep=True).sum()),
                      "columns": len(result.columns), "seconds": seconds,
                      "kinds": column_kinds(result, table.columns)}))


def memory_bench():
    count = given_births or 1_000_000
    runs = []
    for _ in range(3):
        done = subprocess.run([sys.executable, __file__, build, "memory-run", str(count)], capture_output=True,
                              text=True, check=True)
        runs.append(json.loads(done.stdout))
    before, after, size, columns, seconds = (statistics.median(run[key] for run in runs)
                                             for key in ("before", "after", "size", "columns", "seconds"))
    mib = 1024 * 1024
    print(f"frame of {count} births ({columns:.0f} columns), median of 3 processes: peak {after / mib:.0f} MiB, "
          f"of which the births' table {before / mib:.0f} MiB and the frame's work {(after - before) / mib:.0f} MiB; "
          f"the frame itself {size / mib:.0f} MiB; {seconds:.0f} s")
    # The same births and options give the same columns in every run.
    for kind, (kind_columns, kind_bytes) in sorted(runs[0]["kinds"].items(), key=lambda item: -item[1][1]):
        print(f"  {kind:>18}: {kind_columns:3d} columns, {kind_bytes / mib:6.0f} MiB, {kind_bytes / count:6.1f} bytes a row")


def dask_bench():
    import dask.dataframe as dd
    import distributed
    import kalomithra.dask

    table = births(given_births or 200_000, seed=2)
    base = None
    for workers in worker_counts:
        with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                      dashboard_address=None) as cluster, distributed.Client(cluster) as client:
            warm = table.head(1)
            client.run(lambda: kalomithra.frame(warm))  # every worker's ephemeris set up
            frame = kalomithra.dask.frame(dd.from_pandas(table, npartitions=workers * 16))
            start = time.perf_counter()
            result = frame.compute()
            seconds = time.perf_counter() - start
            assert len(result) == len(table) and (result["error"] == "").all()
            peaks = client.run(peak_memory)
        rate = len(table) / seconds
        base = base or rate
        print(f"dask.frame, {workers} worker processes: {rate:8.0f} births/s, {rate / base:5.2f}x one, "
              f"peak memory a worker {statistics.median(peaks.values()) / 1024 / 1024:.0f} MiB "
              f"({len(table)} births, {seconds:.1f} s)")


if __name__ == "__main__":  # the workers are processes that import this file
    if which in ("frame", "all"):
        frame_bench()
    if which in ("dask", "all"):
        dask_bench()
    if which in ("memory", "all"):
        memory_bench()
    if which == "memory-run":
        memory_run(given_births)

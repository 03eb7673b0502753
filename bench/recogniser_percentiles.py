#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Median and 99th percentile of the recogniser's time per stroke over stroke files.

Runs gesture-eval (one line per stroke: expected, recognised, microseconds) over the files and
summarises its third column. Every stroke counts, the first (cold caches) included, which is
why the maximum is printed apart from the percentiles.

usage: recogniser_percentiles.py GESTURE_EVAL FILE...
"""
import argparse
import math
import statistics
import subprocess
import sys


def percentile(sorted_values, p):
    # Nearest rank: the smallest value with at least p% of the values at or below it.
    rank = max(1, math.ceil(p / 100.0 * len(sorted_values)))
    return sorted_values[rank - 1]


def run(gesture_eval, files):
    out = subprocess.run([gesture_eval, *files], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"recogniser_percentiles: gesture-eval failed:\n{out.stderr}")
    return sorted(float(line.split("\t")[2]) for line in out.stdout.splitlines() if line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("gesture_eval")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    times = run(args.gesture_eval, args.files)
    if not times:
        sys.exit("recogniser_percentiles: no strokes")
    print(f"strokes  {len(times)}")
    print(f"median   {statistics.median(times):8.2f} us")
    print(f"p99      {percentile(times, 99):8.2f} us")
    print(f"max      {times[-1]:8.2f} us")


if __name__ == "__main__":
    main()

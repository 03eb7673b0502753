#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Median and 99th percentile of the recogniser's time per stroke over stroke files.

Runs gesture-eval (one line per stroke: expected, recognised, microseconds) over the files and
summarises its third column. Every stroke counts, the first (cold caches) included, which is
why the maximum is printed apart from the percentiles.

With --baseline, a second gesture-eval (another build, say today's main) runs over the same files
in the same sitting, the two alternating --rounds times so that a machine slowing down or
speeding up on the way weighs on both alike, and the figures are printed side by side with
their ratio (this build over the baseline). --gestures is passed to both: the registered set
the strokes are judged against.

usage: recogniser_percentiles.py [--baseline GESTURE_EVAL] [--rounds N] [--gestures LIST]
                                 GESTURE_EVAL FILE...
"""
import argparse
import math
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from tool_options import bounded_int  # noqa: E402


def percentile(sorted_values, p):
    # Nearest rank: the smallest value with at least p% of the values at or below it.
    rank = max(1, math.ceil(p / 100.0 * len(sorted_values)))
    return sorted_values[rank - 1]


def run(gesture_eval, gestures, files):
    command = [gesture_eval, *(["--gestures", gestures] if gestures else []), *files]
    out = subprocess.run(command, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"recogniser_percentiles: {gesture_eval} failed:\n{out.stderr}")
    return [float(line.split("\t")[2]) for line in out.stdout.splitlines() if line]


def figures(times):
    times = sorted(times)
    return {"median": statistics.median(times), "p99": percentile(times, 99), "max": times[-1]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--baseline", help="another gesture-eval to time beside this one")
    parser.add_argument("--rounds", type=bounded_int(1, 100), default=1,
                        help="runs of each, alternating (default 1)")
    parser.add_argument("--gestures", help="the registered set, passed on to gesture-eval")
    parser.add_argument("gesture_eval")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    builds = [args.gesture_eval] + ([args.baseline] if args.baseline else [])
    times = {build: [] for build in builds}
    for _ in range(args.rounds):
        for build in builds:
            times[build] += run(build, args.gestures, args.files)
    if not times[args.gesture_eval]:
        sys.exit("recogniser_percentiles: no strokes")
    this = figures(times[args.gesture_eval])
    print(f"strokes  {len(times[args.gesture_eval]) // args.rounds} x {args.rounds}")
    if not args.baseline:
        for name, value in this.items():
            print(f"{name:<8} {value:8.2f} us")
        return 0
    base = figures(times[args.baseline])
    print(f"{'':<8} {'this':>8}    {'baseline':>8}    ratio")
    for name, value in this.items():
        print(f"{name:<8} {value:8.2f} us {base[name]:8.2f} us {value / base[name]:6.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

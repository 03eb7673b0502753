#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""gesture-eval built for Windows, run under Wine, gives every stroke the answer the Linux build
gives: the same recogniser, whatever the compiler, C++ library and floating-point code around it.

Usage: same_answers_test.py --linux GESTURE-EVAL --windows RUNNER... GESTURE-EVAL.EXE --files FILE...
Exit 77 (skipped) when the Linux build's gesture-eval is not there, unless CI is set.
"""

import argparse
import os
import subprocess
import sys

SKIPPED = 77


def answers(command, files):
    result = subprocess.run(command + files, capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        raise SystemExit(f"{command[-1]}: exit {result.returncode}: {result.stderr.strip()}")
    # Text mode already turned Windows' CR LF into LF.
    return [tuple(line.split("\t")[:2]) for line in result.stdout.splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--linux", required=True, help="the Linux build's gesture-eval")
    parser.add_argument("--windows", required=True, nargs="+",
                        help="the Wine runner and its arguments, then gesture-eval.exe")
    parser.add_argument("--files", required=True, nargs="+",
                        help="stroke files (missing ones are left out)")
    arguments = parser.parse_args()

    if not os.access(arguments.linux, os.X_OK):
        print(f"no Linux gesture-eval at {arguments.linux}: build the dev preset first",
              file=sys.stderr)
        return 1 if os.environ.get("CI") else SKIPPED
    files = [f for f in arguments.files if os.path.isfile(f)]
    linux = answers([arguments.linux], files)
    windows = answers(arguments.windows, files)
    if not linux:
        print("no strokes read", file=sys.stderr)
        return 1
    if len(windows) != len(linux):
        print(f"{len(windows)} answers from Windows, {len(linux)} from Linux", file=sys.stderr)
        return 1
    differ = [(i, l, w) for i, (l, w) in enumerate(zip(linux, windows)) if l != w]
    for i, l, w in differ[:20]:
        print(f"stroke {i + 1}: expected {l[0]}, Linux {l[1]}, Windows {w[1]}", file=sys.stderr)
    print(f"{len(linux)} strokes from {len(files)} files, {len(differ)} answered differently")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())

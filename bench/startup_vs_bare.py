#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory of gesturescope against a bare Qt window with the same widgets.

Both programs run in turn under one Xvfb, RUNS times each. Start-up is timed from launch to the
window being mapped (polled with xdotool); peak memory is the maximum resident set size that
/usr/bin/time -v reports. Prints the medians and the ratios program/bare.

usage: startup_vs_bare.py PROGRAM BARE [--runs N]
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    # -noreset: by default the server resets whenever its last client leaves, and a program
    # that connects during the reset fails to start; every xdotool poll is such a client.
    for display in range(120, 160):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                 "-noreset"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return proc, f":{display}"
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
    sys.exit("startup_vs_bare: could not start Xvfb")


def visible_window(env):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"], env=env,
                         capture_output=True, text=True)
    return out.returncode == 0 and out.stdout.strip() != ""


def one_run(program, env):
    with tempfile.NamedTemporaryFile("r", suffix=".time") as stats:
        t0 = time.monotonic()
        errors = tempfile.TemporaryFile("w+")
        timer = subprocess.Popen(["/usr/bin/time", "-v", "-o", stats.name, program], env=env,
                                 stdout=subprocess.DEVNULL, stderr=errors)
        mapped = None
        while time.monotonic() - t0 < 20:
            if visible_window(env):
                mapped = time.monotonic() - t0
                break
            time.sleep(0.002)
        if mapped is None:
            timer.kill()
            errors.seek(0)
            sys.exit(f"startup_vs_bare: {program} showed no window in 20 s:\n{errors.read()}")
        time.sleep(0.3)  # let the first paint finish so the peak includes it
        children = subprocess.run(["pgrep", "-P", str(timer.pid)], capture_output=True, text=True).stdout.split()
        for pid in children:
            os.kill(int(pid), signal.SIGTERM)
        timer.wait(timeout=20)
        text = open(stats.name).read()
        rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
        return mapped * 1000.0, rss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    results = {args.program: [], args.bare: []}
    try:
        one_run(args.bare, env)  # warm the file cache for both
        one_run(args.program, env)
        for _ in range(args.runs):
            for program in (args.program, args.bare):
                results[program].append(one_run(program, env))
    finally:
        xvfb.terminate()
        xvfb.wait()

    def medians(rows):
        return statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows)

    p_ms, p_kb = medians(results[args.program])
    b_ms, b_kb = medians(results[args.bare])
    print(f"runs each: {args.runs}")
    for name, rows in (("program", results[args.program]), ("bare", results[args.bare])):
        print(f"{name:8} start-up ms: " + " ".join(f"{r[0]:.0f}" for r in rows))
    print(f"program  start-up {p_ms:8.1f} ms   peak RSS {p_kb / 1024:7.1f} MiB")
    print(f"bare     start-up {b_ms:8.1f} ms   peak RSS {b_kb / 1024:7.1f} MiB")
    print(f"ratio    start-up {p_ms / b_ms:8.3f}      peak RSS {p_kb / b_kb:7.3f}")


if __name__ == "__main__":
    main()

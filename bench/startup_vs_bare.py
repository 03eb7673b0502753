#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory of gesturescope against a bare Qt window with the same widgets.

Both programs run in turn under one Xvfb, RUNS times each. Start-up is timed from launch to the
window being mapped, as seen by an xev watching the root window: one process asleep until the
event, where polling with a new xdotool every few milliseconds took a core away from the
program being timed and scattered the figures. Peak memory is the maximum resident set size
that /usr/bin/time -v reports. Prints the medians and the ratios program/bare.

usage: startup_vs_bare.py PROGRAM BARE [--runs N]
"""
import argparse
import os
import re
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    # -noreset: by default the server resets whenever its last client leaves, and a program
    # that connects during the reset fails to start; each run's watcher leaves like that.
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


def wait_for_map(watcher, t0, limit_s):
    """Seconds from t0 to the first top-level window mapped, or None."""
    seen = b""
    while time.monotonic() - t0 < limit_s:
        ready, _, _ = select.select([watcher.stdout], [], [], 0.5)
        if not ready:
            continue
        chunk = os.read(watcher.stdout.fileno(), 65536)
        if not chunk:
            return None
        seen += chunk
        if b"MapNotify event" in seen:
            return time.monotonic() - t0
    return None


def one_run(program, env):
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # xev prints nothing until an event comes; give it time to ask for the root's events.
    time.sleep(0.3)
    try:
        with tempfile.NamedTemporaryFile("r", suffix=".time") as stats:
            errors = tempfile.TemporaryFile("w+")
            t0 = time.monotonic()
            timer = subprocess.Popen(["/usr/bin/time", "-v", "-o", stats.name, program], env=env,
                                     stdout=subprocess.DEVNULL, stderr=errors)
            mapped = wait_for_map(watcher, t0, 20)
            if mapped is None:
                timer.kill()
                errors.seek(0)
                sys.exit(f"startup_vs_bare: {program} showed no window in 20 s:\n{errors.read()}")
            time.sleep(0.3)  # let the first paint finish so the peak includes it
            children = subprocess.run(["pgrep", "-P", str(timer.pid)], capture_output=True,
                                      text=True).stdout.split()
            for pid in children:
                os.kill(int(pid), signal.SIGTERM)
            timer.wait(timeout=20)
            text = open(stats.name).read()
            rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
            return mapped * 1000.0, rss
    finally:
        watcher.kill()
        watcher.wait()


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

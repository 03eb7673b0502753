#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""CPU time and wake-ups of gesturescope while nobody touches it.

The program runs under its own Xvfb. A circle is drawn on the panel with the real pointer
(xdotool), then, after a second to settle, the program's CPU time (utime + stime from
/proc/PID/stat, summed over its threads) and its threads' context switches (a switch out is
a wake-up that had nothing to do with the input) are read over SECONDS of idleness. The same
again after a click into the log, where Qt blinks the text cursor. Prints figures only.

usage: idle_cpu.py PATH-TO-gesturescope [--seconds N]
"""
import argparse
import glob
import math
import os
import subprocess
import sys
import tempfile
import time

PANEL = (24, 24)  # Panel1's place in the window's client area
MEMO_CENTRE = (576 + 193 // 2, 24 + 433 // 2)
TICKS = os.sysconf("SC_CLK_TCK")


def start_xserver():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-noreset",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("idle_cpu: Xvfb did not start")
    return xvfb, ":" + number


def xdotool(env, *args):
    return subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True, text=True,
                          timeout=30).stdout


def find_window(env, app):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if app.poll() is not None:
            sys.exit(f"idle_cpu: the program ended with {app.returncode}")
        found = xdotool(env, "search", "--onlyvisible", "--name", "^Form1$").split()
        if found:
            return int(found[0])
        time.sleep(0.05)
    sys.exit("idle_cpu: no window in 20 s")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces; the fields after its closing parenthesis are fixed.
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def context_switches(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def measure(pid, seconds):
    ticks, switches = cpu_ticks(pid), context_switches(pid)
    time.sleep(seconds)
    return cpu_ticks(pid) - ticks, context_switches(pid) - switches


def report(what, seconds, ticks, switches):
    print(f"idle_cpu: {what}: {ticks * 1000 / TICKS:.0f} ms CPU in {seconds:g} s "
          f"({100 * ticks / TICKS / seconds:.2f} %), {switches} context switches")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=5.0)
    args = parser.parse_args()

    xvfb, display = start_xserver()
    runtime = tempfile.mkdtemp(prefix="gesturescope-idle-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    app = subprocess.Popen([args.program], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        window = find_window(env, app)
        geometry = dict(line.split("=", 1)
                        for line in xdotool(env, "getwindowgeometry", "--shell", window).split())
        left, top = int(geometry["X"]), int(geometry["Y"])
        time.sleep(1.0)
        report("just started", args.seconds, *measure(app.pid, args.seconds))

        cx, cy = left + PANEL[0] + 264, top + PANEL[1] + 216
        circle = [(cx + round(120 * math.cos(2 * math.pi * k / 48)),
                   cy + round(120 * math.sin(2 * math.pi * k / 48))) for k in range(49)]
        stroke = ["mousemove", *circle[0], "mousedown", 1]
        for x, y in circle[1:]:
            stroke += ["mousemove", x, y, "sleep", 0.005]
        stroke += ["mouseup", 1, "mousemove", left + 5, top + 5]
        xdotool(env, *stroke)
        time.sleep(1.0)
        report("after a stroke", args.seconds, *measure(app.pid, args.seconds))

        xdotool(env, "mousemove", left + MEMO_CENTRE[0], top + MEMO_CENTRE[1], "click", 1,
                "mousemove", left + 5, top + 5)
        time.sleep(1.0)
        report("after a click into the log (Qt blinks its cursor)", args.seconds,
               *measure(app.pid, args.seconds))
    finally:
        app.terminate()
        app.wait(timeout=10)
        xvfb.terminate()
        xvfb.wait(timeout=10)
    return 0


if __name__ == "__main__":
    sys.exit(main())

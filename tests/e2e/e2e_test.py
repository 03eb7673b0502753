#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End to end: the real program in its own X server, used the way a person uses it.

Strokes are drawn with the real pointer (xdotool), the log is read back through the clipboard
(click into it, select all, copy, xclip), the window's colour is read from screenshots
(ImageMagick's import) and the window is closed with the WM_DELETE_WINDOW message a window
manager sends, through libX11 by ctypes. The program must then exit with 0.

Usage: e2e_test.py PATH-TO-gesturescope [SCREENSHOT.png] --strokes main_window_strokes.json
"""

import argparse
import ctypes
import ctypes.util
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

WINDOW = (792, 476)  # the client area's size
PANEL = (24, 24)  # Panel1's place in the window's client area
MEMO = (576, 24, 193, 433)
SILVER = (0xC0, 0xC0, 0xC0)
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xclip": "xclip", "import": "imagemagick"}


class Failure(Exception):
    pass


def polyline(corners, step=6):
    points = [corners[0]]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        n = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) / step))
        points += [(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n))
                   for k in range(1, n + 1)]
    return points


def circle(cx, cy, r, steps=48):
    return [(round(cx + r * math.cos(2 * math.pi * k / steps)),
             round(cy + r * math.sin(2 * math.pi * k / steps))) for k in range(steps + 1)]


def pixel_staircase(points):
    """The path as a slowly moved mouse reports it: one pixel, one axis at a time."""
    out = [points[0]]
    for x, y in points[1:]:
        while out[-1][0] != x:
            out.append((out[-1][0] + (1 if x > out[-1][0] else -1), out[-1][1]))
        while out[-1][1] != y:
            out.append((out[-1][0], out[-1][1] + (1 if y > out[-1][1] else -1)))
    return out


class StrokeTable:
    """The main window's strokes, from the table the widget and soak tests read too: each
    stroke's shape in Panel1's client coordinates and what the window makes of it."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            table = json.load(file)
        self.gestures = table["gestures"]
        self.rows = {row["name"]: row for row in table["strokes"]}

    def points(self, name, step=6, circle_steps=48, staircase=False):
        """The stroke's points: `step` is the most pixels between points along a straight run,
        `circle_steps` the points round a circle, `staircase` moves one pixel at a time."""
        row = self.rows[name]
        if "circle" in row:
            (cx, cy), radius = row["circle"]["centre"], row["circle"]["radius"]
            points = circle(cx, cy, radius, steps=circle_steps)
        else:
            points = polyline([tuple(corner) for corner in row["corners"]], step=step)
        return pixel_staircase(points) if staircase else points

    def gesture(self, name):
        """The identifier the stroke is reported as ("sgiCircle"); None for one to reject."""
        return self.rows[name]["gesture"]

    def number(self, identifier):
        return self.gestures[identifier]["number"]

    def colour(self, identifier):
        """The window's colour after the gesture, as (red, green, blue)."""
        rgb = self.gestures[identifier]["colour"]
        return tuple(int(rgb[i:i + 2], 16) for i in (1, 3, 5))


# Rows of the stroke table in the order drawn: the row, whether it is drawn quickly, and how
# densely. A quick stroke's moves all reach the X server at once, as from a fast hand while the
# program is busy; each must still count as a point of the stroke. No two strokes in a row share
# a colour, so each one's colour shows it was recognised.
SEQUENCE = [
    ("circle", False, {}),
    ("square", False, {}),
    ("circle", True, {"circle_steps": 12}),
    ("triangle", False, {}),
    ("check", True, {"step": 1, "staircase": True}),
    ("right", False, {}),
    ("check", False, {}),
    ("left", False, {}),
    ("up", False, {}),
    ("down", False, {}),
]


def tools_present(tools, label):
    """Whether every tool (name -> Debian package) is on PATH; names the missing ones if not."""
    missing = [f"{tool} (Debian package {package})" for tool, package in tools.items()
               if shutil.which(tool) is None]
    if missing:
        print(f"{label}: missing tools: " + ", ".join(missing) +
              "; scripts/install-deps.sh installs them", file=sys.stderr)
    return not missing


def run(env, *args, timeout=20):
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise Failure(f"{' '.join(args[:3])}...: exit {result.returncode}: {result.stderr.strip()}")
    return result.stdout


def wait_for(what, probe, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def start_xserver(screen="1280x800x24"):
    """Starts Xvfb on a free display with one screen of that size; returns (process, ':N').

    The number is picked at random far above the usual ones: X servers of other tests that stop
    on a low number while ours starts there can remove our socket on their way out. -noreset:
    without it the server resets each time its last client leaves (our readiness probe, every
    xdotool call), and a program connecting during the reset is refused.
    """
    rng = random.Random()
    for _ in range(20):
        number = rng.randrange(200, 1000)
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0",
                                 screen, "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            ready = pipe.readline().strip()  # written once the server takes connections
        display = f":{number}"
        env = dict(os.environ, DISPLAY=display)
        if ready == str(number) and subprocess.run(["xdotool", "getmouselocation"], env=env,
                                                   capture_output=True).returncode == 0:
            return xvfb, display
        xvfb.kill()
        xvfb.wait()
    raise Failure("could not start Xvfb on a free display")


def screenshot(env):
    """The whole screen as (width, height, rgb bytes)."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=env,
                          capture_output=True, timeout=20, check=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("unexpected screenshot format")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def pixel(shot, x, y):
    width, _, rgb = shot
    at = (y * width + x) * 3
    return tuple(rgb[at:at + 3])


def send_delete_window(display_name, window):
    """What a window manager does when the user clicks the close button."""
    path = ctypes.util.find_library("X11") or "libX11.so.6"
    xlib = ctypes.CDLL(path)
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class XClientMessageEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]

    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise Failure("cannot open the X display")
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
            raise Failure("XSendEvent failed")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def find_main_window(env, app, size=WINDOW):
    """Waits for the program's window, which must be `size` device pixels; returns its id and
    its client area's (left, top)."""
    def search():
        if app.poll() is not None:
            raise Failure(f"the program ended with {app.returncode} before showing its window")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"],
                               env=env, capture_output=True, text=True, timeout=10)
        return found.stdout.split()[:1]

    window = int(wait_for("the window", search)[0])
    geometry = dict(line.split("=", 1) for line in
                    run(env, "xdotool", "getwindowgeometry", "--shell", str(window)).split())
    if (int(geometry["WIDTH"]), int(geometry["HEIGHT"])) != tuple(size):
        raise Failure(f"window is {geometry['WIDTH']}x{geometry['HEIGHT']}, not "
                      f"{size[0]}x{size[1]}")
    return window, int(geometry["X"]), int(geometry["Y"])


def close_and_expect_exit(display_name, window, app):
    """Closes the window as a window manager does; the program must then end with 0."""
    send_delete_window(display_name, window)
    try:
        code = app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after WM_DELETE_WINDOW") from None
    if code != 0:
        raise Failure(f"exit code {code}, not 0")


def tear_down(app, xvfb, runtime):
    """Stops what a run started, and shows what the program printed."""
    if app is not None and app.poll() is None:
        app.kill()
    if app is not None:
        output = app.communicate()[0]
        if output.strip():
            print("program output:\n" + output)
    xvfb.terminate()
    xvfb.wait(timeout=10)
    shutil.rmtree(runtime, ignore_errors=True)


class Session:
    """The program running in its own X server: the environment it runs in, the X display, the
    process and its main window with the window's top-left corner on the screen."""

    def __init__(self, env, display, app, window, left, top):
        self.env = env
        self.display = display
        self.app = app
        self.window = window
        self.left = left
        self.top = top


def run_program(label, program, tools, play, screen="1280x800x24", env=None, size=WINDOW):
    """The main of every end-to-end script. Checks that the tools are there, starts an X server
    with a private runtime folder and the program in it (`env` added to its environment, a name
    set to None taken out), waits for its main window of `size`, hands the Session to `play`,
    then closes the window as a window manager does and expects exit code 0. `play` raises
    Failure for whatever is wrong. Returns the script's exit code; a failure is reported on
    standard error after `label`."""
    if not tools_present(tools, label):
        return 1
    try:
        xvfb, display = start_xserver(screen)
    except Failure as failure:
        print(f"{label}: FAILED: {failure}", file=sys.stderr)
        return 1
    runtime = tempfile.mkdtemp(prefix="gesturescope-e2e-")
    os.chmod(runtime, 0o700)
    full_env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    for name, value in (env or {}).items():
        if value is None:
            full_env.pop(name, None)
        else:
            full_env[name] = value
    app = None
    try:
        app = subprocess.Popen([program], env=full_env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
        window, left, top = find_main_window(full_env, app, size=size)
        play(Session(full_env, display, app, window, left, top))
        close_and_expect_exit(display, window, app)
        print(f"{label}: closed by WM_DELETE_WINDOW, exit code 0")
        return 0
    except Failure as failure:
        print(f"{label}: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        tear_down(app, xvfb, runtime)


def read_log(env, x, y):
    """The log's lines as a user gets them: click into it at (x, y), select all, copy."""
    run(env, "xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.2)
    run(env, "xdotool", "key", "ctrl+a", "key", "ctrl+c")
    return wait_for("the clipboard", lambda: subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], env=env, capture_output=True,
        text=True, timeout=5).stdout).split("\n")


def draw(env, origin, points, quick=False):
    sx, sy = origin
    args = ["xdotool", "mousemove", str(sx + points[0][0]), str(sy + points[0][1]),
            "sleep", "0.05", "mousedown", "1"]
    for x, y in points[1:]:
        args += ["mousemove", str(sx + x), str(sy + y)] + ([] if quick else ["sleep", "0.005"])
    args += ["sleep", "0.05", "mouseup", "1"]
    run(env, *args)


def draw_the_sequence(session, table, keep):
    env, left, top = session.env, session.left, session.top
    start = wait_for("the window to be drawn", lambda: (
        lambda shot: shot if pixel(shot, left + PANEL[0] + 10, top + PANEL[1] + 10) == SILVER
        else None)(screenshot(env)))
    face = pixel(start, left + 5, top + 5)
    if not (face[0] == face[1] == face[2] and face[0] >= 0xD0):
        raise Failure(f"window should start in the light grey of buttons, is {face}")

    panel = (left + PANEL[0], top + PANEL[1])
    expected = []
    for row, quick, pace in SEQUENCE:
        points = table.points(row, **pace)
        name = table.gesture(row)
        draw(env, panel, points, quick=quick)
        want = table.colour(name)
        try:
            shot = wait_for(f"the colour of {name}", lambda: (
                lambda s: s if pixel(s, left + 5, top + 5) == want else None)(screenshot(env)),
                timeout=5)
        except Failure:
            raise Failure(f"after {name} the window is {pixel(screenshot(env), left + 5, top + 5)},"
                          f" not {want}") from None
        if pixel(shot, panel[0] + 10, panel[1] + 10) != SILVER:
            raise Failure(f"after {name} the panel is no longer silver")
        print(f"e2e: {name} -> colour {want} ok")
        x0, y0 = points[0]
        expected += [f"{name} Gesture ID = {table.number(name)}",
                     f"x = {x0}   y = {y0}   angle = 0", " "]

    run(env, "import", "-window", str(session.window), keep)
    print(f"e2e: screenshot of the window in {keep}")

    lines = read_log(env, left + MEMO[0] + MEMO[2] // 2, top + MEMO[1] + MEMO[3] // 2)
    if lines != expected:
        for i in range(max(len(lines), len(expected))):
            got = lines[i] if i < len(lines) else "<none>"
            want = expected[i] if i < len(expected) else "<none>"
            mark = "  " if got == want else "!!"
            print(f"{mark} {i + 1:2}: {got!r} / expected {want!r}")
        raise Failure("the log differs from the expected lines")
    print(f"e2e: log has the {len(expected)} expected lines")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("screenshot", nargs="?", default="/tmp/gesturescope.png")
    parser.add_argument("--strokes", required=True, help="the main window's stroke table")
    arguments = parser.parse_args()
    table = StrokeTable(arguments.strokes)
    return run_program("e2e", arguments.program, TOOLS,
                       lambda session: draw_the_sequence(session, table, arguments.screenshot))


if __name__ == "__main__":
    sys.exit(main())

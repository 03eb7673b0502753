#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End to end on Windows: gesturescope.exe under Wine, used the way a person uses it.

Wine runs with a desktop of its own inside a virtual X server (Xvfb), so that Wine draws the
window's frame, caption and buttons as Windows does. Strokes are drawn with the real pointer
(xdotool), from the same table as the Linux end-to-end test: the eight gestures, each followed
by the window's colour, and two strokes that are none, which must change nothing. The log is
read as a user gets it (click into it, select all, copy) from the Windows clipboard; the
window's caption, frame and caption buttons are what Windows reports (window_probe); the window
is closed with its close button and the program must end with 0. A second start, maximised as a
shortcut can ask, checks the start-up state that only Windows passes; a third, at 150 %, that
the window scales with the screen's dots per inch and reports strokes in its own units.

Not tested here: multi-touch and pen, which cannot be produced under Wine on Xvfb: Xvfb has no
touch screen or tablet, and Wine 8 passes no touch input on to Windows programs. The widget tests
hand touches and pen events to Qt's windows platform instead, under Wine as on Linux.

Usage: wine_e2e_test.py --runner wine_run.sh --wine WINE64 --prefix DIR --probe window_probe.exe
                        --strokes main_window_strokes.json [--screenshot PNG] gesturescope.exe
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_test import (Failure, StrokeTable, draw, pixel, run, screenshot,  # noqa: E402
                      start_xserver, tools_present, wait_for)

SCREEN = (1280, 800)
CLIENT = (792, 476)  # the window's client size, as on Linux
PANEL = (24, 24)  # Panel1's place in the client area
MEMO = (576, 24, 193, 433)
SILVER = (0xC0, 0xC0, 0xC0)
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "import": "imagemagick"}

# Rows of the stroke table in the order drawn. No two recognised strokes in a row share a
# colour; each stroke that is none follows one whose colour it must leave as it is. Every stroke
# is drawn at a hand's pace: Windows, and Wine with it, merges the mouse moves that queue up
# while a program is busy into the last one, so a stroke whose moves all arrive at once keeps
# only the moves a loaded test machine happens to let through (the Linux test draws such
# strokes, for X delivers every move).
SEQUENCE = ["circle", "square", "scribble", "triangle", "check", "right", "dot", "check", "left",
            "up", "down"]


class Wine:
    """Programs run in one Wine prefix, on one X display."""

    def __init__(self, runner, wine, prefix, display):
        self.command = [runner, wine, prefix]
        self.wineserver = os.path.join(os.path.dirname(wine), "wineserver")
        self.env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix)

    def run(self, *args, timeout=60, text=True):
        return subprocess.run(self.command + list(args), env=self.env, capture_output=True,
                              text=text, timeout=timeout)

    def start(self, *args):
        return subprocess.Popen(self.command + list(args), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)

    def stop_all(self):
        """Ends every program of this prefix (Wine's desktop among them) and its wineserver."""
        subprocess.run([self.wineserver, "-k"], env=self.env, capture_output=True, timeout=30)
        subprocess.run([self.wineserver, "-w"], env=self.env, capture_output=True, timeout=30)

    def set_screen(self, dpi, own_desktop=False):
        """The screen's dots per inch as Windows' display settings set them (96 is 100 %) and,
        if asked, Wine's own desktop the size of the screen, on which Wine draws the windows'
        frames. Takes effect for the programs started after it."""
        settings = [("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD", str(dpi))]
        if own_desktop:
            settings += [("HKCU\\Software\\Wine\\Explorer", "Desktop", "REG_SZ", "Default"),
                         ("HKCU\\Software\\Wine\\Explorer\\Desktops", "Default", "REG_SZ",
                          f"{SCREEN[0]}x{SCREEN[1]}")]
        for key, value, kind, data in settings:
            done = self.run("reg", "add", key, "/v", value, "/t", kind, "/d", data, "/f")
            if done.returncode != 0:
                raise Failure(f"reg add {key} {value}: {done.stdout.strip()}")
        self.stop_all()


def probe_window(wine, probe, app):
    """What Windows reports of the window titled Form1, once there is one, as a dict."""
    def look():
        if app.poll() is not None:
            raise Failure(f"the program ended with {app.returncode} before showing its window")
        try:
            done = wine.run(probe, "window", "Form1", timeout=20)
        except subprocess.TimeoutExpired:
            return None
        line = done.stdout.strip()
        # Until the window takes messages its caption buttons are not found yet.
        return line if done.returncode == 0 and "close=-1" not in line else None

    line = wait_for("the window", look, timeout=60)
    fields = dict(item.split("=", 1) for item in line.split(" "))
    numbers = {key: tuple(int(v) for v in value.split(",")) for key, value in fields.items()
               if key != "caption"}
    numbers["caption"] = fields["caption"]
    return numbers


def check_frame(window):
    """A window as Windows draws a sizable one: caption with the program's title, system menu,
    the three caption buttons, a frame round the client area."""
    problems = []
    if window["caption"] != "Form1":
        problems.append(f"caption {window['caption']!r}, not 'Form1'")
    for flag in ("caption_style", "sysmenu", "sizable"):
        if window[flag] != (1,):
            problems.append(f"no {flag}")
    for button in ("close", "maximise", "minimise"):
        if window[button][0] < 0:
            problems.append(f"no {button} button")
    fl, ft, fw, fh = window["frame"]
    cl, ct, cw, ch = window["client"]
    if (cw, ch) != CLIENT:
        problems.append(f"client area {cw}x{ch}, not {CLIENT[0]}x{CLIENT[1]}")
    if not (fl < cl and ft < ct and cl + cw < fl + fw and ct + ch < ft + fh):
        problems.append(f"frame {window['frame']} does not go round the client {window['client']}")
    if not ft < window["close"][1] < ct:
        problems.append(f"close button {window['close']} is not in the caption")
    if problems:
        raise Failure("window frame: " + "; ".join(problems))


def check_icon(shot, window):
    """The caption shows the program's icon (green frame round a grey panel), not Wine's."""
    fl, ft, _, _ = window["frame"]
    _, ct, _, _ = window["client"]
    green = sum(1 for x in range(fl, fl + 24) for y in range(ft, ct)
                if (lambda r, g, b: g > r + 60 and g > b + 20)(*pixel(shot, x, y)))
    if green < 10:
        raise Failure(f"no green of the program's icon in the caption ({green} pixels)")


def read_log(wine, probe, x, y):
    """The log's lines as a user gets them: click into it, select all, copy; Windows' clipboard."""
    run(wine.env, "xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.3)
    run(wine.env, "xdotool", "key", "ctrl+a", "key", "ctrl+c")

    def clipboard():
        done = wine.run(probe, "clipboard", text=False)  # the line ends as they are
        return done.stdout.decode() if done.returncode == 0 and done.stdout else None

    text = wait_for("the clipboard", clipboard, timeout=20)
    # Windows' text ends lines with CR LF; a lone CR or LF would be a fault of its own.
    lines = text.split("\r\n")
    if any("\r" in line or "\n" in line for line in lines):
        raise Failure(f"the copied log mixes line ends: {text!r}")
    return lines


def close_with_button(wine, window, app):
    """Clicks the caption's close button; the program must then end with 0."""
    x, y = window["close"]
    run(wine.env, "xdotool", "mousemove", str(x), str(y), "click", "1")
    try:
        code = app.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its close button was clicked") from None
    if code != 0:
        raise Failure(f"exit code {code}, not 0")


def colour_at(wine, left, top, want, what):
    try:
        return wait_for(f"the colour of {what}", lambda: (
            lambda s: s if pixel(s, left + 5, top + 5) == want else None)(screenshot(wine.env)),
            timeout=5)
    except Failure:
        raise Failure(f"after {what} the window is {pixel(screenshot(wine.env), left + 5, top + 5)},"
                      f" not {want}") from None


def session(wine, program, probe, table, sequence=SEQUENCE, screenshot_path=None):
    """Draws the strokes of `sequence` (rows of the stroke table) on a fresh start of `program`,
    checks the colour after each and the log after all, and closes the window."""
    app = wine.start(program)
    try:
        window = probe_window(wine, probe, app)
        check_frame(window)
        if window["maximised"] != (0,) or window["minimised"] != (0,):
            raise Failure("a program started plainly should start neither maximised nor minimised")
        print(f"wine-e2e: frame, caption 'Form1' and caption buttons ok: {window}")
        left, top, _, _ = window["client"]
        panel = (left + PANEL[0], top + PANEL[1])

        start = wait_for("the window to be drawn", lambda: (
            lambda shot: shot if pixel(shot, panel[0] + 10, panel[1] + 10) == SILVER
            else None)(screenshot(wine.env)), timeout=20)
        face = pixel(start, left + 5, top + 5)
        if not (face[0] == face[1] == face[2] and face[0] >= 0xD0):
            raise Failure(f"window should start in the light grey of buttons, is {face}")
        check_icon(start, window)
        print("wine-e2e: the program's icon in the caption ok")

        expected = []
        colour = face
        for row in sequence:
            points = table.points(row)
            name = table.gesture(row)
            draw(wine.env, panel, points)
            if name is None:
                # Nothing may change; a recognition would also add lines the log check finds.
                time.sleep(1.0)
                shot = screenshot(wine.env)
                if pixel(shot, left + 5, top + 5) != colour:
                    raise Failure(f"after {row}, which is none, the colour changed")
                print(f"wine-e2e: {row} -> nothing ok")
                continue
            colour = table.colour(name)
            shot = colour_at(wine, left, top, colour, name)
            if pixel(shot, panel[0] + 10, panel[1] + 10) != SILVER:
                raise Failure(f"after {name} the panel is no longer silver")
            print(f"wine-e2e: {name} -> colour {colour} ok")
            x0, y0 = points[0]
            expected += [f"{name} Gesture ID = {table.number(name)}",
                         f"x = {x0}   y = {y0}   angle = 0", " "]

        if screenshot_path:
            run(wine.env, "import", "-window", "root", screenshot_path)
            print(f"wine-e2e: screenshot in {screenshot_path}")

        lines = read_log(wine, probe, left + MEMO[0] + MEMO[2] // 2,
                         top + MEMO[1] + MEMO[3] // 2)
        if lines != expected:
            for i in range(max(len(lines), len(expected))):
                got = lines[i] if i < len(lines) else "<none>"
                want = expected[i] if i < len(expected) else "<none>"
                print(f"{'  ' if got == want else '!!'} {i + 1:2}: {got!r} / expected {want!r}")
            raise Failure("the log differs from the expected lines")
        print(f"wine-e2e: log has the {len(expected)} expected lines")

        close_with_button(wine, window, app)
        print("wine-e2e: closed with the close button, exit code 0")
    finally:
        if app.poll() is None:
            app.kill()
        output = app.communicate()[0]
        if output.strip():
            print("program output:\n" + output)


def maximised_start(wine, arguments):
    """Started maximised (as a shortcut set to "Maximised" starts it), the window is maximised,
    and still closes with 0. `start /wait` passes on the program's exit code."""
    app = wine.start("start", "/wait", "/max", "/unix", arguments.program)
    try:
        window = probe_window(wine, arguments.probe, app)
        if window["maximised"] != (1,):
            raise Failure(f"started maximised, the window is not: {window}")
        print("wine-e2e: started maximised, the window is maximised ok")
        close_with_button(wine, window, app)
        print("wine-e2e: closed with the close button, exit code 0")
    finally:
        if app.poll() is None:
            app.kill()
        app.communicate()


def scaled_session(wine, arguments, table, dpi=144):
    """At 150 % (144 dots per inch) the window and everything in it are drawn half as large
    again, and a stroke drawn there is reported in the window's own units, as at 100 %."""
    scale = dpi / 96
    wine.set_screen(dpi)
    app = wine.start(arguments.program)
    try:
        window = probe_window(wine, arguments.probe, app)
        want = tuple(round(side * scale) for side in CLIENT)
        if window["client"][2:] != want:
            raise Failure(f"at {dpi} dpi the client area is {window['client'][2:]}, not {want}")
        left, top, _, _ = window["client"]
        panel = (left + round(PANEL[0] * scale), top + round(PANEL[1] * scale))
        wait_for("the window to be drawn", lambda: pixel(
            screenshot(wine.env), panel[0] + 10, panel[1] + 10) == SILVER, timeout=20)
        points = table.points("right")
        draw(wine.env, panel, [(round(x * scale), round(y * scale)) for x, y in points])
        colour_at(wine, left, top, table.colour("sgiRight"), f"sgiRight at {dpi} dpi")
        x0, y0 = points[0]
        expected = [f"sgiRight Gesture ID = {table.number('sgiRight')}",
                    f"x = {x0}   y = {y0}   angle = 0", " "]
        lines = read_log(wine, arguments.probe,
                         left + round((MEMO[0] + MEMO[2] // 2) * scale),
                         top + round((MEMO[1] + MEMO[3] // 2) * scale))
        if lines != expected:
            raise Failure(f"at {dpi} dpi the log is {lines}, not {expected}")
        print(f"wine-e2e: at {dpi} dpi the window is {want[0]}x{want[1]}, and a right stroke is "
              "reported in the window's units ok")
        close_with_button(wine, window, app)
    finally:
        if app.poll() is None:
            app.kill()
        app.communicate()


def add_wine_arguments(parser):
    """The options every test of a program under Wine takes."""
    parser.add_argument("--runner", required=True, help="tests/windows/wine_run.sh")
    parser.add_argument("--wine", required=True, help="Wine's wine64")
    parser.add_argument("--prefix", required=True, help="the Wine prefix to use (made if absent)")
    parser.add_argument("--probe", required=True, help="window_probe.exe")
    parser.add_argument("--strokes", required=True, help="the main window's stroke table")


def run_in_wine(arguments, name, body):
    """Runs body(wine) with Wine on a virtual X server of its own; returns the exit code, 1 with
    the reason when body raises Failure or a program overran its time."""
    if not tools_present(TOOLS, name):
        return 1
    try:
        xvfb, display = start_xserver(f"{SCREEN[0]}x{SCREEN[1]}x24")
    except Failure as failure:
        print(f"{name}: FAILED: {failure}", file=sys.stderr)
        return 1
    wine = Wine(arguments.runner, arguments.wine, arguments.prefix, display)
    try:
        # Programs left from an earlier run would still show on that run's display.
        wine.stop_all()
        body(wine)
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"{name}: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        wine.stop_all()
        xvfb.terminate()
        xvfb.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_wine_arguments(parser)
    parser.add_argument("--screenshot", help="where to keep a picture of the screen")
    parser.add_argument("program", help="gesturescope.exe")
    arguments = parser.parse_args()
    table = StrokeTable(arguments.strokes)

    def sessions(wine):
        wine.set_screen(96, own_desktop=True)
        session(wine, arguments.program, arguments.probe, table,
                screenshot_path=arguments.screenshot)
        maximised_start(wine, arguments)
        scaled_session(wine, arguments, table)
    return run_in_wine(arguments, "wine-e2e", sessions)


if __name__ == "__main__":
    sys.exit(main())

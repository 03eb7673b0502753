#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End to end with multi-touch from outside the process, as a touch table sends it.

The real program runs in its own X server with Qt's TUIO touch plugin listening on a free UDP
port of this machine. This script plays the touch table: it sends TUIO 1.1 /tuio/2Dcur frames
(OSC bundles of source, alive, set and fseq messages; positions are fractions of the focused
window) for a zoom, a rotation, a pan, a two-finger tap, a press-and-tap and a one-finger
circle. After each gesture the window's colour is read from a screenshot; at the end the log is
read through the clipboard and compared line by line.

With --locale NAME the program runs in that locale (LC_ALL, LANG) and only the rotation is
played: its angle must come out with the locale's decimal separator, and nothing else.

Usage: touch_e2e_test.py PATH-TO-gesturescope --strokes main_window_strokes.json [--locale NAME]
"""

import argparse
import locale
import math
import os
import re
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as e2e  # noqa: E402  (X server, screenshot and window helpers)

WINDOW = e2e.WINDOW  # TUIO positions are fractions of the client size
PANEL = e2e.PANEL
MEMO = e2e.MEMO
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xclip": "xclip", "import": "imagemagick"}
FRAME_SECONDS = 0.015  # a touch table sends 30 to 100 frames a second


# --- OSC 1.0 encoding, the little TUIO needs: int32, float32 and string arguments in bundles.

def osc_string(text):
    data = text.encode() + b"\0"
    return data + b"\0" * (-len(data) % 4)


def osc_message(address, *arguments):
    tags, payload = ",", b""
    for value in arguments:
        if isinstance(value, int):
            tags += "i"
            payload += struct.pack(">i", value)
        elif isinstance(value, float):
            tags += "f"
            payload += struct.pack(">f", value)
        else:
            tags += "s"
            payload += osc_string(value)
    return osc_string(address) + osc_string(tags) + payload


def osc_bundle(messages):
    immediately = struct.pack(">Q", 1)  # the OSC time tag that means "now"
    return osc_string("#bundle") + immediately + b"".join(
        struct.pack(">i", len(m)) + m for m in messages)


class TouchTable:
    """Sends one TUIO frame per call: every finger that is down, by session id."""

    def __init__(self, port):
        self.address = ("127.0.0.1", port)
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.frame_number = 0
        self.next_session = 1

    def new_sessions(self, count):
        first = self.next_session
        self.next_session += count
        return list(range(first, first + count))

    def frame(self, fingers):
        """fingers: {session id: (x, y)} in the window's client pixels; a session missing
        from the frame has lifted."""
        self.frame_number += 1
        messages = [osc_message("/tuio/2Dcur", "source", "gesturescope-e2e@127.0.0.1"),
                    osc_message("/tuio/2Dcur", "alive", *sorted(fingers))]
        for session, (x, y) in sorted(fingers.items()):
            messages.append(osc_message("/tuio/2Dcur", "set", session, x / WINDOW[0],
                                        y / WINDOW[1], 0.0, 0.0, 0.0))
        messages.append(osc_message("/tuio/2Dcur", "fseq", self.frame_number))
        self.socket.sendto(osc_bundle(messages), self.address)
        time.sleep(FRAME_SECONDS)


def in_window(point):
    return (PANEL[0] + point[0], PANEL[1] + point[1])


def two_finger_path(centre_from, centre_to, distance_from, distance_to, turn_degrees,
                    steps=24):
    """Two fingers symmetric about a travelling centre, in Panel1's client coordinates;
    positive turns are counter-clockwise as the user sees the screen."""
    path = []
    for k in range(steps + 1):
        f = k / steps
        half = (distance_from + (distance_to - distance_from) * f) / 2
        angle = math.radians(turn_degrees) * f
        dx, dy = round(half * math.cos(angle)), round(-half * math.sin(angle))
        cx = round(centre_from[0] + (centre_to[0] - centre_from[0]) * f)
        cy = round(centre_from[1] + (centre_to[1] - centre_from[1]) * f)
        path.append(((cx - dx, cy - dy), (cx + dx, cy + dy)))
    return path


def play_two_fingers(table, path):
    a, b = table.new_sessions(2)
    for first, second in path:
        table.frame({a: in_window(first), b: in_window(second)})
    table.frame({})


def two_finger_tap(table, first, second):
    a, b = table.new_sessions(2)
    table.frame({a: in_window(first), b: in_window(second)})
    time.sleep(0.05)
    table.frame({})


def press_and_tap(table, held, tapped):
    a, b = table.new_sessions(2)
    table.frame({a: in_window(held)})
    time.sleep(0.2)
    table.frame({a: in_window(held), b: in_window(tapped)})
    time.sleep(0.05)
    table.frame({a: in_window(held)})
    time.sleep(0.03)
    table.frame({})


def one_finger(table, points):
    (a,) = table.new_sessions(1)
    for point in points:
        table.frame({a: in_window(point)})
    table.frame({})


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def lines_of(name, number, location, angle="0"):
    return [f"{name} Gesture ID = {number}",
            f"x = {location[0]}   y = {location[1]}   angle = {angle}", " "]


def decimal_separator(name):
    """The decimal separator of the locale NAME, as the C library has it."""
    saved = locale.setlocale(locale.LC_NUMERIC)
    try:
        locale.setlocale(locale.LC_NUMERIC, name)
        return locale.localeconv()["decimal_point"]
    except locale.Error:
        raise e2e.Failure(f"locale {name} is not installed; scripts/install-deps.sh makes it") \
            from None
    finally:
        locale.setlocale(locale.LC_NUMERIC, saved)


def play_the_gestures(session, port, strokes, separator, rotation_only):
    env, left, top = session.env, session.left, session.top
    e2e.wait_for("the window to be drawn", lambda: e2e.pixel(
        e2e.screenshot(env), left + PANEL[0] + 10, top + PANEL[1] + 10) == e2e.SILVER)
    # The plugin hands its frames to the focused window; with no window manager the focus is
    # set directly.
    e2e.run(env, "xdotool", "windowfocus", "--sync", str(session.window))
    time.sleep(0.3)

    table = TouchTable(port)
    centre = (264, 216)
    circle = strokes.points("circle")
    circle_name = strokes.gesture("circle")
    gestures = [
        ("zoom", lambda: play_two_fingers(table, two_finger_path(centre, centre, 80, 240, 0)),
         (0x00, 0x00, 0xFF), lines_of("igZoom", 259, centre)),
        ("rotation", lambda: play_two_fingers(
            table, two_finger_path(centre, centre, 160, 160, 60)),
         (0x80, 0x80, 0x80), lines_of("igRotate", 261, centre,
                                      angle=str(math.radians(60)).replace(".", separator))),
        ("pan", lambda: play_two_fingers(
            table, two_finger_path(centre, (384, 216), 100, 100, 0)),
         e2e.SILVER, lines_of("igPan", 260, (384, 216))),
        ("two-finger tap", lambda: two_finger_tap(table, (200, 200), (290, 170)),
         (0x80, 0x00, 0x00), lines_of("igTwoFingerTap", 262, (245, 185))),
        ("press-and-tap", lambda: press_and_tap(table, (200, 200), (290, 170)),
         (0x80, 0x80, 0x00), lines_of("igPressAndTap", 263, (200, 200))),
        ("one-finger circle", lambda: one_finger(table, circle), strokes.colour(circle_name),
         lines_of(circle_name, strokes.number(circle_name), circle[0])),
    ]
    if rotation_only:
        gestures = [g for g in gestures if g[0] == "rotation"]

    expected = []
    for name, play, colour, lines in gestures:
        play()
        try:
            shot = e2e.wait_for(f"the colour of the {name}", lambda: (
                lambda s: s if e2e.pixel(s, left + 5, top + 5) == colour else None)(
                    e2e.screenshot(env)), timeout=5)
        except e2e.Failure:
            seen = e2e.pixel(e2e.screenshot(env), left + 5, top + 5)
            raise e2e.Failure(f"after the {name} the window is {seen}, not {colour}") from None
        if e2e.pixel(shot, left + PANEL[0] + 10, top + PANEL[1] + 10) != e2e.SILVER:
            raise e2e.Failure(f"after the {name} the panel is no longer silver")
        print(f"touch e2e: {name} -> colour {colour} ok")
        expected += lines

    lines = e2e.read_log(env, left + MEMO[0] + MEMO[2] // 2, top + MEMO[1] + MEMO[3] // 2)
    check_log(lines, expected)
    for line in lines:
        print(f"touch e2e: log {line!r}")
    print(f"touch e2e: log has the {len(expected)} expected lines")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--strokes", required=True, help="the main window's stroke table")
    parser.add_argument("--locale", help="run the program in this locale, the rotation only")
    arguments = parser.parse_args()
    strokes = e2e.StrokeTable(arguments.strokes)
    try:
        separator = decimal_separator(arguments.locale) if arguments.locale else "."
    except e2e.Failure as failure:
        print(f"touch e2e: FAILED: {failure}", file=sys.stderr)
        return 1

    port = free_udp_port()
    env = {"QT_QPA_GENERIC_PLUGINS": f"tuiotouch:udp={port}",
           "QT_TUIOTOUCH_DELIVER_WITHOUT_FOCUS": None}
    if arguments.locale:
        env.update(LC_ALL=arguments.locale, LANG=arguments.locale)
    return e2e.run_program(
        "touch e2e", arguments.program, TOOLS,
        lambda session: play_the_gestures(session, port, strokes, separator,
                                          bool(arguments.locale)),
        env=env)


def check_log(lines, expected):
    """Every line as expected, except that a rotation's angle may differ by 2 degrees."""
    problems = []
    for i in range(max(len(lines), len(expected))):
        got = lines[i] if i < len(lines) else None
        want = expected[i] if i < len(expected) else None
        if got != want and not (got is not None and want is not None and
                                same_angle_line(got, want)):
            problems.append(f"line {i + 1}: {got!r}, expected {want!r}")
    if problems:
        raise e2e.Failure("the log differs:\n  " + "\n  ".join(problems))


def same_angle_line(got, want):
    """Both say the same but for a non-zero angle, which is within 2 degrees and written with
    the same decimal separator as the expected one (one digit string on either side of it)."""
    head, _, angle_text = want.rpartition("angle = ")
    got_head, _, got_angle = got.rpartition("angle = ")
    if got_head != head:
        return False
    separator = "," if "," in angle_text else "."
    if not re.fullmatch(r"-?[0-9]+" + re.escape(separator) + r"[0-9]+", got_angle):
        return False
    expected_angle = float(angle_text.replace(",", "."))
    angle = float(got_angle.replace(",", "."))
    return expected_angle != 0 and abs(angle - expected_angle) <= math.radians(2)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End to end at twice the scale (QT_SCALE_FACTOR=2), as on a high-density screen.

The real program runs in its own X server. The window must take twice its designed size in
device pixels and be drawn at that density (the panel's one-pixel frame two device pixels wide
with no blended pixel beside it; the caption's letters with detail finer than a doubled pixel).
A circle is then drawn with the real pointer in device pixels; the log must give where it began
in the panel's logical pixels, and the window must take the circle's colour.

Usage: scale_e2e_test.py PATH-TO-gesturescope --strokes main_window_strokes.json
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as e2e  # noqa: E402  (X server, pointer, screenshot and window helpers)

SCALE = 2
SCREEN = "1920x1200x24"  # room for the window at twice its size
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xclip": "xclip", "import": "imagemagick"}


def device(logical):
    return tuple(SCALE * v for v in logical)


def check_crisp_frame(shot, left, top):
    """Along a row through the panel's left edge: the window's face, the frame's light line
    exactly SCALE device pixels wide, then silver. Drawing at the lower density and enlarging
    would give a line of another width or blended pixels at its sides."""
    y = top + device(e2e.PANEL)[1] + 100
    x0 = left + device(e2e.PANEL)[0]
    face = e2e.pixel(shot, x0 - 1, y)
    row = [e2e.pixel(shot, x, y) for x in range(x0, x0 + 8)]
    line = row[0]
    width = next((i for i, p in enumerate(row) if p != line), len(row))
    if line in (face, e2e.SILVER) or width != SCALE or set(row[width:]) != {e2e.SILVER}:
        raise e2e.Failure(f"the panel's frame is not one logical pixel drawn at {SCALE}x: "
                          f"face {face}, then {row}")


def check_caption_drawn_at_density(shot, left, top):
    """Inside the caption's letters some SCALE x SCALE block of device pixels is not of one
    colour: the text was laid out for the device, not drawn small and enlarged."""
    px, py = device(e2e.PANEL)
    width, height = device((529, 433))
    cx, cy = left + px + width // 2, top + py + height // 2
    ink = [(x, y) for y in range(cy - 40, cy + 40) for x in range(cx - 120, cx + 120)
           if e2e.pixel(shot, x, y) != e2e.SILVER]
    if not ink:
        raise e2e.Failure("no caption in the middle of the panel")
    for x, y in ink:
        bx, by = x - (x - left) % SCALE, y - (y - top) % SCALE
        block = {e2e.pixel(shot, bx + i, by + j) for i in range(SCALE) for j in range(SCALE)}
        if len(block) > 1:
            return
    raise e2e.Failure("the caption is made of doubled pixels: drawn at 1x and enlarged")


def draw_a_circle(session, table):
    env, left, top = session.env, session.left, session.top
    print(f"scale e2e: window {device(e2e.WINDOW)[0]}x{device(e2e.WINDOW)[1]} ok")
    panel = (left + device(e2e.PANEL)[0], top + device(e2e.PANEL)[1])
    start = e2e.wait_for("the window to be drawn", lambda: (
        lambda s: s if e2e.pixel(s, panel[0] + 20, panel[1] + 20) == e2e.SILVER else None)(
            e2e.screenshot(env)))
    check_crisp_frame(start, left, top)
    check_caption_drawn_at_density(start, left, top)
    print("scale e2e: frame and caption drawn at the device's density ok")

    circle = table.points("circle")  # in Panel1's logical pixels
    name = table.gesture("circle")
    colour = table.colour(name)
    e2e.draw(env, panel, [device(p) for p in circle])
    try:
        e2e.wait_for("the circle's colour", lambda: e2e.pixel(
            e2e.screenshot(env), left + 10, top + 10) == colour, timeout=5)
    except e2e.Failure:
        seen = e2e.pixel(e2e.screenshot(env), left + 10, top + 10)
        raise e2e.Failure(f"after the circle the window is {seen}, not {colour}") from None
    print(f"scale e2e: {name} -> colour {colour} ok")

    memo = e2e.MEMO
    lines = e2e.read_log(env, left + SCALE * (memo[0] + memo[2] // 2),
                         top + SCALE * (memo[1] + memo[3] // 2))
    for line in lines:
        print(f"scale e2e: log {line!r}")
    x0, y0 = circle[0]
    expected = [f"{name} Gesture ID = {table.number(name)}",
                f"x = {x0}   y = {y0}   angle = 0", " "]
    if lines != expected:
        raise e2e.Failure(f"the log is {lines}, expected {expected}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--strokes", required=True, help="the main window's stroke table")
    arguments = parser.parse_args()
    table = e2e.StrokeTable(arguments.strokes)
    # The scale is this test's alone: none inherited from the caller's session.
    env = {"QT_SCALE_FACTOR": str(SCALE), "QT_SCREEN_SCALE_FACTORS": None,
           "QT_AUTO_SCREEN_SCALE_FACTOR": None, "QT_ENABLE_HIGHDPI_SCALING": None,
           "QT_FONT_DPI": None}
    return e2e.run_program("scale e2e", arguments.program, TOOLS,
                           lambda session: draw_a_circle(session, table), screen=SCREEN, env=env,
                           size=device(e2e.WINDOW))


if __name__ == "__main__":
    sys.exit(main())

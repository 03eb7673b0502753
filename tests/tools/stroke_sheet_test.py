#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/stroke_sheet.py run as a person runs it: the sheet it writes, and its refusals."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "stroke_sheet.py")

STROKES = """# person P1
# shape circle
sgiCircle 0,0,0 10,0,10 10,10,20 0,10,30 0,0,40
# shape check
sgiCheck 0,5,0 3,9,10 10,0,20
# person P2
# shape circle
sgiCircle 5,5,0 25,5,10 25,25,20 5,25,30
none 0,0,0 40,0,10
"""


def run(*args):
    return subprocess.run(
        [sys.executable, SCRIPT, *args], capture_output=True, text=True, check=False
    )


def read_png(path):
    """Width, height and rows of RGB triples of an 8-bit RGB PNG without filters."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at = 8
    chunks = {}
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8 : at + 8 + length]
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 2)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + 3 * width
    rows = []
    for y in range(height):
        line = raw[y * stride : (y + 1) * stride]
        assert line[0] == 0
        rows.append([tuple(line[1 + 3 * x : 4 + 3 * x]) for x in range(width)])
    return width, height, rows


class StrokeSheetTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.strokes = os.path.join(self.dir.name, "some.strokes")
        with open(self.strokes, "w") as f:
            f.write(STROKES)
        self.sheet = os.path.join(self.dir.name, "sheet.png")

    def tearDown(self):
        self.dir.cleanup()

    def test_draws_the_chosen_strokes_a_cell_each(self):
        # (filter, strokes chosen, columns): the sheet is as wide as the cells in use.
        cases = [
            ([], 4, 4),
            (["--person", "P1"], 2, 2),
            (["--shape", "circle"], 3, 3),
            (["--person", "P2", "--shape", "circle", "--label", "sgiCircle"], 1, 1),
            (["--columns", "3"], 4, 3),
        ]
        for options, count, columns in cases:
            with self.subTest(options=options):
                r = run(*options, "--cell", "50", "--output", self.sheet, self.strokes)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn(f"{count} strokes", r.stdout)
                width, height, rows = read_png(self.sheet)
                self.assertEqual(width, 50 * columns)
                self.assertEqual(height, 50 * ((count + columns - 1) // columns))
                pixels = [p for row in rows for p in row]
                self.assertIn((0, 0, 0), pixels)  # the path
                self.assertIn((0, 170, 0), pixels)  # its start
                self.assertIn((220, 0, 0), pixels)  # its end

    def test_the_start_and_end_are_where_the_stroke_begins_and_stops(self):
        # A stroke from left to right: its start mark on the left of the cell, its end on the right.
        r = run("--label", "none", "--cell", "100", "--output", self.sheet, self.strokes)
        self.assertEqual(r.returncode, 0, r.stderr)
        _, _, rows = read_png(self.sheet)
        green = [x for row in rows for x, p in enumerate(row) if p == (0, 170, 0)]
        red = [x for row in rows for x, p in enumerate(row) if p == (220, 0, 0)]
        self.assertLess(max(green), 30)
        self.assertGreater(min(red), 70)

    def test_a_bad_option_value_is_an_error_naming_the_option(self):
        cases = [
            (["--columns", "0"], "--columns"),
            (["--columns", "two"], "--columns"),
            (["--cell", "8"], "--cell"),
            (["--cell", "1e3"], "--cell"),
            (["--tilt", "nan"], "--tilt"),
            (["--tilt", "inf"], "--tilt"),
            (["--tilt", "ten"], "--tilt"),
        ]
        for options, name in cases:
            with self.subTest(options=options):
                r = run(*options, "--output", self.sheet, self.strokes)
                self.assertEqual(r.returncode, 2)
                self.assertIn(name, r.stderr)
                self.assertFalse(os.path.exists(self.sheet))

    def test_no_match_or_a_broken_file_writes_no_sheet(self):
        broken = os.path.join(self.dir.name, "broken.strokes")
        with open(broken, "w") as f:
            f.write("sgiCircle 0,0,0 x,1,10\n")
        cases = [
            (["--person", "nobody", self.strokes], "no stroke matches"),
            ([broken], "broken.strokes:1"),
            ([os.path.join(self.dir.name, "missing.strokes")], "missing.strokes"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                r = run("--output", self.sheet, *arguments)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                self.assertFalse(os.path.exists(self.sheet))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draw strokes from a stroke file on one PNG sheet, a cell each, to look at them as drawn.

Each stroke is scaled to fill its cell (its aspect kept), its start marked green and its end
red, in file order, left to right. Only the standard library, so that it runs wherever the
tests do: the sheet is an RGB PNG compressed with zlib.

usage: stroke_sheet.py [--person ID] [--shape NAME] [--label LABEL] [--tilt DEGREES]
                       [--columns N] [--cell PIXELS] --output SHEET.png FILE...
"""

import argparse
import math
import struct
import sys
import zlib

from tool_options import bounded_int


def degrees(text):
    try:
        value = float(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a number: {text!r}")
    if not math.isfinite(value) or abs(value) > 360:
        raise argparse.ArgumentTypeError(f"{text} is not between -360 and 360")
    return value


def read_strokes(path, person, shape, label):
    """The strokes of `path` that match, as lists of (x, y); raises ValueError on a bad line."""
    chosen = []
    current_person = None
    current_shape = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words:
                continue
            if words[0] == "#":
                if len(words) >= 3 and words[1] == "person":
                    current_person = words[2]
                elif len(words) >= 3 and words[1] == "shape":
                    current_shape = words[2]
                continue
            if words[0].startswith("#"):
                continue
            if person is not None and current_person != person:
                continue
            if shape is not None and current_shape != shape:
                continue
            if label is not None and words[0] != label:
                continue
            points = []
            for word in words[1:]:
                fields = word.split(",")
                try:
                    x, y = float(fields[0]), float(fields[1])
                except (ValueError, IndexError):
                    raise ValueError(f"{path}:{number}: not a point: {word!r}")
                if not (math.isfinite(x) and math.isfinite(y)):
                    raise ValueError(f"{path}:{number}: not a finite point: {word!r}")
                points.append((x, y))
            if points:
                chosen.append(points)
    return chosen


class Sheet:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = bytearray([255]) * (width * height * 3)

    def dot(self, x, y, colour, radius=1):
        cx, cy = int(round(x)), int(round(y))
        for py in range(cy - radius + 1, cy + radius):
            for px in range(cx - radius + 1, cx + radius):
                if 0 <= px < self.width and 0 <= py < self.height:
                    at = (py * self.width + px) * 3
                    self.pixels[at : at + 3] = bytes(colour)

    def line(self, a, b, colour):
        steps = max(1, int(max(abs(b[0] - a[0]), abs(b[1] - a[1]))))
        for i in range(steps + 1):
            t = i / steps
            self.dot(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, colour, 2)

    def png(self):
        rows = b"".join(
            b"\0" + bytes(self.pixels[y * self.width * 3 : (y + 1) * self.width * 3])
            for y in range(self.height)
        )

        def chunk(kind, data):
            return (
                struct.pack(">I", len(data))
                + kind
                + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
            )

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b"")
        )


def draw(strokes, columns, cell, tilt):
    columns = min(columns, len(strokes))
    rows = (len(strokes) + columns - 1) // columns
    sheet = Sheet(columns * cell, rows * cell)
    margin = max(4, cell // 10)
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    for k, points in enumerate(strokes):
        turned = [(x * c - y * s, x * s + y * c) for x, y in points]
        xs = [p[0] for p in turned]
        ys = [p[1] for p in turned]
        size = max(max(xs) - min(xs), max(ys) - min(ys)) or 1.0
        scale = (cell - 2 * margin) / size
        left = (k % columns) * cell + margin
        top = (k // columns) * cell + margin
        placed = [(left + (x - min(xs)) * scale, top + (y - min(ys)) * scale) for x, y in turned]
        for i in range(cell):
            sheet.dot((k % columns) * cell + i, (k // columns) * cell, (200, 200, 255))
            sheet.dot((k % columns) * cell, (k // columns) * cell + i, (200, 200, 255))
        for a, b in zip(placed, placed[1:]):
            sheet.line(a, b, (0, 0, 0))
        sheet.dot(*placed[0], (0, 170, 0), 4)
        sheet.dot(*placed[-1], (220, 0, 0), 4)
    return sheet


def main(argv):
    parser = argparse.ArgumentParser(
        prog="stroke_sheet.py", description="Draw strokes from stroke files on one PNG sheet."
    )
    parser.add_argument("--person", help="only the strokes after '# person ID'")
    parser.add_argument("--shape", help="only the strokes after '# shape NAME'")
    parser.add_argument("--label", help="only the strokes with this label (sgiCircle, none...)")
    parser.add_argument("--tilt", type=degrees, default=0.0, help="turn each stroke, degrees")
    parser.add_argument("--columns", type=bounded_int(1, 100), default=5)
    parser.add_argument("--cell", type=bounded_int(32, 2000), default=160)
    parser.add_argument("--output", required=True, help="the PNG file to write")
    parser.add_argument("files", nargs="+", metavar="FILE")
    args = parser.parse_args(argv)
    strokes = []
    try:
        for path in args.files:
            strokes += read_strokes(path, args.person, args.shape, args.label)
    except (OSError, ValueError) as e:
        print(f"stroke_sheet.py: {e}", file=sys.stderr)
        return 1
    if not strokes:
        print("stroke_sheet.py: no stroke matches", file=sys.stderr)
        return 1
    with open(args.output, "wb") as f:
        f.write(draw(strokes, args.columns, args.cell, args.tilt).png())
    print(f"{len(strokes)} strokes -> {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

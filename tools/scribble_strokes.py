#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Write a stroke file of scribbles that no gesture should take: random scrawls (8 to 40 points
anywhere in a 300 pixel square) and smooth random walks (40 to 200 steps of 2 to 6 pixels, the
heading turning by a random amount each step). Every stroke is labelled `none`, so gesture-eval's
"none accepted" is the share of scribbles the recogniser takes for a gesture.

The same seed writes the same file, byte for byte.
"""

import argparse
import math
import random
import sys


def positive(text: str) -> int:
    value = int(text)
    if value <= 0:
        raise ValueError(text)
    return value


positive.__name__ = "positive whole number"


def seed(text: str) -> int:
    value = int(text)
    if value < 0:
        raise ValueError(text)
    return value


seed.__name__ = "whole number from 0"


def scrawl(rng: random.Random) -> list:
    return [(100 + 300 * rng.random(), 100 + 300 * rng.random()) for _ in range(rng.randint(8, 40))]


def walk(rng: random.Random) -> list:
    x, y = 250.0, 250.0
    heading = rng.uniform(0, 2 * math.pi)
    # How much the heading wanders per step: from nearly straight to tightly curling.
    wander = rng.uniform(0.1, 0.8)
    steps = rng.randint(40, 200)
    step = rng.uniform(2, 6)
    points = []
    for _ in range(steps):
        heading += rng.gauss(0, wander)
        x += step * math.cos(heading)
        y += step * math.sin(heading)
        points.append((x, y))
    return points


def line_of(points: list) -> str:
    return "none " + " ".join(f"{x:.1f},{y:.1f},{10 * i}" for i, (x, y) in enumerate(points))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=seed, default=7, help="the random seed (default 7)")
    parser.add_argument("--scrawls", type=positive, default=1500, help="how many scrawls")
    parser.add_argument("--walks", type=positive, default=1500, help="how many walks")
    parser.add_argument("--output", required=True, help="the stroke file to write")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    lines = [f"# scribbles: tools/scribble_strokes.py --seed {args.seed} "
             f"--scrawls {args.scrawls} --walks {args.walks}"]
    lines += [line_of(scrawl(rng)) for _ in range(args.scrawls)]
    lines += [line_of(walk(rng)) for _ in range(args.walks)]
    try:
        with open(args.output, "w", encoding="ascii", newline="\n") as out:
            out.write("\n".join(lines) + "\n")
    except OSError as error:
        print(f"scribble_strokes.py: cannot write {args.output}: {error.strerror}", file=sys.stderr)
        return 1
    print(f"{args.scrawls + args.walks} strokes -> {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

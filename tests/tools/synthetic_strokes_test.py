#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/synthetic_strokes.py run as a person runs it: its file is measured stroke by stroke, so
that a shape drawn the wrong way, a leg of the wrong length or a loop too many shows."""

import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "synthetic_strokes.py")

# The shape names the script documents: the gesture table finds a gesture's strokes by them.
NAMES = {
    "sgiUpLeft": "l_up_left", "sgiUpRight": "l_up_right", "sgiDownLeft": "l_down_left",
    "sgiDownRight": "l_down_right", "sgiLeftUp": "l_left_up", "sgiLeftDown": "l_left_down",
    "sgiRightUp": "l_right_up", "sgiRightDown": "l_right_down",
    "sgiUpDown": "out_back_up_down", "sgiDownUp": "out_back_down_up",
    "sgiLeftRight": "out_back_left_right", "sgiRightLeft": "out_back_right_left",
    "sgiUpLeftLong": "l_up_left_long", "sgiUpRightLong": "l_up_right_long",
    "sgiDownLeftLong": "l_down_left_long", "sgiDownRightLong": "l_down_right_long",
    "sgiScratchout": "scratchout_synth", "sgiCurlicue": "curlicue_synth", "sgiDoubleCurlicue": "double_curlicue_synth",
    "sgiSemiCircleLeft": "semicircle_left_synth", "sgiSemiCircleRight": "semicircle_right_synth",
}
# Screen directions, y downwards.
DIRECTION = {"Up": (0, -1), "Down": (0, 1), "Left": (-1, 0), "Right": (1, 0)}
L_SHAPES = {f"sgi{a}{b}": (a, b) for a, b in [
    ("Up", "Left"), ("Up", "Right"), ("Down", "Left"), ("Down", "Right"),
    ("Left", "Up"), ("Left", "Down"), ("Right", "Up"), ("Right", "Down")]}
LONG_L_SHAPES = {f"sgi{a}{b}Long": (a, b) for a, b in [
    ("Up", "Left"), ("Up", "Right"), ("Down", "Left"), ("Down", "Right")]}
OUT_BACK_SHAPES = {"sgiUpDown": "Up", "sgiDownUp": "Down", "sgiLeftRight": "Left",
                   "sgiRightLeft": "Right"}

POINT = re.compile(r"^(-?\d+),(-?\d+),(\d+)$")


def run(*args):
    return subprocess.run(
        [sys.executable, SCRIPT, *args], capture_output=True, text=True, check=False
    )


def parse(text):
    """(person, shape, label, [(x, y, t)]) for each stroke of a stroke file's text."""
    strokes = []
    person = shape = None
    for line in text.splitlines():
        words = line.split()
        if words[0] == "#":
            if words[1] == "person":
                person = words[2]
            elif words[1] == "shape":
                shape = words[2]
            continue
        points = []
        for word in words[1:]:
            match = POINT.match(word)
            if not match:
                raise ValueError(f"not a point of whole numbers: {word!r}")
            points.append(tuple(int(v) for v in match.groups()))
        strokes.append((person, shape, words[0], points))
    return strokes


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def norm(v):
    return math.hypot(v[0], v[1])


def angle_between(u, v):
    """Degrees from 0 to 180."""
    cosine = (u[0] * v[0] + u[1] * v[1]) / (norm(u) * norm(v))
    return math.degrees(math.acos(max(-1.0, min(1.0, cosine))))


def distance_from_line(p, a, b):
    d = sub(b, a)
    return abs(d[0] * (p[1] - a[1]) - d[1] * (p[0] - a[0])) / norm(d)


def corner(points):
    """The point furthest from the line between the ends: an L's corner, an arc's bulge."""
    return max(points, key=lambda p: distance_from_line(p, points[0], points[-1]))


def fitted_line(points):
    """The centroid and direction of the line nearest the points (their principal axis)."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    sxx = sum((p[0] - cx) ** 2 for p in points)
    syy = sum((p[1] - cy) ** 2 for p in points)
    sxy = sum((p[0] - cx) * (p[1] - cy) for p in points)
    angle = 0.5 * math.atan2(2 * sxy, sxx - syy)
    return (cx, cy), (math.cos(angle), math.sin(angle))


def legs(points):
    """An L's legs as vectors from its start to its corner and from there to its end, the corner
    where lines fitted to the middle of each leg meet: a rounded corner's samples, and a hook's,
    do not turn the legs' lines."""
    along = arc_lengths(points)
    at = points.index(corner(points))
    lines = []
    for begin, end in [(0, at), (at, len(points) - 1)]:
        low, high = along[begin], along[end]
        middle = [p for p, s in zip(points, along)
                  if low + 0.2 * (high - low) <= s <= low + 0.8 * (high - low)]
        lines.append(fitted_line(middle if len(middle) >= 2 else points[begin : end + 1]))
    (p, u), (q, v) = lines
    denominator = u[0] * v[1] - u[1] * v[0]
    if abs(denominator) < 1e-9:
        meet = points[at]  # parallel legs: no corner to find, and the angle check fails
    else:
        w = sub(q, p)
        k = (w[0] * v[1] - w[1] * v[0]) / denominator
        meet = (p[0] + k * u[0], p[1] + k * u[1])
    return sub(meet, points[0]), sub(points[-1], meet)


def arc_lengths(points):
    out = [0.0]
    for a, b in zip(points, points[1:]):
        out.append(out[-1] + norm(sub(b, a)))
    return out


def crossings(points):
    """How many times a stroke crosses itself. Jitter where the pen moves slowly crosses the
    path within a few pixels of itself; only crossings of parts a tenth of the path apart
    count, and crossings close together along both parts count once."""
    along = arc_lengths(points)
    apart = 0.1 * along[-1]
    # Whole pixels put strands through the same point, where a crossing would be neither side
    # of a segment's end; moved apart by a millionth of a pixel, in no two ways alike, every
    # crossing is inside a segment.
    points = [(p[0] + 1e-6 * math.sin(1.7 * i + 0.3), p[1] + 1e-6 * math.cos(2.3 * i + 0.1))
              for i, p in enumerate(points)]
    found = []
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        for j in range(i + 2, len(points) - 1):
            if along[j] - along[i + 1] < apart:
                continue
            c, d = points[j], points[j + 1]
            if (max(a[0], b[0]) < min(c[0], d[0]) or max(c[0], d[0]) < min(a[0], b[0])
                    or max(a[1], b[1]) < min(c[1], d[1]) or max(c[1], d[1]) < min(a[1], b[1])):
                continue
            r, s = sub(b, a), sub(d, c)
            denominator = r[0] * s[1] - r[1] * s[0]
            if denominator == 0:
                continue
            q = sub(c, a)
            u = (q[0] * s[1] - q[1] * s[0]) / denominator
            v = (q[0] * r[1] - q[1] * r[0]) / denominator
            if 0 <= u < 1 and 0 <= v < 1:
                found.append((along[i], along[j]))
    near = 0.05 * along[-1]
    clusters = []
    for first, second in found:
        if not any(abs(first - f) < near and abs(second - s) < near for f, s in clusters):
            clusters.append((first, second))
    return len(clusters)


def reversals(points, axis, hysteresis):
    """How often the stroke turns back along an axis, a turn counting once it has gone back by
    `hysteresis` (so that jitter where the pen lingers is no turn)."""
    count, direction = 0, 0
    low = high = points[0][axis]
    for p in points[1:]:
        v = p[axis]
        if direction >= 0 and v < high - hysteresis:
            count += direction > 0
            direction, low = -1, v
        elif direction <= 0 and v > low + hysteresis:
            count += direction < 0
            direction, high = 1, v
        low, high = min(low, v), max(high, v)
    return count


def extent(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return max(max(xs) - min(xs), max(ys) - min(ys))


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


class MeasuresTest(unittest.TestCase):
    """The measures below on strokes drawn by hand, right and wrong, so that a check of the
    generated file can fail."""

    def test_crossings_count_loops_not_jitter(self):
        cases = [
            ("a straight line", [(0, 0, 0), (50, 0, 10), (100, 0, 20)], 0),
            # Jitter folding back on itself where the pen lingers: crossings a pixel apart.
            ("a line with a wobble", [(0, 0, 0), (50, 0, 10), (51, 1, 20), (50, 1, 30),
                                      (51, -1, 40), (100, 0, 50)], 0),
            ("one loop", [(0, 100, 0), (60, 40, 10), (60, 0, 20), (30, 0, 30), (30, 40, 40),
                          (100, 100, 50)], 1),
            # Crossing at a point both strands pass through, each straight on beyond it.
            ("one loop through a shared point", [(0, 100, 0), (50, 50, 10), (50, 0, 20),
                                                 (20, 0, 30), (20, 30, 40), (50, 50, 50),
                                                 (100, 50, 60)], 1),
            ("two loops", [(0, 100, 0), (60, 40, 10), (60, 0, 20), (30, 0, 30), (30, 40, 40),
                           (100, 100, 50), (160, 40, 60), (160, 0, 70), (130, 0, 80),
                           (130, 40, 90), (200, 100, 100)], 2),
        ]
        for name, points, expected in cases:
            with self.subTest(name):
                self.assertEqual(crossings(points), expected)

    def test_reversals_count_turns_not_jitter(self):
        cases = [
            ("a line with a wobble", [(0, 0), (50, 0), (48, 0), (100, 0)], 0),
            ("across and back", [(0, 0), (100, 0), (0, 5)], 1),
            ("five passes", [(0, 0), (100, 0), (0, 5), (100, 10), (0, 15), (100, 20)], 4),
        ]
        for name, points, expected in cases:
            with self.subTest(name):
                self.assertEqual(reversals(points, 0, 10), expected)

    def test_legs_meet_where_their_lines_cross(self):
        # Up 100 then left 80 from (100, 200), with a hook where the pen lands and the corner
        # cut round: the legs are measured to where their lines meet, (100, 100).
        points = [(104, 202, 0), (100, 200, 10), (100, 170, 20), (100, 140, 30), (100, 120, 40),
                  (98, 106, 50), (94, 101, 60), (80, 100, 70), (60, 100, 80), (40, 100, 90),
                  (20, 100, 100)]
        leg1, leg2 = legs(points)
        for measured, expected in zip(leg1 + leg2, (-4, -102, -80, 0)):
            self.assertAlmostEqual(measured, expected, delta=0.5)


class SyntheticStrokesTest(unittest.TestCase):
    PEOPLE = 6
    PER_SHAPE = 10

    @classmethod
    def setUpClass(cls):
        result = run("--seed", "11", "--people", str(cls.PEOPLE),
                     "--per-shape", str(cls.PER_SHAPE))
        if result.returncode != 0:
            raise AssertionError(result.stderr)
        cls.text = result.stdout
        cls.strokes = parse(cls.text)

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def of(self, labels):
        return [(label, points) for _, _, label, points in self.strokes if label in labels]

    def test_same_options_same_bytes_other_seed_other_strokes(self):
        path = os.path.join(self.dir.name, "a.strokes")
        written = run("--seed", "11", "--people", str(self.PEOPLE), "--per-shape",
                      str(self.PER_SHAPE), "--output", path)
        self.assertEqual(written.returncode, 0, written.stderr)
        with open(path, encoding="ascii", newline="") as f:
            self.assertEqual(f.read(), self.text)
        other = run("--seed", "12", "--people", str(self.PEOPLE), "--per-shape",
                    str(self.PER_SHAPE))
        self.assertEqual(other.returncode, 0, other.stderr)
        self.assertNotEqual(parse(other.stdout)[0][3], self.strokes[0][3])

    def test_a_shape_drawn_alone_is_the_same_as_among_the_others(self):
        # A stroke depends on its seed, person, shape and number only: asking for fewer shapes
        # or fewer strokes leaves the ones asked for as they were.
        alone = run("--seed", "11", "--people", "2", "--per-shape", "3", "--shapes",
                    "sgiSemiCircleRight,sgiDownLeft")
        self.assertEqual(alone.returncode, 0, alone.stderr)
        expected = [s for s in self.strokes if s[0] in ("synth1", "synth2")
                    and s[2] in ("sgiDownLeft", "sgiSemiCircleRight")]
        expected = [s for i, s in enumerate(expected) if i % self.PER_SHAPE < 3]
        self.assertEqual(parse(alone.stdout), expected)

    def test_another_set_name_renames_the_persons_only(self):
        named = run("--seed", "11", "--people", "2", "--per-shape", "3", "--shapes",
                    "sgiUpLeft", "--set", "synth-b")
        self.assertEqual(named.returncode, 0, named.stderr)
        expected = [(person.replace("synth", "synth-b"), shape, label, points)
                    for person, shape, label, points in self.strokes
                    if person in ("synth1", "synth2") and label == "sgiUpLeft"]
        expected = [s for i, s in enumerate(expected) if i % self.PER_SHAPE < 3]
        self.assertEqual(parse(named.stdout), expected)

    def test_each_person_draws_each_shape_in_turn_under_its_name(self):
        runs = []
        for person, shape, label, _ in self.strokes:
            if not runs or runs[-1][:3] != (person, shape, label):
                runs.append((person, shape, label, 0))
            runs[-1] = runs[-1][:3] + (runs[-1][3] + 1,)
        expected = [(f"synth{k}", NAMES[label], label, self.PER_SHAPE)
                    for k in range(1, self.PEOPLE + 1) for label in NAMES]
        self.assertEqual(runs, expected)

    def test_points_are_whole_pixels_sampled_5_to_20_ms_apart(self):
        # parse() has already refused any point that is not three whole numbers.
        for person, shape, _, points in self.strokes:
            with self.subTest(person=person, shape=shape):
                self.assertEqual(points[0][2], 0)
                gaps = [b[2] - a[2] for a, b in zip(points, points[1:])]
                self.assertGreaterEqual(min(gaps), 5)
                self.assertLessEqual(max(gaps), 20)

    def test_sizes_within_the_range_people_draw_and_varied(self):
        # 60 to 300 px, give or take a hook and the jitter.
        sizes = [extent(points) for _, _, _, points in self.strokes]
        self.assertGreaterEqual(min(sizes), 55)
        self.assertLessEqual(max(sizes), 320)
        self.assertLess(min(sizes), 100)
        self.assertGreater(max(sizes), 200)

    def test_people_draw_unlike_each_other(self):
        # A person left out must differ from the rest: each person's typical size and sample
        # interval are their own.
        size = {}
        gap = {}
        for person, _, _, points in self.strokes:
            size.setdefault(person, []).append(extent(points))
            gap.setdefault(person, []).extend(b[2] - a[2] for a, b in zip(points, points[1:]))
        sizes = [median(v) for v in size.values()]
        gaps = [median(v) for v in gap.values()]
        self.assertGreater(max(sizes) / min(sizes), 1.3)
        self.assertGreaterEqual(max(gaps) - min(gaps), 3)

    def test_l_legs_go_the_named_ways_at_about_a_right_angle(self):
        # Drawn at 70 to 110 degrees and tilted up to 12: each leg within 40 degrees of its
        # direction, the corner between 60 and 120 (a bowed leg's line turns a little). The L's
        # legs are alike (0.6 to 1.6 drawn); the long L's second at least twice the first.
        shapes = {**{k: (v, 0.5, 1.9) for k, v in L_SHAPES.items()},
                  **{k: (v, 2.0, math.inf) for k, v in LONG_L_SHAPES.items()}}
        measured = self.of(shapes)
        self.assertEqual(len(measured), len(shapes) * self.PEOPLE * self.PER_SHAPE)
        for label, points in measured:
            (first, second), low, high = shapes[label]
            leg1, leg2 = legs(points)
            with self.subTest(label=label, start=points[0]):
                self.assertLess(angle_between(leg1, DIRECTION[first]), 40)
                self.assertLess(angle_between(leg2, DIRECTION[second]), 40)
                self.assertTrue(60 <= angle_between(leg1, leg2) <= 120)
                self.assertTrue(low <= norm(leg2) / norm(leg1) <= high)

    def test_l_corners_are_drawn_slower_than_the_legs(self):
        # Speeds as distance over time between samples a few apart, which jitter barely moves:
        # across the corner (the samples either side of it) and along the middle third of the
        # faster leg. A pen drawn at an even pace would give about 1.
        ratios = []
        for _, points in self.of(L_SHAPES):
            def speed(i, j):
                return norm(sub(points[j], points[i])) / (points[j][2] - points[i][2])

            at, last = points.index(corner(points)), len(points) - 1
            legs_speed = max(speed(begin + (end - begin) // 3, begin + 2 * (end - begin) // 3)
                             for begin, end in [(0, at), (at, last)] if end - begin >= 3)
            ratios.append(speed(at - 1, at + 1) / legs_speed)
        self.assertGreater(sum(r < 1 for r in ratios), 0.9 * len(ratios))
        self.assertLess(sum(ratios) / len(ratios), 0.7)

    def test_out_and_back_goes_the_named_way_and_comes_back_along_it(self):
        measured = self.of(OUT_BACK_SHAPES)
        self.assertEqual(len(measured), 4 * self.PEOPLE * self.PER_SHAPE)
        for label, points in measured:
            start = points[0]
            far = max(points, key=lambda p: norm(sub(p, start)))
            reach = norm(sub(far, start))
            out = sub(far, start)
            with self.subTest(label=label, start=start):
                self.assertLess(angle_between(out, DIRECTION[OUT_BACK_SHAPES[label]]), 25)
                # Back 70 to 110 % of the way, and never far aside: up to 8 % of the way at the
                # tip and where it stops, more from a line through the tip's farthest point.
                self.assertLess(norm(sub(points[-1], start)), 0.4 * reach)
                self.assertLess(max(distance_from_line(p, start, far) for p in points),
                                0.2 * reach)

    def test_semicircles_bulge_to_their_side_drawn_either_way_round(self):
        for label, side in [("sgiSemiCircleLeft", -1), ("sgiSemiCircleRight", 1)]:
            measured = self.of([label])
            self.assertEqual(len(measured), self.PEOPLE * self.PER_SHAPE)
            downwards = 0
            for _, points in measured:
                start, end = points[0], points[-1]
                chord = sub(end, start)
                bulge = corner(points)
                middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
                with self.subTest(label=label, start=start):
                    self.assertLess(angle_between(chord, (0, 1 if chord[1] > 0 else -1)), 35)
                    self.assertGreater(side * (bulge[0] - middle[0]), 0.2 * norm(chord))
                downwards += end[1] > start[1]
            with self.subTest(label=label):
                self.assertTrue(0 < downwards < len(measured), downwards)

    def test_scratchouts_go_back_and_forth_four_times_or_more(self):
        measured = self.of(["sgiScratchout"])
        self.assertEqual(len(measured), self.PEOPLE * self.PER_SHAPE)
        for _, points in measured:
            with self.subTest(start=points[0]):
                width = max(p[0] for p in points) - min(p[0] for p in points)
                self.assertGreaterEqual(reversals(points, 0, 0.3 * width), 4)

    def test_curlicues_loop_once_and_twice_on_their_way(self):
        for label, loops in [("sgiCurlicue", 1), ("sgiDoubleCurlicue", 2)]:
            measured = self.of([label])
            self.assertEqual(len(measured), self.PEOPLE * self.PER_SHAPE)
            for _, points in measured:
                with self.subTest(label=label, start=points[0]):
                    self.assertEqual(crossings(points), loops)
                    # Moving on as it loops: the ends apart by a third of its size or more (a
                    # loop closed on itself, a circle, has them together).
                    self.assertGreater(norm(sub(points[-1], points[0])), 0.3 * extent(points))

    def test_bad_values_name_their_option(self):
        out = os.path.join(self.dir.name, "x.strokes")
        cases = [
            ("--seed", "-1"), ("--seed", "abc"), ("--seed", "1.5"),
            ("--people", "0"), ("--people", "2.5"), ("--people", "many"),
            ("--per-shape", "0"), ("--per-shape", "-3"), ("--per-shape", "1e2"),
            ("--shapes", ""), ("--shapes", "sgiCircle"), ("--shapes", "sgiUpLeft,"),
            ("--shapes", "sgiUpLeft,sgiUpLeft"), ("--shapes", "sgiupleft"),
            ("--set", ""), ("--set", "synth2"), ("--set", "a b"), ("--set", "x-"),
            ("--set", "a--b"), ("--set", "../x"),
        ]
        for option, value in cases:
            with self.subTest(option=option, value=value):
                result = run(option, value, "--output", out)
                self.assertEqual(result.returncode, 2)
                self.assertIn(option, result.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()

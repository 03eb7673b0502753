#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/scribble_strokes.py run as a person runs it, its file read by gesture-eval."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "scribble_strokes.py")
GESTURE_EVAL = sys.argv.pop(1) if len(sys.argv) > 1 else None


def run(*args):
    return subprocess.run(
        [sys.executable, SCRIPT, *args], capture_output=True, text=True, check=False
    )


class ScribbleStrokesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, *args):
        path = os.path.join(self.dir.name, name)
        result = run("--scrawls", "20", "--walks", "30", "--output", path, *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(path, "rb") as f:
            return path, f.read()

    def test_same_seed_same_bytes_other_seed_other_strokes(self):
        _, first = self.write("a.strokes", "--seed", "3")
        _, again = self.write("b.strokes", "--seed", "3")
        _, other = self.write("c.strokes", "--seed", "4")
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)

    @unittest.skipIf(GESTURE_EVAL is None, "no gesture-eval given")
    def test_gesture_eval_reads_every_stroke_as_none(self):
        path, _ = self.write("s.strokes")
        result = subprocess.run(
            [GESTURE_EVAL, path], capture_output=True, text=True, check=False
        )
        self.assertEqual(result.returncode, 0, result.stderr)
        summary = result.stderr.strip().splitlines()[-1]
        self.assertIn("strokes 50,", summary)
        self.assertIn("gestures recognised 0 of 0", summary)

    def test_bad_values_name_their_option(self):
        out = os.path.join(self.dir.name, "x.strokes")
        for option, value in [("--seed", "-1"), ("--seed", "abc"), ("--scrawls", "0"),
                              ("--walks", "2.5")]:
            with self.subTest(option=option, value=value):
                result = run(option, value, "--output", out)
                self.assertEqual(result.returncode, 2)
                self.assertIn(option, result.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()

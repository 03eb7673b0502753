#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Write a stroke file of synthetic strokes of the standard gestures that have no recorded shapes
to learn from (gestures/standard_gestures.h), drawn as a person draws them, so that the
recogniser can learn and be measured on them.

Each of --people persons gets a style of their own, drawn once: size, slant, speed, sampling
interval, jitter, corner roundness, how far legs bow, how often the pen hooks where it lands or
lifts, how the corners open, which way round semicircles go, how curlicues loop. A person left
out of training therefore draws unlike the rest. Every stroke then varies about its person's
style: its size (60 to 300 pixels), position, a tilt of the whole shape (up to 12 degrees),
legs bowed slightly, corners rounded, an uneven pace (slower round corners and where the pen
lands and lifts), 5 to 20 ms between samples, a pixel or two of jitter, rounded to whole pixels.

Shapes, by `# shape` name (the label is the gesture identifier):

  l_up_left ... l_right_down          sgiUpLeft, sgiUpRight, sgiDownLeft, sgiDownRight,
  (l_FIRST_SECOND)                    sgiLeftUp, sgiLeftDown, sgiRightUp, sgiRightDown: two
                                      straight legs, the second 0.6 to 1.6 times the first,
                                      turning 70 to 110 degrees at the corner
  l_up_left_long ... l_down_right_long
                                      sgiUpLeftLong, sgiUpRightLong, sgiDownLeftLong,
                                      sgiDownRightLong: the same, the second leg 2.3 to 4 times
                                      the first
  out_back_up_down, out_back_down_up, sgiUpDown, sgiDownUp, sgiLeftRight, sgiRightLeft: out
  out_back_left_right,                along a line and back along it, a few pixels aside, by a
  out_back_right_left                 sharp turn or a narrow loop, 70 to 110 % of the way
  scratchout_synth                    sgiScratchout: across and back 5 to 11 times, as one
                                      strikes something out, each pass a little lower or on
                                      the one before, the turns sharp or slightly round
  curlicue_synth                      sgiCurlicue: moving along, one loop on the way (a pigtail)
  double_curlicue_synth               sgiDoubleCurlicue: moving along, two loops on the way
  semicircle_left_synth               sgiSemiCircleLeft: an arc like (, 150 to 240 degrees,
                                      from the top or from the bottom, sometimes elliptical
  semicircle_right_synth              sgiSemiCircleRight: the same like )

The names ending in _synth keep these apart from recorded shapes of the same gestures (the
development recordings' scratchout, semicircle_left, semicircle_right and double_curlicue).

The file has `# person SETK` before each person's strokes (SET is --set, "synth" unless given;
K from 1) and `# shape NAME` before
each run of one shape, --per-shape strokes of each shape a person. Points are `x,y,t` in whole
pixels (y downwards) and milliseconds from the pen landing.

The file is a function of the options alone: the same options write the same bytes. A person's
style depends only on the seed and the person, and a stroke only on those and its shape and
number, so --shapes or a larger --per-shape adds strokes without changing the others.

A person's set is their id without its number, as in the recordings, so that files of other
seeds drawn under other --set names are other sets to the evaluation tools (one learnt, another
left out).

usage: synthetic_strokes.py [--seed N] [--people N] [--per-shape N] [--shapes ID,ID,...]
                            [--set NAME] [--output FILE]
"""

import argparse
import bisect
import math
import random
import re
import sys

from tool_options import bounded_int

UP, DOWN, LEFT, RIGHT = (0.0, -1.0), (0.0, 1.0), (-1.0, 0.0), (1.0, 0.0)
DIRECTIONS = {"up": UP, "down": DOWN, "left": LEFT, "right": RIGHT}

# (identifier, shape name, kind, parameters), in the order of the gesture numbers.
SHAPES = [
    ("sgiUpLeft", "l_up_left", "l", ("up", "left")),
    ("sgiUpRight", "l_up_right", "l", ("up", "right")),
    ("sgiDownLeft", "l_down_left", "l", ("down", "left")),
    ("sgiDownRight", "l_down_right", "l", ("down", "right")),
    ("sgiLeftUp", "l_left_up", "l", ("left", "up")),
    ("sgiLeftDown", "l_left_down", "l", ("left", "down")),
    ("sgiRightUp", "l_right_up", "l", ("right", "up")),
    ("sgiRightDown", "l_right_down", "l", ("right", "down")),
    ("sgiUpDown", "out_back_up_down", "out_back", ("up",)),
    ("sgiDownUp", "out_back_down_up", "out_back", ("down",)),
    ("sgiLeftRight", "out_back_left_right", "out_back", ("left",)),
    ("sgiRightLeft", "out_back_right_left", "out_back", ("right",)),
    ("sgiUpLeftLong", "l_up_left_long", "l_long", ("up", "left")),
    ("sgiUpRightLong", "l_up_right_long", "l_long", ("up", "right")),
    ("sgiDownLeftLong", "l_down_left_long", "l_long", ("down", "left")),
    ("sgiDownRightLong", "l_down_right_long", "l_long", ("down", "right")),
    ("sgiScratchout", "scratchout_synth", "scratchout", ()),
    ("sgiCurlicue", "curlicue_synth", "curlicue", (1,)),
    ("sgiDoubleCurlicue", "double_curlicue_synth", "curlicue", (2,)),
    ("sgiSemiCircleLeft", "semicircle_left_synth", "semicircle", ("left",)),
    ("sgiSemiCircleRight", "semicircle_right_synth", "semicircle", ("right",)),
]
IDENTIFIERS = [identifier for identifier, *_ in SHAPES]

# The sizes people draw gestures at on a screen; a stroke outside them is a scrawl or a sweep.
MIN_SIZE, MAX_SIZE = 60.0, 300.0
# The tilt a person still means as upright (the lines file drifts up to 14 degrees).
MAX_TILT = 12.0
# Mouse and pen events come every 5 to 20 ms (200 to 50 per second).
MIN_INTERVAL, MAX_INTERVAL = 5, 20
# Pointer jitter is a pixel or two; more is a shaking hand, not a gesture.
MAX_JITTER = 2.0
# The dense path the pen is moved along, in pixels: finer than any sample spacing.
STEP = 1.0


def shape_list(text):
    names = text.split(",")
    for name in names:
        if name not in IDENTIFIERS:
            raise argparse.ArgumentTypeError(
                f"{name!r} is not one of {','.join(IDENTIFIERS)}")
    if len(set(names)) != len(names):
        raise argparse.ArgumentTypeError(f"a gesture named twice in {text!r}")
    return names


def set_name(text):
    # Letters, and hyphens between them: the tools take a person's set to be their id without
    # the trailing number, so a name ending in a digit or a hyphen would not come back whole.
    if not re.fullmatch(r"[A-Za-z]+(-[A-Za-z]+)*", text):
        raise argparse.ArgumentTypeError(
            f"{text!r} is not letters with single hyphens between them")
    return text


def clamp(value, low, high):
    return max(low, min(high, value))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def scale(a, k):
    return (a[0] * k, a[1] * k)


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    n = length(a)
    return (a[0] / n, a[1] / n) if n > 0 else (1.0, 0.0)


def rotate(a, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (a[0] * c - a[1] * s, a[0] * s + a[1] * c)


def normal(d):
    """`d` turned a quarter clockwise on the screen (y downwards)."""
    return (-d[1], d[0])


def path_length(path):
    return sum(length(sub(b, a)) for a, b in zip(path, path[1:]))


def bezier(controls):
    """A Bézier curve through its control points, a point about every STEP pixels."""
    hull = sum(length(sub(b, a)) for a, b in zip(controls, controls[1:]))
    count = max(2, int(hull / STEP) + 1)
    points = []
    for i in range(count + 1):
        u = i / count
        level = list(controls)
        while len(level) > 1:
            level = [add(scale(a, 1 - u), scale(b, u)) for a, b in zip(level, level[1:])]
        points.append(level[0])
    return points


def bowed_line(a, b, bow):
    """From a to b, bulging aside by `bow` times its length in the middle: a hand's straight line
    is an arc of the wrist or elbow."""
    d = sub(b, a)
    n = normal(unit(d))
    count = max(2, int(length(d) / STEP) + 1)
    offset = bow * length(d)
    return [add(add(a, scale(d, i / count)), scale(n, offset * math.sin(math.pi * i / count)))
            for i in range(count + 1)]


def point_at(path, distance):
    """The point `distance` along `path`, and the index of the segment it lies on."""
    travelled = 0.0
    for i, (a, b) in enumerate(zip(path, path[1:])):
        segment = length(sub(b, a))
        if travelled + segment >= distance and segment > 0:
            u = (distance - travelled) / segment
            return add(a, scale(sub(b, a), u)), i
        travelled += segment
    return path[-1], len(path) - 2


def join_round(first, second, radius):
    """Two legs meeting at a corner (the last point of `first`, the first of `second`), the
    corner cut round: a pen changes direction over a distance, never at a point."""
    corner = first[-1]
    radius = min(radius, 0.45 * path_length(first), 0.45 * path_length(second))
    enter, i = point_at(first, path_length(first) - radius)
    leave, j = point_at(second, radius)
    return first[: i + 1] + bezier([enter, corner, leave]) + second[j + 1 :]


def densify(path):
    """The path with its points STEP pixels apart along it, repeats dropped."""
    out = [path[0]]
    carry = 0.0
    for a, b in zip(path, path[1:]):
        segment = length(sub(b, a))
        if segment == 0:
            continue
        at = STEP - carry
        while at <= segment:
            out.append(add(a, scale(sub(b, a), at / segment)))
            at += STEP
        carry = segment - (at - STEP)
    if length(sub(path[-1], out[-1])) > 1e-9:
        out.append(path[-1])
    return out


class Person:
    """A person's style, drawn once from their own generator."""

    def __init__(self, rng):
        # Log-uniform: a person drawing twice as large is as likely as one drawing half as large.
        self.size = math.exp(rng.uniform(math.log(85), math.log(210)))
        # How much one person's strokes vary in size about their own (a log-normal spread).
        self.size_spread = rng.uniform(0.08, 0.22)
        # A writer's habitual slant, kept within the tilt still read as upright with room for
        # each stroke's own.
        self.slant = rng.uniform(-7, 7)
        # Peak pen speed on a straight run, px/ms at a size of 150: slow careful mouse users
        # to quick pen flicks (a 150 px line in about 150 to 600 ms). Faster, and the samples
        # of a fast sparse sampler would cut the corners and loops they are meant to show.
        self.speed = math.exp(rng.uniform(math.log(0.3), math.log(1.2)))
        # Event interval of the person's device and machine.
        self.interval = rng.uniform(MIN_INTERVAL, 15)
        # How often an event comes late (a busy machine): that sample's interval doubles.
        self.late = rng.uniform(0, 0.06)
        # Pointer jitter (standard deviation, px: peaks of a pixel or two) and how much of it
        # carries over from one sample to the next: a hand's tremor is smooth, only a
        # sensor's noise is not.
        self.jitter = rng.uniform(0.2, 0.6)
        self.tremor = rng.uniform(0.4, 0.85)
        # Corner radius as a share of the shorter leg: from crisp to plainly round.
        self.roundness = rng.uniform(0.03, 0.16)
        # Legs bulge to the same side for one hand; the share of the leg's length.
        self.bow = rng.uniform(-0.03, 0.03)
        # Chance of a hook where the pen lifts; landing hooks are half as common.
        self.hooks = rng.uniform(0.03, 0.35)
        # How unevenly the pen moves along a stroke (the amplitude of the pace's wobble).
        self.unevenness = rng.uniform(0.04, 0.18)
        # The L's corner: a person opening or closing it habitually, within 70 to 110.
        self.corner = rng.uniform(-9, 9)
        # Second leg over first, for the L's (log scale, about 1) and the long L's.
        self.leg_ratio = math.exp(rng.uniform(-0.25, 0.25))
        self.long_ratio = rng.uniform(2.6, 3.4)
        # How far back an out-and-back stroke comes, and how often its turn is a loop.
        self.reach = rng.uniform(0.8, 1.0)
        self.loop_turn = rng.uniform(0, 0.5)
        self.aside = rng.uniform(0.01, 0.05)
        # Semicircles: span, width over height, and the chance of starting at the top.
        # People's "(" often goes on past half a circle, as far as two thirds.
        self.arc = rng.uniform(160, 230)
        self.aspect = rng.uniform(0.75, 1.15)
        self.from_top = rng.uniform(0.2, 0.9)
        # Curlicues: loop radius over advance (loops form above 1, are too thin to show
        # between sparse samples below about 1.8 and run into each other beyond about 4),
        # loop height over width, an italic lean, and the chance of writing them leftwards.
        self.loopiness = rng.uniform(1.9, 3.2)
        self.loop_height = rng.uniform(1.1, 2.0)
        self.lean = rng.uniform(0, 0.35)
        self.leftwards = rng.uniform(0, 0.3)
        # Where the person's drawing area lies on the screen.
        self.origin = (rng.uniform(0, 400), rng.uniform(0, 300))
        # Scratch-outs (drawn last, so that the habits above stay as they were): how many
        # passes, how far each comes down below the one before (a share of the width: on the
        # same line to a scribble filling a block), the passes' slant, and how round the turns.
        self.passes = rng.uniform(5, 10)
        self.scratch_drop = rng.uniform(0.0, 0.18)
        self.scratch_slant = rng.uniform(-15, 15)
        self.scratch_round = rng.uniform(0.0, 0.08)


class Shape:
    """A dense ideal path with the lengths of its first and last straight runs (which bound
    the hooks), before tilt, position, timing and jitter."""

    def __init__(self, path, first_run, last_run, size):
        self.path = path
        self.first_run = first_run
        self.last_run = last_run
        self.size = size


def l_shape(person, rng, size, first, second, long):
    d1n, d2n = DIRECTIONS[first], DIRECTIONS[second]
    # Which way the pen turns at the corner: +1 clockwise on the screen.
    turn_sign = 1 if d1n[0] * d2n[1] - d1n[1] * d2n[0] > 0 else -1
    # The person's habit give or take 5 degrees, kept to 70 to 110 (beyond, a chevron or a
    # curve).
    turn = clamp(90 + person.corner + rng.gauss(0, 5), 70, 110)
    # Share the corner's error between the legs, so neither strays further than the other, and
    # let the first leg drift a degree or two on its own.
    share = rng.random()
    d1 = rotate(d1n, -turn_sign * (turn - 90) * share + rng.gauss(0, 2))
    d2 = rotate(d1, turn_sign * turn)
    if long:
        # At least 2.3: what the eye takes for the corner moves along a bowed second leg and
        # jitter moves the ends, which can take a tenth off the ratio a reader measures; it
        # must still be over 2. About 12 % either way of the person's habit.
        ratio = clamp(person.long_ratio * math.exp(rng.gauss(0, 0.12)), 2.3, 4.0)
    else:
        # About 20 % either way of the person's habit, within legs still "of similar length".
        ratio = clamp(person.leg_ratio * math.exp(rng.gauss(0, 0.2)), 0.6, 1.6)
    # The size is the longer leg; a first leg under 25 px is too short to read as a leg among
    # a few pixels of jitter.
    leg1, leg2 = (size, size * ratio) if ratio < 1 else (size / ratio, size)
    if leg1 < 25:
        leg1, leg2 = 25.0, 25.0 * ratio
    corner = scale(d1, leg1)
    end = add(corner, scale(d2, leg2))
    # A bow of up to 5 % of a leg (a stroke of the wrist), about 1 % from the person's habit;
    # but a long leg bowing by its own few percent would dwarf a short first leg, so neither
    # bows by more than a tenth of the shorter.
    shorter = min(leg1, leg2)
    bows = []
    for leg in (leg1, leg2):
        limit = min(0.05, 0.1 * shorter / leg)
        bows.append(clamp(person.bow + rng.gauss(0, 0.012), -limit, limit))
    # The person's roundness give or take a third; 2 % of the shorter leg is still a corner,
    # beyond a fifth the corner is a curve, not an L; under 1.5 px it is below the jitter.
    radius = max(1.5, clamp(person.roundness * math.exp(rng.gauss(0, 0.35)), 0.02, 0.2)
                 * shorter)
    path = join_round(bowed_line((0.0, 0.0), corner, bows[0]),
                      bowed_line(corner, end, bows[1]), radius)
    return Shape(path, leg1, leg2, max(leg1, leg2))


def out_back_shape(person, rng, size, out):
    d = DIRECTIONS[out]
    n = scale(normal(d), rng.choice((-1, 1)))  # the side the return runs on
    # The person's habit give or take 7 %, within 70 to 110 % of the way back.
    reach = clamp(person.reach + rng.gauss(0, 0.07), 0.7, 1.1)
    # The gap between the lines out and back: the person's habit, half or twice as much, at
    # least 1.5 px (the pen never exactly on its track) and at most 8 % (beyond, two lines).
    aside = clamp(person.aside * math.exp(rng.gauss(0, 0.4)) * size, 1.5, 0.08 * size)
    # By the time it stops the return has drifted to a third to twice its gap at the tip,
    # never more than 8 % aside (the most the gap at the tip is).
    drift = clamp(aside * rng.uniform(0.3, 2.0), 0, 0.08 * size)
    # The turn takes 2 to 6 % of the line, at least a few pixels: a hand cannot reverse in less.
    turn = max(2.5, rng.uniform(0.02, 0.06) * size)
    tip = scale(d, size)
    before = sub(tip, scale(d, turn))
    back = add(before, scale(n, aside))
    if rng.random() < person.loop_turn:
        # A narrow loop: the pen swings to one side, round the tip and back across its track,
        # about as far past the tip as the turn is long and 1.5 to 3 gaps wide (at least
        # 3 px, to be a loop at all; at most 8 % of the line, to stay narrow).
        ahead = turn * rng.uniform(0.8, 1.5)
        wide = min(max(3.0, aside) * rng.uniform(1.5, 3.0), 0.08 * size)
        controls = [before, add(add(tip, scale(d, ahead)), scale(n, wide)),
                    add(add(tip, scale(d, ahead)), scale(n, -wide)), back]
    else:
        # A sharp turn: out a little past the tip (a fifth to over half the turn) and back.
        ahead = turn * rng.uniform(0.2, 0.6)
        controls = [before, add(tip, scale(d, ahead)),
                    add(add(tip, scale(d, ahead)), scale(n, aside)), back]
    stop = add(scale(d, size * (1 - reach)), scale(n, drift))
    # Bowed less than an L's legs (4 % at most): out and back run close and must not cross
    # over from one side to the other.
    bow_out = clamp(person.bow + rng.gauss(0, 0.01), -0.04, 0.04)
    bow_back = clamp(person.bow + rng.gauss(0, 0.01), -0.04, 0.04)
    path = (bowed_line((0.0, 0.0), before, bow_out)[:-1] + bezier(controls)
            + bowed_line(back, stop, bow_back)[1:])
    return Shape(path, size, size * reach, size)


def semicircle_shape(person, rng, size, side):
    # The person's habit give or take 8 degrees, within 150 to 240 (less is an arc, more
    # closes towards a circle).
    span = clamp(person.arc + rng.gauss(0, 8), 150, 240)
    # Width over height: the person's habit give or take 8 %, from narrow to a little wide.
    aspect = clamp(person.aspect * math.exp(rng.gauss(0, 0.08)), 0.65, 1.25)
    # The middle of the arc some 6 degrees off the side it bulges to (arcs are rarely
    # symmetric), never more than 10: with the tilt, the ends still one above the other.
    middle = (180.0 if side == "left" else 0.0) + clamp(rng.gauss(0, 6), -10, 10)
    top_end, bottom_end = sorted(
        (middle - span / 2, middle + span / 2), key=lambda a: math.sin(math.radians(a)))
    if rng.random() < person.from_top:
        start, stop = top_end, bottom_end
    else:
        start, stop = bottom_end, top_end
    # A hand does not keep a constant radius: a wobble of up to 4 % (a wave and a quarter
    # along the arc) and a radius opening or closing by some 6 % from end to end.
    wobble, phase = rng.uniform(0, 0.04), rng.uniform(0, 2 * math.pi)
    opening = rng.gauss(0, 0.06)
    ry = size / 2
    count = max(8, int(math.radians(span) * ry / STEP))
    path = []
    for i in range(count + 1):
        u = i / count
        angle = math.radians(start + (stop - start) * u)
        r = 1 + wobble * math.sin(2.5 * math.pi * u + phase) + opening * (u - 0.5)
        path.append((ry * aspect * r * math.cos(angle), ry * r * math.sin(angle)))
    return Shape(path, size / 2, size / 2, size)


def scratchout_shape(person, rng, size):
    # The person's habit give or take one pass, 5 to 11: back and forth four times or more.
    passes = int(clamp(round(person.passes + rng.gauss(0, 1)), 5, 11))
    drop = clamp(person.scratch_drop + rng.gauss(0, 0.03), 0.0, 0.22) * size
    slant = person.scratch_slant + rng.gauss(0, 4)
    corners = []
    for i in range(passes + 1):
        # Each pass ends where the hand turns, up to a tenth short of or past the others.
        x = (size if i % 2 else 0.0) + rng.uniform(-0.1, 0.1) * size
        corners.append(rotate((x, i * drop + rng.gauss(0, 0.02) * size), slant))
    # A turn rounds off up to the person's share of the pass, never less than a pixel: a hand
    # reversing fast makes a point, a slower one a small loop-less curve.
    radius = max(1.0, clamp(person.scratch_round + rng.gauss(0, 0.02), 0.0, 0.12) * size)
    path = [corners[0]]
    for before, corner, after in zip(corners, corners[1:], corners[2:]):
        into = unit(sub(before, corner))
        out_of = unit(sub(after, corner))
        path += bezier([add(corner, scale(into, radius)), corner,
                        add(corner, scale(out_of, radius))])
    path.append(corners[-1])
    return Shape(densify(path), 0.8 * size, 0.8 * size, size)


def curlicue_shape(person, rng, size, loops):
    # Loop size over advance: the person's habit give or take 0.15, kept where loops show
    # and stay apart.
    q = clamp(person.loopiness + rng.gauss(0, 0.15), 1.8, 3.5)
    # A loop crosses itself at angles `cross` either side of its top, where q sin a = a; the
    # root lies between a quarter and a half turn for q over pi / 2.
    low, high = math.pi / 2, math.pi
    for _ in range(60):  # halving to well below a double's precision
        cross = 0.5 * (low + high)
        low, high = (cross, high) if q * math.sin(cross) > cross else (low, cross)
    # Start and stop on the run between loops, half way or less to any crossing.
    room = 0.5 * (math.pi - cross)
    first = rng.uniform(-room, room)
    last = 2 * math.pi * loops + rng.uniform(-room, room)
    # The loops of one stroke differ by up to 12 % in size.
    swell, phase = rng.uniform(-0.12, 0.12), rng.uniform(0, 2 * math.pi)
    # Height over width and lean: the person's habit give or take 10 % and 0.06; from round
    # loops to tall ones, upright to a strong italic.
    height = clamp(person.loop_height * math.exp(rng.gauss(0, 0.1)), 1.0, 2.2)
    lean = clamp(person.lean + rng.gauss(0, 0.06), 0, 0.45)
    count = int((last - first) * 60)  # a point a degree: smooth at any size drawn
    path = []
    for i in range(count + 1):
        a = first + (last - first) * i / count
        d = q * (1 + swell * math.sin(a / (loops + 1) + phase))
        # A prolate trochoid: along the bottom forwards, back over the top (y downwards).
        x, y = a + d * math.sin(a), height * d * math.cos(a)
        path.append((x - lean * y, y))
    # A lead-in and a lead-out along the path's own direction, as the pen arrives and leaves,
    # each up to about a loop's radius. A single loop comes with half as long again: a
    # pigtail is a line with a loop in it, not a loop with tails.
    longer = 1.5 if loops == 1 else 1.0
    lead_in = unit(sub(path[0], path[1]))
    lead_out = unit(sub(path[-1], path[-2]))
    path.insert(0, add(path[0], scale(lead_in, q * longer * rng.uniform(0.1, 0.8))))
    path.append(add(path[-1], scale(lead_out, q * longer * rng.uniform(0, 0.5))))
    xs, ys = [p[0] for p in path], [p[1] for p in path]
    k = size / max(max(xs) - min(xs), max(ys) - min(ys))
    # Written leftwards, the mirror image: the loops still on top, turning the other way.
    kx = -k if rng.random() < person.leftwards else k
    path = densify([(x * kx, y * k) for x, y in path])
    # The leads are the straight runs at the ends, about a quarter of the size.
    return Shape(path, size * 0.25, size * 0.25, size)


BUILDERS = {
    "l": lambda person, rng, size, p: l_shape(person, rng, size, *p, long=False),
    "l_long": lambda person, rng, size, p: l_shape(person, rng, size, *p, long=True),
    "out_back": lambda person, rng, size, p: out_back_shape(person, rng, size, *p),
    "semicircle": lambda person, rng, size, p: semicircle_shape(person, rng, size, *p),
    "scratchout": lambda person, rng, size, p: scratchout_shape(person, rng, size),
    "curlicue": lambda person, rng, size, p: curlicue_shape(person, rng, size, *p),
}


def speeds(path, size, person, rng):
    """The pen's speed at each point of a dense path, px/ms: slower where the path bends,
    slower where it lands and lifts, and wobbling about that."""
    peak = person.speed * math.sqrt(size / 150)  # larger gestures are drawn faster
    # A hand slows on a bend of radius R as (R / (R + knee)) ** 0.5: a semicircle's bend costs
    # it a fifth of its speed, a tight corner two thirds or more, nearly stopping as a hand
    # does at a corner (steeper than the cube root law of smooth curves).
    knee = 0.3 * size
    window = 3  # points either side for the bend: a few pixels, above the step's noise
    total = path_length(path)
    ramp = clamp(0.15 * total, 8, 40)  # the pen gets up to speed within a short run
    # Two slow waves of pace, each 40 to 160 px long: a few to a stroke, as a hand hurries
    # and hesitates; at most the person's unevenness each.
    wave = [(rng.uniform(0.5, 1) * person.unevenness, rng.uniform(40, 160),
             rng.uniform(0, 2 * math.pi)) for _ in range(2)]
    out = []
    travelled = 0.0
    for i, p in enumerate(path):
        if i:
            travelled += length(sub(p, path[i - 1]))
        a, b = path[max(0, i - window)], path[min(len(path) - 1, i + window)]
        u, v = sub(p, a), sub(b, p)
        bend = 0.0
        if length(u) > 0 and length(v) > 0:
            bend = abs(math.atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1]))
            bend /= 0.5 * (length(u) + length(v))
        radius = 1 / bend if bend > 1e-9 else 1e9
        factor = math.sqrt(radius / (radius + knee))
        edge = min(travelled, total - travelled) / ramp
        # From a fifth of full speed where the pen lands and lifts.
        factor *= 0.2 + 0.8 * math.sin(0.5 * math.pi * min(1.0, edge))
        factor *= 1 + sum(amp * math.sin(2 * math.pi * travelled / period + phase)
                          for amp, period, phase in wave)
        # Never below 8 % of full speed: a pen at rest between samples is a pause, not a stroke.
        out.append(peak * max(0.08, factor))
    return out


def hook(path, run, size, rng):
    """A small flick bent back from the end of `path`: the pen moving on as it lifts."""
    # 2.5 to 6 % of the size, but up to a tenth of the run it ends (so an L keeps its legs'
    # ratio) and at most 10 px: a flick, not a stroke.
    h = min(rng.uniform(0.025, 0.06) * size, 0.1 * run, 10.0)
    if h < 2:
        return []  # below the jitter: no hook to see
    d = unit(sub(path[-1], path[-6]))  # the direction over the last 5 px
    # Bent back sharply, as a flick is, without quite retracing the stroke.
    bend = rng.choice((-1, 1)) * rng.uniform(100, 160)
    p = path[-1]
    mid = add(p, scale(d, 0.4 * h))
    return densify(bezier([p, mid, add(mid, scale(rotate(d, bend), 0.8 * h))]))[1:]


def sample(path, pace, person, rng):
    """The events of the pen moving along `path` at `pace`: one every interval, each somewhat
    early or late, the last where the pen lifts."""
    times = [0.0]
    for i in range(1, len(path)):
        step = length(sub(path[i], path[i - 1]))
        times.append(times[-1] + step / (0.5 * (pace[i] + pace[i - 1])))
    samples = []
    t = 0
    while t < times[-1]:
        i = bisect.bisect_right(times, t) - 1
        u = (t - times[i]) / (times[i + 1] - times[i])
        samples.append((add(path[i], scale(sub(path[i + 1], path[i]), u)), t))
        gap = person.interval * rng.uniform(0.8, 1.25)  # events come a little early or late
        if rng.random() < person.late:
            gap *= 2
        t += int(clamp(round(gap), MIN_INTERVAL, MAX_INTERVAL))
    samples.append((path[-1], t))
    return samples


def draw(person, rng, kind, parameters):
    """One stroke as its (x, y, t) samples in whole pixels and milliseconds."""
    size = clamp(person.size * math.exp(rng.gauss(0, person.size_spread)), MIN_SIZE, MAX_SIZE)
    shape = BUILDERS[kind](person, rng, size, parameters)
    path = densify(shape.path)
    before, after = [], []
    if rng.random() < 0.5 * person.hooks:
        before = hook(path[::-1], shape.first_run, shape.size, rng)[::-1]
    if rng.random() < person.hooks:
        after = hook(path, shape.last_run, shape.size, rng)
    tilt = clamp(person.slant + rng.gauss(0, 3), -MAX_TILT, MAX_TILT)  # 3: a stroke's own
    path = [rotate(p, tilt) for p in before + path + after]
    # Whatever the shape's own proportions did to it, the stroke as drawn keeps to the sizes
    # people draw at.
    xs, ys = [p[0] for p in path], [p[1] for p in path]
    x0, y0 = min(xs), min(ys)
    width, height = max(xs) - x0, max(ys) - y0
    k = clamp(max(width, height), MIN_SIZE, MAX_SIZE) / max(width, height)
    # Somewhere in the person's drawing area (640 x 480, a window's canvas), the whole stroke
    # on it, 10 px in from its edges.
    margin = 10
    left = person.origin[0] + margin + rng.uniform(0, 640 - 2 * margin - k * width)
    top = person.origin[1] + margin + rng.uniform(0, 480 - 2 * margin - k * height)
    path = [(k * (x - x0) + left, k * (y - y0) + top) for x, y in path]
    # Hooks are flicks: quick, over half the pace of the pen's straight runs, not slowed by
    # their bend.
    flick = 0.6 * person.speed * math.sqrt(k * shape.size / 150)
    main = path[len(before) : len(path) - len(after)]
    pace = ([flick] * len(before) + speeds(main, k * shape.size, person, rng)
            + [flick] * len(after))
    out = []
    jx = jy = 0.0
    fresh = math.sqrt(1 - person.tremor**2)  # keeps the jitter's spread at person.jitter
    for (x, y), t in sample(path, pace, person, rng):
        jx = person.tremor * jx + fresh * rng.gauss(0, person.jitter)
        jy = person.tremor * jy + fresh * rng.gauss(0, person.jitter)
        jx, jy = clamp(jx, -MAX_JITTER, MAX_JITTER), clamp(jy, -MAX_JITTER, MAX_JITTER)
        out.append((math.floor(x + jx + 0.5), math.floor(y + jy + 0.5), t))
    return out


def generate(seed, people, per_shape, identifiers, set_id="synth"):
    lines = [f"# synthetic strokes: tools/synthetic_strokes.py --seed {seed} --people {people} "
             f"--per-shape {per_shape} --shapes {','.join(identifiers)} --set {set_id}"]
    chosen = [s for s in SHAPES if s[0] in identifiers]
    for k in range(1, people + 1):
        person_id = f"{set_id}{k}"
        # Drawn from the seed and the person's number alone: the set's name only names them.
        person = Person(random.Random(f"{seed}/synth{k}"))
        lines.append(f"# person {person_id}")
        for identifier, name, kind, parameters in chosen:
            lines.append(f"# shape {name}")
            for number in range(per_shape):
                rng = random.Random(f"{seed}/synth{k}/{identifier}/{number}")
                points = draw(person, rng, kind, parameters)
                lines.append(identifier + " " + " ".join(f"{x},{y},{t}" for x, y, t in points))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=bounded_int(0, 2**63 - 1), default=1,
                        help="the random seed (default 1)")
    parser.add_argument("--people", type=bounded_int(1, 1000), default=8,
                        help="how many persons, each with a style of their own (default 8)")
    parser.add_argument("--per-shape", type=bounded_int(1, 10000), default=10,
                        help="strokes of each shape per person (default 10)")
    parser.add_argument("--shapes", type=shape_list, default=IDENTIFIERS,
                        help="the gestures to draw, comma-separated identifiers (default all)")
    parser.add_argument("--set", type=set_name, default="synth",
                        help="the persons' set: they are named SET1, SET2, ... (default synth)")
    parser.add_argument("--output", help="the stroke file to write (default standard output)")
    args = parser.parse_args()
    # In the order of the gesture numbers, whatever order they were named in.
    identifiers = [i for i in IDENTIFIERS if i in args.shapes]
    text = "\n".join(generate(args.seed, args.people, args.per_shape, identifiers, args.set)) + "\n"
    if args.output is None:
        sys.stdout.write(text)
        return 0
    try:
        with open(args.output, "w", encoding="ascii", newline="\n") as out:
            out.write(text)
    except OSError as error:
        print(f"synthetic_strokes.py: cannot write {args.output}: {error.strerror}",
              file=sys.stderr)
        return 1
    count = args.people * args.per_shape * len(identifiers)
    print(f"{count} strokes -> {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

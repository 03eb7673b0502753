#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora under fuzz/corpus/ from the development stroke files.

The recogniser targets read their input through FuzzedDataProvider, which takes integers from
the end of the input: each seed is built in the order the target reads it and then reversed.
Usage: make_seeds.py DATA_DIR (the folder with human-dev.strokes and lines-dev.strokes).
"""
import pathlib
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent


def strokes(path):
    for line in path.read_text().splitlines():
        words = line.split()
        if not words or words[0].startswith('#'):
            continue
        points = [tuple(float(v) for v in w.split(',')) for w in words[1:]]
        yield words[0], line, points


def first_of(records, labels):
    chosen = {}
    for label, line, points in records:
        if label in labels and label not in chosen:
            chosen[label] = (line, points)
    return chosen


def u64(value):  # most significant byte is read first
    return list(value.to_bytes(8, 'big'))


def stroke_seed(points, mask=(1 << 35) - 1, nan_at=None):
    read = u64(mask) + [0]  # the registered set, no extra numbers
    prev = points[0]
    for i, p in enumerate(points):
        if i == nan_at:
            read += [6 | (0 << 3)]  # x becomes NaN
            continue
        dx = max(-127, min(127, round(p[0] - prev[0])))
        dy = max(-127, min(127, round(p[1] - prev[1])))
        dt = max(0, min(255, round((p[2] if len(p) > 2 else 0) - (prev[2] if len(prev) > 2 else 0))))
        read += [2 << 3, dx + 128, dy + 128, dt]  # a step at scale 1
        prev = (prev[0] + dx, prev[1] + dy, prev[2] + dt if len(prev) > 2 else dt)
    return bytes(reversed(read))


PRESSED, MOVED, STATIONARY, RELEASED = range(4)


def touch_point(finger, state, dx=None, dy=None):
    if dx is None:
        return [finger | state << 3 | 7 << 5]  # where the finger was
    return [finger | state << 3, dx + 128, dy + 128]


def touch_seed(frames, enabled=31):
    read = [enabled]
    for dt, points in frames:
        read += [3, dt, len(points)]  # a frame, time forward by dt
        for p in points:
            read += p
    return bytes(reversed(read))


def touch_seeds():
    p = touch_point
    pinch = [(10, [p(0, PRESSED), p(1, PRESSED)])]
    pinch += [(16, [p(0, STATIONARY), p(1, MOVED, 8, 0)]) for _ in range(5)]
    pinch += [(16, [p(0, RELEASED), p(1, RELEASED)])]
    pan = [(10, [p(0, PRESSED), p(1, PRESSED)])]
    pan += [(16, [p(0, MOVED, 0, 7), p(1, MOVED, 0, 7)]) for _ in range(5)]
    pan += [(16, [p(0, RELEASED), p(1, RELEASED)])]
    turn = [(10, [p(0, PRESSED), p(1, PRESSED)])]
    turn += [(16, [p(0, STATIONARY), p(1, MOVED, -2, -9)]) for _ in range(4)]
    turn += [(16, [p(0, RELEASED), p(1, RELEASED)])]
    tap = [(10, [p(0, PRESSED), p(1, PRESSED)]), (60, [p(0, STATIONARY), p(1, STATIONARY)]),
           (40, [p(0, RELEASED), p(1, RELEASED)])]
    press_tap = [(10, [p(0, PRESSED)]), (200, [p(0, STATIONARY), p(1, PRESSED)]),
                 (80, [p(0, STATIONARY), p(1, RELEASED)]), (100, [p(0, RELEASED)])]
    stroke = [(10, [p(0, PRESSED)])] + [(16, [p(0, MOVED, 9, 1)]) for _ in range(6)]
    stroke += [(16, [p(0, RELEASED)])]
    return {'pinch': pinch, 'pan': pan, 'rotate': turn, 'two_finger_tap': tap,
            'press_and_tap': press_tap, 'one_finger': stroke}


def main():
    data = pathlib.Path(sys.argv[1])
    human = list(strokes(data / 'human-dev.strokes'))
    lines = list(strokes(data / 'lines-dev.strokes'))

    out = HERE / 'corpus' / 'fuzz_stroke_recogniser'
    out.mkdir(parents=True, exist_ok=True)
    shapes = first_of(human, ['sgiCircle', 'sgiSquare', 'sgiTriangle', 'sgiCheck', 'none'])
    shapes.update(first_of(lines, ['sgiLeft', 'sgiRight', 'sgiUp', 'sgiDown']))
    for label, (_, points) in sorted(shapes.items()):
        (out / label).write_bytes(stroke_seed(points))
    circle = shapes['sgiCircle'][1]
    (out / 'circle_only_square_registered').write_bytes(stroke_seed(circle, mask=1 << 23))
    (out / 'circle_with_nan').write_bytes(stroke_seed(circle, nan_at=len(circle) // 2))

    out = HERE / 'corpus' / 'fuzz_touch_recogniser'
    out.mkdir(parents=True, exist_ok=True)
    for name, frames in touch_seeds().items():
        (out / name).write_bytes(touch_seed(frames))

    out = HERE / 'corpus' / 'fuzz_stroke_file'
    out.mkdir(parents=True, exist_ok=True)

    def cut(line, n):  # a line with its first n points
        return ' '.join(line.split()[:n + 1])

    check = shapes['sgiCheck'][0]
    left = shapes['sgiLeft'][0]
    none = shapes['none'][0]
    files = {
        'valid': f'# cut from the development data\n{cut(check, 6)}\n\n{cut(left, 4)}\n'
                 f'{cut(none, 3)}\n',
        'valid_crlf_two_fields': f'{cut(left, 3)}\r\nsgiUp 10,20 10,5.5 -3,.25\r\n',
        'unknown_label': f'{cut(check, 3)}\nsgiCirle 1,2 3,4\n',
        'bad_number': f'{cut(check, 3)}\n{cut(left, 2)} 1e3,2,3\n',
        'not_finite': f'{cut(left, 2)} nan,1\n',
        'missing_y': f'\n\n{cut(check, 2)} 12\n',
        'no_points': 'sgiCircle\n',
        'too_many_fields': f'{cut(none, 2)} 1,2,3,4\n',
        'out_of_range': f'{cut(left, 1)} 3000000000,1\n',
        # The smallest subnormal, signed zeros, and numbers without digits on one side.
        'number_edges': 'none 0.' + '0' * 323 + '5,1 -0,1 1.,2. -.5,3,-0.0\n',
        'underflow': 'none 0.' + '0' * 400 + '1,1\n',
    }
    for name, text in files.items():
        (out / name).write_text(text)


if __name__ == '__main__':
    main()

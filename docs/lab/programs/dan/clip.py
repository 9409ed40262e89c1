#!/usr/bin/python3
# Cohen-Sutherland clipping against the visible area, one segment a line.
import sys

LEFT, TOP, RIGHT, BOTTOM = 50, 50, 519, 351


def code(x, y):
    return (x < LEFT) | (y < TOP) << 1 | (x > RIGHT) << 2 | (y > BOTTOM) << 3


def divide(n, d):
    """n / d truncated toward zero, as C's integer division."""
    q = abs(n) // abs(d)
    return q if (n < 0) == (d < 0) else -q


def clip(x1, y1, x2, y2):
    slope = (y2 - y1) / (x2 - x1)  # to see whether the segment is steep
    c1, c2 = code(x1, y1), code(x2, y2)
    while True:
        if c1 == 0 and c2 == 0:
            return f"{x1} {y1} {x2} {y2}"
        if c1 & c2:
            return "none"
        if c1 == 0:
            x1, y1, x2, y2, c1, c2 = x2, y2, x1, y1, c2, c1
        if c1 & 1:
            y1, x1 = y1 + divide((y2 - y1) * (LEFT - x1), x2 - x1), LEFT
        elif c1 & 2:
            x1, y1 = x1 + divide((x2 - x1) * (TOP - y1), y2 - y1), TOP
        elif c1 & 4:
            y1, x1 = y1 + divide((y2 - y1) * (RIGHT - x1), x2 - x1), RIGHT
        else:
            x1, y1 = x1 + divide((x2 - x1) * (BOTTOM - y1), y2 - y1), BOTTOM
        c1 = code(x1, y1)


for line in sys.stdin:
    print(line.strip(), "->", clip(*map(int, line.split())))

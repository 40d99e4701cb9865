#!/usr/bin/env python3
"""Draws tests/data/exact/shapes.bmp, 48 x 32, 24-bit BMP, standard library only:
shapes whose outlines are hard to get exactly right, on a magenta key colour.

  key colour  FF00FF  the background (the top-left pixel)
  ink         000000  a ring with an island in its hole, a one-pixel diagonal
                      line, a checkerboard patch
  blue        2040C0  a blob cut by the right and bottom edges of the bitmap
  green       10E040  a staircase triangle; (3, 29) is one of its pixels
"""

import struct
import sys

WIDTH, HEIGHT = 48, 32
KEY = (0xFF, 0x00, 0xFF)
INK = (0x00, 0x00, 0x00)
BLUE = (0x20, 0x40, 0xC0)
GREEN = (0x10, 0xE0, 0x40)


def colour_at(x, y):
    d2 = (x - 11) ** 2 + (y - 11) ** 2
    if d2 <= 4:
        return INK                      # the island
    if 4 < d2 <= 25:
        return KEY                      # the hole
    if d2 <= 90:
        return INK                      # the ring
    if 26 <= x <= 40 and y == x - 24:
        return INK                      # the diagonal line, pixels meet at corners
    if 26 <= x <= 31 and 20 <= y <= 25 and (x + y) % 2 == 0:
        return INK                      # the checkerboard
    if (x - 47) ** 2 * 4 + (y - 31) ** 2 * 9 <= 36 * 9:
        return BLUE                     # cut by the bitmap's edges
    if 24 <= y <= 30 and 2 <= x <= 2 + 2 * (y - 24):
        return GREEN                    # steps of two pixels
    return KEY


def main(path):
    row_bytes = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(HEIGHT)):
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = colour_at(x, y)
            row += bytes((b, g, r))
        pixels += row + bytes(row_bytes - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "shapes.bmp")

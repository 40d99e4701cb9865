#!/usr/bin/env python3
"""Draws samples/skin.bmp: a 275 x 116 player-style window on a magenta key
colour, with rounded corners, a notch in the top edge and a hole in the body.
24-bit BMP, written with the standard library only.

Colours (the smoke test looks for them):
  key colour   FF00FF  everything outside the window, the notch and the hole
  body         303038  the window
  title bar    2060C0  a band across the top, y 4..15
  display      10E040  a bright panel, x 12..111, y 24..55
"""

import struct
import sys

WIDTH, HEIGHT = 275, 116
KEY = (0xFF, 0x00, 0xFF)
BODY = (0x30, 0x30, 0x38)
TITLE = (0x20, 0x60, 0xC0)
DISPLAY = (0x10, 0xE0, 0x40)
RADIUS = 10


def inside_rounded(x, y):
    for cx, cy in ((RADIUS, RADIUS), (WIDTH - 1 - RADIUS, RADIUS),
                   (RADIUS, HEIGHT - 1 - RADIUS), (WIDTH - 1 - RADIUS, HEIGHT - 1 - RADIUS)):
        in_corner_x = (x < RADIUS and cx == RADIUS) or (x > WIDTH - 1 - RADIUS and cx != RADIUS)
        in_corner_y = (y < RADIUS and cy == RADIUS) or (y > HEIGHT - 1 - RADIUS and cy != RADIUS)
        if in_corner_x and in_corner_y:
            return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2
    return True


def colour_at(x, y):
    if not inside_rounded(x, y):
        return KEY
    if 120 <= x <= 155 and y <= 3:          # the notch in the top edge
        return KEY
    if 180 <= x <= 239 and 40 <= y <= 79:   # the hole
        return KEY
    if 4 <= y <= 15 and 4 <= x <= WIDTH - 5:
        return TITLE
    if 12 <= x <= 111 and 24 <= y <= 55:
        return DISPLAY
    return BODY


def bmp_bytes():
    row_size = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in range(HEIGHT - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = colour_at(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        pixels += row
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else 'skin.bmp'
    with open(out, 'wb') as f:
        f.write(bmp_bytes())

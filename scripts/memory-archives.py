#!/usr/bin/env python3
"""Usage: scripts/memory-archives.py FOLDER

Writes the two skin archives the README's memory figures are measured on:
huge-bitmap.wsz, an 8000 x 8000 24-bit main.bmp deflated to under 200 KB,
and large.wsz, a 275 x 116 main.bmp beside 200 MiB of random bytes, stored.
"""
import os
import struct
import sys
import zipfile


def bmp_header(width, height):
    row = (width * 3 + 3) // 4 * 4
    return (b"BM" + struct.pack("<IHHI", 54 + row * height, 0, 0, 54) +
            struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, row * height, 2835, 2835, 0, 0)), row


def write_bmp(out, width, height, pixel):
    header, row = bmp_header(width, height)
    out.write(header)
    for y in range(height - 1, -1, -1):
        out.write(b"".join(pixel(x, y) for x in range(width)) + b"\0" * (row - width * 3))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    with zipfile.ZipFile(os.path.join(folder, "huge-bitmap.wsz"), "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        with z.open("main.bmp", "w") as out:
            header, row = bmp_header(8000, 8000)
            out.write(header)
            line = b"\x10\x20\x30" * 8000 + b"\0" * (row - 8000 * 3)
            for _ in range(8000):
                out.write(line)
    with zipfile.ZipFile(os.path.join(folder, "large.wsz"), "w", zipfile.ZIP_STORED) as z:
        with z.open("main.bmp", "w") as out:
            # A block with its top-left corner in the magenta key colour.
            write_bmp(out, 275, 116, lambda x, y: b"\xff\x00\xff" if x < 20 and y < 20 else b"\x1e\x14\x0a")
        z.writestr("video.bin", os.urandom(200 << 20))


if __name__ == "__main__":
    main()

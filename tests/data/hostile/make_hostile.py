#!/usr/bin/env python3
"""Writes the hostile picture files in this folder. Each is small; those
that claim a huge size do so in their headers only."""
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent


def bmp(width, height, pixels=b"", bits=24, declared_size=None):
    """A BITMAPFILEHEADER and BITMAPINFOHEADER followed by `pixels`."""
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 2835, 2835, 0, 0)
    offset = 14 + len(info)
    size = declared_size if declared_size is not None else offset + len(pixels)
    return b"BM" + struct.pack("<IHHI", size, 0, 0, offset) + info + pixels


def bmp_rows(width, height, colour=(0x30, 0x20, 0x10)):
    stride = (width * 3 + 3) // 4 * 4
    row = bytes(colour) * width + b"\0" * (stride - width * 3)
    return row * height


def png(width, height, raw_rows, bit_depth=1, colour_type=0):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw_rows, 9))
            + chunk(b"IEND", b""))


def main():
    files = {
        "empty.bmp": b"",
        "one-pixel.bmp": bmp(1, 1, bmp_rows(1, 1)),
        # 64 x 64 declared, the pixel data cut off after two rows.
        "truncated.bmp": bmp(64, 64, bmp_rows(64, 2), declared_size=14 + 40 + 64 * 64 * 3),
        # Only the headers: 100000 x 100000 pixels claimed, none present.
        "huge-header.bmp": bmp(100000, 100000),
        # 20000 x 20000 black pixels (1 bit each) that deflate to a few KB:
        # within the side limit, far beyond the decoded-size limit.
        "bomb.png": png(20000, 20000, (b"\0" + b"\0" * 2500) * 20000),
        "not-a-picture.bmp": b"This is a text file with a picture's name.\n",
    }
    for name, data in files.items():
        (HERE / name).write_bytes(data)


if __name__ == "__main__":
    main()

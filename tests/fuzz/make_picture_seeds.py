#!/usr/bin/env python3
"""Writes the seed pictures of picture_trace_fuzzer: small bitmaps of every
common depth and a small PNG, each with a few shapes to trace."""
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "data" / "hostile"))
from make_hostile import bmp, png  # noqa: E402

OUT = Path(__file__).resolve().parent / "corpus" / "picture_trace_fuzzer"
W, H = 12, 9


def shape(x, y):
    """1 inside a ring and a dot, 0 elsewhere."""
    ring = 2 <= x <= 7 and 1 <= y <= 6 and not (4 <= x <= 5 and 3 <= y <= 4)
    return int(ring or (x, y) == (10, 7))


def bmp_depth(bits):
    palette = b""
    if bits <= 8:
        palette = b"\xff\xff\xff\x00" + b"\x20\x40\x80\x00" + b"\x00" * 4 * ((1 << bits) - 2)
    rows = b""
    for y in reversed(range(H)):
        values = [shape(x, y) for x in range(W)]
        if bits == 24:
            row = b"".join(b"\x80\x40\x20" if v else b"\xff\xff\xff" for v in values)
        elif bits == 8:
            row = bytes(values)
        elif bits == 4:
            row = bytes((values[i] << 4) | (values[i + 1] if i + 1 < W else 0) for i in range(0, W, 2))
        else:
            row = bytes(sum(v << (7 - j) for j, v in enumerate(values[i:i + 8])) for i in range(0, W, 8))
        rows += row + b"\0" * ((-len(row)) % 4)
    data = bmp(W, H, rows, bits=bits)
    # The palette sits between the info header and the pixels.
    head, pixels = data[:54], data[54:]
    offset = 54 + len(palette)
    head = head[:2] + struct.pack("<I", offset + len(pixels)) + head[6:10] + struct.pack("<I", offset) + head[14:]
    return head + palette + pixels


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for bits in (1, 4, 8, 24):
        (OUT / f"shapes-{bits}bit.bmp").write_bytes(bmp_depth(bits))
    grey = b"".join(b"\0" + bytes(255 * (1 - shape(x, y)) for x in range(W)) for y in range(H))
    (OUT / "shapes.png").write_bytes(png(W, H, grey, bit_depth=8, colour_type=0))


if __name__ == "__main__":
    main()

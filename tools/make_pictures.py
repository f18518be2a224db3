#!/usr/bin/env python3
"""Writes the pictures that the examples and the program tests show, so that
none has to be fetched: a 24-bit BMP drawn by this script.

Usage: make_pictures.py FOLDER   (writes FOLDER/wendro.bmp; the examples keep
it in examples/)
"""
import os
import struct
import sys

WIDTH, HEIGHT = 48, 32


def colour_at(x, y):
    """A frame of bright white, a light yellow sun on light blue sky above green."""
    if x == 0 or y == 0 or x == WIDTH - 1 or y == HEIGHT - 1:
        return (255, 255, 255)
    if (x - 34) ** 2 + (y - 9) ** 2 <= 25:
        return (255, 255, 0)
    if y >= 22:
        return (0, 128, 0)
    return (0, 0, 255)


def bmp_bytes():
    row_size = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in range(HEIGHT - 1, -1, -1):  # BMP rows run from the bottom up
        row = bytearray()
        for x in range(WIDTH):
            red, green, blue = colour_at(x, y)
            row += bytes((blue, green, red))
        row += bytes(row_size - len(row))
        pixels += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    os.makedirs(sys.argv[1], exist_ok=True)
    with open(os.path.join(sys.argv[1], "wendro.bmp"), "wb") as f:
        f.write(bmp_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that every picture of pictures.txt lies in resources/ in its format and size.

Usage: check.py [RESOURCEDIR]    exit status 0 when all pictures are right.
Reads the files' own headers, so it needs nothing beyond Python.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep art/ free of caches
from draw import catalogue  # noqa: E402


def gif_size(data):
    if data[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("not a GIF")
    return struct.unpack("<HH", data[6:10])


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def jpeg_size(data):
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG")
    at = 2
    while at + 9 < len(data):
        marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[at + 5:at + 9])
            return width, height
        at += 2 + length
    raise ValueError("JPEG without a frame header")


# Opcodes that may come before the pixel data in the PICTs we write, with their data length.
_PICT_SKIP = {0x0000: 0, 0x001E: 0, 0x0C00: 24, 0x00A0: 2}
_PICT_PIXELS = (0x0098, 0x009A)  # PackBitsRect, DirectBitsRect


def pict_size(data):
    """Version-2 raster PICT: 512-byte file header, frame, then packed pixels."""
    top, left, bottom, right = struct.unpack(">4h", data[514:522])
    if data[522:526] != b"\x00\x11\x02\xff":
        raise ValueError("not a version-2 PICT")
    at = 526
    while at + 2 <= len(data):
        op = struct.unpack(">H", data[at:at + 2])[0]
        at += 2
        if op in _PICT_PIXELS:
            return right - left, bottom - top
        if op == 0x0001:  # clip region: its own length comes first
            at += struct.unpack(">H", data[at:at + 2])[0]
        elif op == 0x00A1:  # long comment
            at += 4 + struct.unpack(">H", data[at + 2:at + 4])[0]
        elif op in _PICT_SKIP:
            at += _PICT_SKIP[op]
        else:
            raise ValueError(f"PICT opcode {op:#06x} before the pixels")
    raise ValueError("PICT without pixel data")


def read_size(name, data):
    ext = os.path.splitext(name)[1].lower()
    reader = {".gif": gif_size, ".jpg": jpeg_size, ".pict": pict_size, ".pct": pict_size,
              "": png_size}[ext]
    return tuple(reader(data))


def main(folder):
    faults = []
    rows = catalogue()
    for name, width, height in rows:
        path = os.path.join(folder, name)
        try:
            with open(path, "rb") as f:
                size = read_size(name, f.read())
        except (OSError, ValueError, struct.error) as e:
            faults.append(f"{name}: {e}")
            continue
        if size != (width, height):
            faults.append(f"{name}: {size[0]} x {size[1]}, wanted {width} x {height}")
    for fault in faults:
        print(fault)
    print(f"{len(rows) - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "resources")))

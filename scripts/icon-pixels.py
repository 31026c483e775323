#!/usr/bin/env python3
"""Writes the pixels of a 32x32 RGBA PNG as a C++ table of ARGB values, so that the program can
build its icon without decoding an image at start-up.

    icon-pixels.py resources/tambrit.png window/widgets/program_icon_pixels.inc
"""
import struct
import sys
import zlib


def read_rgba_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: only 8-bit RGBA without interlacing is read here")
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def main():
    source, target = sys.argv[1], sys.argv[2]
    width, height, rows = read_rgba_png(source)
    out = [f"// Written by scripts/icon-pixels.py from {source}; do not edit.",
           f"// {width}x{height} pixels, row by row, as 0xAARRGGBB (not premultiplied)."]
    for line in rows:
        values = [f"0x{a:02x}{r:02x}{g:02x}{b:02x}u" for r, g, b, a in
                  (line[i:i + 4] for i in range(0, len(line), 4))]
        for start in range(0, len(values), 7):
            out.append("    " + ", ".join(values[start:start + 7]) + ",")
    open(target, "w").write("\n".join(out) + "\n")


main()

#!/usr/bin/env python3
"""Draws Tellavine's icon: a small pedigree (a person, two parents, four grandparents) on a green
tile. Writes the same drawing as an SVG and as PNGs of the sizes desktops ask for, so both always
agree. The drawing is made of axis-aligned rectangles (some rounded) and circles on a 256-unit
canvas; the PNGs are rasterised here with 8 x 8 samples per pixel, without any image library.

    tools/make_icon.py [OUTPUT_FOLDER]     (default: packaging/icons)
"""
import math
import os
import struct
import sys
import zlib

TILE = "#2d6a4f"
LINE = "#f6f1e3"
PERSON = "#f2c14e"

# (kind, colour, geometry): "rect" x, y, w, h, corner radius; "circle" cx, cy, r. Later shapes
# are drawn over earlier ones.
SHAPES = [
    ("rect", TILE, (8, 8, 240, 240, 44)),
    # lines from the person to the parents
    ("rect", LINE, (123, 160, 10, 42, 0)),
    ("rect", LINE, (67, 160, 122, 10, 0)),
    ("rect", LINE, (67, 128, 10, 42, 0)),
    ("rect", LINE, (179, 128, 10, 42, 0)),
    # lines from the parents to the grandparents
    ("rect", LINE, (67, 90, 10, 40, 0)),
    ("rect", LINE, (39, 90, 66, 10, 0)),
    ("rect", LINE, (39, 58, 10, 42, 0)),
    ("rect", LINE, (95, 58, 10, 42, 0)),
    ("rect", LINE, (179, 90, 10, 40, 0)),
    ("rect", LINE, (151, 90, 66, 10, 0)),
    ("rect", LINE, (151, 58, 10, 42, 0)),
    ("rect", LINE, (207, 58, 10, 42, 0)),
    # the grandparents, the parents and the person
    ("circle", LINE, (44, 58, 17)),
    ("circle", LINE, (100, 58, 17)),
    ("circle", LINE, (156, 58, 17)),
    ("circle", LINE, (212, 58, 17)),
    ("circle", LINE, (72, 128, 23)),
    ("circle", LINE, (184, 128, 23)),
    ("circle", PERSON, (128, 196, 30)),
]

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for kind, colour, g in SHAPES:
        if kind == "rect":
            x, y, w, h, r = g
            rounded = f' rx="{r}" ry="{r}"' if r else ""
            parts.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}"{rounded} fill="{colour}"/>')
        else:
            cx, cy, r = g
            parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def inside(kind, g, x, y):
    if kind == "circle":
        cx, cy, r = g
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    rx, ry, w, h, r = g
    if not (rx <= x <= rx + w and ry <= y <= ry + h):
        return False
    # In a corner square the point must lie within the corner's circle.
    cx = min(max(x, rx + r), rx + w - r)
    cy = min(max(y, ry + r), ry + h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def bounds(kind, g):
    if kind == "circle":
        cx, cy, r = g
        return cx - r, cy - r, cx + r, cy + r
    x, y, w, h, _ = g
    return x, y, x + w, y + h


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def raster(size, samples=8):
    scale = 256.0 / size
    shapes = [(kind, rgb(colour), g, bounds(kind, g)) for kind, colour, g in SHAPES]
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = gr = b = a = 0.0
            for sy in range(samples):
                y = (py + (sy + 0.5) / samples) * scale
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    for kind, colour, g, (x0, y0, x1, y1) in reversed(shapes):
                        if x0 <= x <= x1 and y0 <= y <= y1 and inside(kind, g, x, y):
                            r += colour[0]
                            gr += colour[1]
                            b += colour[2]
                            a += 1
                            break
            n = samples * samples
            if a:
                row += bytes((round(r / a), round(gr / a), round(b / a), round(255 * a / n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "packaging", "icons")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "tellavine.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(out, f"tellavine-{size}.png"), "wb") as f:
            f.write(png(size, raster(size)))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Contact sheets of the shipped crests as a player sees them, for review: every crest (or the named
ones) at 1:1, 100 pixels a crest, and at the size of a tile of the crest list on the smallest screen
the game fills (an 844x390 phone: 54 pixels, each pixel the average of the ink it covers, as the
game's linear filtering draws it). Ink on paper, in collection order, ten to a row.

Reads assets/ only (no build needed).
Usage: tools/crest_sheets.py [--focus k001,k006,...] [--out build/content]
"""

import argparse
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import kill_run  # noqa: E402  (the content reader)

CREST = 100
LIST_TILE = 54  # a list tile's crest on an 844x390 screen, in pixels
PAPER, INK = (250, 246, 236), (28, 26, 24)
PER_ROW, GAP = 10, 8


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(data)


def crest_ink(content, name):
    """The crest's 100x100 picture as ink (1) and paper (0), from its 25 stages in the atlas."""
    top_left = content.sprites["%s_1_1" % name]
    return [[1 if content.alpha[top_left["y"] + y][top_left["x"] + x] > 127 else 0 for x in range(CREST)]
            for y in range(CREST)]


def scaled(ink, size):
    """The picture at size by size, each pixel the share of ink under it."""
    k = CREST / size
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            x0, x1, y0, y1 = x * k, (x + 1) * k, y * k, (y + 1) * k
            total = covered = 0.0
            for sy in range(int(y0), min(CREST, int(y1) + 1)):
                for sx in range(int(x0), min(CREST, int(x1) + 1)):
                    w = max(0.0, min(x1, sx + 1) - max(x0, sx)) * max(0.0, min(y1, sy + 1) - max(y0, sy))
                    total += w
                    covered += w * ink[sy][sx]
            row.append(covered / total if total else 0.0)
        out.append(row)
    return out


def sheet(path, pictures, size):
    columns = min(PER_ROW, len(pictures))
    rows = (len(pictures) + columns - 1) // columns
    cell = size + GAP
    width, height = columns * cell + GAP, rows * cell + GAP

    def pixel(x, y):
        i, j = (x - GAP) // cell, (y - GAP) // cell
        px, py = (x - GAP) % cell, (y - GAP) % cell
        n = j * columns + i
        if x < GAP or y < GAP or px >= size or py >= size or n >= len(pictures):
            return PAPER
        share = pictures[n][py][px]
        return tuple(round(p + (q - p) * share) for p, q in zip(PAPER, INK))

    write_png(path, width, height, pixel)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--focus", default="")
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "content"))
    args = parser.parse_args()
    content = kill_run.Content()
    names = [c["kamonName"] for c in content.master]
    if args.focus:
        names = [n for n in args.focus.split(",") if n]
    os.makedirs(args.out, exist_ok=True)
    inks = [crest_ink(content, n) for n in names]
    sheet(os.path.join(args.out, "crests-1x.png"), inks, CREST)
    sheet(os.path.join(args.out, "crests-list.png"), [scaled(i, LIST_TILE) for i in inks], LIST_TILE)
    print("%d crests: %s, %s" % (len(names), os.path.join(args.out, "crests-1x.png"), os.path.join(args.out, "crests-list.png")))


if __name__ == "__main__":
    main()

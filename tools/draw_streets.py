#!/usr/bin/env python3
"""Draws whole maps, one under another, as the game would show them on a screen without edges."""

import argparse
import sys
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True

from contentgen import maps

_CONTENT = Path(__file__).resolve().parent.parent / "content"
_PIXEL_SCALE, _STRIP_HEIGHT, _SPACING, _SCREEN = 2, 102, 14, (196, 207, 161)


def strips(row, resources, width):
    """A map's pictures as (x, image) pairs, broken into strips no wider than `width`."""
    strip, x = [], 0
    for element in map(int, row.split(",")[:-1]):
        if element < 0:
            x -= element * _PIXEL_SCALE
            continue
        image = Image.open(resources / f"png/{element}.png").convert("RGBA")
        if x + image.width > width:
            yield strip
            strip, x = [], 0
        strip.append((x, image))
        x += image.width
    yield strip


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", type=Path, help="the build's res folder")
    parser.add_argument("file", type=Path, help="the PNG to write")
    parser.add_argument("map_ids", type=int, nargs="+")
    parser.add_argument("--width", type=int, default=1000)
    args = parser.parse_args()
    rows = maps.load(_CONTENT).element_rows
    lines = [strip for map_id in args.map_ids for strip in strips(rows[map_id], args.resources, args.width)]
    sheet = Image.new("RGB", (args.width, len(lines) * (_STRIP_HEIGHT + _SPACING) + _SPACING), _SCREEN)
    for number, strip in enumerate(lines, 1):
        for x, image in strip:
            sheet.paste(image, (x, number * (_STRIP_HEIGHT + _SPACING) - image.height), image)
    sheet.quantize(2).save(args.file, optimize=True)


if __name__ == "__main__":
    main()

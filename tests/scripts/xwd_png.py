#!/usr/bin/env python3
"""xwd_png.py PNG: turns the true-colour window dump that xwd writes on standard input into a PNG."""
import struct
import sys

from PIL import Image

HEADER_FIELDS = 25
COLOUR_ENTRY_BYTES = 12


def main():
    dump = sys.stdin.buffer.read()
    fields = struct.unpack(">%dI" % HEADER_FIELDS, dump[: HEADER_FIELDS * 4])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    layouts = {(24, 0): "BGR", (24, 1): "RGB", (32, 0): "BGRX", (32, 1): "XRGB"}
    if (bits_per_pixel, byte_order) not in layouts:
        sys.exit("a dump of %d bits a pixel cannot be read" % bits_per_pixel)
    start = header_size + colours * COLOUR_ENTRY_BYTES
    raw = layouts[bits_per_pixel, byte_order]
    picture = Image.frombytes("RGB", (width, height), dump[start:], "raw", raw, bytes_per_line)
    picture.save(sys.argv[1])


if __name__ == "__main__":
    main()

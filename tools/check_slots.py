#!/usr/bin/env python3
"""Refuses a header of the hero's slots in which two names hold one slot: check_slots.py HEADER STAMP."""

import sys

sys.dont_write_bytecode = True

from contentgen import command, slots


def check(header, stamp):
    slots.check(header)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.touch()


if __name__ == "__main__":
    command.run(__doc__, ("header", "stamp"), check)

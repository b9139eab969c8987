"""The black brick and clockwork of 唐家堡."""

import math

from kit import INK, PAPER, picture
from kit.tones import BOARDS, DARK_BRICK, DARK_PLANKS, HALF, WIDE_GRID
from scenery.houses import house, slits, tier
from scenery.parts import (battlements, doorway, flanks, gear, lantern, plinth, roof, round_window, sign, smoke, storey,
                           target, wheel)


def great_wheel(c, x, y, r):
    for tooth in range(16):
        c.rect(x + r * math.cos(tooth * math.pi / 8) - 3, y + r * math.sin(tooth * math.pi / 8) - 3, 7, 7, INK)
    c.disc(x, y, r, INK)
    wheel(c, x, y, r - 4)


@picture
def tang_hall(c):
    for x in (28, 101):
        great_wheel(c, x, 34, 23)
    tier(c, 36, 0, 20, 50, wall=DARK_PLANKS)
    tier(c, 0, 38, 54, wall=DARK_BRICK)
    slits(c, 62, 18, 32, 94, 108)
    doorway(c, 30, "studded", 34)
    sign(c, 65, 20, "唐", size=17)


@picture
def tang_elders_hall(c):
    c.poly([(0, 87), (8, 52), (121, 52), (129, 87)], DARK_BRICK)
    battlements(c, 8, 52, 114, INK)
    tier(c, 22, 0, 24, 52, wall=WIDE_GRID)
    sign(c, 65, 27, "长老堂", dark=True)
    doorway(c, 30, "arch", 26)
    for x in (26, 103):
        gear(c, x, 70, 8)


@picture
def tang_workshop(c):
    c.rect(56, 6, 11, 30, DARK_BRICK)
    smoke(c, 72, 8, 8)
    great_wheel(c, 20, 24, 16)
    storey(c, 6, 36, 70, fill=DARK_BRICK)
    c.poly([(0, 42), (10, 32), (70, 24), (79, 42)], BOARDS)
    doorway(c, 27)
    sign(c, 46, 24, "器", dark=True)


@picture
def tang_range(c):
    """The practice hall, with a target for a sign."""
    tier(c, 0, 16, 34, wall=DARK_PLANKS)
    doorway(c, 28, "studded")
    target(c, 40, 15, 14)


@picture
def tang_boudoir(c):
    tier(c, 12, 0, 18, 46, "light")
    round_window(c, 40, 28)
    tier(c, 0, 38, 50, style="light", wall=DARK_BRICK)
    doorway(c, 28, "curtain", 22)
    for x in flanks(c, 12, 9):
        lantern(c, x, 52)
        lantern(c, x, 18)


@picture
def tang_house(c):
    house(c, wall=DARK_BRICK, margin=4)
    slits(c, 36, 13, 63)
    gear(c, 40, 17, 5)


@picture
def tang_gate(c):
    c.rect(0, 20, 64, 68, DARK_BRICK)
    doorway(c, 38, "arch", 32)
    roof(c, 0, 0, 64, 22)
    sign(c, 32, 24, "唐")


@picture
def tang_arch(c):
    c.rect(0, 8, 40, 56, DARK_BRICK)
    battlements(c, 0, 8, 40, INK)
    doorway(c, 30, "arch", 18)
    lantern(c, 15, 14)


@picture
def trap_pillar(c):
    """A pillar full of holes for darts."""
    c.rect(4, 0, 8, 102, INK)
    for y in range(40, 90, 12):
        c.disc(8, y, 2, None, PAPER)
    gear(c, 8, 20, 5)
    plinth(c, 2, 12, 5, HALF)

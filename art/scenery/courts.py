"""The ten courts of the underworld, each built after the punishment that its king deals out."""

from functools import partial

from kit import INK, PAPER, drawing, register
from kit.tones import ASHLAR, BRICK, DARK, DARK_BRICK, DARK_PLANKS, HALF, WIDE_BARS
from scenery.furniture import blade_hill, brazier, cage, cauldron
from scenery.houses import tier
from scenery.nature import ice_spikes
from scenery.parts import (battlements, doorway, flame, mass, pennant, plinth, railing, roof, sign, skull, spear, stand,
                           storey, wheel)
from scenery.street import mirror_platform

_MIDDLE = 102


def _hall(c, left, top, eaves, style="dark", wall=DARK_BRICK):
    tier(c, left, top, eaves, style=style, wall=wall)
    plinth(c, left + 5, c.width - 2 * left - 10, 6, BRICK)


def _loft(c, left, top, style="dark"):
    """An upper storey, for a hall to be built under."""
    tier(c, left, top, top + 20, top + 46, style, DARK_PLANKS)


# Each court draws its left half, which is then mirrored.


def _mirrors(c):
    _hall(c, 40, 4, 46)
    skull(c, 61, 58)
    stand(c, mirror_platform, 0)


def _ice(c):
    _loft(c, 48, 0, "snow")
    _hall(c, 14, 28, 48, "snow", ASHLAR)
    stand(c, ice_spikes, 0)
    stand(c, ice_spikes, 34)


def _black_ropes(c):
    c.fill(4, 12, 5, 80)
    c.fill(0, 16, 70, 4)
    c.line((8, 32), (20, 19), width=3)
    for x, length in ((24, 30), (40, 16)):
        c.fill(x, 20, 2, length)
        c.arc(x - 5, 19 + length, 12, 16, 0, 360, thickness=2)
    _hall(c, 48, 8, 46, "light", DARK_PLANKS)
    for x, y in ((14, 83), (24, 83), (19, 75), (40, 83)):
        skull(c, x, y)


def _balances(c):
    _hall(c, 52, 14, 48)
    c.fill(25, 22, 4, 66)
    c.rect(15, 86, 24, 6, DARK)
    c.line((9, 34), (45, 26), width=3)
    for x, y in ((9, 34), (45, 26)):
        c.poly([(x, y), (x - 8, y + 26), (x + 8, y + 26)], None)
        c.poly([(x - 9, y + 26), (x + 9, y + 26), (x + 5, y + 31), (x - 5, y + 31)], INK)
    skull(c, 5, 51)
    flame(c, 21, 7, 12, 16)


def _high_seat(c):
    _loft(c, 44, 0)
    _hall(c, 12, 28, 48, wall=PAPER)
    for x in (34, 52, 70):
        c.fill(x, 48, 5, 38)
    railing(c, 16, 76, 62, 10)
    for x in (41, 59):
        skull(c, x, 54)
    pennant(c, 3, 2, 90, 24)
    stand(c, brazier, 4)


def _walled_city(c):
    storey(c, 60, 18, 84, 30, DARK_PLANKS)
    roof(c, 46, 0, 112, 22)
    c.poly([(0, 91), (5, 44), (_MIDDLE, 44), (_MIDDLE, 91)], DARK_BRICK)
    battlements(c, 5, 44, 72, INK)
    for x in (16, 48):
        c.rect(x - 2, 55, 23, 22, PAPER, PAPER)
        c.rect(x, 57, 19, 18, WIDE_BARS)
        skull(c, x + 5, 63)
    flame(c, 16, 18, 14, 20)


def _mountain(c):
    mass(c, [(0, 91), (8, 56), (20, 48), (30, 22), (44, 38), (56, 30), (72, 10), (88, 8), (_MIDDLE, 0), (_MIDDLE, 91)],
         [(30, 22), (28, 52), (40, 68), (34, 91), (110, 91), (110, 0), (56, 0)], HALF, DARK)
    c.line((72, 12), (66, 36), (52, 50), (54, 62), tone=PAPER)
    storey(c, 66, 50, 72)
    roof(c, 56, 36, 92, 17, "light", inset=12)
    stand(c, brazier, 32)


def _great_heat(c):
    for x, y in ((42, 16), (60, 4), (84, 0)):
        flame(c, x, y, 26, 34)
    _hall(c, 36, 24, 48)
    stand(c, cauldron, 0)
    flame(c, 54, 60, 16, 26)


def _iron_prison(c):
    for x in range(52, _MIDDLE, 8):
        spear(c, x, 2 + (_MIDDLE - x) // 4, 30)
    c.rect(46, 28, 112, 64, DARK_PLANKS)
    for y in (28, 46, 80):
        c.rect(44, y, 116, 5)
        for x in range(48, _MIDDLE, 8):
            c.dot(x, y + 2)
    c.fill(20, 4, 28, 3)
    c.fill(45, 4, 3, 24)
    c.vline(22, 4, 14)
    c.paste(drawing(cage).scaled(0.5), 10, 16)
    stand(c, blade_hill, 0)


def _wheels(c):
    _loft(c, 58, 0, "light")
    _hall(c, 44, 28, 48, "light")
    c.disc(30, 56, 30, INK, PAPER)
    wheel(c, 30, 56, 24)
    c.disc(30, 56, 9, INK)
    skull(c, 26, 52)
    c.poly([(12, 91), (20, 82), (40, 82), (48, 91)], HALF)


def _court(numeral, build, c):
    build(c)
    c.mirror()
    doorway(c, 33, "arch")
    sign(c, _MIDDLE, 21, numeral + "殿", size=17)


_COURTS = {"first": _mirrors, "second": _ice, "third": _black_ropes, "fourth": _balances, "fifth": _high_seat,
           "sixth": _walled_city, "seventh": _mountain, "eighth": _great_heat, "ninth": _iron_prison, "tenth": _wheels}
for _numeral, (_ordinal, _build) in zip("一二三四五六七八九十", _COURTS.items()):
    register(f"{_ordinal}_court", partial(_court, _numeral, _build))

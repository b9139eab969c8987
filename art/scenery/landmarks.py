"""The sights by which the roads and the outlying places are known."""

import math

from kit import INK, PAPER, Canvas, drawing, picture, smooth
from kit.tones import ASHLAR, BOARDS, DARK, DARK_BRICK, DARK_PLANKS, DARK_SCALES, HALF, HATCH, LATTICE, LIGHT, PLANKS
from scenery.altars import DRAGON_HEAD
from scenery.houses import gable_house
from scenery.nature import dune, quadruped
from scenery.parts import (SPARKLE, blossom, flanks, foliage, legs, mass, pennant, plinth, roof, sign, skull, stakes,
                           stand, straight_sword, vine, wheel)
from scenery.street import boat, windlass
from scenery.waymarks import ARROW


def _gorge_wall(c):
    """A cliff whose sheer side is on the right, with an arrow that points past it."""
    mass(c, [(0, 101), (4, 60), (14, 44), (18, 14), (34, 2), (55, 0), (50, 24), (55, 50), (52, 101)],
         [(38, 0), (34, 30), (42, 56), (36, 101), (60, 101), (60, 0)], shade=DARK)
    c.line((18, 14), (24, 30), (20, 44))
    c.rect(36, 84, 19, 15)
    c.paste(Canvas.of_grid(ARROW).turned(-1), 41, 87)


@picture
def gorge_west(c):
    """The robber stands between this cliff and the next, in the way to the stronghold."""
    _gorge_wall(c)
    sign(c, 30, 30, "黑风寨", upright=True, size=15)


@picture
def gorge_east(c):
    cliff = c.blank()
    _gorge_wall(cliff)
    c.paste(cliff.flipped())
    stakes(c, 24, 66, 32, PAPER)
    skull(c, 26, 36)


@picture
def quarry_face(c):
    c.poly([(0, 91), (2, 20), (12, 8), (30, 10), (30, 36), (46, 36), (46, 64), (62, 64), (62, 91)], ASHLAR)
    c.poly([(0, 91), (2, 20), (12, 8), (18, 9), (13, 40), (18, 66), (12, 91)], HATCH)
    c.line((34, 36), (34, 2), width=2)
    c.line((20, 10), (62, 2), width=2)
    c.vline(59, 3, 32)
    c.rect(51, 35, 16, 12, LIGHT)


@picture
def mine_mouth(c):
    mass(c, [(0, 79), (6, 40), (20, 14), (44, 2), (68, 16), (80, 44), (87, 79)], fill=DARK)
    c.rect(22, 36, 44, 44, PLANKS)
    c.fill(28, 42, 32, 38)
    c.rect(17, 33, 54, 7)
    for left, right in ((48, 68), (70, 50)):
        c.poly([(24, left), (64, right), (64, right + 5), (24, left + 5)])
    for x, y in ((24, 18), (52, 14), (8, 56), (72, 52)):
        c.paste(Canvas.of_grid(SPARKLE).inverted(), x, y)


@picture
def ore_cart(c):
    for x, y, r in ((18, 9, 6), (30, 6, 6), (41, 10, 5)):
        c.disc(x, y, r, HALF)
    c.poly([(8, 10), (51, 10), (46, 27), (13, 27)], DARK_PLANKS)
    for x in (19, 40):
        c.disc(x, 28, 5)
        c.disc(x, 28, 1, INK)
    c.fill(0, 34, 60, 2)


@picture
def camel(c):
    quadruped(c, 4, 22, INK)
    for x in (12, 24):
        c.ellipse(x - 4, 12, 10, 18, INK)
    c.taper([(30, 28), (39, 27), (42, 10)], 8, 5)
    c.rect(40, 7, 12, 6, INK, radius=2)
    c.dot(44, 9, PAPER)
    c.rect(15, 21, 7, 12, HALF)
    c.line((4, 26), (1, 36))


@picture
def buried_buddha(c):
    c.disc(46, 10, 9, DARK_SCALES)
    for x in flanks(c, 16, 9):
        c.rect(x, 36, 9, 26, radius=4)
    c.ellipse(22, 12, 48, 62, DARK_SCALES)
    c.rect(26, 28, 40, 44, radius=10)
    for x in (31, 50):
        c.arc(x, 37, 12, 9, 20, 160, thickness=2)
    c.disc(46, 34, 1, INK)
    c.line((45, 44), (42, 54), (49, 54))
    c.arc(39, 55, 15, 7, 20, 160)
    c.line((60, 29), (57, 36), (62, 48), (58, 56))
    stand(c, dune)


@picture
def desert_sun(c):
    c.disc(62, 16, 9, LIGHT)
    for ray in range(12):
        dx, dy = math.cos(ray * math.pi / 6), math.sin(ray * math.pi / 6)
        c.line((62 + 12 * dx, 16 + 12 * dy), (62 + 16 * dx, 16 + 16 * dy))
    c.paste(drawing(dune).flipped(), 0, c.height - 28)


@picture
def broken_arch(c):
    c.poly([(4, 83), (4, 22), (12, 16), (14, 4), (40, 0), (46, 10), (42, 18), (28, 24), (22, 40), (22, 83)], DARK_BRICK)
    c.poly([(52, 83), (52, 44), (58, 50), (62, 38), (68, 46), (68, 83)], DARK_BRICK)
    vine(c, 36, 20, 26)
    mass(c, [(28, 83), (31, 72), (42, 70), (47, 83)], fill=HALF)


@picture
def dock_crane(c):
    c.line((14, 83), (14, 6), width=4)
    c.line((2, 20), (56, 2), width=3)
    c.line((14, 40), (38, 9), width=2)
    c.line((2, 20), (3, 83))
    c.vline(47, 5, 22)
    c.poly([(47, 24), (37, 34), (57, 34)], None)
    c.rect(37, 34, 21, 16, LATTICE)
    wheel(c, 16, 68, 9)
    plinth(c, 0, 60, 5, PLANKS)


@picture
def warehouse(c):
    gable_house(c, 30, BOARDS)
    for x in (26, 39):
        c.rect(x, 42, 15, 28, LATTICE)
    c.fill(23, 54, 35, 3)
    sign(c, 40, 12, "仓", dark=True)
    c.poly([(9, 36), (23, 36), (20, 60), (11, 54)], LATTICE)


@picture
def dragon_ship(c):
    stand(c, boat, 14)
    c.taper([(22, 72), (11, 60), (14, 44)], 9, 6, DARK_SCALES, INK)
    c.stamp(DRAGON_HEAD, 0, 32, flip=True)
    pennant(c, 56, 0, 14, 18)


@picture
def sword_mound(c):
    """Where the blades that failed are left to rust."""
    for x, y in ((8, 16), (34, 10), (21, 0)):
        straight_sword(c, x, y, 40)
    c.poly(smooth([(0, 55), (8, 44), (20, 38), (34, 42), (43, 55)]), HALF)


@picture
def frozen_bell(c):
    for x in flanks(c, 6, 3):
        c.fill(x, 14, 3, 50)
    c.vline(24, 16, 8)
    c.poly(smooth([(12, 52), (15, 34), (18, 25), (24, 23), (30, 25), (33, 34), (36, 52)]), DARK)
    c.hline(14, 45, 21, PAPER)
    roof(c, 0, 0, 48, 18, "snow")


@picture
def snow_well(c):
    windlass(c)
    roof(c, 0, 0, 40, 13, "snow")


@picture
def gothic_well(c):
    windlass(c, ASHLAR)
    c.poly([(1, 12), (20, 0), (38, 12)], DARK_SCALES)


@picture
def rice_terraces(c):
    for step in range(5):
        x, y = 44 - step * 11, 16 + step * 12
        c.poly([(x, y + 11), (x + 3, y + 2), (x + 12, y), (71, y + 1), (71, y + 11)], PAPER)
        c.poly([(x, y + 11), (x + 1, y + 7), (71, y + 8), (71, y + 11)], HALF)
        for left in range(x + 5, 66, 8):
            c.stamp("#.#.# #.#.# .###. ..#..", left, y - 2)
    foliage(c, 2, 4, 32, 13, PAPER, None, 3)


@picture
def wisteria(c):
    legs(c, 2, 12, 56)
    c.taper([(8, 75), (12, 56), (5, 36), (12, 14)], 5, 2)
    for x, length in ((17, 26), (26, 18), (35, 30), (44, 21)):
        c.poly([(x - 4, 15), (x + 4, 15), (x + 3, 15 + length * .6), (x, 15 + length), (x - 3, 15 + length * .6)], LATTICE)
    for x in (0, 28):
        blossom(c, x, 1, 31)
    c.rect(20, 65, 22, 4)
    for x in (23, 36):
        c.fill(x, 68, 3, 8)

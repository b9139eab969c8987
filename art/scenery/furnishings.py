"""The furniture of one trade or one region."""

from kit import INK, PAPER, Canvas, Tone, drawing, picture, smooth
from kit.tones import (ASHLAR, BARS, BOARDS, BRICK, DARK, DARK_PLANKS, HALF, LATTICE, LIGHT, PLANKS, QUARTER, RULED,
                       SCALES, WEAVE, WIDE_HATCH, WIDE_RULED)
from scenery.furniture import pelt
from scenery.haunts import TANKARD
from scenery.nature import shards
from scenery.parts import (BLOSSOM, SPARKLE, arch, boughs, flame, flanks, foliage, gear, jar, ladder, legs, lotus, mass,
                           needles, plinth, pointed, straight_sword, yin_yang)


def _bench(c, top, front=PLANKS):
    c.rect(2, top, c.width - 4, c.height - top, front)
    c.rect(0, top, c.width, 4, INK)


def _barrel(c, x, y, r):
    c.disc(x, y, r, INK)
    c.disc(x, y, r - 2, PLANKS, PAPER)
    c.fill(x - 1, y + 2, 3, 3)


def _sage(c, x, y):
    """A seated statue, 19 wide, with its halo's top at y."""
    c.disc(x, y + 7, 7, HALF)
    c.poly([(x - 9, y + 28), (x - 5, y + 14), (x + 5, y + 14), (x + 9, y + 28)])
    c.disc(x, y + 9, 4)
    c.stamp("..#.. .###. ..... ..... ..... ..... .#.#. ..... ..... .###. .###. ..#.. ..#.. ..... ..... ..... #####", x - 2, y + 3)


# Counters


@picture
def tofu_counter(c):
    for y in (12, 7, 2):
        c.rect(3, y, 22, 6, BARS, radius=2)
    for x, y in ((30, 11), (37, 11), (44, 11), (34, 5), (41, 5)):
        c.rect(x, y, 8, 7)
    _bench(c, 17)


@picture
def chopping_block(c):
    c.stamp("""##..........##.. #o##########o#.. #ooooooooooooo#. .#oo#oooo#oooo#. .#oooooooooooo#. .#ooo####ooooo#.
               .#oo#o##o#oooo#. .#oo#oooo#oooo#. ..#oo####oooo#.. ...##########...""", 5, 6)
    c.rect(30, 4, 14, 12)
    c.fill(44, 4, 9, 3)
    _bench(c, 16, BOARDS)


@picture
def pawn_counter(c):
    c.rect(2, 0, 52, 28, Tone("##..."))
    c.rect(19, 12, 18, 16, radius=3)
    c.fill(0, 0, 56, 3)
    _bench(c, 26, ASHLAR)


@picture
def apothecary_counter(c):
    c.poly([(4, 8), (20, 8), (16, 16), (8, 16)], HALF)
    c.line((12, 8), (19, 0), width=3)
    for x, y in ((28, 10), (40, 10), (34, 3)):
        c.rect(x, y, 12, 7)
        c.vline(x + 6, y, 7)
    _bench(c, 16, Tone("#########", "#........", "#........", "#...##...", "#........", "#........"))


@picture
def bankers_counter(c):
    c.fill(14, 2, 2, 18)
    c.hline(5, 3, 20)
    for x in (5, 24):
        c.poly([(x, 3), (x + 4, 13), (x - 4, 13)], None)
        c.fill(x - 3, 14, 7, 2)
    for x, y in ((32, 14), (44, 14), (38, 8)):
        c.stamp("....###.... #..#ooo#..# ########### #ooooooooo# .#ooooooo#. ..#######..", x, y)
    _bench(c, 20, DARK_PLANKS)


@picture
def jewel_case(c):
    legs(c, 0, 22, 56)
    c.rect(2, 2, 52, 20, INK)
    c.arc(7, 0, 17, 18, 0, 180, Tone("..#"), 2)
    c.disc(32, 13, 4, None, PAPER)
    c.paste(Canvas.of_grid(SPARKLE).inverted(), 42, 7)
    c.rect(5, 24, 46, 6, LATTICE)


@picture
def workbench(c):
    legs(c, 0, 18, 56, 4)
    gear(c, 11, 9, 6)
    c.arc(24, 4, 28, 16, 180, 360, thickness=2)
    c.hline(24, 12, 28)
    c.fill(37, 0, 3, 18)
    c.rect(8, 20, 40, 6, PLANKS)


@picture
def ale_bar(c):
    _barrel(c, 12, 11, 11)
    for x in (28, 41):
        c.paste(Canvas.of_grid(TANKARD).inverted(), x, 11)
    _bench(c, 22)


@picture
def barrels(c):
    for x, y in ((10, 27), (29, 27), (20, 10)):
        _barrel(c, x, y, 10)


@picture
def still(c):
    """A wine still, dripping into a jar."""
    c.rect(0, 34, 26, 18, BRICK)
    flame(c, 8, 39, 10, 12, INK, PAPER)
    c.poly([(2, 34), (4, 12), (21, 12), (23, 34)], PLANKS)
    c.poly([(1, 12), (13, 2), (24, 12)], INK)
    c.line((22, 16), (36, 22), (36, 27), width=2)
    c.fill(36, 29, 1, 7, RULED)
    jar(c, 28, 36, 16, 16)


@picture
def loom(c):
    legs(c, 0, 0, 48)
    c.rect(9, 3, 30, 20, BARS)
    c.rect(9, 22, 30, 17, LATTICE)
    c.poly([(12, 18), (24, 15), (42, 18), (24, 21)], INK, PAPER)
    c.fill(2, 39, 44, 3)


# Tables and beds


@picture
def feast_table(c):
    for x in (6, 13):
        c.rect(x, 4, 4, 9)
        c.fill(x + 1, 0, 2, 3)
    c.ellipse(21, 6, 15, 9, HALF)
    c.stamp("##### ##### .###. ..#.. ..#.. .###.", 39, 7)
    legs(c, 0, 13, 48)
    c.poly([(0, 13), (47, 13), *[(47 - 4.7 * i, 21 + 4 * (i % 2)) for i in range(11)]])


@picture
def low_table(c):
    legs(c, 10, 12, 28, 2)
    for x in (12, 26):
        c.stamp("....#.... ...#o#... ..#ooo#.. .#ooooo#. #oo###oo# #oo###oo# .#######.", x, 5)
    for x in flanks(c, 0, 10):
        c.rect(x, 16, 10, 4, HALF, radius=1)


@picture
def easel(c):
    for x, foot in ((14, 4), (33, 43)):
        c.line((x, 0), (foot, 51), width=2)
    c.rect(4, 6, 40, 32)
    for tip in ((10, 14), (18, 10), (30, 12), (38, 22)):
        c.taper([(22, 34), ((22 + tip[0]) / 2, 19), tip], 2, 1)
    c.stamp(BLOSSOM, 25, 14)
    c.fill(2, 37, 44, 3)


@picture
def kang(c):
    """The heated brick bed of the north."""
    c.rect(0, 16, 60, 16, BRICK)
    arch(c, 24, 21, 12)
    c.rect(0, 13, 60, 4, WEAVE)
    for y, tone in ((8, HALF), (4, PAPER), (0, DARK)):
        c.rect(38, y, 20, 6, tone, radius=2)
    c.rect(4, 8, 12, 6, radius=2)


@picture
def cot(c):
    legs(c, 0, 14, 60, 2)
    c.fill(0, 0, 3, 16)
    c.rect(4, 7, 12, 7, radius=2)
    c.poly([(18, 14), (22, 6), (54, 7), (58, 19), (20, 19)], LATTICE)


@picture
def futon(c):
    c.rect(0, 11, 56, 5, BARS)
    c.rect(3, 5, 10, 6, INK, radius=2)
    c.poly(smooth([(15, 11), (22, 2), (44, 3), (55, 11)]), SCALES)


@picture
def hammock(c):
    for x in flanks(c, 0, 4):
        c.rect(x, 0, 4, 36, BOARDS)
    c.poly([*smooth([(3, 5), (24, 27), (44, 5)]), (24, 17)], LATTICE)


# Seats


@picture
def armchair(c):
    c.arc(3, 0, 34, 36, 180, 360, thickness=2)
    c.rect(15, 1, 10, 22, LATTICE)
    for x in flanks(c, 3, 2):
        c.fill(x, 16, 2, 8)
    legs(c, 1, 23, 38, 2)
    c.hline(4, 35, 32)


@picture
def pelt_chair(c):
    legs(c, 0, 34, 40, 4)
    c.rect(3, 2, 34, 34, INK)
    c.paste(drawing(pelt).turned(2), 0, -12)


@picture
def ice_throne(c):
    shards(c, ((2, 5, 14, 12), (26, 34, 14, 12), (11, 20, 0, 18)), QUARTER)
    c.rect(3, 36, 34, 16, WIDE_HATCH)
    foliage(c, 1, 30, 38, 12, PAPER, None, 3)


@picture
def gothic_throne(c):
    pointed(c, 6, 0, 28, 50)
    pointed(c, 12, 12, 16, 32, LATTICE)
    for x in flanks(c, 1, 5):
        c.poly([(x, 63), (x, 26), (x + 2, 16), (x + 4, 26), (x + 4, 63)], INK)
    c.rect(6, 44, 28, 7, HALF, radius=2)
    c.rect(6, 51, 28, 13, DARK)


@picture
def lotus_throne(c):
    flame(c, 4, 0, 32, 40, LIGHT, PAPER)
    c.rect(8, 42, 24, 10, DARK)
    lotus(c, 20, 44, 15)


@picture
def prayer_mat(c):
    """A cushion and a wooden fish."""
    c.rect(0, 12, 24, 8, WEAVE, radius=3)
    c.ellipse(26, 6, 14, 14, INK)
    c.hline(27, 14, 8, PAPER)
    c.line((28, 4), (38, 0))


# Altars


@picture
def ancestor_tablets(c):
    for x, top in ((3, 12), (18, 0), (33, 12)):
        c.rect(x, top, 12, 32 - top, INK, radius=2)
        c.fill(x + 4, top + 4, 4, 24 - top, RULED)
    legs(c, 0, 32, 48)
    c.rect(6, 34, 36, 9, LATTICE)


@picture
def three_statues(c):
    for x, y in ((10, 8), (46, 8), (28, 0)):
        _sage(c, x, y)
    c.rect(19, 29, 19, 8, HALF)
    _bench(c, 36, DARK)


@picture
def warrior_statue(c):
    """真武, with his sword."""
    flame(c, 0, 2, 40, 44, LIGHT, PAPER)
    c.poly([(1, 57), (4, 32), (14, 25), (26, 25), (36, 32), (39, 57)], INK)
    c.poly([(13, 27), (27, 27), (29, 56), (11, 56)], SCALES)
    c.ellipse(11, 5, 19, 24, INK, PAPER)
    c.stamp("""ooooooooooo o###ooo###o ooooooooooo oo##ooo##oo ooooooooooo ooooo#ooooo .oo#####oo. .o##ooo##o.
               ..#######.. ...#####... ...#####... ....###.... ....###.... .....#.....""", 15, 12)
    c.poly([(10, 11), (8, 1), (15, 5), (20, 0), (25, 5), (32, 1), (30, 11)], INK, PAPER)
    yin_yang(c, 20, 44, 5)
    straight_sword(c, 42, 14, 42)
    _bench(c, 57, BRICK)


@picture
def church_altar(c):
    c.fill(13, 0, 3, 20)
    c.fill(8, 5, 13, 3)
    _bench(c, 20, PAPER)
    c.poly([(8, 22), (19, 22), (19, 31), (14, 35), (8, 31)], HALF)


@picture
def carved_wall(c):
    """The wall whose tadpole script nobody could read."""
    mass(c, [(0, 83), (2, 14), (12, 2), (34, 0), (43, 16), (43, 83)])
    for row in range(7):
        for column in range(4):
            c.stamp(".##. #### .##. ..#. .#.. .#.. ..#.", 7 + 9 * column, 12 + 10 * row - 2 * (column % 2),
                    flip=(row * column + row) % 3 == 0)


# Doors and the rest


@picture
def gothic_door(c):
    pointed(c, 0, 0, 36, 60, BRICK)
    pointed(c, 5, 8, 26, 52)


@picture
def moon_door(c):
    c.rect(0, 0, 36, 56, LATTICE)
    c.ellipse(2, 8, 32, 52)
    c.ellipse(5, 11, 26, 47, INK)


@picture
def rope_ladder(c):
    ladder(c, 7, 0, 18)
    foliage(c, 0, -10, 32, 22, DARK, INK)


@picture
def samurai_armour(c):
    c.rect(6, 42, 28, 14, INK)
    for x in flanks(c, 1, 9):
        c.rect(x, 20, 9, 13, RULED)
    c.poly([(11, 19), (28, 19), (27, 32), (33, 41), (6, 41), (12, 32)], WIDE_RULED)
    c.poly([(8, 18), (14, 7), (25, 7), (31, 18)], INK)
    c.fill(16, 13, 8, 2, PAPER)
    c.arc(11, -7, 18, 16, 0, 180, thickness=2)


@picture
def fireplace(c):
    c.rect(2, 4, 44, 44, ASHLAR)
    c.rect(0, 0, 48, 5, INK)
    arch(c, 9, 16, 30)
    flame(c, 15, 25, 18, 22)


@picture
def stone_weights(c):
    """Two stone discs on a pole, resting on a rack."""
    for x in flanks(c, 12, 2):
        c.fill(x, 8, 2, 20)
    plinth(c, 8, 20, 3, INK)
    c.fill(0, 8, 36, 2)
    for x in flanks(c, 2, 7):
        c.rect(x, 0, 7, 18, HALF, radius=2)


@picture
def bonsai(c):
    boughs(c, (4, (12, 22), (9, 16), (14, 9)))
    needles(c, 4, 10, 19)
    c.poly([(3, 22), (20, 22), (18, 27), (5, 27)], HALF)
    legs(c, 2, 28, 20, 2)

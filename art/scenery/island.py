"""The houses of 冰火岛."""

from kit import INK, PAPER, picture, smooth
from kit.tones import ASHLAR, BARS, BOARDS, HALF, PLANKS, QUARTER, RULED, SPECKS, STRAW, WIDE_GRID
from scenery.nature import shards
from scenery.parts import arch, blossom, doorway, plinth, roof, sign, smoke, storey


def gable(c, x, y, width, height):
    """A white gable whose peak is at (x, y)."""
    c.poly([(x, y), (x + width / 2, y + height), (x - width / 2, y + height)])
    c.line((x - width / 2 - 2, y + height), (x, y), (x + width / 2 + 2, y + height), width=2)
    c.disc(x, y + height * 2 // 3, 1, INK)


@picture
def dojo(c):
    for inset, y, height in ((42, 12, 16), (28, 32, 16)):
        storey(c, inset, y, 132 - 2 * inset, height)
        for x in range(inset + 7, 122 - inset, 13):
            c.rect(x, y + 4, 7, 5, BARS)
        roof(c, inset - 12, y - 12, 156 - 2 * inset, 14)
    c.poly([(4, 87), (14, 52), (117, 52), (127, 87)], ASHLAR)
    doorway(c, 29, "studded")
    roof(c, 2, 41, 128, 14)
    for x, y in ((66, 18), (38, 38), (94, 38)):
        gable(c, x, y, 28, 12)


@picture
def paper_house(c):
    c.rect(8, 20, 72, 33, WIDE_GRID)
    storey(c, 8, 20, 72, 33, None, (26, 60))
    doorway(c, 34, "curtain", 24)
    for x in (2, 58):
        c.fill(x, 52, 28, 3)
        c.fill(x + 12, 54, 3, 6)
    c.poly([(0, 21), (14, 2), (73, 2), (87, 21)], BOARDS)
    c.fill(11, 0, 66, 4)
    c.fill(0, 20, 88, 3)


@picture
def noodle_house(c):
    for x in (66, 72):
        smoke(c, x, 14, 14)
    storey(c, 6, 26, 76, fill=BOARDS)
    c.fill(22, 34, 44, 34)
    c.poly([(0, 29), (6, 13), (70, 18), (87, 29)], PLANKS)
    for x, y in ((14, 11), (36, 13), (54, 14)):
        c.ellipse(x, y, 9, 6, HALF)
    for x, letter in ((33, "拉"), (54, "面")):
        sign(c, x, 30, letter)
    c.rect(6, 33, 13, 20, RULED, radius=5)
    plinth(c, 3, 82)


@picture
def tea_hut(c):
    storey(c, 12, 34, 64, fill=SPECKS)
    doorway(c, 26, width=20)
    c.disc(23, 52, 7, WIDE_GRID)
    c.poly(smooth([(2, 38), (20, 24), (34, 6), (53, 6), (67, 24), (85, 38)]), STRAW)
    c.fill(30, 4, 28, 4)
    for x in (32, 55):
        c.line((x - 5, 0), (x + 5, 10), width=2)
        c.line((x + 5, 0), (x - 5, 10), width=2)
    blossom(c, 60, 56, 28)


@picture
def ice_cave(c):
    shards(c, ((0, 6, 26, 20), (68, 82, 20, 21), (10, 22, 8, 30), (48, 66, 4, 30), (26, 45, 0, 38)), QUARTER)
    arch(c, 28, 34, 34)
    for x, length in ((31, 7), (41, 3), (51, 8)):
        c.poly([(x, 34), (x + 7, 34), (x + 3, 38 + length)], PAPER, PAPER)

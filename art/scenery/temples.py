"""The temples of 武当山 and 灵心观."""

from kit import PAPER, picture, smooth
from kit.tones import ASHLAR, BRICK, DARK_BRICK, DARK_PLANKS, HALF, WIDE_GRID
from scenery.houses import gable_house, house, pointed_roof, tier, windows
from scenery.parts import (charm, doorway, flame, flanks, foliage, gourd, plinth, railing, roof, round_window, sign,
                           smoke, storey, window, yin_yang)


@picture
def taoist_palace(c):
    """A double-eaved hall between two low wings, on a terrace."""
    for x in flanks(c, 0, 66):
        storey(c, x + 8, 60, 50, 26, posts=(x + 32,))
        for left in (x + 14, x + 38):
            window(c, left, 65, 14, 12)
        roof(c, x, 42, 66, 20)
    tier(c, 60, 0, 22, 46)
    tier(c, 44, 36, 54, wall=WIDE_GRID)
    plinth(c, 0, 204, 12, ASHLAR)
    for x in flanks(c, 2, 80):
        railing(c, x, 81, 80, 8)
    doorway(c, 40, "studded", 34)
    c.disc(102, 34, 14, PAPER, None)
    yin_yang(c, 102, 34, 12)


@picture
def taoist_hall(c):
    house(c, door="arch")
    windows(c, inset=12)
    yin_yang(c, 48, 24, 8)


@picture
def talisman_hall(c):
    house(c, wall=DARK_PLANKS)
    for x in (12, 22, 67, 77):
        charm(c, x, 37 + x % 4 * 2)
    sign(c, 48, 15, "符")


@picture
def sutra_tower(c):
    tier(c, 24, 0, 16, 32, wall=WIDE_GRID)
    tier(c, 12, 26, 40, 60, wall=WIDE_GRID)
    tier(c, 0, 50, 64, wall=BRICK)
    doorway(c, 28, "arch", 20)
    sign(c, 48, 38, "藏经")


@picture
def cloud_pavilion(c):
    storey(c, 22, 24, 52)
    pointed_roof(c, 8, 0, 80, 28, "light")
    doorway(c, 36, "arch", 22)
    for x, y in ((0, 58), (62, 60), (66, 34)):
        foliage(c, x, y, 32, 16, PAPER, None, 3)


@picture
def maoshan_temple(c):
    """A great black gable, roped with charms to a tower on either side."""
    storey(c, 8, 70, 90, fill=DARK_PLANKS)
    roof(c, 20, 58, 90, 14)
    storey(c, 6, 36, 26, fill=DARK_BRICK)
    round_window(c, 19, 52, 6)
    pointed_roof(c, 0, 16, 38, 23)
    c.curve((20, 18), (46, 26), (84, 12))
    for x, y in ((34, 24), (46, 26), (58, 23)):
        charm(c, x, y)
    c.poly([(56, 99), (56, 56), (96, 8), (96, 99)], DARK_PLANKS, PAPER)
    c.curve((96, 4), (76, 36), (44, 56), tone=PAPER, width=9)
    c.curve((96, 4), (76, 36), (44, 56), width=6)
    charm(c, 40, 78)
    charm(c, 64, 70)
    plinth(c, 2, 100, 6, BRICK)
    c.mirror()
    doorway(c, 35, "studded")
    sign(c, 96, 34, "道", size=20)


@picture
def elixir_house(c):
    """A round kiln whose flue is a gourd."""
    gourd(c, 48, 0, 11, HALF)
    smoke(c, 58, 8, 8)
    c.poly(smooth([(4, 83), (10, 54), (28, 38), (48, 34), (67, 38), (85, 54), (91, 83)]), DARK_BRICK)
    doorway(c, 26, "arch", 22)
    sign(c, 48, 35, "丹")
    for x in flanks(c, 14, 12):
        flame(c, x, 64, 12, 16)


@picture
def scripture_house(c):
    gable_house(c, 34, DARK_PLANKS, "arch")
    windows(c, round_window, 12)
    sign(c, 48, 15, "经")

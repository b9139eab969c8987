"""The halls and dwellings of 商家堡, 侠客岛, 玉女峰, 五指山 and 大雪山."""

from kit import INK, PAPER, Tone, picture, smooth
from kit.tones import (ASHLAR, BARS, BRICK, DARK, DARK_BRICK, HALF, LATTICE, LIGHT, PLANKS, QUARTER, STRAW, WEAVE,
                       WIDE_BARS)
from scenery.houses import awning, house, pointed_roof, slits, stilts, tier, windows
from scenery.nature import bamboo
from scenery.parts import (battlements, blossom, doorway, drapes, flanks, foliage, lantern, lotus, pennant, plinth,
                           railing, ripples, roof, round_window, sign, smoke, stand, storey, thatch, trigrams, vine,
                           window)


@picture
def fort_house(c):
    house(c, wall=BRICK, top=10)
    windows(c, inset=17)
    for x, y, width in ((0, 26, 9), (3, 14, 9), (8, 3, 9)):
        for left in (x, c.width - x - width):
            c.rect(left, y, width, 72 - y if x == 0 else 14)
            c.fill(left - 1, y - 1, width + 2, 3)


@picture
def fort_barracks(c):
    c.rect(2, 18, 92, 46, ASHLAR)
    battlements(c, 2, 18, 92)
    slits(c, 30, 16, 76)
    doorway(c, 32, "arch", 22)
    pennant(c, 46, 0, 14, 14)


@picture
def fort_tower_house(c):
    tier(c, 0, 36, 52, wall=BRICK)
    c.rect(30, 14, 36, 70, ASHLAR)
    roof(c, 22, 0, 52, 16, inset=10)
    slits(c, 24, 38, 54)
    doorway(c, 30, "arch", 20)
    for x in flanks(c, 14, 11):
        window(c, x, 58, 11, 11, BARS)


@picture
def fort_hall(c):
    tier(c, 18, 4, 28, wall=BRICK)
    for x in flanks(c, 0, 28):
        c.poly([(x, 87), (x + 3, 26), (x + 24, 26), (x + 27, 87)], ASHLAR)
        battlements(c, x + 1, 22, 26)
        c.rect(x + 1, 22, 26, 6, HALF)
        slits(c, 38, x + 12)
        pennant(c, x + 8, 0, 18, 11)
    doorway(c, 33, "studded", 32)
    trigrams(c, 62, 32)


@picture
def tournament_hall(c):
    """A grandstand under canvas, with the ladder of the contest on a board."""
    for x in (6, 38, 140, 172):
        pennant(c, x, 0, 24, 13)
    storey(c, 6, 30, 180, posts=(40, 70, 120))
    for y in (58, 72):
        for x in range(14, 68, 9):
            c.disc(x, y - 3, 3, INK)
        c.rect(6, y, 66, 10, PLANKS)
    c.poly([(10, 20), (181, 20), (191, 34), (0, 34)], LIGHT)
    awning(c, 0, 33, 192)
    plinth(c, 3, 186, 7, BRICK)
    tier(c, 54, 0, 22)
    doorway(c, 35, "studded")
    sign(c, 96, 26, "武林大会", dark=True)
    c.rect(128, 50, 50, 35, INK)
    c.fill(130, 52, 46, 31, PAPER)
    for half, y, middles in ((11, 62, (153,)), (5, 71, (142, 164))):
        for x in middles:
            c.line((x - half, y + 8), (x - half, y), (x + half, y), (x + half, y + 8))
    c.vline(153, 57, 5)
    c.disc(153, 56, 2, INK)


@picture
def flower_hall(c):
    """Three pavilions hung with gauze."""
    for x, top, width in ((0, 30, 46), (86, 30, 46), (28, 0, 76)):
        storey(c, x + 7, top + 22, width - 14)
        if top:
            drapes(c, x + 9, top + 24, width - 18, 32)
        pointed_roof(c, x, top, width, 26, "light")
    for x in (42, 89):
        vine(c, x, 28, 44)
    sign(c, 66, 30, "花间")
    doorway(c, 33, "curtain")
    for x in flanks(c, 0, 38):
        blossom(c, x, 76, 38)


@picture
def flower_bower(c):
    house(c, "light", door="arch")
    windows(c, round_window, 12)
    blossom(c, 0, 22, 30)
    blossom(c, 68, 60, 28)


@picture
def painters_bower(c):
    """A studio that stands in the water."""
    ripples(c, 0, 68, 100)
    stilts(c, 62, 8, 24, 69, 85)
    storey(c, 12, 20, 72, 42)
    c.fill(37, 34, 22, 28)
    for x in flanks(c, 17, 15):
        window(c, x, 30, 15, 17, LATTICE)
    for x in flanks(c, 2, 33):
        railing(c, x, 53, 33, 9)
    outline = smooth([(0, 18), (16, 20), (32, 6), (48, 1), (63, 6), (79, 20), (95, 18)])
    c.poly([*outline, (88, 25), (7, 25)], WIDE_BARS)
    c.line(*outline, width=2)
    sign(c, 48, 10, "画")


@picture
def dancers_stage(c):
    c.rect(6, 60, 84, 24, LATTICE)
    storey(c, 10, 22, 76, 38)
    drapes(c, 12, 24, 72, 36, QUARTER)
    c.fill(2, 58, 92, 3)
    roof(c, 0, 2, 96, 22, inset=34)
    doorway(c, 32, "arch", 20)
    sign(c, 48, 24, "舞")
    for x in flanks(c, 0, 9):
        lantern(c, x, 22)


@picture
def sword_lodge(c):
    for x in (0, 46):
        stand(c, bamboo, x)
    storey(c, 16, 50, 58, fill=WIDE_BARS)
    doorway(c, 26, width=20)
    thatch(c, 8, 36, 74, 17)


@picture
def lotus_hall(c):
    lotus(c, 66, 24, 24)
    house(c, wall=DARK_BRICK, door="arch", top=21)
    for x in (28, 104):
        lotus(c, x, 72, 12)


@picture
def cult_tent(c):
    pennant(c, 48, 0, 14, 13)
    c.rect(8, 32, 80, 32, PLANKS)
    c.poly([(48, 11), (95, 33), (0, 33)], Tone("####......"))
    c.rect(2, 32, 92, 5, HALF)
    c.poly([(48, 36), (62, 63), (34, 63)], INK)
    for x in (20, 76):
        lotus(c, x, 56, 9)


@picture
def cult_granary(c):
    for x in flanks(c, 0, 30):
        c.rect(x + 2, 32, 26, 32, WEAVE)
        c.poly([(x - 1, 33), (x + 15, 16), (x + 30, 33)], STRAW)
    c.rect(24, 22, 48, 42)
    c.poly([(20, 24), (48, 0), (75, 24)], STRAW)
    doorway(c, 24, "curtain", 22)
    sign(c, 48, 16, "粮", dark=True)


@picture
def snow_hall(c):
    """A keep with battered walls and deep windows."""
    for inset, top, foot in ((0, 50, 87), (30, 18, 87)):
        c.poly([(inset, foot), (inset + 7, top), (124 - inset, top), (131 - inset, foot)])
        c.rect(inset + 6, top, 120 - 2 * inset, 9, DARK)
        for x in flanks(c, inset + 12, 11):
            c.poly([(x + 2, top + 15), (x + 8, top + 15), (x + 10, top + 28), (x, top + 28)], INK)
        roof(c, inset, top - 16, 132 - 2 * inset, 18, "snow", inset=12)
    sign(c, 66, 20, "凌霄", dark=True, upright=True)
    doorway(c, 29, "studded", 26)


@picture
def snow_lodge(c):
    c.rect(62, 1, 9, 14, BRICK)
    smoke(c, 76, 9, 9)
    storey(c, 7, 22, 74, fill=ASHLAR)
    doorway(c, 26, width=22)
    window(c, 14, 36, 11, 10)
    roof(c, 0, 5, 88, 21, "snow")
    foliage(c, 62, 50, 26, 14, PAPER, None, 3)


@picture
def snow_school(c):
    """A roof that is steep enough to shed the snow."""
    c.poly([(6, 71), (44, 6), (81, 71)], PLANKS)
    for foot in (2, 85):
        c.line((44, 7), (foot, 70), width=5)
        c.taper([(44, 3), ((44 + foot) / 2, 32), (foot, 62)], 7, 6, PAPER, INK)
    doorway(c, 26, width=22)
    sign(c, 44, 23, "剑", size=13)

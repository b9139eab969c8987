"""The halls and dwellings of the sects, each in its region's manner."""

from kit import INK, PAPER, picture, smooth
from kit.tones import (ASHLAR, BARS, BOARDS, BRICK, DARK, DARK_BRICK, DARK_PLANKS, HALF, HATCH, PLANKS,
                       WIDE_BARS, WIDE_GRID, Tone)
from scenery.parts import (battlements, boughs, charm, doorway, foliage, gear, lantern, mass, pennant, plinth, railing,
                           roof, round_window, sign, skull, smoke, stakes, storey, thatch, window, yin_yang)
from scenery.town import house, windows


def great_hall(c, style="dark", wall=PAPER, door="studded", width=None, pane=window):
    """A hall under two roofs, with a bay for a window between each pair of pillars."""
    width, eaves = width or c.width, c.height - 44
    storey(c, width // 4, 18, width - width // 4 * 2, eaves - 26, wall)
    roof(c, width // 8, 0, width - width // 8 * 2, 22, style)
    storey(c, 9, eaves - 2, width - 18, fill=wall)
    for left in range(11, width // 2 - 38, 27):
        for x in (left, width - left - 27):
            storey(c, x, eaves - 2, 27, fill=wall)
            if pane is window:
                window(c, x + 6, eaves + 8, 15, 19)
            elif pane:
                pane(c, x + 13, eaves + 16)
    plinth(c, 3, width - 6, 7, BRICK)
    doorway(c, 35, door)
    roof(c, 0, eaves - 17, width, 17, style, inset=width // 6)


def slits(c, y, *lefts):
    for x in lefts:
        c.rect(x - 1, y - 1, 6, 14, PAPER, PAPER)
        c.rect(x, y, 4, 12, INK)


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
def fort_hall(c):
    great_hall(c, wall=BRICK)
    c.poly([(56, 18), (68, 18), (76, 26), (76, 38), (68, 46), (56, 46), (48, 38), (48, 26)])
    yin_yang(c, 62, 32, 6)
    for x, y, width, height in ((58, 21, 9, 2), (58, 42, 9, 2), (51, 28, 2, 9), (72, 28, 2, 9)):
        c.fill(x, y, width, height)


@picture
def tournament_hall(c):
    great_hall(c)
    sign(c, 96, 22, "武林大会")
    c.rect(128, 50, 50, 35, INK)
    c.fill(130, 52, 46, 31, PAPER)
    for half, y, middles in ((11, 62, (153,)), (5, 71, (142, 164))):
        for x in middles:
            c.line((x - half, y + 8), (x - half, y), (x + half, y), (x + half, y + 8))
    c.vline(153, 57, 5)
    c.disc(153, 56, 2, INK)


def blossom(c, x, y, width):
    foliage(c, x, y, width, 16, PAPER, None, 3)
    for left in range(x + 5, x + width - 6, 6):
        c.stamp(".#. #o# .#.", left, y + 4 + left % 4)


@picture
def flower_hall(c):
    great_hall(c, "light", door="curtain", pane=round_window)
    sign(c, 66, 22, "花间")
    for x in (0, 104):
        blossom(c, x, 76, 28)


@picture
def flower_bower(c):
    house(c, "light", door="arch")
    windows(c, round_window, 12)
    blossom(c, 0, 22, 30)
    blossom(c, 68, 60, 28)


@picture
def taoist_palace(c):
    great_hall(c)
    yin_yang(c, 102, 36, 12)
    for x in (3, 126):
        railing(c, x, 86, 75, 8)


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
def maoshan_temple(c):
    great_hall(c, wall=DARK_PLANKS, pane=lambda c, x, y: charm(c, x - 3, y - 8))
    sign(c, 96, 24, "道", size=20)


def lotus(c, x, y, size):
    """A bloom whose base is at (x, y)."""
    for lean in (-1, 1, -.55, .55, 0):
        tip = (x + lean * size * 1.2, y - size * (1 - lean * lean * .55))
        bulge = size * .3
        c.blob([(x, y), ((x + tip[0]) / 2 - bulge, (y + tip[1]) / 2), tip, ((x + tip[0]) / 2 + bulge, (y + tip[1]) / 2)])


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
def snow_hall(c):
    great_hall(c, "snow", ASHLAR)
    sign(c, 66, 19, "剑", dark=True)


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
def log_cabin(c):
    c.poly([(8, 59), (8, 26), (48, 4), (87, 26), (87, 59)], Tone("#", ".", ".", ".", ".", "."))
    for y in range(33, 60, 6):
        for x in (8, 87):
            c.disc(x, y, 3)
    c.line((0, 29), (48, 2), (95, 29), width=5)
    doorway(c, 28, width=22)
    window(c, 68, 36, 11, 11)
    c.stamp("#.#.#.....#.#.# #.#.#.....#.#.# .####.....####. ...###...###... .....#####..... .....#o#o#..... .....#####..... ......###...... ......###......", 41, 16)


@picture
def hollow_tree(c):
    c.poly(smooth([(2, 101), (16, 88), (20, 60), (16, 30), (68, 30), (64, 60), (68, 88), (82, 101)]), Tone("#....", "#....", "#....", ".#...", ".#...", "#...."))
    doorway(c, 32, "arch", 22)
    c.disc(42, 55, 4, INK)
    for box in ((18, 1, 48, 28), (1, 14, 40, 32), (42, 14, 41, 32)):
        layer = c.blank()
        foliage(layer, *box, DARK, INK)
        c.paste(layer, halo=PAPER)


@picture
def cave(c):
    mass(c, [(0, 67), (4, 36), (16, 26), (24, 6), (46, 0), (66, 8), (74, 26), (85, 38), (89, 67)], [(46, 0), (56, 18), (72, 44), (70, 67), (90, 67), (90, 0)], shade=HATCH)
    c.poly([(23, 67), (26, 42), (33, 30), (37, 36), (42, 26), (49, 34), (53, 28), (62, 42), (66, 67)], INK)
    c.line((16, 26), (18, 40), (11, 52))
    c.line((30, 10), (35, 18))


@picture
def stronghold_tower(c):
    for inset, y in ((52, 12), (36, 36)):
        storey(c, inset, y, 160 - 2 * inset, 26, PLANKS)
        slits(c, y + 4, inset + 10, 146 - inset)
        thatch(c, inset - 12, y - 12, 184 - 2 * inset, 14)
    for x in (8, 136):
        pennant(c, x, 14, 46, 20)
    stakes(c, 0, 54, 162, PAPER)
    doorway(c, 34, "studded", 66)
    sign(c, 80, 44, "黑风寨", dark=True)
    for x in (18, 133):
        skull(c, x, 72)


@picture
def stilt_house(c):
    for x in (10, 26, 77, 93):
        c.fill(x, 58, 3, 26)
    storey(c, 10, 28, 86, 34, WIDE_BARS)
    c.rect(41, 35, 24, 27, INK)
    for x in (4, 68):
        railing(c, x, 53, 34, 10)
    for step in range(4):
        c.rect(40 - step, 62 + step * 6 - step // 3, 26 + 2 * step, 5)
    thatch(c, 0, 10, 106, 23)
    boughs(c, (5, (53, 11), (43, 8), (39, 0)), (5, (53, 11), (63, 8), (67, 0)))


@picture
def tang_hall(c):
    great_hall(c, wall=DARK_BRICK, pane=lambda c, x, y: gear(c, x, y, 8))
    sign(c, 65, 21, "唐", size=17)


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

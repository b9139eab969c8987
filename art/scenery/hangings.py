"""What hangs on the walls and from the ceilings of rooms, or in the sky. The top edge is that of the screen."""

import math

from kit import INK, PAPER, Canvas, Tone, drawing, picture, smooth
from kit.lettering import character
from kit.tones import BARS, BOARDS, BRICK, DARK, HALF, HATCH, LATTICE, LIGHT, PLANKS, QUARTER, RULED, SPECKS, WIDE_HATCH
from scenery.furniture import TEAPOT, cage, ham
from scenery.parts import (SPARKLE, bat, boughs, drapes, flame, flanks, foliage, gear, gourd, horns, jar, lantern,
                           lotus, pennant, target, trigrams, vine)
from scenery.street import SPIDER


def _cords(c, length, *lefts):
    for x in lefts:
        c.vline(x, 0, length)


def _rail(c, y):
    """A pole on two cords."""
    _cords(c, y, *flanks(c, 3, 1))
    c.fill(0, y, c.width, 2)


def _shelves(c, *boards):
    """Boards on brackets, at these heights."""
    for y in boards:
        c.fill(0, y, c.width, 2)
        for x in flanks(c, 4, 2):
            c.fill(x, y, 2, 5)


def _frame(c, top, fill=PAPER):
    c.rect(0, top, c.width, c.height - top, INK)
    c.rect(3, top + 3, c.width - 6, c.height - top - 6, fill, PAPER)


# Windows


@picture
def lattice_window(c):
    _frame(c, 20, LATTICE)
    c.fill(c.width // 2 - 1, 20, 2, 30)


@picture
def barred_window(c):
    c.rect(0, 18, 28, 24, BRICK)
    c.rect(4, 22, 20, 16, Tone("###.."))


@picture
def shutter_window(c):
    """Its shutter is propped open with a stick."""
    c.rect(4, 28, 28, 22, INK)
    c.fill(7, 30, 22, 17, Tone("#....."))
    c.poly([(5, 20), (30, 20), (35, 32), (0, 32)], BOARDS)
    c.line((18, 33), (24, 48), width=2)


@picture
def moon_window(c):
    c.disc(19, 33, 18, Tone("#.......", ".#.....#", "..#...#.", "...#.#..", "....#...", "...#.#..", "..#...#.", ".#.....#"))
    c.disc(19, 33, 17, None)
    c.rect(12, 26, 15, 15, radius=4)
    c.stamp("...###... ...###... ##..#..## ####o#### ##..#..## ...###... ...###...", 15, 30)


@picture
def snow_window(c):
    _frame(c, 18)
    c.poly([(4, 48), (14, 30), (20, 39), (24, 35), (31, 48)], WIDE_HATCH)
    for x, y in ((7, 25), (20, 24), (26, 28)):
        c.stamp("#.# .#. #.#", x, y)


@picture
def paper_window(c):
    c.rect(0, 18, 40, 34, Tone("#######", *["#......"] * 7))
    c.fill(0, 16, 40, 3)
    for x in (0, 19, 38):
        c.fill(x, 17, 2, 35)
    c.poly([(23, 51), (29, 38), (33, 38), (38, 51)], INK)


@picture
def night_sky(c):
    c.disc(24, 24, 13, SPECKS)
    foliage(c, 1, 28, 30, 13, PAPER, None, 3)
    for x, y in ((2, 8), (40, 4), (40, 40)):
        c.stamp(SPARKLE, x, y)


# Lights


@picture
def lanterns(c):
    for x, y in ((1, 22), (14, 10)):
        _cords(c, y, x + 4)
        lantern(c, x, y)


@picture
def palace_lantern(c):
    _cords(c, 14, 13)
    c.poly([(0, 14), (6, 17), (20, 17), (26, 14), (21, 22), (5, 22)], INK)
    c.rect(4, 21, 19, 15)
    c.rect(9, 21, 9, 15, LIGHT)
    c.fill(3, 35, 21, 3)
    for x, top in ((1, 17), (25, 17), (13, 38)):
        c.vline(x, top, 9)
        c.fill(x - 1, top + 6, 3, 4)


@picture
def chandelier(c):
    c.fill(19, 0, 2, 38)
    c.curve((3, 28), (10, 36), (20, 33), width=2)
    c.curve((11, 24), (14, 29), (20, 28), width=2)
    for x, y in ((1, 20), (9, 16)):
        c.rect(x, y, 4, 8)
        c.stamp(".#.. .##. .##.", x, y - 4)
    c.poly([(16, 37), (20, 37), (20, 44)], INK)
    c.mirror()


@picture
def torch(c):
    flame(c, 3, 16, 13, 16)
    c.poly([(4, 32), (14, 32), (10, 51), (8, 51)], INK)
    c.rect(3, 39, 13, 4)


@picture
def incense_coils(c):
    for x, y in ((9, 8), (26, 20)):
        _cords(c, y, x)
        c.poly([(x, y), (x + 9, y + 17), (x - 9, y + 17)], RULED, None)
        c.rect(x - 2, y + 17, 5, 8, INK)


# Stores


@picture
def herbs(c):
    _rail(c, 14)
    for x, length in ((7, 20), (20, 26), (33, 18)):
        for spread in (-5, -2, 0, 2, 5):
            c.line((x, 17), (x + spread, 16 + length - abs(spread)))
            c.fill(x + spread - 1, 13 + length - abs(spread), 2, 4)
        c.fill(x - 2, 19, 5, 2)


@picture
def peppers(c):
    _rail(c, 12)
    for x, length in ((6, 28), (30, 22)):
        vine(c, x, 14, length)
    for i, y in enumerate(range(18, 44, 6)):
        c.disc(17 + 3 * (i % 2), y, 3)


@picture
def dried_fish(c):
    _rail(c, 14)
    for x in (7, 20, 33):
        c.vline(x, 16, 4)
        c.ellipse(x - 4, 19, 9, 20, HALF)
        c.poly([(x, 37), (x + 4, 44), (x - 4, 44)], INK)
        c.disc(x, 24, 2)


@picture
def hams(c):
    _rail(c, 16)
    for x in (2, 15, 28):
        ham(c, x, 18)


@picture
def bean_cloth(c):
    """The cloth through which the bean milk is strained."""
    _cords(c, 16, 18)
    c.fill(0, 16, 36, 2)
    c.poly([(1, 18), *smooth([(5, 28), (18, 40), (30, 28)]), (34, 18), (18, 27)], LIGHT)
    c.fill(18, 43, 1, 9, RULED)


@picture
def washing(c):
    c.curve((0, 18), (24, 23), (47, 18))
    c.poly([(3, 21), (25, 23), (25, 31), (20, 31), (20, 43), (8, 43), (8, 30), (3, 29)], LIGHT)
    c.poly([(29, 23), (43, 21), (45, 44), (38, 44), (36, 30), (34, 44), (28, 44)], INK)


@picture
def crockery(c):
    _shelves(c, 30, 51)
    for x in (2, 14, 26):
        c.disc(x + 5, 24, 5)
        c.disc(x + 5, 24, 2, INK)
    jar(c, 1, 36, 15, 15)
    c.stamp(TEAPOT, 17, 45)
    c.rect(31, 41, 8, 10, RULED)


@picture
def wine_shelf(c):
    _shelves(c, 28, 51)
    for x, y, tone in ((3, 11, HALF), (22, 11, DARK), (0, 34, DARK), (23, 34, HALF)):
        jar(c, x, y, 16, 17, tone)


@picture
def cloth_shelf(c):
    _shelves(c, 30, 51)
    for i, tone in enumerate((HALF, PAPER, DARK, LATTICE)):
        c.rect(2 + 9 * i, 14, 9, 17, tone, radius=2)
    for x, y in ((7, 46), (16, 46), (25, 46), (12, 38), (21, 38), (34, 46)):
        c.disc(x, y, 4)
        c.disc(x, y, 1, INK)


@picture
def curio_shelf(c):
    c.disc(21, 33, 21, INK)
    c.disc(21, 33, 18)
    c.line((4, 31), (25, 31), (25, 16), width=2)
    c.line((18, 31), (18, 45), (34, 45), width=2)
    gourd(c, 15, 17, 4, INK)
    jar(c, 23, 33, 12, 12, HALF)
    c.stamp(SPARKLE, 28, 22)
    c.rect(9, 36, 7, 8, RULED)


@picture
def pigeonholes(c):
    for row in range(3):
        for column in range(3):
            x, y = 13 * column, 18 + 11 * row
            c.rect(x, y, 14, 12, INK)
            if (row + column) % 3:
                c.rect(x + 2, y + 3, 10, 8, PAPER, PAPER)
                c.line((x + 2, y + 3), (x + 6, y + 7), (x + 11, y + 3))


@picture
def menu_tags(c):
    c.fill(0, 18, 52, 2)
    for x, dish in ((8, "酒菜"), (26, "牛肉"), (44, "汤面")):
        c.rect(x - 8, 22, 16, 31)
        c.vline(x, 20, 2)
        for i, letter in enumerate(dish):
            c.paste(character(letter, 13), x - 6, 24 + 14 * i)


@picture
def cash_strings(c):
    _rail(c, 14)
    for x, count in ((6, 3), (18, 4), (30, 2)):
        for y in range(21, 21 + 8 * count, 8):
            c.disc(x, y, 4)
            c.fill(x - 1, y - 1, 3, 3)


@picture
def tongs(c):
    c.rect(0, 20, 36, 5, PLANKS)
    c.line((3, 25), (9, 42), (6, 48), width=2)
    c.line((11, 25), (5, 42), (9, 48), width=2)
    c.fill(18, 25, 2, 18)
    c.rect(14, 42, 10, 7, HALF)
    c.arc(25, 26, 11, 14, 120, 60, thickness=3)


# Arms and trophies


@picture
def crossed_sabres(c):
    sabre = c.blank()
    sabre.taper([(11, 44), (24, 32), (36, 16)], 4, 7, PAPER, INK)
    sabre.line((4, 51), (11, 44), width=3)
    sabre.line((7, 40), (15, 48), width=2)
    c.paste(sabre)
    c.paste(sabre.flipped())


@picture
def bow_and_quiver(c):
    c.curve((14, 14), (5, 22), (6, 33), (5, 44), (14, 52), width=2)
    c.vline(14, 14, 38)
    for x in (23, 26, 29):
        c.vline(x, 18, 12)
        c.fill(x, 18, 2, 4)
    c.rect(21, 28, 11, 23, HATCH, radius=2)


@picture
def dart_board(c):
    target(c, 16, 34, 14)
    for x, y in ((0, 12), (26, 8)):
        c.stamp("...#... ...##.. .####.. ###o### ..####. ..##... ...#...", x, y)


@picture
def antlers(c):
    boughs(c, (4, (17, 34), (8, 26), (5, 12)), (2, (11, 30), (1, 26)), (2, (8, 26), (13, 16)))
    c.poly([(14, 32), (20, 32), (20, 51), (17, 51), (13, 40)])
    c.fill(15, 38, 3, 3)
    c.mirror()


@picture
def campaign_map(c):
    _frame(c, 18)
    c.curve((4, 44), (16, 38), (26, 44), (43, 30), width=2)
    for x, y in ((8, 25), (16, 27), (33, 42)):
        c.stamp("...#... ..#.#.. .#...#. #.....#", x, y)
    pennant(c, 28, 23, 12, 7)


@picture
def cogs(c):
    c.fill(14, 0, 2, 16)
    for x, y, r in ((14, 22, 11), (31, 37, 7)):
        gear(c, x, y, r)
    c.vline(5, 30, 14)
    c.rect(2, 43, 7, 9, INK)


@picture
def trigram_mirror(c):
    trigrams(c, 18, 30)


@picture
def demon_mask(c):
    c.taper([(8, 28), (3, 22), (3, 14)], 5, 1)
    c.poly([(14, 24), (5, 26), (3, 38), (9, 50), (14, 51)], INK)
    c.poly([(6, 31), (12, 34), (7, 35)], PAPER, PAPER)
    c.stamp("o....... ooooooo. .o.o.o.o", 7, 42)
    c.mirror()


@picture
def cage_aloft(c):
    _cords(c, 20, 14)
    c.paste(drawing(cage).scaled(0.5), 2, 20)


# Ornaments


@picture
def valance(c):
    drapes(c, 0, 0, 40, 46)
    c.rect(0, 0, 40, 7, LATTICE)


@picture
def tent_roof(c):
    for x in (0, 18, 36):
        c.ellipse(x, -14, 20, 32, HALF if x == 18 else LIGHT)
        c.vline(x + 10, 18, 8)
        c.fill(x + 9, 24, 3, 6)


@picture
def ribbons(c):
    for x, length in ((5, 44), (15, 32), (26, 48)):
        c.taper([(x, 0), (x + 3, length * .3), (x - 2, length * .7), (x + 2, length)], 6, 3, LIGHT, INK)


@picture
def love_knot(c):
    _cords(c, 44, 10)
    c.poly([(10, 14), (19, 24), (10, 34), (1, 24)], LATTICE)
    c.poly([(10, 37), (13, 42), (13, 51), (7, 51), (7, 42)], BARS)


@picture
def painted_fan(c):
    for rib in range(8):
        edge = [(20 + 20 * math.sin(turn), 46 - 24 * math.cos(turn)) for turn in (rib * .3 - 1.2, rib * .3 - .9)]
        c.poly([(20, 48), *edge], INK if rib % 2 else PAPER)


@picture
def lute(c):
    c.fill(9, 12, 4, 16)
    for y in (14, 18):
        c.hline(5, y, 12)
    c.blob([(11, 22), (15, 32), (20, 44), (11, 53), (2, 44), (7, 32)])
    c.fill(9, 24, 5, 22, BARS)
    c.fill(7, 46, 9, 2)


@picture
def birdcage(c):
    _cords(c, 18, 12)
    c.rect(1, 18, 23, 28, Tone("#..."), radius=9)
    c.rect(0, 42, 25, 5, INK)
    c.paste(Canvas.of_grid(".......##.. ......##o## ##..######. .#########. ...######.. .....#.#..."), 7, 31, halo=PAPER)


@picture
def portrait(c):
    _frame(c, 12)
    c.poly([(5, 48), (8, 38), (5, 29), (16, 37), (27, 29), (24, 38), (27, 48)], INK)
    c.ellipse(10, 19, 13, 17)
    c.stamp("""..#######.. ########### ###.###.### #....#....# ........... ..##...##.. ........... ...........
               ...#####... ...#...#...""", 11, 19)


@picture
def crucifix(c):
    c.rect(10, 14, 5, 34, INK)
    c.rect(1, 23, 23, 5, INK)
    c.disc(12, 25, 7, None)


@picture
def lotus_lamp(c):
    _cords(c, 22, 18)
    lotus(c, 18, 36, 14)
    c.fill(17, 37, 3, 10, RULED)


@picture
def silver_chimes(c):
    horns(c, 16, 22)
    _cords(c, 22, 16)
    for x, y in ((5, 32), (16, 40), (27, 32)):
        c.vline(x, 20, y - 20)
        c.stamp("..#.. .#o#. #ooo# #ooo# ##### ..#..", x - 2, y)


# What grows and gathers


@picture
def stalactites(c):
    for x, length in ((0, 18), (8, 36), (18, 22), (27, 30), (37, 14)):
        c.poly([(x, 0), (x + 10, 0), (x + 5, length)], DARK)


@picture
def icicles(c):
    for i, length in enumerate((14, 30, 20, 38, 16, 26)):
        c.poly([(i * 6, 0), (i * 6 + 6, 0), (i * 6 + 3, length)], QUARTER if i % 2 else PAPER)


@picture
def creepers(c):
    for x, length in ((6, 30), (20, 44), (33, 22)):
        vine(c, x, 8, length)
    foliage(c, 0, -12, 40, 26, DARK, INK)


@picture
def cobweb(c):
    ends = [(0, 0), (3, 14), (16, 24), (28, 14), (31, 0)]
    for end in ends:
        c.line((16, 0), end)
    for part in (.35, .65, .95):
        c.line(*[(16 + (x - 16) * part, y * part) for x, y in ends])
    c.vline(16, 24, 10)
    c.stamp(SPIDER, 12, 34)


@picture
def bats(c):
    for x, y in ((0, 12), (14, 24), (3, 38)):
        bat(c, x, y)


# Skies


@picture
def geese(c):
    for x, y in ((0, 14), (14, 7), (15, 22), (29, 2)):
        c.stamp("......##..... .....###..... .....##...... ##.######.... ..##########. ......##..... .......##....", x, y)


@picture
def gulls(c):
    for x, y in ((0, 12), (20, 4), (26, 22)):
        c.stamp(".###.....###. #...##.##...# ......#......", x, y)


@picture
def snowfall(c):
    for x, y in ((2, 4), (16, 12), (26, 0), (4, 26), (24, 30)):
        c.stamp("#..#..# .#.#.#. ..###.. ###.### ..###.. .#.#.#. #..#..#" if x % 4 else "..#.. .###. ..#..", x, y)


@picture
def petals(c):
    for x, y in ((24, 4), (12, 12), (26, 20), (2, 24), (14, 32), (22, 42), (5, 44)):
        c.stamp("..## .#o# #o#. ##..", x, y, flip=y % 8 > 0)


@picture
def high_cloud(c):
    foliage(c, 1, 6, 34, 14, PAPER, None, 3)
    c.hline(22, 23, 14)

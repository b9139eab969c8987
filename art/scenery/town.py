"""The shops, houses and gates of 平安镇, and the villa."""

from kit import INK, PAPER, picture
from kit.tones import ASHLAR, BARS, BOARDS, BRICK, HALF, PLANKS, RULED, SPECKS, WEAVE
from scenery.furniture import ham
from scenery.houses import awning, fire_walls, gable_house, hatch, house, two_storeys, windows
from scenery.parts import (battlements, doorway, flame, gourd, lantern, pennant, roof, round_window, shop_flag, sign,
                           smoke, spear, storey, window)
from scenery.street import sack

_BEAN_CURD = "oooooo oooooo oooooo ...... oooooo oooooo oooooo ......"
_STEAMERS = """..o...o.. .o...o... ..o...o.. ......... ..ooooo.. ooooooooo ......... o.o.o.o.o ooooooooo .........
               o.o.o.o.o ooooooooo ........."""
_POT = "..oooo.. ...oo... .oooooo. ooo..ooo oo.oo.oo ooo..ooo .oooooo. ........"
_BOTTLE = ".oo. .oo. .oo. oooo o..o oooo oooo ...."
_ROBE = """....###.....###.... .####oo#...#oo####. #ooooooo#.#ooooooo# #oooooooo#oooooooo# #ooo#ooo#ooooo#ooo#
           #ooo#oo#oooooo#ooo# #ooo###########ooo# ################### ....#oo#oooooo#.... ....#oo#oooooo#....
           ....#oo#oooooo#.... ...#ooo#ooooooo#... ...#ooo#ooooooo#... ...#ooo#ooooooo#... ...#############..."""


@picture
def villa_house(c):
    house(c)
    windows(c)
    for x in (24, 63):
        lantern(c, x, 30)


@picture
def villa_tower(c):
    two_storeys(c, door="studded")
    for x in (11, 60):
        lantern(c, x, 63)


@picture
def cottage(c):
    house(c, "thatch", SPECKS)
    window(c, 14, 32, 13, 12, BARS)
    c.disc(75, 36, 6, WEAVE)


@picture
def tiled_house(c):
    house(c, "light")
    windows(c)


@picture
def shack(c):
    c.poly([(8, 51), (11, 12), (72, 18), (70, 51)], PLANKS)
    doorway(c, 26, width=20)
    c.poly([(0, 14), (10, 1), (72, 8), (79, 21)], BOARDS)
    c.rect(22, 4, 13, 9, HALF)
    c.rect(57, 28, 10, 10, INK)
    c.line((55, 27), (69, 38), tone=PAPER, width=2)
    c.line((79, 51), (71, 28), width=2)


@picture
def town_gate(c):
    storey(c, 42, 18, 66, 24, posts=(58, 74, 90))
    roof(c, 28, 0, 94, 22)
    c.poly([(0, 95), (5, 40), (144, 40), (149, 95)], BRICK)
    battlements(c, 5, 40, 140)
    doorway(c, 42, "arch", 44)
    for x in (12, 124):
        pennant(c, x, 10, 26, 14)


@picture
def tofu_shop(c):
    house(c, "light", door="curtain")
    hatch(c, 71, 26, _STEAMERS, _BEAN_CURD)
    awning(c, 68, 23, 32)
    shop_flag(c, 8, 24, "豆")


@picture
def tailor_shop(c):
    gable_house(c, 30, door="curtain")
    sign(c, 44, 12, "衣")
    c.hline(9, 38, 19)
    c.stamp(_ROBE, 9, 39)
    for x, tone, length in ((62, HALF, 24), (70, RULED, 19)):
        c.rect(x, 36, 7, length, tone)


@picture
def tavern(c):
    two_storeys(c)
    window(c, 79, 66, 15, 14)
    shop_flag(c, 6, 58, "酒")


@picture
def village_hall(c):
    house(c, door="studded")
    windows(c, inset=16)
    for x in (36, 88):
        c.fill(x, 38, 4, 38)
        c.rect(x - 1, 72, 6, 4)
    sign(c, 64, 20, "乡约")


@picture
def smithy(c):
    c.rect(8, 8, 14, 64, BRICK)
    c.rect(6, 7, 18, 4, INK)
    smoke(c, 15, 6, 6)
    storey(c, 6, 30, 82, fill=BRICK)
    doorway(c, 36, width=48)
    flame(c, 26, 48, 15, 20)
    c.stamp("""oooooooooooooooooo ..oooooooooooooooo .....oooooooooo... .......oooooo..... .......oooooo.....
               .....oooooooooo...""", 49, 62)
    for x, length in ((52, 12), (58, 15), (64, 10)):
        c.fill(x, 38, 2, length, PAPER)
        c.hline(x - 1, 41, 4, PAPER)
    c.poly([(0, 33), (22, 16), (84, 20), (93, 33)], BOARDS)
    c.fill(0, 32, 94, 2)
    sign(c, 54, 10, "铁", dark=True)


@picture
def militia_hall(c):
    house(c, wall=BRICK, door="studded")
    c.fill(92, 42, 28, 33, PAPER)
    for x in (97, 106, 115):
        spear(c, x, 44, 32)
    shop_flag(c, 18, 40, "武")


@picture
def matchmaker_shrine(c):
    house(c, door="arch")
    for x in (14, 73):
        lantern(c, x, 34)
        lantern(c, x, 45)
    sign(c, 48, 16, "缘")


@picture
def pharmacy(c):
    house(c, top=8, margin=2)
    fire_walls(c, 1)
    hatch(c, 7, 21, _POT, _BOTTLE)
    sign(c, 48, 13, "药")
    c.vline(79, 30, 7)
    gourd(c, 79, 37, 7, HALF)


@picture
def pawnshop(c):
    storey(c, 4, 12, 80, fill=ASHLAR)
    roof(c, 0, 0, 88, 15, inset=8)
    doorway(c, 30, "studded")
    sign(c, 44, 18, "当", size=17)


@picture
def schoolhouse(c):
    gable_house(c, 30, door="arch")
    windows(c, round_window, inset=12)
    sign(c, 48, 11, "书", dark=True)


@picture
def butcher_shop(c):
    house(c, "thatch")
    sign(c, 19, 30, "肉")
    for x in (65, 76):
        ham(c, x, 25)


@picture
def grocery(c):
    house(c, "light")
    hatch(c, 9, 20, _BOTTLE, _POT)
    awning(c, 2, 25, 92)
    sign(c, 48, 5, "杂", dark=True)
    c.disc(78, 42, 6, WEAVE)
    sack(c, 66, 48)
    c.rect(80, 54, 15, 14, WEAVE)

"""The shops, houses and gates of the two towns."""

from functools import partial

from kit import INK, PAPER, Tone, picture, register
from kit.tones import ASHLAR, BARS, BOARDS, BRICK, HALF, LATTICE, PLANKS, RULED, SPECKS, WEAVE
from scenery.furniture import die, ham
from scenery.parts import (battlements, doorway, flame, foliage, gourd, jar, lantern, pennant, plinth, railing, roof, round_window,
                           shop_flag, sign, smoke, spear, storey, thatch, window)
from scenery.street import lion, sack

_BRACKETS = Tone("###...")
_TILE_ENDS = Tone("##..")
_BEAN_CURD = "oooooo oooooo oooooo ...... oooooo oooooo oooooo ......"
_STEAMERS = "..o...o.. .o...o... ..o...o.. ......... ..ooooo.. ooooooooo ......... o.o.o.o.o ooooooooo ......... o.o.o.o.o ooooooooo ........."
_POT = "..oooo.. ...oo... .oooooo. ooo..ooo oo.oo.oo ooo..ooo .oooooo. ........"
_BOTTLE = ".oo. .oo. .oo. oooo o..o oooo oooo ...."
_ROBE = """....###.....###.... .####oo#...#oo####. #ooooooo#.#ooooooo# #oooooooo#oooooooo# #ooo#ooo#ooooo#ooo# #ooo#oo#oooooo#ooo#
           #ooo###########ooo# ################### ....#oo#oooooo#.... ....#oo#oooooo#.... ....#oo#oooooo#.... ...#ooo#ooooooo#...
           ...#ooo#ooooooo#... ...#ooo#ooooooo#... ...#############..."""


def house(c, style="dark", wall=PAPER, door="open", top=0, margin=7):
    """One storey under a roof that begins at `top`. A plastered wall gets a brick footing and a row of brackets."""
    eaves, width = max(c.height - 42, top + 18), c.width - 2 * margin
    storey(c, margin, eaves - 2, width, fill=wall)
    if wall == PAPER:
        c.rect(margin + 1, c.height - 12, width - 2, 9, BRICK)
        c.rect(margin + 1, eaves - 1, width - 2, 5, _BRACKETS)
    plinth(c, margin - 2, width + 4)
    doorway(c, min(32, c.height - eaves - 6), door)
    if style == "thatch":
        thatch(c, 0, top, c.width, eaves - top + 2)
    else:
        roof(c, 0, top, c.width, eaves - top, style)


def gable_house(c, eaves, wall=PAPER, door="open"):
    """A house that turns its gable to the street."""
    middle, right = c.width // 2, c.width - 1
    storey(c, 7, eaves - 2, c.width - 14, fill=wall)
    c.poly([(7, eaves), (middle, 5), (right - 7, eaves)], PLANKS)
    c.fill(7, eaves, c.width - 14, 2)
    for foot in (1, right - 1):
        slope = [(middle, 4), (middle + (foot - middle) * 0.55, eaves * 0.72), (foot, eaves)]
        c.curve(*slope, width=7)
        c.curve(*slope, tone=_TILE_ENDS, width=2)
    c.fill(middle - 2, 0, 5, 8)
    plinth(c, 5, c.width - 10)
    doorway(c, 30, door)


def fire_walls(c, top):
    """The stepped, tile-capped walls that rise above a roof at both its ends."""
    for step, x in enumerate((12, 2)):
        for left in (x, c.width - x - 11):
            y = top + 11 * step
            c.rect(left, y + 3, 11, 24 - 11 * step)
            c.fill(left - 2, y + 1, 15, 4)
            c.fill(left - 2 if left == x else left + 11, y - 1, 2, 2)


def awning(c, x, y, width):
    """A striped cloth with a scalloped edge."""
    for stripe, left in enumerate(range(x, x + width - 5, 6)):
        c.rect(left, y, 7, 10, PAPER if stripe % 2 else INK, radius=2)
    c.fill(x, y, width // 6 * 6 + 1, 2)


def hatch(c, x, width, *wares):
    """A dark serving hatch above a counter, with a grid of wares standing on it."""
    sill = c.height - 15
    c.fill(x, sill - 18, width, 18)
    for place, grid in enumerate(wares):
        c.stamp(grid, x + 2 + place * (width - 2) // len(wares), sill - len(grid.split()))
    c.rect(x, sill + 2, width, 12, PLANKS)
    c.rect(x - 2, sill, width + 4, 3)


def windows(c, draw=window, inset=13):
    """A window on either side of the door."""
    for x in (inset, c.width - inset - 13):
        if draw is window:
            window(c, x, c.height - 30, 13, 13)
        else:
            draw(c, x + 6, c.height - 24)


def two_storeys(c, x=0, style="dark", door="open"):
    width, floor = c.width - x, c.height - 52
    storey(c, x + 13, 18, width - 26, floor - 14)
    for left in range(x + 19, c.width - 26, 15):
        window(c, left, 22, 10, floor - 28)
    railing(c, x + 9, floor - 6, width - 18, 9)
    roof(c, x + 4, 0, width - 8, 20, style)
    storey(c, x + 7, floor + 12, width - 14)
    plinth(c, x + 5, width - 10)
    doorway(c, 30, door)
    roof(c, x, floor, width, 15, style, inset=10)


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
    c.stamp("oooooooooooooooooo ..oooooooooooooooo .....oooooooooo... .......oooooo..... .......oooooo..... .....oooooooooo...", 49, 62)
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


@picture
def inn(c):
    two_storeys(c, 26, door="curtain")
    sign(c, 108, 60, "栈", dark=True)
    lantern(c, 40, 60)
    jar(c, 0, 62, 31, 33)


@picture
def county_office(c):
    house(c, door="studded")
    sign(c, 68, 24, "县衙", dark=True)
    c.line((20, 66), (34, 80), width=2)
    c.line((34, 66), (20, 80), width=2)
    c.disc(27, 59, 10, INK)
    c.disc(27, 59, 7)
    lion(c, 98, 60, True)


def gatehouse(c, wall=BRICK):
    """A roofed gate in the middle of a yard's wall."""
    top, mid = c.height - 36, c.width // 2
    c.rect(0, top, c.width, 36)
    c.rect(0, top + 20, c.width, 16, wall)
    c.rect(0, top - 5, c.width, 7, BARS)
    c.fill(0, top - 6, c.width, 2)
    storey(c, mid - 26, c.height - 56, 52)
    railing(c, mid - 24, c.height - 52, 48, 10)
    roof(c, mid - 40, c.height - 76, 80, 24)
    doorway(c, 34, "studded")


@picture
def escort_agency(c):
    gatehouse(c)
    c.fill(1, 0, 2, 44)
    shop_flag(c, 3, 2, "镖")
    for x in (110, 118, 126):
        spear(c, x, 14, 26)


@picture
def lion_mansion(c):
    gatehouse(c)
    for x, flip in ((18, False), (100, True)):
        lion(c, x, 52, flip)
        plinth(c, x - 1, 22, 8, HALF)


@picture
def lantern_mansion(c):
    gatehouse(c, ASHLAR)
    for x in (31, 98):
        lantern(c, x, 27)
    for x in (16, 121):
        round_window(c, x, 54, 6)


@picture
def garden_mansion(c):
    for box in ((0, 6, 40, 40), (100, 14, 37, 34)):
        foliage(c, *box, SPECKS)
    gatehouse(c, HALF)


@picture
def shop_for_sale(c):
    house(c, "light", PLANKS)
    fire_walls(c, 6)
    sign(c, 30, 42, "售")
    c.line((92, 42), (120, 66), width=3)
    c.line((120, 42), (92, 66), width=3)


@picture
def martial_school(c):
    house(c, door="studded")
    fire_walls(c, 6)
    windows(c, inset=16)
    for x in (39, 88):
        lantern(c, x, 36)
    sign(c, 68, 16, "武馆")


def corner_shop(name, style, wall, door, ornament, c):
    """A narrow shop with its flag beside the door, and an ornament on the other side."""
    if style == "gable":
        gable_house(c, c.height - 42, wall, door)
    else:
        house(c, style, wall, door, margin=4)
    shop_flag(c, 2, c.height - 42, name)
    ornament(c, 60, c.height - 30)


def coin(c, x, y):
    c.disc(x + 7, y + 6, 8, INK)
    c.disc(x + 7, y + 6, 6)
    c.rect(x + 5, y + 4, 5, 5, INK)


def dice(c, x, y):
    die(c, x, y - 2)
    die(c, x + 4, y + 8)


_CORNER_SHOPS = {
    "post_station": ("驿", "gable", PAPER, "open", lambda c, x, y: window(c, x, y, 12, 16, RULED)),
    "bank": ("钱", "dark", ASHLAR, "studded", coin),
    "casino": ("赌", "dark", HALF, "curtain", dice),
    "wine_shop": ("酒", "thatch", PAPER, "curtain", lambda c, x, y: jar(c, x - 2, y + 8, 20, 21)),
    "jeweller": ("宝", "light", PAPER, "arch", lambda c, x, y: window(c, x + 1, y, 11, 16, LATTICE)),
}
for key, parts in _CORNER_SHOPS.items():
    register(key, partial(corner_shop, *parts))


@picture
def tea_house(c):
    two_storeys(c, style="light")
    shop_flag(c, 2, 46, "茶")
    lantern(c, 61, 47)

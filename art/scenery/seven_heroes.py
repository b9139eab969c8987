"""The shops, offices and great houses of 七侠镇."""

from kit import INK, PAPER, Canvas, Tone, picture, smooth
from kit.tones import ASHLAR, BARS, BOARDS, BRICK, DARK, DARK_PLANKS, HALF, HATCH, LATTICE, LIGHT, PLANKS, SPECKS, STRAW
from scenery.furniture import DIE, TEAPOT
from scenery.houses import awning, fire_walls, house, pointed_roof, tier, two_storeys, windows
from scenery.parts import (battlements, doorway, flanks, foliage, jar, lantern, legs, pennant, plinth, railing, roof,
                           round_window, shop_flag, sign, spear, storey, thatch, window)
from scenery.street import lion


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


def yard_wall(c, footing):
    top = c.height - 36
    c.rect(0, top, c.width, 36)
    c.rect(0, top + 20, c.width, 16, footing)
    c.rect(0, top - 5, c.width, 7, BARS)
    c.fill(0, top - 6, c.width, 2)


def gatehouse(c, wall=BRICK):
    """A roofed gate in the middle of a yard's wall."""
    mid = c.width // 2
    yard_wall(c, wall)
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



@picture
def lion_mansion(c):
    gatehouse(c)
    sign(c, 69, 20, "王府")
    for x, flip in ((18, False), (100, True)):
        lion(c, x, 52, flip)
        plinth(c, x - 1, 22, 8, HALF)


@picture
def lantern_mansion(c):
    """The daughter's tower looks over the wall."""
    storey(c, 102, 16, 28, 26)
    round_window(c, 115, 27, 6)
    pointed_roof(c, 94, 0, 44, 20, "light")
    yard_wall(c, ASHLAR)
    storey(c, 44, 24, 50, fill=BRICK)
    doorway(c, 33, "studded")
    roof(c, 32, 12, 74, 16, "light", inset=10)
    sign(c, 69, 24, "张府", dark=True)
    for x in (8, 26, 103, 121):
        lantern(c, x, 46)


@picture
def garden_mansion(c):
    for box in ((0, 6, 40, 44), (100, 14, 37, 36)):
        foliage(c, *box, SPECKS)
    coping = smooth([(0, 48), (18, 44), (36, 44), (50, 22), (69, 16), (88, 22), (102, 44), (120, 44), (137, 48)])
    c.poly([(0, 83), *coping, (137, 83)])
    c.line(*coping, width=4)
    plinth(c, 0, 138, 8, HALF)
    c.disc(69, 64, 20)
    c.disc(69, 64, 17, INK)
    sign(c, 69, 24, "李府")
    for x in (22, 115):
        round_window(c, x, 61)


@picture
def champions_mansion(c):
    for x in (4, 118):
        pennant(c, x, 0, 44, 16)
    c.rect(0, 44, 138, 36, ASHLAR)
    battlements(c, 0, 44, 138)
    tier(c, 34, 0, 20, wall=DARK_PLANKS)
    doorway(c, 34, "studded")
    sign(c, 69, 21, "赵府")
    for x in (20, 117):
        c.disc(x, 62, 10, INK)
        c.disc(x, 62, 6, HALF, PAPER)


@picture
def post_station(c):
    c.fill(68, 0, 2, 40)
    for y in (3, 14):
        lantern(c, 70, y)
    c.fill(68, 2, 10, 2)
    c.fill(76, 44, 3, 28)
    c.poly([(56, 34), (79, 42), (79, 46), (56, 42)], STRAW)
    c.rect(58, 62, 17, 7, BOARDS)
    storey(c, 5, 26, 54, fill=PLANKS)
    doorway(c, 30, width=24)
    roof(c, 0, 8, 66, 24, "light")
    shop_flag(c, 3, 33, "驿")


@picture
def bank(c):
    c.disc(40, 16, 16, INK)
    c.disc(40, 16, 13)
    c.rect(35, 11, 11, 11, INK)
    for x, y in ((39, 5), (39, 24), (29, 15), (48, 15)):
        c.fill(x, y, 4, 3)
    c.rect(3, 32, 74, 44, ASHLAR)
    c.rect(0, 28, 80, 6, Tone("####", "####", "#..#", "#..#"))
    doorway(c, 32, "studded", 24)
    sign(c, 14, 37, "钱庄", dark=True, upright=True, size=13)
    window(c, 60, 44, 11, 14, BARS)


@picture
def casino(c):
    for x, y in ((12, 8), (32, 0), (50, 8)):
        c.paste(Canvas.of_grid(DIE).scaled(2), x, y, halo=PAPER)
    storey(c, 4, 32, 72, fill=DARK_PLANKS)
    doorway(c, 28, "curtain")
    awning(c, 0, 26, 80)
    sign(c, 14, 42, "赌")
    for y in (37, 48):
        lantern(c, 62, y)


@picture
def wine_shop(c):
    c.fill(0, 0, 2, 80)
    shop_flag(c, 3, 1, "酒")
    for x in (10, 68):
        c.fill(x, 48, 3, 32)
    doorway(c, 27, "curtain", 24)
    thatch(c, 4, 31, 76, 21)
    for x, y in ((56, 63), (63, 50), (9, 63)):
        jar(c, x, y, 17, 16)


@picture
def jeweller(c):
    storey(c, 6, 34, 68)
    crown = smooth([(3, 36), (12, 32), (16, 22), (28, 18), (40, 13), (52, 18), (64, 22), (68, 32), (77, 36)])
    c.poly(crown, LIGHT)
    c.line(*crown, width=3)
    c.poly([(34, 0), (46, 0), (51, 5), (40, 16), (29, 5)])
    c.line((29, 5), (51, 5), (44, 5), (40, 16), (36, 5), (40, 0), (44, 5))
    sign(c, 40, 22, "珠宝", dark=True)
    doorway(c, 29, "arch", 22)
    for x in flanks(c, 11, 11):
        window(c, x, 46, 11, 20, LATTICE)
    plinth(c, 4, 72)


@picture
def tea_house(c):
    for x in (12, 30, 48, 66):
        c.fill(x, 18, 2, 26)
    c.stamp(TEAPOT, 34, 27)
    railing(c, 4, 34, 72, 10)
    pointed_roof(c, 0, 0, 80, 23, "light")
    storey(c, 8, 43, 64)
    c.fill(2, 43, 76, 3)
    doorway(c, 30)
    shop_flag(c, 2, 49, "茶")
    round_window(c, 63, 62, 6)


@picture
def clothier(c):
    """Lengths of dyed silk dry on a frame above the shop."""
    legs(c, 2, 0, 84, 2)
    for i, tone in enumerate((HALF, SPECKS, INK, LATTICE, HATCH, DARK)):
        c.rect(8 + 12 * i, 2, 10, 20 + 5 * (i % 2), tone)
    tier(c, 0, 28, 44, style="light")
    doorway(c, 30, "curtain", 24)
    sign(c, 19, 48, "绸")
    window(c, 62, 50, 12, 16, LATTICE)

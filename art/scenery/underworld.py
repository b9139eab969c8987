"""What stands along the corridors of the underworld and in its courts."""

from functools import partial

from kit import INK, PAPER, drawing, picture, register
from kit.lettering import character
from kit.tones import BARS, DARK, DARK_BRICK, LIGHT, PLANKS, RULED
from scenery.furniture import cauldron
from scenery.houses import pointed_roof
from scenery.nature import dead_tree, shards
from scenery.parts import arch, charm, flame, foliage, legs, railing, shop_flag, sign, skull, stand, wheel
from scenery.street import bridge


def _rebirth_well(letter, c):
    """What the well changes is written in its mist."""
    if letter:
        foliage(c, 4, 1, 31, 27, PAPER, None)
        c.paste(character(letter, 15), 12, 7)
    else:
        c.curve((20, 30), (8, 22), (12, 8), (27, 6), (32, 17), (22, 23), (15, 16), (22, 12), (24, 16))
    c.rect(2, 32, 36, 16, INK)
    for x in (11, 28):
        c.vline(x, 32, 16, PAPER)
    c.rect(0, 29, 40, 5)
    skull(c, 15, 36)


for key, letter in {"youth": "寿", "body": "身", "aptitude": "资", "guilt": "孽", "sect": "门", "rebirth": ""}.items():
    register(f"{key}_well", partial(_rebirth_well, letter))


@picture
def bridge_of_sorrow(c):
    c.paste(drawing(bridge), 0, 28)
    arch(c, 32, 48, 32)
    skull(c, 44, 54)
    sign(c, 48, 2, "奈何桥", dark=True)
    for x in (28, 66):
        c.fill(x, 20, 2, 14)


@picture
def soul_tree(c):
    """A dead tree hung with paper money, in which will-o'-the-wisps roost."""
    stand(c, dead_tree)
    for x, y in ((2, 40), (42, 42), (34, 26)):
        c.vline(x + 3, y - 10, 10)
        charm(c, x, y)
    for x, y in ((4, 2), (38, 0)):
        flame(c, x, y, 9, 12)


@picture
def hell_rocks(c):
    for x, length in ((2, 22), (12, 38), (24, 16), (34, 30), (44, 14)):
        c.poly([(x - 2, 0), (x + 9, 0), (x + 4, length)], DARK)
    shards(c, ((0, 8, 70, 16), (34, 42, 62, 17), (14, 25, 48, 22)), INK)
    skull(c, 10, 92)


@picture
def homeward_terrace(c):
    """望乡台, from which the dead look back once."""
    c.poly([(2, 83), (14, 36), (57, 36), (69, 83)], DARK_BRICK)
    railing(c, 10, 28, 52, 9)
    for x in (20, 49):
        c.fill(x, 16, 3, 14)
    pointed_roof(c, 8, 0, 56, 20)
    sign(c, 36, 44, "望乡台")


@picture
def soup_stall(c):
    c.fill(0, 0, 2, 76)
    shop_flag(c, 3, 1, "汤")
    stand(c, cauldron)


@picture
def blood_pool(c):
    c.rect(0, 22, 48, 14, DARK_BRICK)
    c.ellipse(0, 16, 48, 11, INK, PAPER)
    for x, y in ((8, 5), (32, 1)):
        c.stamp("""#.#.#.. #.#.#.# #####.# ####### .#####. ..###.. ..###.. ..###.. ..###.. ..###.. ..###.. ..###..
                   ..###.. ..###.. ..###.. ..###..""", x, y)
    skull(c, 19, 12)


@picture
def great_saw(c):
    legs(c, 0, 0, 48)
    for x in (14, 33):
        c.vline(x, 0, 22)
    c.poly([(7, 22), (40, 22), *[(40 - 3 * i, 31 + 4 * (i % 2)) for i in range(12)]], LIGHT)
    c.rect(8, 54, 32, 10, PLANKS)
    skull(c, 19, 45)


@picture
def burning_pillar(c):
    c.rect(9, 0, 14, 80, DARK)
    for y in range(14, 60, 12):
        c.line((7, y + 5), (24, y), tone=PAPER, width=2)
    flame(c, 0, 58, 32, 26)


@picture
def wheel_of_rebirth(c):
    c.poly([(6, 71), (20, 30), (33, 71)], DARK)
    c.disc(20, 22, 19, INK, PAPER)
    wheel(c, 20, 22, 15)
    skull(c, 16, 18)


@picture
def judgement_bench(c):
    c.rect(7, 4, 26, 34, DARK)
    for flip, x in ((False, 0), (True, 30)):
        c.stamp("#......... ##........ ###....... .####..... .######### ..######## ....######", x, 0, flip)
    skull(c, 15, 10)
    c.rect(0, 32, 40, 20, BARS)
    c.rect(0, 30, 40, 5, INK, PAPER)
    c.rect(26, 24, 9, 7, RULED)

"""The eight gangs' altars, each under the emblem that it is named for."""

from functools import partial

from kit import INK, PAPER, Canvas, register, smooth
from kit.lettering import character
from kit.tones import BRICK, DARK, DARK_SCALES, HALF, LIGHT, SCALES
from scenery.parts import SKULL, SPARKLE, flame, flanks, foliage, mass, plinth, sign, smoke

_MIDDLE, _TOP = 36, 60
DRAGON_HEAD = """##..##.............. .##..##............. ..##..##............ #..########.........
                 ####ooooo##.....##.. .###oo##oo######oo#. ####oo##oooooooooo#. ..##ooooooooooooo##.
                 ####oooo##########.. .###ooo##.#.#.#..... ..##ooo#............ ...##ooo#.#.#.#.....
                 ....##ooo#######.... .....##oooooooo#.... ......#########....."""


def _dragon(c):
    c.taper([(40, 14), (24, 20), (26, 32), (46, 38), (46, 52), (26, 56), (14, 46)], 11, 4, DARK_SCALES, INK)
    for x, y, side in ((20, 26, -1), (50, 38, 1)):
        c.line((x, y), (x + 9 * side, y - 2), width=3)
        c.stamp("#.#.# .###. .###.", x + 9 * side - 2, y - 6)
    c.stamp(DRAGON_HEAD, 36, 2)


def _hammers(c):
    c.line((20, 18), (48, 56), width=4)
    c.disc(17, 14, 11, DARK, PAPER)
    for x, y in ((17, 1), (5, 14), (8, 5), (26, 5), (8, 23)):
        c.fill(x - 1, y - 1, 3, 3)
    c.poly([(18, _TOP), (24, 46), (_MIDDLE, 42), (_MIDDLE, _TOP)], HALF)
    c.mirror()


def _bird(c):
    for tip in ((2, 2), (1, 14), (4, 25), (13, 33)):
        c.taper([(32, 30), ((32 + tip[0]) / 2 - 2, (34 + tip[1]) / 2), tip], 8, 2, INK, PAPER)
    for tip in ((20, 58), (29, _TOP)):
        c.taper([(34, 36), (31, 48), tip], 3, 6, HALF, INK)
    c.ellipse(30, 20, 12, 22, INK, PAPER)
    c.mirror()
    c.stamp("""#..#..#..... .#.#.#...... ..#####..... .###o###.... .##########. .#########.. ..#####.....
               ..####...... ..####...... ..####...... ..####...... .######.....""", 32, 10)


def _mist(c):
    for x, y, width, shade in ((4, 18, 40, LIGHT), (26, 2, 42, DARK)):
        mass(c, [(x, _TOP), (x + width / 2, y), (x + width, _TOP)], fill=shade)
    for x, y in ((2, 34), (36, 20), (24, 45)):
        foliage(c, x, y, 33, 13, PAPER, None, 3)


def _tortoise(c):
    c.taper([(22, 44), (16, 24), (30, 16), (36, 26), (46, 18), (44, 6)], 2, 5)
    c.ellipse(42, 2, 12, 7, INK)
    c.dot(48, 4, PAPER)
    for x in (18, 42):
        c.fill(x, 50, 7, 10)
    c.taper([(50, 50), (57, 42), (62, 34)], 6, 7)
    c.dot(61, 36, PAPER)
    c.poly(smooth([(12, 52), (18, 36), (33, 30), (48, 36), (54, 52)]), SCALES)
    c.rect(11, 50, 45, 4)


def _skull(c):
    c.paste(Canvas.of_grid(SKULL).scaled(4), 18, 24)
    for x, height in ((24, 18), (36, 23), (48, 18)):
        smoke(c, x, 23, height)
        c.disc(x + 5, 26 - height, 2)


def _stars(c):
    c.poly([(24, _TOP), (_MIDDLE, 48), (48, _TOP)], INK)
    c.arc(15, 8, 43, 43, 0, 360, thickness=3)
    c.ellipse(26, 8, 21, 43, None)
    c.ellipse(11, 22, 51, 15, None)
    c.line((20, 52), (54, 4), width=2)
    c.disc(_MIDDLE, 29, 5, INK)
    for x, y in ((4, 6), (20, 0), (62, 12)):
        c.stamp(SPARKLE, x, y)


def _tiger(c):
    c.disc(17, 16, 7, INK)
    c.blob([(_MIDDLE, 12), (20, 16), (10, 36), (18, 52), (_MIDDLE, 59), (44, 36)])
    for y in (30, 37, 44):
        c.taper([(11, y + 2), (16, y), (21, y + 2)], 3, 1)
    c.poly([(22, 27), (31, 32), (25, 33)], INK)
    c.poly([(31, 38), (_MIDDLE, 38), (_MIDDLE, 43)], INK)
    c.poly([(25, 47), (_MIDDLE, 45), (_MIDDLE, 55), (28, 54)], INK)
    c.poly([(28, 47), (31, 47), (29, 52)], PAPER, PAPER)
    c.mirror()
    c.paste(character("王", 13), 30, 14)


def _altar(name, emblem, c):
    emblem(c)
    for x in flanks(c, 0, 11):
        flame(c, x, 52, 11, 15)
        c.poly([(x, 67), (x + 10, 67), (x + 6, 72), (x + 6, 82), (x + 4, 82), (x + 4, 72)], INK)
    c.rect(12, _TOP, 48, 4, INK)
    plinth(c, 0, 72, 10, BRICK)
    sign(c, _MIDDLE, _TOP + 4, name, dark=True, size=13)


_ALTARS = {"azure_dragon": ("青龙坛", _dragon), "earth_star": ("地罡坛", _hammers), "vermilion_bird": ("朱雀坛", _bird),
           "mountain_mist": ("山岚坛", _mist), "black_tortoise": ("玄武坛", _tortoise), "purple_fiend": ("紫煞坛", _skull),
           "faint_star": ("天微坛", _stars), "white_tiger": ("白虎坛", _tiger)}
for key, (name, emblem) in _ALTARS.items():
    register(f"{key}_altar", partial(_altar, name, emblem))

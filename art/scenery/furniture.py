"""What stands and hangs indoors."""

from kit import INK, PAPER, Tone, picture, smooth
from kit.tones import (BARS, BOARDS, BRICK, DARK, HALF, HATCH, LATTICE, LIGHT, PLANKS, QUARTER, RULED, SPECKS,
                       WIDE_BARS, WIDE_GRID)
from scenery.parts import (arch, charm, drapes, flame, jar, legs, plinth, pointed, railing, roof, skull, smoke, spear,
                           straight_sword, yin_yang)
from scenery.street import sack

TEAPOT = "....##...... ..######.... #.#oooo##.## ###oooo#o##. ..#oooo##... ...####....."
DIE = "######### #ooooooo# #o#ooo#o# #ooooooo# #ooo#ooo# #ooooooo# #o#ooo#o# #ooooooo# #########"
_SNAKE = """..####......... .#o####..####.. .######.######. #..####.##..##. ...###..##..##. ..###..###..##.
            .###..###...##. .###.###....##. .######....##.. ..####.....#... ..........#...."""
_SCORPION = """......###...... .....##.##..... .....#..##..... ........##..... ...#..###..#... ....#######....
               ..#...###...#.. ...#########... ......###...... .############## ###...###...### #.#.........#.#
               #.#.........#.#"""
_SPIDER = """...#.......#... #..#.......#..# .#..#.###.#..#. ..##.#####.##.. ....#######.... ######o#o######
             ....###o###.... ..##.#####.##.. .#..#.###.#..#. #..#..###..#..# ...#..#.#..#..."""
_CENTIPEDE = """....#.....#.... .....#...#..... ......###...... ...#########... ......#o#...... ...#########...
                .......#o#..... ....#########.. .......#o#..... ...#########... .....#o#....... ..#########....
                .....###....... ....#...#......"""
_TOAD = """...###...###... ..##o#####o##.. ..###########.. ..#ooooooooo#.. ..###########.. ###############
           ####o#####o#### ######o#o###### .#############. ..##.#...#.##.. #######.#######"""
_VENOMOUS = (_SNAKE, _SCORPION, _SPIDER, _CENTIPEDE, _TOAD)


@picture
def poison_shrine(c):
    for x in (4, 232):
        c.rect(x, 6, 5, 74, INK)
    for x in range(8, 230, 32):
        c.ellipse(x, -6, 33, 22, HALF)
    c.rect(0, 0, 240, 6, LATTICE)
    for i, creature in enumerate(_VENOMOUS):
        x = 36 + 42 * i
        c.vline(x, 12, 10)
        c.disc(x, 31, 13, INK)
        c.disc(x, 31, 12)
        c.stamp(creature, x - 7, 31 - len(creature.split()) // 2)
        jar(c, x - 8, 46, 17, 16)
        if i < 4:
            c.rect(x + 19, 48, 4, 14)
            flame(c, x + 18, 39, 6, 9, INK)
    c.rect(14, 64, 212, 16, Tone("#...#...", ".#.#.#.#", "..#...#.", "........"))
    c.rect(11, 61, 218, 4, INK)


@picture
def jade_bed(c):
    c.rect(2, 15, 56, 13, QUARTER, radius=2)
    c.rect(0, 11, 60, 6, radius=2)
    c.rect(4, 6, 12, 6, HALF, radius=2)
    for x in (26, 38, 50):
        smoke(c, x, 9, 9)


@picture
def locker(c):
    legs(c, 0, 0, 32)
    for x in (1, 15):
        c.rect(x, 3, 16, 32)
        c.rect(x + 3, 6, 10, 26, LIGHT)
    c.disc(15, 19, 4, INK)
    c.vline(15, 18, 3, PAPER)
    c.rect(1, 34, 30, 13)
    c.fill(12, 39, 8, 2)


@picture
def weapon_rack(c):
    legs(c, 0, 22, 44)
    c.fill(2, 44, 40, 3)
    spear(c, 10, 0, 48)
    spear(c, 20, 2, 46)
    c.stamp("....## ...##. ####.. ####.. ...##. ....##", 21, 9)
    c.fill(32, 16, 2, 32)
    c.poly([(31, 18), (31, 0), (36, 5), (38, 12), (35, 18)])


@picture
def table(c):
    legs(c, 9, 8, 30)
    c.hline(12, 13, 24)
    for x in (0, 39):
        c.rect(x, 17, 9, 11, HALF, radius=3)
    c.stamp(TEAPOT, 14, 2)
    c.stamp("#oo# #oo# .##.", 29, 5)


@picture
def bed(c):
    legs(c, 0, 0, 60)
    c.rect(2, 3, 56, 6, LATTICE)
    c.poly(smooth([(4, 9), (20, 9), (13, 19), (4, 26)]), BARS)
    c.rect(2, 35, 56, 8, HALF)
    c.mirror()
    c.rect(7, 29, 11, 7, radius=2)
    c.rect(21, 27, 33, 9, SPECKS, radius=3)


@picture
def bookshelf(c):
    c.rect(0, 0, 40, 60, INK)
    for y in (3, 17, 31, 45):
        c.fill(2, y, 36, 12, PAPER)
    for x, y, width, height, tone in ((4, 6, 16, 10, RULED), (23, 10, 13, 6, RULED), (18, 19, 18, 11, WIDE_BARS),
                                      (4, 33, 21, 11, WIDE_BARS), (4, 50, 14, 8, RULED), (21, 47, 15, 11, RULED)):
        c.rect(x, y, width, height, tone)
    for x, y in ((6, 26), (12, 26), (9, 21), (31, 40)):
        c.disc(x, y, 3)
        c.dot(x, y)


@picture
def counter(c):
    c.rect(2, 12, 52, 20)
    for x in (6, 30):
        c.rect(x, 17, 20, 11, LIGHT)
    c.rect(0, 10, 56, 4, INK)
    c.rect(6, 1, 22, 10, Tone(".#.", "###", ".#.", "###", "###"))
    c.rect(36, 6, 13, 5, RULED)


@picture
def stove(c):
    c.rect(35, 0, 11, 26, BRICK)
    c.rect(0, 24, 48, 24, BRICK)
    arch(c, 10, 32, 18)
    flame(c, 13, 36, 12, 12)
    c.poly([(3, 18), (32, 18), (27, 24), (8, 24)], INK)
    for x in (10, 17, 24):
        smoke(c, x, 15, 13)


@picture
def stairs_up(c):
    for step in range(8):
        c.rect(step * 3, 61 - step * 7, 32 - step * 3, 7, HALF)
        c.rect(step * 3, 61 - step * 7, min(18, 32 - step * 3), 7)
    c.line((0, 48), (20, 1), width=2)
    for step in (0, 3, 6):
        c.fill(step * 3, 47 - step * 7, 2, 15)


@picture
def stairs_down(c):
    c.rect(0, 12, 32, 16, INK)
    for step in range(4):
        c.fill(3, 14 + step * 3, 7 + step * 5, 2, PAPER)
    railing(c, 0, 3, 32, 10)
    for x in (0, 29):
        c.fill(x, 0, 3, 28)


@picture
def screen(c):
    for i in range(4):
        near, far = (0, 4) if i % 2 else (4, 0)
        c.poly([(i * 14, near), (i * 14 + 13, far), (i * 14 + 13, 43 + far), (i * 14, 43 + near)])
    c.poly([(3, 34), (14, 16), (22, 28), (32, 12), (44, 28), (48, 24), (52, 34)], QUARTER)
    c.disc(47, 11, 3, INK)
    for x in (13, 27, 41):
        c.vline(x, 4, 40)


@picture
def vase(c):
    c.line((10, 18), (8, 10), (14, 2))
    c.line((8, 10), (2, 6))
    for x, y in ((13, 0), (1, 3), (11, 7), (4, 9)):
        c.stamp(".#. ### .#.", x, y)
    c.poly([(6, 17), (10, 17), (10, 39), (6, 39), (2, 29), (3, 25), (8, 21)])
    c.fill(9, 18, 2, 21, PAPER)
    c.fill(3, 28, 7, 4, HALF)
    c.mirror()


def hanging(c, length):
    c.line((4, 5), (c.width // 2, 0), (c.width - 5, 5))
    c.rect(2, 5, c.width - 4, length)
    for y in (5, length + 4):
        c.fill(0, y, c.width, 2)


@picture
def taiji_hanging(c):
    hanging(c, 44)
    yin_yang(c, 20, 27, 12)
    for y in (10, 43):
        c.stamp("####.#### ......... #########", 16, y - 1)


@picture
def jars(c):
    jar(c, 0, 1, 25, 30)
    jar(c, 21, 11, 19, 20, HALF)


@picture
def medicine_chest(c):
    c.rect(0, 0, 44, 56, INK)
    for y in range(3, 50, 10):
        for x in range(2, 40, 10):
            c.fill(x, y, 9, 8, PAPER)
            c.fill(x + 3, y + 3, 3, 2)


@picture
def desk(c):
    legs(c, 0, 14, 48)
    c.rect(4, 16, 40, 5, LATTICE)
    c.rect(4, 8, 7, 7, HALF)
    c.line((6, 8), (4, 0))
    c.line((8, 8), (10, 1))
    c.poly([(15, 14), (18, 10), (33, 10), (31, 14)])
    c.fill(37, 11, 7, 3)


@picture
def chest(c):
    c.rect(0, 1, 32, 14, BOARDS, radius=5)
    c.rect(0, 10, 32, 14, LIGHT)
    for x in (5, 24):
        c.fill(x, 1, 3, 23)
    c.rect(13, 8, 6, 8, INK)


@picture
def candle(c):
    flame(c, 5, 0, 7, 9)
    c.rect(6, 9, 5, 10)
    c.fill(2, 19, 13, 2)
    c.fill(7, 20, 3, 22)
    c.disc(8, 28, 2, INK)
    c.poly([(2, 43), (8, 38), (14, 43)], INK)


@picture
def throne(c):
    c.rect(7, 5, 26, 30, DARK)
    c.curve((2, 2), (8, 5), (20, 2), (31, 5), (37, 2), width=3)
    c.disc(20, 17, 7, LATTICE)
    for x in (0, 32):
        c.rect(x, 24, 8, 12, None)
    legs(c, 0, 35, 40, 4)
    c.rect(7, 31, 26, 5, radius=2)
    c.rect(6, 37, 28, 9, BARS)


@picture
def cloth_rack(c):
    legs(c, 0, 2, 48, 2)
    for x, tone in ((5, LIGHT), (24, DARK)):
        c.poly([(x, 9), (x + 9, 5), (x + 18, 9), (x + 18, 22), (x + 14, 22), (x + 16, 38), (x + 2, 38), (x + 4, 22),
                (x, 22)], tone)
        c.poly([(x + 6, 6), (x + 12, 6), (x + 9, 13)])
    c.rect(8, 42, 32, 6, HATCH, radius=2)


def ham(c, x, y):
    c.vline(x + 5, y, 4)
    c.blob([(x + 5, y + 3), (x + 7, y + 9), (x + 10, y + 16), (x + 5, y + 21), (x, y + 16), (x + 3, y + 9)], DARK)
    c.ellipse(x + 2, y + 15, 7, 5)


@picture
def meat_rack(c):
    legs(c, 0, 0, 48, 2)
    for x in (6, 18, 30):
        ham(c, x, 3)
    c.rect(12, 39, 24, 13, PLANKS)
    c.rect(17, 31, 11, 8)
    c.fill(28, 31, 8, 3)


@picture
def millstone(c):
    legs(c, 0, 19, 40)
    for y in (12, 5):
        c.rect(2, y, 22, 8, LIGHT, radius=2)
    c.fill(19, 0, 2, 6)
    c.rect(26, 11, 13, 9, WIDE_GRID)


@picture
def anvil(c):
    c.poly([(0, 8), (35, 8), (35, 13), (26, 16), (26, 21), (31, 27), (11, 27), (16, 21), (16, 16), (8, 14)], INK)
    c.hline(10, 10, 22, PAPER)
    c.line((14, 4), (32, 1), width=2)
    c.rect(10, 0, 7, 8)


@picture
def furnace(c):
    c.poly([(0, 71), (2, 38), (17, 24), (18, 10), (33, 10), (34, 24), (49, 38), (51, 71)], BRICK)
    flame(c, 19, 0, 14, 11)
    arch(c, 11, 38, 30)
    flame(c, 15, 43, 22, 21)
    plinth(c, 0, 52, 8, HALF)


@picture
def shrine(c):
    c.rect(5, 11, 38, 38, INK)
    c.disc(24, 24, 8, None, PAPER)
    c.poly([(12, 46), (17, 32), (24, 28), (31, 32), (36, 46)])
    c.disc(24, 24, 4)
    c.stamp("#...# ..... ..... ..... ..... ..... ..... #...# .#.#. ..#.. ..... ..... #####", 22, 24)
    roof(c, 0, 0, 48, 13, "light")
    legs(c, 0, 48, 48)
    c.rect(8, 50, 32, 10, BARS)


@picture
def zither(c):
    legs(c, 4, 12, 40)
    c.poly([(0, 5), (47, 2), (47, 11), (0, 10)])
    for y in (6, 8):
        c.line((3, y), (44, y - 1))
    c.fill(40, 1, 3, 10)
    c.fill(1, 10, 1, 9)


@picture
def go_table(c):
    legs(c, 5, 11, 26)
    c.rect(6, 0, 25, 13, WIDE_GRID)
    for x, y in ((9, 3), (17, 7), (21, 3)):
        c.fill(x, y, 3, 3)
    c.ellipse(0, 14, 7, 6, INK)
    c.ellipse(29, 14, 7, 6)


@picture
def elixir_furnace(c):
    for x, foot in ((11, 5), (20, 20), (28, 34)):
        c.line((x, 44), (foot, 55), width=3)
    c.disc(20, 35, 14, DARK)
    c.disc(20, 17, 8, DARK)
    smoke(c, 20, 9, 9)
    c.rect(10, 22, 21, 4)
    yin_yang(c, 20, 37, 6)


@picture
def pelt(c):
    c.poly(smooth([(20, 2), (13, 3), (13, 11), (3, 6), (1, 12), (8, 20), (8, 32), (1, 41), (4, 47), (13, 41), (20, 42)]))
    for x, y in ((4, 9), (11, 15), (16, 19), (11, 24), (16, 28), (11, 33), (16, 36), (4, 40)):
        c.stamp(".## #.# ##.", x, y)
    c.disc(13, 2, 2, INK)
    c.stamp("##.. .... ...# ..##", 16, 6)
    c.mirror()
    c.fill(19, 13, 2, 28, PAPER)
    c.taper([(20, 41), (19, 51), (25, 57), (29, 52)], 4, 4, RULED, INK)


@picture
def brazier(c):
    flame(c, 5, 0, 18, 17)
    c.poly([(0, 16), (27, 16), (21, 23), (6, 23)], INK)
    c.line((9, 22), (22, 35), width=2)
    c.line((18, 22), (5, 35), width=2)


@picture
def sword_stand(c):
    for x in (11, 27):
        c.fill(x, 2, 3, 24)
    plinth(c, 6, 29, 4, INK)
    for y, end in ((6, 39), (15, 35)):
        c.curve((8, y + 1), (22, y + 2), (end, y - 2), width=3)
        c.rect(0, y - 1, 9, 4, BARS)
        c.fill(8, y - 3, 2, 8)


@picture
def coffin(c):
    c.poly([(9, 0), (22, 0), (31, 15), (24, 55), (7, 55), (0, 15)], INK)
    c.poly([(10, 3), (21, 3), (28, 15), (22, 52), (9, 52), (3, 15)], None, PAPER)
    c.fill(14, 10, 4, 26, PAPER)
    c.fill(9, 16, 14, 4, PAPER)


@picture
def gothic_window(c):
    pointed(c, 0, 0, 32, 58)
    for x in (4, 17):
        pointed(c, x, 22, 11, 33, LATTICE)
    c.disc(15, 14, 5, LIGHT)
    c.rect(0, 57, 32, 4)


@picture
def organ(c):
    for i in range(7):
        top = 8 * abs(i - 3)
        c.rect(3 + 7 * i, top, 8, 50 - top)
        c.fill(5 + 7 * i, 38, 4, 4)
    c.rect(0, 48, 56, 28, INK)
    c.fill(4, 53, 48, 7, PAPER)
    c.fill(5, 53, 46, 4, WIDE_BARS)
    c.rect(16, 65, 24, 8, None, PAPER)


@picture
def chains(c):
    for x, length in ((6, 72), (21, 54)):
        for y in range(0, length, 9):
            c.rect(x - 2, y, 5, 7, None, radius=2)
            c.vline(x, y + 5, 6)
        c.disc(x, length + 6, 5, INK)
        c.disc(x, length + 6, 3, PAPER, None)


@picture
def cage(c):
    skull(c, 19, 42)
    for x in range(0, 48, 9):
        c.fill(x, 4, 2, 52)
    for y in (2, 52):
        c.fill(0, y, 47, 4)
    c.fill(0, 27, 47, 2)
    c.rect(32, 25, 8, 8, HALF)


@picture
def cauldron(c):
    for x, y, r in ((13, 6, 3), (24, 2, 2), (30, 8, 3)):
        c.disc(x, y, r)
    for x, foot in ((9, 4), (34, 39)):
        c.line((x, 30), (foot, 43), width=3)
    c.ellipse(2, 10, 40, 26, INK)
    c.rect(2, 11, 40, 5, radius=2)
    c.arc(7, 14, 30, 17, 100, 170, PAPER)
    flame(c, 13, 32, 18, 12)


@picture
def blade_hill(c):
    for x, tip_x, tip_y in ((8, 1, 16), (15, 11, 5), (24, 24, 0), (32, 37, 6), (39, 46, 17)):
        c.poly([(x - 2, 38), (tip_x - 2, tip_y + 6), (tip_x, tip_y), (tip_x + 2, tip_y + 6), (x + 2, 38)])
    c.poly(smooth([(0, 43), (10, 33), (24, 27), (38, 33), (47, 43)]), DARK)


@picture
def gaming_table(c):
    legs(c, 0, 14, 56)
    c.rect(4, 16, 48, 8, HALF)
    for x in (4, 15):
        c.stamp(DIE, x, 5)
    c.poly([(27, 6), (42, 6), (38, 13), (31, 13)], INK)
    c.rect(45, 5, 8, 10, RULED)


@picture
def floor_mark(c):
    c.rect(0, 0, 28, 16, INK, radius=2)
    c.rect(2, 2, 24, 10, PAPER, None)
    c.stamp("#######..####### #.....#..#.....# #.###.#..#.###.# #.#...####...#.# #.####....####.#", 6, 4)


@picture
def lectern(c):
    c.fill(12, 14, 4, 20)
    c.poly([(4, 35), (14, 29), (23, 35)], INK)
    c.poly([(0, 2), (8, 0), (14, 3), (14, 16), (8, 13), (0, 15)])
    for x in (4, 7, 10):
        c.vline(x, 4, 7)
    c.mirror()


@picture
def enchant_altar(c):
    straight_sword(c, 24, 0, 40)
    for side in (-1, 1):
        for y, rise in ((14, -6), (24, 0), (33, 5)):
            c.line((24 + side * 11, y), (24 + side * 20, y + rise))
    c.poly([(10, 44), (38, 44), (34, 54), (14, 54)], DARK)
    plinth(c, 5, 38, 6)


@picture
def drum(c):
    c.line((8, 26), (28, 51), width=3)
    c.line((27, 26), (7, 51), width=3)
    c.disc(17, 17, 17, INK)
    c.disc(17, 17, 12, PAPER)
    c.disc(17, 17, 3, INK)
    for x, y in ((17, 2), (17, 31), (2, 17), (31, 17), (7, 6), (27, 6), (7, 27), (27, 27)):
        c.fill(x, y, 2, 2, PAPER)


@picture
def sacks(c):
    sack(c, 10, 0, HALF)
    sack(c, 0, 8)
    sack(c, 19, 8, LIGHT)


@picture
def talismans(c):
    c.curve((0, 0), (18, 6), (35, 0))
    for x, y in ((2, 3), (14, 6), (26, 3), (8, 24), (20, 28)):
        c.vline(x + 3, 4, y - 3)
        charm(c, x, y)


@picture
def dressing_table(c):
    c.fill(17, 18, 3, 8)
    c.disc(18, 10, 10, INK)
    c.disc(18, 10, 8)
    c.line((14, 11), (19, 6))
    legs(c, 0, 25, 36, 2)
    for x in (3, 17):
        c.rect(x, 27, 16, 8)
        c.fill(x + 7, 30, 2, 2)
    c.rect(2, 20, 6, 6, HALF)


@picture
def bricked_door(c):
    arch(c, 0, 0, 36)
    arch(c, 4, 4, 28, BRICK)


@picture
def inner_door(c):
    c.rect(1, 2, 34, 54)
    c.fill(0, 0, 36, 4)
    c.fill(4, 5, 28, 51)
    drapes(c, 4, 5, 28, 46)

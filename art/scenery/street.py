"""What people have put up out of doors."""

from kit import CLEAR, INK, PAPER, Tone, picture, smooth
from kit.lettering import character
from kit.tones import ASHLAR, BARS, BOARDS, BRICK, DARK, DARK_BRICK, HALF, LIGHT, PLANKS, RULED, STRAW, WIDE_RULED
from scenery.nature import steed
from scenery.parts import (arch, flame, foliage, gear, ladder, lane, lantern, legs, mass, pennant, plinth, railing,
                           ripples, roof, sign, skull, smoke, stakes, storey, thatch, wheel)

SPIDER = "#..###..# .#######. ..#####.. ######### ..#####.. .#.###.#. #...#...#"
AWNING = Tone("#####.....")


@picture
def stool(c):
    legs(c, 6, 4, 20, 2)
    c.hline(8, 11, 16)


@picture
def training_dummy(c):
    for y, side in ((14, -1), (18, 1), (26, -1)):
        c.line((14, y + 2), (14 + side * 13, y - 1), width=3)
    c.line((14, 34), (23, 37), (24, 44), width=3)
    c.rect(9, 0, 10, 46, radius=3)
    c.fill(9, 6, 10, 6, RULED)
    c.fill(10, 29, 8, 5, RULED)
    plinth(c, 4, 20, 4, INK)


@picture
def signpost(c):
    c.rect(4, 0, 24, 40, radius=6)
    c.fill(25, 5, 2, 33, HALF)
    c.paste(character("界", 16), 7, 10)
    plinth(c, 0, 32, 7, HALF)


def board(c, fill=PAPER):
    """A board on two posts under a little roof."""
    legs(c, 2, 10, c.width - 4)
    c.rect(4, 10, c.width - 8, c.height - 20, fill)
    roof(c, 0, 0, c.width, 12)


@picture
def notice_board(c):
    board(c, HALF)
    c.rect(11, 14, 22, 26)
    c.stamp("""....###.... ..#######.. .#########. .#ooooooo#. .###ooo#o#. .###ooooo#. .#ooooooo#. .##o###o##.
               ..#######.. ...#####... .#########. ###########""", 17, 17)
    c.fill(15, 33, 14, 4, WIDE_RULED)


@picture
def community_board(c):
    board(c)
    for x, y in ((8, 16), (23, 18), (10, 32)):
        c.stamp("############ ##oooooooo## #o##oooo##o# #ooo####ooo# #oooooooooo# #oooooooooo# #oooooooooo# ############", x, y)
    c.stamp(".##...##. ####.#### ######### ######### .#######. ..#####.. ...###... ....#....", 26, 32)


@picture
def ranking_board(c):
    legs(c, 4, 46, 36, 4)
    c.rect(4, 6, 36, 42, INK, radius=3)
    c.paste(character("榜", 15, PAPER), 15, 8)
    for i, y in enumerate(range(27, 45, 5)):
        c.fill(9, y, 3, 2, PAPER)
        c.fill(15, y, 20 - 4 * i, 2, PAPER)
    c.poly([(12, 6), (16, 2), (22, 0), (28, 2), (32, 6)], HALF)


def windlass(c, stone=BRICK):
    """A well without its roof."""
    for x in (5, 32):
        c.fill(x, 6, 3, 28)
    c.rect(10, 13, 20, 6, BARS)
    c.line((4, 16), (38, 16), (38, 21))
    c.vline(20, 19, 5)
    c.rect(16, 23, 9, 7, HALF)
    c.rect(3, 34, 34, 14, stone)
    c.rect(1, 31, 38, 4)


@picture
def well(c):
    windlass(c)
    thatch(c, 0, 0, 40, 11)


@picture
def broom(c):
    c.line((22, 0), (13, 24), width=2)
    c.poly([(10, 22), (17, 25), (15, 39), (0, 36)], BARS)
    c.line((9, 26), (17, 28), width=2)
    c.poly([(17, 39), (22, 34), (27, 39)], HALF)


@picture
def bucket(c):
    c.curve((0, 3), (16, 0), (31, 3), width=2)
    for x in (0, 18):
        c.line((x + 1, 14), (x + 7, 2), (x + 12, 14))
        c.poly([(x, 14), (x + 13, 14), (x + 11, 27), (x + 2, 27)], PLANKS)
        for y in (17, 24):
            c.hline(x + 1, y, 12)


@picture
def woodpile(c):
    c.line((22, 12), (33, 0), width=2)
    c.poly([(18, 7), (25, 8), (26, 15), (19, 14)], INK)
    for x, y in ((4, 23), (13, 23), (22, 23), (31, 23), (8, 15), (17, 16), (12, 8)):
        c.disc(x, y, 4)
        c.disc(x, y, 1, INK)


@picture
def fence(c):
    for y in (9, 17):
        c.fill(0, y, 48, 2)
    for i, x in enumerate(range(2, 48, 8)):
        c.rect(x, 3 * (i % 2), 4, 24)


@picture
def wall(c):
    c.rect(0, 8, 48, 36)
    c.rect(0, 28, 48, 16, BRICK)
    c.rect(0, 2, 48, 8, BARS)
    c.fill(0, 0, 48, 3)


@picture
def lantern_post(c):
    c.fill(2, 0, 3, 60)
    c.fill(0, 4, 18, 2)
    c.line((4, 13), (10, 6))
    c.vline(14, 5, 5)
    lantern(c, 10, 9)
    plinth(c, 0, 8, 5, INK)


def lion(c, x, y, flip=False):
    c.stamp("""......##.##.##...... .....#oo#oo#oo#..... ....#o#oo#oo#oo#.... ...#oo#ooooooooo#...
               ...##o#oo##oo##o#... ...#oo#oo##oo##oo#.. ...##o#oooooo##oo#.. ...#oo#oo#oooooo##..
               ....##o#oo######.... ....#oo#oooooooo#... ##...##o########.... #o#..#oooooo##o#....
               #oo##ooooooo##o#.... #oo#oooooo#oooo#.... .#o#ooo##o#oo#o#.... .#o#oo#oo##oo#o###..
               ..##ooooo##oo##ooo#. ...#ooooo##oo#o#o#o# ...#ooooo##ooo#ooo#. ...################.""", x, y, flip)


@picture
def stone_lion(c):
    lion(c, 4, 3)
    c.rect(4, 23, 21, 13, HALF)
    c.rect(2, 23, 25, 3)
    plinth(c, 1, 27, 3, PAPER)


@picture
def stall(c):
    for x in (4, 46):
        c.fill(x, 10, 2, 42)
    c.poly([(6, 0), (45, 0), (51, 12), (0, 12)], AWNING)
    for x in range(0, 50, 10):
        c.arc(x, 8, 11, 9, 0, 180)
    for x, y, tone in ((12, 32, PAPER), (19, 32, PAPER), (15, 27, PAPER), (31, 32, HALF), (38, 32, HALF), (35, 27, HALF)):
        c.disc(x, y, 3, tone)
    c.rect(2, 35, 48, 13, BOARDS)


def sack(c, x, y, fill=PAPER):
    c.blob([(x + 8, y + 4), (x + 15, y + 10), (x + 15, y + 18), (x + 8, y + 19), (x + 1, y + 18), (x + 1, y + 10)], fill)
    c.poly([(x + 4, y), (x + 12, y), (x + 8, y + 5)], fill)
    c.hline(x + 5, y + 5, 7)


@picture
def cart(c):
    sack(c, 4, 0)
    sack(c, 20, 0, LIGHT)
    c.rect(0, 14, 42, 9, BOARDS)
    c.line((40, 20), (59, 30), width=2)
    wheel(c, 20, 25, 10)


@picture
def haystack(c):
    c.poly(smooth([(0, 31), (4, 16), (12, 6), (20, 3), (28, 6), (35, 16), (39, 31)]), STRAW)
    c.fill(19, 0, 2, 5)
    c.curve((6, 13), (20, 16), (33, 13), width=2)


@picture
def stone_blocks(c):
    for x, y in ((0, 17), (23, 17), (10, 3)):
        c.rect(x, y, 24, 15)
        c.rect(x + 17, y, 7, 15, HALF)
        c.line((x + 4, y + 4), (x + 7, y + 7))


@picture
def scaffold(c):
    c.poly([(8, 79), (8, 34), (32, 34), (32, 46), (56, 46), (56, 58), (78, 58), (78, 79)], BRICK)
    c.line((4, 26), (44, 3), (84, 26), width=2)
    for x in (3, 43, 83):
        c.rect(x, 4, 3, 76)
    for y in (24, 52):
        c.rect(0, y, 88, 3)
    c.line((46, 27), (82, 51))
    c.vline(70, 27, 8)
    c.rect(65, 35, 11, 7, HALF)


@picture
def ring(c):
    for x in (4, 113):
        c.fill(x, 2, 3, 44)
    pennant(c, 6, 0, 20, 18)
    c.poly([(113, 1), (95, 8), (113, 14)], INK)
    for y in (28, 36):
        c.curve((6, y), (60, y + 3), (113, y))
    c.rect(2, 46, 116, 22, AWNING)
    c.rect(0, 43, 120, 5, INK)
    sign(c, 60, 48, "擂台")


@picture
def incense_burner(c):
    for x in (13, 18, 23):
        c.vline(x, 16, 10)
    smoke(c, 18, 14, 14)
    for x, foot in ((10, 6), (18, 18), (25, 29)):
        c.line((x, 38), (foot, 47), width=3)
    for x in (1, 29):
        c.rect(x, 20, 6, 9, None)
    c.ellipse(4, 22, 28, 20, INK)
    c.rect(3, 24, 30, 4)
    c.stamp("ooo.ooo.ooo.ooo o.o.o.o.o.o.o.o o.ooo.ooo.ooo.o", 10, 31)


@picture
def pavilion(c):
    for x in (12, 26, 43, 57):
        c.fill(x, 26, 3, 42)
    railing(c, 12, 55, 16, 11)
    railing(c, 44, 55, 16, 11)
    railing(c, 12, 28, 48, 6)
    roof(c, 0, 3, 72, 26, inset=33)
    c.disc(36, 3, 3, INK)
    plinth(c, 6, 60, 6)


@picture
def pagoda(c):
    for level in range(5):
        inset, y = 2 + level * 3, 72 - level * 16
        storey(c, inset + 7, y + 8, 38 - 2 * inset, 20 if level == 0 else 10)
        c.rect(23, y + 12, 6, 6 if level else 10, INK)
        roof(c, inset - 2, y, 56 - 2 * inset, 11, inset=9)
    c.fill(25, 0, 2, 11)
    c.disc(26, 6, 2, INK)


@picture
def bridge(c):
    deck = smooth([(0, 31), (22, 17), (48, 11), (73, 17), (95, 31)])
    c.line(*[(x, y - 8) for x, y in deck], width=2)
    for x, y in deck[::3]:
        c.fill(min(x, 93), y - 11, 3, 12)
    c.poly([*deck, (95, 35), (0, 35)], BRICK)
    arch(c, 29, 17, 38, PAPER)
    arch(c, 32, 20, 32, PAPER)
    ripples(c, 35, 32, 28, 1)


@picture
def boat(c):
    for x, top, width in ((34, 0, 34), (10, 20, 20)):
        c.poly([(x, top + 10), (x + width * .7, top + 1), (x + width, top + 24), (x + width, 52), (x - 2, 52)], LIGHT)
        for y in range(top + 18, 52, 8):
            c.line((x - 1, y), (x + width - 1, y - 4))
        c.fill(x + 8, top, 2, 60 - top)
    c.rect(72, 44, 18, 14, PLANKS)
    c.fill(70, 42, 22, 3)
    c.poly([(0, 52), (20, 58), (70, 58), (95, 52), (86, 71), (14, 71)], INK)
    c.line((12, 61), (86, 61), tone=PAPER)
    c.disc(19, 65, 2, PAPER, None)
    ripples(c, 0, 73, 100, 1)


@picture
def crates(c):
    for x, y, size in ((0, 14, 18), (17, 14, 18), (8, 0, 15)):
        c.rect(x, y, size, size)
        c.rect(x + 2, y + 2, size - 4, size - 4)
        c.line((x + 2, y + 2), (x + size - 3, y + size - 3), width=2)
    c.ellipse(28, 22, 12, 10, RULED)


@picture
def powder_kegs(c):
    for x in (0, 19):
        c.rect(x, 8, 21, 24, INK, radius=5)
        c.paste(character("火", 13, PAPER), x + 4, 13)
        for y in (11, 28):
            c.hline(x + 1, y, 19, PAPER)
    c.curve((28, 8), (26, 3), (18, 4))
    c.stamp("#.#.# .###. ##.## .###. #.#.#", 12, 1)


@picture
def race_track(c):
    steed(c, 18, 8, 8)
    c.stamp("...###. ...###. ..###.. .###### .###... .###...", 37, 14)
    for x in (2, 72):
        pennant(c, x, 0, 52, 13, HALF)
    c.rect(0, 40, 88, 4)
    for x in range(2, 88, 27):
        c.rect(x, 38, 4, 14)


@picture
def campfire(c):
    flame(c, 6, 0, 20, 22)
    c.line((2, 26), (29, 20), width=3)
    c.line((2, 20), (29, 26), width=3)


@picture
def totem(c):
    c.poly([(0, 4), (14, 12), (27, 4), (24, 16), (3, 16)], BARS)
    for i, y in enumerate((6, 28, 50)):
        ink, paper = (PAPER, INK) if i % 2 else (INK, PAPER)
        c.rect(5, y, 18, 22, paper, radius=2)
        for x in (10, 17):
            c.disc(x, y + 6, 2, None, ink)
        c.poly([(13, y + 9), (11, y + 13), (16, y + 13)], ink, ink)
        c.rect(8, y + 15, 12, 4, BARS, ink)


@picture
def palisade(c):
    stakes(c, 0, 0, 48, PAPER)
    for y in (20, 40):
        c.fill(0, y, 48, 3)


@picture
def watchtower(c):
    c.line((12, 36), (4, 95), width=3)
    c.line((35, 36), (43, 95), width=3)
    for top, bottom, a, b in ((42, 66, 11, 8), (66, 92, 8, 5)):
        c.line((a, top), (47 - b, bottom), (b, bottom), (47 - a, top))
    for x in (8, 38):
        c.fill(x, 12, 2, 20)
    c.rect(5, 28, 38, 14, PLANKS)
    thatch(c, 0, 0, 48, 15)


@picture
def gravestone(c):
    c.line((12, 27), (16, 1), width=4)
    c.line((6, 8), (24, 11), width=4)
    c.poly(smooth([(0, 31), (6, 25), (14, 23), (22, 26), (27, 31)]), HALF)


@picture
def grave_mound(c):
    c.poly(smooth([(4, 31), (10, 18), (20, 13), (30, 18), (35, 31)]), HALF)
    c.rect(2, 4, 13, 28, radius=4)
    c.fill(7, 10, 3, 16, RULED)
    c.line((24, 14), (27, 0))
    c.taper([(27, 1), (32, 4), (33, 12)], 3, 2, PAPER, INK)


@picture
def iron_fence(c):
    for x in range(3, 48, 8):
        c.fill(x, 4, 2, 36)
        c.poly([(x - 2, 6), (x + .5, 0), (x + 3, 6)], INK)
    for y in (11, 34):
        c.fill(0, y, 48, 2)


@picture
def gargoyle(c):
    c.poly([(13, 16), (5, 0), (0, 6), (1, 19), (5, 15), (8, 21)], INK)
    c.poly([(11, 2), (14, 7), (16, 6), (16, 27), (8, 27), (12, 22), (12, 10)], INK)
    c.stamp("oo.. .oo. .... ..oo ..o.", 12, 9)
    c.rect(8, 30, 16, 26, BRICK)
    c.rect(5, 28, 22, 4)
    plinth(c, 5, 22, 4, PAPER)
    c.mirror()


@picture
def torii(c):
    c.line((14, 8), (11, 67), width=5)
    c.fill(4, 18, 56, 4)
    c.poly([(0, 0), (16, 4), (32, 5), (32, 10), (4, 8)], INK)
    c.fill(30, 8, 4, 12)
    plinth(c, 7, 10, 6, PAPER)
    c.mirror()


@picture
def stone_lantern(c):
    c.rect(9, 22, 6, 16, LIGHT)
    c.rect(6, 10, 12, 11)
    c.fill(10, 13, 4, 5)
    c.poly([(0, 10), (12, 3), (23, 10)], HALF)
    c.disc(12, 2, 2)
    c.rect(3, 20, 18, 4)
    plinth(c, 4, 16, 4, PAPER)


@picture
def ruin(c):
    for x, left, right in ((4, 0, 8), (30, 30, 24), (52, 16, 10)):
        c.poly([(x, 55), (x, left), (x + 5, left + 5), (x + 8, right - 2), (x + 14, right), (x + 14, 55)], INK)
        for flute in (4, 9):
            c.vline(x + flute, max(left, right) + 6, 50, PAPER)
    plinth(c, 0, 72, 5, DARK_BRICK)
    mass(c, [(17, 56), (20, 46), (29, 44), (33, 56)], fill=HALF)


@picture
def mirror_platform(c):
    c.poly([(12, 52), (20, 38), (27, 38), (35, 52)], INK)
    c.disc(23, 21, 21, DARK)
    c.disc(23, 21, 16)
    c.line((14, 22), (24, 11))
    c.line((18, 27), (30, 14))
    c.rect(7, 52, 34, 6, LIGHT)
    plinth(c, 1, 46, 7, HALF)


@picture
def mailbox(c):
    c.fill(12, 28, 4, 12)
    c.rect(3, 13, 22, 17)
    c.fill(8, 18, 12, 2)
    c.stamp("######## ##oooo## #o#oo#o# #oo##oo# ########", 10, 22)
    c.poly([(0, 14), (5, 10), (22, 10), (27, 14)], INK)
    c.stamp("""..........###.. .........#o#o## .........#ooo#. ###..####oooo#. #oo##oooo#ooo#. .#ooo####oooo#.
               ..##oooooooo#.. ....########... .......#.#..... .......#.#.....""", 6, 0)


def booth(c):
    legs(c, 2, 10, 40)
    c.rect(3, 38, 38, 11, AWNING)
    c.rect(4, 10, 36, 29, INK)
    roof(c, 0, 0, 44, 12, "light")


@picture
def show_open(c):
    booth(c)
    c.fill(7, 14, 30, 22, PAPER)
    c.stamp("""......##.......# .....####.....#. .....####....#.. ......##....#... ..##########.... .#..#####.#.....
               #....####....... .....####....... ....######...... ...########..... ...##....###.... ..##.......#....
               .###.......##...""", 14, 19)


@picture
def show_closed(c):
    booth(c)
    c.rect(6, 13, 32, 24, Tone("##."))


@picture
def arcade(c):
    storey(c, 4, 16, 64)
    c.poly([(36, 0), (71, 18), (0, 18)], AWNING)
    for x in range(1, 70, 10):
        c.poly([(x, 19), (x + 9, 19), (x + 4, 26)], INK if x % 20 == 1 else PAPER)
    sign(c, 36, 26, "游戏", dark=True)
    for flip, x in ((False, 9), (True, 22)):
        c.stamp("....#..... ...##..... ..######## .######### ########## .######### ..######## ...##..... ....#.....", x, 51, flip)
    c.disc(52, 56, 7, HALF)
    plinth(c, 2, 68)


@picture
def meditation_stone(c):
    c.rect(0, 6, 32, 10, HALF, radius=3)
    c.ellipse(0, 1, 32, 10)
    c.ellipse(8, 4, 16, 4)


@picture
def puppet(c):
    for x in (9, 18):
        c.rect(x, 33, 5, 15, BOARDS)
    for x in (1, 26):
        c.rect(x, 14, 5, 17, BOARDS)
    c.rect(6, 12, 20, 22, INK)
    gear(c, 16, 22, 5)
    c.rect(10, 1, 12, 11)
    c.stamp("##..## ##..## ...... ######", 13, 4)


@picture
def bronze_drum(c):
    legs(c, 3, 28, 30)
    c.disc(17, 14, 14, INK)
    c.disc(17, 14, 11, None, PAPER)
    c.stamp(""".......o....... ..o....o....o.. ...o...o...o... ....o.ooo.o.... .....ooooo..... ....ooooooo....
               ooooooooooooooo ....ooooooo.... .....ooooo..... ....o.ooo.o.... ...o...o...o... ..o....o....o..
               .......o.......""", 10, 8)


@picture
def spider_web(c):
    for x in (0, 37):
        c.rect(x, 0, 3, 60, BOARDS)
    ends = [(2, 3), (20, 0), (37, 3), (37, 19), (37, 36), (20, 38), (2, 36), (2, 19)]
    for end in ends:
        c.line((20, 19), end)
    for part in (.3, .55, .8):
        c.poly([(20 + (x - 20) * part, 19 + (y - 19) * part) for x, y in ends], None)
    c.vline(20, 38, 6)
    c.stamp(SPIDER, 16, 44)


@picture
def archway(c):
    for x in (8, 51):
        c.rect(x, 14, 5, 62, INK)
        c.rect(x - 2, 64, 9, 12, LIGHT)
    c.rect(8, 16, 48, 5, BARS)
    railing(c, 4, 24, 56, 7)
    roof(c, 0, 0, 64, 16)
    lane(c, 32, 46)


@picture
def bone_arch(c):
    mass(c, [(0, 75), (3, 36), (0, 10), (10, 16), (20, 5), (30, 8), (30, 75)], fill=DARK)
    c.mirror()
    arch(c, 14, 24, 32, CLEAR)
    for x, y in ((25, 10), (5, 30), (46, 30), (3, 54), (48, 54)):
        skull(c, x, y)
    lane(c, 29, 48)


@picture
def sky_ladder(c):
    ladder(c, 12, 8, 24)
    foliage(c, 0, 0, 48, 22, PAPER, LIGHT)
    foliage(c, 26, 44, 22, 12, PAPER, None, 3)


@picture
def mist_gate(c):
    c.ellipse(8, 8, 32, 62, INK)
    c.curve((24, 66), (12, 46), (15, 20), (28, 14), (35, 34), (29, 54), (19, 44), (21, 28), (28, 32), (25, 42),
            tone=PAPER, width=2)
    for x in (0, 38):
        mass(c, [(x, 71), (x + 1, 8), (x + 5, 0), (x + 9, 10), (x + 9, 71)], fill=ASHLAR)

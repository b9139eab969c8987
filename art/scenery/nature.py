"""Plants, rock, water and wild animals."""

from kit import INK, PAPER, picture, smooth
from kit.tones import BARS, DARK, HALF, HATCH, LIGHT, QUARTER, SPECKS, WIDE_BARS, WIDE_HATCH
from scenery.parts import BLOSSOM, SPARKLE, boughs, flame, foliage, mass, needles, peak, ripples, scatter, skull


@picture
def grass(c):
    for x, lean, top in ((4, -4, 4), (6, -2, 1), (8, 0, 3), (10, 1, 0), (12, 4, 2), (14, 5, 6)):
        c.curve((x, 9), (x + lean / 3, (9 + top) / 2), (x + lean, top))


@picture
def willow(c):
    boughs(c, (8, (30, 79), (27, 58), (32, 36), (30, 10)), (4, (30, 40), (20, 22), (14, 14)), (4, (31, 34), (42, 18), (46, 14)))
    for reach, top, end in ((28, 14, 58), (24, 8, 66), (19, 4, 54), (14, 2, 62), (8, 1, 44)):
        for side in (-1, 1):
            strand = smooth([(30, top + 8), (30 + side * reach * .5, top), (30 + side * reach * .9, top + 12),
                             (30 + side * reach, end + side * 3)])
            c.line(*strand)
            for y in range(top + 18, end, 5):
                x = min(strand[8:], key=lambda point: abs(point[1] - y))[0]
                c.line((x, y), (x - side * 2, y + 2))


@picture
def pine(c):
    boughs(c, (8, (24, 83), (22, 62), (29, 42), (24, 22), (26, 8)), (3, (24, 56), (12, 50)), (3, (28, 42), (40, 38)),
           (3, (25, 28), (12, 28)), fill=DARK)
    for x, y, width in ((0, 51, 24), (27, 39, 24), (1, 29, 23), (26, 22, 20), (12, 10, 26)):
        needles(c, x, y, width)


@picture
def broadleaf(c):
    boughs(c, (10, (30, 75), (29, 58), (30, 36)), (4, (29, 58), (18, 42)), (4, (30, 56), (44, 42)))
    for box in ((12, 1, 36, 28), (1, 18, 32, 30), (26, 18, 33, 30), (15, 16, 28, 22)):
        foliage(c, *box, SPECKS, HALF)


@picture
def bamboo(c):
    for x, top in ((9, 14), (20, 1), (31, 20)):
        c.rect(x, top, 4, 84 - top)
        for y in range(top + 6, 82, 11):
            c.hline(x - 1, y, 6)
        for i, y in enumerate(range(top + 6, 54, 11)):
            side = 1 if (i + x) % 2 else -1
            for dx, dy in ((10, -4), (10, 3), (6, 8)):
                c.taper([(x + 2 + side * 2, y), (x + 2 + side * dx * .6, y + dy * .4), (x + 2 + side * dx, y + dy)], 3, 1)


@picture
def bush(c):
    foliage(c, 1, 5, 18, 16, SPECKS, lobe=3)
    foliage(c, 10, 1, 21, 20, SPECKS, lobe=3)


@picture
def rock(c):
    mass(c, [(0, 23), (3, 11), (11, 2), (22, 0), (31, 9), (35, 23)], [(22, 0), (20, 10), (25, 23), (36, 23), (36, 0)])
    c.line((8, 12), (12, 15), (11, 20))


@picture
def flowers(c):
    for x, y in ((5, 9), (16, 4), (26, 8)):
        c.vline(x, y, 20 - y)
        for side in (-1, 1):
            c.taper([(x, 18), (x + side * 3, 15), (x + side * 5, 15)], 2, 1)
        c.stamp("..##.##.. .#oo#oo#. #ooooooo# #oo###oo# .#o###o#. #ooooooo# #ooo#ooo# .###.###.", x - 4, y - 4)


@picture
def peach_tree(c):
    for box in ((14, 0, 32, 24), (0, 14, 30, 26), (29, 13, 30, 26)):
        foliage(c, *box, PAPER, None, 3)
    boughs(c, (7, (30, 67), (27, 52), (31, 38), (29, 12)), (4, (28, 50), (18, 36), (10, 26)), (4, (30, 44), (42, 34), (48, 22)))
    for x, y in ((20, 7), (33, 5), (38, 12), (23, 15), (6, 22), (14, 20), (20, 27), (7, 31), (36, 24), (42, 18),
                 (51, 23), (49, 31), (34, 17), (8, 50), (48, 46), (43, 58)):
        c.stamp(BLOSSOM, x, y)


@picture
def hills(c):
    for points, tone in (([(40, 51), (62, 18), (76, 6), (92, 24), (111, 51)], LIGHT),
                         ([(0, 51), (16, 26), (32, 1), (46, 16), (58, 36), (78, 51)], SPECKS)):
        c.poly(smooth(points), tone)
    c.stamp("##...## ..#.#.. ...#...", 52, 2)
    c.curve((32, 6), (30, 20), (36, 32))


@picture
def crag(c):
    mass(c, [(0, 91), (5, 62), (12, 54), (11, 24), (19, 5), (31, 0), (40, 12), (42, 44), (53, 52), (58, 74), (67, 91)],
         [(31, 0), (27, 22), (33, 40), (29, 60), (40, 74), (38, 91), (68, 91), (68, 0)], shade=HATCH)
    for crack in (((18, 20), (20, 36), (16, 46)), ((12, 54), (20, 62), (18, 78)), ((6, 80), (12, 76))):
        c.line(*crack)
    boughs(c, (4, (40, 36), (50, 32), (55, 22)))
    needles(c, 44, 23, 23)


@picture
def reeds(c):
    for x, lean, top in ((7, -3, 6), (13, 0, 0), (19, 4, 8)):
        c.line((x, 35), (x + lean, top))
        c.rect(x + lean - 1, top + 2, 3, 9, INK)
        c.curve((x, 35), (x + 3, 24), (x + 8, 19))
    c.curve((7, 35), (4, 26), (0, 22))


@picture
def dead_tree(c):
    boughs(c, (10, (26, 71), (23, 52), (29, 36), (24, 18), (28, 1)), (5, (24, 48), (12, 38), (8, 24), (1, 18)),
           (5, (28, 38), (40, 30), (43, 16), (50, 8)),
           (2, (9, 28), (14, 18), (13, 10)), (2, (40, 30), (50, 30)), (2, (25, 22), (34, 14), (35, 6)), (4, (24, 66), (14, 71)))


@picture
def hanging_tree(c):
    boughs(c, (13, (16, 83), (12, 60), (18, 38), (13, 18), (16, 2)), (8, (17, 34), (34, 27), (62, 26)),
           (4, (14, 44), (5, 34), (1, 22)), (3, (14, 20), (26, 12), (30, 4)), (3, (54, 26), (60, 16)))
    c.stamp("......###... .....##o#### .....####... ..#######... .########... #########... ##..####.... .....#.#....", 36, 16)
    c.ellipse(11, 54, 5, 9)
    c.rect(38, 75, 16, 9, LIGHT, radius=2)


@picture
def firewood_tree(c):
    c.poly([(17, 71), (20, 62), (20, 30), (31, 30), (31, 48), (24, 54), (31, 58), (34, 71)], BARS)
    for box in ((9, 0, 32, 24), (0, 14, 28, 24), (22, 14, 29, 24)):
        foliage(c, *box, LIGHT)
    c.line((33, 52), (48, 42), width=2)
    c.poly([(28, 53), (34, 47), (38, 55), (32, 58)], INK)
    scatter(c, 1, 4, (36, 66, 12, 4), "### .##")


@picture
def pond(c):
    c.ellipse(0, 12, 88, 16)
    ripples(c, 10, 17, 70)
    c.stamp("""......#####.... ....##o#o#o##.. ...#o#o#o#oo#.. ..#o#######o#o# ..###.....##oo# ####........##.
               ##.##.......... ...#...........""", 36, 1)
    c.stamp("#...# .#.#.", 30, 10)
    for x in (0, 78):
        c.ellipse(x, 20, 10, 8, HALF)


@picture
def waterfall(c):
    c.rect(22, 6, 28, 86, WIDE_BARS, None)
    scatter(c, 2, 26, (22, 4, 26, 76), "ooo ooo ooo ooo ooo")
    mass(c, [(0, 99), (2, 40), (8, 8), (18, 0), (26, 6), (22, 34), (25, 56), (19, 99)],
         [(0, 30), (12, 40), (8, 66), (13, 99), (0, 99)], shade=HATCH)
    mass(c, [(52, 99), (47, 60), (50, 36), (46, 6), (56, 2), (66, 16), (71, 99)],
         [(56, 2), (58, 40), (55, 70), (60, 99), (72, 99), (72, 0)])
    foliage(c, 12, 83, 48, 17, PAPER, None)


@picture
def peach_mountain(c):
    peak(c, 0, 46, 56, LIGHT)
    peak(c, 76, 40, 51, LIGHT)
    peak(c, 14, 0, 100, SPECKS)
    c.poly([(64, 0), (52, 16), (48, 28), (55, 23), (60, 31), (66, 22), (73, 30), (78, 24), (76, 22)])
    path = [(60, 99), (46, 86), (68, 72), (48, 58), (64, 46), (60, 34)]
    c.taper(path, 11, 4, PAPER, INK)
    foliage(c, 2, 36, 36, 14, PAPER, None, 3)
    foliage(c, 88, 22, 34, 13, PAPER, None, 3)


@picture
def snow_fir(c):
    c.fill(21, 70, 6, 14)
    for top, half, drop in ((44, 23, 30), (24, 18, 28), (10, 13, 22), (0, 8, 15)):
        y = top + drop
        c.poly([(24, top), (24 + half, y), (24 - half, y)], INK)
        hem = [(24 + half * (.6 - .3 * i), y - drop * (.2 if i % 2 else .38)) for i in range(5)]
        c.poly([(24, top), (24 + half * .78, y - drop * .22), *hem, (24 - half * .78, y - drop * .22)])


@picture
def snow_peak(c):
    peak(c, 48, 26, 55, shade=WIDE_HATCH)
    peak(c, 0, 0, 80, shade=WIDE_HATCH)
    c.line((20, 48), (26, 42), (30, 50), (37, 40), (44, 46))
    for x, y in ((8, 10), (70, 6), (92, 16), (14, 26), (60, 16)):
        c.stamp("#.# .#. #.#", x, y)


@picture
def snowman(c):
    c.line((7, 22), (0, 15))
    c.line((24, 22), (31, 16))
    c.ellipse(5, 17, 22, 19)
    c.ellipse(9, 6, 14, 13)
    c.poly([(5, 8), (16, 0), (26, 8)], HALF)
    c.stamp("""##..## ...... ..##.. ...... ...... ...... ...... ...... ...... ...... ...... ..##.. ...... ......
               ...... ..##..""", 13, 11)
    c.fill(10, 17, 12, 2)


def shards(c, spikes, shade):
    for x, tip_x, tip_y, width in spikes:
        b = c.height - 1
        mass(c, [(x, b), (tip_x - width * .35, tip_y + width * .7), (tip_x, tip_y),
                 (tip_x + width * .35, tip_y + width * .7), (x + width, b)],
             [(tip_x, tip_y), (x + width / 2, b), (x + 2 * width, b), (tip_x + 2 * width, tip_y)], shade=shade)


@picture
def ice_spikes(c):
    shards(c, ((2, 5, 18, 12), (28, 37, 12, 13), (13, 21, 0, 17), (22, 27, 28, 9)), QUARTER)


@picture
def crystals(c):
    shards(c, ((8, 5, 18, 11), (21, 33, 14, 11), (13, 19, 3, 14)), INK)
    for x, y in ((2, 4), (31, 1)):
        c.stamp(SPARKLE, x, y)


@picture
def volcano(c):
    mass(c, [(0, 91), (26, 66), (42, 34), (52, 37), (60, 33), (70, 35), (86, 68), (111, 91)], fill=DARK)
    for run in ([(50, 36), (46, 54), (36, 72), (34, 84)], [(60, 35), (61, 52), (70, 66), (68, 80)]):
        c.taper(run, 7, 2, PAPER, PAPER)
    flame(c, 46, 18, 20, 19)
    foliage(c, 58, 5, 26, 16, PAPER, LIGHT, 3)
    foliage(c, 80, 0, 24, 13, PAPER, LIGHT, 3)


def frond(c, *points, width=7):
    path = smooth(points)
    c.taper(points, width, 1)
    for x, y in path[2:-1]:
        c.line((x, y), (x, y + width * .7))


@picture
def palm(c):
    c.taper([(16, 79), (19, 50), (27, 20)], 8, 5, PAPER, INK)
    for y in range(28, 78, 5):
        x = 16 + (79 - y) ** 2 / 330
        c.hline(x - 2, y, 5)
    for mid, tip in (((14, 12), (1, 24)), ((40, 12), (50, 26)), ((18, 4), (6, 4)), ((36, 3), (48, 4)),
                     ((38, 22), (42, 38)), ((16, 22), (10, 36))):
        frond(c, (27, 18), mid, tip, width=4)
    for x in (24, 30):
        c.disc(x, 22, 3)


@picture
def waves(c):
    for x in range(0, 64, 16):
        c.curve((x, 9), (x + 6, 6), (x + 10, 1), (x + 14, 2), (x + 12, 5), (x + 16, 9))
    ripples(c, 2, 13, 64, 1)


@picture
def dark_tree(c):
    boughs(c, (17, (32, 99), (31, 70), (32, 36)), (7, (28, 92), (12, 99)), (7, (36, 92), (53, 99)))
    for x in (28, 33):
        c.curve((x, 96), (x + 2, 80), (x, 64), tone=PAPER)
    for box in ((12, 1, 40, 30), (1, 22, 34, 36), (28, 20, 35, 38), (16, 24, 30, 24)):
        layer = c.blank()
        foliage(layer, *box, DARK, INK)
        c.paste(layer, halo=PAPER)
    for x, length in ((8, 16), (15, 9), (50, 12), (56, 20)):
        c.vline(x, 54, length)


@picture
def mushrooms(c):
    for x, y, width in ((0, 0, 17), (16, 8, 12)):
        c.rect(x + width // 2 - 2, y + 5, 5, 15 - y)
        c.poly(smooth([(x, y + width * .5), (x + 3, y + 2), (x + width / 2, y), (x + width - 4, y + 2),
                       (x + width - 1, y + width * .5)]), INK)
        c.stamp("...oo... ...oo..o oo...... oo......", x + width // 5, y + 2)


@picture
def five_peaks(c):
    for x, top, width in ((2, 50, 26), (100, 32, 24), (24, 12, 27), (76, 10, 27), (49, 0, 29)):
        outline = smooth([(x - 2, 95), (x + 2, top + 24), (x + 6, top + 5), (x + width / 2, top),
                          (x + width - 6, top + 5), (x + width - 2, top + 24), (x + width + 2, 95)])
        mass(c, outline, [(x + width * .6, top), (x + width * .66, 95), (x + 40, 95), (x + 40, top)], shade=HATCH)
        for y in (top + 20, top + 24, top + 44):
            c.hline(x + 6, y, 7)
    foliage(c, 14, 76, 56, 17, PAPER, None)
    foliage(c, 76, 64, 44, 15, PAPER, None)


@picture
def cloud(c):
    foliage(c, 22, 2, 36, 22, PAPER, None, 5)
    foliage(c, 2, 10, 44, 22, PAPER, LIGHT, 5)
    c.curve((16, 24), (13, 19), (19, 16), (24, 20), (20, 22))
    c.curve((44, 28), (56, 29), (66, 25))
    foliage(c, 8, 46, 54, 14, PAPER, None, 3)


@picture
def dune(c):
    mass(c, smooth([(40, 27), (60, 13), (72, 9), (84, 19), (95, 27)]), [(71, 9), (68, 18), (76, 27), (96, 27), (96, 8)],
         SPECKS, QUARTER)
    mass(c, smooth([(0, 27), (20, 10), (34, 1), (48, 14), (68, 27)]),
         [(34, 0), (29, 12), (40, 20), (38, 27), (70, 27), (70, 0)], SPECKS, QUARTER)


@picture
def spider_lily(c):
    for x, y in ((7, 0), (20, 6)):
        c.vline(x, y + 7, 17 - y)
        c.stamp("""...#...#...#... #..#...#...#..# #...#..#..#...# .#..#.###.#..#. ..###########.. .##..#####..##.
                   #...#..#..#...# .#..#.....#..#.""", x - 7, y)


@picture
def lotus_pond(c):
    c.ellipse(0, 15, 72, 13)
    ripples(c, 22, 22, 34, 1)
    for x, y in ((6, 9), (48, 6), (54, 16)):
        c.vline(x + 8, y, 21 - y)
        c.ellipse(x, y, 17, 6, DARK)
    c.vline(35, 10, 11)
    c.stamp("""......#...... .....#o#..... .##.#ooo#.##. .#o##ooo##o#. .#oo#ooo#oo#. ##oo#ooo#oo## #o#oo#o#oo#o#
               .#o#oo#oo#o#. ..#########..""", 29, 1)


@picture
def banana_plant(c):
    c.taper([(24, 59), (24, 30)], 7, 4, BARS, INK)
    for tip, bend in (((2, 34), (10, 24)), ((45, 36), (38, 25)), ((5, 8), (14, 14)), ((43, 8), (34, 14)), ((24, 1), (23, 14))):
        spine = smooth([(24, 34), bend, tip])
        leaf = c.blank()
        for i, (x, y) in enumerate(spine[2:]):
            leaf.disc(int(x), int(y), (2, 3, 4, 4, 4, 4, 4, 3, 3, 2, 1)[i], PAPER, None)
        c.paste(leaf, halo=INK)
        c.line(*spine)


@picture
def bones(c):
    skull(c, 1, 7)
    c.fill(13, 14, 22, 2)
    for x, top in ((15, 3), (20, 1), (25, 3), (30, 7)):
        c.curve((x + 2, 14), (x - 1, (top + 14) / 2), (x + 2, top))


@picture
def ghost_fire(c):
    c.fill(11, 30, 2, 22)
    c.poly([(5, 51), (12, 45), (18, 51)], INK)
    c.poly([(4, 27), (19, 27), (15, 32), (8, 32)], INK)
    flame(c, 3, 0, 18, 23, INK, INK)
    c.stamp("oo...oo ooo.ooo ....... ....... ..ooo..", 8, 13)


@picture
def crane(c):
    c.line((14, 28), (14, 43), (18, 43))
    c.line((17, 28), (21, 34), (15, 35))
    c.taper([(21, 22), (24, 15), (20, 9), (22, 4)], 5, 3, INK)
    c.blob([(3, 27), (10, 18), (20, 18), (23, 24), (16, 29)])
    c.poly([(0, 31), (5, 23), (10, 27)], INK)
    c.curve((9, 24), (15, 25), (19, 22))
    c.disc(22, 4, 2)
    c.line((24, 4), (31, 6))


def quadruped(c, x, y, fill, stride=0):
    """A body 28 long with its back at y, and four legs to the ground."""
    b = c.height - 1
    for hip, swing in ((4, -stride), (8, 2 - stride // 2), (21, stride // 2 - 2), (25, stride)):
        c.taper([(x + hip, y + 8), (x + hip + swing * .5 - 1, (y + 10 + b) / 2), (x + hip + swing, b)], 4, 2)
    c.rect(x, y, 29, 13, fill, radius=5)


@picture
def deer(c):
    quadruped(c, 2, 20, INK)
    c.taper([(27, 25), (30, 13)], 8, 5)
    c.poly([(27, 10), (33, 10), (39, 15), (30, 16)], INK)
    c.dot(32, 12, PAPER)
    c.stamp("""#..#.....#..# #..#.#.#.#..# .#.#.#.#.#.#. ..###...###.. ...#.....#... ....#...#.... ....#...#....
               .....#.#..... ##...#.#..... .###.#.#.....""", 23, 0)
    c.stamp("oo...oo...oo... ............... ............... ..oo...oo...oo.", 7, 23)
    c.line((2, 23), (0, 19), width=2)


def steed(c, x, y, stride=0):
    """A horse, 48 long, whose ears are at y."""
    quadruped(c, x + 7, y + 15, INK, stride)
    c.taper([(x + 31, y + 21), (x + 36, y + 11), (x + 39, y + 5)], 11, 6)
    c.taper([(x + 39, y + 5), (x + 47, y + 13)], 7, 5)
    c.line((x + 38, y + 3), (x + 38, y), width=2)
    c.dot(x + 41, y + 6, PAPER)
    c.taper([(x + 8, y + 17), (x + 3, y + 20), (x + 2 - stride / 4, y + 33 - stride)], 4, 2)
    c.rect(x + 16, y + 13, 12, 10, HALF, radius=2)
    c.line((x + 44, y + 11), (x + 36, y + 16), (x + 28, y + 16), tone=PAPER)


@picture
def horse(c):
    steed(c, 1, 1)

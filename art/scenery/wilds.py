"""The dwellings of the forest, the hills and the Miao village."""

from kit import INK, PAPER, Tone, picture, smooth
from kit.tones import ASHLAR, BRICK, DARK, HALF, HATCH, PLANKS, SPECKS, STRAW, WEAVE, WIDE_BARS, WIDE_GRID
from scenery.houses import slits, stilts, tier
from scenery.parts import (boughs, doorway, flanks, foliage, gourd, horns, jar, lane, mass, pennant, railing, sign,
                           skull, stakes, stand, storey, straight_sword, thatch, vine, window)


@picture
def log_cabin(c):
    c.poly([(8, 59), (8, 26), (48, 4), (87, 26), (87, 59)], Tone("#", ".", ".", ".", ".", "."))
    for y in range(33, 60, 6):
        for x in (8, 87):
            c.disc(x, y, 3)
    c.line((0, 29), (48, 2), (95, 29), width=5)
    doorway(c, 28, width=22)
    window(c, 68, 36, 11, 11)
    c.stamp("""#.#.#.....#.#.# #.#.#.....#.#.# .####.....####. ...###...###... .....#####..... .....#o#o#.....
               .....#####..... ......###...... ......###......""", 41, 16)


@picture
def hollow_tree(c):
    c.poly(smooth([(2, 101), (16, 88), (20, 60), (16, 30), (68, 30), (64, 60), (68, 88), (82, 101)]),
           Tone("#....", "#....", "#....", ".#...", ".#...", "#...."))
    doorway(c, 32, "arch", 22)
    c.disc(42, 55, 4, INK)
    for box in ((18, 1, 48, 28), (1, 14, 40, 32), (42, 14, 41, 32)):
        layer = c.blank()
        foliage(layer, *box, DARK, INK)
        c.paste(layer, halo=PAPER)


@picture
def cave(c):
    mass(c, [(0, 67), (4, 36), (16, 26), (24, 6), (46, 0), (66, 8), (74, 26), (85, 38), (89, 67)],
         [(46, 0), (56, 18), (72, 44), (70, 67), (90, 67), (90, 0)], shade=HATCH)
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
    stilts(c, 62, 10, 26, 77, 93)
    storey(c, 10, 28, 86, 34, WIDE_BARS)
    c.rect(41, 35, 24, 27, INK)
    for x in (4, 68):
        railing(c, x, 53, 34, 10)
    thatch(c, 0, 10, 106, 23)
    horns(c, 53, 11)


@picture
def toad_hut(c):
    """A round hut on stilts, with peppers drying under its eaves."""
    stilts(c, 66, 22, 81)
    c.rect(18, 34, 70, 32, WEAVE)
    c.rect(42, 40, 22, 26, INK, PAPER)
    c.poly(smooth([(4, 38), (30, 22), (53, 2), (76, 22), (101, 38)]), STRAW)
    c.fill(52, 0, 3, 6)
    for x in (9, 96):
        vine(c, x, 38, 24)
    for x in flanks(c, 2, 17):
        jar(c, x, 67, 17, 16)


@picture
def drum_tower(c):
    """The village's shrine, under eaves upon eaves."""
    storey(c, 16, 66, 74, fill=WIDE_BARS)
    for level in range(5):
        tier(c, 36 - 9 * level, 12 + 11 * level, 24 + 11 * level, 30 + 11 * level)
    horns(c, 53, 13)
    doorway(c, 26, width=24)


@picture
def healers_hut(c):
    c.rect(66, 6, 8, 20, BRICK)
    c.poly(smooth([(0, 63), (12, 30), (48, 12), (83, 30), (95, 63)]), STRAW)
    for x, y in ((12, 18), (36, 5)):
        foliage(c, x, y, 26, 15, SPECKS, lobe=3)
    doorway(c, 28, "arch", 22)
    c.disc(74, 46, 6, WIDE_GRID)
    c.disc(20, 48, 10, PAPER, None)
    gourd(c, 20, 38, 6, INK)


@picture
def beast_lair(c):
    """A den in the skull of some great beast."""
    c.taper([(22, 30), (6, 20), (4, 0)], 12, 1, HALF, INK)
    c.poly([*smooth([(8, 79), (4, 52), (14, 24), (42, 12)]), (42, 79)])
    c.poly([(14, 34), (32, 40), (28, 48), (17, 46)], INK)
    c.poly([(38, 48), (41, 42), (41, 50)], INK)
    c.rect(16, 55, 52, 25, INK)
    for x, length in ((17, 18), (26, 3), (34, 3)):
        c.poly([(x, 54), (x + 7, 54), (x + 4, 55 + length)])
    c.mirror()
    c.line((44, 13), (40, 22), (46, 28))


@picture
def vine_arch(c):
    boughs(c, (9, (8, 75), (6, 40), (16, 16), (38, 8)), (9, (55, 75), (57, 40), (48, 16), (26, 8)))
    for x, y in ((0, 6), (32, 4), (16, 0)):
        foliage(c, x, y, 31, 18, DARK, INK, 3)
    for x, length in ((22, 16), (42, 22)):
        vine(c, x, 18, length)
    lane(c, 31, 46)


@picture
def brigands_cave(c):
    stand(c, cave)
    pennant(c, 8, 0, 30, 13)
    for x in flanks(c, 4, 24):
        stakes(c, x, 46, 25, PAPER)
    skull(c, 41, 14)


@picture
def sword_hall(c):
    """The smiths' hall, between two blades as tall as itself."""
    tier(c, 8, 14, 38, wall=ASHLAR)
    doorway(c, 28, "arch", 24)
    sign(c, 47, 20, "剑庐")
    for x in (7, 86):
        straight_sword(c, x, 0, 78)

"""The demon castle and the gate of the underworld."""

from kit import CLEAR, INK, PAPER, picture, smooth
from kit.tones import ASHLAR, BRICK, DARK, DARK_BRICK, DARK_SCALES, LATTICE, SCALES
from scenery.parts import arch, bat, battlements, doorway, mass, pointed, sign, storey, vine, wheel, window

TANKARD = """.oo.oo.o... oooooooo... ........... ooooooooooo o.oo.o.o..o o.oo.o.o..o o.oo.o.o..o o.oo.o.oooo
             o.oo.o.o... oooooooo... oooooooo..."""


def spire(c, x, y, width, cone):
    """A tower from the ground up to the tip of its cone at y."""
    c.rect(x + 2, y + cone, width - 4, c.height - y - cone, BRICK)
    c.poly([(x - 1, y + cone), (x + width * .3, y + cone * .62), (x + width / 2, y), (x + width * .7, y + cone * .62),
            (x + width, y + cone)], DARK_SCALES)
    lancet(c, x + width // 2, y + cone + 6)


def lancet(c, x, y):
    pointed(c, x - 6, y - 2, 12, 21, PAPER)
    pointed(c, x - 4, y, 8, 17)


def cross(c, x, y):
    c.fill(x - 1, y, 2, 12)
    c.fill(x - 4, y + 3, 8, 2)


@picture
def demon_keep(c):
    c.rect(14, 58, 140, 44, ASHLAR)
    battlements(c, 30, 58, 70)
    for x in (46, 68):
        lancet(c, x, 70)
    c.rect(100, 30, 60, 72, DARK_BRICK)
    c.poly([(104, 30), (147, 4), (147, 30)], DARK_SCALES)
    spire(c, 1, 20, 30, 30)
    spire(c, 80, 0, 28, 34)
    bat(c, 44, 26)
    c.mirror()
    c.disc(147, 34, 10)
    wheel(c, 147, 34, 9)
    doorway(c, 48, "pointed", 52)
    for x in range(127, 170, 8):
        c.vline(x, 60 + abs(x - 147), 22 - abs(x - 147), PAPER)
    c.hline(125, 78, 44, PAPER)
    bat(c, 58, 8)


@picture
def gothic_house(c):
    c.rect(66, 6, 10, 30, BRICK)
    c.rect(10, 48, 76, 40, ASHLAR)
    c.poly([(6, 50), (48, 3), (89, 50)])
    for beam in (((48, 4), (48, 18)), ((24, 49), (34, 22), (62, 22), (72, 49)), ((6, 49), (89, 49))):
        c.line(*beam, width=2)
    c.line((1, 53), (48, 2), (94, 53), width=5)
    window(c, 41, 28, 14, 16, LATTICE)
    doorway(c, 31, "pointed", 22)
    for x in (21, 75):
        lancet(c, x, 58)


@picture
def gothic_tower(c):
    c.poly([(14, 101), (20, 40), (75, 40), (81, 101)], BRICK)
    c.poly([(20, 30), (38, 18), (48, 0), (58, 18), (75, 30)], DARK_SCALES)
    c.rect(13, 32, 70, 9, DARK)
    battlements(c, 13, 32, 70)
    lancet(c, 48, 45)
    doorway(c, 30, "pointed", 24)
    for x in (41, 47, 53):
        c.vline(x, 82, 16, PAPER)
    bat(c, 76, 6)


@picture
def hunters_inn(c):
    c.rect(12, 52, 72, 36, BRICK)
    c.rect(6, 24, 84, 29)
    for x in range(6, 88, 21):
        storey(c, x, 24, 22, 29)
        if x % 2:
            window(c, x + 6, 32, 10, 13, LATTICE)
        else:
            c.line((x, 26), (x + 21, 52), width=2)
    c.rect(18, 0, 9, 12, BRICK)
    c.poly([(0, 26), (16, 6), (79, 6), (95, 26)], SCALES)
    doorway(c, 28, "arch", 20)
    c.rect(68, 57, 19, 18, INK, PAPER)
    c.stamp(TANKARD, 72, 60)


@picture
def witch_tower(c):
    c.poly([*smooth([(20, 101), (30, 70), (26, 38)]), *smooth([(62, 34), (68, 68), (76, 101)])], ASHLAR)
    c.poly([(10, 44), (28, 32), (40, 10), (58, 1), (72, 10), (56, 10), (62, 26), (80, 32)], INK)
    c.line((30, 31), (61, 26), tone=PAPER, width=2)
    c.disc(47, 53, 7, LATTICE)
    doorway(c, 28, "arch", 20)
    c.disc(14, 12, 10, INK)
    c.disc(19, 9, 9, CLEAR, None)
    vine(c, 76, 33, 30)
    bat(c, 80, 16)


@picture
def church(c):
    c.poly([(4, 101), (4, 66), (30, 48), (69, 48), (95, 66), (95, 101)])
    c.poly([(0, 68), (30, 44), (69, 44), (99, 68)], SCALES)
    c.poly([(29, 101), (29, 38), (50, 12), (70, 38), (70, 101)])
    c.line((26, 41), (50, 12), (73, 41), width=3)
    cross(c, 50, 0)
    wheel(c, 50, 46, 11)
    c.disc(50, 46, 6, None)
    for x in (16, 83):
        lancet(c, x, 75)
    doorway(c, 34, "pointed", 26)


@picture
def ghost_gate(c):
    c.taper([(30, 26), (14, 18), (8, 0)], 15, 1, PAPER, INK)
    mass(c, [(0, 99), (4, 50), (20, 20), (44, 6), (69, 2), (69, 99)], fill=DARK)
    c.poly([(24, 22), (46, 32), (42, 39), (28, 36)])
    c.disc(36, 33, 3, INK)
    arch(c, 17, 44, 104, PAPER)
    arch(c, 20, 47, 98)
    for x, y, length in ((28, 63, 20), (42, 53, 11), (56, 49, 10)):
        c.poly([(x, y), (x + 11, y - 4), (x + 6, y + length)])
    c.poly([(36, 99), (41, 86), (46, 99)])
    c.mirror()
    sign(c, 69, 8, "鬼门关")

"""Clothes, what is worn over them or pricked into the skin, and what is carried on the back.

The origin is the pit of the neck; the picture ends about 55 below it.
"""

from cards.pen import Shelf, showing_on
from kit import INK, PAPER, tones

CLOTHES, TATTOOS, TRAPPINGS, BURDENS = Shelf(), Shelf(), Shelf(), Shelf()
SLEEVELESS = {"bare", "vest", "pelt", "apron", "open_shirt"}

_SHOULDER = "13,-9! 22,-3 36,2 45,15 49,40 51,75!"


def draw_torso(pen, skin):
    pen.whole(f"0,-24! 11,-24! {_SHOULDER} 0,75!", skin)
    pen.whole("0,-24! 11,-24! 11,-11! 0,-5", tones.HATCH, None)
    pen.pair.lines("4,2 12,0 24,1", "33,20 34,34 32,60", "1,24 6,31 20,33 31,26", "3,43 12,44", "37,24 45,22")
    pen.lines("0,10 0,24", "0,36 0,60")


def _coat(pen, tone, neckline="0,8!"):
    pen.whole(f"{neckline} {_SHOULDER} 0,75!", tone)
    pen.pair.lines("33,14 32,34 34,60", "39,24 42,42", "26,36 23,54", tone=showing_on(tone))


def _crossed_collar(pen, tone):
    pen.shape("-12,-11! -6,1 5,11! 0,17! -13,5 -18,-6!", tone)
    pen.shape("12,-11! 5,4 -10,20 -27,34! -24,41! -4,25 11,9 18,-6!", tone)


def _sash(pen, tone):
    pen.box(-32, 46, 64, 8, tone, showing_on(tone))


@CLOTHES.add
def bare(_pen, _tone):
    """Nothing above the waist."""


@CLOTHES.add
def robe(pen, tone):
    _coat(pen, tone)
    _crossed_collar(pen, showing_on(tone))
    _sash(pen, showing_on(tone))


@CLOTHES.add
def gown(pen, tone):
    """An official's gown, with a round neck and a badge."""
    _coat(pen, tone, "0,2")
    pen.whole("0,0 9,-3 13,-10! 18,-7! 13,3 0,7")
    pen.disc(0, 32, 14)
    pen.disc(0, 32, 12)
    pen.at(0, 32).pair.lines("0,-7 4,-8 6,-4 3,-2", "0,7 6,6 8,1 4,1", "0,-3 2,1 0,4")


@CLOTHES.add
def mantle(pen, tone):
    """A priest's or a scholar's open mantle over a white robe."""
    _coat(pen, PAPER)
    _crossed_collar(pen, PAPER)
    pen.pair.shape(f"{_SHOULDER} 15,75! 16,30", tone)
    pen.pair.shape("13,-9! 20,-6! 22,30 21,75! 14,75! 15,30", showing_on(tone))
    for y in (18, 22, 26):
        pen.pair.lines([(29, y), (38, y)], tone=showing_on(tone), width=2)


@CLOTHES.add
def jacket(pen, tone):
    _coat(pen, tone, "0,2!")
    pen.pair.shape("0,2! 8,-3 12,-12! 16,-8! 11,3 1,7!")
    pen.lines("0,6 0,70", tone=showing_on(tone))
    for y in (14, 24, 34, 44):
        pen.box(-8, y - 1, 16, 3)
        pen.disc(0, y, 2, INK)


@CLOTHES.add
def open_shirt(pen, tone):
    pen.pair.shape(f"{_SHOULDER} 6,75! 15,36 16,10", tone)
    pen.pair.shape("13,-9! 19,-6! 22,12 20,38 12,75! 6,75! 15,36 16,10", showing_on(tone))
    pen.pair.lines("34,14 33,34 35,60", tone=showing_on(tone))


@CLOTHES.add
def vest(pen, tone):
    pen.pair.shape("14,-8! 31,0! 29,20 35,40 35,75! 9,75! 14,34", tone)
    _sash(pen, PAPER)


@CLOTHES.add
def apron(pen, tone):
    pen.pair.brush("13,-8 15,4 16,18", 4, 4, tone)
    pen.whole("0,17 19,15! 24,34 33,46! 33,75! 0,75!", tone)
    pen.lines("-32,47 32,47", "-17,20 0,22 17,20", tone=showing_on(tone))


@CLOTHES.add
def pelt(pen, tone):
    pen.poly("-13,-9 -36,0 -42,10 -36,14 -38,24 -34,30 -36,75 36,75 34,44 26,42 24,34 15,32 13,23 4,20 2,11 -7,7", tone)
    for x, y in ((-32, 8), (-32, 22), (-30, 36), (-10, 24), (-8, 40), (10, 42)):
        pen.at(x, y).brush("0,0 7,2 15,-3", 5, 1, showing_on(tone), None)


@CLOTHES.add
def straw_cape(pen, tone):
    robe(pen, tone)
    for y, reach in ((16, 1.15), (0, 1)):
        tier = pen.at(0, y, wide=reach).pair
        tier.poly("12,-9 34,-1 48,18 41,16 41,25 33,19 30,28 24,20 19,27 15,18 8,22 4,8")
        tier.lines("14,0 14,14", "20,0 23,15", "27,2 32,15", "34,4 40,13")


@CLOTHES.add
def armour(pen, tone):
    _coat(pen, tone, "0,2")
    for y, x in ((18, 4), (9, 2), (0, 0)):
        pen.pair.at(x, y).shape("25,-3! 38,-2 47,7 50,18! 38,13 28,13!", INK if y == 9 else PAPER)
    pen.pair.dots("31,2 37,3 42,7", 1)
    pen.whole("0,1 9,-3 13,-11! 24,-4! 16,7 0,12!", showing_on(tone))
    pen.disc(0, 30, 11)
    pen.disc(0, 30, 8)
    pen.lines("-5,29 -3,25 1,24")
    _sash(pen, PAPER)


@CLOTHES.add
def cuirass(pen, tone):
    _coat(pen, tone, "0,2")
    pen.pair.shape("2,14! 26,10! 29,26 22,39 2,38!")
    pen.pair.disc(15, 25, 7, tones.LIGHT)
    pen.pair.disc(15, 25, 2, INK)
    pen.pair.shape("27,-3 39,-3 49,8 47,20 33,17")
    pen.pair.at(38, 8).lines("-6,-5 -1,-2", "2,-2 7,-3", "-5,6 -3,3 0,7 3,3 6,7", width=2)
    neckerchief(pen)
    _sash(pen, INK)


@CLOTHES.add
def war_robe(pen, tone):
    """Armour, with a robe drawn over one shoulder."""
    armour(pen, tones.SCALES if showing_on(tone) == PAPER else tones.DARK_SCALES)
    pen.shape("-13,-10! -24,-5 -39,-1 -51,14 -57,75! 30,75! 14,42 -4,16", tone)
    pen.lines("-19,-3 -9,20 10,48", "-30,4 -22,28 -6,54", "-42,14 -38,44", tone=showing_on(tone))


@TATTOOS.add
def dragons(pen):
    pen.pair.brush("44,52 37,36 41,18 32,8 20,12", 4, 9, tones.HALF)
    pen.pair.poly("24,8 22,2 18,7 14,3 13,9 5,12 6,16 13,16 7,21 16,22 24,17", INK)
    pen.pair.dots("15,12", 1, PAPER, PAPER)
    pen.pair.lines("26,46 18,40 12,44 16,48 19,45", "35,24 28,26 25,23", "28,26 26,30", width=2)


@TATTOOS.add
def peonies(pen):
    pen.pair.lines("8,8 18,16 30,8 40,22 39,40", "18,16 12,26")
    for x, y in ((19, 16), (35, 10), (41, 32), (12, 40)):
        pen.pair.star(x, y, 7, 4, 6, tones.HALF)
        pen.pair.disc(x, y, 2)


@TATTOOS.add
def stripes(pen):
    for x, y in ((30, 4), (42, 14), (30, 16), (46, 27), (28, 38), (47, 40)):
        pen.pair.at(x, y).brush("0,0 -7,4 -16,3", 4, 1)


@TATTOOS.add
def leopard(pen):
    pen.pair.disc(8, 13, 3, INK)
    pen.whole("0,12 9,15 11,23 5,31 0,32", tones.HALF)
    pen.pair.stamp("..ooo oo#oo ooo..", 5, 20)
    pen.stamp("ooooo o###o oo#oo o#o#o", 0, 27)


@TATTOOS.add
def chest_hair(pen):
    for x, y in ((2, 12), (7, 16), (2, 20), (9, 23), (3, 27), (2, 36)):
        pen.pair.at(x, y).lines("0,0 2,2 1,5")


@TRAPPINGS.add
def neckerchief(pen):
    pen.whole("0,0 9,-3 13,-11! 21,-5! 13,6 0,10")
    pen.pair.shape("0,8! 9,12 13,23! 3,18")
    pen.disc(0, 9, 3)


@TRAPPINGS.add
def beads(pen):
    pen.pair.dots("17,-4 19,4 18,12 15,20 9,26 0,29", 4, INK, PAPER)
    pen.pair.dots("16,-5 18,3 17,11 14,19 8,25", fill=PAPER)


@TRAPPINGS.add
def skulls(pen):
    for x, y in ((19, 2), (17, 13), (10, 22), (0, 27)):
        pen.pair.stamp("..#####.. .#ooooo#. #ooooooo# #o##o##o# #o##o##o# #ooo#ooo# .#ooooo#. .#o#o#o#. ..#####..", x, y)


@TRAPPINGS.add
def fur_collar(pen):
    for x, y in ((30, 2), (20, -1), (15, 8), (8, 16)):
        pen.pair.star(x, y, 9, 6.5, 8)
    pen.pair.brush("30,2 19,2 8,16", 10, 9, PAPER, PAPER)


@TRAPPINGS.add
def baldric(pen):
    pen.poly("-30,-1 -23,-4 33,52 26,57")
    pen.dots("-19,5 -10,14 -1,23 8,32 17,41", 1)


@BURDENS.add
def pennants(pen):
    for angle in (24, 42):
        flag = pen.pair.at(10, 10, angle=angle)
        flag.shape("0,-62! 9,-52 19,-44! 8,-40 0,-34!", tones.LIGHT)
        flag.lines("0,0 0,-67", width=2)


@BURDENS.add
def flying_knives(pen):
    for angle in (28, 42, 56):
        knife = pen.pair.at(6, 8, angle=angle)
        knife.whole("0,-56! 3.5,-45 2,-32! 0,-32")
        knife.box(-1.5, -32, 3, 20, INK)


@BURDENS.add
def javelins(pen):
    for angle in (20, 30, 40, 50):
        shaft = pen.pair.at(8, 14, angle=angle)
        shaft.lines("0,0 0,-54")
        shaft.whole("0,-64! 2.5,-55! 0,-51!", INK)


@BURDENS.add
def quiver(pen):
    for angle in (-22, -31, -40):
        arrow = pen.at(-16, 14, angle=angle)
        arrow.whole("0,-46! 3,-50! 3,-38! 0,-34!", tones.HATCH)
        arrow.lines("0,0 0,-46")


@BURDENS.add
def wings(pen):
    for angle, length in ((70, 0.8), (56, 0.9), (42, 1), (28, 1.1)):
        feather = pen.pair.at(18, 10, length, angle)
        feather.whole("0,-50! 6,-36 4,0! 0,0")
        feather.lines("0,-10 0,-40")

"""Clothes, what is worn over them or pricked into the skin, and what is carried on the back.

The origin is the pit of the neck; the picture ends about 55 below it.
"""

from cards.pen import Shelf, polar, showing_on
from kit import INK, PAPER, tones

CLOTHES, TATTOOS, TRAPPINGS, BURDENS = Shelf(), Shelf(), Shelf(), Shelf()
SLEEVELESS = {"bare", "vest", "pelt", "apron", "open_shirt"}

_SHOULDER = "13,-9! 22,-3 36,2 45,15 49,40 51,75!"


def draw_torso(pen, skin):
    pen.whole(f"0,-24! 11,-24! {_SHOULDER} 0,75!", skin)
    pen.whole("0,-24! 11,-24! 11,-11! 0,-5", tones.HATCH, None)
    pen.pair.lines("4,2 12,0 24,1", "33,20 34,34 32,60", "4,29 20,30 30,25", "3,43 12,44", "37,24 45,22")
    pen.lines("0,18 0,26", "0,36 0,60")


def _coat(pen, tone, neckline="0,8!"):
    pen.whole(f"{neckline} {_SHOULDER} 0,75!", tone)
    pen.pair.lines("33,14 32,34 34,60", "39,24 42,42", "26,36 23,54", tone=showing_on(tone))


def _crossed_collar(pen, tone):
    pen.shape("-12,-11! -6,1 5,11! 0,17! -13,5 -18,-6!", tone)
    pen.shape("12,-11! 5,4 -10,20 -33,36! -33,44! -4,25 11,9 18,-6!", tone)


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
    pen.pair.brush("13,-8 15,2 17,11", 4, 4, tone)
    pen.whole("0,10 20,9! 24,32 33,46! 33,75! 0,75!", tone)
    pen.lines("-32,47 32,47", "-18,14 18,14", tone=showing_on(tone))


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
    """Plate with a beast's mask on the breast."""
    _coat(pen, tone, "0,2")
    pen.pair.shape("26,-3 39,-3 49,8 49,22! 39,17 29,19!", INK)
    pen.pair.lines("30,5 39,4 46,10", "30,12 39,11 47,16", tone=PAPER)
    pen.whole("0,21 9,20! 18,16! 16,26 18,36 10,47 0,49")
    pen.pair.brush("2,30 8,26 14,24", 2, 3)
    pen.pair.dots("8,31", 1)
    pen.whole("0,33 3,33! 0,37!", INK)
    pen.whole("0,40 11,37! 7,45 0,46", INK)
    pen.pair.poly("3,40 7,39 5,44", PAPER, PAPER)
    neckerchief(pen)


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
    pen.pair.lines("5,9 18,14 31,8 40,20 41,44")
    for x, y in ((8, 9), (27, 9), (39, 19), (41, 40)):
        pen.pair.at(x, y).shape("0,0! 1,6 -4,10! -4,4", INK)
    for x, y in ((18, 13), (35, 9), (41, 30)):
        pen.pair.at(x, y).dots([polar(4, 72 * petal) for petal in range(5)], 3, tones.HALF)
        pen.pair.disc(x, y, 2)


@TATTOOS.add
def stripes(pen):
    for x, y in ((30, 4), (42, 14), (30, 16), (46, 27), (28, 38), (47, 40)):
        pen.pair.at(x, y).brush("0,0 -7,4 -16,3", 4, 1)


@TATTOOS.add
def leopard(pen):
    pen.whole("0,13 6,12! 12,8! 11,17 13,24 6,34 0,37", INK)
    pen.pair.poly("3,22 9,18 8,22", PAPER, PAPER)
    pen.pair.poly("2,29 5,28 3,34", PAPER, PAPER)
    pen.pair.dots("0,16 4,15 0,26 9,26", fill=PAPER)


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
    skull = "..#####.. .#ooooo#. #ooooooo# #o##o##o# #o##o##o# #ooo#ooo# .#ooooo#. .#o#o#o#. ..#####.."
    for x, y in ((19, 2), (17, 13), (10, 22), (0, 27)):
        pen.pair.stamp(skull, x, y)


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
    for angle in (14, 32):
        flag = pen.pair.at(16, 8, 1.15, angle)
        flag.shape("0,-62! 9,-52 19,-44! 8,-40 0,-34!", tones.LIGHT)
        flag.lines("0,0 0,-67", width=2)


@BURDENS.add
def flying_knives(pen):
    for angle in (18, 32, 46):
        knife = pen.pair.at(18, 6, 1.15, angle)
        knife.whole("0,-56! 3.5,-45 2,-32! 0,-32")
        knife.box(-1.5, -32, 3, 20, INK)


@BURDENS.add
def javelins(pen):
    for angle in (16, 25, 34, 43):
        shaft = pen.pair.at(18, 10, angle=angle)
        shaft.lines("0,0 0,-54")
        shaft.whole("0,-64! 2.5,-55! 0,-51!", INK)


@BURDENS.add
def quiver(pen):
    for angle in (16, 26, 36):
        arrow = pen.pair.at(22, 8, angle=angle)
        arrow.whole("0,-46! 3,-50! 3,-38! 0,-34!", tones.HATCH)
        arrow.lines("0,0 0,-46")


@BURDENS.add
def wings(pen):
    for angle, length in ((62, 0.7), (48, 0.85), (34, 1), (20, 1.2)):
        feather = pen.pair.at(24, 4, length, angle)
        feather.whole("0,-50! 6,-36 4,0! 0,0")
        feather.lines("0,-10 0,-40")

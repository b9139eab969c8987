"""Hair and hats, in the coordinates of the face.

Each is drawn with a pen in front of the head, a pen behind it, and its tone.
"""

from cards.pen import Shelf, polar, showing_on
from kit import INK, PAPER, tones

HEADGEAR, ORNAMENTS = Shelf(), Shelf()


def draw_hairline(pen, hair):
    pen.whole("0,-30 13,-27 21,-16 21,-3! 18,4! 17,-8 14,-15! 6,-18 0,-17", hair)
    pen.pair.lines("4,-20 3,-27", "10,-19 8,-25", "17,-15 14,-23", tone=showing_on(hair))


def _bun(pen, x, y, radius, tone):
    pen.disc(x, y, radius, tone)
    pen.at(x, y, radius / 7).lines("-4,2 -3,-3 1,-4", "0,2 1,-1 4,-1", tone=showing_on(tone))


def _ribbons(back, tone):
    back.brush("-16,-18 -27,-14 -31,-2 -39,4", 3, 6, tone)
    back.brush("-16,-18 -28,-24 -35,-19 -42,-23", 3, 5, tone)


def _band(pen, tone):
    pen.whole("0,-21 12,-21 21,-18! 21,-11! 12,-14 0,-14", tone)


def _loose_hair(back, tone):
    back.whole("0,-31 17,-27 26,-10 28,14 34,38! 26,34! 25,43! 17,36! 0,30", tone)
    back.pair.lines("24,0 25,18 29,32", "21,16 22,34", tone=showing_on(tone))


def _tassel(pen, y, tone):
    pen.at(0, y).shape("0,0! -6,-4 -12,0 -15,9! -9,5! -8,10! -3,5! 0,9! 3,5! 8,10! 9,5! 15,9! 12,0 6,-4", tone)


# Hair


@HEADGEAR.add
def shaven(pen, _back, _tone):
    pen.lines("8,-22 12,-20 15,-15")


@HEADGEAR.add
def topknot(pen, _back, tone):
    _bun(pen, 0, -37, 7, tone)
    pen.box(-6, -32, 12, 3)
    pen.brush("-14,-35 0,-37 15,-39", 3, 2, PAPER)


@HEADGEAR.add
def tuft(pen, _back, tone):
    pen.shape("-4,-29! -9,-38 -15,-41! -6,-42! -6,-48! 1,-43! 8,-48! 7,-41! 15,-40! 8,-36 4,-29!", tone)
    pen.box(-5, -33, 10, 4)
    pen.poly("-12,-18 -10,-10 -6,-17 -2,-11 1,-17 7,-12 8,-19", tone)


@HEADGEAR.add
def two_buns(pen, _back, tone):
    _bun(pen.pair, 16, -32, 7, tone)
    pen.pair.brush("9,-29 15,-25 21,-23 27,-16", 3, 3, PAPER)


@HEADGEAR.add
def mane(pen, back, tone):
    back.shape("24,8! 29,-4! 25,-8! 29,-20! 22,-21! 21,-34 12,-44! 11,-36! 0,-44 -14,-47! -9,-39! -22,-40 -35,-36! "
               "-26,-31! -35,-24 -42,-12! -32,-15! -35,-4 -34,10! -28,3! -22,14!", tone)
    back.lines("16,-26 14,-33", "4,-31 -4,-40", "-10,-30 -24,-36", "-20,-22 -33,-20", "-24,-10 -30,0",
               tone=showing_on(tone))
    for x in (-10, 0, 10):
        pen.at(x, -20).brush("3,-4 0,2 -4,7", 6, 1, tone)


@HEADGEAR.add
def loose(pen, back, tone):
    _loose_hair(back, tone)
    pen.pair.shape("0,-27! 12,-27 22,-14 23,6 20,24! 17,4 13,-11 0,-19!", tone)
    pen.pair.lines("4,-23 14,-17 20,-2", tone=showing_on(tone))


@HEADGEAR.add
def fillet(pen, back, tone):
    """The loose hair and iron band of a wandering ascetic."""
    loose(pen, back, tone)
    pen.whole("0,-19 12,-19 22,-16! 22,-12! 12,-15 0,-15")
    pen.whole("0,-21 3,-22 4,-28! 8,-22 5,-16 0,-15")


@HEADGEAR.add
def coiffure(pen, back, tone):
    back.whole("0,-33 18,-29 27,-12 26,6 20,16 0,16", tone)
    _bun(pen, -8, -37, 9, tone)
    _bun(pen, 9, -35, 7, tone)
    pen.pair.shape("0,-28! 14,-26 22,-12 19,4! 15,-9 0,-18!", tone)
    pen.lines("12,-28 31,-35", width=2)
    pen.dots("31,-35 31,-29 31,-23 31,-17", 2, PAPER)


# Cloths and caps


@HEADGEAR.add
def headband(pen, back, tone):
    _ribbons(back, tone)
    _bun(pen, 0, -34, 6, INK)
    _band(pen, tone)


@HEADGEAR.add
def knot_cloth(pen, back, tone):
    back.pair.brush("4,-32 16,-33 25,-24 29,-10", 2, 5, tone)
    pen.whole("0,-45 7,-43 9,-36 6,-29! 0,-29", tone)
    pen.lines("-3,-41 -2,-34", "3,-41 2,-34", tone=showing_on(tone))
    pen.box(-7, -32, 14, 3)


@HEADGEAR.add
def kerchief(pen, _back, tone):
    pen.whole("0,-33 14,-30 22,-19 22,-9! 12,-14 0,-16", tone)
    pen.pair.lines("3,-20 12,-19 20,-14", "3,-23 11,-26 17,-24", tone=showing_on(tone))
    pen.brush("0,-22 7,-31 15,-33", 5, 2, PAPER)
    pen.brush("0,-22 -4,-32 -2,-41", 5, 2, PAPER)
    pen.disc(0, -21, 3)


@HEADGEAR.add
def turban(pen, back, tone):
    back.brush("-20,-14 -27,-2 -27,18", 5, 9, tone)
    pen.whole("0,-38 16,-35 25,-24 23,-10! 12,-14 0,-15", tone)
    pen.lines("-22,-14 0,-23 17,-33", "-24,-22 -8,-29 5,-36", "1,-22 12,-21 22,-15", "10,-27 23,-23",
              tone=showing_on(tone))


@HEADGEAR.add
def soft_cap(pen, _back, tone):
    pen.shape("-21,-14! -22,-26 -29,-27 -30,-35 -16,-42 4,-40 17,-31 21,-14!", tone)
    pen.lines("-21,-27 -13,-33 -2,-34", tone=showing_on(tone))
    _band(pen, PAPER)


@HEADGEAR.add
def skullcap(pen, _back, tone):
    pen.whole("0,-35 14,-31 21,-15! 0,-16", tone)
    pen.pair.lines("2,-34 7,-28 9,-20", tone=showing_on(tone))
    pen.disc(0, -37, 3)
    _band(pen, tones.BARS)


@HEADGEAR.add
def square_cap(pen, back, tone):
    back.pair.brush("19,-18 27,-2 28,22", 3, 4, tone)
    pen.whole("0,-42! 17,-39! 21,-12! 11,-15 0,-15", tone)
    pen.pair.lines("0,-40 0,-28", "19,-20 10,-22 0,-22", tone=showing_on(tone))
    pen.pair.disc(21, -15, 3)
    pen.poly("0,-27 4,-22 0,-17 -4,-22")


@HEADGEAR.add
def scholar_cap(pen, back, tone):
    back.pair.brush("18,-20 28,-6 27,14 33,30", 4, 5, tone)
    pen.whole("0,-47! 15,-45! 17,-16! 0,-16", tone)
    pen.pair.lines("5,-44 5,-24", "10,-43 11,-30", tone=showing_on(tone))
    pen.pair.poly("0,-15 2,-25 24,-36 21,-12", PAPER)
    pen.pair.lines("5,-23 21,-31")


def _gauze_cap(pen, tone):
    pen.whole("0,-45 10,-43 14,-34 14,-26! 0,-26", tone)
    pen.whole("0,-32 14,-29 20,-21 21,-11! 12,-15 0,-15", tone)
    pen.lines("-15,-27 0,-31 15,-27", "-19,-17 0,-19 19,-17", tone=showing_on(tone))


@HEADGEAR.add
def clerk_cap(pen, back, tone):
    back.pair.shape("17,-22! 28,-18 34,-4 32,8 27,0 24,-12", tone)
    _gauze_cap(pen, tone)


@HEADGEAR.add
def winged_cap(pen, back, tone):
    back.pair.shape("17,-23! 30,-26 42,-26 42,-20 30,-20 17,-21!", tone)
    _gauze_cap(pen, tone)


@HEADGEAR.add
def officer_cap(pen, back, tone):
    _ribbons(back, PAPER)
    _gauze_cap(pen, tone)
    _band(pen, tones.BARS)
    pen.whole("0,-33! 6,-23 4,-15 0,-14")
    pen.disc(0, -21, 2, INK)


@HEADGEAR.add
def tall_cap(pen, _back, tone):
    pen.whole("0,-48 11,-47! 20,-15! 0,-15", tone)
    pen.brush("16,-20 24,-34 23,-48", 2, 7, tones.HATCH)
    _band(pen, PAPER)


@HEADGEAR.add
def coronet(pen, back, tone):
    back.pair.lines("14,-34 26,-24 28,10")
    back.pair.brush("28,8 28,14 28,22", 2, 5)
    pen.brush("-19,-34 0,-34 19,-34", 3, 3, PAPER)
    pen.whole("0,-46! 5,-41! 11,-44! 10,-27! 0,-26", tone)
    pen.disc(0, -33, 3)


@HEADGEAR.add
def plumed_coronet(pen, back, tone):
    back.pair.brush("5,-36 14,-48 29,-47 38,-32 39,-10", 5, 2, tones.RULED)
    coronet(pen, back, tone)
    _band(pen, tone)
    pen.disc(0, -18, 4)


@HEADGEAR.add
def lotus_crown(pen, _back, tone):
    pen.brush("-22,-32 0,-32 22,-32", 2, 3, PAPER)
    for angle in (48, 24, 0):
        pen.at(0, -27).pair.at(0, 0, angle=angle).whole("0,-20! 5,-11 3,0! 0,0", tone)


@HEADGEAR.add
def hood(pen, back, tone):
    back.whole("0,-33 20,-27 27,-6 30,18 38,38! 0,38", tone)
    pen.whole("0,-44 7,-41 9,-33! 19,-27 24,-12 23,8! 18,-10 10,-15 0,-15", tone)
    pen.pair.lines("4,-27 14,-22 20,-12", "2,-32 9,-32", tone=showing_on(tone))
    pen.whole("0,-27! 5,-21! 0,-15!")


@HEADGEAR.add
def burglar_hood(pen, back, tone):
    back.whole("0,-32 19,-27 26,-6 23,20 12,34 0,36", tone)
    pen.whole("0,-33 16,-28 24,-12 24,12 14,29! 19,10 17,-9 9,-14 0,-11!", tone)
    pen.pair.brush("1,33 8,36 14,43", 3, 5, tone)
    pen.lines("-16,-20 0,-25 16,-20", tone=showing_on(tone))


@HEADGEAR.add
def felt_hat(pen, back, tone):
    back.whole("0,-28 26,-25 38,-14 28,-4 0,-2", tones.HALF)
    pen.whole("0,-40 12,-36 18,-24! 0,-22", tone)
    pen.whole("0,-26 20,-24 38,-15! 20,-17 0,-18", tone)
    _tassel(pen, -43, INK)


@HEADGEAR.add
def straw_hat(pen, _back, tone):
    pen.whole("0,-44! 39,-14! 20,-13 0,-14", tone)
    for x in (5, 15, 26):
        pen.pair.lines([(0, -44), (x, -14)], tone=showing_on(tone))
    pen.lines("-27,-23 0,-21 27,-23", tone=showing_on(tone))


@HEADGEAR.add
def fur_cap(pen, back, tone):
    back.brush("-22,-14 -29,4 -28,26", 7, 11, tones.WIDE_RULED)
    pen.whole("0,-44! 12,-37 19,-22! 0,-22", tone)
    for x, y in ((21, -16), (15, -20), (8, -21), (0, -22)):
        pen.pair.star(x, y, 7, 5, 7)
    pen.whole("0,-25 12,-24 22,-18 12,-17 0,-19", PAPER, PAPER)
    pen.pair.lines("3,-23 4,-20", "11,-22 12,-19", "18,-19 20,-16")


@HEADGEAR.add
def beast_hood(pen, back, tone):
    """The head of a great cat, worn with its fangs over the brow."""
    back.whole("0,-34 22,-27 28,-4 28,20 33,36! 0,36", tone)
    pen.pair.disc(18, -38, 6)
    pen.pair.disc(18, -38, 3, INK)
    pen.whole("0,-41 16,-37 25,-22 24,-4! 17,-14 0,-16")
    pen.pair.poly("7,-16 12,-15 10,-9")
    pen.pair.stamp("....### .###oo# #o##o#. .####..", 10, -28)
    pen.whole("0,-25 4,-25! 0,-20!", INK)
    pen.pair.lines("0,-20 4,-18 8,-20", "0,-38 5,-38", "0,-35 4,-35", "0,-32 5,-32", "0,-38 0,-32")
    for y in (-26, -20, -14):
        pen.pair.brush([(24, y), (21, y), (17, y - 2)], 3, 1)


# Helmets


def _helmet_bowl(pen, back, tone):
    back.whole("0,-24 23,-18 28,4 33,27! 18,30! 0,24", tones.DARK_SCALES if tone == INK else tones.SCALES)
    pen.whole("0,-38 13,-34 21,-24 23,-13! 0,-15", tone)
    pen.pair.lines("2,-37 8,-30 10,-20", tone=showing_on(tone))
    pen.whole("0,-22! 11,-21 24,-18! 24,-11! 10,-15 0,-11!")
    pen.pair.dots("6,-18 12,-18 18,-16")


@HEADGEAR.add
def tasselled_helmet(pen, back, tone):
    _helmet_bowl(pen, back, tone)
    _tassel(pen, -41, PAPER if tone == INK else INK)
    pen.whole("0,-52! 2,-46! 0,-41!")


@HEADGEAR.add
def winged_helmet(pen, back, tone):
    _helmet_bowl(pen, back, tone)
    pen.brush("0,-38 -3,-46 -13,-47 -21,-41", 7, 2)
    pen.pair.shape("20,-6! 19,-18 25,-30 35,-38! 32,-28! 37,-28! 31,-19! 35,-17! 27,-8")
    pen.pair.lines("23,-12 25,-22 31,-30", "24,-12 30,-19")
    pen.disc(0, -24, 4)
    pen.disc(0, -24, 1, INK)


@HEADGEAR.add
def horned_helmet(pen, back, tone):
    _helmet_bowl(pen, back, tone)
    pen.pair.brush("9,-24 22,-31 26,-40 22,-49", 7, 1, PAPER)
    pen.stamp("##.......## #o#######o# #ooooooooo# #o##ooo##o# #oo#ooo#oo# "
              "#oooo#oooo# .#o#####o#. .#o#o#o#o#. ..#######..", 0, -25)


@HEADGEAR.add
def brimmed_helmet(pen, back, tone):
    _helmet_bowl(pen, back, tone)
    pen.whole("0,-23 18,-22 33,-15! 18,-15 0,-16", tone)
    pen.lines("-19,-23 0,-24 19,-23", tone=showing_on(tone))
    pen.box(-1, -50, 2, 12)
    pen.shape("1,-50! 10,-51 21,-46! 10,-45 1,-43!", tones.HALF)


@HEADGEAR.add
def flame_helmet(pen, back, tone):
    back.whole("0,-53! 6,-43! 14,-50! 15,-39! 26,-43! 23,-31! 32,-30! 22,-18! 0,-18", tones.LIGHT)
    _helmet_bowl(pen, back, tone)
    pen.pair.shape("18,-12! 25,-12! 25,8 17,21! 18,4", tone)
    pen.whole("0,-34! 5,-25 0,-20")


@ORNAMENTS.add
def flower(pen):
    pen.shape("-24,-14! -33,-10 -36,-2! -27,-5", INK)
    pen.at(-22, -17).dots([polar(5, 72 * petal) for petal in range(5)], 3.5, PAPER)
    pen.disc(-22, -17, 2, INK)


@ORNAMENTS.add
def earrings(pen):
    pen.pair.disc(22, 14, 3, None)


@ORNAMENTS.add
def lump(pen):
    pen.shape("-17,-20! -21,-29 -16,-36 -9,-33 -6,-26!")
    pen.lines("-17,-30 -15,-33")


@ORNAMENTS.add
def pompon(pen):
    pen.lines("12,-22 20,-34", width=2)
    pen.star(21, -37, 7, 5, 9, tones.LIGHT)

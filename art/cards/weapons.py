"""Weapons and tools. Each points straight up from the fist at the origin; a pole reaches about 105, a blade 75."""

from cards.pen import Shelf
from kit import INK, PAPER, tones

WEAPONS = Shelf()


def _shaft(pen, length, tone=PAPER):
    pen.box(-1.5, -length, 3, length + 60, tone)


def _tassel(pen, y):
    pen.at(0, y).whole("0,0! 4,1 7,8 8,17! 4,12! 3,18! 0,13!", INK)
    pen.at(0, y).box(-3, -2, 6, 3)


def _point(pen, y, length=26):
    pen.at(0, y).whole(f"0,{-length}! 5,-9! 2,0! 0,0")
    pen.at(0, y).lines([(0, 0), (0, -length)])


def _hilt(pen):
    pen.box(-2, -10, 4, 22, INK)
    pen.disc(0, 14, 3)
    pen.whole("0,-13 8,-14! 7,-9 0,-8", INK)


def _chain(pen, links):
    pen.dots(links, 4, PAPER)
    pen.dots(links, 1)


# Pole arms


@WEAPONS.add
def spear(pen):
    _shaft(pen, 80)
    _point(pen, -78)
    _tassel(pen, -76)


@WEAPONS.add
def black_spear(pen):
    _shaft(pen, 80, INK)
    pen.whole("0,-105! 4,-92 6,-80! 2,-82! 2,-74! 0,-74", INK)
    pen.lines("0,-98 0,-82", tone=PAPER)
    pen.dots("0,-72 0,-66", 3, PAPER)


@WEAPONS.add
def lance(pen):
    _shaft(pen, 72, tones.RULED)
    _point(pen, -70, 35)
    pen.shape("2,-68! 10,-66 19,-68! 14,-60! 19,-52! 10,-51 2,-53!", tones.HALF)


@WEAPONS.add
def javelin(pen):
    _shaft(pen, 62, INK)
    _point(pen, -60, 22)
    pen.brush("1,-58 8,-52 7,-44 12,-36", 2, 4, PAPER)


@WEAPONS.add
def snake_spear(pen):
    _shaft(pen, 70, INK)
    pen.brush("0,-68 -3,-75 3,-82 -3,-89 2,-96 0,-106", 8, 2, PAPER)
    _tassel(pen, -66)


@WEAPONS.add
def hook_spear(pen):
    pen.shape("1,-86! 11,-88 17,-80 15,-68! 12,-78 8,-81 1,-79!")
    spear(pen)


@WEAPONS.add
def halberd(pen):
    _shaft(pen, 86, INK)
    pen.pair.lines("0,-78 9,-78", "0,-68 9,-68", width=2)
    pen.pair.shape("15,-90! 8,-82 6,-73 8,-64 15,-56! 12,-66 12,-80")
    _point(pen, -84, 22)
    _tassel(pen, -54)


@WEAPONS.add
def moon_halberd(pen):
    _shaft(pen, 84)
    pen.lines("0,-80 9,-80", "0,-68 9,-68", width=2)
    pen.shape("17,-94! 9,-85 6,-74 9,-63 17,-54! 13,-66 13,-82")
    _point(pen, -82, 24)
    pen.brush("-2,-72 -8,-62 -7,-44", 3, 5, tones.RULED)


@WEAPONS.add
def glaive(pen):
    _shaft(pen, 58, INK)
    pen.shape("-3,-56! -4,-72! -10,-77! -4,-80! -5,-92 -9,-106! 6,-96 13,-78 8,-56!")
    pen.lines("4,-60 8,-78 3,-92")
    pen.brush("0,-58 2,-66 -1,-73 1,-82", 4, 1, tones.HALF)
    pen.whole("0,-58 9,-58! 5,-50 0,-49", INK)


@WEAPONS.add
def pole_sabre(pen):
    _shaft(pen, 52)
    pen.shape("-3,-52! -3,-80 -6,-102! 6,-93 9,-78 5,-52!")
    pen.shape("-3,-52! -3,-80 -6,-102! 0,-88 1,-52!", INK)
    pen.box(-6, -53, 13, 3, INK)
    pen.box(-2, -49, 4, 14, tones.RULED)


@WEAPONS.add
def three_point_blade(pen):
    _shaft(pen, 62, INK)
    pen.whole("0,-106! 4,-92! 10,-99! 7,-82 8,-64! 0,-62")
    pen.lines("0,-98 0,-64")
    pen.whole("0,-65 11,-66! 6,-58 0,-57", INK)


@WEAPONS.add
def trident(pen):
    _shaft(pen, 78, INK)
    pen.pair.brush("0,-72 10,-76 12,-86 11,-100", 5, 1, PAPER)
    _point(pen, -72, 34)
    pen.disc(0, -70, 4)


@WEAPONS.add
def fish_fork(pen):
    _shaft(pen, 72)
    pen.pair.brush("0,-70 7,-76 7,-100", 3, 3)
    pen.pair.poly("7,-105 12,-92 7,-95", INK)
    pen.box(-2, -70, 4, 12, tones.RULED)


@WEAPONS.add
def wolf_tooth_mace(pen):
    _shaft(pen, 64, INK)
    for y in range(-94, -62, 7):
        pen.pair.at(0, y).poly("5,-2 14,0 5,3")
    pen.whole("0,-106! 2,-99! 7,-94 8,-78 6,-63 0,-60", INK)
    pen.pair.dots("3,-90 0,-84 3,-78 0,-72 3,-67", 1, PAPER, PAPER)


@WEAPONS.add
def great_axe(pen):
    _shaft(pen, 92, INK)
    _point(pen, -90, 15)
    pen.poly("0,-84 -11,-78 0,-72")
    pen.shape("0,-85! 7,-87 12,-97! 19,-79 12,-59! 7,-69 0,-71!")
    pen.lines("11,-90 15,-79 11,-66")
    pen.disc(5, -78, 2, INK)


@WEAPONS.add
def monk_spade(pen):
    _shaft(pen, 84, INK)
    pen.whole("0,-88 8,-92 12,-105! 16,-92 10,-82 0,-79")
    pen.pair.dots("6,-75 7,-68", 3, None)
    pen.disc(0, -77, 3)


@WEAPONS.add
def staff(pen):
    pen.box(-2.5, -98, 5, 160)
    pen.box(-3, -99, 6, 12, INK)
    pen.lines("0,-78 1,-66", "-1,-50 0,-34")


@WEAPONS.add
def carrying_pole(pen):
    pen.whole("0,-98 3,-96 4,-40 3,60! 0,60!")
    pen.lines("-3,-70 3,-70", "-3,-40 3,-40", "-3,-88 3,-86 9,-76 9,-62", width=2)
    pen.at(9, -52).whole("0,-10 3,-8 3,-3 8,3 6,10 0,12", tones.LIGHT)


@WEAPONS.add
def spade(pen):
    _shaft(pen, 72)
    pen.whole("0,-103 9,-100 12,-88 11,-72! 0,-70", tones.LIGHT)
    pen.whole("0,-86! 3,-72! 3,-64! 0,-64", INK)


@WEAPONS.add
def great_banner(pen):
    _shaft(pen, 100, INK)
    pen.shape("-16,-97! 18,-97! 17,-70 19,-42! 10,-47! 1,-40! -7,-47! -15,-42! -17,-70", INK)
    pen.disc(1, -73, 14)
    pen.at(1, -73).lines("-8,-6 -8,3", "-4,-9 -4,3! -8,9", "0,5 0,-5! 8,-5! 8,4", "4,-10 4,10", width=2)
    _point(pen, -97, 10)


# Blades and clubs


@WEAPONS.add
def sword(pen):
    pen.whole("0,-80! 3.5,-72! 3.5,-12! 0,-12!")
    pen.lines("0,-72 0,-12")
    _hilt(pen)
    pen.brush("0,16 5,22 4,32", 1, 5)


@WEAPONS.add
def great_sword(pen):
    pen.whole("0,-90! 8,-78! 6,-12! 0,-12!")
    pen.poly("0,-90 -8,-78 -6,-12 0,-12", tones.HALF)
    _hilt(pen.at(0, 0, wide=1.5))


@WEAPONS.add
def sabre(pen):
    pen.shape("-3,-12! -3,-48 -9,-78! 3,-66 6,-46 4,-12!")
    pen.lines("0,-14 0,-46 -3,-64")
    _hilt(pen)


@WEAPONS.add
def ringed_sabre(pen):
    pen.dots("-6,-26 -6,-36 -7,-46 -8,-56", 3, None)
    pen.shape("-4,-12! -4,-44 -8,-68! -2,-68! -3,-80! 10,-66 10,-44 5,-12!")
    pen.shape("-4,-12! -4,-44 -8,-68! -2,-68! 2,-44 0,-12!", INK)
    _hilt(pen)


@WEAPONS.add
def headsman_sword(pen):
    pen.shape("-4,-12! -5,-50 -7,-80! 13,-70! 9,-40 6,-12!")
    pen.lines("4,-16 6,-42 9,-68")
    pen.disc(-1, -70, 2, INK)
    _hilt(pen)
    pen.brush("0,16 -8,22 -6,34", 3, 7, tones.HALF)


@WEAPONS.add
def hook_sword(pen):
    pen.brush("0,-12 0,-40 0,-66 5,-75 12,-71 12,-61", 7, 3, PAPER)
    _hilt(pen)


@WEAPONS.add
def knife(pen):
    pen.shape("-3,-9! -3,-30 -4,-46! 4,-33 5,-9!")
    pen.lines("2,-12 1,-32")
    pen.box(-2.5, -10, 5, 22, INK)


@WEAPONS.add
def cleaver(pen):
    pen.shape("-3,-12! -3,-48! 17,-48! 19,-30 17,-12!")
    pen.box(-3, -48, 5, 36, INK)
    pen.disc(7, -42, 2)
    pen.box(-2.5, -12, 5, 24, INK)


@WEAPONS.add
def spike(pen):
    pen.box(-1, -36, 2, 60, INK)
    _point(pen, -34, 20)
    pen.poly("0,-30 7,-22 0,-26", INK)


@WEAPONS.add
def axe(pen):
    pen.box(-2, -62, 4, 78, INK)
    pen.shape("-5,-57! 4,-58 11,-68! 18,-49 11,-29! 4,-40 -5,-42!")
    pen.shape("-5,-57! 4,-58 8,-61! 12,-49 8,-36! 4,-40 -5,-42!", tones.LIGHT)


@WEAPONS.add
def steel_whip(pen):
    for joint in range(8):
        half = 4 - joint / 4
        outline = f"0,0! {half + 1},0! {half - 1},-4 {half},-8! 0,-8!"
        pen.at(0, -13 - 8 * joint).whole(outline, INK if joint % 2 else PAPER)
    _hilt(pen)


@WEAPONS.add
def cudgel(pen):
    pen.box(-3, -66, 6, 84)
    for y in (-66, -56, -46):
        pen.box(-4, y, 8, 5, INK)
    pen.lines("0,-36 1,-26", "-1,-22 -1,-14")


@WEAPONS.add
def melon_hammer(pen):
    pen.box(-2, -46, 4, 62, INK)
    pen.whole("0,-68 10,-65 14,-55 10,-45 0,-42", INK)
    pen.pair.lines("2,-66 4,-55 2,-44", "6,-65 10,-55 6,-45", tone=PAPER)


@WEAPONS.add
def chain(pen):
    _chain(pen, "0,-11 2,-18 5,-25 8,-32 9,-39 9,-46 7,-53 3,-59 -2,-64 0,11 -3,18 -9,23 -16,26 -23,27 -30,26")


@WEAPONS.add
def meteor_hammer(pen):
    _chain(pen, "0,-11 2,-18 4,-25 5,-32 5,-39 4,-46 0,11 -3,18")
    pen.star(3, -59, 14, 8, 9)
    pen.disc(3, -59, 8, INK)
    pen.lines("-1,-60 0,-63 3,-64", tone=PAPER)


@WEAPONS.add
def bow(pen):
    pen.lines("-12,-66 -12,60")
    for end in (pen, pen.at(0, 0, angle=180, wide=-1)):
        end.brush("0,0 5,-20 2,-40 -10,-58 -12,-68 -7,-74", 5, 3)


@WEAPONS.add
def crossbow(pen):
    pen.pair.lines("20,-36 0,-20")
    pen.box(-2.5, -48, 5, 62)
    pen.pair.brush("0,-44 11,-43 20,-36", 4, 2)
    _point(pen, -46, 12)


@WEAPONS.add
def shield(pen):
    pen.disc(0, -4, 23, tones.WEAVE)
    pen.disc(0, -4, 14)
    pen.star(0, -4, 13, 6, 8, INK)
    pen.disc(0, -4, 4)


@WEAPONS.add
def cannon(pen):
    pen.whole("0,-72! 11,-72! 8,-64! 9,-30 12,-14 7,-6 0,-5", INK)
    for y in (-62, -46, -28):
        pen.box(-10, y, 20, 3)
    pen.star(0, -87, 14, 6, 7, tones.LIGHT)


# The tools of a trade


@WEAPONS.add
def command_flag(pen):
    pen.shape("0,-80! 11,-77 23,-78! 20,-62 23,-46! 11,-45 0,-48!")
    pen.at(11, -62).lines("-7,-2 0,-10! 8,-2", "-2,-3 2,-3", "-5,1 5,1! 1,6", "-2,4 2,9", width=2)
    pen.box(-1.5, -82, 3, 98, INK)
    _point(pen, -82, 10)


@WEAPONS.add
def feather_fan(pen):
    pen.box(-1.5, -16, 3, 30, INK)
    for angle in (30, 15, 0):
        feather = pen.at(0, -12).pair.at(0, 0, 1 - angle / 200, angle)
        feather.whole("0,-44 4,-39 5,-26 1,0! 0,0")
        feather.whole("0,-44 4,-39 4,-35! 0,-37", INK)
    pen.disc(0, -14, 4, INK)


@WEAPONS.add
def folding_fan(pen):
    for rib in range(-3, 4):
        pen.at(0, -4, angle=15 * rib).poly("0,0 -4.5,-36 4.5,-36", PAPER if rib % 2 else INK)


@WEAPONS.add
def writing_brush(pen):
    pen.box(-1.5, -38, 3, 58)
    pen.shape("-3,-38! -5,-46 2,-62! 5,-46 3,-38!", INK)


@WEAPONS.add
def scroll(pen):
    pen.box(-11, -38, 22, 40)
    for x in (-6, 0, 6):
        pen.at(x, 0).lines("-1,-33 1,-31! -1,-29! 1,-26", "0,-23 0,-20", "-1,-17 1,-14")
    pen.box(-13, -41, 26, 3, INK)


@WEAPONS.add
def abacus(pen):
    pen.box(-18, -38, 36, 30, INK)
    pen.box(-16, -36, 32, 26)
    pen.lines("-16,-28 16,-28", width=2)
    for rod, x in enumerate(range(-12, 13, 6)):
        pen.lines([(x, -36), (x, -10)])
        for y in (-34 + rod % 2 * 2, -25 + rod % 3 * 2, -17, -13):
            pen.box(x - 2, y, 4, 1.5, INK)


@WEAPONS.add
def needle(pen):
    pen.brush("0,0 0,-20 0,-44", 3, 1)
    pen.star(0, -48, 7, 1.5, 4)


@WEAPONS.add
def gourd(pen):
    pen.whole("0,-42 3,-42! 3,-38! 8,-33 4,-25! 13,-16 9,-6 0,-4", tones.LIGHT)
    pen.brush("-5,-25 5,-25 12,-28 16,-20", 3, 2)


@WEAPONS.add
def hoe(pen):
    pen.box(-1.5, -64, 3, 80)
    pen.shape("-4,-66! 10,-66 19,-54! 12,-50! 7,-58 -4,-59!", INK)
    pen.pair.shape("0,-40! 5,-34 9,-22! 2,-28", tones.HALF)


@WEAPONS.add
def seal(pen):
    pen.shape("-7,-28! -9,-38 -3,-44 3,-40 8,-36 7,-28!", tones.HALF)
    pen.box(-11, -29, 22, 21, INK)
    pen.box(-9, -27, 18, 17, None, PAPER)
    pen.pair.lines("0,-25 0,-13", "0,-13 6,-13! 6,-21", tone=PAPER)


@WEAPONS.add
def flute(pen):
    pen.box(-2, -62, 4, 84, INK)
    pen.dots("0,-54 0,-40 0,-33 0,-26 0,-19", 1, PAPER, PAPER)
    pen.brush("3,-58 9,-52 9,-38", 1, 4)


@WEAPONS.add
def ruler(pen):
    pen.box(-3, -66, 7, 84)
    for y in range(-62, -10, 5):
        pen.lines([(-3, y), (y % 2 * 2, y)])


@WEAPONS.add
def pebble(pen):
    pen.shape("-5,-22 -1,-28 5,-26 6,-20 0,-17", tones.LIGHT)
    pen.lines("-3,-14 -3,-10", "3,-14 3,-10")


@WEAPONS.add
def charm(pen):
    pen.shape("-6,-4! -7,-24 -4,-44! 9,-42! 6,-24 6,-4!")
    pen.lines("-1,-39 6,-38! 0,-34! 4,-31! -3,-28! 3,-25! -3,-21! 2,-18! 0,-11")


@WEAPONS.add
def wine_bowl(pen):
    pen.whole("0,-22 16,-23! 12,-13 5,-8! 0,-8!", INK)
    pen.whole("0,-26 16,-23 0,-19")


@WEAPONS.add
def bun(pen):
    pen.whole("0,-26! 4,-23 12,-17 11,-9 0,-7")
    pen.pair.lines("0,-25 3,-17", "1,-25 8,-18", "4,-30 6,-34 4,-38 6,-42")


@WEAPONS.add
def grapnel(pen):
    pen.lines("0,20 0,-10 4,-28 2,-44", width=2)
    pen.at(2, -44).pair.brush("0,-16 8,-20 13,-13 10,-4", 4, 1)
    pen.at(2, -44).brush("0,0 0,-12 0,-26", 4, 2)


@WEAPONS.add
def rooster(pen):
    pen.brush("6,-18 16,-34 22,-26 21,-14", 7, 2)
    pen.star(-8, -42, 6, 3, 6, INK)
    pen.shape("-12,-39 -6,-40 -2,-27 11,-23 8,-10 -6,-9 -12,-20 -12,-32! -17,-35!")
    pen.lines("-5,-21 0,-15 7,-19")
    pen.dots("-9,-36", 1)


@WEAPONS.add
def lasso(pen):
    pen.brush("0,30 0,-10 2,-30 -10,-52 -6,-74 9,-76 14,-54 2,-30", 4, 4, tones.HATCH)
    pen.disc(2, -30, 3, INK)


@WEAPONS.add
def fist(_pen):
    """The bare hand."""

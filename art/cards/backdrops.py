"""What a hero stands before. The origin is the middle of the top edge; the shoulders hide all below about 105."""

from cards.pen import Shelf, polar
from kit import INK, PAPER, tones

BACKDROPS = Shelf()


def _sky(pen, tone):
    pen.box(-60, 0, 120, 160, tone, None)


@BACKDROPS.add
def sun(pen):
    pen.disc(-6, 54, 47, tones.LIGHT)


@BACKDROPS.add
def rays(pen):
    for bearing in range(0, 360, 20):
        pen.at(-6, 60).poly([(0, 0), polar(130, bearing), polar(130, bearing + 8)], tones.QUARTER, None)


@BACKDROPS.add
def night(pen):
    _sky(pen, INK)
    pen.disc(-41, 18, 10, PAPER, None)
    pen.disc(-36, 15, 9, INK, None)
    for x, y in ((-50, 50), (-44, 84), (22, 10), (50, 30), (30, 70), (52, 88), (-16, 6)):
        pen.stamp(".o. ooo .o.", x, y)


@BACKDROPS.add
def rain(pen):
    for drop in range(70):
        pen.at(drop * 37 % 124 - 60, drop * 23 % 118).lines("0,0 -3,9")


@BACKDROPS.add
def snow(pen):
    _sky(pen, tones.DARK)
    for flake in range(60):
        pen.disc(flake * 37 % 118 - 58, flake * 23 % 127, 1 + flake % 2, PAPER, PAPER)


@BACKDROPS.add
def clouds(pen):
    _sky(pen, tones.SPECKS)
    for x, y, wide in ((-40, 20, 1), (40, 48, -1), (-46, 80, 1), (30, 12, -1)):
        cloud = pen.at(x, y, wide=wide)
        cloud.shape("-18,5 -17,-3 -10,-4! -4,-11 5,-8 7,-3! 14,-2 17,3! 30,5! 10,8")
        cloud.lines("-10,-4 -6,1 -10,3 -12,0", "7,-3 3,2 -1,-1 1,-4")


@BACKDROPS.add
def waves(pen):
    for row, y in enumerate(range(62, 140, 11)):
        for x in range(-60 + row % 2 * 12, 72, 24):
            for radius in (13, 9, 5):
                pen.disc(x, y + 10, radius)


@BACKDROPS.add
def reeds(pen):
    pen.box(-60, 84, 120, 70, tones.RIPPLES, None)
    for x, y in ((-52, 30), (-44, 12), (-37, 48), (30, 26), (50, 50)):
        reed = pen.at(x, y)
        reed.lines("-3,110 -2,40 2,8")
        reed.brush("1,14 3,5 9,-2", 5, 1, tones.HALF, None)
        reed.brush("-2,48 -7,34 -13,30", 3, 1)


@BACKDROPS.add
def flames(pen):
    for x, y in ((-34, 4), (34, 8), (0, -6), (-52, 40), (52, 44)):
        for scale, tone in ((1, tones.QUARTER), (0.6, PAPER)):
            tongue = pen.at(x, y + 90, scale)
            tongue.shape("-16,30! -18,-24 -12,-52! -7,-42! -6,-66 4,-90! 5,-68 11,-50! 16,-60! 18,-24 16,30!", tone)


@BACKDROPS.add
def lightning(pen):
    _sky(pen, tones.DARK_HATCH)
    pen.pair.poly("30,0 44,0 38,22 52,20 44,52 54,50 42,98 45,60 35,62 41,30 29,33", PAPER)


@BACKDROPS.add
def wind(pen):
    for y in (14, 44, 76):
        pen.at(0, y).lines("-60,12 -44,10 -34,2 -38,-6 -46,-4 -44,2", "-60,16 -30,13 20,2 60,6", "10,9 36,7 60,11")


@BACKDROPS.add
def peaks(pen):
    for x, y in ((-40, 14), (38, 28), (-56, 54), (54, 62)):
        peak = pen.at(x, y)
        peak.shape("-26,100! -16,34 -9,22! -6,6 1,0 7,10 10,28! 16,36 26,100!")
        peak.shape("1,0! 7,10 10,28! 16,36 26,100! 8,100! 2,40 4,20", tones.HATCH, None)


@BACKDROPS.add
def geese(pen):
    pen.box(-60, 88, 120, 60, tones.WIDE_RULED, None)
    for x, y in ((-48, 12), (-36, 22), (-50, 34), (-44, 58), (24, 10), (50, 22)):
        pen.stamp("##.......## .###...###. ...##.##... ....###.... .....#.....", x, y)


@BACKDROPS.add
def pines(pen):
    pen.brush("-54,130 -49,70 -53,36 -44,6", 10, 5, tones.HALF)
    for x, y in ((-46, 14), (-28, 12), (-52, 40), (-38, 54), (34, 16), (52, 34)):
        for bearing in range(-80, 81, 20):
            pen.at(x, y, wide=1.3).lines([(0, 0), polar(10, bearing)])


@BACKDROPS.add
def bamboo(pen):
    for x in (-51, -40, 50):
        for y in range(x % 13 - 20, 130, 22):
            pen.box(x - 2, y, 4, 20, tones.LIGHT)
    for x, y in ((-44, 12), (-48, 58), (40, 14)):
        for angle in (-50, 0, 55):
            pen.at(x, y, angle=angle).whole("0,0! 2,7 0,18!", INK)


@BACKDROPS.add
def willow(pen):
    for x, length in ((-54, 92), (-46, 64), (-37, 78), (-27, 26), (22, 30), (33, 58), (52, 84)):
        pen.lines([(x, 0), (x, length)])
        for y in range(4 + x % 5, length, 8):
            pen.at(x, y).lines("-3,4 0,0! 3,6")


@BACKDROPS.add
def blossom(pen):
    pen.brush("-60,70 -47,48 -46,24 -26,8 10,4", 5, 1)
    pen.brush("60,40 44,24 28,18", 3, 1)
    for x, y in ((-50, 40), (-41, 56), (-49, 18), (-33, 14), (-19, 7), (30, 16), (50, 26), (-50, 84)):
        pen.at(x, y).dots([polar(3, 72 * petal) for petal in range(5)], 2, PAPER)
        pen.disc(x, y, 1, INK)


@BACKDROPS.add
def rampart(pen):
    pen.box(-60, 62, 120, 100, tones.ASHLAR)
    for x in range(-58, 60, 22):
        pen.box(x, 50, 13, 12, tones.LIGHT)


@BACKDROPS.add
def bars(pen):
    for x in range(-54, 60, 13):
        pen.box(x, -2, 4, 160, tones.LIGHT)
    pen.box(-60, 22, 120, 5, tones.HALF)


@BACKDROPS.add
def window(pen):
    _sky(pen, tones.WIDE_GRID)
    pen.disc(-4, 58, 54, INK)
    pen.disc(-4, 58, 52)


@BACKDROPS.add
def tavern(pen):
    pen.box(-60, -1, 120, 9, tones.SCALES)
    for x, y in ((-45, 26), (46, 22)):
        lantern = pen.at(x, y)
        lantern.lines("0,-18 0,22")
        lantern.box(-4, -12, 8, 24, INK)
        lantern.whole("0,-10 8,-7 10,0 8,7 0,10")
        lantern.pair.lines("2,-10 4,0 2,10")
    pen.at(-48, 88).whole("0,-16! 7,-16! 6,-11! 13,-2 10,20! 0,20!", tones.HALF)


@BACKDROPS.add
def camp(pen):
    for x, y in ((-54, 8), (-46, 44), (28, 6)):
        pen.lines([(x, y - 3), (x, 130)])
        pen.at(x, y).shape("0,0! 12,5 26,6! 14,15 0,22!", tones.QUARTER)
    for x in range(-56, 60, 8):
        pen.at(x, 86).whole("0,0! 4,7! 4,70! 0,70!")

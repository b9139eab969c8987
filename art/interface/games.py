"""The pieces of the arcade, the casino and the card album."""

from kit import INK, PAPER, Canvas, picture, register, tones


def _arrow_up():
    c = Canvas(28, 28)
    c.poly([(14, 2), (25, 14), (18, 14), (18, 25), (10, 25), (10, 14), (3, 14)], INK)
    return c


for _quarters, _name in enumerate("uldr"):
    register(f"png/{_name}.png", lambda _, quarters=_quarters: _arrow_up().turned(quarters), (28, 28))


@picture("png/ctr.png", (96, 96))
def dance_mat(c):
    for at in (0, 31, 62, 93):
        c.fill(at, 0, 2, 95)
        c.fill(0, at, 95, 2)
    for x, y in ((4, 4), (66, 4), (4, 66), (66, 66)):
        c.fill(x, y, 25, 25, tones.LATTICE)
    for x in (39, 50):
        c.ellipse(x, 38, 7, 12, INK)
        c.ellipse(x + 1, 52, 5, 6, INK)


@picture("png/bd.png", (56, 110))
def throwing_board(c):
    """A board on a post, with a hoop and a net for the shot."""
    c.rect(40, 20, 6, 88, tones.BARS)
    c.rect(30, 105, 26, 5, INK)
    c.line((42, 60), (30, 36), width=2)
    c.rect(22, 0, 10, 44, tones.HATCH)
    c.poly([(1, 33), (20, 33), (16, 52), (5, 52)], tones.LATTICE)
    c.rect(0, 31, 24, 3, INK)


@picture("mini/0.png", (32, 32))
def ingot(c):
    c.ellipse(9, 7, 14, 14, tones.LIGHT)
    c.poly([(0, 10), (8, 16), (23, 16), (31, 10), (27, 23), (21, 27), (10, 27), (4, 23)], INK)
    c.curve((6, 18), (15, 21), (25, 18), tone=PAPER)


@picture("mini/1.png", (32, 32))
def coin(c):
    c.disc(16, 16, 14, INK)
    c.disc(16, 16, 11, PAPER)
    c.rect(12, 12, 9, 9, INK)
    c.fill(14, 14, 5, 5, PAPER)
    for x, y in ((15, 7), (15, 23), (7, 15), (23, 15)):
        c.fill(x, y, 3, 3)


@picture("mini/2.png", (32, 32))
def gourd(c):
    c.rect(14, 0, 5, 4, INK)
    c.disc(16, 9, 6, INK)
    c.disc(16, 22, 9, INK)
    c.hline(10, 14, 13, PAPER)
    c.arc(10, 17, 12, 12, 120, 210, PAPER, 2)
    c.curve((21, 14), (27, 13), (29, 20), width=2)


@picture("mini/3.png", (32, 32))
def peach(c):
    c.blob([(17, 2), (24, 9), (28, 17), (23, 26), (9, 26), (4, 17), (9, 8)], tones.LIGHT)
    c.curve((17, 3), (19, 14), (16, 25))
    for side in (-1, 1):
        c.blob([(16, 28), (16 + 7 * side, 24), (16 + 14 * side, 27), (16 + 7 * side, 31)], INK)


@picture("mini/4.png", (32, 32))
def carp(c):
    c.poly([(22, 16), (31, 7), (28, 16), (31, 25)], INK)
    c.poly([(9, 9), (16, 3), (19, 12)], INK)
    c.poly([(11, 22), (15, 28), (17, 21)], INK)
    c.blob([(0, 16), (9, 8), (24, 16), (9, 24)], tones.SCALES)
    c.blob([(0, 16), (7, 10), (9, 16), (7, 22)])
    c.fill(4, 14, 2, 2)


_PIPS = ("4", "26", "246", "0268", "02468", "023568")


def _die(places):
    def draw(c):
        c.rect(0, 0, 32, 32, INK, radius=6)
        c.rect(2, 2, 28, 28, PAPER, None, radius=4)
        radius = 5 if len(places) == 1 else 2
        for place in map(int, places):
            c.ellipse(7 + place % 3 * 8 - radius, 7 + place // 3 * 8 - radius, 2 * radius + 2, 2 * radius + 2, INK)

    return draw


def _card_frame(border, studs):
    def draw(c):
        c.rect(0, 0, 52, 63, border, radius=3)
        c.rect(4, 4, 44, 55)
        for stud in range(studs):
            c.stamp("..#.. .###. ##### .###. ..#..", 40, 7 + 7 * stud)

    return draw


for _face, _places in enumerate(_PIPS):
    register(f"mini/{13 + _face}.png", _die(_places), (32, 32))
for _number, _border, _studs in ((10, PAPER, 0), (11, INK, 3), (12, tones.HALF, 1)):
    register(f"mini/{_number}.png", _card_frame(_border, _studs), (52, 63))

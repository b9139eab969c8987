"""Faces and beards. The origin is between the eyes; the brow is at -16, the mouth at 18 and the chin near 28."""

from cards.pen import Shelf, polar, showing_on
from kit import INK, PAPER, tones

#: The right half of each outline.
FACES = {
    "oval": "0,-27 13,-23 19,-11 19,4 16,17 8,26 0,28",
    "square": "0,-27 14,-23 19,-11 20,5 19,20 10,27 0,28",
    "round": "0,-27 14,-23 19,-11 22,6 21,18 12,27 0,29",
    "long": "0,-27 13,-23 18,-11 18,6 15,22 8,31 0,33",
    "gaunt": "0,-27 13,-23 19,-11 19,5 14,14 11,23 5,29 0,30",
    "fine": "0,-27 13,-23 19,-11 18,3 14,16 6,25 0,27",
    "heavy": "0,-28 14,-24 20,-11 21,2 25,15 22,26 11,32 0,33",
}

#: The eye on the right of the picture.
EYES = {
    "calm": "..######... .#########. ##oo###oo## .ooo###oo#. ..#oo#oo#.. ...#####...",
    "keen": "......##### ..########. .##o###oo#. ##oo###o#.. ..#ooooo#.. ...#####...",
    "fierce": "........### .....#####. ..#####oo#. ###o###oo#. .#ooo#oo#.. ..######...",
    "glaring": "...#####... .##ooooo##. ##ooooooo## #ooo###ooo# #ooo###ooo# .#oo###oo#. ..#ooooo#.. ...#####...",
    "phoenix": "..........### ....#######.. .########.... ##oo###o#.... ...#####.....",
    "smiling": "...#####... .#########. ##.......## #.........#",
    "weary": "..######... ........... ########### .#oo###oo## ..#o###o#.. ........... ...#####...",
    "sly": ".########.. ########### #ooooo###o# .#oooo###.. ..######...",
    "pale": "..#######.. .#########. ##o#ooo#o## #oo#o#o#oo# .#o#ooo#o#. ..#######..",
    "beady": "..####.. .######. #oo##oo# .#o##o#. ..####..",
    "lovely": "..........#. ...#######.# .##########. ##oo##o#o##. .ooo####o#.. ..oo####o... ....####....",
    "shut": "#.........# ##.......## .#########. ...#####...",
}
SIDELONG_EYES = {"sly"}

#: The stroke of the right brow, with its first and last widths.
BROWS = {
    "level": ("4,-6 10,-8 16,-7", 2.5, 1),
    "sword": ("3,-5 10,-8 18,-11", 3.5, 1),
    "bushy": ("3,-6 10,-9 17,-8", 3, 4.5),
    "angry": ("2,-4 9,-8 17,-13", 2, 5),
    "arched": ("4,-7 10,-10 16,-7", 1.5, 1),
    "sad": ("3,-10 9,-8 17,-4", 3, 1),
    "hooked": ("3,-5 11,-11 18,-6", 3.5, 1),
    "tufted": ("4,-8 7,-9 10,-10", 3, 4),
}

NOSES = {
    "straight": ("2,-2 2,4 4,10 1,12 -1,12", "-3,9 -4,11 -3,12"),
    "broad": ("3,1 3,6 6,9 6,12 3,12 0,13 -3,12 -6,12 -6,9 -4,7",),
    "hooked": ("1,-3 4,3 6,9 3,14! -1,12 -3,11",),
    "snub": ("-4,11 -5,8 -2,7 1,4 4,6 6,9 4,11", "-2,11 -1,10", "2,10 3,11"),
    "small": ("2,6 3,10! 0,11",),
}

MOUTHS, BEARDS, FACE_MARKS = Shelf(), Shelf(), Shelf()


def draw_ears(pen, skin):
    pen.pair.shape("18,-1 22,-4 25,-1 24,7 21,12 18,10", skin)
    pen.pair.lines("21,0 23,1 21,7")


@MOUTHS.add
def firm(pen):
    pen.pair.brush("0,18 3,18 6,18", 2, 1)
    pen.lines("-2,22 2,22")


@MOUTHS.add
def grim(pen):
    pen.pair.brush("0,17 4,18 7,20", 2, 1)
    pen.lines("-3,22 0,21 3,22")


@MOUTHS.add
def smile(pen):
    pen.pair.brush("0,19 4,18.5 8,16", 2, 1)
    pen.lines("-2,23 2,23")


@MOUTHS.add
def smirk(pen):
    pen.brush("-5,19 2,19 8,16", 1, 2)
    pen.lines("8,14 10,17", "-1,22 3,22")


@MOUTHS.add
def grin(pen):
    pen.whole("0,17 9,15! 6,22 0,24", INK)
    pen.whole("0,18 7,17! 5,19 0,20", PAPER, PAPER)


@MOUTHS.add
def snarl(pen):
    pen.whole("0,16 7,16 9,21 6,22 0,21")
    pen.lines("-8,19 8,19", "-4,16 -4,21", "0,16 0,21", "4,16 4,21")


@MOUTHS.add
def roar(pen):
    pen.whole("0,15 6,16 8,21 5,26 0,26", INK)
    pen.box(-4, 16.5, 8, 1, PAPER, PAPER)
    pen.whole("0,22 3,24! 0,24", PAPER, PAPER)


@MOUTHS.add
def bucktooth(pen):
    pen.lines("-7,16 0,18 7,16", width=2)
    pen.pair.box(0, 18, 3, 4)


@MOUTHS.add
def lips(pen):
    pen.whole("0,17! 2,16 5,18! 2,20 0,20.5", INK)
    pen.lines("-2,18 2,18", tone=PAPER)


@BEARDS.add
def stubble(pen, _hair):
    pen.pair.dots("17,11 15,14 17,16 13,17 14,20 11,22 12,25 9,24 7,26 4,25 2,27 0,25 3,15 6,14 9,15 10,19")


@BEARDS.add
def moustache(pen, hair):
    pen.pair.brush("2,14.5 7,15 11,20", 3, 1, hair)


@BEARDS.add
def handlebar(pen, hair):
    pen.pair.brush("2,14.5 8,16 14,14 16,9", 4, 1, hair)


@BEARDS.add
def drooping(pen, hair):
    pen.pair.brush("2,14.5 8,16 11,24 11,36", 3.5, 1, hair)


@BEARDS.add
def whiskers(pen, _hair):
    pen.pair.lines("4,14 12,13 21,15", "5,15 12,17 18,22")
    pen.lines("0,27 1,35", "-2,27 -3,33")


@BEARDS.add
def goatee(pen, hair):
    moustache(pen, hair)
    pen.whole("0,24 5,25! 4,32 0,39!", hair)


@BEARDS.add
def wisps(pen, hair):
    pen.pair.brush("18,10 18,24 14,42", 3.5, 1, hair)
    pen.pair.brush("2,14.5 7,16 10,26", 2.5, 1, hair)
    pen.brush("0,25 0,36 2,52", 7, 1, hair)


def _full_beard(pen, hair, rim):
    """A beard from ear to ear, open round the mouth; `rim` is its outer edge from the right ear to the axis."""
    pen.whole(f"0,24 7,23 11,17! 16,12 19,2! {rim}", hair)
    pen.pair.brush("2,14 7,14.5 12,19", 3, 3, hair)


@BEARDS.add
def cropped(pen, hair):
    _full_beard(pen, hair, "22,4! 22,18 14,30 0,35")
    pen.pair.lines("4,28 4,31", "10,25 10,28", "16,19 16,22", tone=showing_on(hair))


@BEARDS.add
def flowing(pen, hair):
    _full_beard(pen, hair, "21,4! 21,22 16,42 9,60 0,76!")
    pen.pair.lines("3,29 3,46 1,64", "9,27 9,40 6,54", "16,20 15,32 12,42", tone=showing_on(hair))


@BEARDS.add
def forked(pen, hair):
    _full_beard(pen, hair, "21,4! 21,22 17,36 13,50! 5,42 0,34!")
    pen.pair.lines("5,28 8,36 11,42", "14,23 14,34", tone=showing_on(hair))


@BEARDS.add
def bristling(pen, hair):
    _full_beard(pen, hair, "23,4! 31,7! 25,12! 33,18! 25,20! 30,29! 21,27! 23,38! 14,33! 13,43! 6,36! 0,45!")
    for bearing in (112, 132, 152, 170):
        pen.at(0, 8).pair.lines([polar(20, bearing), polar(25, bearing)], tone=showing_on(hair))


@BEARDS.add
def curly(pen, hair):
    _full_beard(pen, hair, "22,4! 23,20 14,33 0,37")
    for x, y in ((22, 12), (21, 21), (16, 28), (9, 33), (0, 35)):
        pen.pair.disc(x, y, 4.5, hair)
        pen.pair.at(x, y).lines("2,0 0,2 -2,0 0,-2 0,0", tone=showing_on(hair))


@BEARDS.add
def chops(pen, hair):
    pen.pair.poly("18,-2 23,4 28,6 24,10 29,15 23,17 25,24 18,21 13,22 13,15 17,10", hair)


@FACE_MARKS.add
def brand(pen):
    """The characters pricked into a convict's cheek."""
    pen.stamp("#####. ..#... #####. .#.#.. #####. ...... .###.. #.#.#.", -13, 10)


@FACE_MARKS.add
def birthmark(pen):
    pen.shape("-18,-12 -9,-14 -4,-8 -4,4 -8,13 -16,14 -19,3", tones.HALF, None)


@FACE_MARKS.add
def incense_scars(pen):
    pen.dots("-5,-22 0,-23 5,-22 -5,-18 0,-19 5,-18", 1)


@FACE_MARKS.add
def mole(pen):
    pen.disc(-14, 9, 2, INK)
    pen.lines("-14,9 -19,14", "-14,9 -15,16")


@FACE_MARKS.add
def scar(pen):
    pen.lines("-16,4 -12,10 -9,17", "-16,8 -12,6", "-14,12 -10,10", "-12,16 -8,14")


@FACE_MARKS.add
def pocks(pen):
    pen.dots("-14,7 -9,9 -13,13 -11,19 13,7 10,11 15,12 12,18 -6,-12 5,-13", 1, PAPER)


@FACE_MARKS.add
def wrinkles(pen):
    pen.lines("-8,-13 0,-14 8,-13", "-4,-11 4,-11")
    pen.pair.lines("6,10 10,14 11,19", "8,5 12,6 15,4")


@FACE_MARKS.add
def frown(pen):
    pen.pair.lines("1,-7 2,-13", "7,9 11,13 12,17")


@FACE_MARKS.add
def third_eye(pen):
    pen.stamp("..#.. .#o#. #ooo# #o#o# #o#o# #ooo# .#o#. ..#..", 0, -10)


@FACE_MARKS.add
def rouge(pen):
    pen.pair.lines("10,8 9,11", "13,8 12,11", "16,7 15,10")
    pen.stamp(".#. ### .#.", 0, -11)

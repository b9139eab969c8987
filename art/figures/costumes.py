"""The costumes that a hero can wear in place of his own looks."""

from figures import faces, hair, hats, props, weapons
from figures.heroes import BOY, FLOWING_HAIR, GIRL
from figures.parts import Layer, piece, twin
from figures.walking import IN_FUR, IN_GOWN, IN_TUNIC, all_round, register_walker, turning, views
from kit import INK, PAPER, Tone
from kit.tones import LIGHT

_STRIPES = Tone("###..###", "........", "........")


def _ears(x, y, grid):
    return piece(Layer.HAIR, x, y, grid).both_sides()


def _tail(x, y, grid):
    """A tail, drawn as it trails behind a figure that walks to the left."""
    tail = piece(Layer.BEHIND, x, y, grid)
    return views(tail.moved(15 - x, 0).on(Layer.OVER_BODY), tail, tail, tail.moved(0, -1))


def _animal(ears, face, tail, fur=PAPER):
    return (IN_FUR + all_round(_ANIMAL_HEAD + ears) + turning(face) + tail)(fur)


_ANIMAL_HEAD = twin(Layer.HEAD, 5, """
    .....#####
    ...##+++++
    ..#+++++++
    .#++++++++
    .#++++++++
    #+++++++++
    #+++++++++
    #+++++++++
    #+++++++++
    #+++++++++
    #+++++++++
    .#++++++++
    ..##++++++
    ....##====
""")

_POINTED_EARS = _ears(6, 1, """
    .##....
    .#+#...
    .#=+#..
    #+==+##
    #+==+++
    #++++++
    #++++++
    .#+++++
""")
_TALL_EARS = _ears(5, 0, """
    .##.....
    .####...
    .#####..
    #+####+#
    #+++##+#
    #+#+++++
    #+##++++
    .#++++++
    .#++++++
""")
_ROUND_EARS = _ears(6, 2, """
    .####.
    #++++#
    #+==++
    #+=+++
    .#++++
""")
_MOUSE_EARS = _ears(2, 0, """
    ..#####..
    .#+++++#.
    #++===++#
    #+=====+#
    #+=====+#
    #+====+++
    #++==++++
    .#+++++++
    ..####+++
""")
_ANTLERS = _ears(4, 0, """
    #..#..#..
    ##.##.#..
    .#######.
    ...#####.
    .......##
    .........
    ####.....
    #+++#....
    .###.....
""")

_CAT_FACE = twin(Layer.FACE, 10, """
    ...==...
    ...==...
    ...==...
    =......=
    .....=.=
    =.....=.
""")
_TABBY_MARKS = all_round(twin(Layer.FACE, 6, """
    #..#
    #..#
    ...#
"""))
_KITTEN_FACE = twin(Layer.FACE, 10, """
    ..===..
    .==#==.
    .==#==.
    ..===..
    ......=
    .....=.
""")
_BEAR_FACE = twin(Layer.FACE, 10, """
    oo...
    o#...
    ..ooo
    .oo##
    .ooo#
    .oo#o
    ..ooo
""")
_MOUSE_FACE = twin(Layer.FACE, 10, """
    ...##...
    ...##...
    ........
    ##.....#
    .....###
    ##....#o
    ......##
""")
_FOX_FACE = twin(Layer.FACE, 10, """
    ...##...
    ...##...
    ##.##...
    ..#.....
    ...#..##
    ......##
    .......#
""")
_DEER_FACE = twin(Layer.FACE, 9, """
    ##...
    ##...
    ##...
    ...##
    ..#o#
    ..###
    ...##
    .#...
    ..###
""")
_MONKEY_FACE = twin(Layer.FACE, 9, """
    .oooo..
    oooooo.
    oo##ooo
    oo##ooo
    ooooooo
    .ooooo#
    .oo#ooo
    ..oo###
    ...oooo
""")

_CAT_TAIL = _tail(21, 19, """
    .....###.
    ....#+++#
    ....#===#
    .....#++#
    .....#==#
    ....#+++#
    ####+=+#.
    ++=++=#..
    ######...
""")
_BUSHY_TAIL = _tail(21, 16, """
    .......##.
    .....####.
    ....######
    ...#+##+##
    ...#+++++#
    ..#++++++#
    ..#++++++#
    .#+++++++#
    #+++++++#.
    +++++++#..
    #++++##...
    .####.....
""")
_THIN_TAIL = _tail(21, 21, """
    .....###.
    ....#...#
    ....#.#.#
    .....#..#
    ........#
    ##....##.
    ..####...
""")
_TUFTED_TAIL = _tail(21, 20, """
    ......##.
    .....####
    .....####
    ......##.
    ......#..
    ##...##..
    ..###....
""")
_STUB_TAIL = _tail(21, 24, """
    .==.
    =++#
    =++#
    .==.
""")

_BELL = turning(twin(Layer.HAT, 19, """
    ######
    ...#oo
    ...#oo
    ...#o#
    ....##
"""), 3)
_SPARKS = all_round(piece(Layer.BEHIND, 0, 13, """
    ...#
    ..#.
    .#..
    ####
    ..#.
    .#..
    #...
""") + piece(Layer.BEHIND, 28, 11, """
    ..#.
    .#..
    ####
    ..#.
    .#..
"""))
_MANE = all_round(twin(Layer.BACK_HAIR, 1, """
    ........#..#.#
    .....#.#######
    .....#########
    ..############
    ...###########
    .#############
    ..############
    ##############
    .#############
    ##############
    .#############
    ##############
    .#############
    ##############
    ..############
    .#############
    ...###########
    ...#.#########
    .......#######
    .......#..####
"""))
_CIRCLET = all_round(twin(Layer.HAT, 5, """
    .......#o#
    ..#####o#o
    .#ooooooo#
    .#########
"""))

_BOBBLE_HAT = all_round(piece(Layer.HAT, 7, 0, """
    .......########.......
    .....############.....
    ....###############...
    ...#############.###..
    ..###############.####
    .################.#oo#
    #oooooooooooooooo##oo#
    #oooooooooooooooo#.##.
    .################.....
"""))
_WHITE_BEARD = turning(twin(Layer.HAT, 11, """
    ....#...
    ....#...
    #......#
    ##..####
    #o##ooo#
    #ooooo#o
    #ooooooo
    .#o#oooo
    .#oooooo
    ..#oo#oo
    ...##ooo
    .....###
"""), 1)

_SHEET = twin(Layer.HEAD, 4, """
    .......####
    .....##oooo
    ....#oooooo
    ...#ooooooo
    ...#ooooooo
    ..#oooooooo
    ..#oooooooo
    ..#oooooooo
    ..#oooooooo
    ..#oooooooo
    ..#oooooooo
    ..#oooooooo
    ###oooooooo
    #oooooooooo
    #oooooooooo
    .#ooooooooo
    ..#oooooooo
    ..#oooooooo
    ..#oooooooo
    .#oo#oooooo
    .#oo#oooo#o
    #ooo#oooo#o
    #o##oo##ooo
    ##..##..###
""")
_FEET = views(*[twin(Layer.BODY, 27, """
    .##..
    .##..
    .##..
    .##..
    ###..
""")] * 2,
              side=piece(Layer.BODY, 12, 27, """
    .##.##.
    .##.##.
    .##.##.
    .##.##.
    #######
"""),
              stride=piece(Layer.BODY, 9, 27, """
    ...##....##...
    ...##....##...
    ..##......##..
    ..##.......###
    ####.......##.
"""))

_SNOWBALLS = twin(Layer.BODY, 19, """
    ....##oooo
    ...#oooooo
    ..#ooooooo
    .#oooooooo
    .#oooooooo
    #ooooooooo
    #ooooooooo
    #ooooooooo
    #ooooooooo
    .#oooooooo
    .#oooooooo
    ..##oooooo
    ....######
""")
_TWIG = piece(Layer.BEHIND, 1, 18, """
    ..#....
    #.#....
    .###...
    ...##..
    .....##
""")
_SCARF = piece(Layer.HAT, 9, 17, """
    ##.........###..
    ##############..
    .##############.
    ..........##o##.
    ...........###o#
    ...........#.#.#
""")
_PAIL = twin(Layer.HAT, 0, """
    ...####
    ...####
    ..##o##
    ..##o##
    ..#####
    #######
""")
_COALS = twin(Layer.FACE, 10, """
    ##..
    ##..
    ....
    ....
    #...
    .###
""") + twin(Layer.OVER_BODY, 23, """
    #
    #
    .
    .
    #
    #
""")
_CARROT = piece(Layer.FACE, 12, 12, """
    ..###
    #####
""")

_FIR = twin(Layer.HEAD, 0, """
    ...........#
    ........####
    .........#oo
    .........###
    ........####
    .......#####
    ......######
    ....########
    ...#o##o##o#
    .......o##o#
    ......######
    .....#######
    ....########
    ...#########
    .###########
    #o##o#######
    ...o##o#####
    .....#######
    ....########
    ...###o#####
    ..##########
    .###########
    ########o###
    ############
    .##.###.####
""")
_FIR_FACE = twin(Layer.FACE, 12, """
    ooo..
    o#o..
    ooo..
    .....
    ...o.
    ....o
""")

_DRAGON_HORNS = all_round(piece(Layer.HAT, 6, 0, """
    .#..#..
    #o##o#.
    #oo#o#.
    .#ooo#.
    ..##oo#
    ....##.
""").both_sides())
_LONG_SWORD = piece(Layer.BEHIND, 22, 4, """
    .##.
    .##.
    .##.
    .##.
    ####
    .##.
    #oo#
    #oo#
    #oo#
    ####
    #oo#
    #oo#
    #oo#
    #oo#
    #oo#
    ####
    #oo#
    #oo#
    #oo#
    #oo#
    #oo#
    #oo#
    .##.
""")
_BANDED_STAFF = weapons.STAFF.moved(1, 0).on(Layer.BEHIND) + piece(Layer.BEHIND, 3, 2, """
    ####
    #oo#
    #oo#
    ####
""")

_COSTUMES = {
    "deckhand": IN_TUNIC(_STRIPES) + BOY + views(front=hair.FRINGE) + all_round(hats.STRAW_HAT),
    "bear": _animal(_ROUND_EARS, _BEAR_FACE, _STUB_TAIL, INK),
    "mouse": _animal(_MOUSE_EARS, _MOUSE_FACE, _THIN_TAIL) + _SPARKS,
    "bell_cat": _animal(_POINTED_EARS, _CAT_FACE, _CAT_TAIL) + _TABBY_MARKS + _BELL,
    "santa": views(side=props.SACK.moved(0, 6), back=props.SACK.moved(-6, 9).on(Layer.HELD)) + IN_TUNIC(INK)
    + all_round(faces.HEAD) + _BOBBLE_HAT + _WHITE_BEARD,
    "sheet_ghost": all_round(_SHEET) + turning(faces.HOLLOW.moved(0, -1)) + _FEET,
    "surgeon": IN_GOWN(LIGHT) + BOY + views(front=hair.COMBED) + all_round(hats.SOFT_CAP(PAPER) + _LONG_SWORD),
    "reindeer": _animal(_ANTLERS, _DEER_FACE, _STUB_TAIL) + _BELL,
    "fox": _animal(_TALL_EARS, _FOX_FACE, _BUSHY_TAIL),
    "monkey_king": IN_TUNIC(LIGHT) + all_round(_ANIMAL_HEAD(INK) + faces.EARS.moved(-2, 0).both_sides() + _BANDED_STAFF)
    + turning(_MONKEY_FACE) + _CIRCLET + _THIN_TAIL,
    "snow_child": all_round(faces.HEAD + _SNOWBALLS + _TWIG.both_sides() + _SCARF + _PAIL) + turning(_COALS)
    + turning(_CARROT, 6),
    "dragon_girl": IN_GOWN(LIGHT) + GIRL + FLOWING_HAIR + _DRAGON_HORNS + _CAT_TAIL,
    "fir_sprite": all_round(_FIR) + turning(_FIR_FACE) + _FEET + all_round(twin(Layer.BODY, 24, "### ### ### ###")),
    "liger": _animal(_ROUND_EARS, _CAT_FACE, _TUFTED_TAIL) + IN_FUR(_STRIPES) + _TABBY_MARKS + _MANE,
    "kitten": _animal(_POINTED_EARS, _KITTEN_FACE, _CAT_TAIL, INK),
}

for _name, _figure in _COSTUMES.items():
    register_walker(_name, _figure)

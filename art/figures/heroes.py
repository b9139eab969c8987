"""The four heroes that a player chooses from."""

from figures import faces, hair, hats
from figures.parts import Layer, piece, twin
from figures.walking import BOYS_EYES, GIRLS_EYES, IN_GOWN, IN_TUNIC, SHORT_HAIR, all_round, register_walker, views
from kit import INK

BOY = all_round(faces.HEAD) + views(front=faces.BOLD) + BOYS_EYES + SHORT_HAIR
GIRL = all_round(faces.HEAD) + views(front=faces.FAIR) + GIRLS_EYES + SHORT_HAIR

_KNOT = twin(Layer.HAT, 0, """
    .##
    ###
    ###
    .#o
""")
_KNOT_RIBBON = piece(Layer.HAT, 20, 1, """
    .........
    #####....
    ...####..
    .....####
""")
_TOPKNOT = views(_KNOT + _KNOT_RIBBON.moved(-1, 0).flipped(), hair.COMBED + _KNOT + _KNOT_RIBBON.moved(-1, 0),
                 _KNOT.moved(2, 0) + _KNOT_RIBBON.moved(1, 0))

_SPIKES = piece(Layer.HAIR, 7, 1, """
    .......#...#......
    ...#..###.###..#..
    ...#############..
    .################.
    ..##############..
""")
_HEADBAND = views(hats.HEADBAND.flipped(), hair.COMBED + hats.HEADBAND, hats.HEADBAND)

_BUN = piece(Layer.HAT, 17, 1, """
    .####.
    ##o###
    #o####
    ######
    o####o
    .oooo.
""")
_BUNS = views(hair.TWO_BUNS, hair.BUNS, _BUN + _BUN.moved(-7, 0).on(Layer.BACK_HAIR))

FLOWING_HAIR = views(
    back=twin(Layer.HAIR, 12, """
    .########
    #########
    #########
    #########
    #########
    #########
    .########
    .o#######
    ..o######
    ...o#oooo
    ....o####
    .....o###
    ......o##
"""),
    front=hair.LONG_HAIR,
    side=piece(Layer.HAIR, 18, 11, """
    ######..
    #######.
    ###o###.
    ###o###.
    .###o##.
    .###o###
    .o######
    ..o#####
    ...o####
    ...o####
    ....###.
    ....#.#.
"""),
    stride=piece(Layer.HAIR, 18, 11, """
    ######.....
    #######....
    ###o####...
    ###o#####..
    .###oo###..
    .#####o####
    .o#########
    ...o#######
    .....o###..
    .......##..
"""))

register_walker("youth", IN_TUNIC + BOY + _TOPKNOT)
register_walker("rover", IN_TUNIC(INK) + BOY + all_round(_SPIKES) + _HEADBAND)
register_walker("maiden", IN_GOWN + GIRL + _BUNS)
register_walker("heroine", IN_GOWN(INK) + GIRL + FLOWING_HAIR + all_round(hair.BLOSSOM))

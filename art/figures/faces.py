"""Heads, expressions, beards and masks. The head fills x 8-23 and y 5-18; the eyes are at y 13."""

from figures.parts import Layer, piece, twin
from kit import INK

HEAD = twin(Layer.HEAD, 5, """
    ....####
    ..##++++
    .#++++++
    .#++++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    .#++++++
    ..##++++
    ....####
""")
EARS = piece(Layer.HEAD, 6, 11, """
    .#.
    #o#
    #oo
    #o#
    .#.
""").both_sides()
POINTED_EARS = piece(Layer.HAIR, 4, 9, """
    ##...
    #o##.
    .#oo#
    .#oo#
    ..###
""").both_sides()

# Expressions.
CALM = twin(Layer.FACE, 11, """
    .===..
    ......
    ..=...
    ..=...
    ......
    .....=
""")
BOLD = twin(Layer.FACE, 11, """
    .===..
    ....=.
    ..==..
    ..==..
    ......
    .....=
""")
FIERCE = twin(Layer.FACE, 10, """
    .==...
    ..===.
    ....=.
    .===..
    ..=...
    ......
    ....==
    ...=..
""")
STERN = twin(Layer.FACE, 11, """
    .====.
    ......
    .===..
    ..==..
    ......
    ....==
""")
MERRY = twin(Layer.FACE, 12, """
    ..=...
    .=.=..
    ......
    ...=..
    ....==
""")
AGED = twin(Layer.FACE, 11, """
    ..==..
    ......
    .===..
    ......
    ......
    .....=
""")
BRIGHT = twin(Layer.FACE, 12, """
    ..==..
    ..==..
    ..==..
    ......
    .....=
""")
FAIR = twin(Layer.FACE, 12, """
    .===..
    ..==..
    ..==..
    ......
    .....=
""")
DEMURE = twin(Layer.FACE, 13, """
    .=..=.
    ..==..
    ......
    .....=
""")
SLY = piece(Layer.FACE, 11, 11, """
    .......==.
    ===.......
    ===....===
    .=......=.
    .......=..
    ....===...
""")
HOLLOW = twin(Layer.FACE, 11, """
    ..==..
    .====.
    .====.
    ..==..
    .....=
    .....=
""")
FANGED = twin(Layer.FACE, 10, """
    .=....
    .===..
    ..===.
    ..==..
    ......
    ..====
    ...=..
    ......
""")

# Beards.
MOUSTACHE = twin(Layer.FACE, 15, """
    ....#o
    ..###o
    .##..o
""")
GOATEE = MOUSTACHE + twin(Layer.FACE, 18, """
    ..#
    .##
    .##
    ..#
""")
FULL_BEARD = twin(Layer.FACE, 14, """
    .##......
    ###..####
    .#####ooo
    #########
    .########
    ..#######
    ..o#o####
    ....o#o##
""")
LONG_BEARD = twin(Layer.FACE, 15, """
    ...###
    ..#++=
    .#++++
    .#++++
    .#+=++
    ..#=++
    ..#+++
    ...#++
    ....#+
    .....#
""")
STUBBLE = twin(Layer.FACE, 16, """
    #.#...
    .#.#..
""")

# What is worn on the face.
EYE_PATCH = piece(Layer.FACE, 11, 9, """
    ##..........
    ..##........
    ....##......
    ......####..
    ......######
    ......####..
    .......##...
""")
SCAR = piece(Layer.FACE, 19, 11, """
    ..#
    ..#
    .#.
    ###
    .#.
    #..
""")
VEIL = twin(Layer.FACE, 15, """
    ########
    .#++==++
    ..#+++==
    ...##+++
    .....###
""", INK)
LONG_TONGUE = twin(Layer.HAT, 15, """
    ###
    .#o
    .#o
    .#o
    .#o
    .#o
    .#o
    ..#
""")
SPECTACLES = twin(Layer.FACE, 11, """
    ..####..
    .#oooo#.
    ##oo#o##
    .#oo#o#.
    ..####..
    .......#
""")
BROW_MOON = piece(Layer.FACE, 14, 8, """
    o..o
    .oo.
""")
LONG_BROWS = twin(Layer.HAT, 10, """
    ...####.
    .##oooo#
    #oo####.
    #o#.....
    .#......
""")

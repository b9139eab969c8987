"""Hats, hoods, helmets and crowns."""

from figures.parts import Layer, piece, twin
from kit import INK, PAPER


def _hat(y, half, tone=PAPER):
    return twin(Layer.HAT, y, half, tone)


_KNOT = piece(Layer.HAT, 23, 6, """
    ...##.
    .##xx#
    #x###.
    #xx#..
    .#xx#.
    ..##..
""")

# Cloth.
HEADBAND = _hat(7, """
    .#######
    #xxxxxxx
    ########
""") + _KNOT
BROW_BAND = _hat(7, """
    ...#####o
    ..#######
    .####....
    ###......
""")
HEADCLOTH = _hat(3, """
    .....###
    ...##xxx
    ..#xxxxx
    .#xxx=xx
    #xxxxx==
    #x===xxx
    ########
    #.......
""") + _KNOT
HEADSCARF = _hat(3, """
    .....####
    ...##xxxx
    ..#xxxxxx
    .#xxxxxxx
    .#xxxx###
    #xxx##...
    #x##.....
    ##.......
""") + _KNOT.moved(0, 4)
TURBAN = piece(Layer.HAT, 7, 1, """
    .......####.......
    ....###xxxx###....
    ..##xx==xxxxxx##..
    .#xxxxxx==xx==xx#.
    #x==xxxxx===xxxxx#
    #xxx==x==xxxx==xx#
    #xxxx==xxxx==xxxx#
    .#x==xxxx==xxxxx#.
    .################.
""")
HOOD = _hat(1, """
    .........#
    .......##x
    .....##xxx
    ....#xxxxx
    ...#xxxxxx
    ..#xxxxxxx
    .#xxxx====
    .#xxx=####
    #xxx=#....
    #xx=#.....
    #xx#......
    #xx#......
    #xx#......
    #xx#......
    #xxx#.....
    .#xxx#....
    ..#xxx##..
    ...####x##
""", INK)
COWL = _hat(4, """
    ....####
    ..######
    .####ooo
    .#######
    ########
    ########
    ########
    ##......
    ##......
    ##......
    ##......
    ########
    .#######
    ..###ooo
    ....####
""")
WIMPLE = _hat(3, """
    ......####
    ....######
    ...#######
    ..########
    ..###ooooo
    .###oooooo
    .##o######
    .##o#.....
    ###o#.....
    ###o#.....
    ###o#.....
    ###o#.....
    ###o#.....
    ###oo#....
    ###ooo##..
    ####oooo##
    .###oooooo
    ....##oooo
    ......####
""")

# Caps.
SKULLCAP = _hat(2, """
    .......#
    .......#
    ....####
    ..##x=xx
    .#xx=xxx
    #xxxxxxx
    #=======
    ########
""", INK)
SOFT_CAP = piece(Layer.HAT, 8, 2, """
    .......######...
    ....###xxxxxx##.
    ..##xxxxxx=xxxx#
    .#xxxxxxxxx===x#
    .#xxxxxxxxxxx##.
    #==============#
    ################
""", INK)
SQUARE_CAP = _hat(1, """
    .#######
    .#xxxxxx
    .#x=xxxx
    ..#=xxxx
    ..#xxxx=
    .#xxxxx=
    #xxxxxxx
    ########
""", INK)
RIBBONS = piece(Layer.BACK_HAIR, 4, 7, """
    ...##
    ..##.
    ..#..
    .##..
    .##..
    .##..
    ##...
    ##...
""").both_sides()
MERCHANTS_HAT = _hat(0, """
    ...#####
    ..#xxxxx
    ..#xxxxx
    ..#xxxx=
    ..#xxx=x
    .#xxxxx=
    .#xxxxxx
    #=======
    ########
""", INK)
WINGED_HAT = _hat(1, """
    ............###
    ...........####
    ...........####
    .........##oooo
    .####...#######
    ##############o
    .####..########
    .......########
""")
FEATHERED_HAT = _hat(2, """
    ....#####
    ....#####
    ...######
    ...#####o
    ...######
    ...#ooooo
    #########
    .########
""") + piece(Layer.HAT, 20, 0, """
    ...####.
    .##oooo#
    #oo####.
    ###.....
""")
CHEFS_CAP = _hat(0, """
    ...###.##
    ..#ooo#oo
    .#ooooooo
    .#ooooooo
    ..#o#oo#o
    ...##oo#o
    ..#######
    ..#oooooo
    .########
""")
PLUMED_CAP = piece(Layer.HAT, 6, 0, """
    ...............####...
    .............##oooo#..
    .....########oo###o#..
    ..##########o##...#...
    .###########o####.....
    ###################...
    ###################...
    .##oooooooooooooo#....
    ..################....
""")
PRIESTS_CROWN = _hat(0, """
    ....#.#
    ....##o
    ####o#o
    ....###
""")
FUR_HAT = _hat(1, """
    ......####
    ....######
    ...#######
    ..########
    .#oo#oo#oo
    #ooooooooo
    #o#oo#oo#o
    #ooo######
    #oo#......
    #o##......
    #oo#......
    #oo#......
    .##.......
""")

# Brims.
STRAW_HAT = _hat(1, """
    ............##
    ..........##xx
    ........##xx=x
    ......##xx=xxx
    ....##xx=xx=xx
    ..##xx=xxx=xxx
    ##xx=xxxx=xxxx
    .#############
""")
DEEP_HAT = _hat(2, """
    ...........####
    ........###o#oo
    ......##oo#oo#o
    ....##oo##oo#oo
    ...#ooo#ooo#ooo
    ..#ooo#oooo#ooo
    .#ooo#oooo#oooo
    ###############
    .......########
    .......########
""")
TASSELLED_HAT = _hat(0, """
    ...........#
    ..........##
    .........###
    .......#####
    .....##x#x#x
    ...##xxxxxxx
    .##xxxxxxxxx
    ############
    ....########
""")
BRIMMED_HAT = _hat(1, """
    .......####..
    ......#######
    ......#######
    ......#######
    ##....#oooooo
    .############
    ..###########
    .....########
""")
POINTED_HAT = piece(Layer.HAT, 3, 0, """
    ..............######......
    ............######..#.....
    ...........######.........
    ..........#######.........
    .........#########........
    ........#ooo#o#ooo#.......
    .......#############......
    ..######################..
    ##########################
""")
TALL_HAT = _hat(-3, """
    ....####
    ....#xxx
    ....#xx=
    ...#xx==
    ...#xxxx
    ...#xx==
    ..#xxxx=
    ..#xxxxx
    ..#xxx==
    .#xxxxxx
    .#xxxxxx
    ########
""")

# Helmets.
HELMET = _hat(0, """
    .........#
    ........##
    .........#
    ......####
    ....##xxx=
    ...#xxxxx=
    ..#xxxxxx=
    ..#=======
    ..#xx#####
    .#x=#.....
    .#=x#.....
    .#x#......
    #x=#......
    #=x#......
    ####......
""")
CRESTED_HELMET = _hat(0, """
    ....##......
    ....#o#.....
    ....#o#.....
    .....#o#####
    ....##oo####
    ...####oo##o
    ..#######ooo
    .###########
    #oo#########
    ####o#......
    #oo##.......
    #####.......
    #ooo#.......
    #####.......
""")
GREAT_HELM = _hat(4, """
    ....####
    ..##xxx=
    .#xxxxx=
    .#xxxxx=
    #xxxxxx=
    #xxxxxx=
    #=======
    #xxxxxxx
    #x=====x
    #xxxxxxx
    #xx=x=x=
    #xx=x=x=
    .#xxxxxx
    ..##xxxx
    ....####
""")
PLUME = piece(Layer.HAT, 15, 0, """
    ..######...
    .#oooooo##.
    #oo####ooo#
    ###....##o#
    .........#.
""")
HORNS = piece(Layer.HAT, 5, 0, """
    .#.....
    #o#....
    #o#....
    #oo##..
    #oooo##
    .#oooo#
    ..####.
""").both_sides()
ONE_HORN = _hat(0, """
    ..#
    ..#
    .#o
    .##
    #oo
    #oo
    .##
""")

# Crowns.
LOTUS_CROWN = _hat(0, """
    ........#
    ...#...#o
    ...##.#oo
    #..#o##oo
    ###ooo#oo
    #oo#oo#oo
    .#oo#oo#o
    ..#######
""")
BEADED_CROWN = _hat(0, """
    ############
    ############
    #.#..#oooooo
    .....#ooo###
    #.#..#ooo#oo
    ....########
    #.#.#ooooooo
    ....########
    #.#.........
""")
SILVER_CAP = _hat(2, """
    ...#.#.#.#
    ...#######
    ..#ooooooo
    .#oo#oo#oo
    .#o#o##o##
    .#oooooooo
    .#########
    .#o#o#o#o#
""")
SILVER_HORNS = piece(Layer.HAT, 2, 0, """
    ##......
    #o#.....
    #oo#....
    .#oo###.
    .#ooooo#
    ..##oo#.
    ....##..
""").both_sides()
FEATHER = piece(Layer.HAT, 20, 0, """
    .....##
    ...####
    ..##o#.
    .##o##.
    .#o##..
    ####...
    ##.....
""")
WOLF_PELT = _hat(0, """
    .##......
    .###.....
    .#o######
    .########
    ###oo####
    #########
    #######oo
    #######o#
    ###.#.###
    ###......
    ##.......
    ##.......
""")
FLAT_CROWN = _hat(0, """
    .###########
    .#oooooooooo
    .###########
    .#.#.#######
    .....###o###
    .#.#.#######
    ....########
    .#.##ooooooo
    ....########
""")
RIDGED_CROWN = _hat(0, """
    .....####
    ...##o#o#
    ..#o#o#o#
    ..#o#o#o#
    ..#o#o#o#
    ..#######
    .#ooooo#o
    #########
    .########
""")
SPIKED_CROWN = _hat(0, """
    .......#
    ...#..#o
    #..##.#o
    ###o##oo
    #oooo#oo
    #oooooo#
    #o#ooo##
    ########
    ########
""")

"""Hair. It is black unless dyed with another tone."""

from figures.parts import Layer, piece, twin
from kit import INK


def _hair(y, half):
    return twin(Layer.HAIR, y, half, INK)


COMBED = _hair(4, """
    ....####
    ..##xxxx
    .#xx==xx
    .#x=xxxx
    #xxxx###
    #xx##...
    #x#.....
    ##......
    ##......
""")
PARTED = _hair(4, """
    .....####
    ...##xxxx
    ..#xx==xx
    .#xx=xxxx
    .#xxxxxx#
    #xxxxx##.
    #xxx##...
    #xx#.....
    #x#......
    #x#......
    .##......
""")
FRINGE = _hair(4, """
    .....####
    ...##xxxx
    ..#xx==x=
    .#xx=xxxx
    .#xxxxxxx
    .#xxxxxxx
    .#x##.##.
    .##......
    .##......
    .##......
""")
TOPKNOT = COMBED + _hair(0, """
    .##
    #xx
    #xx
    .#=
""")
TUFT = piece(Layer.HAIR, 13, 2, """
    ...##.
    ..##..
    .####.
    ######
    ######
    .####.
    ..##..
""")
TEMPLES = piece(Layer.HAIR, 6, 8, """
    ..#.
    .#x#
    #xx#
    #xx#
    .##.
""", INK).both_sides()
TWO_BUNS = piece(Layer.HAIR, 5, 2, """
    .####.
    #x=xx#
    #=xxx#
    #xxxx=
    #xxx=.
    .##=..
""", INK).both_sides()
BUNS = FRINGE + TWO_BUNS
LOOPS = FRINGE + piece(Layer.HAIR, 3, 6, """
    ..###.
    .##.##
    ##...#
    ##...#
    ##...#
    ##..##
    .####.
""").both_sides()
BUN = PARTED + _hair(1, """
    ..###
    .#x=x
    .#xx=
""")
HIGH_COIFFURE = PARTED + _hair(0, """
    ..####..
    .##==##.
    .#=xxx##
    ..#xxxxx
    ...#====
""")
HAIRPIN = piece(Layer.HAT, 19, 0, """
    ......#.
    .....#o#
    ...####.
    ####..#.
    ........
    ......#.
""")
BLOSSOM = piece(Layer.HAT, 19, 3, """
    ..##..
    .#oo#.
    #o##o#
    #o##o#
    .#oo#.
    ..##..
""")
LONG_HAIR = PARTED + piece(Layer.HAIR, 6, 12, """
    .#x#.
    #xx#.
    #=x#.
    #=x#.
    #xxx#
    #xxx#
    #x=x#
    .#x#.
    .#x#.
    ..#..
""", INK).both_sides()
PONYTAIL = PARTED + piece(Layer.HAIR, 16, 0, """
    ..#####....
    .#xxxxx##..
    .#=xx==xx#.
    .==###xx=x#
    ......#xxx#
    .......#xx#
    ........#x#
    ........#x#
    ........#x#
    ........#x#
    ........##.
    ........##.
    .........#.
""", INK)
WILD_HAIR = piece(Layer.HAIR, 5, 1, """
    .......#...#..#.......
    ....#..##.##.##..#....
    ....###xx#xx#xx###....
    .####xxxxxxxxxxxx####.
    ..#xxxx=xxx=xx=xxxx#..
    .#xxxx=xxxxxxxx=xxxx#.
    #xxxxxxxxxxxxxxxxxxxx#
    .##xxx##x###x###xxx##.
    ..#xx#..#...#...#xx#..
    .#xx#............#xx#.
    ..###............###..
    ...#..............#...
""", INK)
FLAMING_HAIR = _hair(0, """
    .....#....#
    .#...##..#x
    .##.#x#.#xx
    .#x##xx#xx=
    #.#x=xx=xx=
    ###xx=xx=xx
    #xx=xxx####
    .#xx=##....
    ..#x#......
    ...#.......
""")
CURLS = _hair(7, """
    ..###....
    .#x=x#...
    #x=x#....
    #xx=#....
    #=x#.....
    .###.....
""")
WIDOWS_PEAK = _hair(4, """
    ....####
    ..##xxxx
    .#xx==xx
    .#xxxxxx
    #xx##xxx
    #x#..##x
    ##.....#
    ##......
""")
SHAVEN_PATE = piece(Layer.HAIR, 8, 1, """
    ......####......
    ......####......
    .......##.......
    ......####......
    ...##.####.##...
    .####..##..####.
    .###........###.
    ####........####
    ###..........###
    ##............##
    ##............##
""")
MONKS_DOTS = twin(Layer.HAIR, 7, """
    #.#.
    ....
    ....
""")

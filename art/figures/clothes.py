"""Bodies and arms. A body stands under the head from y 19 down; the arms are drawn for the left of the picture."""

from figures.parts import Layer, piece, twin
from kit import INK

TUNIC = piece(Layer.BODY, 9, 19, """
    ..##=oooo=##..
    .#xxx=oo=xxx#.
    .#xxxx==xxxx#.
    .#xxxx=xxxxx#.
    .#xxx=xxxxxx#.
    .#==========#.
    .#xxxx==xxxx#.
    #xxxxx=x=xxxx#
    ##############
    .#oooo##oooo#.
    ..#oo#..#oo#..
    ..####..####..
    .#####..#####.
""")
ROBE = piece(Layer.BODY, 8, 19, """
    ...##=oooo=##...
    ..#xxx=oo=xxx#..
    ..#xxxx==xxxx#..
    ..#xxxx=xxxxx#..
    ..#xxx=xxxxxx#..
    ..#==========#..
    ..#xxx=x=xxxx#..
    .#xxxx=x=xxxxx#.
    .#xxxx=xxxxxxx#.
    .#xxxx=xxxxxxx#.
    #xxxxx=xxxxxxxx#
    ################
    ...####..####...
""")
GOWN = twin(Layer.BODY, 19, """
    ......#=oo
    .....#xx=o
    .....#xxx=
    .....#====
    .....#xx=x
    ....#xxx=x
    ....#xxx=x
    ...#xx=x=x
    ...#xx=xxx
    ..#xx=xxxx
    .#xxx=xxxx
    #=========
    .#########
""")
SKIRT = twin(Layer.BODY, 19, """
    ....#=oo
    ...#xx=o
    ...#xxx=
    ...#xxxx
    ...#####
    ..#o#o#o
    ..#o#o#o
    .#o#oo#o
    .#######
    #o#o#o#o
    ########
    ....#o#.
    ...####.
""")
STOUT = twin(Layer.BODY, 19, """
    ...###=ooo
    ..#xxxx=oo
    .#xxxxxx==
    .#xxxxxxxx
    #xxxxxxxxx
    #xxxxxxxxx
    #=xxxxxxxx
    #x========
    #xxxxxxxx=
    .#xxxxxxx=
    .#xxxxxxx=
    ..########
    ...#####..
""")
BELLY = twin(Layer.BODY, 19, """
    ..####oooo
    .#xx#ooooo
    #xx#o#oooo
    #xx#oo###o
    #x#ooooooo
    #x#ooooooo
    #x#oooooo#
    #xx#oooooo
    .#########
    .#########
    .#######..
    ..#oooo#..
    .#######..
""")
BARE = twin(Layer.BODY, 19, """
    ..###xxx
    .#xxxxxx
    .#xxxxx=
    .#x====x
    ..#xxxxx
    ..#xx=x=
    ..######
    ..#oooo#
    .#######
    .######.
    .#####..
    ..#oo#..
    .#####..
""")
VEST = twin(Layer.BODY, 19, """
    ..###oo
    .#xx#oo
    .#xx#oo
    .#xx#o#
    .#xx#oo
    .#xx#oo
    .######
    .#ooooo
    #ooooo#
    #oooo#.
    .####..
    ..#o#..
    .####..
""")
PELT = piece(Layer.BODY, 9, 19, """
    ..####oooo##..
    .#x#xx#ooooo#.
    .#xxx#x##ooo#.
    .#x#xxxxx##o#.
    .#xxx#xx#xx##.
    .############.
    .#x#xxx#xxx##.
    #xxxx#xxx#xxx#
    #x##x##xx##x##
    .##o#o###o##..
    ..#oo#..#oo#..
    ..#oo#..#oo#..
    .#####..#####.
""")
ARMOUR = twin(Layer.BODY, 19, """
    ...##===
    ..#xxxxx
    ..#xxx==
    ..#xx=xx
    ..#xxx==
    ..#=====
    .#x=x=x#
    .#=x=x=#
    #=x=x=x#
    ########
    ...#xx#.
    ...#==#.
    ..#####.
""")
RAGS = piece(Layer.BODY, 9, 19, """
    ..##=oooo=##..
    .#xxx=oo=xxx#.
    .#xxxx==x==x#.
    .#xxxx=xx==x#.
    .#xxx=xxxxxx#.
    .#=x=x=x=x=x#.
    .#x==xxxxxxx#.
    #xx==xxxx=xxx#
    #x##x##x###x##
    .#.#o#.#.#o#..
    ...#o#...#o#..
    ...#o#...#o#..
    ..####...####.
""")
HAKAMA = piece(Layer.BODY, 8, 19, """
    ...##=oooo=##...
    ..#xxx=oo=xxx#..
    ..#xxxx==xxxx#..
    ..#xxx==xxxxx#..
    ..############..
    ..#oooo##oooo#..
    ..############..
    .###o######o###.
    .###o##..##o###.
    ###o###..###o###
    ###o###..###o###
    #######..#######
    ..#oo#....#oo#..
""")
CROUCH = twin(Layer.BODY, 22, """
    .......##=xx
    ......#xxx=x
    ......#xxxx=
    ...####=====
    ..#xxxxxxxxx
    .#xxxxxxxx##
    .#xxx#####..
    .#===#......
    ..#xx#......
    ######......
""")
WISP = piece(Layer.BODY, 9, 19, """
    ..##=xxxx=##.....
    .#xxx=xx=xxx#....
    .#xxxx==xxxx#....
    .#xxxx=xxxxx#....
    .#xxx=xxxxxx#....
    .#xxxxxxxxxx#....
    .#xxxxxxxxxx#....
    ..#xxxxxxxxx#....
    ..#xxxxxxxxx#...#
    ...#xxxxxxxxx####
    ....##xxxxxxxxx#.
    ......###xxxx##..
    .........####....
""")
SMALL = twin(Layer.BODY, 23, """
    .....##=oo
    ...##xxx=o
    ..#xx=xxx=
    .#o#x=xxxx
    .####=====
    ....#xxxxx
    ....######
    .....#oo#.
    ....#####.
""")
SMALL_DRESS = twin(Layer.BODY, 23, """
    .....##=oo
    ...##xxx=o
    ..#xx=xxx=
    .#o#x=====
    .####xxxxx
    ...#xxxxxx
    ..#=======
    ..########
    ......###.
""")
IMP = twin(Layer.BODY, 23, """
    .##...#xxx
    #xx####xxx
    .#xxxxxxx=
    ..####xxxx
    .....#####
    .....#o#o#
    ....######
    ....#xx#..
    ..######..
""")
BENT = piece(Layer.BODY, 6, 18, """
    ............#####...
    ..........##xxxxx#..
    ......####xxxxxxxx#.
    .....#xxxxxxxxxxxx#.
    .####xxxx==xxxxxxx#.
    #oo#xxxx=xxxxxxxxx#.
    #oo#xx==xxxxxxxxx#..
    .######==========#..
    .....#xxxxxxxxxxx#..
    .....#xxx=xxxxxxx#..
    ....#xxxx=xxxxxxxx#.
    ....#xxxx=xxxxxxxx#.
    ....###############.
    ......####...####...
""")

# Worn over a body.
APRON = twin(Layer.OVER_BODY, 21, """
    ..###
    ..#xx
    .#xxx
    #####
    #xxxx
    #xxxx
    #xxxx
    #xxxx
    .####
""")
BADGE = twin(Layer.OVER_BODY, 21, """
    oooo
    o###
    o#oo
    o#o#
    o###
    oooo
""")
TRIGRAM = twin(Layer.OVER_BODY, 26, """
    xxxx
    x===
    xxxx
    x==x
""")
BEADS = twin(Layer.OVER_BODY, 19, """
    ##...
    ##o..
    .o##.
    ..##o
    ...o#
    ....#
""")
CROSS = twin(Layer.OVER_BODY, 20, """
    xxx
    xx=
    ===
    xx=
    xx=
    xx=
""")
FUR_COLLAR = twin(Layer.HAT, 16, """
    ..##......
    .#oo#.....
    #oooo##...
    #o#oooo###
    .#oo#ooooo
    ..##oo#oo#
    ....#####.
""")
CAPE = twin(Layer.BEHIND, 18, """
    ......#####..
    ....##xxxxxxx
    ...#xxxxxxxxx
    ...#xxxxxxxxx
    ..#xxxxxxxxxx
    ..#xxxxxxxxxx
    ..#xxxxxxxxxx
    .#xxxx=xxxxxx
    .#xxxx=xxxxxx
    .#xxx=xxxxxxx
    #xxxx=xxxxxxx
    #xx#xx#xxxxxx
    ###.##.######
""", INK)
CLOAK = twin(Layer.BODY, 18, """
    .....#####.
    ...##xxxxx=
    ..#xxxxxxx=
    ..#xxxxxx=o
    .#xxx=xxx=o
    .#xxx=xxx=o
    .#xx=xxxx=#
    .#xx=xxxx=o
    #xxx=xxxx=o
    #xxx=xxx=oo
    #xxxxxxx=oo
    #x#xx#xx###
    ##.##.###..
    .....####..
""")
HIGH_COLLAR = piece(Layer.BEHIND, 3, 10, """
    ##.....
    #o##...
    .#oo#..
    .#oo#..
    ..#oo#.
    ..#oo#.
    ...#oo#
    ...#oo#
    ....###
""").both_sides()
SHOULDER_PLATES = piece(Layer.HAND, 5, 18, """
    ..####
    .#xxx#
    #====#
    #xxx#.
    ####..
""").both_sides()
STREAMER = piece(Layer.BEHIND, 0, 8, """
    ...###..
    ..#ooo#.
    .#oo##..
    .#o#....
    #oo#....
    #oo#....
    #oo#....
    .#o#....
    .#oo#...
    ..#oo#..
    ...##...
""")

# Arms.
ARM_DOWN = piece(Layer.ARM, 6, 19, """
    ...##
    ..#xx
    .#xx=
    .#xx=
    #xxx=
    #===#
    .#oo#
    ..##.
""")
SLEEVE_DOWN = piece(Layer.ARM, 5, 19, """
    ....##
    ...#xx
    ..#xx=
    ..#xx=
    .#xxx=
    .#xxx=
    #xxxx=
    #xxxx=
    .#####
""")
ARM_AKIMBO = piece(Layer.ARM, 5, 19, """
    ...###.
    .##xxx.
    #xxx##.
    #xx#.#.
    .#xx##.
    ..##oo#
    ....##.
""")
HAND = piece(Layer.HAND, 2, 21, """
    .##.
    #oo#
    #oo#
    .##.
""")
ARM_OUT = piece(Layer.ARM, 5, 19, """
    ....##
    ..##xx
    ##xxx=
    =xxxx=
    =xxx##
    ####..
""") + HAND
SLEEVE_OUT = piece(Layer.ARM, 5, 19, """
    ....##
    ..##xx
    ##xxx=
    #xxxx=
    #xxxx=
    #xxxx=
    #xxxx#
    .#xx#.
    ..##..
""") + HAND
ARM_RAISED = piece(Layer.ARM, 2, 13, """
    .####....
    #oooo#...
    #oooo#...
    .####....
    .#xx#....
    .#xxx#...
    .#xxxx###
    ..#xxxxxx
    ...###xx=
    ......###
""")
ARMS_FOLDED = twin(Layer.ARM, 19, """
    ...##.....
    ..#xx.....
    .#xxx=....
    #xxxx=====
    #xxxxxxxx=
    #xxxxxxxx=
    .#xxxxxxx=
    ..#=======
""")

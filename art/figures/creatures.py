"""Beasts, the monsters of the castle, and the court and the dead of the underworld."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures import weapons as w
from figures.parts import NOTHING, Layer, piece, twin
from figures.person import person, register_figures
from kit import INK, PAPER
from kit.tones import HALF, LIGHT

_OX_HEAD = twin(Layer.HEAD, 1, """
    .#..........
    #o#.........
    #o#.........
    #oo##...####
    .#ooo#######
    ..##oo######
    ....########
    .####oo#####
    #ooo##ooo###
    .######oo###
    .....#######
    .....##ooooo
    .....#oooooo
    .....#oo##oo
    .....#oooooo
    .....#ooo###
    ......#oo#oo
    .......###oo
    ..........##
""")
_HORSE_HEAD = twin(Layer.HEAD, 0, """
    .##....#
    .#o#..##
    .#o#####
    .#oo####
    ..#ooo##
    .#ooooo#
    .#oooooo
    #o###ooo
    #oo##ooo
    #ooooooo
    .#oooooo
    .#oooooo
    ..#ooooo
    ..######
    ..#ooooo
    ..#o##oo
    ..#ooooo
    ..#oo###
    ...#oooo
    ....####
""")
_CROCODILE_HEAD = piece(Layer.HEAD, 1, 3, """
    .............###..###...
    ............#ooo##ooo#..
    ............#o#o##o#o#..
    .##.........#o#oooo#oo#.
    #oo#########oooooooooo##
    #o#oooooooooooooo#oo#oo#
    #oooooooooooooooooooooo#
    .###############ooo#ooo#
    ..#.#.#.#.#.#####ooooo##
    ............#####oo#ooo#
    ...#.#.#.#.#####ooooooo#
    ..#############ooooooo#.
    ..#ooooooooooooooooooo#.
    ...#######ooooooooooo#..
    .........#oooooooooo#...
    ..........##########....
""")
_BIRD_HEAD = piece(Layer.HEAD, 2, 1, """
    ..............#..#.....
    ............#######.#..
    ..........###########..
    .........#############.
    ........#############..
    .......#oo############.
    ....####oooo#########..
    ..##ooo##o#o##########.
    .#oooooo#ooo#########..
    #oooooooo#############.
    #o#####################
    ##.#ooooo############..
    ....#####ooo##########.
    ........#oooo#######...
    .........#oooo#####....
    .........#ooooo####....
    ..........#ooo####.....
    ...........######......
""")
_FISH_HEAD = twin(Layer.HEAD, 1, """
    ...........#
    .........#.#
    ........####
    ......##oooo
    .....#oooo#o
    ....#oooooo#
    ...#####oooo
    #.#ooooo#ooo
    ###oo##o#ooo
    #o#oo##o#ooo
    ###ooooo#ooo
    #o######oooo
    ####oooo####
    #..#ooo#oooo
    ...#o#o#o###
    ....#oo#oooo
    .....##o####
    .......#####
""")
_HORNET_HEAD = twin(Layer.HEAD, 0, """
    ##......
    ..##....
    ....#...
    ....#...
    .....#..
    ....####
    ..##oooo
    .####ooo
    ##o###oo
    #o####oo
    ######oo
    ######oo
    .####ooo
    .#oooooo
    ..#o#ooo
    ...###oo
    ....#o##
    .....##.
""")
_HORNET_BODY = twin(Layer.BODY, 18, """
    .....####
    ..######o
    .#...####
    #..###ooo
    ..#.#####
    ...#ooooo
    ...######
    ...#ooooo
    ....#####
    .....#ooo
    ......###
    .......##
    ........#
    ........#
""")
_CLEAR_WINGS = piece(Layer.BEHIND, 0, 10, """
    .###......
    #ooo##....
    #o#ooo#...
    #oo#ooo#..
    .#oo#ooo#.
    .#ooo#oo#.
    ..##ooooo#
    ...#######
    ..#oooo#..
    ..#oo##...
    ...##.....
""").both_sides()
_BAT_WINGS = piece(Layer.BEHIND, 0, 9, """
    ...#......
    ..###.....
    .#####....
    .##o###...
    ###o####..
    ##o##o###.
    ##o##o####
    ##o##o####
    #o###o####
    #o###o####
    ##########
    ##.#######
    #...######
    #...##..##
    ....#....#
""").both_sides()
_FEATHERED_WINGS = piece(Layer.BEHIND, 0, 15, """
    ..####....
    .#oooo##..
    #ooooooo##
    #o#o#ooooo
    #o#o#o#ooo
    #o#o#o#ooo
    #o#o#o####
    #o#o###...
    #o###.....
    ###.......
    #.........
""").both_sides()
_GRAVE_BAND = twin(Layer.HAT, 3, """
    .......#
    ......#o
    .....#oo
    ....#oo#
    ...#oooo
    ########
""")
_DRIPS = piece(Layer.HAND, 2, 25, """
    .#.
    ...
    .#.
    ###
    ###
    .#.
""").both_sides()
_REACHING_ARM = piece(Layer.ARM, 0, 18, """
    ..########.
    .#oo#ooooo#
    #ooo#ooooo#
    #o####oooo#
    #o#..#####.
    .#.........
""")
_CURTAIN_OF_HAIR = piece(Layer.HAT, 15, 8, """
    ########
    ########
    .#######
    .##o####
    .##o####
    .####o##
    .####o##
    .#######
    .##o####
    .##o####
    .#######
    .#.###.#
    .#..#..#
    ....#...
""")

_LEOPARD = piece(Layer.BODY, 0, 10, """
    ..........................####..
    .##......##..............#oo#o#.
    #oo######oo#.............#o###o#
    #o#oo#ooo#o#..............#..#o#
    .#oooooooo#..................###
    #o##oooo##o#.................#o#
    #oo##oo##oo#.................#o#
    #oooooooooo###############..##o#
    #o#oo##oo#o#oo#oooo#ooo#oo##oo#.
    .#ooo##ooo#oo###oo###oooo#oo##..
    ..#o#oo#o#oooooooooooo##oooo#...
    ...######oo##ooo##oooo#oo##o#...
    ....#oooooo#oooo#ooooooooo#o#...
    ....#oo#ooooooooooo##oo#oooo#...
    ....#ooooo#oo#oooooooo#oo#oo#...
    ....#oo#ooo###########oooooo#...
    ....#o##o#o#......#oo##o#ooo#...
    ...#oo##ooo#......#oo#.##ooo#...
    ...#oo##oo#.......#oo#...#oo#...
    ..#ooo##oo#......#ooo#...#oo#...
    .#ooo##ooo#.....#ooo#...#ooo#...
    .##########.....#####...#####...
""")
_STAR_BEAST = piece(Layer.BODY, 0, 4, """
    ...#.............#..............
    ..###...........#o#..........#..
    ...#...........#oo##........###.
    ...............#oo##.........#..
    ..........#....#oo##....#.......
    .........#o#...#oo##...#o#......
    .........#o##..#oo##..#o##......
    .........#oo##.#oo##.#oo##......
    ..#.......#o##.#oo##.#o##.......
    .#o#......#oo###oo###oo##...##..
    .#o#.......#o###oo###o##..##o#..
    .#oo####..##############.#oo#...
    ..########################o##...
    .###########################....
    .#oo##oo#o###################...
    ###o##o###o##################..#
    ##########o#######o###########.#
    ##########o######ooo###########.
    #o#o#o#o##o#######o###########..
    #########o###################...
    .#o#o#o#o###########o########...
    ..#################o#########...
    .....#####o########o#########...
    .....####.#####...####.######...
    .....####.####....####...####...
    ....#####.####....####...####...
    ...#o#o##.#o###..#o###..#o###...
    ...######.#####..#####..#####...
""")
_ROCK_GIANT = twin(Layer.BODY, 1, """
    ............####
    ..........######
    .........#######
    .........#oo####
    .........##ooo##
    ....####.#######
    ..#######o###ooo
    .###o#####o##o#o
    .##o######oo####
    ##########o#oooo
    #########o######
    .#######o#######
    ..ooooo.###o####
    .######.####o###
    .######.#####ooo
    .##o###.####o###
    .######o########
    ..oooo..o#######
    ########.oo#####
    ##o#####.##ooooo
    #o######.#######
    ########o#######
    #o#o#o##o#####o#
    .######.######..
    .......o#ooo##..
    .......#######..
    .......##o####..
    ......##o#####..
    ......########..
    .....#########..
    .....#########..
""")
_LADDER = twin(Layer.BODY, 1, """
    ......###.....
    ......#o#.....
    ......#o######
    ......#ooooooo
    ......#o######
    ......#o#.....
    ......#o######
    ......#ooooooo
    ..#...#ooo##oo
    ..##..#ooo##oo
    ...####ooooooo
    ......#ooooo#o
    ......#oooooo#
    ......#ooooooo
    ......#o######
    ......#o#.....
    ......#o######
    ......#ooooooo
    ......#o######
    ......#o#.....
    ......#o#..###
    .....#####oooo
    ....#ooooo#ooo
    ..###ooooooooo
    .#ooooo###oooo
    #ooooo#ooo#ooo
    #ooooo#o#ooooo
    .#ooooo##ooo#o
    ..#####oo###o#
    .......##.....
""")
_LITTLE_FANGS = twin(Layer.FACE, 16, """
    ###
    #..
""")


def _vampire_lady(tone):
    return person(c.GOWN, tone, f.FAIR + _LITTLE_FANGS + hair.LONG_HAIR(tone) + c.HIGH_COLLAR.moved(-1, 0).both_sides())


_BEASTS = {
    "snow_leopard": _LEOPARD,
    "star_beast": _STAR_BEAST,
    "rock_monster": _ROCK_GIANT,
    "ladder_spirit": _LADDER,
    "crocodile_man": person(c.BELLY, INK, NOTHING, None, w.SHEARS.moved(0, 1), head=_CROCODILE_HEAD),
}

_CASTLE = {
    "dark_knight": person(c.ARMOUR, INK, hats.GREAT_HELM(INK) + hats.PLUME + c.SHOULDER_PLATES(INK), w.HALBERD),
    "bright_knight": person(c.ARMOUR, PAPER, hats.GREAT_HELM, w.SWORD, w.SHIELD),
    "vampire_lord": person(c.CLOAK, INK, f.FANGED + hair.WIDOWS_PEAK + c.HIGH_COLLAR),
    "vampire_lady": _vampire_lady(INK),
    "phantom_lady": _vampire_lady(HALF),
    "demon_king": person(c.BARE, PAPER, f.FANGED + hair.WIDOWS_PEAK + hats.HORNS + _BAT_WINGS),
    "witch": person(c.GOWN, INK, f.FAIR + hair.LONG_HAIR(PAPER) + hats.POINTED_HAT, w.BROOM),
}

_UNDERWORLD = {
    "underworld_king": person(c.STOUT, INK, f.STERN(INK) + f.BROW_MOON.moved(0, 1) + f.LONG_BEARD + hats.BEADED_CROWN, c.ARMS_FOLDED, head=f.HEAD(INK)),
    "underworld_judge": person(c.ROBE, PAPER, f.FIERCE + f.FULL_BEARD + hats.WINGED_HAT, p.BRUSH, p.BOOK),
    "ox_head": person(c.BARE, PAPER, NOTHING, w.FORK.moved(0, 8), head=_OX_HEAD),
    "horse_face": person(c.ARMOUR, INK, NOTHING, w.SPEAR, head=_HORSE_HEAD),
    "bird_demon": person(c.BARE, PAPER, _FEATHERED_WINGS, head=_BIRD_HEAD),
    "fish_demon": person(c.ARMOUR, PAPER, NOTHING, w.HOOK.moved(0, 2), head=_FISH_HEAD),
    "hornet_demon": _HORNET_HEAD + _HORNET_BODY + _CLEAR_WINGS,
    "ghost_king": person(c.BELLY, INK, f.FANGED + hair.FLAMING_HAIR + f.POINTED_EARS, w.CLUB),
    "ghost_warden": person(c.WISP, INK, f.HOLLOW + hats.SOFT_CAP + f.POINTED_EARS, w.STAFF, p.LANTERN),
    "black_reaper": person(c.WISP, INK, f.FANGED(INK) + hats.TALL_HAT(INK), w.CHAIN, head=f.HEAD(INK)).head_moved(0, 3),
    "white_reaper": person(c.WISP, PAPER, f.MERRY + f.LONG_TONGUE + hats.TALL_HAT, p.WHISK).head_moved(0, 3),
    "soup_granny": person(c.BENT, INK, f.AGED + hats.HOOD(LIGHT), p.BOWL + p.STEAM),
    "horned_imp": person(c.IMP, INK, f.FANGED(INK) + hats.HORNS, w.TONGS, head=f.HEAD(INK)),
    "imp": person(c.IMP, PAPER, f.FANGED + hats.ONE_HORN + f.POINTED_EARS),
    "ghost": person(c.WISP, PAPER, f.HOLLOW + _GRAVE_BAND, c.ARM_RAISED, c.ARM_RAISED),
    "ghost_mother": person(c.WISP, PAPER, f.HOLLOW + hair.LONG_HAIR + p.INFANT),
    "well_ghost": c.WISP + f.HEAD + f.HOLLOW + hair.LONG_HAIR + _CURTAIN_OF_HAIR + _REACHING_ARM.both_sides() + _DRIPS,
}

register_figures(_BEASTS, _CASTLE, _UNDERWORLD)

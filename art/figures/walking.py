"""Figures that the player moves: seen from behind, from the front, and in two steps to either side."""

from dataclasses import dataclass

from figures import clothes
from figures.parts import NOTHING, Layer, Part, piece, twin
from kit import INK, register


@dataclass(frozen=True)
class Views:
    """One part as it looks from each side. `side` faces left; `stride` is the side in mid-step."""

    back: Part
    front: Part
    side: Part
    stride: Part

    def __add__(self, other):
        return Views(self.back + other.back, self.front + other.front, self.side + other.side, self.stride + other.stride)

    def __call__(self, tone):
        return Views(self.back(tone), self.front(tone), self.side(tone), self.stride(tone))


def views(back=NOTHING, front=NOTHING, side=NOTHING, stride=None):
    return Views(back, front, side, stride or side)


def all_round(part):
    """A part that looks the same from every side."""
    return views(part.flipped(), part, part)


def turning(face, shift=2):
    """A face: hidden from behind, and carried to the left when its owner turns."""
    return views(front=face, side=face.moved(-shift, 0))


def register_walker(name, figure):
    """Registers the six frames, at whatever multiple of their size the catalogue asks for."""
    # The head dips at each stride, which is most of what makes so small a figure walk.
    stride = figure.stride.head_moved(0, 1)
    frames = {"back": figure.back, "front": figure.front, "left_1": figure.side, "left_2": stride,
              "right_1": figure.side.flipped(), "right_2": stride.flipped()}
    for frame, part in frames.items():
        register(f"{name}_{frame}", lambda canvas, part=part: _fitted(part.drawn(), canvas))


def _fitted(drawing, canvas):
    return drawing.scaled(canvas.width // drawing.width)


_ARMS = clothes.ARM_DOWN.both_sides()
_SLEEVES = clothes.SLEEVE_DOWN.both_sides()

IN_TUNIC = views(
    back=_ARMS + twin(Layer.BODY, 19, """
    ..##+++
    .#+++++
    .#+++++
    .#+++++
    .#+++++
    .#=====
    .#+++++
    #+++++=
    #######
    .#oooo#
    ..#oo#.
    ..####.
    ..####.
"""),
    front=_ARMS + clothes.TUNIC,
    side=piece(Layer.BODY, 10, 19, """
    ..#o=+++##..
    .#+=+=+++=#.
    .#=++=+++=#.
    .#+++=+++=#.
    .#+++=====#.
    .#====ooo=#.
    .#=+++===+#.
    #+=++++++++#
    ############
    ..#ooo#oo#..
    ...#oo#o#...
    ...######...
    ..#######...
"""),
    stride=piece(Layer.BODY, 7, 19, """
    .....#o=+++##.....
    ....#+=+=+++=#....
    ..###=+++=+++=##..
    .#oo#+++++=+++=o#.
    .#oo#++++++==#oo#.
    ..###========###..
    ...#+=++++++++#...
    ..#+=++++++++++#..
    ..##############..
    ...#oooo##oooo#...
    ..#ooo##..##oo##..
    .#####......#####.
    ######.......###..
"""))

IN_GOWN = views(
    back=_SLEEVES + twin(Layer.BODY, 19, """
    ......#+++
    .....#++++
    .....#+==+
    .....#====
    .....#+==+
    ....#+++=+
    ....#+++=+
    ...#+++=++
    ...#++++++
    ..#++=++++
    .#+++=++++
    #=========
    .#########
"""),
    front=_SLEEVES + clothes.GOWN,
    side=piece(Layer.BODY, 9, 19, """
    ...#o=+++#.....
    ..#+=+=++=#....
    ..#=++=++=##.#.
    ..#===+++=####.
    ..#++=+++=#.#..
    ..#++=+++=+#...
    ..#++=====+#...
    .#++++=o=++#...
    .#+=+++=++++#..
    .#+=+++++=++#..
    #++=+++++=+++#.
    #=============#
    .#############.
"""),
    stride=piece(Layer.BODY, 7, 19, """
    .....#o=+++#........
    ....#+=++=+=#.......
    ..###=++=+++=#...#..
    .#oo#====++++=####..
    ..###++++=++++=#.##.
    ....#+++++=+++=#....
    ...#+++++++===#.....
    ...#+=+++++++++#....
    ..#+=+++++=+++++##..
    .#++=++++++=+++++=#.
    #===============###.
    .###############....
    .####.......###.....
"""))

IN_FUR = views(
    back=twin(Layer.BODY, 19, """
    ....##++++
    ..##++++++
    .#++++++++
    #+++=+++++
    #+++=+++++
    #++#++++++
    .###++++++
    ...#++++++
    ...#++++++
    ...#+++++#
    ....#+++#.
    ...#++++#.
    ...######.
"""),
    front=twin(Layer.BODY, 19, """
    ....##++++
    ..##++++++
    .#+++++===
    #+++=+=ooo
    #+++=+=ooo
    #++#++=ooo
    .###++=ooo
    ...#+++===
    ...#++++++
    ...#+++++#
    ....#+++#.
    ...#++++#.
    ...######.
"""),
    side=piece(Layer.BODY, 9, 19, """
    ...#++++++#...
    ..#++++++++#..
    .#=++=+++=++#.
    #oo=+=+++=++#.
    #oo=+=+++=++#.
    #oo=+=+++=++#.
    #oo=++===+++#.
    .#=+++++++++#.
    .#++++++++++#.
    ..##++=++++#..
    ...#++=+++#...
    ..#++=++++#...
    ..#########...
"""),
    stride=piece(Layer.BODY, 6, 19, """
    ......#++++++#......
    .....#++++++++#.....
    .####=+++=+++++##...
    #++#oo=+++=++++++#..
    #++#oo=++++=+++++#..
    .###oo=+++++===##...
    ...#oo=++++++++#....
    ....#=+++++++++#....
    ...#++++++++++++#...
    ..#++++####++++++#..
    .#++++#....##++++#..
    #++++#.......#+++#..
    ######........###...
"""))

#: Hair gathered close to the head, for a style or a hat to be added to.
SHORT_HAIR = views(
    back=twin(Layer.HAIR, 4, """
    ....####
    ..##++++
    .#++====
    .#+=++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    #+++++++
    ##++++++
    .#o##+++
    ..#o####
""", INK),
    side=piece(Layer.HAIR, 7, 4, """
    .....########....
    ...##++++++++##..
    ..#++===+++++++#.
    .#++=++++++++++#.
    .#++++++++++++++#
    ####.#####++++++#
    ..........#+++++#
    ...........#++++#
    ...........###++#
    ...........#oo#+#
    ............oo#+#
    ............##+#.
    .............###.
""", INK))

BOYS_EYES = views(side=piece(Layer.FACE, 9, 11, """
    .##..###.
    .........
    .#...##..
    .#...##..
    .........
    ...##....
"""))
GIRLS_EYES = views(side=piece(Layer.FACE, 9, 12, """
    .##..###.
    .##..##..
    .##..##..
    .........
    ...##....
"""))

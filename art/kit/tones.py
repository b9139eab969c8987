"""What a shape is filled with: ink, paper, nothing, or a repeating pattern of ink on paper.

Paper hides whatever was drawn before it, and is transparent in the finished file.
"""

from functools import lru_cache

from PIL import Image

CLEAR, PAPER, INK = 0, 1, 2


class Tone:
    """A repeating pattern, given as rows in which '#' is ink."""

    def __init__(self, *rows):
        self.rows = rows

    @lru_cache(maxsize=None)
    def sheet(self, size):
        """The pattern repeated over an image of that size."""
        width, height = size
        lines = [bytes(INK if mark == "#" else PAPER for mark in (row * width)[:width]) for row in self.rows]
        return Image.frombytes("L", size, b"".join(lines[y % len(lines)] for y in range(height)))


# Greys, lightest first.
SPECKS = Tone("#.....", "......", "......", "...#..", "......", "......")
LIGHT = Tone("#...", "....", "..#.", "....")
QUARTER = Tone("#.", "..")
HALF = Tone("#.", ".#")
DARK = Tone(".###", "####", "##.#", "####")

# Hatches.
HATCH = Tone("..#", ".#.", "#..")
BACK_HATCH = Tone("#..", ".#.", "..#")
WIDE_HATCH = Tone("...#", "..#.", ".#..", "#...")
DARK_HATCH = Tone("###.", "##.#", "#.##", ".###")
RULED = Tone("#", ".")
WIDE_RULED = Tone("#", ".", ".")
BARS = Tone("#.")
WIDE_BARS = Tone("#..")

# Materials.
PLANKS = Tone("#....")
DARK_PLANKS = Tone(".####")
BOARDS = Tone("#", ".", ".", ".")
GRID = Tone("###", "#..", "#..")
WIDE_GRID = Tone("####", "#...", "#...", "#...")
LATTICE = Tone("#...", ".#.#", "..#.", ".#.#")
BRICK = Tone("########", "#.......", "#.......", "#.......", "########", "....#...", "....#...", "....#...")
DARK_BRICK = Tone("........", ".#######", ".#######", ".#######", "........", "####.###", "####.###", "####.###")
ASHLAR = Tone("#" * 14, *["#" + "." * 13] * 6, "#" * 14, *["." * 7 + "#" + "." * 6] * 6)
SCALES = Tone("#.....", "#.....", ".#...#", "..###.", "...#..", "...#..", "..#.#.", "##...#")
DARK_SCALES = Tone(".#####", ".#####", "#.###.", "##...#", "###.##", "###.##", "##.#.#", "..###.")
WEAVE = Tone("###.#.", "....#.", "###.#.", ".#.###", ".#....", ".#.###")
STRAW = Tone("#..#....", "#..#..#.", "#.....#.", "..#...#.", "..#.#...", "..#.#...", "#...#...")
RIPPLES = Tone("..##........", "##..##......", "............", "........##..", "......##..##", "............")

"""The digit sheet: ten digits and a slash in cells of 3 x 5 logical pixels, 4 apart."""

from kit import Canvas, picture

_GLYPHS = """
    ###..#..###.###.#.#.###.###.###.###.###...#.
    #.#.##....#...#.#.#.#...#.....#.#.#.#.#...#.
    #.#..#..###.###.###.###.###...#.###.###..#..
    #.#..#..#.....#...#...#.#.#..#..#.#...#.#...
    ###.###.###.###...#.###.###..#..###.###.#...
"""


@picture("png/num.png", (88, 10))
def digits(_):
    return Canvas.of_grid(_GLYPHS).scaled(2)

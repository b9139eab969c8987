"""The small marks of the battle, and the desktop icon."""

from PIL import Image, ImageDraw

from kit import INK, PAPER, Canvas, picture, register, tones

_GAUGES = {
    "hp": ".###...###. #####.##### ########### ########### .#########. ..#######.. ...#####... ....###.... .....#.....",
    "fp": "...#####... ..#...####. .#..#.##### .#....##### .#...###### .#..###.### .#..####### ..#..#####. ...#####...",
    "mp": ".....#..... .....#..... ....###.... ...#####... ########### ...#####... ....###.... .....#..... .....#.....",
}


for _name, _grid in _GAUGES.items():
    register(f"png/{_name}.png", lambda c, grid=_grid: c.stamp(grid, 1, 0), (14, 10))


@picture("png/hit.png", (32, 32))
def struck_figure(c):
    """Thrown back by a blow, with stars before the eyes."""
    c.poly([(9, 15), (18, 13), (23, 23), (12, 25)], INK)
    for limb in ([(10, 16), (5, 20), (2, 17)], [(18, 14), (24, 13), (27, 9)], [(14, 24), (14, 30), (17, 31)],
                 [(21, 23), (27, 26), (29, 23)]):
        c.line(*limb, width=3)
    c.disc(11, 9, 6)
    c.arc(5, 3, 13, 13, 170, 330, thickness=3)
    for x in (7, 12):
        c.stamp("#.# .#. #.#", x, 8)
    c.fill(10, 12, 3, 2)
    for x, y in ((20, 0), (26, 2), (0, 1)):
        c.stamp("..#.. ..#.. ##### ..#.. ..#..", x, y)


def _goose(c, x, y):
    c.taper([(x - 9, y + 2), (x - 2, y + 1), (x + 9, y - 1)], 4, 1)
    c.poly([(x - 5, y + 1), (x - 8, y - 7), (x - 3, y - 4), (x + 1, y)], INK)
    c.fill(x + 8, y - 2, 3, 2)


@picture("icon.png", (256, 256))
def icon(_):
    """Geese over the ridge, on the green of the screen."""
    c = Canvas(56, 56)
    c.disc(42, 13, 8, tones.QUARTER)
    c.poly([(22, 55), (41, 31), (47, 37), (51, 33), (55, 38), (55, 55)], tones.HALF)
    c.poly([(0, 55), (0, 44), (7, 37), (10, 39), (19, 25), (29, 42), (33, 39), (46, 55)], INK)
    c.poly([(19, 28), (15, 34), (18, 33), (20, 36), (22, 33)], PAPER, None)
    _goose(c, 21, 20)
    _goose(c, 13, 9)
    tile = Image.new("RGBA", (256, 256))
    ImageDraw.Draw(tile).rounded_rectangle((4, 4, 251, 251), 24, (196, 207, 161), "black", 12)
    tile.alpha_composite(c.scaled(4).image(), (16, 16))
    return tile

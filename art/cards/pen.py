"""A pen that draws in the coordinates of a head, a chest or a weapon, wherever that has been placed.

A path is written "x,y x,y ...". Curves pass smoothly through their points, except those marked "!", the corners.
"""

from math import cos, radians, sin

from kit import INK, PAPER, Canvas, smooth, tones

_DARK_TONES = (INK, tones.DARK, tones.DARK_HATCH, tones.DARK_SCALES, tones.DARK_PLANKS)
_HEAD_RADIUS = 24


def showing_on(tone):
    """The tone of a line that can be seen on the given one."""
    return PAPER if tone in _DARK_TONES else INK


def polar(radius, degrees):
    """The point at a bearing, counted clockwise from straight up."""
    return radius * sin(radians(degrees)), -radius * cos(radians(degrees))


def _nodes(path):
    """The (point, is a corner) pairs of a written path or of a list of points."""
    if not isinstance(path, str):
        return [(point, False) for point in path]
    return [(tuple(map(float, word.rstrip("!").split(","))), word.endswith("!")) for word in path.split()]


def _points(path):
    return [point for point, _ in _nodes(path)]


def _open_curve(nodes):
    curve, run = [], []
    for point, is_corner in nodes:
        run.append(point)
        if is_corner and len(run) > 1:
            curve += smooth(run, steps=4) if len(run) > 2 else run
            run = [point]
    return curve + (smooth(run, steps=4) if len(run) > 2 else run)


def _closed_curve(nodes):
    first = next((i for i, (_, is_corner) in enumerate(nodes) if is_corner), None)
    if first is None:
        return smooth([point for point, _ in nodes], closed=True, steps=4)
    return _open_curve(nodes[first:] + nodes[:first + 1])


class Pen:
    """Draws on a canvas once for each of its placings, the functions from its coordinates to the canvas's."""

    def __init__(self, canvas, placings=(lambda x, y: (x, y),), scale=1):
        self.canvas, self._placings, self._scale = canvas, placings, scale

    # Other pens

    def on(self, canvas):
        return Pen(canvas, self._placings, self._scale)

    def at(self, x, y, scale=1, angle=0, wide=1):
        """A pen with its origin at x, y, turned clockwise by `angle`. `wide` stretches or mirrors it."""
        c, s = scale * cos(radians(angle)), scale * sin(radians(angle))
        return self._through([lambda u, v: (x + u * wide * c - v * s, y + u * wide * s + v * c)], scale)

    def facing(self, turn):
        """A pen for a head turned to one side: its middle moves by `turn` and its edges stay."""
        return self._through([lambda x, y: (x + turn * max(0, 1 - (x / _HEAD_RADIUS) ** 2), y)])

    @property
    def pair(self):
        """A pen that also draws the mirror image."""
        return self._through([lambda x, y: (-x, y), lambda x, y: (x, y)])

    # Closed shapes

    def shape(self, path, fill=PAPER, edge=INK):
        self.poly(_closed_curve(_nodes(path)), fill, edge)

    def whole(self, half, fill=PAPER, edge=INK):
        """A symmetrical shape from its right half, which starts and ends on the axis."""
        nodes = _nodes(half)
        mirrored = [((-x, y), is_corner) for (x, y), is_corner in nodes[-2:0:-1]]
        self.poly(_closed_curve(nodes + mirrored), fill, edge)

    def poly(self, path, fill=PAPER, edge=INK):
        for points in self._placed(_points(path)):
            self.canvas.poly(points, fill, edge)

    def box(self, x, y, width, height, fill=PAPER, edge=INK):
        self.poly([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], fill, edge)

    def disc(self, x, y, radius, fill=PAPER, edge=INK):
        for [(u, v)] in self._placed([(x, y)]):
            self.canvas.disc(round(u), round(v), round(radius * self._scale), fill, edge)

    def star(self, x, y, outer, inner, points, fill=PAPER, edge=INK):
        corners = [polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]
        self.at(x, y).poly(corners, fill, edge)

    # Strokes

    def lines(self, *paths, tone=INK, width=1):
        """One curve for each path."""
        for path in paths:
            for points in self._placed(_open_curve(_nodes(path))):
                self.canvas.line(*points, tone=tone, width=width)

    def brush(self, path, first, last, fill=INK, edge=INK):
        """A stroke whose width runs from `first` to `last`."""
        for points in self._placed(_points(path)):
            self.canvas.taper(points, max(1, first * self._scale), max(1, last * self._scale), fill, edge)

    def dots(self, path, radius=0, fill=INK, edge=INK):
        for x, y in _points(path):
            if radius:
                self.disc(x, y, radius, fill, edge)
            else:
                self.lines([(x, y), (x, y)], tone=fill)

    def stamp(self, grid, x, y, keep_facing=False):
        """Centres a text grid on x, y, pixel for pixel; a mirroring pen mirrors it unless told to `keep_facing`."""
        stamp = Canvas.of_grid(grid)
        for (u, v), (right, _) in self._placed([(x, y), (x + 1, y)]):
            turned = stamp.flipped() if right < u and not keep_facing else stamp
            self.canvas.paste(turned, u - (stamp.width - 1) / 2, v - (stamp.height - 1) / 2)

    def _placed(self, points):
        return [[placing(x, y) for x, y in points] for placing in self._placings]

    def _through(self, moves, scale=1):
        placings = [lambda x, y, placing=placing, move=move: placing(*move(x, y))
                    for placing in self._placings for move in moves]
        return Pen(self.canvas, placings, self._scale * scale)


class Shelf(dict):
    """The drawings of one kind, by the names that the table of heroes uses."""

    def add(self, draw):
        """A decorator that shelves a function under its own name."""
        self[draw.__name__] = draw
        return draw

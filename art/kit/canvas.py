"""A small pixel canvas of ink and paper.

Coordinates are file pixels (two to a logical pixel), from the top left. A box is x, y, width, height.
A closed shape takes a `fill` and an `edge`, each a tone or None.
"""

from PIL import Image, ImageChops, ImageDraw, ImageOps

from kit.tones import CLEAR, INK, PAPER, Tone

_STAMP_MARKS = {"#": INK, "o": PAPER}


def _rounded(points):
    return [(int(x + 0.5), int(y + 0.5)) for x, y in points]


def smooth(points, closed=False, steps=6):
    """The points of a Catmull-Rom curve that passes through the given ones."""
    points = list(points)
    guides = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for window in zip(guides, guides[1:], guides[2:], guides[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(tuple(
                b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                for a, b, c, d in zip(*window)))
    return curve if closed else curve + [points[-1]]


class Canvas:
    """A picture being drawn. `door` is the (x, width) of its door zone, when the catalogue gives it one."""

    def __init__(self, width, height, door=None):
        self.width, self.height, self.door = width, height, door
        self.pixels = Image.new("L", (width, height), CLEAR)

    @classmethod
    def of_grid(cls, grid):
        """A canvas from rows of text set apart by white space: '#' is ink, 'o' paper, anything else clear."""
        rows = grid.split()
        width = max(map(len, rows))
        marks = bytes(_STAMP_MARKS.get(mark, CLEAR) for row in rows for mark in row.ljust(width))
        return cls._of_pixels(Image.frombytes("L", (width, len(rows)), marks))

    @classmethod
    def _of_pixels(cls, pixels):
        canvas = cls(*pixels.size)
        canvas.pixels = pixels
        return canvas

    def blank(self):
        """An empty canvas of the same size, for a layer to be pasted back."""
        return Canvas(self.width, self.height, self.door)

    # Strokes

    def dot(self, x, y, tone=INK):
        self._paint(tone, lambda pen, value: pen.point(_rounded([(x, y)]), value))

    def line(self, *points, tone=INK, width=1):
        """Straight strokes from point to point."""
        self._paint(tone, lambda pen, value: pen.line(_rounded(points), value, width, "curve"))

    def hline(self, x, y, length, tone=INK):
        self.fill(x, y, length, 1, tone)

    def vline(self, x, y, length, tone=INK):
        self.fill(x, y, 1, length, tone)

    def curve(self, *points, tone=INK, width=1):
        """A smooth stroke through the points."""
        self.line(*smooth(points, steps=4), tone=tone, width=width)

    def taper(self, points, first, last, fill=INK, edge=None):
        """A brush stroke through the points whose width runs from `first` to `last`."""
        path = smooth(points)
        left, right = [], []
        for i, (x, y) in enumerate(path):
            (x0, y0), (x1, y1) = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
            half = (first + (last - first) * i / (len(path) - 1) - 1) / 2
            reach = half / (((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5 or 1)
            left.append((x + (y0 - y1) * reach, y + (x1 - x0) * reach))
            right.append((x - (y0 - y1) * reach, y - (x1 - x0) * reach))
        self.poly(left + right[::-1], fill, fill if edge is None else edge)

    def arc(self, x, y, width, height, start, end, tone=INK, thickness=1):
        """Part of the ellipse in a box; degrees run clockwise from three o'clock."""
        box = self._corners(x, y, width, height)
        self._paint(tone, lambda pen, value: pen.arc(box, start, end, value, thickness))

    # Closed shapes

    def fill(self, x, y, width, height, tone=INK):
        """A rectangle without an edge."""
        self.rect(x, y, width, height, tone, None)

    def rect(self, x, y, width, height, fill=PAPER, edge=INK, radius=0):
        if width < 1 or height < 1:
            return
        box = self._corners(x, y, width, height)
        if radius:
            self._shape(fill, edge, lambda pen, **style: pen.rounded_rectangle(box, radius, **style))
        else:
            self._shape(fill, edge, lambda pen, **style: pen.rectangle(box, **style))

    def ellipse(self, x, y, width, height, fill=PAPER, edge=INK):
        box = self._corners(x, y, width, height)
        self._shape(fill, edge, lambda pen, **style: pen.ellipse(box, **style))

    def disc(self, x, y, radius, fill=PAPER, edge=INK):
        """A circle round the pixel x, y."""
        self.ellipse(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1, fill, edge)

    def poly(self, points, fill=PAPER, edge=INK):
        points = list(points)
        self._paint(fill, lambda pen, value: pen.polygon(_rounded(points), value))
        self.line(*points, points[0], tone=edge)

    def blob(self, points, fill=PAPER, edge=INK):
        """A smooth closed shape through the points."""
        self.poly(smooth(points, closed=True, steps=4), fill, edge)

    # Putting pictures together

    def stamp(self, grid, x=0, y=0, flip=False):
        """Draws a text grid (see `of_grid`) with its top left at x, y."""
        stamp = Canvas.of_grid(grid)
        self.paste(stamp.flipped() if flip else stamp, x, y)

    def paste(self, other, x=0, y=0, halo=None):
        """Lays another canvas over this one; `halo` first rims it with a pixel of that tone."""
        if halo is not None:
            other, x, y = other.outlined(halo), x - 1, y - 1
        self.pixels.paste(other.pixels, _rounded([(x, y)])[0], other._drawn())

    def paste_within(self, other):
        """Lays a canvas of the same size over this one, only where something is drawn already."""
        self.pixels.paste(other.pixels, (0, 0), ImageChops.multiply(self._drawn(), other._drawn()))

    def mirror(self):
        """Replaces the right half by the mirror image of the left."""
        half = self.width // 2
        self.pixels.paste(ImageOps.mirror(self.pixels.crop((0, 0, half, self.height))), (self.width - half, 0))

    def flipped(self):
        return Canvas._of_pixels(ImageOps.mirror(self.pixels))

    def turned(self, quarters):
        """A copy turned anticlockwise by quarter turns."""
        return Canvas._of_pixels(self.pixels.rotate(90 * quarters, expand=True))

    def scaled(self, factor):
        size = (round(self.width * factor), round(self.height * factor))
        return Canvas._of_pixels(self.pixels.resize(size, Image.NEAREST))

    def inverted(self):
        """A copy with ink and paper exchanged."""
        return Canvas._of_pixels(self.pixels.point(lambda value: {INK: PAPER, PAPER: INK}.get(value, CLEAR)))

    def outlined(self, tone=INK):
        """A copy, one pixel larger on every side, with a rim round whatever is drawn."""
        result = Canvas(self.width + 2, self.height + 2)
        for offset in ((0, 1), (2, 1), (1, 0), (1, 2)):
            result.pixels.paste(tone, offset, self._drawn())
        result.paste(self, 1, 1)
        return result

    def image(self):
        """The finished picture: black ink on a transparent ground."""
        image = Image.new("RGBA", self.pixels.size)
        image.putalpha(self.pixels.point([255 * (value == INK) for value in range(256)]))
        return image

    def _drawn(self):
        return self.pixels.point([0] + [255] * 255)

    @staticmethod
    def _corners(x, y, width, height):
        return _rounded([(x, y), (x + width - 1, y + height - 1)])

    def _shape(self, fill, edge, draw):
        self._paint(fill, lambda pen, value: draw(pen, fill=value))
        self._paint(edge, lambda pen, value: draw(pen, outline=value))

    def _paint(self, tone, draw):
        if isinstance(tone, Tone):
            mask = Image.new("L", self.pixels.size)
            draw(ImageDraw.Draw(mask), 255)
            self.pixels.paste(tone.sheet(self.pixels.size), (0, 0), mask)
        elif tone is not None:
            draw(ImageDraw.Draw(self.pixels), tone)

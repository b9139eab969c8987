"""The pieces that the 32 x 32 figures are put together from.

A piece is a text grid: '#' is ink, 'o' paper, '+' the piece's own tone (its cloth, hair or fur),
'=' whichever of ink and paper stands out against that tone, '%' a half grey, and '.' nothing.
"""

from dataclasses import dataclass, replace
from enum import IntEnum

from kit import INK, PAPER, Canvas, Tone
from kit.catalogue import ArtError
from kit.tones import HALF

SIZE = 32


class Layer(IntEnum):
    """The order in which a figure's pieces are laid down."""

    BEHIND = 0
    BACK_HAIR = 1
    BODY = 2
    OVER_BODY = 3
    ARM = 4
    HEAD = 5
    FACE = 6
    HAIR = 7
    HAT = 8
    HELD = 9
    HAND = 10


_ON_THE_HEAD = {Layer.BACK_HAIR, Layer.HEAD, Layer.FACE, Layer.HAIR, Layer.HAT}


def _is_inked(tone, x, y):
    if not isinstance(tone, Tone):
        return tone == INK
    row = tone.rows[y % len(tone.rows)]
    return row[x % len(row)] == "#"


def _is_dark(tone):
    if not isinstance(tone, Tone):
        return tone == INK
    marks = "".join(tone.rows)
    return marks.count("#") > 0.6 * len(marks)


@dataclass(frozen=True)
class _Stamp:
    layer: Layer
    x: int
    y: int
    rows: tuple
    tone: object

    def draw(self, canvas):
        trim = "o" if _is_dark(self.tone) else "#"
        tones = {"+": self.tone, "%": HALF}
        rows = ("".join("o#"[_is_inked(tones[mark], x, y)] if mark in tones else mark for x, mark in enumerate(row, self.x))
                for y, row in enumerate(self.rows, self.y))
        canvas.stamp(" ".join(rows).replace("=", trim), self.x, self.y)


@dataclass(frozen=True)
class Part:
    """Some pieces of a figure. Parts are joined with `+`, and a part called with a tone is dyed in it."""

    stamps: tuple = ()

    def __add__(self, other):
        return Part(self.stamps + other.stamps)

    def __call__(self, tone):
        return self._each(lambda stamp: replace(stamp, tone=tone))

    def on(self, layer):
        return self._each(lambda stamp: replace(stamp, layer=layer))

    def moved(self, right, down):
        return self._each(lambda stamp: replace(stamp, x=stamp.x + right, y=stamp.y + down))

    def head_moved(self, right, down):
        """The same figure with its head elsewhere: for children, the stooping and the very tall of hat."""
        return self._each(lambda s: replace(s, x=s.x + right, y=s.y + down) if s.layer in _ON_THE_HEAD else s)

    def flipped(self):
        """The mirror image about the figure's middle."""
        return self._each(lambda s: replace(s, x=SIZE - s.x - len(s.rows[0]), rows=tuple(row[::-1] for row in s.rows)))

    def both_sides(self):
        return self + self.flipped()

    def drawn(self):
        canvas = Canvas(SIZE, SIZE)
        for stamp in sorted(self.stamps, key=lambda stamp: stamp.layer):
            stamp.draw(canvas)
        return canvas

    def _each(self, change):
        return Part(tuple(map(change, self.stamps)))


NOTHING = Part()


def piece(layer, x, y, grid, tone=PAPER):
    """A part of one grid, its top left at x, y."""
    rows = tuple(grid.split())
    if len(set(map(len, rows))) != 1:
        raise ArtError(f"the rows of this grid differ in length:{grid}")
    return Part((_Stamp(layer, x, y, rows, tone),))


def twin(layer, y, half, tone=PAPER):
    """A symmetrical part from the grid of its left half, which ends at the figure's middle."""
    return piece(layer, SIZE // 2 - len(half.split()[0]), y, half, tone).both_sides()

"""The boxes in front of the entries of the item and skill grids. The cursor fills their middle."""

from kit import INK, PAPER, register
from kit.tones import HALF


def _cell(tone, locked):
    def draw(canvas):
        canvas.fill(0, 0, 20, 20, tone)
        canvas.fill(2, 2, 16, 16, PAPER)
        if locked:
            canvas.rect(6, 3, 8, 10, edge=INK, radius=3)
            canvas.rect(7, 4, 6, 8, edge=INK, radius=2)
            canvas.fill(4, 9, 12, 8)
            canvas.fill(9, 11, 2, 4, PAPER)

    return draw


register("cell", _cell(INK, locked=False))
register("cell_locked", _cell(INK, locked=True))
register("cell_dim", _cell(HALF, locked=False))
register("cell_locked_dim", _cell(HALF, locked=True))

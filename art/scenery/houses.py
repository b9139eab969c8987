"""The kinds of house that many buildings are variations of."""

from kit import INK, PAPER, Tone
from kit.tones import BRICK, PLANKS
from scenery.parts import doorway, plinth, railing, roof, storey, thatch, window

_BRACKETS = Tone("###...")
_TILE_ENDS = Tone("##..")


def house(c, style="dark", wall=PAPER, door="open", top=0, margin=7):
    """One storey under a roof that begins at `top`. A plastered wall gets a brick footing and a row of brackets."""
    eaves, width = max(c.height - 42, top + 18), c.width - 2 * margin
    storey(c, margin, eaves - 2, width, fill=wall)
    if wall == PAPER:
        c.rect(margin + 1, c.height - 12, width - 2, 9, BRICK)
        c.rect(margin + 1, eaves - 1, width - 2, 5, _BRACKETS)
    plinth(c, margin - 2, width + 4)
    doorway(c, min(32, c.height - eaves - 6), door)
    if style == "thatch":
        thatch(c, 0, top, c.width, eaves - top + 2)
    else:
        roof(c, 0, top, c.width, eaves - top, style)


def gable_house(c, eaves, wall=PAPER, door="open"):
    """A house that turns its gable to the street."""
    middle, right = c.width // 2, c.width - 1
    storey(c, 7, eaves - 2, c.width - 14, fill=wall)
    c.poly([(7, eaves), (middle, 5), (right - 7, eaves)], PLANKS)
    c.fill(7, eaves, c.width - 14, 2)
    for foot in (1, right - 1):
        slope = [(middle, 4), (middle + (foot - middle) * 0.55, eaves * 0.72), (foot, eaves)]
        c.curve(*slope, width=7)
        c.curve(*slope, tone=_TILE_ENDS, width=2)
    c.fill(middle - 2, 0, 5, 8)
    plinth(c, 5, c.width - 10)
    doorway(c, 30, door)


def fire_walls(c, top):
    """The stepped, tile-capped walls that rise above a roof at both its ends."""
    for step, x in enumerate((12, 2)):
        for left in (x, c.width - x - 11):
            y = top + 11 * step
            c.rect(left, y + 3, 11, 24 - 11 * step)
            c.fill(left - 2, y + 1, 15, 4)
            c.fill(left - 2 if left == x else left + 11, y - 1, 2, 2)


def awning(c, x, y, width):
    """A striped cloth with a scalloped edge."""
    for stripe, left in enumerate(range(x, x + width - 5, 6)):
        c.rect(left, y, 7, 10, PAPER if stripe % 2 else INK, radius=2)
    c.fill(x, y, width // 6 * 6 + 1, 2)


def hatch(c, x, width, *wares):
    """A dark serving hatch above a counter, with a grid of wares standing on it."""
    sill = c.height - 15
    c.fill(x, sill - 18, width, 18)
    for place, grid in enumerate(wares):
        c.stamp(grid, x + 2 + place * (width - 2) // len(wares), sill - len(grid.split()))
    c.rect(x, sill + 2, width, 12, PLANKS)
    c.rect(x - 2, sill, width + 4, 3)


def windows(c, draw=window, inset=13):
    """A window on either side of the door."""
    for x in (inset, c.width - inset - 13):
        if draw is window:
            window(c, x, c.height - 30, 13, 13)
        else:
            draw(c, x + 6, c.height - 24)


def two_storeys(c, x=0, style="dark", door="open"):
    width, floor = c.width - x, c.height - 52
    storey(c, x + 13, 18, width - 26, floor - 14)
    for left in range(x + 19, c.width - 26, 15):
        window(c, left, 22, 10, floor - 28)
    railing(c, x + 9, floor - 6, width - 18, 9)
    roof(c, x + 4, 0, width - 8, 20, style)
    storey(c, x + 7, floor + 12, width - 14)
    plinth(c, x + 5, width - 10)
    doorway(c, 30, door)
    roof(c, x, floor, width, 15, style, inset=10)


def slits(c, y, *lefts):
    for x in lefts:
        c.rect(x - 1, y - 1, 6, 14, PAPER, PAPER)
        c.rect(x, y, 4, 12, INK)


def tier(c, inset, top, eaves, foot=None, style="dark", wall=PAPER):
    """A roof from `top` to `eaves`, `inset` from both ends of the picture, on a wall that reaches `foot` or the ground."""
    storey(c, inset + 9, eaves - 2, c.width - 2 * inset - 18, foot and foot - eaves + 2, wall)
    roof(c, inset, top, c.width - 2 * inset, eaves - top, style)


def pointed_roof(c, x, y, width, height, style="dark"):
    """A pavilion's roof, which rises to a knob."""
    roof(c, x, y + 3, width, height - 3, style, inset=width // 2 - 3)
    c.disc(x + width // 2, y + 3, 3, INK)


def stilts(c, floor, *lefts):
    """Posts under a raised floor, and steps up to the middle of it."""
    for x in lefts:
        c.fill(x, floor - 2, 3, c.height - floor + 2)
    for step, y in enumerate(range(floor, c.height - 2, 6)):
        c.rect(c.width // 2 - 13 - step, y, 26 + 2 * step, min(5, c.height - y))

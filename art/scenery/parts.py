"""The pieces that the scenery is put together from. A box is x, y, width, height, in file pixels."""

import math
from random import Random

from kit import CLEAR, INK, PAPER, drawing, smooth
from kit.lettering import character
from kit.tones import DARK, DARK_PLANKS, GRID, HALF, LATTICE, LIGHT, STRAW, WIDE_BARS

BLOSSOM = ".#. #o# .#."
SKULL = "..#####.. .#ooooo#. #ooooooo# #o##o##o# #o##o##o# #ooo#ooo# .#ooooo#. .#o#o#o#. ..#####.."
SPARKLE = "...#... ...#... ..###.. ####### ..###.. ...#... ...#..."


def stand(c, draw, x=None, rise=0):
    """Sets another picture on the ground or `rise` above it, in the middle unless it is given an x."""
    thing = drawing(draw)
    c.paste(thing, (c.width - thing.width) // 2 if x is None else x, c.height - thing.height - rise, halo=PAPER)


# Plants and rock


def foliage(c, x, y, width, height, fill=PAPER, shade=HALF, lobe=4):
    """A scalloped mass of leaves, or a cloud, shaded from below."""
    layer, rx, ry = c.blank(), width / 2 - lobe - 1, height / 2 - lobe - 1
    cx, cy = x + width / 2, y + height / 2
    layer.ellipse(x + lobe, y + lobe, width - 2 * lobe, height - 2 * lobe, fill, None)
    count = max(5, int((rx + ry) * math.pi / (lobe * 1.6)))
    for i in range(count):
        angle = 2 * math.pi * (i + 0.3) / count
        layer.disc(int(cx + rx * math.cos(angle)), int(cy + ry * math.sin(angle)), lobe, fill, None)
    if shade is not None:
        shadow = c.blank()
        shadow.fill(x, y, width, height, shade)
        shadow.ellipse(x - 5, y - height // 2, width + 3, height * 6 // 5, fill, None)
        layer.paste_within(shadow)
    c.paste(layer, halo=INK)


def scatter(c, seed, count, box, grid):
    """Stamps a small mark here and there in a box, the same way every time."""
    chance, (x, y, width, height) = Random(seed), box
    for _ in range(count):
        c.stamp(grid, x + chance.randrange(width), y + chance.randrange(height))


def boughs(c, *limbs, fill=INK):
    """Limbs, each its starting width followed by its points."""
    for width, *points in limbs:
        c.taper(points, width, max(1, width // 3), fill, INK)


def needles(c, x, y, width):
    """A flat tier of pine needles whose underside is at y."""
    c.poly(smooth([(x, y), (x + width * 0.2, y - 6), (x + width / 2, y - 9), (x + width * 0.8, y - 6), (x + width, y)]), INK)
    for step in range(4, width - 3, 4):
        c.line((x + step, y - 1), (x + step + (step - width / 2) / 5, y - 4), tone=PAPER)


def mass(c, outline, shadow=(), fill=PAPER, shade=HALF):
    """A rock or a peak: an outline, and the polygon of its shaded side."""
    layer = c.blank()
    layer.poly(outline, fill, None)
    if shadow:
        dark = c.blank()
        dark.poly(shadow, shade, INK)
        layer.paste_within(dark)
    c.paste(layer)
    c.poly(outline, None, INK)


def peak(c, x, y, width, fill=PAPER, shade=HALF):
    """A mountain from the bottom edge up to y."""
    b, h = c.height - 1, c.height - 1 - y
    at = lambda u, v: (x + width * u, y + h * v)
    mass(c, [(x, b), at(.16, .6), at(.26, .52), at(.38, .16), at(.5, 0), at(.62, .22), at(.72, .3), at(.84, .68), at(1, 1)],
         [at(.5, 0), at(.47, .25), at(.58, .42), at(.52, .62), at(.66, .8), at(.62, 1), at(1.1, 1), at(1, 0)], fill, shade)


def ripples(c, x, y, width, rows=2):
    for row in range(rows):
        for left in range(x + 5 * (row % 2), x + width - 7, 11):
            c.stamp("..###... ##...##.", left, y + 4 * row)


def flame(c, x, y, width, height, fill=PAPER, core=INK):
    at = lambda u, v: (x + (width - 1) * u, y + (height - 1) * v)
    c.poly([at(.25, 1), at(0, .7), at(.12, .3), at(.3, .48), at(.55, 0), at(.72, .42), at(.9, .28), at(1, .7), at(.75, 1)], fill)
    c.poly([at(.4, 1), at(.33, .78), at(.53, .52), at(.68, .8), at(.6, 1)], core, core)


def smoke(c, x, y, height):
    """A wisp that rises from (x, y)."""
    c.curve(*[(x + (2 if i % 2 else -2) * min(i, 1), y - i * height / 4) for i in range(5)])


def skull(c, x, y):
    c.stamp(SKULL, x, y)


def yin_yang(c, x, y, r):
    c.disc(x, y, r)
    half = c.blank()
    half.disc(x, y, r, INK)
    half.fill(x - r, y - r, r, 2 * r + 1, CLEAR)
    c.paste(half)
    for dy, tone, eye in ((-(r // 2), PAPER, INK), (r // 2, INK, PAPER)):
        c.disc(x, y + dy, r // 2, tone, None)
        c.fill(x - 1, y + dy - 1, 2, 2, eye)
    c.disc(x, y, r, None)


# Architecture


def roof(c, x, y, width, height, style="dark", inset=None):
    """A hipped roof with upturned eaves, in "dark" or "light" tiles or under "snow"."""
    inset = min(width // 5, height + 2) if inset is None else inset
    right, bottom, ridge = x + width - 1, y + height - 1, y + 3
    slope = smooth([(x + inset, ridge), (x + inset * 0.62, ridge + (height - 8) * 0.72), (x, bottom - 5)])
    side = slope + [(x + 2, bottom - 2), (x + 7, bottom)]
    outline = side + [(x + right - px, py) for px, py in reversed(side)]
    layer, tiles = c.blank(), c.blank()
    layer.poly(outline, INK if style == "dark" else PAPER, None)
    count = width // 5
    for i in range(1, count):
        top, foot = x + inset + (width - 2 * inset) * i / count, x + width * i / count
        if style == "snow":
            tiles.disc(int(foot), bottom - 5, 2, PAPER, None)
        else:
            tiles.line((top, ridge + 3), (foot, bottom - 3), tone=PAPER if style == "dark" else INK)
    if style == "snow":
        eaves = c.blank()
        eaves.fill(0, bottom - 4, c.width, 5)
        layer.paste_within(eaves)
    layer.paste_within(tiles)
    c.paste(layer, halo=PAPER)
    c.poly(outline, None, INK)
    c.hline(x + 6, bottom - 1, width - 12)
    c.rect(x + inset - 1, ridge - 1, width - 2 * inset + 2, 3, PAPER if style == "snow" else INK)
    for flip, left in ((False, x + inset - 4), (True, right - inset + 1)):
        c.stamp("##.. ###. .### ..##", left, y, flip)
    if style == "snow":
        for i, left in enumerate(range(x + 8, right - 8, 7)):
            c.poly([(left, bottom), (left + 2, bottom), (left + 1, bottom + 3 + 3 * (i % 2))], INK)


def thatch(c, x, y, width, height):
    right, bottom = x + width - 1, y + height - 1
    fringe = [(px, bottom - 2 * (i % 2)) for i, px in enumerate(range(right, x - 1, -3))]
    c.poly([(x + height * 0.7, y + 2), (right - height * 0.7, y + 2), *fringe, (x, bottom)], STRAW)
    c.rect(x + height * 2 // 3 - 2, y, width - height * 4 // 3 + 4, 4, INK, radius=1)


def storey(c, x, y, width, height=None, fill=PAPER, posts=()):
    """A wall between corner posts, down to the ground unless it has a height."""
    height = height or c.height - y
    c.rect(x, y, width, height, fill)
    for left in (x, x + width - 2, *posts):
        c.fill(left, y, 2, height)


def plinth(c, x, width, height=4, fill=LIGHT):
    c.rect(x, c.height - height, width, height, fill)


def lane(c, x, top):
    """Flagstones that dwindle into the distance."""
    y, half = c.height - 4, 13
    while y > top:
        c.rect(x - half, y, 2 * half, 4 if half > 6 else 3, radius=1)
        x, y, half = x + 1, y - (6 if half > 8 else 5), half - 2


def window(c, x, y, width=12, height=12, fill=GRID):
    c.rect(x - 1, y - 1, width + 2, height + 2, PAPER, PAPER)
    c.rect(x, y, width, height, fill)


def round_window(c, x, y, r=7):
    c.disc(x, y, r, LATTICE)


def pointed(c, x, y, width, height, fill=INK):
    """A gothic arch."""
    right, mid, spring = x + width - 1, x + (width - 1) / 2, y + width * 0.8
    c.poly([(x, y + height - 1), (x, spring), (x + width * 0.16, y + width * 0.35), (mid, y),
            (right - width * 0.16, y + width * 0.35), (right, spring), (right, y + height - 1)], fill)


def arch(c, x, y, width, fill=INK, edge=INK):
    """A round-headed opening down to the ground."""
    c.ellipse(x, y, width, width * 4 // 5, fill, edge)
    spring = y + width * 2 // 5
    c.fill(x, spring, width, c.height - spring, fill)
    for side in (x, x + width - 1):
        c.vline(side, spring, c.height - spring, edge)


def doorway(c, height=30, style="open", width=None):
    """The way in, centred in the picture's door zone: "open", "curtain", "studded", "arch" or "pointed"."""
    left, zone = c.door or (0, c.width)
    width = width or min(zone - 6, 28)
    x, y = left + (zone - width) // 2, c.height - height
    if style == "arch":
        arch(c, x - 3, y - 3, width + 6, PAPER)
        arch(c, x, y, width)
    elif style == "pointed":
        pointed(c, x - 3, y - 4, width + 6, height + 4, PAPER)
        pointed(c, x, y, width, height)
    else:
        c.rect(x - 2, y - 2, width + 4, height + 2)
        c.fill(x, y, width, height)
    if style == "curtain":
        for part in range(3):
            c.rect(x + part * (width - 1) // 3, y, (width - 1) // 3 + 2, height * 2 // 5)
    if style == "studded":
        for leaf in (x, x + width - width // 3):
            c.rect(leaf, y, width // 3, height)
            for stud in range(y + 4, c.height - 4, 5):
                c.hline(leaf + width // 6 - 1, stud, 2)
    c.rect(x - 3, c.height - 3, width + 6, 3)


def sign(c, x, y, text, dark=False, upright=False, size=14):
    """A board with characters on it, centred on x."""
    across, down = (1, len(text)) if upright else (len(text), 1)
    width, height = across * (size + 1) + 5, down * (size + 1) + 4
    left = x - width // 2
    c.rect(left - 1, y - 1, width + 2, height + 2, PAPER, PAPER)
    c.rect(left, y, width, height, INK if dark else PAPER)
    for i, letter in enumerate(text):
        step = i * (size + 1)
        c.paste(character(letter, size, PAPER if dark else INK), left + 3 + (0 if upright else step),
                y + 2 + (step if upright else 0))


def shop_flag(c, x, y, text):
    """A swallow-tailed flag, 20 wide, hung from a rod."""
    flag = c.blank()
    flag.poly([(x, y + 2), (x + 19, y + 2), (x + 19, y + 27), (x + 10, y + 22), (x, y + 27)])
    flag.fill(x - 1, y, 22, 2)
    flag.paste(character(text, 15), x + 3, y + 4)
    c.paste(flag, halo=PAPER)


def pennant(c, x, y, length, size=12, fill=INK):
    """A pole with a three-cornered flag."""
    c.vline(x, y, length)
    c.poly([(x, y + 1), (x + size, y + size * 0.45), (x, y + size * 0.8)], fill)


def lantern(c, x, y):
    """A paper lantern, 9 wide, whose cord starts at (x + 4, y)."""
    c.stamp("""....#.... ...###... .##ooo##. #o#ooo#o# #o#ooo#o# #o#ooo#o# #o#ooo#o# .##ooo##. ...###... ....#....
               ...#.#...""", x, y)


def battlements(c, x, y, width, fill=PAPER):
    count = max(2, round(width / 11))
    for i in range(count):
        c.rect(x + (width - 7) * i / (count - 1), y - 5, 7, 6, fill)


def railing(c, x, y, width, height=8):
    c.rect(x, y, width, height, GRID)
    c.hline(x, y + 1, width)


def jar(c, x, y, width, height, fill=DARK):
    at = lambda u, v: (x + (width - 1) * u, y + (height - 1) * v)
    c.poly([*smooth([at(.3, .2), at(0, .45), at(.22, 1)]), *smooth([at(.78, 1), at(1, .45), at(.7, .2)])], fill)
    c.poly([at(.3, 0), at(.7, 0), at(.66, .12), at(.8, .26), at(.2, .26), at(.34, .12)])
    mid, r = at(.5, .6), width // 5 + 1
    c.poly([(mid[0] - r, mid[1]), (mid[0], mid[1] - r), (mid[0] + r, mid[1]), (mid[0], mid[1] + r)])


def gourd(c, x, y, r, fill=PAPER):
    """A bottle gourd whose stopper is at (x, y)."""
    c.disc(x, y + 2 * r + r // 2, r, fill)
    c.disc(x, y + r, r * 2 // 3, fill)
    c.fill(x - 1, y, 3, r // 2)


def wheel(c, x, y, r):
    c.disc(x, y, r)
    c.disc(x, y, r - 1, None)
    for i in range(4):
        dx, dy = r * math.cos(i * math.pi / 4), r * math.sin(i * math.pi / 4)
        c.line((x - dx, y - dy), (x + dx, y + dy))
    c.disc(x, y, 2, INK)


def gear(c, x, y, r):
    for i in range(8):
        c.rect(x + r * math.cos(i * math.pi / 4) - 2, y + r * math.sin(i * math.pi / 4) - 2, 5, 5)
    c.disc(x, y, r - 1)
    c.disc(x, y, 2, INK)


def spear(c, x, y, length):
    c.vline(x, y, length)
    c.stamp("..#.. ..#.. .###. .###. ..#.. ##### #.#.#", x - 2, y)


def legs(c, x, y, width, thickness=3):
    """A top at y on two legs that reach the ground."""
    for left in (x + 2, x + width - 2 - thickness):
        c.fill(left, y, thickness, c.height - y)
    c.rect(x, y, width, 3, INK)


def charm(c, x, y):
    c.stamp("""####### #ooooo# #o###o# #oo#oo# #o###o# #o#ooo# #o###o# #ooo#o# #o###o# #oo#oo# #o#o#o# #ooooo#
               #######""", x, y)


def bat(c, x, y):
    c.stamp("""#....#.#....# ###..###..### ############# .###.###.###. .#....#....#.""", x, y)


def stakes(c, x, y, width, fill=DARK_PLANKS):
    for i, left in enumerate(range(x, x + width - 5, 6)):
        top = y + 4 * (i % 2)
        c.poly([(left, c.height - 1), (left, top + 7), (left + 3, top), (left + 5, top + 7), (left + 5, c.height - 1)], fill)


def flanks(c, inset, width):
    """The x of two things of that width, each `inset` from its end of the picture."""
    return inset, c.width - inset - width


def blossom(c, x, y, width):
    foliage(c, x, y, width, 16, PAPER, None, 3)
    for left in range(x + 5, x + width - 6, 6):
        c.stamp(BLOSSOM, left, y + 4 + left % 4)


def drapes(c, x, y, width, height, fill=WIDE_BARS):
    """A pair of curtains, tied back."""
    for edge, side in ((x, 1), (x + width - 1, -1)):
        at = lambda u, v: (edge + side * width * u, y + (height - 1) * v)
        c.poly([at(0, 0), *smooth([at(.48, 0), at(.33, .35), at(.06, .6)]), at(.14, 1), at(0, 1)], fill)


def ladder(c, x, y, width):
    for left in (x, x + width - 2):
        c.fill(left, y, 2, c.height - y)
    for rung in range(y + 4, c.height - 2, 7):
        c.fill(x - 1, rung, width + 2, 2)


def vine(c, x, y, length):
    """A creeper that hangs from (x, y)."""
    c.vline(x, y, length)
    for i, top in enumerate(range(y + 2, y + length, 4)):
        c.stamp(".### ###.", x - 4 if i % 2 else x + 1, top, flip=i % 2)


def straight_sword(c, x, y, length):
    """A sword that points down, its pommel at (x, y)."""
    c.poly([(x - 3, y + 12), (x + 3, y + 12), (x + 3, y + length - 6), (x, y + length), (x - 3, y + length - 6)])
    c.vline(x, y + 12, length - 20)
    c.stamp("""....###.... ...#ooo#... ...#ooo#... ....###.... ....#o#.... ....###.... ....#o#.... ....###....
               ....#o#.... ##..###..## ########### .#########.""", x - 5, y)


def target(c, x, y, r):
    """A round target with a dart in it."""
    for i, ring in enumerate(range(r, 1, -3)):
        c.disc(x, y, ring, PAPER if i % 2 else INK, PAPER if i == 0 else None)
    c.line((x + 1, y - 1), (x + r, y - r), width=2)


def trigrams(c, x, y):
    """The eight-sided mirror of the Eight Trigrams, 33 across, centred on (x, y)."""
    around = lambda r, turn: (x + r * math.cos(turn * math.pi / 4), y + r * math.sin(turn * math.pi / 4))
    c.poly([around(18, side + .5) for side in range(8)], INK, PAPER)
    for side in range(8):
        for r in (11, 14):
            c.line(around(r, side - .25), around(r, side + .25), tone=PAPER)
    c.disc(x, y, 8, PAPER, None)
    yin_yang(c, x, y, 7)


def lotus(c, x, y, size):
    """A bloom whose base is at (x, y)."""
    for lean in (-1, 1, -.55, .55, 0):
        tip = (x + lean * size * 1.2, y - size * (1 - lean * lean * .55))
        bulge = size * .3
        c.blob([(x, y), ((x + tip[0]) / 2 - bulge, (y + tip[1]) / 2), tip, ((x + tip[0]) / 2 + bulge, (y + tip[1]) / 2)])


def horns(c, x, y):
    """A buffalo's horns, which the Miao set on their ridges."""
    boughs(c, *[(5, (x, y), (x + 10 * side, y - 3), (x + 14 * side, y - 11)) for side in (-1, 1)])

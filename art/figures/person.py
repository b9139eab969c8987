"""Puts a standing figure together from a body, a head and what the hands hold."""

from figures import clothes as c
from figures import faces as f
from figures.parts import NOTHING
from kit import PAPER, register

_WIDE_SLEEVED = (c.ROBE, c.GOWN, c.STOUT, c.HAKAMA)
_WITH_OWN_ARMS = (c.SMALL, c.SMALL_DRESS, c.IMP, c.BENT, c.CLOAK)
_SLEEVELESS = (c.BELLY, c.VEST, c.PELT)
#: How far the head sits from its usual place on the bodies that are not upright and full grown.
_HEAD_SHIFTS = {c.SMALL: (0, 4), c.SMALL_DRESS: (0, 4), c.IMP: (0, 4), c.BENT: (-1, 3), c.CROUCH: (0, 3)}
#: How far the hand that holds a thing is from its usual place on those bodies.
_GRIP_SHIFTS = {c.SMALL: (1, 3), c.SMALL_DRESS: (1, 3), c.IMP: (0, 2), c.BENT: (1, 1), c.CROUCH: (0, 2)}
_POSES = (c.ARM_AKIMBO, c.ARM_RAISED)


def _arm(body, tone, held):
    """One arm, hanging, posed or holding something."""
    if body in _WITH_OWN_ARMS:
        arm = held + c.HAND if held else NOTHING
    elif held in _POSES:
        arm = held(tone)
    elif held:
        arm = (c.SLEEVE_OUT if body in _WIDE_SLEEVED else c.ARM_OUT)(tone) + held
    else:
        arm = (c.SLEEVE_DOWN if body in _WIDE_SLEEVED else c.ARM_DOWN)(tone)
    return arm.moved(*_GRIP_SHIFTS.get(body, (0, 0)))


def person(body, tone, looks, left=None, right=None, head=f.HEAD):
    """A figure in a `body` of that tone. `left` and `right` are what it holds on that side of the picture, or a pose."""
    sleeve = PAPER if body in _SLEEVELESS else tone
    if left is c.ARMS_FOLDED:
        arms = left(sleeve)
    else:
        arms = _arm(body, sleeve, left) + _arm(body, sleeve, right).flipped()
    return (body(tone) + arms + head + looks).head_moved(*_HEAD_SHIFTS.get(body, (0, 0)))


def register_figures(*groups):
    """Registers tables of figures by their catalogue keys."""
    for group in groups:
        for key, figure in group.items():
            register(key, lambda _, figure=figure: figure.drawn())

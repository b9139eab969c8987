"""The register of pictures, filled as the modules under art/ are imported."""

from dataclasses import dataclass
from typing import Callable, Optional


@dataclass(frozen=True)
class Source:
    """How one picture is drawn."""

    name: str
    draw: Callable
    size: Optional[tuple]


SOURCES = []


def register(name, draw, size=None):
    """Registers `draw` under a catalogue key, or under a file name such as "png/hp.png".

    `draw` is handed an empty canvas: of the catalogued size for a key, of `size` (file pixels) for a
    file name. It draws on that canvas, or returns another canvas or a Pillow image in its place.
    """
    SOURCES.append(Source(name, draw, size))


def picture(name=None, size=None):
    """`register` as a decorator. A bare `@picture` takes the function's name as the catalogue key."""
    if callable(name):
        return picture(name.__name__)(name)

    def decorate(draw):
        register(name, draw, size)
        return draw

    return decorate

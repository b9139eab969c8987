"""The register of pictures, filled as the modules under art/ are imported."""

from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path
from typing import Callable, Optional

from kit.canvas import Canvas
from kit.catalogue import read_catalogue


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


@lru_cache(maxsize=None)
def entries():
    """The catalogue of the art folder that this kit lies in."""
    return read_catalogue(Path(__file__).parent.parent / "catalogue.tsv")


def drawing(draw):
    """The canvas of a catalogued picture, given its function, for use as a piece of another."""
    entry = entries()[draw.__name__]
    canvas = Canvas(*entry.size, entry.door)
    draw(canvas)
    return canvas

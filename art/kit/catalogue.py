"""Reads catalogue.tsv, the list of the pictures that stand on the maps."""

import re
from dataclasses import dataclass, field
from typing import Optional

#: File pixels to a logical pixel of the game's screen.
PIXEL_SCALE = 2
_FIRST_SKIN_ID = 20000


class ArtError(Exception):
    """A fault in the art sources, worded for whoever has to mend it, as a compiler would when it knows where."""

    def __init__(self, message, path=None, line=None):
        super().__init__(f"{path}:{line}: error: {message}" if path else f"error: {message}")


@dataclass(frozen=True)
class Entry:
    """One catalogued picture. `size` and `door` (x, width) are in file pixels."""

    id: int
    key: str
    size: tuple
    door: Optional[tuple]
    #: The line of catalogue.tsv that holds the entry.
    line: int = field(default=0, compare=False)

    @property
    def file(self):
        return f"{'png' if self.id < _FIRST_SKIN_ID else 'mutinpc'}/{self.id}.png"


def _entry(fields, line):
    number, key, width, height, door = fields[:5]
    zone = [int(edge) * PIXEL_SCALE for edge in re.findall(r"\d+", door)]
    size = (int(width) * PIXEL_SCALE, int(height) * PIXEL_SCALE)
    return Entry(int(number), key, size, (zone[0], zone[1] - zone[0]) if zone else None, line)


def read_catalogue(path):
    """The entries by key. Blank lines, comments and the header line are skipped."""
    entries = {}
    lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith(("#", "id\t")):
            continue
        try:
            entry = _entry(line.split("\t"), number)
        except (ValueError, IndexError) as error:
            raise ArtError(f"bad row ({error})", path, number) from error
        if entries.setdefault(entry.key, entry) is not entry:
            raise ArtError(f"the key {entry.key} is taken", path, number)
    return entries

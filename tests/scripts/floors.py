#!/usr/bin/env python3
"""floors.py: no file of the game includes a header of a floor above its own.

The floors, from the bottom: Platform, what the game stands on; Core, the world; Online, then Ext and Interface, which
the world meets only through the points that it declares; and App, the programs' wiring. A folder may include its own
floor and those that this table lets it; the standard and the system headers are not the game's. Prints each upward
include as file:line and exits with 1 when there is one. With a folder, it reads that tree in the place of src.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Each floor and the top folders, besides its own, whose headers it may include.
MAY_INCLUDE = {
    "Platform": (),
    "Core": ("Platform", "Content"),
    "Online": ("Core", "Platform", "Content", "cloud"),
    "Ext": ("Online", "Core", "Platform", "Content"),
    "Interface": ("Online", "Core", "Platform", "Content"),
    "App": ("Ext", "Interface", "Online", "Core", "Platform", "Content", "cloud"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')


def faults(src):
    for floor, allowed in MAY_INCLUDE.items():
        for path in sorted((src / floor).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                found = INCLUDE.match(line)
                if found and found.group(1) != floor and found.group(1) not in allowed:
                    yield f"{path.relative_to(src.parent)}:{number}: {floor} includes {found.group(1)}: {line.strip()}"


def main():
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "src"
    found = list(faults(src))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""floors.py: no file of the game includes a header of a floor above its own."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SRC = ROOT / "src"

# Each folder, and the folders of src whose headers it may not include.
RULES = [
    ("Core/Npc", ("App", "Ext", "Online", "Interface")),
    ("Core/Menus", ("App", "Ext", "Online", "Interface")),
    ("Core/Shell", ("App", "Ext", "Online", "Interface")),
    ("Core/Screen", ("App", "Ext", "Online", "Interface")),
    ("Core/Toolkit", ("App", "Ext", "Online", "Interface")),
    ("Online", ("App", "Ext", "Interface")),
    ("Ext", ("App", "Interface")),
    ("Interface", ("App", "Ext")),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')


def faults():
    for folder, above in RULES:
        for path in sorted((SRC / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                found = INCLUDE.match(line)
                if found and found.group(1) in above:
                    yield f"{path.relative_to(ROOT)}:{number}: {line.strip()}"


def main():
    found = list(faults())
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""inserted_move.py: a special move written between two others changes no other move's id, name, cost or switch."""

import re
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from contentgen import build  # noqa: E402

TABLES = ("MAGIC_NAME", "MAGIC_COST", "MAGIC_SPELL", "MAGIC_BEIDONG", "MAGIC_ENABLE")
NEW_ROW = "{id}\tInsertedProbe\t插入之招\t250\tmove\tyes"
NEW_VALUES = dict(
    MAGIC_NAME='"插入之招"', MAGIC_COST="250", MAGIC_SPELL="false", MAGIC_BEIDONG="false", MAGIC_ENABLE="true"
)


def generated(content):
    """The move ids by key and each move table's values by id, as the generator writes them."""
    files = build.generate(content)
    ids = dict(re.findall(r"inline constexpr int k(\w+) = (-?\d+);", files["MoveIds.h"]))
    tables = {}
    for table in TABLES:
        body = re.search(rf"Magic::{table}\{{\{{\n(.*?)\}}\}};", files["Tables.cpp"], re.S).group(1)
        tables[table] = [value.strip().rstrip(",") for value in body.splitlines()]
    return ids, tables


def main():
    with tempfile.TemporaryDirectory() as work:
        content = Path(work) / "content"
        shutil.copytree(ROOT / "content", content)
        # The maps name their pictures from the art's catalogue.
        (content.parent / "art").mkdir()
        shutil.copy(ROOT / "art/catalogue.tsv", content.parent / "art")
        before = generated(content)
        table = content / "special_moves.tsv"
        lines = table.read_text(encoding="utf-8").splitlines()
        rows = [number for number, line in enumerate(lines) if line[:1].isdigit()]
        middle = rows[len(rows) // 2]
        new_row = NEW_ROW.format(id=before[0]["Count"])
        table.write_text("\n".join([*lines[:middle], new_row, *lines[middle:]]) + "\n", encoding="utf-8")
        after = generated(content)

    ids, tables = before
    new_ids, new_tables = after
    moved = [key for key, id in ids.items() if key != "Count" and new_ids.get(key) != id]
    faults = [f"k{key} was {ids[key]}, is {new_ids.get(key)}" for key in moved]
    if new_ids.get("InsertedProbe") != ids["Count"] or new_ids.get("Count") != str(int(ids["Count"]) + 1):
        faults.append(f"the new move is kInsertedProbe = {new_ids.get('InsertedProbe')} of {new_ids.get('Count')}")
    for name, values in tables.items():
        if new_tables[name] != [*values, NEW_VALUES[name]]:
            changed = [id for id, (old, new) in enumerate(zip(values, new_tables[name])) if old != new]
            faults.append(f"{name} changed at ids {changed} or misses the new row: {new_tables[name][len(values):]}")
    if faults:
        sys.exit("\n".join(faults))
    print(f"a move inserted among {ids['Count']} changed none of them")


if __name__ == "__main__":
    main()

"""The special moves: the id, name, cost and kind of each. What a move does is code, under its key."""

from .table import index_by, keys_of, read_table

KINDS = ("move", "spell", "passive")
#: The id that stands for no move.
NO_MOVE = -1
#: The names that MoveId gives to no move and to the number of moves.
RESERVED = ("None", "Count")


def load(path):
    """The rows in the order of their ids.

    Saves and the online switches hold a move by its id, so each row states its own: a row may stand anywhere in the
    file, and one put between others moves nothing. No id may be left out or used twice.
    """
    rows = read_table(path)
    by_id = {}
    for row in rows:
        first = by_id.setdefault(row.int("id", 0), row)
        if first is not row:
            row.fail(f"id {row['id']} is used twice, first at {row.where(first)}")
    for row in rows:
        if row.int("id") >= len(rows):
            missing = next(id for id in range(len(rows)) if id not in by_id)
            row.fail(f"id {row['id']}, but no row has id {missing}")
    ordered = [by_id[id] for id in range(len(rows))]
    for row in ordered:
        if not row.has("key") or row["key"] in RESERVED:
            row.fail(f"key: '{row['key']}' cannot name a move")
        if not row.has("name"):
            row.fail("name: every move needs one")
        row.choice("kind", dict.fromkeys(KINDS))
    index_by(ordered, "name")
    return ordered


def ids(rows):
    """MoveId: each key's id, with none and the count."""
    return {"None": NO_MOVE, **keys_of(rows), "Count": len(rows)}


def tables(rows):
    return {
        "Magic::MAGIC_NAME": [row["name"] for row in rows],
        "Magic::MAGIC_COST": [row.int("cost", 0) for row in rows],
        "Magic::MAGIC_SPELL": [row["kind"] == "spell" for row in rows],
        "Magic::MAGIC_BEIDONG": [row["kind"] == "passive" for row in rows],
        "Magic::MAGIC_ENABLE": [row.flag("on") == 1 for row in rows],
    }

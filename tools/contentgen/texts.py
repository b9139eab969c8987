"""The ten text tables."""

from . import cpp, npcs
from .skills import MOVE_COUNT
from .table import read_numbered, read_parallel


def definitions(catalogue, world):
    folder = catalogue.dir / "text"

    def texts(rows):
        return [row.text("text") for row in rows]

    tables = [
        texts(read_parallel(folder / "item_descriptions.tsv", catalogue.items)),
        texts(read_parallel(folder / "npc_descriptions.tsv", catalogue.npcs)),
        texts(read_numbered(folder / "moves.tsv", MOVE_COUNT)),
        texts(catalogue.move_lines),
        texts(read_numbered(folder / "hits.tsv", 63)),
        texts(catalogue.dialogs),
        world.element_rows,
        world.event_rows,
        npcs.skill_rows(catalogue),
        texts(read_parallel(folder / "skill_pages.tsv", catalogue.skills)),
    ]
    names = [f"string_{number}" for number in range(len(tables))]
    return [*map(cpp.text_array, names, tables), f"decltype(Res::alltext) Res::alltext{{{', '.join(names)}}};\n"]

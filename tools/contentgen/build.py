"""Puts the generated files together."""

from . import cpp, items, maps, npcs, skills, texts, vocabulary
from .catalogue import Catalogue
from .table import keys_of

HEADERS = [f"Core/Res/{name}.h" for name in ("Items", "NPC", "RandName", "Res", "Skill", "VeskData")]


def generate(content_dir):
    """The text of each generated file by its name."""
    catalogue = Catalogue(content_dir)
    world = maps.load(content_dir)
    members = {
        **items.tables(catalogue),
        **skills.tables(catalogue),
        **npcs.tables(catalogue, world),
        **vocabulary.tables(catalogue),
    }
    definitions = [cpp.member(name, values) for name, values in members.items()]
    return {
        "Ids.h": cpp.id_header(catalogue.constants()),
        "DialogIds.h": cpp.id_header({"DialogId": catalogue.dialog_ids}),
        "MoveLines.h": cpp.id_header({"MoveLine": keys_of(catalogue.move_lines)}),
        "Keys.h": cpp.key_header({**catalogue.keys(), **world.keys()}),
        **world.headers(),
        "Tables.cpp": cpp.source(HEADERS, definitions + texts.definitions(catalogue, world)),
    }

"""Puts the generated files together."""

from . import cpp, items, maps, npcs, skills, sizes, special_moves, steps, texts, vocabulary
from .catalogue import Catalogue
from .table import keys_of

HEADERS = [
    *(f"Core/Res/{name}.h" for name in ("Items", "NPC", "RandName", "Res", "Skill", "VeskData")),
    "Core/Combat/Magic.h",
]

#: The lengths that the content decides, by the constants that name them and the tables that they measure.
MEASURED = {
    "Moves": "Skill::a",
    "MoveGroups": "Skill::e",
    "AttackMoveSkills": "Skill::gongji_desc",
    "DodgeMoveSkills": "Skill::shenfa_desc",
    "FollowUps": "Skill::a_next",
    "ChattyNpcs": "NPCINFO::NPC_mutiltalk",
    "BarringNpcs": "NPC::NPC_AliveNotPass",
    "Thefts": "NPC::NPC_drop_hidden_item",
    "QuestSteps": "NPC::quest_steps",
    "Villains": "VeskData::bad_man_based_npc",
    "HideoutRegions": "VeskData::bad_man_map",
    "TakeoffMaps": "VeskData::flyable_map",
    "BodyParts": "VeskData::hit_point_name",
    "WeaponPrefixes": "VeskData::weapon_first_name",
    "WeaponSuffixes": "VeskData::weapon_last_name",
    "Surnames": "RandName::xing",
    "GivenNames": "RandName::ming",
}


def _counted(rows):
    """The ids by key, closed by the number of rows."""
    return {**keys_of(rows), "Count": len(rows)}


def generate(content_dir):
    """The text of each generated file by its name."""
    catalogue = Catalogue(content_dir)
    world = maps.load(content_dir)
    moves = special_moves.load(content_dir / "special_moves.tsv")
    members = {
        **items.tables(catalogue),
        **skills.tables(catalogue),
        **npcs.tables(catalogue, world),
        **steps.tables(catalogue),
        **vocabulary.tables(catalogue, world),
        **special_moves.tables(moves),
    }
    text_tables = texts.tables(catalogue, world, moves)
    lengths = {
        **{constant: len(members[table]) for constant, table in MEASURED.items()},
        "Hits": len(text_tables[texts.HITS]),
        **sizes.constants(),
    }
    definitions = [cpp.member(name, values) for name, values in members.items()]
    return {
        "Ids.h": cpp.id_header({**catalogue.constants(), "TableSize": lengths}),
        "DialogIds.h": cpp.id_header({"DialogId": _counted(catalogue.dialogs)}),
        "MoveLines.h": cpp.id_header({"MoveLine": _counted(catalogue.move_lines)}),
        "MoveIds.h": cpp.id_header({"MoveId": special_moves.ids(moves)}),
        "Keys.h": cpp.key_header({**catalogue.keys(), **world.keys()}),
        **world.headers(),
        "TextSources.h": texts.sources(text_tables, content_dir.parent),
        "Tables.cpp": cpp.source(HEADERS, definitions + texts.definitions(text_tables)),
    }

"""The word lists and the small tables of the world."""

from .catalogue import MAP_COUNT
from .table import read_numbered, read_words

LAST_MAP = MAP_COUNT - 1
GEM_GRADES = 5
IN_POINTS = dict(points=True, percent=False)
WORD_LISTS = {
    "VeskData::level_name": ("words/skill_levels.txt", 100),
    "VeskData::num_chars": ("words/numerals.txt", 50),
    "VeskData::attack_level_name": ("words/blows.txt", 10),
    "VeskData::hit_point_name": ("words/body_parts.txt", 16),
    "VeskData::face_level_name": ("words/looks.txt", 30),
    "VeskData::shengwang_level_name": ("words/reputation.txt", 77),
    "VeskData::weapon_first_name": ("words/weapon_prefixes.txt", 51),
    "VeskData::weapon_last_name": ("words/weapon_suffixes.txt", 10),
    "VeskData::weapon_pingzhi": ("words/weapon_grades.txt", 6),
    "RandName::xing": ("names/surnames.txt", 307),
    "RandName::ming": ("names/given_names.txt", 1938),
}


def _places(catalogue):
    regions = catalogue.regions
    altars = read_numbered(catalogue.dir / "altars.tsv", 8)
    takeoff_maps = read_words(catalogue.dir / "takeoff_maps.txt", 31)
    return {
        "VeskData::map_name": [row["name"] for row in regions],
        "VeskData::fly_dest_map": [row.int("landing", 0, LAST_MAP) for row in regions],
        "VeskData::flyable_map": [row.int("word", 0, LAST_MAP) for row in takeoff_maps],
        "VeskData::bad_man_map": [
            row.padded("hideouts", row.ints("hideouts", 1, LAST_MAP), 16, 0) for row in regions if row.has("hideouts")
        ],
        "VeskData::back_map_stack": [
            (row.int("map", 0, LAST_MAP), row.int("scroll", 0), row.int("x", 0), row.int("posture", 0, 4))
            for row in read_numbered(catalogue.dir / "return_points.tsv", 8)
        ],
        "VeskData::boss_map_name": [row["name"] for row in altars],
        "VeskData::boss_map_id": [row.int("map", 0, LAST_MAP) for row in altars],
    }


def _words(catalogue):
    return {
        name: [row["word"] for row in read_words(catalogue.dir / file, count)]
        for name, (file, count) in WORD_LISTS.items()
    }


def _sockets(catalogue):
    sockets = read_numbered(catalogue.dir / "weapon_sockets.tsv", 14)
    return {
        "VeskData::weapon_solts_name": [
            name for row in sockets for name in row.padded("names", row.words("names"), GEM_GRADES, "")
        ],
        "VeskData::weapon_solts_desc": [row["effect"] for row in sockets],
        "VeskData::weapon_solts_data": [
            (row.padded("values", row.ints("values", 0), GEM_GRADES, 0), row.choice("unit", IN_POINTS))
            for row in sockets
        ],
    }


def tables(catalogue):
    villains = read_numbered(catalogue.dir / "villains.tsv", 20)
    return {
        **_words(catalogue),
        **_sockets(catalogue),
        **_places(catalogue),
        "VeskData::class_name": [row["name"] for row in catalogue.sects],
        "VeskData::class_leader_id": [row.choice("leader", catalogue.npc_ids) for row in catalogue.sects],
        "VeskData::class_suit_itemOffset": [row.choice("suit", catalogue.item_ids) for row in catalogue.sects],
        "VeskData::bad_man_based_npc": [row.choice("npc", catalogue.npc_ids) for row in villains],
        "VeskData::bad_man_weapon": [row.choice("weapon", catalogue.item_ids, blank=0) for row in villains],
    }

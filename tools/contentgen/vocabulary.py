"""The word lists and the small tables of the world."""

from . import sizes
from .table import index_by, read_numbered, read_words

IN_POINTS = dict(points=True, percent=False)
#: The word lists, with the length that a rule fixes, if any.
WORD_LISTS = {
    "VeskData::level_name": ("words/skill_levels.txt", sizes.LEVEL_WORDS),
    "VeskData::num_chars": ("words/numerals.txt", sizes.NUMERALS),
    "VeskData::attack_level_name": ("words/blows.txt", sizes.DAMAGE_DEGREES),
    "VeskData::hit_point_name": ("words/body_parts.txt", None),
    "VeskData::face_level_name": ("words/looks.txt", sizes.LOOKS),
    "VeskData::shengwang_level_name": ("words/reputation.txt", sizes.REPUTATION),
    "VeskData::weapon_first_name": ("words/weapon_prefixes.txt", None),
    "VeskData::weapon_last_name": ("words/weapon_suffixes.txt", None),
    "VeskData::weapon_pingzhi": ("words/weapon_grades.txt", sizes.WEAPON_GRADES),
    "RandName::xing": ("names/surnames.txt", None),
    "RandName::ming": ("names/given_names.txt", None),
}


def _check_hideouts(regions):
    """A map is a hideout of one region at most, and is named once."""
    owners = {}
    for row in regions:
        for map_id in row.once("hideouts", row.words("hideouts")):
            if (first := owners.setdefault(map_id, row)) is not row:
                row.fail(f"hideouts: map {map_id} is a hideout of {first['name']} already, at {row.where(first)}")


def _places(catalogue, world):
    regions = catalogue.regions
    last_map = world.count - 1
    altars = sizes.ALTARS.exact(read_numbered(catalogue.dir / "altars.tsv"))
    index_by(altars, "map")
    takeoff_maps = read_words(catalogue.dir / "takeoff_maps.txt", "map")
    index_by(takeoff_maps, "map")
    _check_hideouts(regions)
    return {
        "VeskData::map_name": [row["name"] for row in regions],
        "VeskData::fly_dest_map": [row.int("landing", 0, last_map) for row in regions],
        "VeskData::flyable_map": [row.int("map", 0, last_map) for row in takeoff_maps],
        "VeskData::bad_man_map": [
            sizes.HIDEOUTS.padded(row, "hideouts", row.ints("hideouts", 1, last_map), 0)
            for row in regions
            if row.has("hideouts")
        ],
        "VeskData::back_map_stack": [
            (row.int("map", 0, last_map), row.int("scroll", 0), row.int("x", 0), row.int("posture", 0, 4))
            for row in sizes.RETURN_POINTS.exact(read_numbered(catalogue.dir / "return_points.tsv"))
        ],
        "VeskData::boss_map_name": [row["name"] for row in altars],
        "VeskData::boss_map_id": [row.int("map", 0, last_map) for row in altars],
    }


def _words(catalogue):
    def words(file, length):
        rows = read_words(catalogue.dir / file)
        return [row["word"] for row in (length.exact(rows) if length else rows)]

    return {name: words(*source) for name, source in WORD_LISTS.items()}


def _sockets(catalogue):
    sockets = sizes.SOCKET_KINDS.exact(read_numbered(catalogue.dir / "weapon_sockets.tsv"))
    return {
        "VeskData::weapon_solts_name": [
            name for row in sockets for name in sizes.SOCKET_GRADES.padded(row, "names", row.words("names"), "")
        ],
        "VeskData::weapon_solts_desc": [row["effect"] for row in sockets],
        "VeskData::weapon_solts_data": [
            (sizes.SOCKET_GRADES.padded(row, "values", row.ints("values", 0), 0), row.choice("unit", IN_POINTS))
            for row in sockets
        ],
    }


def tables(catalogue, world):
    villains = read_numbered(catalogue.dir / "villains.tsv")
    index_by(villains, "npc")
    for column in ("leader", "suit"):
        index_by(catalogue.sects, column)
    return {
        **_words(catalogue),
        **_sockets(catalogue),
        **_places(catalogue, world),
        "VeskData::class_name": [row["name"] for row in catalogue.sects],
        "VeskData::class_leader_id": [row.choice("leader", catalogue.npc_ids) for row in catalogue.sects],
        "VeskData::class_suit_itemOffset": [row.choice("suit", catalogue.item_ids) for row in catalogue.sects],
        "VeskData::bad_man_based_npc": [row.choice("npc", catalogue.npc_ids) for row in villains],
        "VeskData::bad_man_weapon": [row.choice("weapon", catalogue.item_ids, blank=0) for row in villains],
    }

"""The skills and their moves."""

from . import sizes
from .items import WEAPON_TYPES
from .table import index_by, read_numbered, read_table

TYPES = dict(fist=0, weapon=1, light=2, force=3, parry=4, knowledge=5, spell=6)
NO_SKILL = 255
SPELL_KEY = 10000
#: What each column of a move may hold.
MOVE_RANGES = dict(
    level=(0, 199),
    absorb=(0, 5),
    pieces=(0, 14),
    strength=(-10, 15),
    hit=(-40, 25),
    parry=(-15, 15),
    wound=(0, 220),
    damage=(0, 550),
)


def _base_skills(skills, column, numbers, length):
    """The base skill of each weapon type or skill type, of which there is one at most."""
    table = [NO_SKILL] * length.size
    for skill, row in enumerate(skills):
        if row.flag("base") and row.has("weapon") == (column == "weapon"):
            slot = row.choice(column, numbers)
            if table[slot] != NO_SKILL:
                first = skills[table[slot]]
                row.fail(f"base: {first['name']}, at {row.where(first)}, is the base skill of {row[column]} already")
            table[slot] = skill
    return table


def _check_groups(groups, moves, skills):
    """Each move names the group that it is a row of; one that lies in no group's run is the code's own.

    A group's key is a skill's id and ten thousand times the spell that backs it, which one group has at most.
    """
    index_by(groups, "key")
    for group in groups:
        if group.has("key") and group.int("key", SPELL_KEY) % SPELL_KEY >= len(skills):
            group.fail(f"key: {group['key']} is of skill {group.int('key') % SPELL_KEY}, which is in no row")
    names = index_by(groups, "name")
    for move in moves:
        move.choice("group", names)
    for group in groups:
        first = group.int("first", 0)
        for move in moves[first : first + group.int("count", 1)]:
            if move["group"] != group["name"]:
                move.fail(f"group: this row is in the run of {group['name']}, at {move.where(group)}")


def tables(catalogue):
    skills = catalogue.skills
    groups = read_numbered(catalogue.dir / "move_groups.tsv")
    moves = catalogue.moves
    last_move = len(moves) - 1

    def groups_in(column):
        return [(skill, row.int(column, 0, len(groups) - 1)) for skill, row in enumerate(skills) if row.has(column)]

    _check_groups(groups, moves, skills)
    follow_ups = read_table(catalogue.dir / "follow_ups.tsv")
    index_by(follow_ups, "move")  # the battle tells the first row's only
    spell_backed = [(row.int("key"), row.int("id")) for row in groups if row.has("key")]
    return {
        "Skill::skill_name": [row["name"] for row in skills],
        "Skill::skill_type": [row.choice("type", TYPES) for row in skills],
        "Skill::skill_weapon_type": [row.choice("weapon", WEAPON_TYPES, blank=0) for row in skills],
        "Skill::skill_classid": [row.choice("sect", catalogue.sect_ids, blank=-1) for row in skills],
        "Skill::weapon_to_base_skill": _base_skills(skills, "weapon", WEAPON_TYPES, sizes.WEAPON_BASES),
        "Skill::base_skill": _base_skills(skills, "type", TYPES, sizes.TYPE_BASES),
        "Skill::class_know_skill": [
            row.choice("knowledge", catalogue.skill_ids, blank=NO_SKILL) for row in catalogue.sects
        ],
        "Skill::a": [tuple(row.int(column, *limits) for column, limits in MOVE_RANGES.items()) for row in moves],
        "Skill::e": [(row.int("first", 0), row.int("count", 1, len(moves) - row.int("first"))) for row in groups],
        "Skill::gongji_desc": groups_in("moves") + spell_backed,
        "Skill::shenfa_desc": groups_in("dodges"),
        "Skill::a_next": [(row.int("move", 0, last_move), row.int("next", 0, last_move)) for row in follow_ups],
    }

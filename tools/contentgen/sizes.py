"""The lengths that the game's rules fix. They are checked here, and only here; every other length is the content's.

The generated header Ids.h names each of them as a constant of `TableSize`, beside the lengths that the content
decides, and the C++ declarations use those names.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Fixed:
    """A length that a rule fixes, with the table that has it."""

    constant: str
    table: str
    size: int

    def exact(self, rows):
        """`rows`, of which there is at least one, refused unless there are exactly `size` of them."""
        if len(rows) > self.size:
            rows[self.size].fail(f"{self.table} has room for {self.size} entries, and this is number {self.size + 1}")
        if len(rows) < self.size:
            rows[-1].fail(f"{self.table} needs {self.size} entries, and this is the last of {len(rows)}")
        return rows

    def padded(self, row, column, values, filler):
        """`values`, read from one cell of a row, filled up to `size` entries."""
        if len(values) > self.size:
            row.fail(f"{column}: {len(values)} entries, but {self.size} is the limit of {self.table}")
        return values + [filler] * (self.size - len(values))

    def listed(self, values, filler):
        """`values`, from the generator itself, filled up to `size` entries."""
        if len(values) > self.size:
            raise ValueError(f"{self.table}: {len(values)} entries, but {self.size} is the limit")
        return list(values) + [filler] * (self.size - len(values))


# A word of each fifth of a cycle of 500 levels; a numeral for each of the fifty cycles.
LEVEL_WORDS = Fixed("LevelWords", "VeskData::level_name", 100)
NUMERALS = Fixed("Numerals", "VeskData::num_chars", 50)
# The attack levels 0-9; two words for each looks level 0-14; the reputation titles, best to worst.
DAMAGE_DEGREES = Fixed("DamageDegrees", "VeskData::attack_level_name", 10)
LOOKS = Fixed("Looks", "VeskData::face_level_name", 30)
REPUTATION = Fixed("Reputation", "VeskData::shengwang_level_name", 77)
# The grades and the sockets of the self-made weapon, which a save holds one by one.
WEAPON_GRADES = Fixed("WeaponGrades", "VeskData::weapon_pingzhi", 6)
SOCKET_KINDS = Fixed("SocketKinds", "VeskData::weapon_solts_desc", 14)
SOCKET_GRADES = Fixed("SocketGrades", "VeskData::weapon_solts_name", 5)
# The sects 0-11, whose numbers the fragments' item ids and the tournament's draw are made of.
SECTS = Fixed("Sects", "VeskData::class_name", 12)
# The regions 0-14; an NPC of region 15 and above stands on no named map.
REGIONS = Fixed("Regions", "VeskData::map_name", 15)
HIDEOUTS = Fixed("Hideouts", "VeskData::bad_man_map", 16)
# The altars, whose maps are the items 79-86 in this order; the return points of the door codes -7000 - 0..7.
ALTARS = Fixed("Altars", "VeskData::boss_map_id", 8)
RETURN_POINTS = Fixed("ReturnPoints", "VeskData::back_map_stack", 8)
# The NPCs 0-146, whom a kill quest may name.
BOUNTIES = Fixed("BountyNpcs", "VeskData::kill_task_table", 147)
# What one NPC carries, sells and knows.
KIT_ITEMS = Fixed("KitItems", "NPCINFO::NPC_item", 5)
SHOP_GOODS = Fixed("ShopGoods", "NPC::NPC_sell_list", 15)
NPC_SKILLS = Fixed("NpcSkills", "an NPC's row of skills", 15)
# The hero's saved steps, a run of Ud::kStepCount slots, and what one step gives besides money, experience and potential.
STEP_SLOTS = Fixed("StepSlots", "the hero's saved steps", 40)
STEP_REWARDS = Fixed("StepRewards", "NPC::quest_steps", 3)
# The labels of the map events 0-49, which a map's event row codes as 1000-1049.
EVENT_LABELS = Fixed("EventLabels", "NPC::Event_names", 50)
# The base skill of each weapon type 0-16 and of each skill type 0-7.
WEAPON_BASES = Fixed("WeaponBaseSkills", "Skill::weapon_to_base_skill", 17)
TYPE_BASES = Fixed("TypeBaseSkills", "Skill::base_skill", 8)
# The items that the NPC view leaves out, and those that a shop asks about twice; a 0 ends each.
UNSEEN_ON_NPCS = Fixed("UnseenOnNpcs", "Items::item_visable", 5)
ASKED_BEFORE_SALE = Fixed("AskedBeforeSale", "Items::item_sell_ask", 32)

FIXED = [value for value in list(globals().values()) if isinstance(value, Fixed)]


def constants():
    """The fixed lengths by the names of their constants."""
    return {length.constant: length.size for length in FIXED}

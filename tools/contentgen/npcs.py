"""The NPCs: who they are, how they fight, what they carry and sell."""

from . import sizes
from .table import read_parallel, read_table

STATS = (
    "exp fp_plus force agility savvy aptitude hit avoid hp hp_max fp fp_level hp_full money "
    "crit_p crit_r defense sunder suck parry"
).split()
TRADER = NO_SHOP = NEVER = 255
SPARS = dict(fresh=1, harmless=3)
#: The wanted villain's skills are drawn when the quest is given.
BLANK_SKILL_ROW = "0," * (2 * sizes.NPC_SKILLS.size + 1) + "x"
#: Those who have several lines, and how many.
CHATTY = dict(Leila=2, Siqi=2, LvQinghou=4)
#: Those who bar the way while they live.
BARRING = ("DockMinion1", "DockMinion2", "DockMinion3", "GoldenDragonChief", "TangAoxia")


def _attributes(catalogue, who, stats):
    talk = who.choice("talk", catalogue.dialog_ids | {"special": -1}, blank=0)
    role = who.choice("role", catalogue.sect_ids | {"trader": TRADER}, blank=0)
    numbers = (stats.int(column, 1 if column in ("agility", "aptitude") else 0) for column in STATS)
    return (talk, role, who.int("age", 10, 1000), *numbers, 0, 0)


def _place(item):
    """Where an item is held or worn; None for one that is only carried."""
    if item["kind"] == "weapon":
        return "hand"
    return item["subtype"].removeprefix("suit-") if item["kind"] in ("armour", "accessory") else None


def _carried(catalogue, kit):
    pairs = []
    for word in kit.words("items"):
        name, _, count = word.partition("*")
        pairs.append((kit.look_up(name, "items", catalogue.item_ids), kit.number(count or "1", name, 1)))
    # The battle would equip the later of two, and the other could never be won.
    places = [place for item, _ in pairs if (place := _place(catalogue.items[item]))]
    if len(set(places)) < len(places):
        kit.fail("items: two things for the same place")
    return sizes.KIT_ITEMS.padded(kit, "items", pairs, (0, 0))


def skill_rows(catalogue):
    """Each NPC's skills as pairs of id and level, closed by x."""
    rows = []
    for kit in catalogue.kits:
        fields = []
        for word in filter(None, sizes.NPC_SKILLS.padded(kit, "skills", kit.words("skills"), None)):
            name, _, level = word.partition(":")
            fields += [kit.look_up(name, "skills", catalogue.skill_ids), kit.number(level, name, 0, 500)]
        rows.append(",".join(map(str, [*fields, "x"])))
    rows[catalogue.npc_ids["Villain"]] = BLANK_SKILL_ROW
    return rows


def _shops(catalogue):
    shops = [(NO_SHOP, [0] * sizes.SHOP_GOODS.size)] * len(catalogue.npcs)
    for row in read_table(catalogue.dir / "shops.tsv"):
        goods = [row.look_up(name, "goods", catalogue.item_ids) for name in row.words("goods")]
        shops[row.choice("npc", catalogue.npc_ids)] = (len(goods), sizes.SHOP_GOODS.padded(row, "goods", goods, 0))
    return shops


def _thefts(catalogue):
    def loot(row):
        return [(row.choice("item", catalogue.item_ids, blank=0), row.int("luck", 0)), (0, 0)]

    return [(row.choice("npc", catalogue.npc_ids), loot(row)) for row in read_table(catalogue.dir / "thefts.tsv")]


def _bounties(npcs):
    for who in npcs[sizes.BOUNTIES.size :]:
        if who.has("bounty"):
            who.fail(f"bounty: {sizes.BOUNTIES.table} has room for the first {sizes.BOUNTIES.size} NPCs only")
    return [NEVER if who["bounty"] == "never" else who.int("bounty", 0, 100) for who in npcs[: sizes.BOUNTIES.size]]


def _region(who, world):
    if not who.has("region"):
        return world.npc_regions.get(who.int("id"), -1)
    return -1 if who["region"] == "none" else who.int("region", 0, 18)


def tables(catalogue, world):
    npcs = catalogue.npcs
    stats = read_parallel(catalogue.dir / "npc_stats.tsv", npcs)
    last_label = sizes.EVENT_LABELS.size - 1
    labels = {row.int("event", 0, last_label): row["label"] for row in read_table(catalogue.dir / "event_labels.tsv")}
    return {
        "NPCINFO::NPC_attribute": [_attributes(catalogue, *rows) for rows in zip(npcs, stats)],
        "NPCINFO::NPC_item": [_carried(catalogue, kit) for kit in catalogue.kits],
        "NPCINFO::NPC_mutiltalk": [(catalogue.npc_ids[key], lines) for key, lines in CHATTY.items()],
        "NPC::NPC_names": [who["name"] for who in npcs],
        "NPC::Event_names": [labels.get(event, "") for event in range(sizes.EVENT_LABELS.size)],
        "NPC::NPC_sell_list": _shops(catalogue),
        "NPC::NPC_in_map": [_region(who, world) for who in npcs],
        "NPC::NPC_try_info": [who.choice("spar", SPARS, blank=0) for who in npcs],
        "NPC::NPC_AliveNotPass": [catalogue.npc_ids[key] for key in BARRING],
        "NPC::NPC_drop_hidden_item": _thefts(catalogue),
        "VeskData::kill_task_table": _bounties(npcs),
    }

"""The NPCs: who they are, how they fight, what they carry and sell."""

from . import sizes, steps
from .table import index_by, read_parallel, read_table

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
#: The traders whose counter is a scene of their own, with no shop behind it.
OWN_COUNTERS = ("OldTailor", "LuChangqing")


def _attributes(catalogue, who, stats):
    talk = who.choice("talk", catalogue.dialog_ids | {"special": -1, "step": steps.STEP_TALK}, blank=0)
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
    words = kit.words("items")
    kit.once("items", [word.partition("*")[0] for word in words])  # several of one are written NAME*COUNT
    for word in words:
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
        words = kit.words("skills")
        kit.once("skills", [word.partition(":")[0] for word in words])
        for word in filter(None, sizes.NPC_SKILLS.padded(kit, "skills", words, None)):
            name, _, level = word.partition(":")
            fields += [kit.look_up(name, "skills", catalogue.skill_ids), kit.number(level, name, 0, 500)]
        rows.append(",".join(map(str, [*fields, "x"])))
    rows[catalogue.npc("Villain")] = BLANK_SKILL_ROW
    return rows


def _shops(catalogue):
    """What each NPC sells. The trade menu is a trader's, so every trader has a shop and nobody else has one."""
    shops = [(NO_SHOP, [0] * sizes.SHOP_GOODS.size)] * len(catalogue.npcs)
    for key in OWN_COUNTERS:
        catalogue.npc(key)
    rows = read_table(catalogue.dir / "shops.tsv")
    index_by(rows, "npc")
    for row in rows:
        npc = row.choice("npc", catalogue.npc_ids)
        who = catalogue.npcs[npc]
        if who["role"] != "trader":
            row.fail(f"npc: {row['npc']} is no trader, at {row.where(who)}, so nobody can buy here")
        if row["npc"] in OWN_COUNTERS:
            row.fail(f"npc: {row['npc']} trades in a scene of his own, which never opens this shop")
        goods = [row.look_up(name, "goods", catalogue.item_ids) for name in row.once("goods", row.words("goods"))]
        shops[npc] = (len(goods), sizes.SHOP_GOODS.padded(row, "goods", goods, 0))
    for who, (count, _) in zip(catalogue.npcs, shops):
        if who["role"] == "trader" and count == NO_SHOP and who["key"] not in OWN_COUNTERS:
            who.fail(f"role: {who['key']} is a trader, but shops.tsv has no row for {who['key']}")
    return shops


def _thefts(catalogue):
    def loot(row):
        return [(row.choice("item", catalogue.item_ids, blank=0), row.int("luck", 0)), (0, 0)]

    rows = read_table(catalogue.dir / "thefts.tsv")
    index_by(rows, "npc")  # a theft finds the first row of its NPC
    return [(row.choice("npc", catalogue.npc_ids), loot(row)) for row in rows]


def _bounties(npcs):
    for who in npcs[sizes.BOUNTIES.size :]:
        if who.has("bounty"):
            who.fail(f"bounty: {sizes.BOUNTIES.table} has room for the first {sizes.BOUNTIES.size} NPCs only")
    return [NEVER if who["bounty"] == "never" else who.int("bounty", 0, 100) for who in npcs[: sizes.BOUNTIES.size]]


def _labels(catalogue, world):
    """The label of each map event that has one."""
    rows = read_table(catalogue.dir / "event_labels.tsv")
    index_by(rows, "event")
    events = set(world.keys()["MapEvents"].values())
    labels = {}
    for row in rows:
        event = row.int("event", 0, sizes.EVENT_LABELS.size - 1)
        if event not in events:
            row.fail(f"event: map_events.tsv has no event {event}")
        if not row.has("label"):
            row.fail("label: the row gives none")
        labels[event] = row["label"]
    return labels


def _region(who, world):
    if not who.has("region"):
        return world.npc_regions.get(who.int("id"), -1)
    return -1 if who["region"] == "none" else who.int("region", 0, 18)


def tables(catalogue, world):
    npcs = catalogue.npcs
    stats = read_parallel(catalogue.dir / "npc_stats.tsv", npcs)
    labels = _labels(catalogue, world)
    return {
        "NPCINFO::NPC_attribute": [_attributes(catalogue, *rows) for rows in zip(npcs, stats)],
        "NPCINFO::NPC_item": [_carried(catalogue, kit) for kit in catalogue.kits],
        "NPCINFO::NPC_mutiltalk": [(catalogue.npc(key), lines) for key, lines in CHATTY.items()],
        "NPC::NPC_names": [who["name"] for who in npcs],
        "NPC::Event_names": [labels.get(event, "") for event in range(sizes.EVENT_LABELS.size)],
        "NPC::NPC_sell_list": _shops(catalogue),
        "NPC::NPC_in_map": [_region(who, world) for who in npcs],
        "NPC::NPC_try_info": [who.choice("spar", SPARS, blank=0) for who in npcs],
        "NPC::NPC_AliveNotPass": [catalogue.npc(key) for key in BARRING],
        "NPC::NPC_drop_hidden_item": _thefts(catalogue),
        "VeskData::kill_task_table": _bounties(npcs),
    }

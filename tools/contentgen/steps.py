"""The quest steps that the NPCs give: what each asks for, what he says, and what he pays, once."""

from . import sizes
from .table import index_by, read_table

#: The talk of an NPC whose scene is his step; the code's NPCATTRIB::kStepTalk.
STEP_TALK = -2
#: What a step asks for, as the code's QuestStep knows it.
ASKS = dict(bring=0, beat=1, level=2)
LINES = ("offer", "waiting", "thanks", "after")


def _asked(catalogue, row):
    """The kind of the step, the item or NPC it names (0 for none) and the count or level."""
    words = row.words("asks")
    kind = row.look_up(words[0] if words else "-", "asks", ASKS)
    if len(words) != 2:
        row.fail(f"asks: {words[0]} takes one word after it")
    if kind == ASKS["bring"]:
        name, _, count = words[1].partition("*")
        return kind, row.look_up(name, "asks", catalogue.item_ids), row.number(count or "1", name, 1, 999)
    if kind == ASKS["beat"]:
        return kind, row.look_up(words[1], "asks", catalogue.npc_ids), 1
    return kind, 0, row.number(words[1], "asks", 1, 500)


def _reward(catalogue, row):
    words = row.words("items")
    row.once("items", [word.partition("*")[0] for word in words])
    pairs = []
    for word in words:
        name, _, count = word.partition("*")
        pairs.append((row.look_up(name, "items", catalogue.item_ids), row.number(count or "1", name, 1, 99)))
    return sizes.STEP_REWARDS.padded(row, "items", pairs, (0, 0))


def steps(catalogue):
    """Each row as the code's QuestStep; the NPC of a step talks of it, and every NPC who talks of a step has one."""
    rows = read_table(catalogue.dir / "quest_steps.tsv")
    index_by(rows, "id")
    index_by(rows, "npc")  # one step at a time: the scene finds an NPC's first row
    given = {}
    result = []
    for row in rows:
        slot = row.int("id", 0)
        if slot >= sizes.STEP_SLOTS.size:
            last = sizes.STEP_SLOTS.size - 1
            row.fail(f"id: the hero's save keeps steps 0-{last} (Ud::kStepCount in src/Core/Player/HeroSlots.h)")
        npc = row.choice("npc", catalogue.npc_ids)
        who = catalogue.npcs[npc]
        if who["talk"] != "step":
            row.fail(f"npc: {row['npc']} talks of '{who['talk']}', at {row.where(who)}, so nobody hears of this step")
        given[npc] = row
        lines = [row.choice(column, catalogue.dialog_ids) for column in LINES]
        money, exp, potential = (row.int(column, 0, 10**7, blank=0) for column in ("money", "exp", "potential"))
        result.append((slot, npc, *_asked(catalogue, row), *lines, _reward(catalogue, row), money, exp, potential))
    for npc, who in enumerate(catalogue.npcs):
        if who["talk"] == "step" and npc not in given:
            who.fail(f"talk: {who['key']} talks of his step, but quest_steps.tsv has no row for {who['key']}")
    return result


def tables(catalogue):
    return {"NPC::quest_steps": steps(catalogue)}

"""The tables that other tables refer to."""

from . import sizes
from .table import index_by, keys_of, needed, read_numbered, read_parallel


class Catalogue:
    """The rows of the NPCs, items, skills, sects and regions, and their ids by what other tables call them.

    NPCs share names, so they go by their keys; everything else goes by its name.
    """

    def __init__(self, content_dir):
        self.dir = content_dir
        self.npcs = read_numbered(content_dir / "npcs.tsv")
        self.items = read_numbered(content_dir / "items.tsv")
        self.skills = read_numbered(content_dir / "skills.tsv")
        self.sects = sizes.SECTS.exact(read_numbered(content_dir / "sects.tsv"))
        self.regions = sizes.REGIONS.exact(read_numbered(content_dir / "regions.tsv"))
        self.kits = read_parallel(content_dir / "npc_kits.tsv", self.npcs)
        self.dialogs = read_numbered(content_dir / "text/dialogs.tsv")
        self.dialog_ids = keys_of(self.dialogs)
        self.move_lines = read_numbered(content_dir / "text/special_moves.tsv")
        self.moves = read_numbered(content_dir / "moves.tsv")
        self.npc_ids = keys_of(self.npcs)
        self.item_ids = index_by(self.items, "name")
        self.skill_ids = index_by(self.skills, "name")
        self.sect_ids = index_by(self.sects, "name")
        self.region_ids = index_by(self.regions, "name")

    def npc(self, key):
        """The id of an NPC that the generators name by key."""
        return needed(self.npcs, self.npc_ids, "key", key)

    def item(self, name):
        """The id of an item that the generators name."""
        return needed(self.items, self.item_ids, "name", name)

    def constants(self):
        """The named ids, each namespace closed by the number of its rows."""
        tables = dict(NpcId=self.npcs, ItemId=self.items, SkillId=self.skills, SectId=self.sects, RegionId=self.regions)
        return {namespace: {**keys_of(rows), "Count": len(rows)} for namespace, rows in tables.items()}

    def keys(self):
        """The ids of the NPCs, items and skills by their keys, for the tables of ContentKeys."""
        return {"Npcs": self.npc_ids, "Items": keys_of(self.items), "Skills": keys_of(self.skills)}

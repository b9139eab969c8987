"""The tables that other tables refer to."""

from .table import index_by, keys_of, read_numbered, read_parallel

MAP_COUNT = 175
NPC_COUNT = 382
DIALOG_COUNT = 318


class Catalogue:
    """The rows of the NPCs, items, skills, sects and regions, and their ids by what other tables call them.

    NPCs share names, so they go by their keys; everything else goes by its name.
    """

    def __init__(self, content_dir):
        self.dir = content_dir
        self.npcs = read_numbered(content_dir / "npcs.tsv", NPC_COUNT)
        self.items = read_numbered(content_dir / "items.tsv", 330)
        self.skills = read_numbered(content_dir / "skills.tsv", 76)
        self.sects = read_numbered(content_dir / "sects.tsv", 12)
        self.regions = read_numbered(content_dir / "regions.tsv", 15)
        self.kits = read_parallel(content_dir / "npc_kits.tsv", self.npcs)
        self.dialogs = read_numbered(content_dir / "text/dialogs.tsv", DIALOG_COUNT)
        self.dialog_ids = keys_of(self.dialogs)
        self.move_lines = read_numbered(content_dir / "text/special_moves.tsv", 176)
        self.npc_ids = keys_of(self.npcs)
        self.item_ids = index_by(self.items, "name")
        self.skill_ids = index_by(self.skills, "name")
        self.sect_ids = index_by(self.sects, "name")
        self.region_ids = index_by(self.regions, "name")

    def constants(self):
        return {
            "NpcId": {**self.npc_ids, "Count": NPC_COUNT},
            "ItemId": keys_of(self.items),
            "SkillId": keys_of(self.skills),
            "SectId": keys_of(self.sects),
            "RegionId": keys_of(self.regions),
        }

    def keys(self):
        """The ids of the NPCs, items and skills by their keys, for the tables of ContentKeys."""
        return {"Npcs": self.npc_ids, "Items": keys_of(self.items), "Skills": keys_of(self.skills)}

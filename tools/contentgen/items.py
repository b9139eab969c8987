"""The item catalogue."""

from . import sizes

SLOTS = dict(trinket=0, gem=1, body=2, armour=3, ring=4, waist=5, head=6, ornament=7, wrist=8, tool=9, feet=10, skin=11)
SUIT_SLOTS = {f"suit-{slot}": 800 + SLOTS[slot] for slot in ("head", "body", "armour", "waist", "feet")}
WEAPON_TYPES = dict(blade=1, sword=6, staff=7, whip=9, hidden=10)

#: The subtypes of each kind; the kinds are numbered in this order.
SUBTYPES = {
    "food": dict(meal=0, wine=9),
    "medicine": dict(salve=0, force=1, growth=2, heal=3, forget=4, revival=5),
    "weapon": WEAPON_TYPES,
    "armour": SLOTS | SUIT_SLOTS,
    "accessory": SLOTS,
    "book": dict(manual=0, general=1, rune=2, ingredient=3),
    "other": dict(plain=0, invitation=1, cards=3, fragment=4, badge=5, material=6, voucher=7),
}
KINDS = {kind: number for number, kind in enumerate(SUBTYPES)}
CURRENCIES = dict(money=0, gems=1, unsold=20)

UNSEEN_ON_NPCS = ("地牢密匙", "教堂密匙", "暗器房钥匙")
ASKED_BEFORE_SALE = ("太玄经",)


def _attributes(row):
    return (
        row.choice("kind", KINDS),
        row.choice("subtype", SUBTYPES[row["kind"]]),
        *(row.int(column) for column in ("value", "hit", "dodge")),
        row.choice("currency", CURRENCIES),
        *(row.int(column, 0) for column in ("price", "parry", "sunder", "crit", "stun")),
        [0] * 4,
        row.int("quality", 0, 4),
    )


def tables(catalogue):
    def listed(names, length):
        return length.listed([catalogue.item(name) for name in names], 0)

    return {
        "Items::item_names": [row["name"] for row in catalogue.items],
        "Items::item_attribs": [_attributes(row) for row in catalogue.items],
        "Items::item_repeat": [row.flag("stacks") for row in catalogue.items],
        "Items::item_visable": listed(UNSEEN_ON_NPCS, sizes.UNSEEN_ON_NPCS),
        "Items::item_sell_ask": listed(ASKED_BEFORE_SALE, sizes.ASKED_BEFORE_SALE),
    }

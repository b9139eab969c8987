"""The people who stand on the maps, each put together from a body, a head and what the hands hold."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures.parts import NOTHING, Layer, piece
from kit import INK, PAPER, Tone, register
from kit.tones import DARK, HALF, LIGHT, RULED, WIDE_RULED

_COINS = Tone(".#...", "#.#..", ".#...", ".....")
_STRAW = Tone("#.", "#.", "#.", "..")
_WIDE_SLEEVED = (c.ROBE, c.GOWN, c.STOUT, c.HAKAMA)
_WITH_OWN_ARMS = (c.SMALL, c.SMALL_DRESS, c.IMP, c.BENT, c.CLOAK)
_SLEEVELESS = (c.BELLY, c.VEST, c.PELT)
#: How far the head sits from its usual place on the bodies that are not upright and full grown.
_HEAD_SHIFTS = {c.SMALL: (0, 4), c.SMALL_DRESS: (0, 4), c.IMP: (0, 4), c.BENT: (-1, 3), c.CROUCH: (0, 3)}
#: The arm that holds a thing reaches less far on these, so the thing comes nearer.
_GRIP_SHIFTS = {c.SMALL: (2, 3), c.SMALL_DRESS: (2, 3), c.IMP: (2, 2), c.BENT: (2, 0), c.CROUCH: (0, 2)}
_POSES = (c.ARM_AKIMBO, c.ARM_RAISED)


def _arm(body, tone, held):
    """One arm, hanging, posed or holding something."""
    if body in _WITH_OWN_ARMS:
        arm = held or NOTHING
    elif held in _POSES:
        arm = held(tone)
    elif held:
        arm = (c.SLEEVE_OUT if body in _WIDE_SLEEVED else c.ARM_OUT)(tone) + held
    else:
        arm = (c.SLEEVE_DOWN if body in _WIDE_SLEEVED else c.ARM_DOWN)(tone)
    return arm.moved(*_GRIP_SHIFTS.get(body, (0, 0)))


def person(body, tone, looks, left=None, right=None, head=f.HEAD):
    """A figure in a `body` of that tone. `left` and `right` are what it holds on that side of the picture, or a pose."""
    sleeve = PAPER if body in _SLEEVELESS else tone
    if left is c.ARMS_FOLDED:
        arms = left(sleeve)
    else:
        arms = _arm(body, sleeve, left) + _arm(body, sleeve, right).flipped()
    return (body(tone) + arms + head + looks).head_moved(*_HEAD_SHIFTS.get(body, (0, 0)))


def register_figures(figures):
    for key, figure in figures.items():
        register(key, lambda _, figure=figure: figure.drawn())


_WHITE_TOPKNOT = hair.TOPKNOT(PAPER)
_WHITE_BUN = hair.BUN(PAPER)
_LOST_LEG = piece(Layer.OVER_BODY, 9, 28, """
    .######.
    oooooooo
    oooooooo
    oooooooo
""")

_TOWNSFOLK = {
    "housewife": person(c.GOWN, INK, f.FAIR + hair.PARTED + hats.HEADSCARF(LIGHT) + c.APRON, c.ARM_AKIMBO),
    "boy": person(c.SMALL, PAPER, f.BRIGHT + f.EARS + hair.TUFT),
    "girl": person(c.SMALL_DRESS, LIGHT, f.BRIGHT + hair.BUNS),
    "old_merchant": person(c.ROBE, PAPER, f.AGED + f.GOATEE + f.EARS + hats.SKULLCAP, c.ARMS_FOLDED),
    "cook": person(c.STOUT, PAPER, f.MERRY + f.EARS + hats.CHEFS_CAP + c.APRON, p.LADLE),
    "village_elder": person(c.ROBE, INK, f.AGED + f.LONG_BEARD + _WHITE_TOPKNOT, p.CANE),
    "flower_girl": person(c.GOWN, PAPER, f.FAIR + hair.FRINGE + hair.BLOSSOM, p.BASKET),
    "dandy": person(c.ROBE, LIGHT, f.SLY + hair.TOPKNOT + hair.BLOSSOM, p.FAN, c.ARM_AKIMBO),
    "old_woman": person(c.BENT, INK, f.AGED + _WHITE_BUN + hats.BROW_BAND, p.CANE.moved(-2, 0)),
    "doctor": person(c.ROBE, PAPER, f.CALM + f.GOATEE + hair.COMBED + hats.SOFT_CAP, p.GOURD),
    "pedlar": person(c.TUNIC, PAPER, f.MERRY + hair.COMBED + hats.HEADCLOTH, p.HAWS),
    "poet": person(c.ROBE, PAPER, f.CALM + hair.LONG_HAIR + hair.TOPKNOT, p.FLUTE),
    "scholar": person(c.ROBE, PAPER, f.CALM + hair.COMBED + hats.SQUARE_CAP + hats.RIBBONS, p.BOOK),
    "steward": person(c.ROBE, INK, f.AGED + f.MOUSTACHE + hair.COMBED(PAPER) + hats.SOFT_CAP, c.ARMS_FOLDED),
    "porter": person(c.VEST, PAPER, f.CALM + hair.COMBED + hats.HEADBAND.flipped() + p.SACK, None, c.ARM_AKIMBO),
    "butcher": person(c.BELLY, PAPER, f.FIERCE + f.STUBBLE + hair.TOPKNOT + c.APRON(INK).moved(0, 1), p.CLEAVER),
    "waiter": person(c.TUNIC, INK, f.MERRY + hair.COMBED + hats.SOFT_CAP(PAPER) + p.TOWEL, p.TRAY),
    "rich_man": person(c.STOUT, _COINS, f.MERRY + f.MOUSTACHE + f.EARS + hats.MERCHANTS_HAT, p.INGOT),
    "fisherman": person(c.CLOAK, _STRAW, f.CALM + f.STUBBLE + hats.STRAW_HAT, p.ROD + c.HAND),
    "dancer": person(c.GOWN, PAPER, f.DEMURE + hair.BUN + hair.HAIRPIN + c.STREAMER.both_sides(), c.ARM_RAISED, p.KERCHIEF),
    "maid": person(c.GOWN, PAPER, f.FAIR + hair.LOOPS, c.ARMS_FOLDED),
    "poetess": person(c.GOWN, LIGHT, f.DEMURE + hair.HIGH_COIFFURE + hair.HAIRPIN.moved(2, 1), p.ROUND_FAN),
    "young_lady": person(c.GOWN, PAPER, f.FAIR + hair.LONG_HAIR + hair.BLOSSOM),
    "hostess": person(c.GOWN, INK, f.MERRY + hair.BUN + hair.HAIRPIN, p.KERCHIEF, c.ARM_AKIMBO),
    "smith": person(c.VEST, PAPER, f.STERN + f.FULL_BEARD + hats.HEADBAND + c.APRON(INK).moved(0, 2), p.HAMMER),
    "beggar": person(c.RAGS, PAPER, f.AGED + f.STUBBLE + hair.WILD_HAIR(HALF), p.BOWL, p.CANE),
    "foreign_merchant": person(c.STOUT, WIDE_RULED, f.BRIGHT + f.FULL_BEARD + hair.CURLS + hats.PLUMED_CAP),
    "sailor": person(c.VEST, RULED, f.BOLD + f.STUBBLE + f.EARS + hats.HEADCLOTH(LIGHT), p.HOOK),
    "cripple": person(c.RAGS, INK, f.STERN + f.STUBBLE + hair.TOPKNOT + _LOST_LEG, p.CRUTCH),
    "tailor": person(c.ROBE, WIDE_RULED, f.CALM + f.EARS + hats.SKULLCAP, p.SHEARS),
    "foreman": person(c.TUNIC, LIGHT, f.STERN + f.MOUSTACHE + hair.COMBED + hats.SOFT_CAP, p.TALLY, c.ARM_AKIMBO),
    "pilgrim": person(c.TUNIC, PAPER, f.CALM + hair.TOPKNOT + p.PACK, p.CANE),
    "matchmaker": person(c.ROBE, LIGHT, f.MERRY + f.LONG_BEARD + hair.TEMPLES(PAPER), p.THREAD, p.DRAGON_STAFF),
    "hunter": person(c.PELT, PAPER, f.BOLD + hair.COMBED + hats.HEADCLOTH(LIGHT) + p.QUIVER, p.BOW),
}

_OFFICERS = {
    "constable": person(c.TUNIC, INK, f.STERN + f.EARS + hats.FEATHERED_HAT, p.CURVED_SWORD, c.ARM_AKIMBO),
    "soldier": person(c.ARMOUR, PAPER, f.CALM + hats.HELMET, p.SPEAR),
    "spear_guard": person(c.TUNIC, INK, f.CALM + hair.COMBED + hats.TASSELLED_HAT + c.BADGE, p.SPEAR),
    "magistrate": person(c.STOUT, INK, f.CALM + f.MOUSTACHE + f.EARS + hats.WINGED_HAT + c.BADGE),
    "instructor": person(c.TUNIC, INK, f.STERN + f.MOUSTACHE + hair.TOPKNOT, p.STAFF, c.ARM_AKIMBO),
}

_OUTLAWS = {
    "ruffian": person(c.VEST, INK, f.SLY + f.STUBBLE + hair.TOPKNOT, c.ARM_AKIMBO).head_moved(1, 1),
    "one_eyed_bandit": person(c.TUNIC, LIGHT, f.STERN + f.FULL_BEARD + f.EYE_PATCH + f.EARS, p.SABRE),
    "fat_brawler": person(c.BELLY, INK, f.MERRY + f.EARS + hair.SHAVEN_PATE, c.ARM_AKIMBO, c.ARM_AKIMBO),
    "masked_man": person(c.TUNIC, INK, f.BOLD + hats.COWL, p.SABRE),
    "mountain_king": person(c.PELT, PAPER, f.FIERCE + f.FULL_BEARD + hair.TOPKNOT + hats.HEADBAND + c.CAPE, p.CLUB),
    "scarred_fighter": person(c.BARE, PAPER, f.FIERCE + f.SCAR + hair.WILD_HAIR, c.ARM_AKIMBO),
    "hooded_killer": person(c.TUNIC, INK, f.BOLD + hats.HOOD, p.DAGGER),
    "bandit": person(c.VEST, INK, f.FIERCE + f.STUBBLE + hats.HEADCLOTH(INK), p.SABRE),
    "axe_robber": person(c.BARE, PAPER, f.FIERCE + f.FULL_BEARD + hair.TOPKNOT, p.AXE, p.AXE),
    "south_wind": person(c.TUNIC, PAPER, f.SLY + f.GOATEE + hair.PONYTAIL, p.DAGGER, p.DAGGER),
    "north_wind": person(c.STOUT, DARK, f.FIERCE + f.MOUSTACHE + hats.FUR_HAT, p.AXE),
    "east_wind": person(c.ARMOUR, INK, f.STERN + f.GOATEE + hair.TOPKNOT + hats.HEADBAND, p.HALBERD),
    "altar_lord": person(c.ARMOUR, PAPER, f.FANGED(INK) + hats.HORNS + c.CAPE, head=f.HEAD(INK)),
    "gang_boss": person(c.TUNIC, PAPER, f.BOLD + f.MOUSTACHE + hair.WIDOWS_PEAK + c.CAPE, p.SABRE, p.SABRE),
}

_FIGHTERS = {
    "swordsman": person(c.TUNIC, PAPER, f.BOLD + hair.TOPKNOT, p.SWORD),
    "swordswoman": person(c.SKIRT, INK, f.FAIR + hair.PONYTAIL, p.SWORD),
    "sabre_man": person(c.TUNIC, INK, f.BOLD + hair.COMBED + hats.HEADBAND, p.SABRE),
    "bagua_master": person(c.ROBE, DARK, f.STERN + f.LONG_BEARD + hair.TOPKNOT(HALF), p.GLAIVE),
    "wanderer": person(c.CLOAK, INK, f.STERN + hats.DEEP_HAT + p.SWORD_ON_BACK),
    "hermit": person(c.ROBE, PAPER, f.STERN + hair.LONG_HAIR(PAPER) + c.CAPE, c.ARMS_FOLDED),
    "staff_granny": person(c.GOWN, INK, f.STERN + _WHITE_BUN + hats.BROW_BAND + hair.HAIRPIN, p.DRAGON_STAFF),
    "strongman": person(c.BARE, PAPER, f.STERN + f.EARS, c.ARM_RAISED, c.ARM_RAISED),
    "challenger": person(c.TUNIC, INK, f.FIERCE + hair.PONYTAIL, c.ARM_RAISED, c.ARM_RAISED),
    "student": person(c.TUNIC, PAPER, f.BRIGHT + hair.FRINGE + hats.HEADBAND, c.ARM_RAISED, c.ARM_AKIMBO),
    "snow_swordsman": person(c.TUNIC, PAPER, f.BOLD + hair.TOPKNOT + c.FUR_COLLAR + c.CAPE(PAPER), p.SWORD),
    "snow_master": person(c.CLOAK, INK, f.STERN + f.MOUSTACHE + _WHITE_TOPKNOT + c.FUR_COLLAR, p.SWORD + c.HAND),
    "wild_man": person(c.PELT, PAPER, f.BOLD + f.FULL_BEARD + hair.WILD_HAIR, c.ARM_RAISED),
    "beast_maiden": person(c.PELT, PAPER, f.FAIR + hair.LONG_HAIR + hats.HEADBAND, p.HAWK),
    "tang_disciple": person(c.TUNIC, INK, f.BOLD + f.VEIL + hair.PONYTAIL, p.DARTS),
    "tang_elder": person(c.ROBE, INK, f.STERN + f.GOATEE + hair.TOPKNOT(HALF), p.CROSSBOW),
    "miao_girl": person(c.SKIRT, INK, f.FAIR + hair.FRINGE + hats.SILVER_CAP),
    "miao_queen": person(c.SKIRT, INK, f.FAIR + hair.LONG_HAIR + hats.SILVER_CAP + hats.SILVER_HORNS, p.FLUTE),
    "ronin": person(c.HAKAMA, LIGHT, f.STERN + f.STUBBLE + hair.SHAVEN_PATE, p.CURVED_SWORD),
    "ninja": person(c.CROUCH, INK, f.BOLD + hats.COWL + p.SWORD_ON_BACK.moved(0, 3), p.DARTS),
    "kunoichi": person(c.SKIRT, LIGHT, f.FAIR + hair.HIGH_COIFFURE + hair.HAIRPIN.both_sides(), p.FAN, p.DAGGER),
    "samurai_lord": person(c.ARMOUR, INK, f.STERN + f.MOUSTACHE + hats.CRESTED_HELMET + c.SHOULDER_PLATES, p.CURVED_SWORD),
    "demon_hunter": person(c.ROBE, DARK, f.STERN + f.STUBBLE + hair.LONG_HAIR + hats.BRIMMED_HAT, p.CHAIN),
}

_CLERGY = {
    "white_cultist": person(c.ROBE, PAPER, f.CALM + hats.TURBAN, c.ARMS_FOLDED),
    "dark_cultist": person(c.ROBE, INK, f.BOLD + hats.TURBAN(INK), p.CANDLE),
    "cult_elder": person(c.ROBE, PAPER, f.STERN + f.LONG_BEARD(INK) + hats.TURBAN, p.RINGED_STAFF),
    "cult_master": person(c.ROBE, PAPER, f.DEMURE + f.GOATEE + hair.LONG_HAIR + hats.LOTUS_CROWN + c.CAPE, c.ARM_RAISED),
    "taoist": person(c.ROBE, LIGHT, f.CALM + hair.COMBED + hats.PRIESTS_CROWN + p.SWORD_ON_BACK, c.ARMS_FOLDED),
    "taoist_master": person(c.ROBE, PAPER, f.AGED + f.LONG_BEARD + hair.COMBED(PAPER) + hats.PRIESTS_CROWN + c.TRIGRAM, p.WHISK),
    "acolyte": person(c.SMALL_DRESS, PAPER, f.BRIGHT + hair.TOPKNOT, p.BROOM.moved(0, -3)),
    "monk": person(c.STOUT, PAPER, f.MERRY + f.EARS + hair.MONKS_DOTS + c.BEADS, p.GOURD),
    "exorcist": person(c.ROBE, INK, f.STERN + f.MOUSTACHE + hair.COMBED + hats.SQUARE_CAP + c.TRIGRAM(INK), p.CHARM),
    "nun": person(c.GOWN, INK, f.DEMURE + hats.WIMPLE, c.ARMS_FOLDED),
    "priest": person(c.ROBE, INK, f.CALM + hair.CURLS(PAPER) + c.CROSS(INK), p.BOOK),
    "choirboy": person(c.SMALL_DRESS, PAPER, f.DEMURE + hair.FRINGE, p.CANDLE),
}

for _group in (_TOWNSFOLK, _OFFICERS, _OUTLAWS, _FIGHTERS, _CLERGY):
    register_figures(_group)

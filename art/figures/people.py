"""The kinds of people who stand on the maps."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures import weapons as w
from figures.parts import Layer, piece
from figures.person import person, register_figures
from kit import INK, PAPER, Tone
from kit.tones import DARK, HALF, LIGHT, RULED, WIDE_RULED

_COINS = Tone(".#...", "#.#..", ".#...", ".....")
_STRAW = Tone("#.", "#.", "#.", "..")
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
    "village_elder": person(c.ROBE, INK, f.AGED + f.LONG_BEARD + _WHITE_TOPKNOT, w.CANE),
    "flower_girl": person(c.GOWN, PAPER, f.FAIR + hair.FRINGE + hair.BLOSSOM, p.BASKET),
    "dandy": person(c.ROBE, LIGHT, f.SLY + hair.TOPKNOT + hair.BLOSSOM, p.FAN, c.ARM_AKIMBO),
    "old_woman": person(c.BENT, INK, f.AGED + _WHITE_BUN + hats.BROW_BAND, w.CANE),
    "doctor": person(c.ROBE, PAPER, f.CALM + f.GOATEE + hair.COMBED + hats.SOFT_CAP, p.GOURD),
    "pedlar": person(c.TUNIC, PAPER, f.MERRY + hair.COMBED + hats.HEADCLOTH, p.HAWS),
    "poet": person(c.ROBE, PAPER, f.CALM + hair.LONG_HAIR + hair.TOPKNOT, p.FLUTE),
    "scholar": person(c.ROBE, PAPER, f.CALM + hair.COMBED + hats.SQUARE_CAP + hats.RIBBONS, p.BOOK),
    "steward": person(c.ROBE, INK, f.AGED + f.MOUSTACHE + hair.COMBED(PAPER) + hats.SOFT_CAP, c.ARMS_FOLDED),
    "porter": person(c.VEST, PAPER, f.CALM + hair.COMBED + hats.HEADBAND.flipped() + p.SACK, None, c.ARM_AKIMBO),
    "butcher": person(c.BELLY, PAPER, f.FIERCE + f.STUBBLE + hair.TOPKNOT + c.APRON(INK).moved(0, 1), w.CLEAVER),
    "waiter": person(c.TUNIC, INK, f.MERRY + hair.COMBED + hats.SOFT_CAP(PAPER) + p.TOWEL, p.TRAY),
    "rich_man": person(c.STOUT, _COINS, f.MERRY + f.MOUSTACHE + f.EARS + hats.MERCHANTS_HAT, p.INGOT),
    "fisherman": person(c.CLOAK, _STRAW, f.CALM + f.FULL_BEARD + hats.STRAW_HAT, p.ROD),
    "dancer": person(c.GOWN, PAPER, f.DEMURE + hair.BUN + hair.HAIRPIN + c.STREAMER.both_sides(), c.ARM_RAISED, p.KERCHIEF),
    "maid": person(c.GOWN, PAPER, f.FAIR + hair.LOOPS, c.ARMS_FOLDED),
    "poetess": person(c.GOWN, LIGHT, f.DEMURE + hair.HIGH_COIFFURE + hair.HAIRPIN.moved(2, 1), p.ROUND_FAN),
    "young_lady": person(c.GOWN, PAPER, f.FAIR + hair.LONG_HAIR + hair.BLOSSOM),
    "hostess": person(c.GOWN, INK, f.MERRY + hair.BUN + hair.HAIRPIN, p.KERCHIEF, c.ARM_AKIMBO),
    "smith": person(c.VEST, PAPER, f.STERN + f.FULL_BEARD + hats.HEADBAND + c.APRON(INK).moved(0, 2), w.HAMMER),
    "beggar": person(c.RAGS, PAPER, f.AGED + f.STUBBLE + hair.WILD_HAIR(HALF), p.BOWL, w.CANE),
    "foreign_merchant": person(c.STOUT, WIDE_RULED, f.BRIGHT + f.FULL_BEARD + hair.CURLS + hats.PLUMED_CAP),
    "sailor": person(c.VEST, RULED, f.BOLD + f.STUBBLE + f.EARS + hats.HEADCLOTH(LIGHT), w.HOOK),
    "cripple": person(c.RAGS, INK, f.STERN + f.STUBBLE + hair.TOPKNOT + _LOST_LEG, w.CRUTCH),
    "tailor": person(c.ROBE, WIDE_RULED, f.CALM + f.EARS + hats.SKULLCAP, w.SHEARS),
    "foreman": person(c.TUNIC, LIGHT, f.STERN + f.MOUSTACHE + hair.COMBED + hats.SOFT_CAP, p.TALLY, c.ARM_AKIMBO),
    "pilgrim": person(c.TUNIC, PAPER, f.CALM + hair.TOPKNOT + p.PACK, w.CANE),
    "matchmaker": person(c.ROBE, LIGHT, f.MERRY + f.LONG_BEARD + hair.TEMPLES(PAPER), p.THREAD, w.DRAGON_STAFF),
    "hunter": person(c.PELT, PAPER, f.BOLD + hair.COMBED + hats.HEADCLOTH(LIGHT) + p.QUIVER, w.BOW),
}

_OFFICERS = {
    "constable": person(c.TUNIC, INK, f.STERN + f.EARS + hats.FEATHERED_HAT, w.CURVED_SWORD, c.ARM_AKIMBO),
    "soldier": person(c.ARMOUR, PAPER, f.CALM + hats.HELMET, w.SPEAR),
    "spear_guard": person(c.TUNIC, INK, f.CALM + hair.COMBED + hats.TASSELLED_HAT + c.BADGE, w.SPEAR),
    "magistrate": person(c.STOUT, INK, f.CALM + f.MOUSTACHE + f.EARS + hats.WINGED_HAT + c.BADGE),
    "instructor": person(c.TUNIC, INK, f.STERN + f.MOUSTACHE + hair.TOPKNOT, w.STAFF, c.ARM_AKIMBO),
}

_OUTLAWS = {
    "ruffian": person(c.VEST, INK, f.SLY + f.STUBBLE + hair.TOPKNOT, c.ARM_AKIMBO).head_moved(1, 1),
    "one_eyed_bandit": person(c.TUNIC, LIGHT, f.STERN + f.FULL_BEARD + f.EYE_PATCH + f.EARS, w.SABRE),
    "fat_brawler": person(c.BELLY, INK, f.MERRY + f.EARS + hair.SHAVEN_PATE, c.ARM_AKIMBO, c.ARM_AKIMBO),
    "masked_man": person(c.TUNIC, INK, f.BOLD + hats.COWL, w.SABRE),
    "mountain_king": person(c.PELT, PAPER, f.FIERCE + f.FULL_BEARD + hair.TOPKNOT + hats.HEADBAND + c.CAPE, w.CLUB),
    "scarred_fighter": person(c.BARE, PAPER, f.FIERCE + f.SCAR + hair.WILD_HAIR, c.ARM_AKIMBO),
    "hooded_killer": person(c.TUNIC, INK, f.BOLD + hats.HOOD, w.DAGGER),
    "bandit": person(c.VEST, INK, f.FIERCE + f.STUBBLE + hats.HEADCLOTH(INK), w.SABRE),
    "axe_robber": person(c.BARE, PAPER, f.FIERCE + f.FULL_BEARD + hair.TOPKNOT, w.AXE, w.AXE),
    "south_wind": person(c.TUNIC, PAPER, f.SLY + f.GOATEE + hair.PONYTAIL, w.DAGGER, w.DAGGER),
    "north_wind": person(c.STOUT, DARK, f.FIERCE + f.MOUSTACHE + hats.FUR_HAT, w.AXE),
    "east_wind": person(c.ARMOUR, INK, f.STERN + f.GOATEE + hair.TOPKNOT + hats.HEADBAND, w.HALBERD),
    "altar_lord": person(c.ARMOUR, PAPER, f.FANGED(INK) + hats.HORNS + c.CAPE, head=f.HEAD(INK)),
    "gang_boss": person(c.TUNIC, PAPER, f.BOLD + f.MOUSTACHE + hair.WIDOWS_PEAK + c.CAPE, w.SABRE, w.SABRE),
}

_FIGHTERS = {
    "swordsman": person(c.TUNIC, PAPER, f.BOLD + hair.TOPKNOT, w.SWORD),
    "swordswoman": person(c.SKIRT, INK, f.FAIR + hair.PONYTAIL, w.SWORD),
    "sabre_man": person(c.TUNIC, INK, f.BOLD + hair.COMBED + hats.HEADBAND, w.SABRE),
    "bagua_master": person(c.ROBE, DARK, f.STERN + f.LONG_BEARD + hair.TOPKNOT(HALF), w.GLAIVE),
    "wanderer": person(c.CLOAK, INK, f.STERN + hats.DEEP_HAT + w.SWORD_ON_BACK),
    "hermit": person(c.ROBE, PAPER, f.STERN + hair.LONG_HAIR(PAPER) + c.CAPE, c.ARMS_FOLDED),
    "staff_granny": person(c.GOWN, INK, f.STERN + _WHITE_BUN + hats.BROW_BAND + hair.HAIRPIN, w.DRAGON_STAFF),
    "strongman": person(c.BARE, PAPER, f.STERN + f.EARS, c.ARM_RAISED, c.ARM_RAISED),
    "challenger": person(c.TUNIC, INK, f.FIERCE + hair.PONYTAIL, c.ARM_RAISED, c.ARM_RAISED),
    "student": person(c.TUNIC, PAPER, f.BRIGHT + hair.FRINGE + hats.HEADBAND, c.ARM_RAISED, c.ARM_AKIMBO),
    "snow_swordsman": person(c.TUNIC, PAPER, f.BOLD + hair.TOPKNOT + c.FUR_COLLAR + c.CAPE(PAPER), w.SWORD),
    "snow_master": person(c.CLOAK, INK, f.STERN + f.MOUSTACHE + _WHITE_TOPKNOT + c.FUR_COLLAR, w.SWORD),
    "wild_man": person(c.PELT, PAPER, f.BOLD + f.FULL_BEARD + hair.WILD_HAIR, c.ARM_RAISED),
    "beast_maiden": person(c.PELT, PAPER, f.FAIR + hair.LONG_HAIR + hats.HEADBAND, p.HAWK),
    "tang_disciple": person(c.TUNIC, INK, f.BOLD + f.VEIL + hair.PONYTAIL, w.DARTS),
    "tang_elder": person(c.ROBE, INK, f.STERN + f.GOATEE + hair.TOPKNOT(HALF), w.CROSSBOW),
    "miao_girl": person(c.SKIRT, INK, f.FAIR + hair.FRINGE + hats.SILVER_CAP),
    "miao_queen": person(c.SKIRT, INK, f.FAIR + hair.LONG_HAIR + hats.SILVER_CAP + hats.SILVER_HORNS, p.FLUTE),
    "ronin": person(c.HAKAMA, LIGHT, f.STERN + f.STUBBLE + hair.SHAVEN_PATE, w.CURVED_SWORD),
    "ninja": person(c.CROUCH, INK, f.BOLD + hats.COWL + w.SWORD_ON_BACK.moved(0, 3), w.DARTS),
    "kunoichi": person(c.SKIRT, LIGHT, f.FAIR + hair.HIGH_COIFFURE + hair.HAIRPIN.both_sides(), p.FAN, w.DAGGER),
    "samurai_lord": person(c.ARMOUR, INK, f.STERN + f.MOUSTACHE + hats.CRESTED_HELMET + c.SHOULDER_PLATES, w.CURVED_SWORD),
    "demon_hunter": person(c.ROBE, DARK, f.STERN + f.STUBBLE + hair.LONG_HAIR + hats.BRIMMED_HAT, w.CHAIN),
}

_CLERGY = {
    "white_cultist": person(c.ROBE, PAPER, f.CALM + hats.TURBAN, c.ARMS_FOLDED),
    "dark_cultist": person(c.ROBE, INK, f.BOLD + hats.TURBAN(INK), p.CANDLE),
    "cult_elder": person(c.ROBE, PAPER, f.STERN + f.LONG_BEARD(INK) + hats.TURBAN, w.RINGED_STAFF),
    "cult_master": person(c.ROBE, PAPER, f.DEMURE + f.GOATEE + hair.LONG_HAIR + hats.LOTUS_CROWN + c.CAPE, c.ARM_RAISED),
    "taoist": person(c.ROBE, LIGHT, f.CALM + hair.COMBED + hats.PRIESTS_CROWN + w.SWORD_ON_BACK, c.ARMS_FOLDED),
    "taoist_master": person(c.ROBE, PAPER, f.AGED + f.LONG_BEARD + hair.COMBED(PAPER) + hats.PRIESTS_CROWN + c.TRIGRAM, p.WHISK),
    "acolyte": person(c.SMALL_DRESS, PAPER, f.BRIGHT + hair.TOPKNOT, w.BROOM.moved(0, -3)),
    "monk": person(c.STOUT, PAPER, f.MERRY + f.EARS + hair.MONKS_DOTS + c.BEADS, p.GOURD),
    "exorcist": person(c.ROBE, INK, f.STERN + f.MOUSTACHE + hair.COMBED + hats.SQUARE_CAP + c.TRIGRAM(INK), p.CHARM),
    "nun": person(c.GOWN, INK, f.DEMURE + hats.WIMPLE, c.ARMS_FOLDED),
    "priest": person(c.ROBE, INK, f.CALM + hair.CURLS(PAPER) + c.CROSS(INK), p.BOOK),
    "choirboy": person(c.SMALL_DRESS, PAPER, f.DEMURE + hair.FRINGE, p.CANDLE),
}

register_figures(_TOWNSFOLK, _OFFICERS, _OUTLAWS, _FIGHTERS, _CLERGY)

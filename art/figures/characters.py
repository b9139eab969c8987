"""The townsfolk and the travellers who have looks of their own."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures import weapons as w
from figures.person import person, register_figures
from kit import INK, PAPER
from kit.tones import HALF, LIGHT

_TOWNSFOLK = {
    "page_boy": person(c.SMALL, INK, f.BRIGHT + hair.TOPKNOT, p.BRUSH),
    "akang": person(c.TUNIC, PAPER, f.BRIGHT + hair.FRINGE + hats.SOFT_CAP, w.BROOM),
    "silang": person(c.SMALL, LIGHT, f.MERRY + f.EARS + hats.SKULLCAP, p.TALLY),
    "xiaocui": person(c.SKIRT, PAPER, f.MERRY + hair.BUNS, p.TRAY),
    "mo_xiaobei": person(c.SMALL_DRESS, INK, f.MERRY + hair.LOOPS, p.HAWS.moved(-1, -3)),
    "taohua": person(c.SKIRT, LIGHT, f.MERRY + hair.PARTED + hats.HEADSCARF, p.BASKET),
    "old_tailor": person(c.ROBE, INK, f.SPECTACLES + f.EARS + hats.SKULLCAP, w.SHEARS),
    "lu_changqing": person(c.ROBE, INK, f.CALM + f.GOATEE + f.EARS + hats.MERCHANTS_HAT, p.ABACUS),
    "zhang_xianzu": person(c.ROBE, LIGHT, f.AGED + f.LONG_BEARD + hats.MERCHANTS_HAT + hats.RIBBONS),
    "zhang_fulai": person(c.STOUT, PAPER, f.MERRY + hats.FUR_HAT, c.ARMS_FOLDED),
    "grandet": person(c.BENT, INK, f.SLY + hair.TEMPLES(PAPER), p.INGOT),
    "salt_merchant": person(c.STOUT, INK, f.AGED + f.GOATEE + hair.COMBED + hats.SOFT_CAP, p.GOURD),
    "zhou_dafu": person(c.STOUT, PAPER, f.SPECTACLES + hats.MERCHANTS_HAT(PAPER) + c.BEADS, p.STAR),
    "qian_wantong": person(c.STOUT, INK, f.MERRY + f.EARS + hats.SKULLCAP(PAPER), p.FAN),
    "li_shoulu": person(c.STOUT, LIGHT, f.STERN + f.MOUSTACHE + f.EARS + hats.SKULLCAP, p.BALANCE),
    "wang_steward": person(c.ROBE, PAPER, f.STERN + f.MOUSTACHE + hair.COMBED + hats.SOFT_CAP, c.ARM_AKIMBO, c.ARM_AKIMBO),
    "li_steward": person(c.STOUT, INK, f.MERRY + hair.COMBED + hats.SOFT_CAP(PAPER), p.ABACUS),
    "zhao_steward": person(c.ROBE, LIGHT, f.SLY + f.EARS + hats.SKULLCAP, p.KEY),
    "du_kang": person(c.STOUT, PAPER, f.MERRY + f.LONG_BEARD + hair.TEMPLES(PAPER), p.GOURD, p.BOWL),
    "bole": person(c.TUNIC, PAPER, f.AGED + f.LONG_BEARD + hats.STRAW_HAT, p.WHIP),
    "shi_shuweng": person(c.ROBE, PAPER, f.AGED + f.LONG_BEARD + hats.SQUARE_CAP, p.BRUSH),
    "lv_qinghou": person(c.ROBE, LIGHT, f.CALM + hair.COMBED + hats.SOFT_CAP + hats.RIBBONS, p.ABACUS),
    "hua_tuo": person(c.ROBE, LIGHT, f.MERRY + f.LONG_BEARD + f.LONG_BROWS, p.GOURD, w.CANE),
    "patrolman": person(c.TUNIC, PAPER, f.CALM + f.EARS + hats.FEATHERED_HAT, p.SCROLL),
    "captain_xing": person(c.STOUT, INK, f.SLY + f.MOUSTACHE + f.EARS + hats.FEATHERED_HAT, w.SABRE),
    "li_dazui": person(c.STOUT, INK, f.MERRY + hair.COMBED + hats.HEADCLOTH + c.APRON, w.CLEAVER, p.BOWL),
    "young_chef": person(c.SMALL, PAPER, f.BRIGHT + f.EARS + hats.CHEFS_CAP, p.PAN),
    "coachman": person(c.VEST, INK, f.CALM + f.STUBBLE + hats.STRAW_HAT, p.WHIP),
    "liu_da": person(c.VEST, INK, f.BOLD + hair.COMBED + hats.HEADCLOTH, w.STAFF, c.ARM_AKIMBO),
    "courier": person(c.TUNIC, INK, f.CALM + hair.COMBED + hats.HEADBAND.flipped() + p.SACK, p.FLAG),
    "worshipper": person(c.ROBE, PAPER, f.DEMURE + hair.COMBED + hats.HEADCLOTH + c.BEADS, p.CANDLE),
    "lu_sanjin": person(c.ROBE, INK, f.MERRY + hair.TOPKNOT, p.FLAG, p.ABACUS),
    "wen_lianggong": person(c.TUNIC, PAPER, f.AGED + f.GOATEE + hair.TOPKNOT(HALF) + w.SWORD_ON_BACK, c.ARMS_FOLDED),
    "ma_kongqun": person(c.TUNIC, INK, f.STERN + f.MOUSTACHE + hats.BRIMMED_HAT + c.CAPE(PAPER), p.WHIP),
    "wang_laogui": person(c.BENT, PAPER, f.SLY + f.STUBBLE + hair.TEMPLES, p.BOWL),
    "he_tieshou": person(c.GOWN, INK, f.MERRY + hair.LONG_HAIR + hair.HAIRPIN, w.HOOK),
    "guo_furong": person(c.SKIRT, PAPER, f.BOLD + hair.PONYTAIL, w.BROOM, c.ARM_AKIMBO),
    "hooligan_boss": person(c.VEST, INK, f.FIERCE + f.EARS + f.SCAR, w.CLUB, c.ARM_AKIMBO),
    "flower_thief": person(c.TUNIC, INK, f.SLY + hair.PARTED + hair.BLOSSOM, p.KERCHIEF, w.DAGGER),
}

_CASTLE_FOLK = {
    "axiya": person(c.GOWN, INK, f.DEMURE + hair.FRINGE + hats.HEADBAND + c.APRON, p.CANDLE),
    "bokefu": person(c.BENT, INK, f.STERN + f.STUBBLE + hats.HOOD(PAPER), p.LANTERN),
    "saint_peter": person(c.ROBE, PAPER, f.STERN + f.LONG_BEARD + hair.CURLS(PAPER), p.KEY),
    "zuobeike": person(c.CLOAK, INK, f.STERN + f.MOUSTACHE + hair.WIDOWS_PEAK(PAPER), w.CANE),
    "charlotte": person(c.GOWN, LIGHT, f.FAIR + hair.LONG_HAIR(PAPER) + hair.BLOSSOM, p.STAR),
    "maaier": person(c.TUNIC, INK, f.BOLD + hair.PARTED(PAPER) + c.CAPE + c.CROSS(INK).moved(0, 1), w.SWORD),
}

register_figures(_TOWNSFOLK, _CASTLE_FOLK)

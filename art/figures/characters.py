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
    "little_beggar": person(c.SMALL, HALF, f.BRIGHT + hair.WILD_HAIR, p.BOWL),
    "bai_zhantang": person(c.TUNIC, PAPER, f.SLY + hair.PARTED + hair.TOPKNOT + p.TOWEL, c.ARM_RAISED),
    "tong_xiangyu": person(c.GOWN, LIGHT, f.FAIR + hair.BUN + hair.HAIRPIN + hair.BLOSSOM.flipped(), p.ROUND_FAN, c.ARM_AKIMBO),
    "yan_xiaoliu": person(c.TUNIC, INK, f.BRIGHT + f.EARS + hats.FEATHERED_HAT, p.FLUTE),
    "chen_sanjiu": person(c.RAGS, PAPER, f.AGED + f.STUBBLE + hair.TOPKNOT, c.ARMS_FOLDED),
    "quarry_foreman": person(c.VEST, LIGHT, f.MERRY + hair.COMBED(HALF) + hats.HEADCLOTH(LIGHT), w.HAMMER, p.TALLY),
    "meng_hongsheng": person(c.STOUT, HALF, f.MERRY + f.MOUSTACHE + f.EARS + hats.MERCHANTS_HAT, w.SHEARS),
    "young_smith": person(c.BARE, PAPER, f.BRIGHT + hair.FRINGE + hats.HEADBAND, w.HAMMER),
    "gan_jiang": person(c.BARE, PAPER, f.STERN + f.GOATEE + f.SCAR + hair.TOPKNOT(HALF), w.TONGS, w.SWORD),
    "grocer": person(c.TUNIC, LIGHT, f.MERRY + f.MOUSTACHE + f.EARS + hats.SKULLCAP, p.BASKET, p.THREAD),
    "madam_zhang": person(c.GOWN, INK, f.DEMURE + hair.BUN(HALF) + hair.HAIRPIN + c.BEADS, p.KERCHIEF),
    "zhang_steward": person(c.ROBE, PAPER, f.AGED + f.GOATEE + hair.COMBED(PAPER) + hats.SOFT_CAP, p.LANTERN),
    "liu_er": person(c.VEST, PAPER, f.MERRY + hair.COMBED + hats.HEADCLOTH, c.ARM_AKIMBO, w.STAFF),
    "ling_qingfeng": person(c.ROBE, INK, f.STERN + f.MOUSTACHE + hair.TOPKNOT + w.SWORD_ON_BACK, c.ARMS_FOLDED),
    "zhao_guangxian": person(c.STOUT, INK, f.BOLD + f.MOUSTACHE + f.EARS + hats.MERCHANTS_HAT, w.HALBERD, c.ARM_AKIMBO),
    "xiao_yundi": person(c.ROBE, LIGHT, f.DEMURE + hair.COMBED + hats.SOFT_CAP + hats.RIBBONS, p.FLUTE),
    "marco_lopo": person(c.TUNIC, INK, f.SLY + f.MOUSTACHE + hair.CURLS + hats.BRIMMED_HAT + p.SACK, p.STAR),
    "postmaster": person(c.ROBE, INK, f.MERRY + f.GOATEE + hair.COMBED + hats.SQUARE_CAP, p.SCROLL),
    "militiaman": person(c.VEST, PAPER, f.CALM + hats.STRAW_HAT, w.FORK.moved(0, 6)),
}

_ISLAND_GUESTS = {
    "zhang_san": person(c.STOUT, LIGHT, f.MERRY + f.EARS + hats.SKULLCAP, p.TABLET),
    "li_si": person(c.ROBE, INK, f.STERN + f.GOATEE + hair.COMBED + hats.SQUARE_CAP, p.BOOK),
    "island_lord_long": person(c.ROBE, PAPER, f.MERRY + f.LONG_BEARD + f.LONG_BROWS + hair.TOPKNOT(PAPER), p.BOWL + p.STEAM),
    "island_lord_mu": person(c.ROBE, INK, f.DEMURE + f.LONG_BEARD + hair.LONG_HAIR(HALF), c.ARMS_FOLDED),
}

_CASTLE_FOLK = {
    "axiya": person(c.GOWN, INK, f.DEMURE + hair.FRINGE + hats.HEADBAND + c.APRON, p.CANDLE),
    "bokefu": person(c.BENT, INK, f.STERN + f.STUBBLE + hats.HOOD(PAPER), p.LANTERN),
    "saint_peter": person(c.ROBE, PAPER, f.STERN + f.LONG_BEARD + hair.CURLS(PAPER), p.KEY),
    "zuobeike": person(c.CLOAK, INK, f.STERN + f.MOUSTACHE + hair.WIDOWS_PEAK(PAPER), w.CANE),
    "charlotte": person(c.GOWN, LIGHT, f.FAIR + hair.LONG_HAIR(PAPER) + hair.BLOSSOM, p.STAR),
    "maaier": person(c.TUNIC, INK, f.BOLD + hair.PARTED(PAPER) + c.CAPE + c.CROSS(INK).moved(0, 1), w.SWORD),
    "fat_believer": person(c.STOUT, INK, f.MERRY + f.EARS + hair.TEMPLES + c.CROSS(INK), p.APPLE),
    "danpier": person(c.TUNIC, PAPER, f.DEMURE + f.POINTED_EARS + hair.PARTED + c.CAPE, p.CANDLE),
    "kaier": person(c.TUNIC, INK, f.FANGED(PAPER) + hair.FRINGE, p.TRAY),
    "nuoduo": person(c.TUNIC, LIGHT, f.CALM + f.POINTED_EARS + hair.LONG_HAIR(PAPER) + hats.PLUMED_CAP, p.FLUTE),
    "geluopu": person(c.RAGS, INK, f.AGED + f.STUBBLE + hats.BRIMMED_HAT, w.AXE, p.LANTERN),
    "leila": person(c.GOWN, PAPER, f.DEMURE + hair.HIGH_COIFFURE + hair.BLOSSOM + c.BEADS + c.HIGH_COLLAR, p.FAN),
    "delakeduo": person(c.STOUT, INK, f.SLY + f.MOUSTACHE + hair.WIDOWS_PEAK + c.HIGH_COLLAR, c.ARM_AKIMBO),
    "alucard": person(c.TUNIC, INK, f.BOLD + f.POINTED_EARS + hair.LONG_HAIR(PAPER) + c.CAPE, w.SWORD),
    "jige": person(c.ARMOUR, INK, f.HOLLOW + f.SCAR + f.SCAR.flipped() + hair.FRINGE, w.CLUB),
}

register_figures(_TOWNSFOLK, _ISLAND_GUESTS, _CASTLE_FOLK)

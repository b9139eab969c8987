"""The masters and disciples of the sects who have looks of their own."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures import weapons as w
from figures.person import person, register_figures
from kit import INK, PAPER
from kit.tones import HALF, LIGHT

_FLOWER_SECT = {
    "tingqin": person(c.GOWN, PAPER, f.DEMURE + hair.LOOPS + p.ZITHER),
    "siqi": person(c.GOWN, INK, f.FAIR + hair.BUNS, p.BOWL),
    "ruhua": person(c.GOWN, LIGHT, f.MERRY + hair.LOOPS, p.BRUSH),
    "shishu": person(c.GOWN, PAPER, f.BRIGHT + hair.BUNS, p.BOOK),
    "xue_tao": person(c.GOWN, INK, f.DEMURE + hair.LONG_HAIR + hair.HAIRPIN, p.SCROLL),
    "liu_rushi": person(c.ROBE, PAPER, f.FAIR + hair.LONG_HAIR + hats.SQUARE_CAP, p.FAN),
    "lady_gongsun": person(c.GOWN, INK, f.FAIR + hair.HIGH_COIFFURE, w.SWORD, w.SWORD),
    "lvzhu": person(c.GOWN, LIGHT, f.DEMURE + hair.LONG_HAIR + hair.BLOSSOM.both_sides(), p.FLUTE),
    "hongfu": person(c.GOWN, INK, f.FAIR + hair.PONYTAIL, p.WHISK),
    "li_qingzhao": person(c.GOWN, PAPER, f.FAIR + hair.HIGH_COIFFURE + hair.HAIRPIN.moved(2, 1).both_sides() + c.CAPE, p.WHIP),
    "granny_ping": person(c.GOWN, PAPER, f.STERN + hair.BUN(PAPER) + hats.BROW_BAND, c.ARMS_FOLDED),
    "camellia_girl": person(c.SKIRT, INK, f.MERRY + hair.LOOPS + hair.BLOSSOM.both_sides(), w.SHEARS, p.BASKET),
    "granny_rui": person(c.STOUT, LIGHT, f.MERRY + hair.BUN(PAPER) + hats.BROW_BAND + c.APRON, p.LADLE),
    "li_shishi": person(c.GOWN, INK, f.DEMURE + hair.HIGH_COIFFURE + hair.BLOSSOM + c.STREAMER.both_sides(), p.APPLE),
    "nie_yinniang": person(c.SKIRT, INK, f.FAIR + f.VEIL + hair.BUN, w.DAGGER, p.MIRROR),
}

_TRIGRAM_SECT = {
    "shang_jianming": person(c.ROBE, INK, f.STERN + f.GOATEE + hair.TOPKNOT + c.TRIGRAM(INK) + c.CAPE, w.SABRE),
    "shang_baozhen": person(c.TUNIC, LIGHT, f.BOLD + hair.TOPKNOT + c.CAPE, w.SABRE),
    "wang_jianying": person(c.STOUT, INK, f.MERRY + f.MOUSTACHE + hair.TOPKNOT, w.SABRE),
    "ma_xingkong": person(c.TUNIC, INK, f.AGED + f.LONG_BEARD + hair.TOPKNOT(PAPER), c.ARM_RAISED, c.ARM_AKIMBO),
    "ma_chunhua": person(c.SKIRT, LIGHT, f.BRIGHT + hair.PONYTAIL + hair.BLOSSOM.flipped(), c.ARM_RAISED, c.ARM_AKIMBO),
    "ping_asi": person(c.RAGS, PAPER, f.CALM + f.SCAR + hair.COMBED, w.BROOM),
    "madam_shang": person(c.GOWN, INK, f.FIERCE + hair.BUN(PAPER), w.SABRE),
    "retainer": person(c.TUNIC, PAPER, f.CALM + hair.COMBED + hats.HEADCLOTH(INK), w.BROOM),
    "guard_instructor": person(c.VEST, PAPER, f.FIERCE + f.MOUSTACHE + hair.COMBED + hats.HEADBAND, w.STAFF, c.ARM_RAISED),
    "yan_ji": person(c.ROBE, LIGHT, f.SLY + f.GOATEE + hair.COMBED + hats.HEADCLOTH(INK), c.ARMS_FOLDED),
    "wang_jianjie": person(c.TUNIC, PAPER, f.FIERCE + f.MOUSTACHE + hair.TOPKNOT, w.SABRE, c.ARM_RAISED),
}

_LOTUS_SECT = {
    "chu_hongdeng": person(c.SKIRT, INK, f.FAIR + hair.BUN + hats.HEADBAND, p.LANTERN, w.SWORD),
    "tang_sier": person(c.GOWN, PAPER, f.DEMURE + hair.LONG_HAIR + hats.LOTUS_CROWN, p.CHARM),
    "yu_conger": person(c.ARMOUR, PAPER, f.FAIR + hair.PONYTAIL + c.CAPE, w.SPEAR),
    "qi_lintian": person(c.BARE, PAPER, f.FIERCE + f.FULL_BEARD + hats.TURBAN(INK), w.RINGED_STAFF),
    "red_cultist": person(c.ROBE, HALF, f.MERRY + hats.TURBAN(HALF), p.FLAG, c.ARM_AKIMBO),
    "blue_cultist": person(c.ROBE, LIGHT, f.STERN + hats.TURBAN(LIGHT), w.SPEAR),
    "elder_han": person(c.STOUT, INK, f.AGED + f.LONG_BEARD + hats.TURBAN, p.ABACUS),
}

_ISLAND_SECT = {
    "shibingwei": person(c.HAKAMA, INK, f.STERN + f.EYE_PATCH + hair.PONYTAIL, w.CURVED_SWORD),
    "zhi_youjing": person(c.HAKAMA, PAPER, f.DEMURE + hair.LONG_HAIR + w.SWORD_ON_BACK, p.APPLE),
    "tengwangwan": person(c.HAKAMA, PAPER, f.MERRY + hair.WILD_HAIR, p.GOURD, w.CURVED_SWORD),
    "hua_shilang": person(c.HAKAMA, LIGHT, f.BOLD + hair.PONYTAIL + hair.BLOSSOM.flipped(), w.CURVED_SWORD),
    "second_ronin": person(c.HAKAMA, INK, f.SLY + f.STUBBLE + hats.STRAW_HAT, p.TALLY),
    "dakou_muzi": person(c.HAKAMA, PAPER, f.MERRY + hair.FRINGE + hats.HEADBAND, p.APPLE),
    "tianjinxia": person(c.CROUCH, PAPER, f.STERN + f.BROW_MOON + f.EARS),
    "daxiong": person(c.BELLY, PAPER, f.STERN + f.EARS + hair.TOPKNOT, p.BOWL, c.ARM_AKIMBO),
}

_TAOISTS = {
    "taoist_qingxu": person(c.ROBE, PAPER, f.DEMURE + f.LONG_BEARD + f.LONG_BROWS + hats.LOTUS_CROWN + c.CAPE, p.WHISK),
    "taoist_gusong": person(c.ROBE, PAPER, f.DEMURE + f.LONG_BEARD(INK) + hair.COMBED + hats.PRIESTS_CROWN, w.STAFF),
    "taoist_cangyue": person(c.ROBE, INK, f.CALM + f.GOATEE + hair.COMBED + hats.PRIESTS_CROWN, w.SABRE),
    "hua_yue": person(c.STOUT, PAPER, f.MERRY + hair.COMBED + hats.PRIESTS_CROWN + c.TRIGRAM, p.BOWL),
    "herb_taoist": person(c.TUNIC, PAPER, f.CALM + f.GOATEE + hair.COMBED + hats.PRIESTS_CROWN + p.PACK, w.HOOK),
    "kitchen_acolyte": person(c.SMALL, INK, f.MERRY + hair.TOPKNOT, p.LADLE),
    "mingyue": person(c.SMALL_DRESS, INK, f.BRIGHT + hair.COMBED + hats.PRIESTS_CROWN, p.CANDLE),
    "little_qingfeng": person(c.SMALL_DRESS, LIGHT, f.MERRY + hair.TOPKNOT, p.CHARM),
    "ge_hong": person(c.ROBE, LIGHT, f.AGED + f.LONG_BEARD + hats.SQUARE_CAP, p.GOURD, p.BOOK),
    "xu_fu": person(c.ROBE, INK, f.MERRY + f.LONG_BEARD + hats.RIDGED_CROWN, p.SCROLL),
    "mao_ying": person(c.ROBE, INK, f.STERN + f.LONG_BEARD + hair.LONG_HAIR(PAPER) + hats.LOTUS_CROWN, p.FLAME),
    "mao_gu": person(c.ROBE, PAPER, f.STERN + f.GOATEE + hair.COMBED + hats.SQUARE_CAP + c.TRIGRAM, p.ICICLE),
    "mao_shuai": person(c.ROBE, INK, f.BRIGHT + hair.WILD_HAIR + c.TRIGRAM(INK), p.BOLT),
    "greeter_acolyte": person(c.SMALL_DRESS, LIGHT, f.DEMURE + hair.COMBED + hats.PRIESTS_CROWN, p.WHISK),
    "little_mingyue": person(c.SMALL, INK, f.BOLD + hair.TOPKNOT, p.LANTERN),
    "guest_taoist": person(c.ROBE, INK, f.MERRY + f.GOATEE + hair.COMBED + hats.PRIESTS_CROWN, p.BOOK),
    "master_liusun": person(c.ROBE, INK, f.MERRY + f.LONG_BEARD + f.LONG_BROWS + hats.SQUARE_CAP, p.TABLET),
}

_SNOW_SECT = {
    "feng_wanjian": person(c.TUNIC, INK, f.STERN + f.MOUSTACHE + hair.TOPKNOT + c.FUR_COLLAR + c.CAPE, w.SWORD),
    "wang_wanren": person(c.TUNIC, INK, f.FIERCE + hats.FUR_HAT, w.SWORD, c.ARM_RAISED),
    "hua_wanhong": person(c.GOWN, PAPER, f.FAIR + hair.PONYTAIL + c.FUR_COLLAR, w.SWORD),
    "xue_qianrou": person(c.SKIRT, PAPER, f.BRIGHT + hats.FUR_HAT, w.SWORD),
    "snow_instructor": person(c.TUNIC, PAPER, f.STERN + f.MOUSTACHE + hats.FUR_HAT, w.STAFF, c.ARM_AKIMBO),
    "ouyang_qianshan": person(c.TUNIC, PAPER, f.MERRY + hair.TOPKNOT + c.FUR_COLLAR + w.SWORD_ON_BACK, c.ARMS_FOLDED),
    "zhao_qianmeng": person(c.VEST, INK, f.FIERCE + hair.FRINGE + hats.HEADBAND, w.SWORD),
    "ke_wanzhong": person(c.STOUT, INK, f.STERN + f.STUBBLE + hair.TOPKNOT + c.FUR_COLLAR, w.HAMMER),
    "ma_qiangang": person(c.TUNIC, INK, f.FIERCE + hair.TOPKNOT + c.FUR_COLLAR, w.DAGGER),
    "axiu": person(c.GOWN, LIGHT, f.DEMURE + hair.LONG_HAIR + c.FUR_COLLAR, p.KERCHIEF),
}

_FOREST_FOLK = {
    "suolaisi": person(c.PELT, PAPER, f.STERN + f.LONG_BEARD + hats.WOLF_PELT, w.DRAGON_STAFF),
    "eric": person(c.PELT, PAPER, f.BOLD + f.LONG_BEARD + hats.SKULLCAP + hats.HORNS, w.AXE),
    "sun_wucai": person(c.VEST, INK, f.FIERCE + hair.FLAMING_HAIR, c.ARM_RAISED, c.ARM_RAISED),
    "hunter_zhang": person(c.PELT, PAPER, f.MERRY + f.FULL_BEARD + hats.FUR_HAT, w.FORK.moved(0, 6)),
    "hunter_zhao": person(c.PELT, PAPER, f.CALM + hats.STRAW_HAT, p.BASKET),
    "hunter_li": person(c.PELT, PAPER, f.STERN + f.LONG_BEARD + hats.FUR_HAT + p.QUIVER, w.SPEAR),
    "barbarian": person(c.BARE, PAPER, f.FIERCE + f.FULL_BEARD + hair.LONG_HAIR + hats.HEADBAND, w.CLUB, p.BONE),
}

_TANG_CLAN = {
    "tang_aotian": person(c.ARMOUR, INK, f.STERN + f.GOATEE + hair.COMBED + hats.RIDGED_CROWN + c.CAPE, w.DARTS, w.DARTS),
    "tang_huaiyi": person(c.ROBE, INK, f.STERN + f.LONG_BEARD + hair.TOPKNOT(PAPER), p.KEY),
    "tang_huaizhi": person(c.ROBE, INK, f.SPECTACLES + hats.SQUARE_CAP, p.WHEEL),
    "tang_huaili": person(c.ROBE, INK, f.DEMURE + f.GOATEE + hats.MERCHANTS_HAT, p.TABLET),
    "tang_aogu": person(c.ROBE, INK, f.STERN + hair.LONG_HAIR + hair.TOPKNOT, c.ARMS_FOLDED),
    "tang_aoxia": person(c.TUNIC, INK, f.BOLD + f.VEIL + hats.DEEP_HAT + c.CAPE, w.SWORD),
    "tang_wule": person(c.TUNIC, INK, f.SLY + hair.PONYTAIL, w.DARTS, c.ARM_AKIMBO),
    "tang_ziyi": person(c.TUNIC, LIGHT, f.SPECTACLES + hair.COMBED + hats.FEATHER.both_sides(), w.HAMMER),
    "tang_shuyan": person(c.GOWN, INK, f.FAIR + hair.PONYTAIL + hair.BLOSSOM.flipped(), p.SCROLL),
    "tang_xiaowan": person(c.SMALL_DRESS, INK, f.DEMURE + hair.BUNS, p.ROUND_FAN),
    "madam_tang": person(c.BENT, LIGHT, f.DEMURE + hair.BUN(PAPER) + hats.BROW_BAND + hair.HAIRPIN, w.DRAGON_STAFF),
    "tang_aosheng": person(c.TUNIC, INK, f.SLY + f.MOUSTACHE + hair.TOPKNOT + c.APRON, w.DARTS, p.ABACUS),
    "tang_wuxun": person(c.ROBE, INK, f.BRIGHT + f.STUBBLE + hair.WILD_HAIR, w.CROSSBOW),
    "tang_wuyan": person(c.TUNIC, PAPER, f.CALM + f.VEIL + hair.TOPKNOT, p.CHARM, w.DARTS),
}

_MIAO_VILLAGE = {
    "azhu": person(c.SKIRT, PAPER, f.BRIGHT + hair.FRINGE + hats.SILVER_CAP, p.SPIDER),
    "aran": person(c.SKIRT, INK, f.MERRY + hair.LONG_HAIR + hats.SILVER_CAP, p.SNAKE),
    "scorpion_envoy": person(c.SKIRT, INK, f.BOLD + hair.PONYTAIL + hats.HEADBAND.flipped(), w.HOOK),
    "granny_toad": person(c.BENT, INK, f.AGED + hats.TURBAN(INK), p.TOAD),
}

register_figures(_FLOWER_SECT, _TRIGRAM_SECT, _LOTUS_SECT, _ISLAND_SECT, _TAOISTS, _SNOW_SECT, _FOREST_FOLK, _TANG_CLAN, _MIAO_VILLAGE)

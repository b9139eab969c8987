"""The lords of the altars, their gangs, the men of the stronghold and the port, and the bosses."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures import weapons as w
from figures.person import person, register_figures
from kit import INK, PAPER
from kit.tones import HALF, LIGHT

_ALTARS = {
    "azure_dragon_lord": person(c.BARE, LIGHT, f.FIERCE + f.MOUSTACHE + hair.WIDOWS_PEAK + hats.HORNS + c.CAPE, w.GLAIVE),
    "earth_star_lord": person(c.BELLY, INK, f.FIERCE + f.FULL_BEARD + hats.HELMET(INK), w.HAMMER, w.HAMMER),
    "vermilion_bird_lord": person(c.ROBE, PAPER, f.FIERCE + hair.FLAMING_HAIR + c.CAPE, p.FLAME),
    "feathered_bandit": person(c.VEST, PAPER, f.BOLD + hair.COMBED + hats.HEADBAND + hats.FEATHER, w.SABRE),
    "mountain_mist_lord": person(c.CLOAK, LIGHT, f.BOLD + f.VEIL + hats.HOOD(PAPER), w.DAGGER, w.DAGGER),
    "black_tortoise_lord": person(c.ARMOUR, PAPER, f.STERN + f.FULL_BEARD + hats.HELMET + p.SHELL, w.SHIELD),
    "wok_bandit": person(c.VEST, PAPER, f.AGED + f.EARS + hats.SKULLCAP + p.SHELL, w.DAGGER),
    "yebi": person(c.SMALL, LIGHT, f.SPECTACLES + f.EARS + hair.TUFT),
    "faint_star_lord": person(c.ROBE, INK, f.SLY + hair.LONG_HAIR + hats.RIDGED_CROWN + c.CAPE(PAPER), p.STAR, p.FAN),
    "faint_star_minion_2": person(c.BARE, PAPER, f.BOLD + hats.HOOD, p.WHEEL),
    "faint_star_minion_3": person(c.ROBE, INK, f.SLY + hair.COMBED + hats.SQUARE_CAP, w.SABRE),
    "poison_taster": person(c.RAGS, INK, f.HOLLOW + hats.HEADCLOTH(INK), p.GOURD, w.DAGGER),
    "grand_chief": person(c.ARMOUR, PAPER, f.STERN + f.FULL_BEARD + hair.LONG_HAIR(PAPER) + hats.SPIKED_CROWN + c.CAPE, c.ARMS_FOLDED),
    "dark_minion_2": person(c.VEST, INK, f.FIERCE + hats.COWL, c.ARM_RAISED, c.ARM_RAISED),
    "dark_minion_4": person(c.ARMOUR, INK, f.HOLLOW + hats.HOOD, w.HALBERD),
    "mountain_mist_minion_1": person(c.CROUCH, LIGHT, f.AGED + hats.HOOD(PAPER), w.DAGGER),
    "mountain_mist_minion_2": person(c.PELT, PAPER, f.MERRY + hair.FRINGE + hats.FEATHER, p.FLUTE),
    "mountain_mist_minion_3": person(c.RAGS, PAPER, f.STERN + f.STUBBLE + hats.STRAW_HAT, w.AXE),
    "earth_star_minion": person(c.VEST, HALF, f.FIERCE + hats.HELMET(INK), w.HAMMER, p.PAN),
    "purple_fiend_minion_2": person(c.TUNIC, INK, f.SLY + f.LONG_TONGUE + hats.HEADCLOTH(HALF), w.CURVED_SWORD),
    "purple_fiend_minion_4": person(c.BENT, INK, f.SLY + f.GOATEE + hair.LONG_HAIR(PAPER), p.SNAKE),
    "black_tortoise_minion_2": person(c.VEST, LIGHT, f.FIERCE + f.EYE_PATCH + hats.HEADCLOTH + p.SHELL, w.CURVED_SWORD),
    "faint_star_minion_4": person(c.ARMOUR, INK, f.BRIGHT + f.MOUSTACHE + hats.HOOD, p.STAR, w.SPEAR),
}

_STRONGHOLD = {
    "west_wind": person(c.RAGS, INK, f.HOLLOW + f.GOATEE + hair.LONG_HAIR(HALF) + c.CAPE(PAPER), w.HOOK),
    "thirsty_bandit": person(c.VEST, INK, f.AGED + f.STUBBLE + hats.HEADCLOTH(INK), p.BOWL),
    "black_wind_thug_2": person(c.BELLY, INK, f.FIERCE + hats.HEADCLOTH(INK), w.HAMMER),
    "black_wind_thug_3": person(c.BARE, PAPER, f.FIERCE + f.SCAR + f.STUBBLE + f.EARS, w.CLUB),
    "black_wind_killer_5": person(c.ROBE, INK, f.BOLD + f.VEIL + hair.TOPKNOT, w.SWORD),
    "black_wind_killer_6": person(c.TUNIC, INK, f.BOLD + f.VEIL + hats.DEEP_HAT + c.CAPE(PAPER), w.CURVED_SWORD, w.CURVED_SWORD),
    "dock_minion_2": person(c.BARE, PAPER, f.FIERCE + hats.HEADCLOTH(LIGHT), w.CHAIN),
    "dock_minion_3": person(c.VEST, INK, f.STERN + f.EYE_PATCH + hats.HEADCLOTH(INK), w.AXE),
    "black_wind_sentry": person(c.VEST, INK, f.CALM + hats.HEADCLOTH(INK), w.SPEAR, p.LANTERN),
    "black_wind_minion_3": person(c.BELLY, INK, f.MERRY + hats.HEADCLOTH(INK), p.GOURD),
    "black_wind_killer_3": person(c.ROBE, INK, f.SLY + f.MOUSTACHE + hair.LONG_HAIR, w.DAGGER),
    "dock_coolie": person(c.BENT, PAPER, f.AGED + f.STUBBLE + hair.COMBED + hats.HEADBAND + p.SACK.moved(0, 2)),
}

_BOSSES = {
    "zhang_zhaozhong": person(c.ARMOUR, INK, f.FIERCE + f.MOUSTACHE + hats.TASSELLED_HAT + c.CAPE, w.SWORD, c.ARM_RAISED),
    "wei_zhuang": person(c.ROBE, INK, f.SLY + hair.LONG_HAIR(PAPER) + hats.HEADBAND + c.CAPE, w.SABRE),
    "paiyuan_patriarch": person(c.RAGS, LIGHT, f.DEMURE + f.LONG_BEARD + f.LONG_BROWS + c.BEADS, p.FLAME, w.DRAGON_STAFF),
}

register_figures(_ALTARS, _STRONGHOLD, _BOSSES)

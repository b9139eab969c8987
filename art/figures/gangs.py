"""The lords of the altars, their gangs, and the men of the stronghold and the port."""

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
}

register_figures(_ALTARS, _STRONGHOLD)

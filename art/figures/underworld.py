"""The kings, the judges and the imps of the ten courts, each with the tool of his office."""

from figures import clothes as c
from figures import faces as f
from figures import hair, hats
from figures import props as p
from figures import weapons as w
from figures.person import person, register_figures
from kit import INK, PAPER
from kit.tones import HALF, LIGHT


def _imp(hide, head_wear, tool):
    looks = f.FANGED(hide) + f.POINTED_EARS + head_wear
    return person(c.IMP, hide, looks, tool, head=f.HEAD(hide))


_KINGS = {
    "king_qinguang": person(c.STOUT, INK, f.STERN + f.LONG_BEARD(INK) + hats.FLAT_CROWN, p.MIRROR),
    "king_chujiang": person(c.ROBE, PAPER, f.STERN + f.LONG_BEARD + hats.SPIKED_CROWN + c.CAPE, p.ICICLE),
    "king_songdi": person(c.ROBE, INK, f.FIERCE + f.GOATEE + hats.RIDGED_CROWN, p.WHIP),
    "king_wuguan": person(c.STOUT, LIGHT, f.BRIGHT + f.MOUSTACHE + f.EARS + hats.FLAT_CROWN, p.SCROLL),
    "king_biancheng": person(c.ARMOUR, PAPER, f.FIERCE + f.FULL_BEARD + hats.RIDGED_CROWN + c.CAPE, w.CHAIN),
    "king_taishan": person(c.BELLY, INK, f.STERN + f.FULL_BEARD + hats.BEADED_CROWN + c.CAPE, p.BOULDER),
    "king_dushi": person(c.ROBE, INK, f.AGED + f.LONG_BEARD + hats.BEADED_CROWN, p.TABLET),
    "king_pingdeng": person(c.STOUT, PAPER, f.DEMURE + f.LONG_BEARD(INK) + hats.SPIKED_CROWN, p.BALANCE),
    "king_zhuanlun": person(c.STOUT, INK, f.STERN + f.LONG_BEARD + hats.LOTUS_CROWN + hair.TEMPLES, p.WHEEL),
}

_JUDGES = {
    "reward_judge": person(c.STOUT, LIGHT, f.MERRY + f.GOATEE + hats.WINGED_HAT, p.INGOT),
    "punishment_judge": person(c.STOUT, INK, f.FIERCE + f.FULL_BEARD + hats.WINGED_HAT, w.SWORD),
    "inquiry_judge": person(c.ROBE, INK, f.BRIGHT + f.LONG_BEARD + hats.WINGED_HAT, p.SCROLL),
    "night_wanderer": person(c.WISP, INK, f.HOLLOW(INK) + hats.HOOD, p.LANTERN, head=f.HEAD(INK)),
    "mei_sanniang": person(c.WISP, LIGHT, f.DEMURE + hair.LONG_HAIR + hair.HAIRPIN, p.ROUND_FAN),
    "day_wanderer": person(c.WISP, PAPER, f.BRIGHT + hats.WINGED_HAT, p.BOOK),
    "leopard_tail": person(c.PELT, PAPER, f.FANGED(PAPER) + hats.WOLF_PELT, p.WHIP, w.FORK.moved(0, 6)),
}

_IMPS = {
    "shoulder_imp": _imp(INK, hats.ONE_HORN, p.BOULDER),
    "eye_imp": _imp(PAPER, hats.HORNS, p.LADLE),
    "bone_imp": _imp(INK, hair.FLAMING_HAIR(PAPER), p.BONE),
    "waist_imp": _imp(INK, hats.HORNS, w.SABRE),
    "chest_imp": _imp(PAPER, hair.WILD_HAIR, w.DAGGER),
    "skull_imp": _imp(INK, hats.ONE_HORN, w.AXE),
    "tongue_imp": _imp(PAPER, hats.HORNS + f.LONG_TONGUE, w.TONGS),
    "gut_imp": _imp(PAPER, hats.CHEFS_CAP, p.PAN),
    "marrow_imp": _imp(INK, hats.HORNS + f.LONG_BEARD, p.FLAME),
    "tooth_imp": _imp(PAPER, hats.ONE_HORN, w.HOOK),
    "skin_imp": _imp(PAPER, hair.TUFT, w.SHEARS),
    "sinew_imp": _imp(PAPER, hair.FLAMING_HAIR, p.WHIP),
    "limb_imp": _imp(PAPER, hats.ONE_HORN + p.PACK.moved(0, 4), w.CLEAVER),
    "belly_imp": _imp(INK, hats.HEADCLOTH, w.CURVED_SWORD),
    "brain_imp": _imp(PAPER, hair.SHAVEN_PATE, p.FAN),
    "blood_imp": _imp(INK, hair.FLAMING_HAIR, p.BOWL + p.STEAM),
    "heart_imp": _imp(PAPER, hats.HEADBAND + hats.ONE_HORN, p.WHEEL),
    "corpse_imp": _imp(INK, hair.WILD_HAIR(HALF), w.FORK),
}

register_figures(_KINGS, _JUDGES, _IMPS)

"""Banners, scrolls and plaques, which differ by what is written on them."""

from functools import partial

from kit import INK, PAPER, register
from kit.lettering import character
from kit.tones import HALF
from scenery.furniture import hanging
from scenery.parts import flanks, plinth, sign, skull


def _war_flag(c, letter):
    teeth = [(22 + 5 * (i % 2), 6 + 4 * i) for i in range(11)]
    c.poly([(4, 6), *teeth, (4, 46)], INK)
    c.paste(character(letter, 15, PAPER), 6, 17)


def _pennon(c, letter):
    """Three-cornered, with a border of flames."""
    c.poly([(4, 4), (27, 16), (23, 20), (27, 27), (20, 29), (21, 37), (13, 37), (12, 45), (4, 44)])
    c.paste(character(letter, 15), 6, 14)


def _streamer(c, letter):
    """Long and narrow, from a crossbar."""
    c.fill(2, 5, 25, 2)
    c.rect(6, 7, 20, 46)
    c.fill(6, 7, 20, 6, HALF)
    c.paste(character(letter, 16), 8, 18)
    for x in (6, 14, 22):
        c.taper([(x + 1, 42), (x + 2, 54), (x + 1, 64)], 4, 2)


def _banner(cloth, letter, c):
    cloth(c, letter)
    c.fill(2, 2, 2, 74)
    c.stamp(".##. #### .##.", 1, 0)
    plinth(c, 0, 9, 4, INK)


def _scroll(text, c):
    hanging(c, 42)
    for i, letter in enumerate(text):
        c.paste(character(letter, 15), 5, 11 + 17 * i)


def _plaque(text, c):
    for x in flanks(c, 8, 1):
        c.line((c.width // 2, 8), (x, 20))
    sign(c, c.width // 2, 20, text, dark=True, size=13)


def _hell_tablet(name, c):
    """The name of a court's hell, hung over a skull."""
    for x in (6, 17):
        c.vline(x, 0, 22)
    sign(c, 12, 22, name, dark=True, upright=True, size=15)
    c.vline(12, 58, 5)
    skull(c, 8, 62)


_BANNERS = {"banner": (_war_flag, "令"), "bandit_banner": (_war_flag, "风"), "dragon_banner": (_war_flag, "龙"),
            "militia_banner": (_pennon, "团"), "escort_banner": (_pennon, "镖"), "contest_banner": (_pennon, "武"),
            "race_banner": (_pennon, "马"), "lotus_banner": (_streamer, "莲"), "spy_banner": (_streamer, "忍"),
            "soul_banner": (_streamer, "魂")}
_SCROLLS = {"scroll": "山水", "village_scroll": "平安", "school_scroll": "劝学", "sabre_scroll": "八卦", "tea_scroll": "和敬",
            "poem_scroll": "漱玉", "sword_scroll": "凌霄", "filial_scroll": "家训", "quiet_scroll": "无为"}
_PLAQUES = {"justice": "明镜高悬", "trust": "一诺千金", "valour": "威震河朔", "brotherhood": "聚义厅", "healing": "济世",
            "fortune": "招财", "martial": "尚武", "purple_cloud": "紫霄", "pawn": "质库", "chivalry": "侠客行"}
_HELLS = {"ice": "寒冰", "rope": "黑绳", "blood": "血池", "wailing": "叫唤", "wronged": "枉死", "mill": "碓磨", "heat": "热恼",
          "endless": "阿鼻", "wheel": "转轮"}
for key, (cloth, letter) in _BANNERS.items():
    register(key, partial(_banner, cloth, letter))
for key, text in _SCROLLS.items():
    register(key, partial(_scroll, text))
for key, text in _PLAQUES.items():
    register(f"{key}_plaque", partial(_plaque, text))
for key, name in _HELLS.items():
    register(f"{key}_tablet", partial(_hell_tablet, name))

"""The paths that lead from one place to another, each beside a post with the name of its far end."""

from functools import partial

from kit import INK, register
from scenery.parts import lane, sign

ARROW = "....#.... ...###... ..#####.. .#######. ######### ...###... ...###... ...###..."
_NAMES = {
    "peace_town": "平安镇", "shang_fort": "商家堡", "jade_peak": "玉女峰", "five_fingers": "五指山", "ice_fire": "冰火岛",
    "wudang": "武当山", "snow_mountain": "大雪山", "black_forest": "黑森林", "lingxin": "灵心观", "demon_castle": "恶魔城",
    "tang_castle": "唐家堡", "forge_valley": "铸剑谷", "seven_heroes": "七侠镇", "miao_village": "苗疆寨", "quarry": "采石场",
    "race_course": "赛马场", "back": "归路",
}


def waymark(name, c):
    lane(c, 32, 40)
    c.stamp(ARROW, 32, 29)
    c.fill(10, 30, 4, 42)
    top = 54 - 16 * len(name)
    sign(c, 12, top, name, upright=True, size=15)
    c.poly([(0, top), (12, top - 5), (23, top)], INK)


for key, name in _NAMES.items():
    register(f"way_{key}", partial(waymark, name))

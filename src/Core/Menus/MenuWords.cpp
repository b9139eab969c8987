/*
 * Holds the captions of the menus. In the main, force, mana and item-use menus a word's position
 * is the index that the handler switches on, so both orders must change together.
 */
#include "Core/Menus/MenuWords.h"

#include "Core/Res/VeskData.h"

namespace UI {

const Words main_menu_items{"查看", "物品", "技能", "功能"};
const Words sys_menu_words{"内力", "法力", "练功", "存档", "黑市"};
const Words fp_menu_words{"打坐", "加力", "吸气", "疗伤"};
const Words mp_menu_words{"冥思", "法点"};
const Words player_menu_words{"状态", "描述", "携带", "属性", "修为", "财产", "武学", "婚姻"};
const Words item_menu_words{"食物", "药物", "武器", "装备", "饰品", "其它", "接收"};
const Words skill_menu_words{"拳脚", "兵刃", "轻功", "内功", "招架", "知识", "法术"};
const Words npc_menu_words{"交谈", "查看", "培养", "战斗", "切磋", "交易", "拜师", "请教"};
const Words useitem_menu_words{"使用", "丢弃", "发送"};
const Words player_attrib_menu_words{"膂力", "敏捷", "根骨", "悟性"};

// Bound by reference to the `VeskData` arrays, so no second copy has to be kept in step.
const std::array<std::string, 8>& boss_map_name = VeskData::boss_map_name;
const std::array<int, 8>& boss_map_id = VeskData::boss_map_id;

}  // namespace UI

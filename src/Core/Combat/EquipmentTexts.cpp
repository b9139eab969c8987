// What the item screens say about a piece of equipment and its set.
#include <algorithm>
#include <span>

#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"
#include "Platform/Strings.h"

using combat::itemRow;
using platform::format;

// Indexed by set. The second text is itself a format string that setText fills with the bonus,
// hence the doubled percent sign for a printed one.
const std::array<SuitExt::Wording, SuitExt::kSetCount> SuitExt::suit_comb_desc{{
    {"内力", "防御%s"},
    {"内力", "每回合10%%概率回复%s生命和内力"},
    {"闪避", "柳浪闻莺伤害%s"},
    {"攻击", "流星飞掷命中上限%s"},
    {"暴击", "迎风一刀斩伤害%s"},
    {"内力", "震字决伤害%s"},
    {"命中", "雪花六出伤害%s"},
    {"防御", "猛虎拳鹰爪功伤害%s"},
    {"法力", "所有法术类技能伤害%s"},
    {"吸血", "混沌军团剑法伤害%s"},
    {"命中", "暗器伤害%s"},
    {"攻击", "五毒伤害%s"},
}};

namespace {

using namespace combat::Column;

// Pairs a column of the item's row with its label. Each kind of item has its own list because the
// same column can mean different things: kCrit reads 暴击 on a weapon but 反暴 on armour. The order of
// a list is the order on screen.
struct Attribute {
    int column;
    const char* label;
};

// clang-format off
constexpr Attribute kWeaponAttributes[] = {
    {kValue, "攻击"}, {kHit, "命中"}, {kDodge, "闪避"}, {kParry, "格挡"}, {kSunder, "破防"},
    {kCrit, "暴击"}, {kStun, "眩晕"}, {kLifeSteal, "吸血"}, {kBacklash, "反噬"},
};
constexpr Attribute kArmourAttributes[] = {
    {kValue, "防御"}, {kHit, "命中"}, {kDodge, "闪避"}, {kParry, "格挡"}, {kSunder, "破防"},
    {kCrit, "反暴"}, {kStun, "反眩"}, {kWornHp, "生命"}, {kWornPools, "内力法力"}, {kShownAntiCrit, ""},
};
constexpr Attribute kAccessoryAttributes[] = {
    {kValue, "防御"}, {kHit, "命中"}, {kDodge, "闪避"}, {kParry, "格挡"}, {kSunder, "破防"},
    {kCrit, "暴击"}, {kStun, "反眩"}, {kWornHp, "生命"}, {kWornPools, "内力法力"}, {kShownAntiCrit, "反暴"},
    {kTrinketAntiCrit, ""},
};
// clang-format on

std::span<const Attribute> attributesOf(const ITEMATTRIB& row) {
    switch (row.kind) {
        case ItemKind::kWeapon: return kWeaponAttributes;
        case ItemKind::kArmour: return kArmourAttributes;
        case ItemKind::kAccessory: return kAccessoryAttributes;
        // Other kinds get an empty span, so the loops over it print nothing.
        default: return {};
    }
}

/// A line for each gem of the self-made weapon.
std::string gemLines() {
    // A stored value is the gem's level plus 1, so 0 and 1 mean no gem, 2 is grade index 0, and
    // values beyond the highest grade are held at the last index. The names form one flat table
    // with kGrades entries to a socket.
    constexpr int kGrades = TableSize::kSocketGrades;
    std::string lines;
    for (int socket = 0; socket < VeskData::weapon_solts_count; ++socket) {
        const int stored = Player::si()->puren[Puren::kFirstSocket + socket];
        if (stored <= 1) continue;
        const int grade = std::min(stored - 1, kGrades) - 1;
        lines += format(VeskData::weapon_solts_desc[socket], VeskData::weapon_solts_name[kGrades * socket + grade],
                        VeskData::weapon_solts_data[socket].by_grade[grade]);
        lines += "\n";
    }
    return lines;
}

// Lists the columns above 0 with the raw value and what enriching adds: a raw 40 that becomes 52
// at this level reads 40(+12). A skin gives an empty text.
std::string attributeLines(int item, int enrichLevel) {
    const ITEMATTRIB& row = itemRow(item);
    if (row.isSkin()) return {};
    std::string text = item == ItemId::kSelfMadeWeapon ? gemLines() : "";
    for (const auto& [column, label] : attributesOf(row)) {
        const int value = row[column];
        if (value <= 0) continue;
        text += format("%s%d(+%d)  ", label, value, SuitExt::item_get_attrValue(item, column, enrichLevel) - value);
    }
    return text;
}

/// The three-, four- and five-piece fields of a set's text.
using Tiers = std::array<std::string, 3>;

// Reckons the three bonuses at one enrich level. Shares are stored as fractions and shown as
// percentages, so 0.25 becomes +25%, while points are printed as they are, without decimals. The
// set must be a valid index, as it is not checked here.
Tiers bonusTexts(int set, int enrichLevel) {
    const SuitExt::Bonuses& bonuses = SuitExt::suit_comb_value[set];
    const SuitAttriType kind = SuitExt::suit_attribs[set].effect;
    const bool isShare = kind == SuitAttriType::kExtraDamage || kind == SuitAttriType::kHitCeiling;
    const float effect = bonuses.effect.at(enrichLevel);
    return {format("+%.0f", bonuses.hp.at(enrichLevel)), format("+%.0f", bonuses.stat.at(enrichLevel)),
            isShare ? format("+%.0f%%", effect * 100) : format("+%.0f", effect)};
}

std::string setText(int set, const Tiers& marks, const Tiers& values) {
    const SuitExt::Wording& words = SuitExt::suit_comb_desc[set];
    // The effect wording is formatted first with its value; the finished text then goes in as an
    // argument, so a percent sign in it is not read as a format again.
    return format("%s3件:生命%s\n　　%s4件:%s%s\n　　%s5件:%s", marks[0], values[0], marks[1], words.stat, values[1],
                  marks[2], format(words.effect, values[2]));
}

// An empty first part adds no line break, which avoids a blank line at the top.
std::string joinLines(const std::string& first, const std::string& second) {
    return first.empty() ? second : first + "\n" + second;
}

}  // namespace

std::string Items::GetItemAttrDesc(int item, int enrichLevel, bool attributes, bool description) {
    if (!isValid(item)) return {};
    const std::string text = attributes ? attributeLines(item, enrichLevel) : "";
    return description ? joinLines(text, GetItemDesc(item)) : text;
}

// Ticks each tier reached: four pieces tick the first two. An unreached tier gets a full-width
// space instead, so that the lines stay aligned.
std::string SuitExt::p_get_suit_comb_desc(int set, int pieces, int enrichLevel) {
    const auto mark = [pieces](int needed) { return pieces >= needed ? "✔" : "　"; };
    return setText(set, {mark(3), mark(4), mark(5)}, bonusTexts(set, enrichLevel));
}

// Shows each tier as its bonus at the old level, an arrow and its bonus at the new one. The marks
// stay empty, since no count of worn pieces is involved.
std::string SuitExt::p_get_enrich_suit_comb_desc(int set, int from, int to) {
    Tiers changes = bonusTexts(set, from);
    const Tiers after = bonusTexts(set, to);
    for (std::size_t tier = 0; tier < changes.size(); ++tier) changes[tier] += " ➢ " + after[tier];
    return setText(set, {}, changes);
}

std::string SuitExt::get_suit_attr_desc(int item, int enrichLevel, bool attributes, bool description) {
    const int set = suit_id_withItemId(item);
    // For a set piece the description is held back here and appended at the end, after the set's
    // text. A negative set means that the item belongs to none.
    std::string text = Items::GetItemAttrDesc(item, enrichLevel, attributes, description && set < 0);
    if (set < 0 || !description) return text;
    // The count and the level come from what the hero's side wears in the battle, so the set bonus
    // can be reckoned at another level than the item's own.
    const Worn worn = p_get_suit_countAndMinELv(Battle::kHero, set);
    return joinLines(text, "套　" + p_get_suit_comb_desc(set, worn.pieces, worn.lowestEnrichLevel)) + "\n" +
           Items::GetItemDesc(item);
}

// Unlike attributeLines, this prints the full value at both levels and not the difference. The
// set's bonuses are taken at the same two levels.
std::string SuitExt::get_enrich_suit_attr_desc(int item, int from, int to) {
    std::string text;
    for (const auto& [column, label] : attributesOf(itemRow(item))) {
        if (itemRow(item)[column] <= 0) continue;
        text += format("%s: +%d ➢ +%d\n", label, item_get_attrValue(item, column, from),
                       item_get_attrValue(item, column, to));
    }
    const int set = suit_id_withItemId(item);
    return set < 0 ? text : text + "套　" + p_get_enrich_suit_comb_desc(set, from, to);
}

std::string SuitExt::itemEnrichDesc(int enrichLevel, int item) {
    constexpr const char* kWornWords[] = {"轻薄", "厚实", "坚固", "千织", "无痕", "神谕"};
    constexpr const char* kWeaponWords[] = {"生锈", "铢钝", "锋利", "百炼", "寒烁", "致命"};
    constexpr int kHighestLevel = 25;
    if (enrichLevel > kHighestLevel) return {};
    // Every five levels move one word on: 12 gives index 2, and 25 gives 5, the last of six.
    // Negative levels count as 0, and the check above keeps higher ones from running past the
    // tables.
    const int step = std::max(enrichLevel, 0) / 5;
    if (itemRow(item).isWorn()) return kWornWords[step];
    return itemRow(item).kind == ItemKind::kWeapon ? kWeaponWords[step] : "";
}

std::string SuitExt::itemQualityDesc(int quality) {
    constexpr const char* kWords[] = {"普通", "稀有", "史诗", "奇迹", "传说", "", "", "未知"};
    return quality >= 0 && quality < std::ssize(kWords) ? kWords[quality] : "";
}

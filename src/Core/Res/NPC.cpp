/*
 * Fills the live NPC rows from the compiled-in templates and answers lookups of skills, lessons
 * and goods. ResetData multiplies a sect leader's numbers by his strength factor and stores them,
 * while GetNPCSkill applies that factor anew on each call. The two Copy functions write into
 * shared scratch arrays and return a count; entries past that count are not cleared, so callers
 * must stop there.
 */
#include "Core/Res/NPC.h"

#include <algorithm>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NpcPoints.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/VeskTemp.h"

namespace {

using A = NPCATTRIB;
// The position here is the column number, so `age` is column 2. ResetData walks the same list, and
// a field left out would not be restored. The assertion below checks the length, not the order.
constexpr std::array kColumnMembers{
    &A::talk,   &A::class_id, &A::age,    &A::exp,    &A::fp_plus, &A::force,    &A::agility, &A::savvy, &A::aptitude,
    &A::hit,    &A::avoid,    &A::hp,     &A::hp_max, &A::fp,      &A::fp_level, &A::hp_full, &A::money, &A::crit_p,
    &A::crit_r, &A::defense,  &A::sunder, &A::suck,   &A::parry,   &A::decrtp,   &A::dexuan};
static_assert(kColumnMembers.size() == NPCATTRIB::kColumns);

/// How many times faster a sect leader's hit points grow than his other values.
constexpr int kLeaderHpGrowth = 3;

/// Leaves the value alone at factor 1, where single precision would round a large one.
int scaled(int value, float factor) {
    return factor > 1 ? saturate(static_cast<float>(value) * factor) : value;
}

}  // namespace

int& NPCATTRIB::operator[](int column) {
    return this->*kColumnMembers.at(column);
}
int NPCATTRIB::operator[](int column) const {
    return this->*kColumnMembers.at(column);
}

NPCSKILLINFO NPCSKILLINFO::fromCountedPairs(const std::vector<int>& list) {
    NPCSKILLINFO info;
    // For {2, 10, 50, 11, 60} the pairs start at 1 and 3. The bounds test comes first, so an empty
    // list ends the loop before list[0] is read.
    for (int at = 1; at + 1 < std::ssize(list) && at / 2 < list[0]; at += 2)
        info.skills.push_back({list[at], list[at + 1]});
    return info;
}

int NPCSKILLINFO::levelOf(int skill) const {
    const auto found = std::ranges::find(skills, skill, &NpcSkill::id);
    return found != skills.end() ? found->level : 0;
}

void NPC::InitData() {
    for (int npc = 0; npc < kCount; ++npc) ResetData(npc);
}

void NPC::ResetData(int npc) {
    bool isLeader = false;
    const float factor = points::people::leaderStrength(npc, &isLeader, 1);
    const NPCATTRIB& fresh = NPCINFO::NPC_attribute.at(npc);
    NPCATTRIB& live = NPC_attrib[npc];
    for (const auto column : kColumnMembers) live.*column = scaled(fresh.*column, factor);
    // Works from the template again, so the two scalings do not compound: at factor 1.5 the pools
    // grow by 0.5 * 3 + 1 = 2.5 and the other values by 1.5.
    if (isLeader)
        for (const auto pool : {&A::hp, &A::hp_max, &A::hp_full})
            live.*pool = scaled(fresh.*pool, (factor - 1) * kLeaderHpGrowth + 1);
    // These two name a dialog row and a sect; they are no strengths.
    live.talk = fresh.talk;
    live.class_id = fresh.class_id;
    NPC_item[npc] = NPCINFO::NPC_item[npc];
}

std::string NPC::GetNPCDesc(int npc) {
    return isValid(npc) ? Res::readtext(TextTable::kNpcDescriptions, npc) : "";
}

NPCSKILLINFO NPC::GetNPCSkill(int npc) {
    std::vector<int> list;
    int count = 0;
    // The spouse's id is -1, so it fails the validity test below and the copied list returns
    // unscaled. For other invalid ids the list is still empty.
    if (npc == kSpouse) Player::copyConsortSkill(list, count);
    if (!isValid(npc)) return NPCSKILLINFO::fromCountedPairs(list);

    bool isLeader = false;
    const float factor = points::people::leaderStrength(npc, &isLeader, 1);
    NPCSKILLINFO info = NPCSKILLINFO::fromCountedPairs(Res::getInnerData(InnerData::kNpcSkills, npc));
    for (NpcSkill& skill : info.skills) skill.level = scaled(skill.level, factor);
    return info;
}

int NPC::GetNPCSkillLevel(int npc, int skill) {
    return GetNPCSkill(npc).levelOf(skill);
}

int NPC::CopyNCPSkillList(int npc) {
    int count = 0;
    for (const NpcSkill& skill : GetNPCSkill(npc).skills)
        VeskTemp::temp_array_xi_2.at(count++) = {skill.id, std::min(skill.level, VeskData::level_max)};
    return count;
}

int NPC::CopyItemList(int npc) {
    using namespace ItemId;
    const NpcShop& shop = NPC_sell_list.at(npc);
    // Must come before the count is used as a length, since 255 is a mark here. A count of 0
    // passes and gives an empty list.
    if (shop.count == NpcShop::kNoShop) return 0;
    // Takes the first `count` places in reverse: a count of 3 lists items 2, 1, 0.
    std::vector<int> goods(shop.items.rend() - shop.count, shop.items.rend());
    if (npc == NpcId::kMarcoLopo) {
        goods.insert(goods.end(), {kGhostSkin, kSurgeonSkin, kReindeerSkin, kFoxSkin, kMonkeyKingSkin, kDragonGirlSkin,
                                   kLigerSkin, kKittenSkin});
        if (DataSync::online_getInt("skin_chris", 0) != 0)
            goods.insert(goods.end(), {kChristmasSkin, kChristmas2019Skin, kChristmas2021Skin});
    }
    std::ranges::transform(goods, VeskTemp::temp_array_ta_2.begin(), [](int item) { return ScratchEntry{item, 0}; });
    return static_cast<int>(goods.size());
}

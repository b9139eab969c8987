/*
 * Keeps the hero's learned skills and the ones he has selected for use. Learned skills sit in the
 * first skill_gezi slots; selections hold skill ids, one per type, so a level is looked up through
 * skillSlotOf at the time it is asked for. The force selection differs: its single int packs up to
 * three ids, one per byte, and has to go through the helpers below rather than be compared or
 * assigned whole. Deleting a skill therefore has to deal with both its slot and its selection.
 */
#include <algorithm>
#include <ranges>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Skill.h"

namespace {

constexpr int kForceBytes = 3;

// Index 0 is bits 0 to 7 and index 2 is bits 16 to 23. An id has to stay below 255 to fit and not
// be taken for kNoSkill.
constexpr BitField forceByte(int index) {
    return {8 * index, 8};
}

// Both 0 and kNoSkill mark a free byte, because an empty selection is the int 255: its low byte is
// 255 and the upper ones are 0.
bool holdsSkill(int byte) {
    return byte != 0 && byte != kNoSkill;
}

/// Takes a skill out of the packed force selection; false when it was not in it.
bool dropForceSkill(int& packed, int id) {
    for (int index = kForceBytes - 1; index >= 0; --index) {
        if (forceByte(index).read(packed) != id) continue;
        // The low byte gets kNoSkill and the others 0, so a selection that has lost its last skill
        // equals kNoSkill again: 0x0705 without 5 is 0x07FF, and without 7 as well it is 0x00FF.
        forceByte(index).write(packed, index == 0 ? kNoSkill : 0);
        return true;
    }
    return false;
}

// Fills from the top byte down. Starting at 0x0000FF, adding 5, 7 and 9 gives 0x0500FF, 0x0507FF
// and 0x050709; adding 11 then shifts the 5 out and leaves 0x07090B.
void addForceSkill(int& packed, int id) {
    for (int index = kForceBytes - 1; index >= 0; --index)
        if (!holdsSkill(forceByte(index).read(packed))) return forceByte(index).write(packed, id);
    // All three are taken: the oldest, in the top byte, makes way.
    packed = (packed & 0xFFFF) << 8 | id;
}

}  // namespace

// skill_gezi must not exceed the size of `skills`, or first() has no defined result.
std::span<SkillSlot> Player::skillSlots() {
    return std::span(skills).first(skill_gezi);
}
std::span<const SkillSlot> Player::skillSlots() const {
    return std::span(skills).first(skill_gezi);
}

int Player::skillSlotOf(int id) const {
    const auto found = std::ranges::find(skillSlots(), id, &SkillSlot::id);
    // Empty slots carry kNoSkill as their id, so without the first test a search for kNoSkill
    // would return an empty slot.
    return id != kNoSkill && found != skillSlots().end() ? static_cast<int>(found - skillSlots().begin()) : -1;
}

int Player::GetSkillLevel(int id) const {
    const int slot = skillSlotOf(id);
    return slot >= 0 ? skills[slot].level : 0;
}

int Player::GetSkillNumber() const {
    return skill_gezi - static_cast<int>(std::ranges::count_if(skillSlots(), &SkillSlot::empty));
}
// Counts ids that pass checkSkillEnable, whereas GetSkillNumber counts slots that are not empty;
// an id that fails the check makes the two differ.
int Player::studiedSkillsCount() const {
    return static_cast<int>(std::ranges::count_if(skillSlots(), Skill::checkSkillEnable, &SkillSlot::id));
}
int Player::enableSkillsCount() const {
    return skillSlotsWith(
        static_cast<int>(std::ranges::count_if(std::views::iota(0, Skill::ct_skill), Skill::Is_Base_Skill)));
}
int Player::buchangDuplicSkillError() const {
    return 0;
}

int Player::GetSkillAverageLevel() const {
    int sum = 0;
    for (const SkillSlot& skill : skillSlots()) sum += skill.empty() ? 0 : skill.level;
    // Rounds down, so levels 10 and 15 average 12; the lower bound of 1 avoids dividing by zero
    // when he knows nothing.
    return sum / std::max(GetSkillNumber(), 1);
}

int Player::GetMaxSkillLevel() const {
    int highest = 0;
    for (const SkillSlot& skill : skillSlots()) highest = std::max(highest, skill.empty() ? 0 : skill.level);
    return highest;
}

// Returns the slot of the skill, which may be one he already has, with its level untouched. A new
// one starts at level 0 with no threshold, so the caller has to raise it. -1 means an id that is
// not enabled or no free slot.
int Player::SetNewSkill(int id) {
    if (!Skill::checkSkillEnable(id)) return -1;
    if (const int known = skillSlotOf(id); known >= 0) return known;
    // A slot whose id fails checkSkillEnable counts as free too and is overwritten.
    const auto free = std::ranges::find_if_not(skillSlots(), Skill::checkSkillEnable, &SkillSlot::id);
    if (free == skillSlots().end()) return -1;
    *free = {id};
    return static_cast<int>(free - skillSlots().begin());
}

void Player::DeleteSkill(int id, bool useItem) {
    if (useItem) LoseItem(ItemId::kForgettingWater, 1);
    // Only the first selection is cleared: a parry keeps naming the skill, and reads as level 0.
    const auto first = std::ranges::find(select_skills, id);
    // The search compares whole ints, so it does not see an id packed beside others in the force
    // selection. Unless an earlier selection matched, that one is searched byte by byte.
    const bool attacks = first - select_skills.begin() < Selected::kForce;
    if (!attacks) dropForceSkill(select_skills[Selected::kForce], id);
    if (first != select_skills.end()) *first = kNoSkill;
    if (const int slot = skillSlotOf(id); slot >= 0) skills[slot] = {};
}

void Player::addSkillLv(int levels) {
    constexpr int kHighest = 1000;
    // Negative `levels` lower a skill, but not below 1; 995 raised by 10 stops at 1000.
    for (SkillSlot& skill : skillSlots())
        if (!skill.empty()) skill.level = std::clamp(skill.level + levels, 1, kHighest);
}

// Goes from the low byte up, so 0x0507FF gives 7 and then 5. get_selectNeigong_skillId takes the
// first of these.
std::vector<int> Player::selectedForceSkills() const {
    std::vector<int> selected;
    for (int index = 0; index < kForceBytes; ++index)
        if (const int id = forceByte(index).read(select_skills[Selected::kForce]); holdsSkill(id))
            selected.push_back(id);
    return selected;
}

// Force gives the average over its selected skills, rounded down: levels 50 and 31 give 40. A
// selected skill that he no longer knows adds 0 but still counts in the divisor.
int Player::get_select_skill_level(int type) const {
    if (type != Selected::kForce) return GetSkillLevel(select_skills.at(type));
    const std::vector<int> selected = selectedForceSkills();
    int sum = 0;
    for (const int id : selected) sum += GetSkillLevel(id);
    return selected.empty() ? 0 : sum / static_cast<int>(selected.size());
}

int Player::get_selectNeigong_skillId() const {
    const std::vector<int> selected = selectedForceSkills();
    return selected.empty() ? kNoSkill : selected.front();
}

bool Player::is_selected_skill(int id, int type) const {
    return type == Selected::kForce ? std::ranges::count(selectedForceSkills(), id) > 0 : select_skills.at(type) == id;
}

void Player::SelectSkill(int id, int type) {
    if (id <= SkillId::kLiteracy) return;
    int& selected = select_skills.at(type);
    if (type != Selected::kForce) {
        // Other types replace their selection, but force toggles: selecting a skill that is
        // already in takes it out.
        selected = id;
    } else if (!dropForceSkill(selected, id)) {
        addForceSkill(selected, id);
    }
}

void Player::UnselectSkill(int id, int type) {
    if (type == Selected::kForce) {
        dropForceSkill(select_skills[type], id);
    } else {
        // The id is not looked at here; whatever is selected for this type is cleared.
        select_skills.at(type) = kNoSkill;
    }
}

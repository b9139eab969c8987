/*
 * Raises skills by lessons, by spending points and by practice. A skill gathers progress towards a
 * threshold that SetSkillUpgrate rolls from its level and the hero's savvy; a threshold of 0 means
 * not rolled yet, and lessons and practice roll it when they need it. StudySkill and PracticeSkill
 * take one step per call, test their conditions in order and answer with the first that fails.
 * Both leave the end of a level to finishLevel, while StudySkillWithPoint can pass several levels
 * in one call.
 */
#include <algorithm>
#include <cmath>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Device/Random.h"

namespace {

/// Takes the last steps of a level: onto its threshold, and then past it.
template <typename Result>
Result finishLevel(const Player& hero, SkillSlot& skill) {
    // Called once progress has reached the threshold. With progress 45 and threshold 40, the first
    // call sets it to 40 and the next one gains the level; progress of exactly 40 gains it at
    // once.
    if (skill.progress > skill.threshold) {
        skill.progress = skill.threshold;
        return Result::kProgress;
    }
    if (skill.id == SkillId::kSpiderHand && hero.GetItemCount(ItemId::kMottledSpider) < 1) return Result::kNeedsSpider;
    // Clearing the threshold makes the next step roll a new one for the higher level.
    skill.progress = skill.threshold = 0;
    ++skill.level;
    return Result::kLevelGained;
}

/// The depth of force that practice for the next level takes.
std::int64_t forceNeeded(const Player& hero, int carried, int level) {
    const std::int64_t fromExperience = hero.class_id == SectId::kMaoshan ? saturate(hero.exp / 1000) : 0;
    // Without the experience part this comes to 10 * (level + 1): carried 50 at level 9 gives 500
    // * 1000 / 50 * 10 / 1000 = 100. For kMaoshan, 1000000 experience adds 1000 to the 500 and the
    // result is 300. The test for 0 guards the division.
    return carried == 0 ? 0 : (10 * carried + fromExperience) * 1000 / carried * (level + 1) / 1000;
}

int practiceGain(const Player& hero, int baseLevel) {
    constexpr int kBedFactor = 3;
    // Base level 50 and savvy 25 give 10 + 2 + 1 = 13, or 39 while bedRest is above 0.
    return (baseLevel / 5 + hero.GetSavvy() / 10 + 1) * (Player::bedRest > 0 ? kBedFactor : 1);
}

}  // namespace

void Player::SetSkillUpgrate(int slot) {
    if (slot < 0 || slot >= skill_gezi) return;
    constexpr int kLeastEffort = 10;
    constexpr int kSpread = 16;
    const std::int64_t steps = skills[slot].level + 2;
    const int savvy = GetSavvy();
    // The division comes first and drops its remainder: at level 8, savvy 20 gives 100 / 20 * 20 =
    // 100, but savvy 30 gives 3 * 20 = 60. Savvy of 0 or less falls back to kLeastEffort.
    const std::int64_t effort = savvy > 0 ? steps * steps / savvy * 20 : 0;
    skills[slot].threshold = saturate(std::max<std::int64_t>(kLeastEffort, effort) + platform::randomBelow(kSpread));
}

void Player::raiseSkill(int slot) {
    skills[slot].progress = 0;
    ++skills[slot].level;
    // Must follow the increment, because the threshold is computed from the new level.
    SetSkillUpgrate(slot);
}

StudyResult Player::StudySkill(int slot, int teacherLevel) {
    SkillSlot& skill = skills.at(slot);
    if (skill.level >= VeskData::level_max) return StudyResult::kAtLevelLimit;
    // A pupil level with the teacher may still learn, and so can end one level above him.
    if (skill.level > teacherLevel) return StudyResult::kBeyondTeacher;
    if (exp < std::int64_t{4} * skill.level * skill.level) return StudyResult::kNeedsExperience;
    if (skill.threshold < 1) SetSkillUpgrate(slot);
    if (skill.progress >= skill.threshold) return finishLevel<StudyResult>(*this, skill);

    // Level 100 gives 5, the root of 30 rounded down: a step then takes 5 potential and adds 45
    // progress, and literacy also costs 15 money. Both balances are tested before either is
    // reduced.
    const int effort = std::max(1, static_cast<int>(std::sqrt(skill.level * 0.3F)));
    const int fee = skill.id == SkillId::kLiteracy ? 3 * effort : 0;
    if (potential < effort) return StudyResult::kNeedsPotential;
    if (fee > 0 && money < fee) return StudyResult::kNeedsMoney;
    potential -= effort;
    money -= fee;
    addSaturating(skill.progress, 9 * effort);
    return StudyResult::kProgress;
}

int Player::StudySkillWithPoint(int id, int points) {
    const int slot = SetNewSkill(id);
    if (slot < 0) return -1;
    SkillSlot& skill = skills[slot];
    // The first level needs what is still missing, later ones their whole threshold. With 30 of 40
    // done, 25 points spend 10 on the level and leave 15 as progress. A newly added skill has
    // threshold 0, so it reaches level 1 without using up points.
    for (int need = skill.threshold - skill.progress; points >= 1 && need >= 0 && points >= need;
         need = skill.threshold) {
        points -= need;
        raiseSkill(slot);
    }
    addSaturating(skill.progress, points);
    return 0;
}

int Player::practiceBaseSkill(int id) const {
    // The selected light skill is tested first, so it trains on the basic light skill whatever its
    // weapon type.
    if (id == select_skills[Selected::kLight]) return SkillId::kBasicLight;
    const int weaponType = Skill::checkSkillEnable(id) ? Skill::skill_weapon_type[id] : WeaponType::kNone;
    return weaponType != WeaponType::kNone ? Skill::weapon_to_base_skill.at(weaponType) : SkillId::kBasicFist;
}

PracticeResult Player::PracticeSkill(int slot) {
    SkillSlot& skill = skills.at(slot);
    if (hp_max < hp_full) return PracticeResult::kWounded;
    if (skill.empty()) return PracticeResult::kNoBaseSkill;
    const int weaponType = Skill::skill_weapon_type[skill.id];
    // A skill with no weapon type can be practised whatever is held.
    if (weaponType != WeaponType::kNone && Items::item_attribs[equips[Equip::kWeapon].id].subtype != weaponType)
        return PracticeResult::kWrongWeapon;
    const int base = GetSkillLevel(practiceBaseSkill(skill.id));
    if (base == 0) return PracticeResult::kNoBaseSkill;
    // The base skill, and the force mastery below, may equal the skill's level but not fall under
    // it.
    if (base < skill.level) return PracticeResult::kBaseSkillTooLow;
    if (forceMastery() < skill.level) return PracticeResult::kForceSkillTooLow;
    if (fp_level < forceNeeded(*this, forceMastery(), skill.level)) return PracticeResult::kNeedsForce;
    if (skill.threshold < 1) SetSkillUpgrate(slot);
    if (skill.progress >= skill.threshold) return finishLevel<PracticeResult>(*this, skill);
    addSaturating(skill.progress, practiceGain(*this, base));
    return PracticeResult::kProgress;
}

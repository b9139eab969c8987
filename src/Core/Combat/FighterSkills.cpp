// What a fighter knows and what he holds.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Platform/Strings.h"

using namespace combat;

// Ids up to kLiteracy are looked up among the base slots, higher ones among the selected slots. A
// skill that stands in none of them counts as 0, even if the fighter has learnt it.
int Battle::CalcSkillLevel(int side, int skill) const {
    if (!isSkill(skill)) return 0;
    const Fighter& me = fighters[side];
    for (int slot = 0; slot < Bat::kSkillSlots; ++slot) {
        if (skill <= SkillId::kLiteracy) {
            if (me[Bat::baseSkill(slot)] == skill) return me[Bat::baseLevel(slot)];
        } else if (is_selected_skill(side, skill, slot)) {
            return me[Bat::selectedLevel(slot)];
        }
    }
    return 0;
}

// A weighted average: the base attack skill and the basic parry, force and light skills count
// once, the chosen attack, parry, dodge and force skills twice, which makes 4 + 8 = 12. Weapon and
// skills must be stored before the call. The result is both stored and returned.
int Battle::CalcFighterLevel(int side) {
    Fighter& me = fighters[side];
    const auto level = [&](int skill) -> std::int64_t { return CalcSkillLevel(side, skill); };

    const bool armed = me[Bat::kWeapon] != 0;
    std::int64_t total = level(armed ? baseSkillFor(weaponType(side)) : int{SkillId::kBasicFist});
    if (!armed) {
        total += 2 * level(me[Bat::kFistSkill]);
    } else if (weaponTypeFor(me[Bat::kWeaponSkill]) == weaponType(side)) {
        total += 2 * level(me[Bat::kWeaponSkill]);
    }
    const int parry = me[Bat::kParrySkill];
    if (isSkill(parry) && Skill::skill_type[parry] == (armed ? SkillType::kWeapon : SkillType::kFist)) {
        total += 2 * level(parry);
    }
    total += level(SkillId::kBasicParry) + level(SkillId::kBasicForce) + level(SkillId::kBasicLight);
    total += 2 * (level(me[Bat::kDodgeSkill]) + level(me[Bat::kForceSkill]));

    const int average = saturate(total / 12);
    // Remainders of 3 and 4 are raised to the next multiple of five, smaller ones are kept: 48
    // becomes 50, 47 stays 47.
    const int rounded = average % 5 >= 3 ? sum(average / 5 * 5, 5) : average;
    return me[Bat::kFightingLevel] = std::clamp(rounded, 0, 255);
}

int Battle::getSelectSkillLv(int side, int slot) const {
    return isSelectSkill(side, slot) >= 0 ? fighters[side][Bat::selectedLevel(slot)] : 0;
}

// Half the selected level plus a quarter of the base level, each rounded down: 101 and 51 give 50
// + 12 = 62. Without a selected skill the base level counts for nothing.
int Battle::getSelectSkillCalcLv(int side, int slot) const {
    if (isSelectSkill(side, slot) < 0) return 0;
    const Fighter& me = fighters[side];
    const int base = me[Bat::baseSkill(slot)] != Bat::kNoSkill ? me[Bat::baseLevel(slot)] : 0;
    return me[Bat::selectedLevel(slot)] / 2 + base / 4;
}

// Whatever is no skill id becomes -1, so callers can test the sign.
int Battle::isSelectSkill(int side, int slot) const {
    const int skill = fighters[side][Bat::selectedSkill(slot)];
    return isSkill(skill) ? skill : -1;
}

// The force slot can pack several ids into one value, so it has to be unpacked; the first one
// stands for the slot.
int Battle::get_select_skillId(int side, int slot) const {
    if (slot != Bat::kForceSlot) return fighters[side][Bat::selectedSkill(slot)];
    const std::vector<int> skills = fighters[side].forceSkills();
    return skills.empty() ? Bat::kNoSkill : skills.front();
}

bool Battle::is_selected_skill(int side, int skill, int slot) const {
    if (slot == Bat::kForceSlot) return std::ranges::count(fighters[side].forceSkills(), skill) > 0;
    return fighters[side][Bat::selectedSkill(slot)] == skill;
}

// Takes the slot's raw value before clearing it: CopyPlayerSelectSkills compares against it so
// that the hero does not get the skill back, and the message needs it. A value that is no single
// skill id, such as several packed force skills, is named by the general wording.
void Battle::strikeOutSkill(int side, int slot) {
    Fighter& target = fighters[side];
    const int skill = target[Bat::selectedSkill(slot)];
    target.removedSkill = skill;
    target[Bat::selectedSkill(slot)] = Bat::kNoSkill;
    target[Bat::selectedLevel(slot)] = 0;
    addToOneWord(platform::format("%s的「%s」被判官挥笔划去，将无法施展。", side == kHero ? "你" : target.name,
                                  isSkill(skill) ? Skill::skill_name[skill] : "所有选中内功"),
                 false);
}

int Battle::weaponType(int side) const {
    const int weapon = fighters[side][Bat::kWeapon];
    // Bare hands are answered without looking up item 0.
    return weapon != 0 ? itemRow(weapon).subtype : WeaponType::kNone;
}

// The same value is a bag slot for the hero, whose bag must be asked, and the count itself for the
// opponent.
int Battle::getEquipCountWithType(int side) const {
    const int source = fighters[side][Bat::itemSource(Bat::kWeaponSlot)];
    return side == kHero ? Player::si()->PackageItemCount(source) : source;
}

void Battle::consumeEquipWithType(int side, int slot, int count) {
    if (side == kHero) {
        Player::si()->LosePackage(fighters[side][Bat::itemSource(slot)], count);
    } else {
        fighters[side].add(Bat::itemSource(slot), -count);
    }
}

// The base skill, the selected weapon skill and the weapon in hand must all be of the hidden kind,
// and enough pieces must be left.
bool Battle::isAnqiAvailableWithCount(int side, int count) const {
    const Fighter& me = fighters[side];
    return me[Bat::baseSkill(Bat::kArmedSlot)] == SkillId::kBasicHidden &&
           weaponTypeFor(me[Bat::kWeaponSkill]) == WeaponType::kHidden && weaponType(side) == WeaponType::kHidden &&
           getEquipCountWithType(side) >= count;
}

// Needs the box in hand and all three skills selected at once; the force skill may be any of those
// packed into its slot.
bool Battle::canUseQianjixiaSkill(int side) const {
    return fighters[side][Bat::kWeapon] == ItemId::kThousandDeviceBox &&
           is_selected_skill(side, SkillId::kIngenuityForce, Bat::kForceSlot) &&
           is_selected_skill(side, SkillId::kHundredTurnsStep, Bat::kDodgeSlot) &&
           is_selected_skill(side, SkillId::kColdStarThrow, Bat::kArmedSlot);
}

bool Battle::isBagSlotLost(int bagSlot) const {
    return std::ranges::count(m_lostBagSlots, bagSlot) > 0;
}

#pragma once

/// The names of a fighter's values, and of the slots that runs of them are numbered by.
namespace Bat {

constexpr int kValueCount = 256;
constexpr int kEquipmentSlots = 16;
constexpr int kWeaponSlot = 15;
constexpr int kSkillSlots = 8;
/// Stands in a skill slot that holds no skill.
constexpr int kNoSkill = 255;

/// A selection slot holds a skill of the type with the same number.
enum SkillSlot : int { kFistSlot, kArmedSlot, kDodgeSlot, kForceSlot, kParrySlot, kKnowledgeSlot, kSpellSlot };

enum Value : int {
    kForceBoost = 0,
    kHp = 1,
    kHpLimit = 2,  ///< Lowered by wounds; HP cannot be healed above it.
    kHpMax = 3,
    kFp = 4,
    kFpMax = 5,
    kMp = 6,
    kMpMax = 7,
    kStrength = 8,
    kAgility = 9,
    kSavvy = 10,
    kAptitude = 11,
    kHit = 12,
    kDodge = 13,
    kFirstEquipment = 14,
    kWeapon = 29,
    kFistSkill = 30,
    kFistLevel = 31,
    kWeaponSkill = 32,
    kWeaponLevel = 33,
    kDodgeSkill = 34,
    kDodgeLevel = 35,
    kForceSkill = 36,  ///< The hero packs up to three skill ids into the low bytes.
    kForceLevel = 37,
    kParrySkill = 38,
    kParryLevel = 39,
    kKnowledgeSkill = 40,
    kKnowledgeLevel = 41,
    kSpellSkill = 42,
    kSpellLevel = 43,
    kFirstBaseSkill = 46,
    kFightingLevel = 62,
    kManaBoost = 63,
    kExperience = 64,
    kSpare = 65,
    kSect = 66,
    kMoney = 67,
    kSex = 68,
    kAge = 69,
    kCritChance = 70,
    kCritRate = 71,
    kDefence = 72,
    kArmourBreak = 73,
    kLifeSteal = 74,
    kParry = 75,
    kAntiCrit = 76,
    kAntiStun = 77,
    kBacklash = 78,
    kFirstEnrichLevel = 114,
    kFirstItemSource = 130,
};

/// The item worn in an equipment slot; 0 when it is empty.
constexpr Value equipment(int slot) {
    return Value(kFirstEquipment + slot);
}
constexpr Value enrichLevel(int slot) {
    return Value(kFirstEnrichLevel + slot);
}
/// For the hero the bag slot of the item worn, for the opponent the number of pieces it carries.
constexpr Value itemSource(int slot) {
    return Value(kFirstItemSource + slot);
}

constexpr Value selectedSkill(int slot) {
    return Value(kFistSkill + 2 * slot);
}
constexpr Value selectedLevel(int slot) {
    return Value(kFistLevel + 2 * slot);
}
constexpr Value baseSkill(int slot) {
    return Value(kFirstBaseSkill + 2 * slot);
}
constexpr Value baseLevel(int slot) {
    return Value(kFirstBaseSkill + 2 * slot + 1);
}

/// Recorded for an equipment value to take the item away at the commit. Precious items survive being knocked away.
constexpr int kItemKnockedAway = -123;
constexpr int kItemThrown = -124;

}  // namespace Bat

using BatDataType = Bat::Value;

#pragma once

#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"

/// Reads of the item and skill tables that are safe for any id a fighter may hold.
namespace combat {

/// The columns of a catalogue row, as equipment uses them.
namespace Column {
enum : int {
    kValue = 2,
    kHit,
    kDodge,
    kParry = 7,
    kSunder,
    kCrit,  ///< On armour, the resistance to it.
    kStun,  ///< On armour and accessories, the resistance to it.
    kLifeSteal,
    kBacklash,
    kShownAntiCrit,    ///< What an accessory's text calls its anti-crit.
    kTrinketAntiCrit,  ///< What a fight takes for it.
    kWornHp = kLifeSteal,
    kWornPools = kBacklash,
};
}  // namespace Column

/// An item's row; that of the empty slot for an id that names nothing.
inline const ITEMATTRIB& itemRow(int item) {
    return Items::item_attribs[Items::isValid(item) ? item : 0];
}

constexpr bool isSkill(int skill) {
    return skill >= 0 && skill < Skill::ct_skill;
}

/// The weapon type that a skill needs; none for an empty skill slot.
inline int weaponTypeFor(int skill) {
    return isSkill(skill) ? Skill::skill_weapon_type[skill] : WeaponType::kNone;
}

/// The base skill of a weapon type, or `Skill::kNone`.
inline int baseSkillFor(int weaponType) {
    const bool known = weaponType >= 0 && weaponType < std::ssize(Skill::weapon_to_base_skill);
    return known ? Skill::weapon_to_base_skill[weaponType] : Skill::kNone;
}

}  // namespace combat

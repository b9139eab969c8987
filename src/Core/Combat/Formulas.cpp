// A fighter's values as the rules read them: with set bonuses, buffs, equipment and gems.
#include <algorithm>
#include <cmath>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Res/VeskData.h"

using namespace combat;

namespace {

// The kinds are single bits, so a caller joins those it wants with | and gear() tests an item's
// kind against them with &.
constexpr int kWeapons = 1;
constexpr int kArmour = 2;
constexpr int kAccessories = 4;
constexpr int kAllGear = kWeapons | kArmour | kAccessories;

// Skins and items of other kinds answer 0. That shares no bit with a mask, so gear() leaves them
// out even under kAllGear.
int gearKind(const ITEMATTRIB& item) {
    if (item.kind == ItemKind::kWeapon) return kWeapons;
    if (item.kind == ItemKind::kArmour) return item.isSkin() ? 0 : kArmour;
    return item.kind == ItemKind::kAccessory ? kAccessories : 0;
}

/// One catalogue column, summed over the fighter's equipment of the given kinds.
int gear(const Fighter& fighter, int column, int kinds) {
    int total = 0;
    for (int slot = 0; slot < Bat::kEquipmentSlots; ++slot) {
        const int item = fighter[Bat::equipment(slot)];
        // Item 0 is an empty slot; testing it first keeps it from reaching itemRow.
        if (item == 0 || (gearKind(itemRow(item)) & kinds) == 0) continue;
        // Each lookup passes the slot's own enrich level beside the item, so the same item must be
        // asked for once per slot and not once per fighter.
        total = sum(total, SuitExt::item_get_attrValue(item, column, fighter[Bat::enrichLevel(slot)]));
    }
    return total;
}

int set(int side, SuitAttriType type) {
    return SuitExt::get_suit_attr(side, type);
}

// The first value is held in 64 bits so that the subtraction cannot overflow an int. The result is
// signed: 10 up and 30 down give -20, which callers add like a bonus.
std::int64_t netBuff(const Battle& battle, int side, BfType up, BfType down) {
    const std::int64_t raised = battle.buff_trigger_val(side, up);
    return raised - battle.buff_trigger_val(side, down);
}

// Reads the gem's value as a share on top of the whole: a share of 0.15 scales the value by 1.15.
// A share of 0 hands the value back without scaling it.
int withGem(const Battle& battle, int side, Socket socket, int value) {
    const float share = battle.gemValue(side, socket);
    return share > 0 ? scaled(value, 1 + share) : value;
}

/// Adds what the base skill and the selected skill of a slot are worth in defence.
int withSkills(const Fighter& fighter, int slot, int value) {
    // A slot without a skill adds nothing, whatever level is stored beside it. The captured value
    // is updated in place, so the second call builds on the first: 50 with both levels at 100
    // becomes 50 + 115 = 165, then 165 + 185 = 350.
    const auto add = [&](BatDataType skill, BatDataType level, float weight) {
        if (fighter[skill] == Bat::kNoSkill) return;
        value = saturate(static_cast<float>(fighter[level]) * weight + static_cast<float>(value));
    };
    add(Bat::baseSkill(slot), Bat::baseLevel(slot), 1.15F);
    add(Bat::selectedSkill(slot), Bat::selectedLevel(slot), 1.85F);
    return value;
}

}  // namespace

// Answers what the gem in a socket is worth, or 0 for a socket that holds none of use. Percentages
// come back as shares and points come back as they are, so a caller must know which of the two its
// socket holds.
float Battle::gemValue(int side, Socket socket) const {
    const auto index = static_cast<std::size_t>(socket);
    const int stored = fighters[side].sockets[index];
    // The stored number is one more than the gem's grade, so 0 and 1 both mean no value. Returning
    // here also keeps the index below from falling under 0.
    if (stored <= 1) return 0;
    const SocketValues& values = VeskData::weapon_solts_data[index];
    // A stored 2 reads entry 0 and a stored 5 reads entry 3. Numbers past the end of the table
    // read its last entry.
    const auto value =
        static_cast<float>(values.by_grade[std::min<std::size_t>(stored - 1, values.by_grade.size()) - 1]);
    return values.in_points ? value : value / 100;
}

// Built on kStrength, not on the kFp store that CalcAttack and the panel values read as well. The
// multiplier scales the fighter's own stat alone; the set bonus and the buffs are added unscaled,
// so 100 strength at 1.2 with 10 from the set and 5 from buffs gives 135.
int Battle::getForce(int side, bool withoutBuffs) const {
    const Fighter& me = fighters[side];
    return sum(scaled(me[Bat::kStrength], me.multipliers.strength), set(side, SuitAttriType::kStrength),
               withoutBuffs ? 0 : netBuff(*this, side, BfType::kStrengthUp, BfType::kStrengthDown));
}

int Battle::getAgility(int side, bool withoutBuffs) const {
    const Fighter& me = fighters[side];
    return sum(scaled(me[Bat::kAgility], me.multipliers.agility), set(side, SuitAttriType::kAgility),
               withoutBuffs ? 0 : netBuff(*this, side, BfType::kAgilityUp, BfType::kAgilityDown));
}

// There is no buff term here or in getAptitude, and so no switch to leave buffs out, unlike
// getForce and getAgility.
int Battle::getSavvy(int side) const {
    const Fighter& me = fighters[side];
    return sum(scaled(me[Bat::kSavvy], me.multipliers.savvy), set(side, SuitAttriType::kSavvy));
}

int Battle::getAptitude(int side) const {
    const Fighter& me = fighters[side];
    return sum(scaled(me[Bat::kAptitude], me.multipliers.aptitude), set(side, SuitAttriType::kAptitude));
}

// One level for each full 20 points, held to 0 to 5: a sum of 73 gives 3, and 100 or more gives 5.
// The weapon counts with its plain catalogue value, without the enrich level that gear() would
// apply.
int Battle::CalcAttackLevel(int side) const {
    const Fighter& me = fighters[side];
    const int weapon = me[Bat::kWeapon] != 0 ? itemRow(me[Bat::kWeapon]).value : 0;
    return std::clamp(sum(getForce(side), me[Bat::kForceBoost], weapon) / 20, 0, 5);
}

int Battle::CalcAttack(int side) const {
    const Fighter& me = fighters[side];
    const int level = me[Bat::kFightingLevel];
    // Strength counts once below fighting level 60, twice from 60 to 89 and three times from 90.
    // The 64-bit type makes the product with getForce a 64-bit one too.
    const std::int64_t strengthWeight = std::clamp(level / 30, 1, 3);
    // Force stored above the maximum does not add to the attack.
    const int force = std::min(me[Bat::kFp], me[Bat::kFpMax]);
    // At level 60 with 100 strength and 300 force this is 200 + 120 + 20 = 340. The floor of 10
    // holds only for this part, before the multiplier; a strong enough attack debuff can still
    // bring the final result below it.
    const int bare = std::max(sum(getForce(side) * strengthWeight, 2 * level, force / 15), 10);
    return sum(scaled(bare, me.multipliers.attack), set(side, SuitAttriType::kAttack),
               netBuff(*this, side, BfType::kAttackUp, BfType::kAttackDown), gear(me, Column::kValue, kWeapons));
}

// The gem scales the whole sum, set bonus and equipment included. Defence buffs are left out, and
// CalcDefenseB adds them after the gem, so the gem does not enlarge them. CalcHit and CalcAvoid
// differ: their buffs lie inside the sum that the gem scales.
int Battle::CalcDefense(int side) const {
    const Fighter& me = fighters[side];
    return withGem(*this, side, Socket::kDefence,
                   sum(scaled(me[Bat::kDefence], me.multipliers.defence), set(side, SuitAttriType::kDefence),
                       gear(me, Column::kValue, kArmour | kAccessories)));
}

int Battle::CalcDefenseB(int side) const {
    return sum(CalcDefense(side), netBuff(*this, side, BfType::kDefenceUp, BfType::kDefenceDown));
}

int Battle::CalcHit(int side) const {
    const Fighter& me = fighters[side];
    const std::int64_t buffs = netBuff(*this, side, BfType::kHitUp, BfType::kHitDown);
    // The volley buff counts only while the side passes the check for at least one hidden weapon.
    const int volley = isAnqiAvailableWithCount(side, 1) ? buff_trigger_val(side, BfType::kVolley) : 0;
    return withGem(*this, side, Socket::kHit,
                   sum(scaled(me[Bat::kHit], me.multipliers.hit), set(side, SuitAttriType::kHit), buffs, volley,
                       gear(me, Column::kHit, kAllGear)));
}

int Battle::CalcAvoid(int side) const {
    const Fighter& me = fighters[side];
    return withGem(*this, side, Socket::kDodge,
                   sum(scaled(me[Bat::kDodge], me.multipliers.dodge), set(side, SuitAttriType::kDodge),
                       netBuff(*this, side, BfType::kDodgeUp, BfType::kDodgeDown), gear(me, Column::kDodge, kAllGear)));
}

// No socket feeds parry, nor armour break below, so neither sum passes through withGem.
int Battle::CalcParry(int side) const {
    const Fighter& me = fighters[side];
    return sum(scaled(me[Bat::kParry], me.multipliers.parry), set(side, SuitAttriType::kParry),
               netBuff(*this, side, BfType::kParryUp, BfType::kParryDown), gear(me, Column::kParry, kAllGear));
}

int Battle::CalcSunder(int side) const {
    const Fighter& me = fighters[side];
    return sum(scaled(me[Bat::kArmourBreak], me.multipliers.armourBreak), set(side, SuitAttriType::kArmourBreak),
               netBuff(*this, side, BfType::kArmourBreakUp, BfType::kArmourBreakDown),
               gear(me, Column::kSunder, kAllGear));
}

// Armour is left out on purpose of the sum: the same kCrit column counts as resistance on armour,
// and calcAttriDeCritP reads it there.
int Battle::calcAttriCritP(int side) const {
    const Fighter& me = fighters[side];
    return sum(me[Bat::kCritChance], set(side, SuitAttriType::kCritChance),
               gear(me, Column::kCrit, kWeapons | kAccessories));
}

int Battle::calcAttriCritR(int side) const {
    return fighters[side][Bat::kCritRate];
}

// Accessories keep their resistance in a column of their own, since their kCrit column already
// counts towards the critical chance.
int Battle::calcAttriDeCritP(int side) const {
    const Fighter& me = fighters[side];
    return sum(me[Bat::kAntiCrit], set(side, SuitAttriType::kAntiCrit),
               gear(me, Column::kTrinketAntiCrit, kAccessories), gear(me, Column::kCrit, kArmour));
}

// Weapons are not asked for, so a value in their kStun column does not count as resistance.
int Battle::calcAttriDeXuan(int side) const {
    const Fighter& me = fighters[side];
    return sum(me[Bat::kAntiStun], set(side, SuitAttriType::kAntiStun),
               gear(me, Column::kStun, kArmour | kAccessories));
}

int Battle::calcAttriSuck(int side) const {
    const Fighter& me = fighters[side];
    return sum(me[Bat::kLifeSteal], set(side, SuitAttriType::kLifeSteal), gear(me, Column::kLifeSteal, kWeapons));
}

int Battle::calcAttriTrump(int side) const {
    return sum(fighters[side][Bat::kBacklash], gear(fighters[side], Column::kBacklash, kWeapons));
}

// Experience counts by the square root of its hundredth: 1,000,000 gives 10,000 and so 100 points.
// The level is multiplied before it is divided, which keeps the fraction of 12/5: level 7 gives 84
// / 5 = 16. The 2LL factors make those products 64-bit.
int Battle::CalcPanelHit(int side) const {
    const Fighter& me = fighters[side];
    return sum(CalcHit(side), CalcExpLevel(me[Bat::kExperience] / 100), 2LL * getForce(side), 2LL * getAgility(side),
               me[Bat::kFightingLevel] * 12 / 5, getFPMP(side, Bat::kFp) / 30);
}

// The skills are added to the finished CalcAvoid value, so the dodge gem does not scale them.
int Battle::CalcPanelAvoid(int side) const {
    const int skilled = withSkills(fighters[side], Bat::kDodgeSlot, CalcAvoid(side));
    return sum(skilled, 2LL * getAgility(side), getFPMP(side, Bat::kFp) / 30);
}

int Battle::CalcPanelParry(int side) const {
    const int skilled = withSkills(fighters[side], Bat::kParrySlot, CalcParry(side));
    return sum(skilled, 3LL * getForce(side), getFPMP(side, Bat::kFp) / 20);
}

// Values below 1 answer 0, which also keeps negative numbers away from the square root. The root
// is cut to a whole number: 99 gives 9.
int Battle::CalcExpLevel(int value) {
    return value < 1 ? 0 : static_cast<int>(std::sqrt(value));
}

// Takes the 2.9th root, so 1,000,000 experience gives about 117. The exponent is worked out as a
// float and then widened; computing it as a double would shift results slightly and could move a
// level at its boundary. Experience must not be negative, as the power of a negative number with
// such an exponent is not a number.
int Battle::expToLevel(std::int64_t experience) {
    return saturate(std::pow(static_cast<double>(experience), static_cast<double>(1.0F / 2.9F)));
}

// Picks the lines that tell how hard a blow or a spell has hit.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Res/Ids.h"

using namespace combat;

namespace {

// Each run of hit texts goes from the lightest to the heaviest.
constexpr int kFirstBruise = 0;
// This run and the bruises hold six lines each, the scratches and punches seven; bareHandedLine
// caps its steps to match.
constexpr int kFirstInnerInjury = 6;
constexpr int kFirstScratch = 12;
constexpr int kFirstPunch = 19;
constexpr int kFirstCut = 26;
constexpr int kFirstStab = 30;
constexpr int kPlainHit = 7;
constexpr int kFirstFatigue = 37;
// Fatigue takes ten lines, 37 to 46. Wounds take eleven, 47 to 57, because conditionLine has two
// for the worst state.
constexpr int kFirstWound = 47;

// Each 12 per cent of damage is one step heavier: 50 per cent gives step 4, and 100 per cent gives
// 8, cut to the last line of the run.
int bareHandedLine(int percent, int skill) {
    const int ofSeven = std::min(percent / 12, 6);
    const int ofSix = std::min(percent / 12, 5);
    if (skill == SkillId::kEagleClaw || roll(65)) return kFirstScratch + ofSeven;
    const int lines[] = {kFirstBruise + ofSix, kFirstInnerInjury + ofSix, kFirstScratch + ofSeven,
                         kFirstPunch + ofSeven};
    return lines[platform::randomBelow(std::ssize(lines))];
}

}  // namespace

int Battle::GetHitDesc(int weaponType, int damage, int hpMax, int skill) {
    // The product is 64-bit because a large damage times 100 would overflow an int. A maximum of 0
    // counts as 1.
    const int percent = std::clamp(quotient(damage * 100LL, hpMax != 0 ? hpMax : 1), 0, 100);
    switch (weaponType) {
        case WeaponType::kNone: return bareHandedLine(percent, skill);
        case WeaponType::kBlade: return kFirstCut + percent / 25;
        case WeaponType::kSword: return (roll(85) ? kFirstStab : kFirstCut) + percent / 25;
        case WeaponType::kStaff:
        case WeaponType::kWhip: return kFirstBruise + percent / 16;
        default: return kPlainHit;
    }
}

// The skill comes from the weapon or the fists, whichever the side fights with; GetHitDesc uses it
// only for bare hands.
int Battle::getHitDescId(int side, int damage) const {
    const Fighter& me = fighters[side];
    const int skill = me[me[Bat::kWeapon] != 0 ? Bat::kWeaponSkill : Bat::kFistSkill];
    return GetHitDesc(weaponType(side), damage, fighters[other(side)][Bat::kHpMax], skill);
}

int Battle::conditionLine(int side, int hpMax, bool wounded) const {
    constexpr int kWorst = 9;
    // Counts the tenths of HP that are gone: 700 of 1000 gives 9 - 7 = 2. Full HP would give -1,
    // so the clamp lifts it to 0.
    const int lost = std::clamp(kWorst - quotient(getHp(side), hpMax / 10), 0, kWorst);
    if (!wounded) return kFirstFatigue + lost;
    return kFirstWound + lost + (lost == kWorst && roll(50) ? 1 : 0);
}

void Battle::GetMagicHitDesc(int firstRow, int rows, int damage, int target) {
    if (damage <= 0) return d(LineKind::kAttack, kSidestepLine);
    // HP goes first, so the line below describes what is left after the spell.
    lose(target, Bat::kHp, damage);
    currentUnit.damage = damage;
    const int left = quotient(getHp(target), quotient(fighters[target][Bat::kHpMax], rows));
    // The first row is for a target nearly out of HP. With 4 rows and 600 of 1000 left, 600 / 250
    // picks offset 2. The inner max keeps the clamp's bounds in order when there are no rows.
    d(LineKind::kSpecialMove, firstRow + std::clamp(left, 0, std::max(rows - 1, 0)));
}

void Battle::GetDamageDesc(int weaponType, int damage, int target, int skill) {
    if (damage < 1) return d(LineKind::kAttack, kSidestepLine);
    const int hpMax = getHp(target, Bat::kHpMax);
    const int hit = GetHitDesc(weaponType, damage, hpMax, skill);
    // Two line numbers travel in one, which works only while the hit line stays below
    // kConditionFactor.
    d(LineKind::kHitResult, hit + kConditionFactor * conditionLine(target, hpMax, weaponType != WeaponType::kNone));
}

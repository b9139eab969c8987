/*
 * Carries out one use of a move for the side that makes it: checks its needs, reads skill strength
 * and set bonuses, and changes the battle through blows, HP losses and buffs. A failed need or a
 * buff already running leaves its reason in `refusal`, which the caller reads afterwards to decide
 * whether the move is paid for. Effects work on the live fighters by reference, so each step sees
 * what the one before it changed.
 */
#include "Core/Combat/MoveUse.h"

#include "Core/Combat/Magic.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Res/VeskData.h"

using namespace combat;

// The fighters are looked up through `self` and `target`, so those members must stay declared
// ahead of `me` and `foe`.
MoveUse::MoveUse(Battle& fight, int user, int move)
    : battle(fight),
      id(move),
      self(user),
      target(Battle::other(user)),
      me(fight.fighters[self]),
      foe(fight.fighters[target]) {}

bool MoveUse::has(int skill, int level) const {
    // An effective level of 0 does not count, even when the level asked for is 0.
    return Magic::TestSelectedSkillLevel(self, Skill::skill_type[skill], skill, level) > 0;
}

bool MoveUse::require(std::span<const SkillNeed> needs) {
    for (const SkillNeed& need : needs) {
        if (has(need.skill, need.level)) continue;
        refuse(Magic::NeedMoreLevel(need.skill));
        return false;
    }
    return true;
}

void MoveUse::refuseAsInUse() {
    refuse(Magic::WordsAlreadyUse(Magic::MAGIC_NAME[id]));
}

int MoveUse::strength(int skill) const {
    return Magic::Calc1(self, Skill::skill_type[skill], skill);
}

float MoveUse::mastery(int skill) const {
    return Magic::Nz_sk_d2d4(self, Skill::skill_type[skill], skill);
}

float MoveUse::levelCap() {
    return static_cast<float>(VeskData::level_max);
}

int MoveUse::storedForceLead() const {
    // Negated in 64 bits, where no int value can overflow.
    return sum(me[Bat::kFp], -std::int64_t{foe[Bat::kFp]});
}

int MoveUse::withSetBonus(int damage) const {
    return sum(damage, SuitExt::get_suit_magic(self, SuitAttriType::kExtraDamage, id, damage));
}

// Measures the set bonus on a sample damage of 10000: if the set makes it 11500, the factor is
// 1.15.
float MoveUse::setFactor() const {
    constexpr int kWhole = 10000;
    return 1 + static_cast<float>(withSetBonus(kWhole) - kWhole) / kWhole;
}

void MoveUse::announce(int line) {
    open(line);
    commit();
}

void MoveUse::damage(int amount) {
    battle.lose(target, Bat::kHp, amount);
    showDamage(amount);
}

// The limit drops by the full amount, even if the target had less HP than that left.
void MoveUse::wound(int amount) {
    damage(amount);
    battle.lose(target, Bat::kHpLimit, amount);
}

int MoveUse::strikeWith(int row, float factor) {
    battle.trickset(row, 0, 0, -1);
    return battle.PhyAttack(true, true, factor);
}

// Adds up one blow per row and answers 0 for an empty run.
int MoveUse::strikeWithEach(AttackRows::Run rows) {
    int total = 0;
    for (int row = rows.first; rows.contains(row); ++row) total = sum(total, strikeWith(row));
    return total;
}

void MoveUse::endSeries(int weaponType, int total, int skill) {
    battle.GetDamageDesc(weaponType, total, target, skill);
    endNarration();
}

void MoveUse::stun(int side, int turns, int line) {
    battle.buff_add(side, {.kind = BfType::kStunned, .duration = turns, .triggerRow = line});
}

bool MoveUse::grant(std::initializer_list<BuffUnit> buffs) {
    bool all = true;
    // The buff is added before `all` is read; the other way round, the first failure would stop
    // the rest from being tried.
    for (const BuffUnit& buff : buffs) all = battle.buff_add(self, buff) != nullptr && all;
    return all;
}

// On a refusal, the buffs that could be added remain.
bool MoveUse::grantOrRefuse(std::initializer_list<BuffUnit> buffs) {
    if (grant(buffs)) return true;
    refuseAsInUse();
    return false;
}

void MoveUse::grantMirrored(std::initializer_list<BuffUnit> buffs) {
    grant(buffs);
    mirror(buffs);
}

bool MoveUse::grantMirroredOrRefuse(std::initializer_list<BuffUnit> buffs) {
    // A refused move mirrors nothing to the target.
    if (!grantOrRefuse(buffs)) return false;
    mirror(buffs);
    return true;
}

void MoveUse::mirror(std::initializer_list<BuffUnit> buffs) {
    if (!battle.triggeredBuff(target, BfType::kMirror)) return;
    // Whether the target takes each buff is not reported back, so it cannot refuse the move.
    for (const BuffUnit& buff : buffs) afflict(buff);
}

// HP, force and mana. What is stored leaves the bonus of an equipment set out; what is read has it.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Res/Ids.h"

using combat::sum;

namespace {

// Reads and changes both sides' health, force and mana in layers. Reads prefer a pending change
// over the fighter's stored value and add the set bonus; writes to the current pools take the
// bonus off again, so it is not counted twice. Costs are recorded in the pending frame, while the
// setters and the data_add methods write to the fighter directly.
int setBonus(int side, BatDataType type) {
    switch (type) {
        case Bat::kHp:
        case Bat::kHpLimit:
        case Bat::kHpMax: return SuitExt::get_suit_attr(side, SuitAttriType::kHp);
        case Bat::kFp:
        case Bat::kFpMax: return SuitExt::get_suit_attr(side, SuitAttriType::kForce);
        case Bat::kMp:
        case Bat::kMpMax: return SuitExt::get_suit_attr(side, SuitAttriType::kMana);
        case Bat::kForceBoost: return SuitExt::get_suit_attr(side, SuitAttriType::kForceBoost);
        case Bat::kManaBoost: return SuitExt::get_suit_attr(side, SuitAttriType::kManaBoost);
        default: return 0;
    }
}

bool isInnerStrength(BatDataType type) {
    // Depends on the order of BatDataType: the values from kFp to kMpMax must stay together.
    return (type >= Bat::kFp && type <= Bat::kMpMax) || type == Bat::kForceBoost || type == Bat::kManaBoost;
}

// Starts from the committed value if there is one, and otherwise falls back to an ordinary loss.
// With 300 committed and a bonus of 50, paying 100 goes from 350 to 250, stored as 200. The result
// replaces any pending value of that pool.
void payFromCommitted(Battle& battle, int side, BatDataType pool, int amount) {
    const int committed = battle.stackA_find(side, pool);
    if (committed == StepFrame::kNoChange) return battle.lose(side, pool, amount);
    const int current = std::max(sum(committed, setBonus(side, pool)), 0);
    battle.stack_fighterdate_set(side, pool, sum(current, -std::int64_t{amount}));
}

}  // namespace

int StepFrame::find(int side, BatDataType type) const {
    for (const Change& change : changes) {
        if (change.side == side && change.type == type) return change.value;
    }
    return kNoChange;
}

void StepFrame::record(int side, BatDataType type, int value) {
    // Overwriting in place keeps one entry for each side and type, which find relies on when it
    // returns the first match.
    for (Change& change : changes) {
        if (change.side != side || change.type != type) continue;
        change.value = value;
        return;
    }
    if (std::ssize(changes) < kMaxChanges) changes.push_back({side, type, value});
}

int Battle::readPool(int side, BatDataType type) const {
    const int changed = pending.find(side, type);
    // A stored 100 with a pending 80 and a bonus of 20 reads as 100; a negative total reads as 0.
    return std::max(sum(changed != StepFrame::kNoChange ? changed : fighters[side][type], setBonus(side, type)), 0);
}

int Battle::minimumHp() const {
    return opponentId == NpcId::kWellGhost ? 1 : 0;
}

int Battle::check_npc_min_hp(int hp) const {
    // The floor exists for one opponent alone; for others the value passes through unchanged.
    return minimumHp() > 0 ? std::max(hp, minimumHp()) : hp;
}

int Battle::getHp(int side, BatDataType type) const {
    const int hp = readPool(side, type);
    // The floor protects the opponent's side only, never the hero's.
    return side == kOpponent ? check_npc_min_hp(hp) : hp;
}

int Battle::getFPMP(int side, BatDataType type) const {
    return isInnerStrength(type) ? readPool(side, type) : 0;
}

void Battle::stack_fighterdate_set(int side, BatDataType type, int value) {
    const bool isPool = type == Bat::kHp || type == Bat::kHpLimit || type == Bat::kFp || type == Bat::kMp;
    // With a bonus of 50, a value of 300 is stored as 250 and reads as 300 again.
    pending.record(side, type, isPool ? sum(value, -setBonus(side, type)) : value);
}

void Battle::lose(int side, BatDataType pool, int amount) {
    const int current = isInnerStrength(pool) ? getFPMP(side, pool) : getHp(side, pool);
    // Widened before the sign changes, so even the lowest int can be negated. The result is not
    // held at 0: 30 less 50 records -20 when there is no bonus, and readPool lifts it to 0.
    stack_fighterdate_set(side, pool, sum(current, -std::int64_t{amount}));
}

void Battle::CostFP(int side, int amount) {
    lose(side, Bat::kFp, amount);
}

void Battle::CostMP(int side, int amount) {
    lose(side, Bat::kMp, amount);
}

void Battle::stack_minus_fp(int side, int amount) {
    payFromCommitted(*this, side, Bat::kFp, amount);
}

void Battle::stack_minus_mp(int side, int amount) {
    payFromCommitted(*this, side, Bat::kMp, amount);
}

int Battle::stackA_find(int side, BatDataType type) const {
    return committed.find(side, type);
}

int Battle::stackB_find(int side, BatDataType type) const {
    return pending.find(side, type);
}

// Writes past the pending frame and returns what was stored, which lacks the bonus. A pending
// change of the same value still wins in getHp.
int Battle::setHp(int side, BatDataType type, int value) {
    const bool isHealth = type >= Bat::kHp && type <= Bat::kHpMax;
    return fighters[side][type] = isHealth ? sum(value, -setBonus(side, type)) : value;
}

int Battle::setFPMP(int side, BatDataType type, int value) {
    // A type outside force and mana changes nothing and is answered with the no-change mark.
    if (!isInnerStrength(type)) return StepFrame::kNoChange;
    return fighters[side][type] = sum(value, -setBonus(side, type));
}

int Battle::data_addHp(int side, int amount) {
    Fighter& fighter = fighters[side];
    // Both numbers are stored without the set bonus, so they can be compared directly; healing
    // stops at the limit.
    fighter[Bat::kHp] = std::min(sum(fighter[Bat::kHp], amount), fighter[Bat::kHpLimit]);
    // Adds a unit of its own to the log, taken after the healing so that the snapshot sees the new
    // HP.
    snapshot(stepLog.emplace_back(), side);
    return fighter[Bat::kHp];
}

int Battle::data_addFp(int side, int amount) {
    Fighter& fighter = fighters[side];
    // Force may be stored up to twice its maximum: with a maximum of 100, adding 30 to 190 gives
    // 200. The doubling is done in 64 bits.
    return fighter[Bat::kFp] = std::min(sum(fighter[Bat::kFp], amount), saturate(2LL * fighter[Bat::kFpMax]));
}

int Battle::data_addMp(int side, int amount) {
    Fighter& fighter = fighters[side];
    if (sum(fighter[Bat::kMp], amount) < 2LL * fighter[Bat::kMpMax]) fighter.add(Bat::kMp, amount);
    return fighter[Bat::kMp];
}

/*
 * Keeps each fighter's list of timed effects and answers whether one acts at this moment. Lookups
 * scan from the front and take the first running effect of a kind, so buff_force_add, which
 * inserts there, goes ahead of what buff_add appended. Chances are rolled anew on every read, so
 * two reads can disagree. Ended effects are skipped but stay listed until removed.
 */
#include "Core/Combat/Buff.h"

#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"

namespace {

// Any kind not listed here is removed by buff_remove_negative.
constexpr BfType kSurviveCleansing[] = {
    BfType::kHitUp,  BfType::kAttackUp,   BfType::kAgilityUp, BfType::kDodgeUp, BfType::kDefenceUp,
    BfType::kDrain,  BfType::kUncapped,   BfType::kCritical,  BfType::kShadow,  BfType::kSureEscape,
    BfType::kMirror, BfType::kStrengthUp, BfType::kVolley,
};

}  // namespace

// A chance of 30 against a resistance of 500 rolls 2500 out of kCertain.
bool BuffUnit::takesEffect(int resistance) const {
    return combat::roll(saturate(chance * 100LL - resistance), combat::kCertain);
}

// Null means that one was already running and nothing was added.
BuffUnit* Battle::buff_add(int side, const BuffUnit& buff, bool stack) {
    if (!stack && buff_has_valid(side, buff.kind)) return nullptr;
    return &fighters[side].buffs.emplace_back(buff);
}

BuffUnit* Battle::buff_force_add(int side, const BuffUnit& buff) {
    return &fighters[side].buffs.emplace_front(buff);
}

BuffUnit* Battle::buff_has_valid(int side, BfType kind) {
    for (BuffUnit& buff : fighters[side].buffs) {
        if (buff.kind == kind && buff.running()) return &buff;
    }
    return nullptr;
}

BuffUnit* Battle::triggeredBuff(int side, BfType kind, int resistance) {
    BuffUnit* buff = buff_has_valid(side, kind);
    return buff && buff->takesEffect(resistance) ? buff : nullptr;
}

// Each running effect rolls its own chance, and those that succeed add up.
int Battle::buff_trigger_val(int side, BfType kind) const {
    int total = 0;
    for (const BuffUnit& buff : fighters[side].buffs) {
        if (buff.kind == kind && buff.running() && buff.takesEffect()) {
            total = saturate(static_cast<float>(total) + buff.value);
        }
    }
    return total;
}

void Battle::buff_remove(int side, BfType kind) {
    fighters[side].buffs.remove_if([kind](const BuffUnit& buff) { return buff.kind == kind; });
}

void Battle::buff_remove_negative(int side) {
    fighters[side].buffs.remove_if(
        [](const BuffUnit& buff) { return std::ranges::count(kSurviveCleansing, buff.kind) == 0; });
}

void Battle::buff_remove_all_invalid() {
    for (Fighter& fighter : fighters) fighter.buffs.remove_if([](const BuffUnit& buff) { return !buff.running(); });
}

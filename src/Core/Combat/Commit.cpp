// Turns what an action has recorded into changed fighters and a unit of narration.
#include <algorithm>
#include <utility>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/AttackRows.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"

using namespace combat;

namespace {

constexpr int kBloodSealCost = 50;
constexpr int kMostLinesInRun = 5;

int followUpOf(int move) {
    const auto pair = std::ranges::find(Skill::a_next, move, &FollowUp::move);
    return pair != Skill::a_next.end() ? pair->next : -1;
}

/// The part of a blow's damage that a rate in hundredths of a per cent stands for; at most three times it.
int shareOf(int damage, int rate) {
    // A rate of 1500 on 200 damage gives 30.
    if (rate < 1) return 0;
    return saturate(static_cast<float>(damage) / kCertain * static_cast<float>(std::min(rate, 3 * kCertain)));
}

bool takesItemAway(const StepFrame::Change& change) {
    return change.type >= Bat::kFirstEquipment && change.type <= Bat::kWeapon &&
           (change.value == Bat::kItemKnockedAway || change.value == Bat::kItemThrown);
}

/// A stack only loses a few pieces.
void loseWornItem(Player& hero, int slot, int bagSlot) {
    constexpr int kSmallestStack = 6;
    if (slot == Bat::kWeaponSlot) {
        hero.UnEquipWeapon();
    } else {
        hero.UnEquipArmor(slot);
    }
    const int pieces = hero.PackageItemCount(bagSlot);
    if (pieces < kSmallestStack) {
        hero.DeleteOneItem(bagSlot);
    } else {
        // A stack of 100 gives up 5, bounded by the batlositemc setting.
        hero.LosePackage(bagSlot, std::min(pieces / 20, DataSync::online_getInt("batlositemc", 50)));
    }
}

}  // namespace

// The three runs are told in the order b, c, d, and a second call of the same one replaces the
// first.
void Battle::b(int kind, int row, int count) {
    pending.opening = {kind, row, count};
}

void Battle::c(int kind, int row, int count) {
    pending.second = {kind, row, count};
}

void Battle::d(int kind, int row, int count) {
    pending.result = {kind, row, count};
}

void Battle::e(int kind, int row, int count) {
    if (kind == LineKind::kNone || row == -1) return;
    // A count from 0 to 5 tells that many consecutive rows, so row 40 with count 3 gives 40 to 42;
    // any other count tells one.
    const int lines = count >= 0 && count <= kMostLinesInRun ? count : 1;
    for (int line = 0; line < lines; ++line) uibattle::PhyAttack(kind, row + line);
}

bool Battle::addToOneWord(const std::string& line, bool force) {
    // With nothing said yet in the current unit, the line goes to the end of the last closed one,
    // unless forced.
    const bool joinsLast = !force && currentUnit.lines.empty() && !stepLog.empty();
    (joinsLast ? stepLog.back() : currentUnit).lines.push_back(line);
    return joinsLast;
}

void Battle::ClearActiveQueue() {
    pending = {};
    committed = {};
}

void Battle::onceGetBattleLog() {
    m_followUpMove = followUpOf(lastAttackMove);
    m_followUpAllowed = false;
    // The cost is recorded before pending is handed over below, so it belongs to this action, hit
    // or miss.
    if (AttackRows::kBloodSeals.contains(pending.opening.row)) lose(actingSide, Bat::kHp, kBloodSealCost);

    update_stack();
    committed = std::exchange(pending, {});
    dispose_battle_stack();
    ClearActiveQueue();
}

void Battle::dispose_battle_stack() {
    // Changes come first because the snapshot below reads the fighters. With skipDisplay nothing
    // else happens: no line, life steal or gem, and no unit in the log.
    for (const StepFrame::Change& change : committed.changes) applyChange(change);
    if (skipDisplay) return;

    const auto tell = [this](const LineRun& run) { e(run.kind, run.row, run.count); };
    const int target = other(actingSide);
    tell(committed.opening);
    // A recorded HP change of the target marks the hit. The damage is the drop since the last
    // unit: 500 stored there and 420 left make 80.
    if (const int hpLeft = stackA_find(target, Bat::kHp); hpLeft != StepFrame::kNoChange) {
        applyLifeSteal(stepLog.empty() ? 0 : sum(stepLog.back().health[target].hp, -std::int64_t{hpLeft}));
        m_followUpAllowed = true;
        // A critical already set by the blow is kept.
        if (currentUnit.hit == _StepUnit::Hit::kUnset) currentUnit.hit = _StepUnit::Hit::kLanded;
    } else {
        currentUnit.hit = _StepUnit::Hit::kMissed;
    }
    snapshot(currentUnit, target);

    tell(committed.second);
    // The result lines start at this index, so the bars change with the first of them; two lines
    // told before give 2.
    if (currentUnit.landed()) currentUnit.hitLine = static_cast<int>(currentUnit.lines.size());
    tell(committed.result);
    // The gem acts after the snapshot, so its loss is not in this unit's health.
    applyBleedingGem();
    closeUnit();
}

void Battle::applyChange(const StepFrame::Change& change) {
    if (change.side != kHero && change.side != kOpponent) return;
    if (change.value == StepFrame::kNoChange) return;
    const bool itemGoes = takesItemAway(change);
    // Runs before the slot is set to 0, since it reads the item id from there.
    if (itemGoes && change.side == kHero) takeItemAway(change.type - Bat::kFirstEquipment, change.value);
    fighters[change.side][change.type] = itemGoes ? 0 : change.value;
}

void Battle::takeItemAway(int slot, int marker) {
    Player& hero = *Player::si();
    const int item = fighters[kHero][Bat::equipment(slot)];
    const int bagSlot = fighters[kHero][Bat::itemSource(slot)];
    const bool precious = itemRow(item).isGemPriced() || hero.package_getMaxEnrichLv(bagSlot) > 0;
    // A gem-priced or enriched item that is knocked away is not taken from the bag here; a thrown
    // one is, whatever its worth.
    if (marker == Bat::kItemThrown || !precious) loseWornItem(hero, slot, bagSlot);
    m_lostBagSlots.push_back(bagSlot);
}

void Battle::applyLifeSteal(int damage) {
    const BuffUnit* ownDrain = nullptr;
    for (const int side : {kHero, kOpponent}) {
        const BuffUnit* drain = triggeredBuff(side, BfType::kDrain);
        if (!drain) continue;
        e(LineKind::kSpecialMove, drain->triggerRow);
        // The drains of both sides are rolled and told, but just the actor's heals.
        if (side == actingSide) ownDrain = drain;
    }

    Fighter& me = fighters[actingSide];
    if (const int rate = calcAttriSuck(actingSide); ownDrain || rate >= 1) {
        const int gain = ownDrain ? saturate(ownDrain->value) : shareOf(damage, rate);
        // HP 480 with a limit of 500 and a gain of 50 ends at 500.
        me[Bat::kHp] = std::min(sum(me[Bat::kHp], gain), me[Bat::kHpLimit]);
    }
    // The actor also pays a share of the damage, after the healing, so the cap on healing does not
    // swallow the cost.
    me.add(Bat::kHp, -std::int64_t{shareOf(damage, calcAttriTrump(actingSide))});
}

void Battle::applyBleedingGem() {
    const int damage = saturate(gemValue(actingSide, Socket::kBleed));
    if (fighters[actingSide].gemsActive && damage > 0 && roll(50)) fighters[other(actingSide)].add(Bat::kHp, -damage);
}

void Battle::snapshot(_StepUnit& unit, int target) const {
    unit.step = stepCounter;
    unit.target = target;
    for (const int side : {kHero, kOpponent}) unit.health[side] = {getHp(side), getHp(side, Bat::kHpLimit)};
}

void Battle::closeUnit() {
    // The exchange leaves a blank unit for the next action's lines.
    stepLog.push_back(std::exchange(currentUnit, {}));
}

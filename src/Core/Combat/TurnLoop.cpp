// The clockwork of a duel: its start, one step after another, and the test for its end.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/FightPoints.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Vesk.h"

using namespace combat;

// Clears what an earlier duel left in the queue and the log, settles who opens, draws the screen
// and runs the first step. From there, each turn leads to the next through `endTurn`.
void Battle::BattleMain(const EndCallback& onEnd) {
    endContinuation = onEnd;
    ClearActiveQueue();
    stepLog.clear();
    CopyData();
    escaped = false;
    // `CalcAct` rates whichever side is acting, so the hero must be set before the call; a failed
    // roll hands the opening to the opponent.
    actingSide = kHero;
    if (!CalcAct()) actingSide = kOpponent;
    refreshPassivitySkill();

    uibattle::menu_id = 0;
    noteWeapons();
    uibattle::DrawMain();
    BattleStep();
}

void Battle::noteWeapons() const {
    for (const int side : {kHero, kOpponent}) uibattle::weapon_id[side] = fighters[side][Bat::kWeapon];
}

bool Battle::CalcAct() const {
    const Fighter& me = fighters[actingSide];
    const Fighter& foe = fighters[other(actingSide)];
    const int seasoning = CalcExpLevel(me[Bat::kExperience] / 100) - CalcExpLevel(foe[Bat::kExperience] / 100);
    // With equal experience, a fighting level 3 higher and agility 40 against 30, the chance is 50
    // + 0 + 3 + 10 = 63. Agility is widened before it is negated, since negating the smallest int
    // would overflow.
    const int chance = sum(50, std::clamp(seasoning, -50, 50), me[Bat::kFightingLevel] - foe[Bat::kFightingLevel],
                           getAgility(actingSide), -std::int64_t{getAgility(other(actingSide))});
    // The limits keep either order possible, however unequal the fighters are.
    return roll(std::clamp(chance, 10, 95));
}

void Battle::BattleStep() {
    // Holds the battle alive while the step runs, even if a callee drops another reference to it.
    // The closure below carries it on until the ending calls `leave`. The battle must therefore be
    // owned by a shared pointer.
    const auto self = shared_from_this();
    LREventListener::setEnable(false);
    Input::inputstatus = 0;

    if (BattleIsEnd()) {
        autoAttack = false;
        Vesk::fly_menu_type = FlyKey::kFly;
        // A spar ends without a death, so no revival is tried. A successful revival has already
        // passed control to the next step, so both outcomes return here.
        if (isSpar || !tryPassiveRevive()) BattleEnd([self](int result) { self->leave(result); });
        return;
    }

    // Counted only once the fight is known to go on, so a step spent on a revival does not add to
    // it.
    ++stepCounter;
    initStepHp();
    if (actingSide == kOpponent) {
        // A region may play the opponent's turn itself; the usual one runs only when it declines.
        if (!points::fights::regions.opponentTurn(opponentId, stepCounter)) NPCActive();
    } else if (autoAttack) {
        PlayerAutoActive();
    } else {
        PlayerActive();
    }
}

// `opponentDied` is reset first and stays false after an escape or a spar, even though the battle
// is over.
bool Battle::BattleIsEnd() {
    opponentDied = false;
    if (escaped) return true;
    if (isSpar) {
        // Half is not yet low enough: with a maximum of 100, a side yields at 49, not at 50.
        const auto yields = [this](int side) { return getHp(side) < getHp(side, Bat::kHpMax) / 2; };
        // A dungeon's boss never yields and cannot be fled from, so his limit on the steps holds for a spar too.
        return yields(kHero) || yields(kOpponent) || points::fights::community.roundsRunOut();
    }
    opponentDied = getHp(kOpponent) < 1;
    return getHp(kHero) < 1 || opponentDied || points::fights::community.roundsRunOut();
}

bool Battle::tryPassiveRevive() {
    const auto revives = [this](int side) {
        return getHp(side) < 1 && fighters[side].revive == Fighter::Revive::kAvailable;
    };
    // The hero comes first. If both have fallen, the next step finds the battle ended again and
    // the opponent then gets his own chance.
    const int side = revives(kHero) ? kHero : kOpponent;
    if (!revives(side)) return false;

    actingSide = side;
    // `BattleStep` turned off before its own reset, so the revival starts its step here, before
    // any value changes.
    initStepHp();
    const int full = getHp(side, Bat::kHpMax);
    stack_fighterdate_set(side, Bat::kHp, full);
    stack_fighterdate_set(side, Bat::kHpLimit, full);
    // Borrowed life: it runs out again unless the fight is won first.
    const auto fading = static_cast<float>(std::max(saturate(0.15 * full), 100));
    // Takes 15 per cent of the maximum but at least 100: 300 of 2000, or 100 of 400.
    buff_force_add(side, {.kind = BfType::kBleeding, .value = fading, .duration = 20, .wounds = true});
    // Makes the next fall final. `addUnderworld` arms only a fighter still at kNone, so rebuilding
    // his moves does not bring the revival back.
    fighters[side].revive = Fighter::Revive::kUsed;
    tellAndEndTurn(MoveLine::kUndyingKing);
    return true;
}

void Battle::initStepHp() {
    skipDisplay = false;
    shadowStriking = false;
    lastAttackMove = -1;
    stepLog.clear();
    // Must follow the clearing, so that the snapshot is the first entry of the new step's log.
    snapshot(stepLog.emplace_back(), kOpponent);
    currentUnit = {};
    playback = {.unit = 1, .line = 0};
    for (Fighter& fighter : fighters) fighter.poisonTripled = false;
    buff_remove_all_invalid();
}

void Battle::endTurn() {
    i([](Battle* battle) { battle->BattleStep(); });
}

void Battle::tellAndEndTurn(int line) {
    b(LineKind::kSpecialMove, line);
    onceGetBattleLog();
    endTurn();
}

// 太极门: the formulas of fist and sword.
#include <algorithm>

#include "Core/Combat/MoveUse.h"

using namespace combat;
using platform::randomBelow;

namespace {

/// The level cap for a mastery that is complete, and nothing short of that.
float atFullMastery(float mastery) {
    return mastery >= 1 ? MoveUse::levelCap() : 0;
}

void shock(MoveUse& use) {
    use.open(MoveLine::kShock);
    // The division truncates, so the rebound needs a stored lead of -1620 or worse; the user then
    // loses at least 81 HP.
    const int lead = use.storedForceLead() / 20;
    if (lead < -80) {
        use.result(MoveLine::kShockRebounds);
        use.stun(use.self, 4);
        use.battle.lose(use.self, Bat::kHp, -lead);
    } else if (roll(std::clamp(lead, -20, 20) + 70)) {
        // The wound has a fixed share, 0.6 at mastery 1, and a random rest. Force 1000 makes full
        // 200, so about 120 is certain and up to about 80 is left to chance.
        const float certain = 0.6F * use.mastery(SkillId::kTaijiForce);
        const int full = use.force(use.self) / 5;
        use.wound(use.withSetBonus(scaled(full, certain) + randomBelow(scaled(full, 1 - certain))));
        use.result(MoveLine::kShockBreaksBone);
        use.cooldown(0, 6);
    } else if (roll(10)) {
        // Reached only after the main roll has failed, so the 10 applies to the failures and not
        // to every use.
        use.result(MoveLine::kShockParried);
    } else {
        use.result(MoveLine::kShockCountered);
        use.stun(use.self, 2);
    }
}

void press(MoveUse& use) {
    use.open(MoveLine::kPress);
    // Set before the roll, so it holds whether the press succeeds or backfires.
    use.cooldown(0, 6);
    const int amount = randomBelow(use.force(use.self) / 10) + 10;
    // The lead moves the chance of 70 by -20 to +25, which keeps it between 50 and 95.
    if (roll(std::clamp(use.forceLead() / 20, -20, 25) + 70)) {
        use.battle.CostFP(use.target, amount);
        return use.result(MoveLine::kPressDrains);
    }
    const bool bothWithdraw = roll(10);
    // A failed press costs the user half of what the target would have lost; if both withdraw, the
    // target pays that same half too.
    use.battle.CostFP(use.self, amount / 2);
    if (bothWithdraw) use.battle.CostFP(use.target, amount / 2);
    use.result(bothWithdraw ? MoveLine::kBothWithdraw : MoveLine::kPressBackfires);
}

void tangledRings(MoveUse& use) {
    const float mastery = use.mastery(SkillId::kTaijiFist);
    const bool caught = roll(randomBelow(scaled(45, mastery)) + 50);
    // Turns are even numbers from 2 up: at mastery 1 the draw is 0 to 3, giving 2, 4, 6 or 8. A
    // miss gives 0, which the cooldown below also receives.
    const int turns = caught ? randomBelow(scaled(4, mastery)) * 2 + 2 : 0;
    use.open(MoveLine::kTangledRings);
    use.result(caught ? MoveLine::kCaughtInRings : MoveLine::kBreaksRings);
    if (caught) use.stun(use.target, turns);
    use.cooldown(turns, 6);
}

void yinYang(MoveUse& use) {
    use.announce(MoveLine::kYinYang);
    use.cooldown(0, 6);
    // The drawn row serves twice: it selects the attack and later decides the buff, strength for
    // the first row and agility otherwise.
    const int row = AttackRows::kYinYang.draw();
    use.battle.trickset(row, 0, 0, -1);
    // A blow under 20 damage ends the move here without buffs, though the cooldown has already
    // been set.
    if (use.battle.PhyAttack(true, false) < 20) return use.result(MoveLine::kYinYangResisted);
    const float power = atFullMastery(use.mastery(SkillId::kTaijiForce));
    const BfType gain = row == AttackRows::kYinYang.first ? BfType::kStrengthUp : BfType::kAgilityUp;
    use.grantMirrored({buff(BfType::kHitUp, 20 * power, 4), buff(gain, saturate(power / 2), 4)});
}

void entwine(MoveUse& use) {
    use.open(MoveLine::kEntwine);
    use.cooldown(0, 6);
    // Strength 120 gives a chance of 40; from 270 on it stays at 90.
    if (roll(std::clamp(use.strength(SkillId::kTaijiSword) / 3, 1, 90))) {
        use.stun(use.target, randomBelow(7) + 4);
        use.result(MoveLine::kEntwined);
    } else {
        use.stun(use.self, 2);
        use.result(MoveLine::kLeapsFromThreads);
    }
}

void unbrokenCircles(MoveUse& use) {
    // The average of the two masteries must reach 1, otherwise power is 0.
    const float power = atFullMastery((use.mastery(SkillId::kTaijiForce) + use.mastery(SkillId::kTaijiSword)) / 2);
    // The opening line and the cooldown depend on the grant, so a refusal sets neither here.
    if (use.grantMirroredOrRefuse({buff(BfType::kHitUp, 15 * power, 10, MoveLine::kUnbrokenCirclesEnd),
                                   buff(BfType::kDodgeUp, 5 * power, 10)})) {
        use.open(MoveLine::kUnbrokenCircles);
        use.cooldown(0, 6);
    }
}

void moonRings(MoveUse& use) {
    use.announce(MoveLine::kMoonRings);
    // The blows are struck while the arguments are evaluated, so their total is known before
    // endSeries runs.
    use.endSeries(WeaponType::kBlade, use.strikeWithEach(AttackRows::kMoonRings), SkillId::kTaijiSword);
    use.cooldown(0, 6);
}

}  // namespace

std::vector<MoveRule> moves::taiji() {
    using namespace SkillId;
    return {
        {MoveId::kShock, shock, {{kTaijiForce, 90}, {kTaijiFist, 90}}},
        {MoveId::kPress, press, {{kTaijiForce, 105}, {kTaijiFist, 105}}},
        {MoveId::kTangledRings, tangledRings, {{kTaijiForce, 150}, {kTaijiFist, 150}}},
        {MoveId::kYinYang, yinYang, {{kTaijiForce, 180}, {kTaijiFist, 180}}},
        {MoveId::kEntwine, entwine, {{kTaijiForce, 120}, {kTaijiSword, 120}}},
        {MoveId::kUnbrokenCircles, unbrokenCircles, {{kTaijiForce, 120}, {kTaijiSword, 120}}},
        {MoveId::kMoonRings, moonRings, {{kTaijiForce, 180}, {kTaijiSword, 180}}},
    };
}

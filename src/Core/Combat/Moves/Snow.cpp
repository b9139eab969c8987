// 雪山剑派: the icy guard, the flurry of thrusts and the throw.
#include <algorithm>

#include "Core/Combat/MoveUse.h"
#include "Core/Player/Player.h"

using namespace combat;
using platform::randomBelow;

namespace {

// Carries out three special moves as functions over a MoveUse, and binds each in the closing table
// to its id and the skills it demands. The guard is announced only once its buff has been granted.
// The flurry adds up separate attacks and reports them as one series. The throw rolls once and
// then either stuns its user or damages, drains and stuns the target.
void iceHeart(MoveUse& use) {
    const auto defence = use.strength(SkillId::kSnowForce) * 10LL + 40;
    if (use.grantMirroredOrRefuse({buff(BfType::kDefenceUp, defence, 6, MoveLine::kIceHeartEnds)}))
        use.open(MoveLine::kIceHeart);
}

// Strength above 300 counts for a third: 360 becomes 320, and 2 + (320 - 40) / 30 makes 11
// thrusts, or 12 once taught. The cap of 6 binds only the villain as opponent.
int snowflakeThrusts(const MoveUse& use) {
    int strength = use.strength(SkillId::kSnowSword);
    if (strength > 300) strength = (strength - 300) / 3 + 300;
    const bool taught = Player::si()->lasting_tasks[Lasting::kSnowLeaderTaught] == 1;
    const int thrusts = (taught ? 3 : 2) + (strength - 40) / 30;
    const bool byVillain = use.self == Battle::kOpponent && use.battle.opponentId == NpcId::kVillain;
    return byVillain ? std::min(thrusts, 6) : thrusts;
}

void sixSnowflakes(MoveUse& use) {
    const int thrusts = snowflakeThrusts(use);
    use.announce(MoveLine::kSixSnowflakes);
    use.battle.trickset(-1, -1, -1, -1);
    int total = 0;
    for (int thrust = 0; thrust < thrusts; ++thrust)
        total = sum(total, use.battle.PhyAttack(true, true, use.setFactor()));
    use.endSeries(WeaponType::kSword, total, SkillId::kSnowSword);
    // The user pays for a long flurry: strength 90 gives 3 thrusts untaught and no stun, but 4 and
    // a stun once taught.
    if (thrusts > 3) use.stun(use.self, 2, -1);
    use.cooldown(0, 6);
}

void godsTumble(MoveUse& use) {
    use.open(MoveLine::kGodsTumble);
    const float mastery = use.mastery(SkillId::kSnowGrapple);
    if (!roll(std::clamp(scaled(60, mastery) + randomBelow(30), 30, 90))) {
        use.result(MoveLine::kTumbleBlocked);
        return use.stun(use.self, 2);
    }
    const int damage = saturate(mastery * MoveUse::levelCap() * static_cast<float>(randomBelow(10) + 15) / 10);
    // Mastery 1 gives 10 turns, mastery 0.5 gives 7; the cooldown below receives the same number.
    const int turns = saturate(2 * (3 * mastery + 2));
    use.damage(damage);
    use.battle.CostFP(use.target, damage);
    use.result(MoveLine::kTumbled);
    use.afflict(buff(BfType::kStunned, 0, turns, MoveLine::kStunned));
    use.cooldown(turns, 6);
}

}  // namespace

std::vector<MoveRule> moves::snow() {
    using namespace SkillId;
    return {
        {MoveId::kIceHeart, iceHeart, {{kSnowForce, 90}}},
        {MoveId::kSixSnowflakes, sixSnowflakes, {{kSnowForce, 90}, {kSnowSword, 90}}},
        {MoveId::kGodsTumble, godsTumble, {{kSnowForce, 150}, {kSnowGrapple, 90}}},
    };
}

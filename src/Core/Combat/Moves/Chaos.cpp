// 混沌军团: the cross sword's dances, and the seals paid in blood.
#include <algorithm>

#include "Core/Combat/MoveUse.h"

using namespace combat;

namespace {

/// Takes up a stance and strikes from it at once.
void dance(MoveUse& use, const BuffUnit& stance, int line) {
    // The stance has to be granted before the blow for the blow to be struck from it. A refusal
    // ends the move with no line and no attack.
    if (!use.grantOrRefuse({stance})) return;
    use.battle.e(LineKind::kSpecialMove, line);
    use.battle.PhyAttack();
}

void crossWaltz(MoveUse& use) {
    // Every full 300 points of maximum force give one turn, so 3000 gives 10.
    const int turns = use.me[Bat::kFpMax] / 300;
    dance(use, buff(BfType::kUncapped, use.me[Bat::kAgility], turns, MoveLine::kCrossWaltzEnds), MoveLine::kCrossWaltz);
}

void crossShudder(MoveUse& use) {
    // Strength 140 gives 6 turns, 190 gives 8, and 240 or more gives 10. Division truncates toward
    // zero, so strength 120 also gives 6 rather than falling below.
    const int turns = 2 * std::min((use.strength(SkillId::kCrossSword) - 140) / 50, 2) + 6;
    const int percent = std::min(Battle::CalcExpLevel(use.me[Bat::kFpMax]) + 100, 200);
    BuffUnit stance = buff(BfType::kCritical, static_cast<float>(percent) / 100, turns, MoveLine::kCrossShudderEnds);
    stance.chance = 60;
    dance(use, stance, MoveLine::kCrossShudder);
}

void torment(MoveUse& use) {
    use.cooldown(0, 6);
    use.open(MoveLine::kTorment);
    // The blood is paid before the roll, so a miss costs it too. A caster with 1000 HP loses 300
    // and deals 450 on a success.
    const int blood = saturate(0.3 * use.hp(use.self));
    use.battle.lose(use.self, Bat::kHp, blood);
    if (!roll(75)) return use.result(MoveLine::kTormentMisses);
    use.damage(saturate(1.5 * blood));
    use.result(MoveLine::kTormentScalds);
}

void death(MoveUse& use) {
    const int hp = use.hp(use.target);
    // The target must be under three tenths of its maximum and have no more than 7000 HP. With a
    // maximum of 20000, 5999 passes and 6000 does not. Multiplying in 64 bits avoids both rounding
    // and overflow.
    const bool dying = hp * 10LL < use.battle.getHp(use.target, Bat::kHpMax) * 3LL && hp <= 7000;
    if (!dying) return use.refuse("对方血量过多，无法施法");
    use.battle.GetDamageDesc(WeaponType::kNone, hp, use.target, SkillId::kSevenSinsSeal);
    use.damage(hp);
    use.battle.stack_fighterdate_set(use.target, Bat::kHpLimit, 0);
    use.open(MoveLine::kDeath);
}

}  // namespace

std::vector<MoveRule> moves::chaos() {
    using namespace SkillId;
    return {
        {MoveId::kCrossWaltz, crossWaltz, {{kRequiem, 105}, {kCrossSword, 105}}},
        {MoveId::kCrossShudder, crossShudder, {{kRequiem, 120}, {kCrossSword, 120}}},
        {MoveId::kTorment, torment, {{kRequiem, 120}, {kSevenSinsSeal, 120}}},
        {MoveId::kDeath, death, {{kRequiem, 180}, {kSevenSinsSeal, 180}}},
    };
}

// 花间派: speed, the whip that disarms, and blade and palm in one breath.
#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"

using namespace combat;

namespace {

void threeFlowers(MoveUse& use) {
    const int strength = use.strength(SkillId::kThreeFlowersForce);
    // Strength 130 gives 100 / 5 + 20 = 40 agility and 1300 - 890 = 410 dodge. At 90, the least
    // the rule list admits, dodge is only 10.
    if (!use.grantMirroredOrRefuse({buff(BfType::kAgilityUp, (strength - 30) / 5 + 20, 10, MoveLine::kThreeFlowersEnds),
                                    buff(BfType::kDodgeUp, strength * 10LL - 890, 10)})) {
        return;
    }
    use.afflict({.kind = BfType::kDeflected, .value = 100, .duration = 2, .triggerRow = MoveLine::kFlowersDeflect});
    use.open(MoveLine::kThreeFlowers);
}

void fallingPetals(MoveUse& use) {
    const int strength = use.strength(SkillId::kFlowerWhip);
    // Read once at the start, because a successful disarm changes the weapon slot while the lines
    // and the cooldown still depend on what the target held before.
    const bool armed = use.foe[Bat::kWeapon] != 0;
    use.announce(MoveLine::kFallingPetals);
    // One third of the strength is the chance, so 150 gives 50, and from 240 upward it stays at
    // 80. A failure stuns the user.
    if (!roll(std::clamp(strength / 3, 1, 80))) {
        use.result(armed ? MoveLine::kWeaponSaved : MoveLine::kRollsFromWhip);
        use.stun(use.self, 3);
    } else if (armed) {
        use.result(MoveLine::kWhipDisarms);
        use.battle.stack_fighterdate_set(use.target, Bat::kWeapon, Bat::kItemKnockedAway);
    } else {
        use.result(MoveLine::kWhipEnsnares);
        use.damage(strength);
        use.stun(use.target, 4);
    }
    // An armed target costs no pause at all once the whip reaches 225, whether or not the weapon
    // fell. Below that the cooldown is (0, 4), and against an unarmed target it is (4, 4).
    if (!armed || !use.has(SkillId::kFlowerWhip, 225)) use.cooldown(armed ? 0 : 4, 4);
}

/// Two palms and a cut in one of three orders; an opening that fails leaves the target dizzy for the rest.
void willowOrioles(MoveUse& use) {
    if (!use.has(SkillId::kPlumBlossomHand)) return use.refuse(Magic::WordsNeedSelect(SkillId::kPlumBlossomHand));
    use.announce(MoveLine::kWillowOrioles);
    use.battle.trickset(-1, 0, 0, 0);
    const int order = platform::randomBelow(100);
    // Rolls 0 to 33 put the cut second, 34 to 66 first, and 67 to 99 last. The opening is whatever
    // comes before the change of weapon: one cut in the second order, two palms in the third.
    const int cutAt = order < 34 ? 1 : order < 67 ? 0 : 2;
    const int openingBlows = order < 34 ? 0 : order < 67 ? 1 : 2;

    int total = 0;
    for (int blow = 0; blow < 3; ++blow) {
        total = sum(total, use.battle.PhyAttack(blow != cutAt, true, use.setFactor()));
        // Since blow + 1 is at least 1, the order with the cut in the middle, whose opening count
        // is 0, never leaves the target dizzy. In the others the test comes once, right after the
        // opening.
        if (blow + 1 == openingBlows && total == 0) use.afflict(buff(BfType::kDizzy, 0, 1));
    }
    use.endSeries(WeaponType::kBlade, total, SkillId::kWillowBlade);
    use.cooldown(0, 6);
}

}  // namespace

std::vector<MoveRule> moves::flower() {
    using namespace SkillId;
    return {
        {MoveId::kThreeFlowers, threeFlowers, {{kThreeFlowersForce, 90}}},
        {MoveId::kFallingPetals, fallingPetals, {{kThreeFlowersForce, 120}, {kFlowerWhip, 120}}},
        {MoveId::kWillowOrioles, willowOrioles, {{kThreeFlowersForce, 150}, {kWillowBlade, 150}}},
    };
}

// 尹贺谷: smoke, shadows and the long blade.
#include <algorithm>

#include "Core/Combat/MoveUse.h"

using namespace combat;

namespace {

void smokeScreen(MoveUse& use) {
    use.open(MoveLine::kSmokeScreen);
    // The chance runs from 1 to 99. Equal force gives 50, and a lead of 400 gives 20 + 50 = 70. A
    // failure returns before any buff is granted.
    if (!roll(std::clamp(use.storedForceLead() / 20, -49, 49) + 50)) return use.result(MoveLine::kSmokeScattered);
    use.grantMirrored({buff(BfType::kHitUp, 100LL * use.me[Bat::kAgility], 10, MoveLine::kSmokeScreenEnds),
                       buff(BfType::kSureEscape, 100, 10)});
}

void shadowDouble(MoveUse& use) {
    // One number serves as both the strength of the decoy and its chance to work. Force level 90
    // gives 30, and from 195 upward it stays at 65.
    const int likeness = std::clamp(use.me[Bat::kForceLevel] / 3, 1, 65);
    BuffUnit decoy = buff(BfType::kDeflected, likeness, 10, MoveLine::kShadowDoubleEnds);
    decoy.chance = likeness;
    decoy.triggerRow = MoveLine::kHitsShadow;
    // If the decoy does not take, the move is refused before the extra shadow is granted or
    // anything is narrated.
    if (!use.afflict(decoy)) return use.refuseAsInUse();
    // Only a user with the Lawless Fist in the fist skill slot gets this second buff on top of the
    // decoy.
    if (use.me[Bat::kFistSkill] == SkillId::kLawlessFist) {
        use.grantMirrored({{.kind = BfType::kShadow, .value = 0.5F, .duration = 10, .chance = 40}});
    }
    use.open(MoveLine::kShadowDouble);
}

/// Both great cuts leave their user open for a turn.
void recoverFromCut(MoveUse& use, int damage) {
    use.endSeries(WeaponType::kBlade, damage, SkillId::kMapleBlade);
    use.stun(use.self, 2, -1);
    use.cooldown(2, 4);
}

void whirlwindCuts(MoveUse& use) {
    use.announce(MoveLine::kWhirlwindCuts);
    // The critical buff lasts a single turn and has to be in place before the cuts are struck.
    use.grantMirrored({{.kind = BfType::kCritical, .value = 1.5F, .duration = 1, .chance = 50}});
    // The strikes run while the argument is worked out, so all the cuts are over before the user
    // is stunned.
    recoverFromCut(use, use.strikeWithEach(AttackRows::kWhirlwindCuts));
}

void windCleaver(MoveUse& use) {
    use.announce(MoveLine::kWindCleaver);
    use.battle.trickset(-1, 70, 15, -1);
    // The target is made dizzy before the blow, which then lands with twice the usual set factor.
    use.afflict(buff(BfType::kDizzy, 0, 1));
    recoverFromCut(use, use.battle.PhyAttack(true, true, 2 * use.setFactor()));
}

}  // namespace

std::vector<MoveRule> moves::ninja() {
    using namespace SkillId;
    return {
        {MoveId::kSmokeScreen, smokeScreen, {{kNinjutsu, 90}}},
        {MoveId::kShadowDouble, shadowDouble, {{kNinjutsu, 110}}},
        {MoveId::kWhirlwindCuts, whirlwindCuts, {{kNinjutsu, 120}, {kMapleBlade, 90}}},
        {MoveId::kWindCleaver, windCleaver, {{kNinjutsu, 120}, {kMapleBlade, 120}}},
    };
}

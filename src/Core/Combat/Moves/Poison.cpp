// 五毒教: the moves that plant poison and feed it.
#include <algorithm>

#include "Core/Combat/MoveUse.h"

using namespace combat;
using platform::randomBelow;

namespace {

/// A skill's strength as a part of `whole`, which it reaches at the level cap.
int portion(const MoveUse& use, int skill, int whole) {
    return std::clamp(
        saturate(static_cast<float>(whole) * static_cast<float>(use.strength(skill)) / MoveUse::levelCap()), 0, whole);
}

/// The two moves that work on poison already in the blood fail one time in so many.
bool takesHold(const MoveUse& use, int least, int spread) {
    return randomBelow(least + randomBelow(spread) + portion(use, SkillId::kPoisonForce, 50)) != 0;
}

void spiderCord(MoveUse& use) {
    const auto strength = static_cast<float>(use.strength(SkillId::kSoulBreakerWhip));
    BuffUnit eggs = buff(BfType::kPoisonFed, 1 + std::max(0.3F * strength / MoveUse::levelCap(), 0.0F), 4);
    eggs.chance = randomBelow(30) + portion(use, SkillId::kSoulBreakerWhip, 60) + 10;
    use.open(MoveLine::kSpiderCord);
    use.afflict(eggs);
    use.cooldown(0, 10);
    use.result(MoveLine::kSpiderBites);
}

void spiderFangs(MoveUse& use) {
    use.announce(MoveLine::kSpiderFangs);
    int total = 0;
    for (int blow = 0; blow < 3; ++blow) total = sum(total, use.strikeWith(AttackRows::kSpiderHand.draw()));
    use.endSeries(WeaponType::kBlade, total, SkillId::kSpiderHand);
    use.cooldown(2, 6);
}

void venomWorms(MoveUse& use) {
    use.open(MoveLine::kVenomWorms);
    use.cooldown(2, 6);
    if (!takesHold(use, 10, 40)) return use.result(MoveLine::kWormsCaught);
    if (BuffUnit* poison = use.battle.buff_has_valid(use.target, BfType::kPoison)) poison->value *= 2;
    use.result(MoveLine::kWormsBurrow);
}

void poisonSurge(MoveUse& use) {
    use.open(MoveLine::kPoisonSurge);
    use.cooldown(2, 6);
    if (!takesHold(use, 20, 30)) return use.result(MoveLine::kSurgeResisted);
    use.foe.poisonTripled = true;
    use.result(MoveLine::kPoisonStirred);
}

}  // namespace

std::vector<MoveRule> moves::poison() {
    return {
        {MoveId::kSpiderCord, spiderCord},
        {MoveId::kSpiderFangs, spiderFangs},
        {MoveId::kVenomWorms, venomWorms},
        {MoveId::kPoisonSurge, poisonSurge},
    };
}

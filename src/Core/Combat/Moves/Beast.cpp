// 兽王派: the shapes and voices of beasts.
#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"

using namespace combat;

namespace {

/// Nobody is bear and eagle at once.
bool refusedForForm(MoveUse& use, int otherForm) {
    // The refusal is already made when this answers true, so a caller has only to return.
    const bool transformed = use.battle.isUsingMagic(use.self, otherForm);
    if (transformed) use.refuse(Magic::WordsYouUseMagicNow(otherForm));
    return transformed;
}

void bearForm(MoveUse& use) {
    // The lowest bit of the move's flags selects the long form, which doubles the turns from 8 to
    // 16 and adds a cooldown of 6. Only the short form can be refused below.
    const bool longForm = (use.me.moveFlags[use.id] & 1) != 0;
    const int turns = longForm ? 16 : 8;
    // Both buffs grow with this figure. A power of 150 gives 2 * 150 + 50 = 350 defence and 225 +
    // 100 = 325 attack, and neither leaves the range 10 to 1000.
    const float power = use.mastery(SkillId::kDragonElephantForce) * MoveUse::levelCap();
    const auto buffs = {
        buff(BfType::kDefenceUp, std::clamp(saturate(2 * power + 50), 10, 1000), turns, MoveLine::kBearFormEnds),
        buff(BfType::kAttackUp, std::clamp(saturate(1.5F * power + 100), 10, 1000), turns)};
    if (longForm) {
        use.grantMirrored(buffs);
    } else if (refusedForForm(use, MoveId::kEagleForm) || !use.grantMirroredOrRefuse(buffs)) {
        return;
    }
    use.open(MoveLine::kBearForm);
    use.cooldown(turns, longForm ? 6 : 0);
}

void tigerRoar(MoveUse& use) {
    use.open(MoveLine::kTigerRoar);
    // The chance runs from 1 to 90. A lead of 400 in force gives 20 + 50 = 70, and a lead of 800
    // or more gives the full 90.
    const bool deafened = roll(std::clamp(use.forceLead() / 20, -49, 40) + 50);
    if (deafened) use.damage(saturate(use.mastery(SkillId::kTigerFist) * MoveUse::levelCap()));
    // Someone is stunned either way: the target for 6 turns, or the user for 2 when the roar is
    // ignored. The cooldown takes the same number of turns.
    const int turns = deafened ? 6 : 2;
    use.result(deafened ? MoveLine::kDeafened : MoveLine::kRoarIgnored);
    use.stun(deafened ? use.target : use.self, turns);
    use.cooldown(turns, 6);
}

void summonEagle(MoveUse& use) {
    const int most = saturate(use.mastery(SkillId::kDragonElephantForce) * MoveUse::levelCap());
    // Full mastery of beast lore makes the damage steady rather than higher. With a most of 100,
    // about 90 is certain and the dice add the small rest; without it only about 10 is certain.
    const float certain = use.mastery(SkillId::kBeastLore) >= 1 ? 0.9F : 0.1F;
    const int damage = scaled(most, certain) + platform::randomBelow(scaled(most, 1 - certain));
    BuffUnit talons = buff(BfType::kBleeding, damage, 12, MoveLine::kEagleLeaves);
    talons.triggerRow = MoveLine::kEagleSwoops;
    // The eagle is narrated only once the bleeding has taken, so a refused use shows no opening
    // line.
    if (!use.afflict(talons)) return use.refuseAsInUse();
    use.open(MoveLine::kSummonEagle);
}

void eagleForm(MoveUse& use) {
    // The rule list at the end asks only for the Dragon Elephant Force, so the claw skill is
    // checked here, before its mastery sizes the buffs.
    if (!use.has(SkillId::kEagleClaw)) return use.refuse("你还未学过鹰爪功");
    if (refusedForForm(use, MoveId::kBearForm)) return;
    const float mastery = use.mastery(SkillId::kEagleClaw);
    if (use.grantMirroredOrRefuse({buff(BfType::kAgilityUp, 50 * mastery + 20, 12, MoveLine::kEagleFormEnds),
                                   buff(BfType::kDodgeUp, saturate(mastery * MoveUse::levelCap() * 20), 12)})) {
        use.open(MoveLine::kEagleForm);
        use.cooldown(12, 0);
    }
}

}  // namespace

std::vector<MoveRule> moves::beast() {
    using namespace SkillId;
    return {
        {MoveId::kBearForm, bearForm, {{kDragonElephantForce, 150}}},
        {MoveId::kTigerRoar, tigerRoar, {{kDragonElephantForce, 150}}},
        {MoveId::kSummonEagle, summonEagle, {{kDragonElephantForce, 180}}},
        {MoveId::kEagleForm, eagleForm, {{kDragonElephantForce, 150}}},
    };
}

// 红莲教: the thrown staff, and the doctrine that strengthens and cleanses.
#include <algorithm>

#include "Core/Combat/Catalogue.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Res/Res.h"

using namespace combat;

namespace {

/// From -`weight` to `weight`, by how far the user is ahead in a value.
int advantage(const MoveUse& use, BatDataType type, int weight) {
    // Widened to 64 bits so that neither the sum nor the product with the weight can overflow for
    // large experience values.
    const std::int64_t mine = use.me[type];
    const std::int64_t theirs = use.foe[type];
    // With 300 against 100 and a weight of 20, the result is 200 * 20 / 400 = 10. Equal values
    // give 0, but when both are zero there is nothing to divide by and half the weight is given.
    return mine + theirs > 0 ? quotient((mine - theirs) * weight, mine + theirs) : weight / 2;
}

int throwChance(const MoveUse& use) {
    // Experience weighs twice as much as force or level. Between equal fighters only the skill is
    // left, so strength 120 gives 20.
    const int chance = sum(advantage(use, Bat::kFp, 20), advantage(use, Bat::kFightingLevel, 20),
                           advantage(use, Bat::kExperience, 40), use.strength(SkillId::kWildWindStaff) / 6);
    // The suit's bonus is worked out from the chance before any limit. The limits come last, so
    // the staff hits between 5 and 80 times in a hundred whatever is worn.
    return std::clamp(sum(chance, SuitExt::get_suit_magic(use.self, SuitAttriType::kHitCeiling, use.id, chance)), 5,
                      80);
}

void impale(MoveUse& use) {
    struct Aim {
        int highestRoll;
        const char* part;
        float share;
    };
    constexpr Aim kAims[] = {{35, "小腹", 0.5F}, {80, "胸口", 0.75F}, {99, "头部", 1}};
    // Finds the first row whose highest roll is not below the dice: 0 to 35 is the belly, 36 to 80
    // the chest and 81 to 99 the head. The rows must stay in rising order and end at 99, or the
    // search could run past the table.
    const Aim& aim = *std::ranges::lower_bound(kAims, platform::randomBelow(100), {}, &Aim::highestRoll);

    const ITEMATTRIB& weapon = itemRow(use.me[Bat::kWeapon]);
    const int damage = std::max(weapon.subtype == WeaponType::kStaff ? saturate(weapon.value * 30LL) : 0,
                                scaled(std::min(use.battle.getHp(use.target, Bat::kHpMax), 28000), aim.share));
    // The part that was hit is written into the shared line, so this must come before the line is
    // shown.
    Res::resReplace(TextTable::kSpecialMoves, MoveLine::kImpaled, "SP", aim.part, "", "");
    use.result(MoveLine::kImpaled);
    // The limit on the target's HP falls to what the blow will leave: 5000 HP and 3000 damage make
    // it 2000. It is set before the damage is dealt, while the HP read is still the HP before the
    // blow.
    use.battle.stack_fighterdate_set(use.target, Bat::kHpLimit, use.hp(use.target) - damage);
    use.damage(damage);
    use.cooldown(0, 6);
}

void meteorThrow(MoveUse& use) {
    // A strength of 33 is the least that will do. The check comes before the staff leaves the
    // hand, so a refused throw does not cost the weapon.
    if (use.me[Bat::kStrength] <= 32) return use.refuse("膂力不够,无法使用绝招");
    use.open(MoveLine::kMeteorThrow);
    use.battle.stack_fighterdate_set(use.self, Bat::kWeapon, Bat::kItemThrown);
    if (roll(throwChance(use))) return impale(use);
    // After a miss the level of the target decides. Below 50 it is merely grazed; from 50 upward
    // it leaps clear and the thrower is stunned for 2 turns.
    if (use.foe[Bat::kFightingLevel] < 50) return use.result(MoveLine::kStaffGrazes);
    use.result(MoveLine::kLeapsFromStaff);
    use.stun(use.self, 2);
}

void rollingThunder(MoveUse& use) {
    const int surplus = Magic::TestSelectedSkillLevel(use.self, Bat::kForceSlot, SkillId::kUniversalForce, 0) - 90;
    // The roll gives 21 up to 20 plus a third of the surplus. Strength 120 leaves 30, so the power
    // is 21 to 30, and the hit buff is a hundred times that.
    const int power = platform::randomBelow(surplus / 3) + 21;
    if (use.grantMirroredOrRefuse({buff(BfType::kAttackUp, power, 10, MoveLine::kRollingThunderEnds),
                                   buff(BfType::kHitUp, 100LL * power, 10)})) {
        use.open(MoveLine::kRollingThunder);
    }
}

void redLotusRises(MoveUse& use) {
    const bool devout = use.me[Bat::kKnowledgeSkill] == SkillId::kRedLotusDoctrine;
    // What rises is the limit on HP, not the HP itself. A limit of 4000 with strength 150 and a
    // doctrine level of 100 becomes 4000 + 150 + 200 = 4350, and it stops at the maximum. Without
    // the doctrine as the chosen knowledge skill, the last part is 0.
    const int healed = sum(use.me[Bat::kHpLimit], use.strength(SkillId::kUniversalForce),
                           devout ? 2LL * use.me[Bat::kKnowledgeLevel] : 0);
    use.battle.buff_remove_negative(use.self);
    use.battle.stack_fighterdate_set(use.self, Bat::kHpLimit, std::min(healed, use.me[Bat::kHpMax]));
    use.cooldown(0, 6);
    use.open(MoveLine::kRedLotus);
}

}  // namespace

std::vector<MoveRule> moves::redLotus() {
    using namespace SkillId;
    return {
        {MoveId::kMeteorThrow, meteorThrow, {{kUniversalForce, 120}, {kWildWindStaff, 120}}},
        {MoveId::kRollingThunder, rollingThunder, {{kUniversalForce, 90}}},
        {MoveId::kRedLotus, redLotusRises, {{kUniversalForce, 120}}},
    };
}

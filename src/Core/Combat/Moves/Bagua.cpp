// 八卦门: blade and palm together.
#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"

using namespace combat;

namespace {

// The move picks one of two palms and uses it twice, first to set the level demanded and then to
// size the buffs. Nothing is granted or narrated until every check has passed.
void palmBlade(MoveUse& use) {
    if (!use.has(SkillId::kPrimalForce)) return use.refuse(Magic::WordsNeedSelect(SkillId::kPrimalForce));
    // With the Bagua Palm not selected in the fist slot, the Eight Formation Palm is assumed and
    // the bar rises from 105 to 135. A user who has selected neither palm is therefore measured
    // against the formation palm.
    const bool formation = !use.battle.is_selected_skill(use.self, SkillId::kBaguaPalm, Bat::kFistSlot);
    const int palm = formation ? SkillId::kEightFormationPalm : SkillId::kBaguaPalm;
    const int level = formation ? 135 : 105;
    if (!use.require({{palm, level}, {SkillId::kPrimalForce, level}})) return;

    // Strength 150 leaves a surplus of 60. The plain palm then gives aim 6 + 5 = 11 and attack 30
    // + 10 = 40, the formation palm aim 6 + 12 = 18 and attack 60 + 10 = 70. Aim is multiplied by
    // 100 when it becomes the hit buff.
    const int surplus = use.strength(palm) - 90;
    const int aim = surplus / 10 + (formation ? 12 : 5);
    const int attack = (formation ? surplus : surplus / 2) + 10;
    if (!use.grantOrRefuse(
            {buff(BfType::kHitUp, 100 * aim, 10, MoveLine::kPalmBladeEnds), buff(BfType::kAttackUp, attack, 10)}))
        return;
    use.afflict(buff(BfType::kOpenWounds, 0.3F, 10));
    use.open(MoveLine::kPalmBlade);
}

void trigramBlades(MoveUse& use) {
    use.announce(MoveLine::kBladeAndPalm);
    // One roll decides whether blade or palm strikes the first three blows. The other follows with
    // a fourth only if those three did some damage between them.
    const bool bladeLeads = roll(51);
    const auto strike = [&use](bool blade) {
        return blade ? use.battle.PhyAttack() : use.strikeWith(AttackRows::kBaguaPalm.draw());
    };
    int total = 0;
    for (int blow = 0; blow < 3; ++blow) total = sum(total, strike(bladeLeads));
    if (total > 0) total = sum(total, strike(!bladeLeads));
    use.endSeries(WeaponType::kBlade, total, SkillId::kBaguaBlade);
    use.cooldown(0, 6);
}

/// Strikes until enough blows have landed or the force runs out; each miss steadies the aim.
void formationBlades(MoveUse& use) {
    constexpr int kForcePerBlow = 200;
    constexpr float kFactor = 1.1F;
    use.announce(MoveLine::kBladeAndPalm);
    const int hitsWanted = use.battle.opponentId == NpcId::kVillain ? 2 : 4;
    // The move's own cost is set aside before the rest is split into blows. With 2000 force and a
    // cost of 400, 1600 / 200 allows 8 attempts, under the ceiling of 12 for four hits. Too little
    // force means no blows at all, yet the stun and cooldown still follow.
    const int attempts = std::min((use.force(use.self) - Magic::MAGIC_COST[use.id]) / kForcePerBlow, 3 * hitsWanted);
    use.grant({buff(BfType::kHitUp, 0, 1)});
    // A reference to the buff itself, so that what a miss adds in the loop is there for the next
    // blow.
    BuffUnit& aim = *use.battle.buff_has_valid(use.self, BfType::kHitUp);
    const int formerAim = saturate(aim.value);

    int total = 0;
    for (int attempt = 0, hits = 0; attempt < attempts && hits < hitsWanted; ++attempt) {
        // The count is of hits, not attempts. When four are wanted, the palm goes on until two
        // blows have landed, and the blade strikes for the other two.
        const int damage = hits < hitsWanted / 2 ? use.strikeWith(AttackRows::kFormationPalm.draw(), kFactor)
                                                 : use.battle.PhyAttack(false, true, kFactor);
        if (damage > 0) {
            ++hits;
        } else {
            aim.value += 50;
        }
        total = sum(total, damage);
        use.battle.CostFP(use.self, kForcePerBlow);
    }
    if (formerAim >= 1) aim.value = static_cast<float>(formerAim);
    use.endSeries(WeaponType::kBlade, total, SkillId::kBaguaBlade);
    use.stun(use.self, 2);
    use.cooldown(0, 8);
}

}  // namespace

std::vector<MoveRule> moves::bagua() {
    using namespace SkillId;
    return {
        {MoveId::kPalmBlade, palmBlade},
        {MoveId::kTrigramBlades, trigramBlades, {{kBaguaBlade, 105}, {kPrimalForce, 105}, {kBaguaPalm, 1}}},
        {MoveId::kFormationBlades,
         formationBlades,
         {{kBaguaBlade, 135}, {kPrimalForce, 105}, {kEightFormationPalm, 105}}},
    };
}

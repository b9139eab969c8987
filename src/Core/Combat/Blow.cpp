// One physical blow, from the choice of moves to the wound it leaves.
#include <algorithm>
#include <cmath>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/AttackRows.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Player/HeroSlots.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"

using namespace combat;
using platform::randomBelow;

namespace {

constexpr int kPlainDodgeGroup = 37;

/// A skill whose blows leave a share of their damage behind as poison.
struct PoisonStrike {
    int skill;
    AttackRows::Run rows;
    float shareAtLevelCap;
    // Bounds the share for a level past the cap; where it equals shareAtLevelCap, such a level
    // adds nothing.
    float largestShare;
};

constexpr PoisonStrike kPoisonStrikes[] = {
    {SkillId::kSpiderHand, AttackRows::kSpiderHand, 0.4F, 0.5F},
    {SkillId::kScarletPalm, AttackRows::kScarletPalm, 0.25F, 0.25F},
    {SkillId::kSoulBreakerWhip, AttackRows::kSoulBreakerWhip, 0.35F, 0.35F},
};

/// The chance, in per cent, that `mine` prevails in a contest with `theirs`.
int odds(std::int64_t mine, std::int64_t theirs) {
    return quotient(mine * 100, mine + theirs);
}

// Lives for a single blow: strike() must run first, since landed() and linger() read what it
// leaves. It works on the fighters by reference, so the chosen move and gemsActive outlast it,
// while losses and lines are recorded in the battle for onceGetBattleLog() to apply.
class Blow {
public:
    Blow(Battle& battle, bool forced)
        : m_battle(battle),
          m_side(battle.actingSide),
          m_target(Battle::other(m_side)),
          m_me(battle.fighters[m_side]),
          m_foe(battle.fighters[m_target]),
          m_trick(forced ? battle.trick : Battle::Trick{.move = -1}) {}

    /// Records the blow and returns its damage.
    int strike(float factor) {
        m_battle.pending.bodyPart = randomBelow(VeskData::GetHitPointNameCount());
        // This also chooses the moves, so nothing that reads attack.numbers may come before it.
        m_landed = reachesTarget();
        m_battle.currentUnit.hit = m_landed ? _StepUnit::Hit::kLanded : _StepUnit::Hit::kMissed;
        if (!m_landed) return 0;

        const int attack = weakenedBy(m_target, Socket::kWeaken, m_battle.CalcAttack(m_side));
        m_wound = m_me.attack.numbers.wound;
        m_damage = throughArmour(swing(attack));
        rollPowerAndToughness();
        m_damage = sum(m_damage, bloodSealDamage());
        // Thrown pieces had their set bonus in swing(); adding it here as well would count it
        // twice.
        if (m_me.attack.thrownDamage < 1) m_damage = withSetBonus(m_damage);
        keepWithinBounds(attack);
        // The critical comes after the bounds, so it can lift a blow above the cap.
        rollCritical();
        m_damage = std::max(scaled(m_damage, factor), 0);
        record();
        return m_damage;
    }

    /// What a blow that has landed leaves behind.
    void linger() {
        if (m_skills[m_side].weapon == ItemId::kSelfMadeWeapon && m_me.gemsActive &&
            roll(saturate(m_battle.gemValue(m_side, Socket::kStun) * 100))) {
            m_battle.buff_add(m_target, {.kind = BfType::kStunned, .duration = 2});
        }
        for (const PoisonStrike& strike : kPoisonStrikes) {
            if (strike.skill == m_skills[m_side].skill && strike.rows.contains(move())) poison(strike);
        }
    }

    bool landed() const { return m_landed; }

private:
    int move() const { return m_me.attack.row; }
    bool isArmed(int side) const { return m_skills[side].weapon != 0; }

    // A share of 0.2 turns 100 into 80. Unlike weakenedBy(), this does not ask for gemsActive.
    int lessGem(int side, Socket socket, int value) const {
        const float share = m_battle.gemValue(side, socket);
        return share > 0 ? scaled(value, 1 - share) : value;
    }
    int weakenedBy(int side, Socket socket, int value) const {
        return m_battle.fighters[side].gemsActive ? lessGem(side, socket, value) : value;
    }
    int withSetBonus(int damage) const {
        return sum(damage,
                   SuitExt::get_suit_skill(m_side, SuitAttriType::kExtraDamage, m_skills[m_side].skill, damage));
    }

    /// A forced weapon picks the move and aims it; the real one deals the damage.
    bool reachesTarget() {
        const int realWeapon = m_me[Bat::kWeapon];
        if (m_trick.weapon >= 0) m_me[Bat::kWeapon] = m_trick.weapon;
        chooseMoves();
        m_battle.b(LineKind::kAttack, move());
        // Both tests run before the real weapon is put back, and deflection is rolled only for a
        // blow that was not evaded.
        const bool reaches = !isEvaded() && !isDeflected();
        m_me[Bat::kWeapon] = realWeapon;
        return reaches;
    }

    void chooseMoves() {
        // The target picks as well: its skill level feeds throughArmour() and its weapon decides
        // the parry line.
        for (const int side : {Battle::kHero, Battle::kOpponent}) {
            m_skills[side] = m_battle.RandSkillAttackOnce(side, m_battle.fighters[side][Bat::kWeapon]);
            m_battle.ib(side, m_skills[side].skill, m_skills[side].level);
        }
        // Row and numbers change together, as later steps read both; the skill stays the one
        // picked above.
        if (m_trick.move >= 0) {
            m_me.attack.row = m_trick.move;
            m_me.attack.numbers = Skill::a[m_trick.move];
        }
        m_battle.lastAttackMove = move();
    }

    // A hit of 100 against a defence of 600 gives 100 / 400 = 0.25, whose root makes 50 per cent.
    // The result is kept between 30 for the hero, or 5 for the opponent, and 95. A hit of 0 or
    // less skips the root and gets the lower bound.
    int hitChance(int defence) const {
        const int lowest = m_side == Battle::kHero ? 30 : 5;
        const int hit = sum(std::clamp(m_me.attack.numbers.hit * 50, -2000, 2000), m_battle.CalcPanelHit(m_side));
        if (hit <= 0) return lowest;
        const float ratio = static_cast<float>(hit) / static_cast<float>(sum(hit, defence / 2));
        return std::clamp(saturate(std::sqrt(ratio) * 100), lowest, 95);
    }

    bool isEvaded() {
        // A dizzy target is hit before dodge or parry is looked at.
        if (m_battle.triggeredBuff(m_target, BfType::kDizzy, m_battle.calcAttriDeXuan(m_target))) return false;
        int dodge = m_battle.CalcPanelAvoid(m_target);
        int parry = sum(m_foe.attack.numbers.parry * 50, m_battle.CalcPanelParry(m_target));
        // Unlike the other gems this one does not wait for a hit, but on the interest its owner has at the bank.
        if (m_me.heroValues[Puren::kBankInterest] != 0) {
            dodge = lessGem(m_side, Socket::kHamper, dodge);
            parry = lessGem(m_side, Socket::kHamper, parry);
        }
        const int defence = sum(dodge, parry);
        if (roll(hitChance(defence))) return false;

        // The draw splits the misses by share: with dodge 300 and parry 100, results from 301 to
        // 399 tell of a parry, about one in four.
        m_battle.d(LineKind::kAttack, randomBelow(defence) > dodge ? parryLine() : dodgeLine());
        return true;
    }

    int parryLine() const { return isArmed(m_target) ? AttackRows::kArmedParries.draw() : AttackRows::kBareParry; }

    int dodgeLine() {
        const int skill = m_foe[Bat::kDodgeSkill];
        if (skill != Bat::kNoSkill) return m_battle.ib(m_target, skill, m_foe[Bat::kDodgeLevel]);
        const MoveGroup& plain = Skill::e[kPlainDodgeGroup];
        return plain.first + randomBelow(plain.count);
    }

    bool isDeflected() {
        // The buff sits on the attacker, and the blow then counts as a miss told by the buff's own
        // row.
        const BuffUnit* deflection = m_battle.triggeredBuff(m_side, BfType::kDeflected);
        if (deflection) m_battle.d(LineKind::kSpecialMove, deflection->triggerRow);
        return deflection != nullptr;
    }

    /// The damage before armour; it spends the pieces thrown and the force put in.
    int swing(int attack) {
        int damage = sum(attack, m_me.attack.numbers.damage);
        if (m_me.attack.thrownDamage > 0) {
            damage = sum(damage, withSetBonus(m_me.attack.thrownDamage));
            m_battle.consumeEquipWithType(m_side, Bat::kWeaponSlot, m_me.attack.piecesThrown);
        }
        if (const int force = m_battle.getFPMP(m_side, Bat::kFp); force >= 1) {
            // With 30 force left and a boost of 50, 30 is spent; it adds 30 bare-handed but 15
            // with a weapon.
            const int used = std::min(force, m_me[Bat::kForceBoost]);
            m_battle.CostFP(m_side, used);
            damage = sum(damage, isArmed(m_side) ? used / 2 : used);
        }
        // Bare hands switch the gems off and an armed blow with damage switches them on; an armed
        // blow without damage leaves the flag as it was. throughArmour() already sees the new
        // value.
        if (damage > 0 || !isArmed(m_side)) m_me.gemsActive = isArmed(m_side);
        return sum(damage, m_trick.damage);
    }

    /// Armour stops seven tenths of a blow that has no armour break, and nothing of any other.
    int throughArmour(int damage) const {
        const int defence = weakenedBy(m_side, Socket::kPierce, m_battle.CalcDefenseB(m_target));
        const std::int64_t absorbed = std::int64_t{m_skills[m_target].level} * m_foe.attack.numbers.absorb;
        const double left = std::max(sum(damage, -absorbed), 0);
        // Only the sign of the defence counts. With 300 damage, level 10 and absorb 5, 250 is
        // left; if stopped, 75 of it gets through.
        const bool stopped = defence > 0 && m_battle.CalcSunder(m_side) <= 0;
        return saturate(left * 0.3 + (stopped ? 0 : left * 0.7));
    }

    void rollPowerAndToughness() {
        if (roll(m_me.attack.numbers.strength + 10 + m_trick.powerChance)) {
            m_damage = sum(m_damage, randomBelow(m_battle.getForce(m_side)));
            if (!isArmed(m_side)) m_wound = m_damage;
        }
        if (roll(odds(m_battle.getAptitude(m_target), m_battle.getAptitude(m_side)))) {
            // 100 becomes 67, and the wound is raised to at least that much.
            m_damage -= m_damage / 3;
            m_wound = std::max(m_wound, m_damage);
        }
        const int agility = m_battle.getAgility(m_target);
        // Tested last, so a nimble target escapes the wound whatever the two rolls above made of
        // it.
        if (roll(odds(agility, m_battle.getAgility(m_side)))) m_wound = 0;
    }

    int bloodSealDamage() const {
        if (!AttackRows::kBloodSeals.contains(move())) return 0;
        const double myHp = m_battle.getHp(m_side);
        const double foeHp = m_battle.getHp(m_target);
        // Indexed by the move's place in kBloodSeals, so the order is that of the rows. An entry
        // can be negative, as the second is when the foe has less HP, and then counts as 0; the
        // upper bound lets a seal at most double the damage.
        const double extras[] = {
            m_foe[Bat::kHpMax] * 0.03,
            (foeHp - myHp) * 0.3,
            foeHp * 0.2,
            m_battle.getHp(m_target, Bat::kHpMax) * 0.05,
            m_damage * 0.3,
            myHp * 0.3,
            (m_battle.getHp(m_side, Bat::kHpMax) - myHp) * 0.3,
        };
        return std::clamp(saturate(extras[move() - AttackRows::kBloodSeals.first]), 0, m_damage);
    }

    void keepWithinBounds(int attack) {
        const int least = attack / 3;
        // With an attack of 300, damage of 100 or less becomes 100 to 199.
        if (m_damage <= least) m_damage = least + randomBelow(least);
        if (!AttackRows::kCrossSword.contains(move()) || m_battle.triggeredBuff(m_side, BfType::kUncapped)) return;
        // A weapon skill of 100 gives a cap of 300, and a blow cut by it ends at 300 to 349. Skill
        // beyond 260 does not raise the cap.
        const int cap = std::min(m_me[Bat::kWeaponSkill], 260) + 200;
        if (cap + randomBelow(50) < m_damage) m_damage = cap + randomBelow(50);
    }

    void rollCritical() {
        const std::int64_t resistance = m_battle.calcAttriDeCritP(m_target);
        // The buff goes first and replaces the usual roll when it triggers. Its value multiplies
        // the damage, whereas calcAttriCritR() adds a share to it. The resistance lowers both
        // chances.
        if (const BuffUnit* buff = m_battle.triggeredBuff(m_side, BfType::kCritical, saturate(resistance))) {
            m_damage = scaled(m_damage, buff->value);
        } else if (roll(sum(m_battle.calcAttriCritP(m_side), -resistance), kCertain)) {
            m_damage = sum(m_damage, std::int64_t{m_damage} * m_battle.calcAttriCritR(m_side) / kCertain);
        } else {
            return;
        }
        m_battle.currentUnit.hit = _StepUnit::Hit::kCritical;
    }

    void record() {
        if (const BuffUnit* open = m_battle.triggeredBuff(m_target, BfType::kOpenWounds)) {
            m_wound = sum(m_wound, scaled(m_damage, open->value));
        }
        m_battle.lose(m_target, Bat::kHp, m_damage);
        m_battle.lose(m_target, Bat::kHpLimit, std::min(m_wound, m_damage));
        m_battle.currentUnit.damage = m_damage;
        const int condition = m_battle.conditionLine(m_target, m_foe[Bat::kHpMax], isArmed(m_side));
        // Two line numbers share one row: the condition is scaled by kConditionFactor and the hit
        // description added to it.
        m_battle.d(LineKind::kHitResult, m_battle.getHitDescId(m_side, m_damage) + kConditionFactor * condition);
    }

    void poison(const PoisonStrike& strike) {
        // At half of level_max the spider hand has a share of 0.4 / 2 = 0.2, so 100 damage gives a
        // dose of 20.
        const float share = static_cast<float>(m_skills[m_side].level) * strike.shareAtLevelCap /
                            static_cast<float>(std::max(VeskData::level_max, 1));
        const float dose = std::clamp(share, 0.0F, strike.largestShare) * static_cast<float>(m_damage);
        m_battle.buff_add(m_target, {.kind = BfType::kPoison, .duration = 10000, .triggerRow = MoveLine::kPoisoned1});
        // The new entry starts at 0 and the dose goes to the first running poison, so successive
        // blows add up in one entry. The lookup cannot fail, as a running poison exists by now.
        m_battle.buff_has_valid(m_target, BfType::kPoison)->value += dose;
    }

    Battle& m_battle;
    const int m_side;
    const int m_target;
    Fighter& m_me;
    Fighter& m_foe;
    const Battle::Trick m_trick;
    std::array<Battle::ChosenSkill, 2> m_skills{};
    int m_damage = 0;
    int m_wound = 0;
    bool m_landed = false;
};

}  // namespace

// Lasting effects come after the commit, so they fall on fighters who already bear the loss. With
// `commit` false the record stays pending for the caller to close.
int Battle::PhyAttack(bool forced, bool commit, float factor) {
    Blow blow(*this, forced);
    const int damage = blow.strike(factor);
    if (commit) onceGetBattleLog();
    if (blow.landed()) blow.linger();
    return damage;
}

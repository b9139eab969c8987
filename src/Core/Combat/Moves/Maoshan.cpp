// 茅山派: the spells of thunder, fire and ice, which cost mana.
#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Npc/Incantations.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"

using namespace combat;

namespace {

/// The lines for a hit, from the one that leaves the target the least HP to the one that leaves it the most.
struct HitLines {
    int first;
    int count;
};
constexpr HitLines kThunderHits{MoveLine::kThunderHit1, 7};
constexpr HitLines kFireHits{MoveLine::kFireHit1, 6};
constexpr HitLines kIceHits{MoveLine::kIceHit1, 5};

// The slot of a fighter's hitStreaks in which fire spells are counted. Hits add to it, a miss
// clears it, and HitActMagic acts on it from the third hit.
constexpr int kFireStreak = 0;

// The plain mean of the spell and the Celestial Way, so neglecting either holds the spell back:
// 150 and 90 give 120.
int power(const MoveUse& use, int spell) {
    return (use.strength(spell) + use.strength(SkillId::kCelestialWay)) / 2;
}

float iceMastery(const MoveUse& use) {
    return (use.mastery(SkillId::kIceSpell) + use.mastery(SkillId::kCelestialWay)) / 2;
}

// Full mastery of both ice and the Celestial Way comes to three quarters of the level cap. Ice
// swords and blizzard use this where the lesser ice spells use power().
int greatIcePower(const MoveUse& use) {
    return saturate(0.75F * iceMastery(use) * MoveUse::levelCap());
}

int hitChance(const MoveUse& use, int strength) {
    return Magic::Calc3(use.self, use.target, strength);
}

int rollDamage(const MoveUse& use, int divisor, int strength) {
    return use.withSetBonus(Magic::Calc4(use.self, use.target, divisor, strength));
}

// The product is taken in 64 bits and saturated, so a large boost paid several times over cannot
// wrap round.
void payBoost(MoveUse& use, int times = 1) {
    use.battle.CostMP(use.self, saturate(std::int64_t{times} * use.me[Bat::kManaBoost]));
}

void hit(MoveUse& use, HitLines lines, int damage) {
    use.battle.GetMagicHitDesc(lines.first, lines.count, damage, use.target);
}

void fireHit(MoveUse& use) {
    use.battle.addOnceHitActMagic(use.self, kFireStreak);
}

// Each fire spell leaves through here when it misses, so that only an unbroken run of hits builds
// the streak.
void fireMissed(MoveUse& use, int line) {
    use.result(line);
    use.battle.clearHitActMagic(use.self, kFireStreak);
}

/// The greatest spells leave their caster spent.
void collapse(MoveUse& use) {
    // The spell's name is written over the "~" in the shared line, so this has to come before the
    // line is announced.
    Res::resReplace(TextTable::kSpecialMoves, MoveLine::kCasterSpent, "~", Magic::MAGIC_NAME[use.id], "", "");
    use.battle.d(LineKind::kNone, -1);
    use.announce(MoveLine::kCasterSpent);
    use.stun(use.self, 2);
    use.cooldown(0, 20);
    use.endNarration();
}

/// A spell that a target with more force may throw back when it misses.
struct Bolt {
    int spell;
    int divisor;  ///< Of the caster's mana and skill: the smaller, the harder it hits.
    int openingLine;
    int reflectedLine;
    int forcePerPercent;   ///< The target's lead in force that gives it one per cent to throw the bolt back.
    int reflectedDivisor;  ///< Of the damage, when it does.
};

constexpr Bolt kFlashBolt{SkillId::kThunderSpell, 10, MoveLine::kFlashBolt, MoveLine::kFlashBoltReturns, 100, 3};
constexpr Bolt kThunderBolt{SkillId::kThunderSpell, 8, MoveLine::kThunderBolt, MoveLine::kThunderBoltReturns, 100, 4};
constexpr Bolt kPalmThunder{SkillId::kThunderSpell, 6, MoveLine::kPalmThunder, MoveLine::kPalmThunderReturns, 20, 5};
constexpr Bolt kIceBolt{SkillId::kIceSpell, 12, MoveLine::kIceBolt, MoveLine::kIceBoltReturns, 20, 5};
constexpr Bolt kMistDart{SkillId::kIceSpell, 8, MoveLine::kMistDart, MoveLine::kMistDartReturns, 20, 5};

/// Answers whether the bolt has hit.
bool hurl(MoveUse& use, const Bolt& bolt) {
    const bool isIce = bolt.spell == SkillId::kIceSpell;
    const HitLines lines = isIce ? kIceHits : kThunderHits;
    const int strength = power(use, bolt.spell);
    // The damage is rolled before the boost is paid because Calc4 reads the caster's present mana;
    // paying first would weaken the bolt.
    const int damage = rollDamage(use, bolt.divisor, strength);
    payBoost(use);
    use.open(bolt.openingLine);
    if (roll(hitChance(use, strength))) {
        hit(use, lines, damage);
        return true;
    }
    // The lead is negative when the target has more force, and the sign is turned to make a
    // percentage. A target 1000 ahead returns the flash bolt 10 times in a hundred and palm
    // thunder 50 times; 90 is the ceiling. A caster who is ahead gets a chance of zero or less.
    if (roll(std::min(-(use.storedForceLead() / bolt.forcePerPercent), 90))) {
        // The caster is hit by a fraction of the damage already rolled: 600 from a flash bolt
        // comes back as 200.
        use.battle.GetMagicHitDesc(lines.first, lines.count, damage / bolt.reflectedDivisor, use.self);
        use.result(bolt.reflectedLine);
    } else if (isIce) {
        use.result(MoveLine::kIceMisses);
    } else {
        use.battle.d(LineKind::kAttack, kSidestepLine);
    }
    return false;
}

// ---- Thunder

void flashBolt(MoveUse& use) {
    hurl(use, kFlashBolt);
}

void thunderBolt(MoveUse& use) {
    hurl(use, kThunderBolt);
    use.cooldown(0, 4);
}

void palmThunder(MoveUse& use) {
    // Set before the bolt is thrown, because a miss returns early and must still start the
    // cooldown.
    use.cooldown(0, 8);
    if (!hurl(use, kPalmThunder)) return;
    // Half the power is taken from the target's attack for 6 turns, so a power of 120 takes 60.
    use.afflict(buff(BfType::kAttackDown, 0.5 * power(use, SkillId::kThunderSpell), 6));
    use.result(MoveLine::kDazed);
}

/// Throws bolts for as long as a reserve of mana is left.
void chainLightning(MoveUse& use) {
    constexpr int kReserve = 1300;
    // The spell's own cost is left out of the mana that can be turned into bolts.
    const int mana = use.battle.getFPMP(use.self, Bat::kMp) - Magic::MAGIC_COST[use.id];
    if (mana < kReserve) return use.refuse("你的法力不足");
    use.announce(MoveLine::kChainLightning);
    // All bolts cost and hurt the same, fixed by the mana at the start. With 7000 left after the
    // cost, a bolt takes 1000 and does 333 before the set bonus. Six are thrown, at 7000 down to
    // 2000, and the 1000 then left is under the reserve.
    const int boltCost = std::clamp((mana - 1000) / 6, 300, 9000);
    const int damage = use.withSetBonus(boltCost / 3);
    for (int left = mana; left >= kReserve && use.hp(use.target) > 0; left -= boltCost) {
        use.battle.CostMP(use.self, boltCost);
        // A target with no force left cannot divert a bolt. Otherwise half of them drain twice the
        // damage from its force and leave its HP alone.
        if (use.force(use.target) < 1 || roll(50)) {
            hit(use, {MoveLine::kLightningStrikes, 1}, damage);
        } else {
            use.battle.CostFP(use.target, 2 * damage);
            use.result(MoveLine::kLightningDiverted);
        }
        use.announce(MoveLine::kLightningBolt);
    }
    // Whatever stopped the bolts, the caster is stunned and the long cooldown begins; only the
    // refusal for lack of mana escapes it.
    collapse(use);
}

// ---- Fire

void fireBolt(MoveUse& use) {
    const int strength = power(use, SkillId::kFireSpell);
    const int damage = rollDamage(use, 11, strength);
    payBoost(use);
    use.open(MoveLine::kFireBolt);
    if (!roll(hitChance(use, strength))) return fireMissed(use, MoveLine::kFireMisses);
    hit(use, kFireHits, damage);
    // A lucky hit also leaves a burn worth a tenth of the damage for 8 turns, so a hit of 500
    // burns for 50.
    if (roll(10)) {
        BuffUnit burn = buff(BfType::kBleeding, damage / 10, 8);
        burn.triggerRow = MoveLine::kBurning;
        use.afflict(burn);
        use.battle.c(LineKind::kSpecialMove, MoveLine::kFlames);
    }
    fireHit(use);
}

/// Burns what the target wears, and its skin where it wears too little.
void trueFire(MoveUse& use) {
    payBoost(use);
    use.open(MoveLine::kTrueFire);
    use.cooldown(0, 8);
    // The finished chance is halved, after Calc3 has applied its limits, so an ordinary target is
    // caught at most 45 times in a hundred and a deflected one 50.
    if (!roll(hitChance(use, power(use, SkillId::kFireSpell)) / 2)) return fireMissed(use, MoveLine::kRollsFromFire);
    // Each piece of equipment burned away spares the skin 100 damage. A target wearing two pieces
    // takes 300 before the set bonus, and one wearing five takes none.
    int bare = 5;
    for (int slot = 0; slot < Bat::kEquipmentSlots; ++slot) {
        if (use.foe[Bat::equipment(slot)] == 0) continue;
        use.battle.stack_fighterdate_set(use.target, Bat::equipment(slot), Bat::kItemKnockedAway);
        --bare;
    }
    if (bare > 0) use.damage(use.withSetBonus(bare * 100));
    use.result(MoveLine::kTrueFireBurns);
    fireHit(use);
}

// The boost is paid and the charge started here, but no damage is done. The spell itself comes
// later through AmassMagic, which calls the matching release.
void beginCharge(MoveUse& use, int boosts, int line) {
    payBoost(use, boosts);
    use.open(line);
    use.battle.setAmassMagic(use.self, use.id, 0);
}

void fireball(MoveUse& use) {
    beginCharge(use, 1, MoveLine::kFireballCharges);
}

void firestorm(MoveUse& use) {
    beginCharge(use, 3, MoveLine::kFirestormCharges);
}

void releaseFireball(MoveUse& use) {
    const int strength = power(use, SkillId::kFireSpell);
    const int damage = rollDamage(use, 7, strength);
    use.open(MoveLine::kFireball);
    // A miss returns at this point, so the charge is cleared and the cooldown set only on a hit.
    // No boost is paid here, since beginCharge has taken it.
    if (!roll(hitChance(use, strength))) return fireMissed(use, MoveLine::kFireMisses);
    hit(use, kFireHits, damage);
    fireHit(use);
    use.me.charge = {};
    use.cooldown(0, 4);
}

void releaseFirestorm(MoveUse& use) {
    const int strength = power(use, SkillId::kFireSpell);
    // Half the target's maximum HP, up to 10000, is added to the ordinary roll. A maximum of 12000
    // adds 6000, and anything from 20000 upward adds the full 10000.
    const int storm = std::min(use.battle.getHp(use.target, Bat::kHpMax) / 2, 10000);
    const int damage = use.withSetBonus(sum(storm, Magic::Calc4(use.self, use.target, 11, strength)));
    const bool engulfed = roll(hitChance(use, strength));
    use.open(MoveLine::kFirestorm);
    // The target loses force either way, and more when it resists: 1000 against 800. This must
    // stand before the early return for a miss.
    use.battle.CostFP(use.target, engulfed ? 800 : 1000);
    if (!engulfed) return fireMissed(use, MoveLine::kFirestormResisted);
    hit(use, {MoveLine::kEngulfed, 1}, damage);
    fireHit(use);
    use.me.charge = {};
    use.commit();
    collapse(use);
}

// ---- Ice

void iceBolt(MoveUse& use) {
    // The second roll is made only if the bolt has hit, so a miss or a returned bolt never stuns
    // the target.
    if (hurl(use, kIceBolt) && roll(20)) use.stun(use.target, 4);
}

void mistDart(MoveUse& use) {
    hurl(use, kMistDart);
    use.cooldown(0, 4);
}

/// Sword after sword, until the target breaks out or falls.
void iceSwords(MoveUse& use) {
    // Rolled once, so every sword of the volley does the same damage.
    const int damage = rollDamage(use, 8, greatIcePower(use));
    // The chance goes 100, 90, 80, 70 and then stays at 70, so the volley has no fixed length. It
    // ends with a failed roll or with the target's HP.
    for (int chance = 100; use.hp(use.target) > 0; chance = std::max(chance - 10, 70)) {
        if (!roll(chance)) {
            use.result(MoveLine::kBreaksOutOfIce);
            use.commit();
            break;
        }
        hit(use, kIceHits, damage);
        // The chance is 100 for the first sword only, which is how the opening line is told from
        // the lines that follow.
        use.announce(chance == 100 ? MoveLine::kIceSwords : MoveLine::kMoreIceSwords);
    }
    collapse(use);
}

void blizzard(MoveUse& use) {
    use.open(MoveLine::kBlizzard);
    use.cooldown(0, 8);
    if (!roll(hitChance(use, greatIcePower(use)) / 2)) return use.result(MoveLine::kBlizzardFades);
    use.result(MoveLine::kFrozenStiff);
    // Mastery sets the length of the stun: 8 turns at none, 12 at a half and 16 at full.
    use.stun(use.target, saturate(8 * iceMastery(use) + 8));
}

}  // namespace

// An empty answer means that nothing stands in the way, either because the spell's bit is set
// among the runes learned or because the spell needs no teaching. Otherwise the answer is the text
// that tells the player whom or what to learn from.
std::string moves::untaughtSpell(int id) {
    const int learned = Player::si()->lasting_tasks[Lasting::kRunesLearned];
    const auto fromFounder = [&](int chant, int founder) -> std::string {
        if ((learned & chant) != 0) return {};
        return Magic::MAGIC_NAME[id] + "需请教茅山祖师" + NPC::NPC_names[founder] + "后方可习得。";
    };
    const auto fromRune = [&](int rune) -> std::string {
        if ((learned & Items::item_attribs[rune].runeMask()) != 0) return {};
        return Magic::MAGIC_NAME[id] + "需习的" + Items::item_names[rune] + "咒的画法方可使用。";
    };
    switch (id) {
        case MoveId::kChainLightning: return fromFounder(Incantation::kThunder, NpcId::kMaoShuai);
        case MoveId::kIceSwords: return fromFounder(Incantation::kIce, NpcId::kMaoGu);
        case MoveId::kFirestorm: return fromFounder(Incantation::kFire, NpcId::kMaoYing);
        case MoveId::kPalmThunder: return fromRune(ItemId::kThunderRune);
        case MoveId::kTrueFire: return fromRune(ItemId::kFireRune);
        case MoveId::kBlizzard: return fromRune(ItemId::kIceRune);
        default: return {};
    }
}

int Magic::Calc3(int caster, int target, int strength) {
    Battle& battle = *Battle::sBattle;
    // A deflected target skips the whole contest and its limits, so the spell gets the full 100.
    if (battle.buff_has_valid(target, BfType::kDeflected)) return 100;
    const Fighter& me = battle.fighters[caster];
    const Fighter& foe = battle.fighters[target];
    const auto poise = [](const Fighter& fighter) {
        return std::int64_t{fighter[Bat::kAgility]} + Battle::CalcExpLevel(fighter[Bat::kExperience] / 100);
    };
    // Between fighters of equal poise, strength 15 against a target of level 30 gives 30 + 20 =
    // 50. Each point of strength counts double, and each level of the target takes one away.
    const int chance = sum(poise(me) - poise(foe), 2LL * strength, 50 - foe[Bat::kFightingLevel]);
    // Even a hopeless spell keeps a chance of 15. The ceiling is 80, or 90 when the caster's
    // fighting level is the higher.
    return std::clamp(chance, 15, me[Bat::kFightingLevel] > foe[Bat::kFightingLevel] ? 90 : 80);
}

int Magic::Calc4(int caster, int target, int divisor, int strength) {
    const Battle& battle = *Battle::sBattle;
    const Fighter& me = battle.fighters[caster];
    const std::int64_t defence = battle.CalcDefenseB(target);
    const std::int64_t contest = battle.CalcAttack(caster) + defence;
    const std::int64_t stopped = contest < 1 ? 0 : defence / contest;
    // The divisor applies to mana and strength but not to the boost. With 1000 mana, boost 50 and
    // strength 100, a divisor of 10 gives 100 + 50 + 100 = 250, and a divisor of 5 gives 450.
    const int full = sum(quotient(me[Bat::kMp], divisor), me[Bat::kManaBoost], quotient(10LL * strength, divisor));
    const int half = std::max(saturate(full * (1 - stopped)) / 2, 0);
    const int damage = half + platform::randomBelow(half);
    // Anything under 10 is replaced by a fresh roll from 10 to 19, so a spell that hits is never
    // worth nothing.
    return damage >= 10 ? damage : 10 + platform::randomBelow(10);
}

void Magic::AmassMagic(int side, int id, int turns) {
    // Nothing is released while the count of turns is 1 or less. After that the charged spell gets
    // a MoveUse of its own, built for the side that cast it.
    if (turns <= 1) return;
    MoveUse use(*Battle::sBattle, side, id);
    if (id == MoveId::kFireball) releaseFireball(use);
    if (id == MoveId::kFirestorm) releaseFirestorm(use);
}

void Magic::HitActMagic(int side, int streak) {
    Battle& battle = *Battle::sBattle;
    // The streak number is compared before it is used as an index. From the third hit in a row the
    // opponent takes 100 from the flames, and the count is cleared so that the next flames need
    // three more.
    if (streak != kFireStreak || battle.fighters[side].hitStreaks[streak] < 3) return;
    battle.onceGetBattleLog();
    battle.GetMagicHitDesc(MoveLine::kFlames, 1, 100, Battle::other(side));
    battle.clearHitActMagic(side, streak);
}

std::vector<MoveRule> moves::maoshan() {
    using namespace SkillId;
    // Fireball and firestorm are listed with the functions that begin their charge; their releases
    // are reached only through AmassMagic.
    return {
        {MoveId::kFlashBolt, flashBolt, {{kThunderSpell, 37}}},
        {MoveId::kThunderBolt, thunderBolt, {{kThunderSpell, 37}}},
        {MoveId::kPalmThunder, palmThunder, {{kThunderSpell, 120}, {kGuyiForce, 135}}},
        {MoveId::kChainLightning, chainLightning, {{kThunderSpell, 180}}},
        {MoveId::kFireBolt, fireBolt, {{kFireSpell, 52}}},
        {MoveId::kFireball, fireball, {{kFireSpell, 80}}},
        {MoveId::kTrueFire, trueFire, {{kFireSpell, 120}, {kGuyiForce, 170}}},
        {MoveId::kFirestorm, firestorm, {{kFireSpell, 200}}},
        {MoveId::kIceBolt, iceBolt, {{kIceSpell, 45}}},
        {MoveId::kMistDart, mistDart, {{kIceSpell, 90}}},
        {MoveId::kIceSwords, iceSwords, {{kIceSpell, 150}}},
        {MoveId::kBlizzard, blizzard, {{kIceSpell, 150}}},
    };
}

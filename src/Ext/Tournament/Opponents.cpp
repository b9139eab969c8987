/*
 * Builds the opponents of the tournament ring and of other scenes, and passes the result of their
 * fights on. Both generators clear the shared `npc_attr` and `npc_item`, fill in the attributes,
 * then deal out skills with a weapon, and finally clothes. A positive level builds an opponent
 * from formulas, while zero or a negative one copies a share of the hero. `isLuren` remembers
 * which generator ran last, and the name and the end of the battle depend on it.
 */
#include <algorithm>
#include <cmath>

#include "Core/Combat/Battle.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Saturate.h"
#include "Ext/Tournament/Wulin.h"
#include "Platform/Device/Random.h"

using platform::chance;
using platform::randomBelow;

namespace {

constexpr int kYoungestAge = 40;
/// From this level on an opponent's values grow faster.
constexpr int kMasterLevel = 200;

// Draws twice: a first draw that reaches the last index picks the last entry, otherwise a second
// draw, capped at that index, decides. While `randclsmax` does not exceed the last index, neither
// draw can reach the no-sect entry.
int rollSect() {
    constexpr int kLast = VeskData::RandClassList.size() - 1;
    const int choices = DataSync::online_getInt("randclsmax", 0);
    // The last entry, which is no sect, gets a draw of its own first.
    if (randomBelow(choices) >= kLast) return VeskData::RandClassList.back();
    return VeskData::RandClassList.at(std::min(randomBelow(choices), kLast));
}

// Wipes what the previous opponent left and returns the shared row itself, so writing through the
// reference changes `npc_attr`. A negative sect asks for a random one.
NPCATTRIB& startAfresh(int sect) {
    Wulin::npc_item = {};
    return Wulin::npc_attr = {.class_id = sect >= 0 ? sect : rollSect()};
}

int rollAge(int level) {
    // Level 100 adds something below 40 years to the youngest age.
    return saturate(kYoungestAge + 0.4 * randomBelow(level));
}

/// The higher his level, the likelier he is to steal life.
int rollLifeSteal(int level, double exponent, int leastChance) {
    // With an exponent of 0.7, level 100 gives a chance of about 25 in 100, while level 10 gives
    // about 5 and is raised to the least chance. What he steals is his level, or 0 if the roll
    // fails.
    return chance(std::clamp(saturate(std::pow(level, exponent)), leastChance, 90)) ? level : 0;
}

void setAttributes(NPCATTRIB& row, int value) {
    row.fp_plus = row.force = row.agility = row.savvy = row.aptitude = value;
}

void setPools(NPCATTRIB& row, int hp, int force) {
    row.hp = row.hp_max = row.hp_full = hp;
    row.fp = row.fp_level = force;
}

void setBonuses(NPCATTRIB& row, int value) {
    row.crit_p = row.crit_r = row.defense = row.sunder = row.parry = row.decrtp = row.dexuan = value;
}

/// Dresses him in what stands at `percent` of each kind's price order; the first place is his weapon's.
void dress(int percent) {
    // The weapon is placed separately when the skills are set, so clothing starts at the second
    // place and leaves the first untouched.
    auto place = Wulin::npc_item.begin() + 1;
    const auto wear = [&](int slot, int kind) { *place++ = {Items::GetWeaponLvprecent(percent, slot, kind), 1}; };
    wear(chance(50) ? WearSlot::kArmour : WearSlot::kBody, ItemKind::kArmour);
    wear(WearSlot::kWaist, ItemKind::kArmour);
    if (percent < 2) return;
    // Each accessory is rolled for on its own: at 120 each has a 60 in 100 chance, and from 200 on
    // both are certain.
    for (const int slot : {WearSlot::kTrinket, WearSlot::kGem})
        if (percent >= 200 || chance(percent / 2)) wear(slot, ItemKind::kAccessory);
}

void buildAtLevel(NPCATTRIB& row, int level) {
    const bool master = level >= kMasterLevel;
    // Squared as a double, because the square of a large level does not fit an int.
    const double squared = static_cast<double>(level) * level;
    // Level 100 gives 3000 + 1000 = 4000, and level 200, on the steeper formula, 16000 + 3000 =
    // 19000.
    const int pool = saturate(master ? squared * 0.4 + 3000 : squared * 0.3 + 1000);
    row.age = rollAge(level);
    row.exp = saturate(std::pow(level, master ? 2.6 : 2.4) + 100000);
    setAttributes(row, level / 2 + 20);
    row.hit = saturate((master ? 1.5 : 1.0) * level + 20);
    row.avoid = saturate(level + 20.0);
    setPools(row, pool, pool);
    row.money = level;
    setBonuses(row, saturate(10.0 * level));
    row.suck = rollLifeSteal(level, 0.7, 10);
    // Reads the sect from the shared row, so it has to follow `startAfresh`.
    Wulin::SetNPCSkillSomeLevel(level, level);
    dress(level);
}

void buildLikeHero(NPCATTRIB& row, int level) {
    const Player& hero = *Player::si();
    // The level is a negated percentage: at -80 a value of 50000 becomes 50000 * -80 / -100 =
    // 40000. Level 0 turns every scaled value into 0.
    const auto scaled = [level](std::int64_t value) { return saturate(static_cast<double>(value) * level / -100); };
    row.age = kYoungestAge;
    row.exp = scaled(hero.exp);
    row.fp_plus = scaled(hero.fp_plus);
    row.force = scaled(hero.GetForce());
    row.agility = scaled(hero.GetAgility());
    row.savvy = scaled(hero.GetSavvy());
    row.aptitude = scaled(hero.GetAptitude());

    // Hit and avoid come from the battle's own formulas, so a battle is set up just to work them
    // out from the hero's data and is deleted again. Both are taken over in full, not scaled.
    const auto battle = Battle::NewIfNeedDeleteBattle(0, 0, true, 1);
    battle->CopyPlayerData();
    row.hit = battle->CalcHit(Battle::kHero);
    row.avoid = battle->CalcAvoid(Battle::kHero);
    Battle::DeleteBattle();

    setPools(row, scaled(hero.GetHPMax()), scaled(hero.fp_level));
    row.money = 1000 + randomBelow(3000);
    setBonuses(row, level / 10);
    // One time in ten he steals life, with the hero's own value divided by 7 to 11.
    row.suck = chance(10) ? hero.suck / (7 + randomBelow(5)) : 0;

    const int skillLevel = scaled(hero.GetPlayerLevel());
    // Turns the scaled level into its share of the highest level, since equipment is picked by
    // percentage and skills by level.
    const int percent = saturate(skillLevel * 100.0 / VeskData::level_max);
    Wulin::SetNPCSkillSomeLevel(skillLevel, percent);
    dress(percent);
}

}  // namespace

void Wulin::GenLurenNpcToBattle(int level, const std::string& name, int /*image*/, int sect, FightEnd onEnd) {
    // Kept until `BattleEnd`, which hands the result to it.
    m_luren_c1cb = std::move(onEnd);
    isLuren = true;
    lurenName = name;
    NPCATTRIB& row = startAfresh(sect);
    if (level > 0) return buildAtLevel(row, level);
    buildLikeHero(row, level);
}

void Wulin::GenLeitaiNpc(int ringLevel) {
    // Drops the callback of an earlier scene fight, so it cannot outlive its opponent.
    m_luren_c1cb = nullptr;
    isLuren = false;
    NPCATTRIB& row = startAfresh(kAnySect);
    // A double keeps the products below from overflowing before they are limited to an int.
    const double level = ringLevel;
    const bool master = ringLevel >= kMasterLevel;
    // The rivals keep up with a hero who has outgrown the ring.
    const double heroShare = Player::si()->GetPlayerLevel() / 300.0;
    // A hero up to level 300 leaves the formulas as they are; at level 450 the factor is 1.5.
    const double factor = std::max(heroShare, 1.0);
    const double pool = master ? level * level * 0.4 * factor + 3000 : level * level * 0.3 * factor + 1200;
    const auto rollBonus = [&](double exponent) {
        // The random part multiplies by 50 to 149, so two rivals of the same level can differ
        // almost threefold.
        return saturate(std::pow(level, exponent) * factor * (50 + randomBelow(100)));
    };

    row.age = rollAge(ringLevel);
    // The added experience is at least 10 * 10000. Below the master level, a hero of level 300
    // brings it to 30 * 10000.
    row.exp = saturate(std::pow(level, master ? 2.8 : 2.5) + std::max((master ? 50 : 30) * heroShare, 10.0) * 10000);
    // Cuts the half down to a whole number before scaling: level 101 counts as 50.
    setAttributes(row, saturate(factor * std::trunc(level / 2) + 20));
    row.hit = saturate((master ? 1.5 : 1.0) * level * factor + 20);
    row.avoid = saturate(factor * level + 20);
    setPools(row, saturate(pool), saturate(pool));
    // Replaces the value `setPools` has just written, so he begins with twice his `fp_level`; the
    // order of the two lines matters.
    row.fp = saturate(2 * pool);
    row.money = ringLevel;
    row.crit_p = rollBonus(0.7);
    row.crit_r = rollBonus(0.75);
    row.defense = row.sunder = saturate(10 * level);
    row.suck = rollLifeSteal(ringLevel, 0.9, 20);
    for (int* bonus : {&row.parry, &row.decrtp, &row.dexuan}) *bonus = rollBonus(0.7);
    // Skills run from 121 at ring level 1 to 300 at level 180 and stay there, while the weapon
    // goes on following the ring level.
    SetNPCSkillSomeLevel(std::min(ringLevel, 180) + 120, ringLevel);
    dress(ringLevel);
}

std::string Wulin::GetNpcName() {
    if (isLuren) return lurenName;
    const int ringLevel = std::max(Player::si()->lasting_tasks[Lasting::kRingLevel], 0);
    // A negative level counts as 0, and levels past the list share one title.
    return ringLevel < std::ssize(npc_lv_name) ? npc_lv_name[ringLevel] : "武状元";
}

void Wulin::BattleEnd(int result, const Continuation& done) {
    LREventListener::setEnable(true);
    if (!isLuren) return settleRingFight(result, done);
    // A copy, because the scene may generate its next opponent from inside it.
    if (const FightEnd onEnd = m_luren_c1cb) return onEnd(result, done);
    // Without a callback the continuation is still called, so whoever waits for the end of the
    // fight can go on.
    done(0);
}

/*
 * Gives a tournament opponent his skills and the weapon that suits them. Everybody gets the basic
 * skills; the sect in `npc_attr` then selects a curriculum, and a roll picks one fighting style
 * from it. The style's attack skill decides the kind of weapon, which goes into the first place of
 * `npc_item`. The sect must therefore be set, and the items cleared, before the skills are dealt
 * out.
 */
#include <algorithm>
#include <vector>

#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Ext/Tournament/Wulin.h"
#include "Platform/Device/Random.h"

using namespace SkillId;

namespace {

/// One way in which a sect's disciples fight.
struct Style {
    // The highest roll that still picks this style. Within a sect these must rise and end at 99,
    // or a roll could find no style.
    int upToRoll;  ///< of 0-99
    int attack;
    std::vector<int> seconds;  ///< he knows one of these as well
};

struct Curriculum {
    int sect;
    std::vector<int> foundations;
    std::vector<Style> styles;
    // Taught whichever style is rolled; may be empty.
    std::vector<int> lore;
};

const std::vector<Curriculum> kCurricula{
    {SectId::kBagua,
     {kPrimalForce, kRoamingDragonStep},
     {{32, kBaguaBlade, {kBaguaPalm, kEightFormationPalm}}, {65, kBaguaPalm}, {99, kEightFormationPalm}}},
    {SectId::kFlower,
     {kButterflyStep, kThreeFlowersForce},
     {{32, kFlowerWhip, {kPlumBlossomHand}}, {65, kWillowBlade, {kPlumBlossomHand}}, {99, kPlumBlossomHand}},
     {kYouthfulness}},
    {SectId::kRedLotus,
     {kCraneStep, kUniversalForce},
     {{49, kWildWindStaff, {kTaizuFist}}, {99, kTaizuFist}},
     {kRedLotusDoctrine}},
    {SectId::kNinja, {kShadowlessStep, kNinjutsu}, {{49, kMapleBlade, {kLawlessFist}}, {99, kLawlessFist}}},
    {SectId::kTaiji,
     {kConfluenceStep, kTaijiForce},
     {{32, kTaijiSword, {kTaijiFist}}, {65, kTaijiFist}, {99, kMysticBlade, {kTaijiFist}}}},
    {SectId::kSnow,
     {kSnowStep, kSnowForce},
     {{32, kThirteenForms, {kSnowGrapple}}, {65, kSnowSword, {kSnowGrapple}}, {99, kSnowGrapple}}},
    {SectId::kBeast,
     {kFiveAnimalsStep, kDragonElephantForce},
     {{24, kCrocodileBlade, {kApeFist, kTigerFist, kEagleClaw}}, {49, kApeFist}, {74, kTigerFist}, {99, kEagleClaw}},
     {kBeastLore}},
    {SectId::kMaoshan,
     {kTalismanStep, kGuyiForce},
     {{99, kCelestialPalm, {kFireSpell, kIceSpell, kThunderSpell}}},
     {kCelestialWay}},
    {SectId::kChaos,
     {kNightDemonStep, kRequiem},
     {{32, kSevenSinsSeal}, {65, kCrossSword, {kSevenSinsSeal}}, {99, kFlameSword, {kSevenSinsSeal}}},
     {kRevelation}},
    {SectId::kTang, {kIngenuityForce, kHundredTurnsStep}, {{99, kColdStarThrow}}},
    {VeskData::kNoSectOpponent, {kGhostParadeStep, kDemonForce}, {{49, kGhostFist}, {99, kPrisonStaff}}},
};

// Puts a weapon for the skill in the opponent's first item place, chosen by `percent` among those
// of its type. Hidden weapons come as a stack of 1000, others singly.
void armFor(int skill, int percent) {
    constexpr int kHiddenWeaponsCarried = 1000;
    const int type = Skill::skill_weapon_type.at(skill);
    // A skill without a weapon type leaves the first place as it was.
    if (type < 1) return;
    const int weapon = Items::GetWeaponLvprecent(percent, type, ItemKind::kWeapon);
    Wulin::npc_item.front() = {weapon, Items::isAnqiWeapon(weapon) ? kHiddenWeaponsCarried : 1};
}

}  // namespace

void Wulin::SetNPCSkillSomeLevel(int level, int weaponPercent) {
    // Every skill is learnt at the same level, the one passed in.
    const auto learn = [level](int skill) { npc_skill.skills.push_back({skill, level}); };
    npc_skill = {};
    // Walks the ids themselves, so the basic skills must stay numbered without gaps from the first
    // to the last named here.
    for (int skill = kBasicForce; skill <= kLiteracy; ++skill) learn(skill);
    learn(kBasicHidden);

    const int roll = platform::randomBelow(100);
    const auto taught = std::ranges::find(kCurricula, npc_attr.class_id, &Curriculum::sect);
    // A sect without a curriculum leaves him with the basic skills and no weapon from here.
    if (taught == kCurricula.end()) return;
    // Finds the first style whose limit is not below the roll. For `kBagua` a roll of 32 gives the
    // blade, 33 to 65 the first palm and 66 to 99 the second.
    const Style& style = *std::ranges::lower_bound(taught->styles, roll, {}, &Style::upToRoll);
    std::ranges::for_each(taught->foundations, learn);
    learn(style.attack);
    if (!style.seconds.empty()) learn(style.seconds[platform::randomBelow(std::ssize(style.seconds))]);
    std::ranges::for_each(taught->lore, learn);
    armFor(style.attack, weaponPercent);
}

int Wulin::GetSkillLevel(int skill) {
    return npc_skill.levelOf(skill);
}

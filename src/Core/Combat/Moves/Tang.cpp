// 唐门: hidden weapons and the box of a thousand devices.
#include <algorithm>

#include "Core/Combat/Catalogue.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Player/Player.h"
#include "Platform/Strings.h"

using namespace combat;

namespace {

// Carries out moves built on hidden weapons: a stance that is switched on and off, a throw that
// spends pieces of the armed weapon, and a box whose darts bring a random effect. The first two
// share the check for an armed hidden weapon and refuse when pieces run short. The stance tests
// its skill itself, as its table entry names no requirement.
constexpr const char* kTooFewPieces = "暗器数量不足";

// Issues the refusal itself, so a caller only has to return on false.
bool holdsHiddenWeapon(MoveUse& use) {
    const bool holds = use.battle.weaponType(use.self) == WeaponType::kHidden;
    if (!holds) use.refuse("未装备暗器");
    return holds;
}

/// A stance that the same move ends again, without taking the turn.
void dragonVolley(MoveUse& use) {
    // Looked for before any requirement, so a running stance can be ended even when the weapon or
    // the skill level is gone.
    if (BuffUnit* running = use.battle.buff_has_valid(use.self, BfType::kVolley)) {
        running->end();
        // The text addresses the player as 你; for the opponent that word is replaced by the
        // fighter's name.
        const std::string user = use.self == Battle::kHero ? "你" : use.me.name;
        return use.refuse(platform::replaceAll(Magic::GetMagicDesc(MoveLine::kDragonVolleyEnds), "你", user));
    }
    if (!use.require({{SkillId::kColdStarThrow, 120}}) || !holdsHiddenWeapon(use)) return;
    if (use.battle.getEquipCountWithType(use.self) < 1) return use.refuse(kTooFewPieces);

    const auto level = static_cast<float>(use.battle.getSelectSkillLv(use.self, Bat::kArmedSlot));
    BuffUnit volley = buff(BfType::kVolley, std::min(level, MoveUse::levelCap()), 100, MoveLine::kDragonVolleyEnds);
    volley.forceUpkeep = Magic::MAGIC_COST[use.id];
    use.grant({volley});
    use.open(MoveLine::kDragonVolley);
}

void pearBlossomRain(MoveUse& use) {
    use.cooldown(0, 8);
    if (!holdsHiddenWeapon(use)) return;
    const int force = use.strength(SkillId::kIngenuityForce);
    // The throw is bounded both by the pieces held and by half the two strengths together: 120 and
    // 120 with 200 held throw 120.
    const int pieces =
        std::min(use.battle.getEquipCountWithType(use.self), (force + use.strength(SkillId::kColdStarThrow)) / 2);
    // Up to the level cap a piece deals half its value; one point of force above the cap already
    // raises the share to 1.
    const float share = 0.5F + std::clamp((static_cast<float>(force) - MoveUse::levelCap()) / 2, 0.0F, 0.5F);
    const auto pieceDamage = static_cast<float>(itemRow(use.me[Bat::kWeapon]).value);
    const int damage = use.withSetBonus(scaled(pieces, share * pieceDamage));
    use.battle.consumeEquipWithType(use.self, Bat::kWeaponSlot, pieces);
    if (damage <= 0) return use.refuse(kTooFewPieces);
    use.open(MoveLine::kPearBlossomRain);
    use.damage(damage);
    use.result(MoveLine::kRainPierces);
}

/// What the box sends along with its darts, in the order in which it can be loaded.
enum Device : int { kFog, kNet, kRedRain, kNeedles, kThunder, kGroundFire, kIllusionSand };

// Some effects grow with mastery, others with the damage just dealt: 200 damage gives venom of 40
// and bleeding of 60, each for 4 turns. The default covers fog.
BuffUnit deviceEffect(int device, float mastery, int damage) {
    constexpr int kTurns = 4;
    const float power = mastery * MoveUse::levelCap();
    switch (device) {
        case kNet: return buff(BfType::kStunned, 0, 2);
        case kRedRain: return buff(BfType::kDodgeDown, 2 * power, kTurns);
        case kNeedles: return buff(BfType::kVenom, 0.2 * damage, kTurns);
        case kThunder: return buff(BfType::kAttackDown, power, kTurns);
        case kGroundFire: return buff(BfType::kBleeding, 0.3 * damage, kTurns);
        case kIllusionSand:
            return {.kind = BfType::kDeflected, .duration = kTurns, .chance = std::min(scaled(100, mastery), 80)};
        default: return buff(BfType::kHitDown, 1.5F * power, kTurns);
    }
}

void trickBox(MoveUse& use) {
    const int damage = use.battle.PhyAttack(false, false, 1.4F);
    // The loaded count is the highest device that can be drawn: 0 allows only fog, 3 allows fog to
    // needles. The cap keeps the draw inside Device.
    const int loaded = std::min<int>(Player::si()->ud[Ud::kBoxWeaponsLoaded], kIllusionSand);
    const int device = platform::randomBelow(loaded + 1);
    // Relies on the box lines following kBoxFog in the order of Device; a device added or moved
    // there needs its line in the same place.
    use.announce(MoveLine::kBoxFog + device);
    use.endNarration();
    if (damage < 1) return use.result(MoveLine::kBoxMisses);
    use.result(MoveLine::kBoxHits);
    use.showDamage(damage);
    use.afflict(deviceEffect(device, use.mastery(SkillId::kIngenuityForce), damage));
}

}  // namespace

std::vector<MoveRule> moves::tang() {
    return {
        {MoveId::kDragonVolley, dragonVolley},
        {MoveId::kPearBlossomRain, pearBlossomRain, {{SkillId::kColdStarThrow, 120}, {SkillId::kIngenuityForce, 120}}},
        {MoveId::kTrickBox, trickBox},
    };
}

// The special moves that a side's selected skills and its weapon put on its list.
#include "Core/Combat/FightPoints.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Player/Player.h"

using namespace MoveId;

namespace {

/// The mark in `Ud::kGhostHunt` of a hero who has fought with the judge's brush.
constexpr int kBrushWielded = 0x100;

// Serves a single rebuild: the weapon type is read once, on construction, and would be out of date
// after a change of weapon.
class MoveList {
public:
    // No move is being used here; `MoveUse` is borrowed for its access to the user, the target and
    // their skills, hence kNone.
    MoveList(Battle& battle, int side) : m_user(battle, side, kNone), m_weapon(battle.weaponType(side)) {}

    // Starts from an empty list, since `offer` appends without looking for duplicates. The order
    // of the calls is the order of the moves in the list.
    void rebuild() {
        m_user.me.usableMoves.clear();
        for (const int skill : m_user.me.forceSkills()) addSchool(skill);
        // The spells hang on one skill in the force slot itself, so this test stands apart from
        // the school switch.
        if (m_user.battle.is_selected_skill(m_user.self, SkillId::kGuyiForce, Bat::kForceSlot)) addSpells();
        addWanderers();
        if (m_user.self == Battle::kOpponent) addBossMoves();
    }

private:
    void offer(bool condition, std::initializer_list<int> moves) {
        if (condition) m_user.me.usableMoves.insert(m_user.me.usableMoves.end(), moves);
    }
    // The bound is exclusive: `above` 45 asks for a strength of 46 or more, and the default asks
    // for at least 1.
    bool knows(int skill, int above = 0) const { return m_user.strength(skill) > above; }
    /// Whether he knows a skill and holds the weapon it needs, or none for a bare-handed one.
    bool fightsWith(int skill, int above = 0) const {
        return m_weapon == Skill::skill_weapon_type[skill] && knows(skill, above);
    }
    // Looks at the empty hand alone, not at the skill's entry in the weapon table, and asks `has`
    // rather than `strength`.
    bool bareHandedWith(int skill) const { return m_weapon == WeaponType::kNone && m_user.has(skill); }

    // Each force skill opens the moves of one school, some outright and others only with a
    // matching skill and weapon. A `return offer(...)` passes on no value; it merely ends the
    // case.
    void addSchool(int forceSkill) {
        switch (forceSkill) {
            case SkillId::kPrimalForce:
                offer(bareHandedWith(SkillId::kBaguaPalm) || bareHandedWith(SkillId::kEightFormationPalm),
                      {kPalmBlade});
                // The blade alone is not enough. One of two palms must be known as well,
                // kBaguaPalm at any strength above 0 or kEightFormationPalm from 10 upwards.
                return offer(fightsWith(SkillId::kBaguaBlade) &&
                                 (knows(SkillId::kBaguaPalm) || knows(SkillId::kEightFormationPalm, 9)),
                             {kTrigramBlades, kFormationBlades});
            case SkillId::kThreeFlowersForce:
                offer(fightsWith(SkillId::kWillowBlade), {kWillowOrioles});
                offer(fightsWith(SkillId::kFlowerWhip), {kFallingPetals});
                return offer(true, {kThreeFlowers});
            case SkillId::kUniversalForce:
                offer(fightsWith(SkillId::kWildWindStaff), {kMeteorThrow});
                return offer(true, {kRollingThunder, kRedLotus});
            case SkillId::kNinjutsu:
                offer(true, {kShadowDouble, kSmokeScreen});
                return offer(fightsWith(SkillId::kMapleBlade), {kWhirlwindCuts, kWindCleaver});
            case SkillId::kTaijiForce:
                offer(fightsWith(SkillId::kTaijiFist), {kPress, kTangledRings, kYinYang, kShock});
                return offer(fightsWith(SkillId::kTaijiSword), {kEntwine, kUnbrokenCircles, kMoonRings});
            case SkillId::kSnowForce:
                offer(fightsWith(SkillId::kSnowGrapple), {kGodsTumble});
                offer(fightsWith(SkillId::kSnowSword), {kSixSnowflakes});
                return offer(true, {kIceHeart});
            case SkillId::kDragonElephantForce:
                offer(fightsWith(SkillId::kTigerFist), {kTigerRoar});
                offer(bareHandedWith(SkillId::kEagleClaw), {kSummonEagle, kEagleForm});
                return offer(true, {kBearForm});
            case SkillId::kRequiem:
                offer(fightsWith(SkillId::kCrossSword), {kCrossWaltz, kCrossShudder});
                return offer(fightsWith(SkillId::kSevenSinsSeal), {kTorment, kDeath});
            case SkillId::kDemonForce: return addUnderworld();
            case SkillId::kIngenuityForce: return addTang();
            case SkillId::kPoisonForce: return addPoison();
            default: return;
        }
    }

    void addUnderworld() {
        constexpr int kUndyingLevel = 255;
        offer(knows(SkillId::kDemonForce), {kSamsara, kUndyingKing});
        // Building the list also arms the revival that `Battle::tryPassiveRevive` spends. Only
        // kNone may turn into kAvailable; otherwise a rebuild after a revival would grant another.
        if (m_user.has(SkillId::kDemonForce, kUndyingLevel) && m_user.me.revive == Fighter::Revive::kNone) {
            m_user.me.revive = Fighter::Revive::kAvailable;
        }
    }

    void addTang() {
        if (!knows(SkillId::kIngenuityForce) || !knows(SkillId::kColdStarThrow)) return;
        // The throws and the trick box exclude each other: a hidden weapon in hand brings the
        // first, and without one the box needs the battle's consent.
        const bool throws = m_weapon == WeaponType::kHidden;
        offer(throws, {kDragonVolley, kPearBlossomRain});
        offer(!throws && m_user.battle.canUseQianjixiaSkill(m_user.self), {kTrickBox});
    }

    void addPoison() {
        if (!knows(SkillId::kPoisonForce)) return;
        offer(fightsWith(SkillId::kSpiderHand), {kSpiderFangs});
        offer(fightsWith(SkillId::kSoulBreakerWhip), {kSpiderCord});
        // It is the target's poison that counts, not the user's, and there may be no such buff at
        // all, so the pointer is tested before its value. The list reflects the poison at the time
        // of the rebuild.
        const BuffUnit* poison = m_user.battle.buff_has_valid(m_user.target, BfType::kPoison);
        offer(poison && poison->value > 0, {kVenomWorms, kPoisonSurge});
    }

    // The offers for one skill are split so that the moves keep their places: kPalmThunder, which
    // also needs a force level, comes between kThunderBolt and kChainLightning.
    void addSpells() {
        const bool trained = m_user.me[Bat::kForceLevel] > 0;
        const bool thunder = knows(SkillId::kThunderSpell);
        offer(thunder, {kFlashBolt, kThunderBolt});
        offer(thunder && trained, {kPalmThunder});
        offer(thunder, {kChainLightning});
        const bool fire = knows(SkillId::kFireSpell);
        offer(fire, {kFireBolt, kFireball});
        // Only the hero is ever offered kTrueFire; an opponent with the same skills goes without.
        offer(fire && trained && m_user.self == Battle::kHero, {kTrueFire});
        offer(fire, {kFirestorm});
        offer(knows(SkillId::kIceSpell), {kIceBolt, kMistDart, kBlizzard, kIceSwords});
    }

    void addWanderers() {
        // Needs a strength of at least 46 and is left out of spars.
        offer(fightsWith(SkillId::kCloudThiefHand, 45) && !m_user.battle.isSpar, {kPickpocket});
        offer(fightsWith(SkillId::kDrunkenFist, 90), {kEightImmortals});

        // Having held the brush once, the hero can do its trick with any staff.
        const bool isHero = m_user.self == Battle::kHero;
        // A reference, so the mark lands in the player's own data and outlives this battle object.
        int& marks = Player::si()->ud[Ud::kGhostHunt];
        // Set before the offer below reads it, so the rebuild that first sees the brush can
        // already list the move. The other bits of the entry are kept.
        if (isHero && m_user.me[Bat::kWeapon] == ItemId::kJudgeBrush) marks |= kBrushWielded;
        // An opponent needs no mark, as the record belongs to the player; skill and weapon are
        // enough for him.
        offer(fightsWith(SkillId::kPrisonStaff, 113) && (!isHero || (marks & kBrushWielded) != 0), {kJudgesBrush});
    }

    // Called for the opponent alone. `opponentId` names him whichever side is rebuilt, so without
    // that test the hero would receive his enemy's moves.
    void addBossMoves() {
        const int npc = m_user.battle.opponentId;
        if (const auto* addMoves = points::fights::bossMoves.find(npc)) {
            (*addMoves)(m_user.battle.CountMagicEffect(m_user.self));
        }
        offer(npc == NpcId::kWeiZhuang, {kImprison});
        offer(npc == NpcId::kZhangZhaozhong, {kMightySwing});
    }

    MoveUse m_user;
    const int m_weapon;
};

}  // namespace

// Does nothing outside a battle, where there are no fighters to give moves to.
void Magic::Effect(int side) {
    if (Battle::sBattle) MoveList(*Battle::sBattle, side).rebuild();
}

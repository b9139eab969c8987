// The skill and the move that each side brings to a blow.
#include <algorithm>
#include <span>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"

using namespace combat;

namespace {

/// The rows of a skill's attacks or dodges; none when it has neither.
MoveGroup movesOf(int key) {
    // Attacks are searched before dodges. An entry with a negative group does not end the search,
    // so a skill without attacks can still yield its dodges.
    for (const auto table : {std::span<const SkillMoves>(Skill::gongji_desc), {Skill::shenfa_desc}}) {
        const auto entry = std::ranges::find(table, key, &SkillMoves::key);
        if (entry != table.end() && entry->group >= 0) return Skill::e[entry->group];
    }
    return {};
}

/// How many of a group's leading rows satisfy a condition.
template <typename Condition>
int leadingRows(const MoveGroup& group, Condition condition) {
    // Counting stops at the first row that fails, so the result is right only for groups whose
    // rows are ordered by what the condition tests.
    const auto rows = std::span(Skill::a).subspan(group.first, group.count);
    return static_cast<int>(std::ranges::find_if_not(rows, condition) - rows.begin());
}

/// The celestial palm has moves of its own for each spell that has been learned well.
int moveKeyOf(const Fighter& fighter, int skill) {
    constexpr int kSpellLevelNeeded = 61;
    if (skill != SkillId::kCelestialPalm || fighter[Bat::kSpellLevel] < kSpellLevelNeeded) return skill;
    // The shifted key serves to find the move group; `ib` still judges the weapon type by the
    // plain skill.
    switch (fighter[Bat::kSpellSkill]) {
        case SkillId::kThunderSpell: return 10000 + skill;
        case SkillId::kIceSpell: return 20000 + skill;
        case SkillId::kFireSpell: return 30000 + skill;
        default: return skill;
    }
}

/// The level of the best throw that leaves a piece in the hand; -1 when there is none.
int throwingLevel(int skill, int piecesHeld) {
    // The comparison is strict so that one piece stays in hand. With rows of 1, 2 and 4 pieces and
    // 4 held, two rows qualify and the level of the second is returned.
    const MoveGroup group = movesOf(skill);
    const int affordable =
        leadingRows(group, [piecesHeld](const AttackMove& move) { return move.pieces < piecesHeld; });
    return affordable > 0 ? Skill::a[group.first + affordable - 1].level : -1;
}

// Without a fist skill the side strikes with the basic one at level 1; the cloud thief's hand
// borrows the basic fist at its own base level.
Battle::ChosenSkill bareHands(const Fighter& fighter) {
    const int skill = fighter[Bat::kFistSkill];
    if (skill == Bat::kNoSkill) return {SkillId::kBasicFist, 1};
    if (skill == SkillId::kCloudThiefHand) return {SkillId::kBasicFist, fighter[Bat::baseLevel(Bat::kFistSlot)]};
    return {skill, fighter[Bat::kFistLevel]};
}

void loadThrow(Battle& battle, int side) {
    Fighter& me = battle.fighters[side];
    const auto volley = static_cast<float>(std::max(battle.buff_trigger_val(side, BfType::kVolley), 0));
    const float sharpness = volley / static_cast<float>(VeskData::level_max + 200) + 1;
    // A volley value of 300 doubles the throw: a row of 3 pieces becomes 6, held to the number in
    // hand.
    me.attack.piecesThrown =
        std::min(scaled(me.attack.numbers.pieces, volley / 300 + 1), battle.getEquipCountWithType(side));
    // The first piece adds nothing here. Without a volley the sharpness is 1, so 3 pieces of value
    // 10 add 20.
    const int damage =
        scaled(itemRow(me[Bat::kWeapon]).value, sharpness * static_cast<float>(me.attack.piecesThrown - 1));
    me.attack.thrownDamage = sum(damage, SuitExt::get_suit_attr(side, SuitAttriType::kExtraDamage, 0, damage));
}

}  // namespace

void Battle::trickset(int move, int damage, int powerChance, int weapon) {
    trick = {move, damage, powerChance, weapon};
}

Battle::ChosenSkill Battle::RandSkillAttackOnce(int side, int weapon) {
    const Fighter& me = fighters[side];
    if (weapon == 0) return bareHands(me);

    const int type = itemRow(weapon).subtype;
    const int skill = me[Bat::kWeaponSkill];
    const bool suitsSkill = skill != Bat::kNoSkill && weaponTypeFor(skill) == type;
    if (weaponTypeFor(skill) != WeaponType::kHidden) {
        // A weapon that does not suit the selected skill is wielded with the basic skill of its
        // type at level 1.
        return suitsSkill ? ChosenSkill{skill, me[Bat::kWeaponLevel], weapon}
                          : ChosenSkill{baseSkillFor(type), 1, weapon};
    }
    // The level returned is that of the best affordable throw, not the fighter's own, so that `ib`
    // draws no row needing more pieces.
    if (const int level = suitsSkill ? throwingLevel(skill, getEquipCountWithType(side)) : -1; level >= 0) {
        return {skill, level, weapon};
    }
    // Falling back to fists ends the volley. The weapon stays in the fighter's hand, but the
    // chosen skill reports 0 for it.
    if (BuffUnit* volley = buff_has_valid(side, BfType::kVolley)) volley->end();
    return bareHands(me);
}

int Battle::ib(int side, int skill, int level) {
    Fighter& me = fighters[side];
    // Cleared first, so that a skill without moves leaves nothing of the previous blow behind.
    me.attack = {};
    const MoveGroup group = movesOf(moveKeyOf(me, skill));
    if (group.count < 1) return -1;

    // With rows for levels 1, 20 and 50, a level of 30 knows two, and each is equally likely.
    const int known = leadingRows(group, [level](const AttackMove& move) { return move.level <= level; });
    me.attack.row = group.first + platform::randomBelow(known);
    me.attack.numbers = Skill::a[me.attack.row];
    if (weaponTypeFor(skill) == WeaponType::kHidden && me.attack.numbers.pieces >= 1 && me[Bat::kWeapon] != 0) {
        loadThrow(*this, side);
    }
    return me.attack.row;
}

// Fills the two sides of a battle from the hero's record and from the NPC tables.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Combat/FightPoints.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"

using namespace combat;

namespace {

constexpr int kHitCards = 36;  ///< The first hero cards sharpen the aim, the others the dodge.
constexpr int kCardBonus = 10;

// An opponent is either a valid id of the NPC tables or the generated one. CopyNPCData, NPCEquip
// and NPCSetSkill return early on other ids, before the id is used to index a table.
bool isOpponent(int npc) {
    return NPC::isValid(npc) || npc == GeneratedNpc::wl_npc_id;
}

void resetConditions(Fighter& fighter) {
    fighter.removedSkill = 0;
    fighter.revive = Fighter::Revive::kNone;
    // Empty braces bring back the member defaults, so each multiplier becomes 1 and not 0.
    fighter.multipliers = {};
}

// Skill and level lie side by side in the values: slot 1 writes 32 and 33. Storing them together
// keeps a slot from holding the level of an earlier skill.
void select(Fighter& fighter, int slot, int skill, int level) {
    fighter[Bat::selectedSkill(slot)] = skill;
    fighter[Bat::selectedLevel(slot)] = level;
}

/// Fills the base-skill slots; the weapon's base skill is the only one that varies.
void copyBaseSkills(Fighter& fighter, int weaponBase, const std::function<int(int)>& levelOf) {
    for (int slot = 0; slot < Bat::kSkillSlots; ++slot) {
        const int skill = slot == Bat::kArmedSlot ? weaponBase : Skill::base_skill[slot];
        fighter[Bat::baseSkill(slot)] = skill;
        // kNoSkill is not handed to levelOf; such a slot gets level 0.
        fighter[Bat::baseLevel(slot)] = skill != Bat::kNoSkill ? levelOf(skill) : 0;
    }
}

// Reads the weapon skill already stored in the fighter, so the selected skills must be copied
// first. The hero's armed slot follows that skill, whereas the opponent's follows the weapon in
// his hand.
void copyHeroBaseSkills(Fighter& fighter, const Player& hero) {
    const int weaponSkill = fighter[Bat::kWeaponSkill];
    copyBaseSkills(fighter, isSkill(weaponSkill) ? baseSkillFor(weaponTypeFor(weaponSkill)) : Bat::kNoSkill,
                   [&hero](int skill) { return hero.GetSkillLevel(skill); });
}

void copyHeroEquipment(Fighter& fighter, const Player& hero) {
    for (int slot = 0; slot < Bat::kEquipmentSlots; ++slot) {
        fighter[Bat::equipment(slot)] = hero.equips[slot].id;
        // The bag index is kept because getEquipCountWithType and consumeEquipWithType later count
        // and use up the hero's pieces through it.
        fighter[Bat::itemSource(slot)] = hero.equips[slot].bagIndex;
        fighter[Bat::enrichLevel(slot)] = hero.enriched_equipItemLv(slot);
    }
}

int cardsHeld(int first, int end) {
    int held = 0;
    for (int card = first; card < end; ++card) held += points::fights::regions.cardHeld(card) ? 1 : 0;
    return held;
}

// The hit gains 10 for each card held among the first 36, the dodge 10 for every full pair among
// the rest: five hit cards give 50, five dodge cards give 5 / 2 = 2 pairs and so 20.
void copyHeroNumbers(Fighter& fighter, const Player& hero) {
    const std::pair<BatDataType, int> numbers[] = {
        {Bat::kForceBoost, hero.fp_plus},
        {Bat::kHp, hero.hp},
        {Bat::kHpLimit, hero.hp_max},
        {Bat::kHpMax, hero.hp_full},
        {Bat::kFp, hero.fp},
        {Bat::kFpMax, hero.fp_level},
        {Bat::kMp, hero.mp},
        {Bat::kMpMax, hero.mp_level},
        {Bat::kManaBoost, hero.mp_plus},
        {Bat::kStrength, hero.GetForce()},
        {Bat::kAgility, hero.GetAgility()},
        {Bat::kSavvy, hero.GetSavvy()},
        {Bat::kAptitude, hero.GetAptitude()},
        {Bat::kHit, sum(hero.hit, kCardBonus * cardsHeld(0, kHitCards))},
        {Bat::kDodge, sum(hero.avoid, kCardBonus * (cardsHeld(kHitCards, Ud::kCardCount) / 2))},
        {Bat::kExperience, saturate(hero.exp)},
        {Bat::kSpare, hero.unknow1},
        {Bat::kSect, hero.GetClassID()},
        {Bat::kMoney, saturate(hero.money)},
        {Bat::kSex, hero.sex},
        {Bat::kAge, hero.yearsPlayed()},
        {Bat::kCritChance, hero.crit_p},
        {Bat::kCritRate, hero.crit_r},
        {Bat::kDefence, hero.defense},
        {Bat::kArmourBreak, hero.sunder},
        {Bat::kLifeSteal, hero.suck},
        {Bat::kParry, hero.parry},
        {Bat::kAntiCrit, hero.decrtp},
        {Bat::kAntiStun, hero.dexuan},
    };
    for (const auto& [type, value] : numbers) fighter[type] = value;
}

/// The columns of an NPC's row that grow with the strength factor.
constexpr std::pair<BatDataType, int NPCATTRIB::*> kScaledColumns[] = {
    {Bat::kManaBoost, &NPCATTRIB::class_id},
    {Bat::kExperience, &NPCATTRIB::exp},
    {Bat::kForceBoost, &NPCATTRIB::fp_plus},
    {Bat::kStrength, &NPCATTRIB::force},
    {Bat::kAgility, &NPCATTRIB::agility},
    {Bat::kSavvy, &NPCATTRIB::savvy},
    {Bat::kAptitude, &NPCATTRIB::aptitude},
    {Bat::kHit, &NPCATTRIB::hit},
    {Bat::kDodge, &NPCATTRIB::avoid},
    {Bat::kHp, &NPCATTRIB::hp},
    {Bat::kHpLimit, &NPCATTRIB::hp_max},
    {Bat::kHpMax, &NPCATTRIB::hp_full},
    {Bat::kFp, &NPCATTRIB::fp},
    {Bat::kMp, &NPCATTRIB::fp},
    {Bat::kFpMax, &NPCATTRIB::fp_level},
    {Bat::kMpMax, &NPCATTRIB::fp_level},
    {Bat::kCritChance, &NPCATTRIB::crit_p},
    {Bat::kCritRate, &NPCATTRIB::crit_r},
    {Bat::kDefence, &NPCATTRIB::defense},
    {Bat::kArmourBreak, &NPCATTRIB::sunder},
    {Bat::kLifeSteal, &NPCATTRIB::suck},
    {Bat::kParry, &NPCATTRIB::parry},
    {Bat::kAntiCrit, &NPCATTRIB::decrtp},
    {Bat::kAntiStun, &NPCATTRIB::dexuan},
};

const NPCATTRIB& rowOf(int npc, bool spar) {
    // The generated opponent has a row of his own, so his id must be caught before the table
    // lookups below.
    if (npc == GeneratedNpc::wl_npc_id) return GeneratedNpc::npc_attr;
    // Only a sparring bout with the kSparsFresh flag set reads the row from NPCINFO; every other
    // fight against a table NPC uses NPC_attrib.
    const bool fresh = spar && (NPC::NPC_try_info[npc] & NPC::kSparsFresh) != 0;
    return fresh ? NPCINFO::NPC_attribute[npc] : NPC::NPC_attrib[npc];
}

void copyNpcNumbers(Fighter& fighter, int npc, bool spar, float strengthFactor) {
    const NPCATTRIB& row = rowOf(npc, spar);
    for (const auto& [type, column] : kScaledColumns) fighter[type] = scaled(row.*column, strengthFactor);
    // The sect is an id and is therefore not scaled; a class id outside 1 to ct_class is stored as
    // 0.
    fighter[Bat::kSect] = row.class_id >= 1 && row.class_id <= VeskData::ct_class ? row.class_id : 0;
    fighter[Bat::kAge] = row.age;
    // Added after the scaling, so the strength factor does not touch this share.
    if (NPC::isValid(npc)) fighter.add(Bat::kExperience, Player::si()->tnpep[npc]);
    if (npc == NpcId::kCentipedeEnvoy && spar) {
        // His spiders only come out in a long bout.
        constexpr std::int64_t kStamina = 10;
        // Replaces the scaled HP with ten times the row's own figures, leaving the strength factor
        // out. The 64-bit kStamina makes the product 64 bits wide: 300,000,000 HP would give
        // 3,000,000,000, which an int cannot hold.
        fighter[Bat::kHp] = saturate(kStamina * row.hp);
        fighter[Bat::kHpLimit] = saturate(kStamina * row.hp_max);
        fighter[Bat::kHpMax] = saturate(kStamina * row.hp_full);
    }
}

// Returns by value because the villain's list is built on the spot from the counted pairs in
// task::bad_man_skill.
NPCSKILLINFO skillsOf(int npc) {
    if (npc == GeneratedNpc::wl_npc_id) return GeneratedNpc::npc_skill;
    if (npc != NpcId::kVillain) return NPC::GetNPCSkill(npc);
    return NPCSKILLINFO::fromCountedPairs({task::bad_man_skill.begin(), task::bad_man_skill.end()});
}

}  // namespace

void Battle::CopyData() {
    stepCounter = -1;
    stolen = 0;
    drunkenness = 0;
    for (Fighter& fighter : fighters) {
        fighter.moveRecords = {};
        fighter.charge = {};
        fighter.hitStreaks = {};
        fighter.sockets = {};
        fighter.gemsActive = false;
    }
    // The hero must be copied first, since NPCEquip draws the opponent's enrich levels from those
    // stored for the hero. The community hook runs last, when both sides are filled.
    CopyPlayerData();
    CopyNPCData(opponentId);
    points::fights::community.fightersCopied();
}

// The steps build on each other: the cleared values take the numbers and equipment, the sect picks
// the knowledge skill, the weapon skill picks the armed base skill, and the fighting level needs
// all of these. The sockets come from heroValues, which must be set by then.
void Battle::CopyPlayerData() {
    const Player& hero = *Player::si();
    Fighter& me = fighters[kHero];
    resetConditions(me);
    me.name = hero.player_name;
    me.values = {};
    me.heroValues = hero.puren;
    copyHeroNumbers(me, hero);
    copyHeroEquipment(me, hero);

    for (int slot = 0; slot < Bat::kSkillSlots; ++slot) {
        select(me, slot, hero.select_skills[slot], hero.get_select_skill_level(slot));
    }
    // This overwrites what the loop put into the knowledge slot. The clamp keeps the index within
    // the table, so a sect of -1 reads entry 0.
    const int knowledge = Skill::class_know_skill[std::clamp(me[Bat::kSect], 0, VeskData::ct_class)];
    select(me, Bat::kKnowledgeSlot, knowledge, isSkill(knowledge) ? hero.GetSkillLevel(knowledge) : 0);
    copyHeroBaseSkills(me, hero);
    CalcFighterLevel(kHero);
    updateEquipSolt();
}

// For an id that is no opponent only the conditions are reset; name and values stay as they were.
// Otherwise the equipment must precede the skills, because both the selected weapon skill and the
// armed base skill depend on the weapon in hand.
void Battle::CopyNPCData(int npc) {
    Fighter& foe = fighters[kOpponent];
    resetConditions(foe);
    if (!isOpponent(npc)) return;

    const bool generated = npc == GeneratedNpc::wl_npc_id;
    foe.name = generated ? points::fights::regions.generatedName() : NPC::NPC_names[npc];
    foe.values = {};
    foe.heroValues = {};
    copyNpcNumbers(foe, npc, isSpar, strengthFactor);
    NPCEquip(npc);
    NPCSetSkill(npc);
    copyBaseSkills(foe, foe[Bat::kWeapon] != 0 ? baseSkillFor(weaponType(kOpponent)) : Bat::kNoSkill, [&](int skill) {
        // Base-skill levels grow with the strength factor; the selected levels that NPCSetSkill
        // stores do not.
        return scaled(generated ? GeneratedNpc::npc_skill.levelOf(skill) : NPC::GetNPCSkillLevel(npc, skill),
                      strengthFactor);
    });
    CalcFighterLevel(kOpponent);
}

// Goods that are neither worn nor weapons are passed over. When two items share a slot, the later
// one in the list stays. The item's count goes where the hero keeps a bag index, and is what
// consumeEquipWithType lowers.
void Battle::NPCEquip(int npc) {
    if (!isOpponent(npc)) return;
    Fighter& foe = fighters[kOpponent];
    for (const NpcItem& item : npc == GeneratedNpc::wl_npc_id ? GeneratedNpc::npc_item : NPC::NPC_item[npc]) {
        const ITEMATTRIB& row = itemRow(item.id);
        if (item.id == 0 || (!row.isWorn() && row.kind != ItemKind::kWeapon)) continue;
        const int slot = row.isWorn() ? Player::item_getItemSub(item.id) : Bat::kWeaponSlot;
        // A slot beyond the range would write into other values: equipment(16) is 14 + 16 = 30,
        // the fist skill.
        if (slot < 0 || slot >= Bat::kEquipmentSlots) continue;
        foe[Bat::equipment(slot)] = item.id;
        foe[Bat::itemSource(slot)] = item.count;
    }
    // His set pieces keep pace with what the hero wears in the same place.
    for (int slot = 0; slot < Bat::kEquipmentSlots; ++slot) {
        if (!SuitExt::item_is_suit(foe[Bat::equipment(slot)])) continue;
        // With a hero's piece at level 10 the limit passed is 16. The hero's own enrich levels
        // must already be copied.
        foe[Bat::enrichLevel(slot)] = platform::randomBelow(scaled(fighters[kHero][Bat::enrichLevel(slot)], 1.6F));
    }
}

// The skill's type doubles as its slot number, so of several skills of one type the last in the
// list stays. Base skills and literacy are skipped here; base skills have slots of their own,
// filled by copyBaseSkills.
void Battle::NPCSetSkill(int npc) {
    if (!isOpponent(npc)) return;
    Fighter& foe = fighters[kOpponent];
    for (int slot = 0; slot < Bat::kSkillSlots; ++slot) select(foe, slot, Bat::kNoSkill, 0);

    const bool armed = foe[Bat::kWeapon] != 0;
    const NPCSKILLINFO known = skillsOf(npc);
    for (const auto& [skill, level] : known.skills) {
        if (!isSkill(skill) || Skill::Is_Base_Skill(skill) || skill == SkillId::kLiteracy) continue;
        const int type = Skill::skill_type[skill];
        // A weapon skill counts only while a weapon of its own type is in hand.
        if (type == SkillType::kWeapon && (!armed || weaponTypeFor(skill) != weaponType(kOpponent))) continue;
        select(foe, type, skill, level);
        // The attack skill that suits his hands also parries: the weapon skill when armed, the
        // fist skill when not. A fist skill is still selected when he is armed, but leaves the
        // parry slot alone.
        if (type == (armed ? SkillType::kWeapon : SkillType::kFist)) select(foe, Bat::kParrySlot, skill, level);
    }
}

void Battle::CopyPlayerEquips() {
    copyHeroEquipment(fighters[kHero], *Player::si());
    uibattle::weapon_id[kHero] = fighters[kHero][Bat::kWeapon];
    // The weapon may have changed, so the sockets are derived again. They come from the heroValues
    // taken when the hero was copied, not from his present record.
    updateEquipSolt();
}

void Battle::CopyPlayerSelectSkills() {
    const Player& hero = *Player::si();
    Fighter& me = fighters[kHero];
    for (int slot = 0; slot < Bat::kSkillSlots; ++slot) {
        const int skill = hero.select_skills[slot];
        // 0 means that nothing was struck out, so it must be ruled out before the comparison.
        const bool struckOut = me.removedSkill != 0 && skill == me.removedSkill;
        // The knowledge skill comes with the sect, and is never among the hero's selections.
        if (slot == Bat::kKnowledgeSlot || struckOut || skill == me[Bat::selectedSkill(slot)]) continue;
        select(me, slot, skill, hero.get_select_skill_level(slot));
        // Another weapon skill can call for another base skill, which has to be in place before
        // the level is reckoned.
        if (slot == Bat::kArmedSlot) copyHeroBaseSkills(me, hero);
        CalcFighterLevel(kHero);
    }
}

// Sockets are cleared first, so a side that puts the self-made weapon away loses them. The
// opponent's heroValues are all 0, which leaves his sockets at 0 even with that weapon.
void Battle::updateEquipSolt() {
    for (Fighter& fighter : fighters) {
        fighter.sockets = {};
        if (fighter[Bat::kWeapon] != ItemId::kSelfMadeWeapon) continue;
        std::copy_n(fighter.heroValues.begin() + Puren::kFirstSocket, Fighter::kSockets, fighter.sockets.begin());
    }
}

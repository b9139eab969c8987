/*
 * Works out the bonus that worn equipment sets give a side. Each query counts the worn pieces of
 * each set afresh, from the fighter during a battle and from the player's own equipment outside
 * one, and then looks only at the set with the most pieces. Three, four and five pieces unlock one
 * bonus each, and the lowest enrich level among the pieces scales it. The tables are indexed by
 * set number, so their rows must stay in the same order. Item numbers are matched to sets by
 * range.
 */
#include "Core/Combat/SuitExt.h"

#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"

using enum SuitAttriType;

// clang-format off
const std::array<SuitExt::Grants, SuitExt::kSetCount> SuitExt::suit_attribs{{
    {kForce,      kDefence},          // 普通百姓
    {kForce,      kHpAndForceRegen},  // 八卦门
    {kDodge,      kExtraDamage},      // 花间派
    {kAttack,     kHitCeiling},       // 红莲教
    {kCritChance, kExtraDamage},      // 尹贺谷
    {kForce,      kExtraDamage},      // 太极门
    {kHit,        kExtraDamage},      // 雪山剑派
    {kDefence,    kExtraDamage},      // 兽王派
    {kMana,       kExtraDamage},      // 茅山派
    {kLifeSteal,  kExtraDamage},      // 混沌军团
    {kHit,        kExtraDamage},      // 唐门
    {kAttack,     kExtraDamage},      // 五毒教
}};

// Each pair is a base and its growth per enrich level: {200, 0.1F} gives 200 at level 0 and 300 at
// level 5, while {0.1F, 0.5F} gives 0.1 and, at level 2, 0.2. In the third pair, fractions go with
// kExtraDamage and kHitCeiling, which take a share, and whole numbers with effects that are paid
// out as they are. Change a set's effect in `suit_attribs` and this pair must change with it.
const std::array<SuitExt::Bonuses, SuitExt::kSetCount> SuitExt::suit_comb_value{{
    {{100, 0.1F}, {100, 0.1F}, {100, 0.1F}},    // 普通百姓
    {{200, 0.1F}, {200, 0.1F}, {100, 0.1F}},    // 八卦门
    {{200, 0.1F}, {100, 0.1F}, {0.1F, 0.5F}},   // 花间派
    {{200, 0.1F}, {300, 0.1F}, {0.02F, 0.5F}},  // 红莲教
    {{200, 0.1F}, {300, 0.1F}, {0.1F, 0.5F}},   // 尹贺谷
    {{200, 0.1F}, {200, 0.1F}, {0.1F, 0.5F}},   // 太极门
    {{200, 0.1F}, {200, 0.1F}, {0.1F, 0.5F}},   // 雪山剑派
    {{200, 0.1F}, {300, 0.1F}, {0.1F, 0.5F}},   // 兽王派
    {{200, 0.1F}, {500, 0.1F}, {0.02F, 0.5F}},  // 茅山派
    {{200, 0.1F}, {500, 0.1F}, {0.1F, 0.5F}},   // 混沌军团
    {{200, 0.1F}, {200, 0.1F}, {0.05F, 0.5F}},  // 唐门
    {{200, 0.1F}, {300, 0.1F}, {0.05F, 0.5F}},  // 五毒教
}};

// Row 4 is the step from level 4 to level 5: 21 stones and one material for a 56 per cent chance.
// It is the first row that asks for the material.
const std::array<SuitExt::EnrichStep, 30> SuitExt::suit_enriched_need{{
    {3, 100, 0},   {6, 90, 0},    {10, 80, 0},   {15, 70, 0},   {21, 56, 1},
    {28, 44, 2},   {37, 28, 3},   {47, 16, 5},   {58, 8, 8},    {70, 5, 12},
    {83, 5, 17},   {97, 5, 23},   {112, 5, 30},  {128, 5, 38},  {145, 5, 47},
    {163, 5, 57},  {182, 5, 68},  {202, 5, 80},  {223, 5, 93},  {245, 5, 107},
    {268, 5, 122}, {292, 5, 138}, {317, 5, 155}, {343, 5, 173}, {370, 5, 192},
    {408, 5, 212}, {447, 5, 233}, {487, 5, 255}, {528, 5, 278}, {570, 5, 302},
}};
// clang-format on

namespace {

// The thresholds add up: with five pieces on, the HP, stat and effect bonuses are all to be had,
// each through its own query.
constexpr int kHpPieces = 3;
constexpr int kStatPieces = 4;

// Moves and skills are numbered separately, so an offset keeps them apart in one key: move 5
// becomes 2005 and skill 5 becomes 1005. This holds while skill numbers stay below 1000.
constexpr int moveKey(int move) {
    return 2000 + move;
}
constexpr int skillKey(int skill) {
    return 1000 + skill;
}

/// Whether a set's five-piece effect applies to what `key` stands for.
bool favours(int set, int key) {
    // A set without a case here reaches the default, so its effect applies whatever the key is.
    switch (set) {
        case SectId::kFlower: return key == moveKey(MoveId::kWillowOrioles);
        case SectId::kRedLotus: return key == moveKey(MoveId::kMeteorThrow);
        case SectId::kNinja: return key == moveKey(MoveId::kWindCleaver);
        case SectId::kTaiji: return key == moveKey(MoveId::kShock);
        case SectId::kSnow: return key == moveKey(MoveId::kSixSnowflakes);
        case SectId::kBeast: return key == skillKey(SkillId::kTigerFist) || key == skillKey(SkillId::kEagleClaw);
        case SectId::kMaoshan:
            // This range leans on the order of `MoveId`: a move inserted between kFlashBolt and
            // kIceSwords would be favoured too.
            return key == moveKey(MoveId::kIceHeart) ||
                   (key >= moveKey(MoveId::kFlashBolt) && key <= moveKey(MoveId::kIceSwords));
        case SectId::kChaos: return key == skillKey(SkillId::kCrossSword) || key == skillKey(SkillId::kFlameSword);
        case SectId::kTang:
            return key == skillKey(SkillId::kBasicHidden) || key == skillKey(SkillId::kColdStarThrow) ||
                   key == moveKey(MoveId::kPearBlossomRain);
        case SectId::kPoison: return key == SuitExt::kPoisonKey;
        default: return true;
    }
}

// Expects the caller to have checked that five pieces are worn. For kExtraDamage at level 2,
// {0.1F, 0.5F} yields a fifth of `base`, so a caller that leaves `base` at 0 gets nothing.
int fullSetBonus(int set, int enrichLevel, int key, int base) {
    if (!favours(set, key)) return 0;
    const float bonus = SuitExt::suit_comb_value[set].effect.at(enrichLevel);
    switch (SuitExt::suit_attribs[set].effect) {
        case kExtraDamage: return combat::scaled(base, bonus);
        // Ignores `base` and takes the share of 100 instead, which turns 0.02 into 2 points at
        // level 0 and 6 at level 4.
        case kHitCeiling: return combat::scaled(100, bonus);
        // Pays out in nine calls of ten, so two identical queries may differ.
        case kHpAndForceRegen: return platform::randomBelow(10) != 0 ? saturate(bonus) : 0;
        default: return saturate(bonus);
    }
}

}  // namespace

// `side` matters only during a battle; outside one, the hero's equipment is read whichever side is
// asked for.
SuitExt::Wardrobe SuitExt::wardrobeOf(int side) {
    const Player& hero = *Player::si();
    const Fighter* fighter = Battle::sBattle ? &Battle::sBattle->fighters[side] : nullptr;
    Wardrobe wardrobe{};
    for (int slot = 0; slot < Bat::kEquipmentSlots; ++slot) {
        const int set = suit_id_withItemId(fighter ? (*fighter)[Bat::equipment(slot)] : hero.equips[slot].id);
        // Empty slots and items outside the sets both come back as -1, which must not be used as
        // an index.
        if (set < 0) continue;
        const int level = fighter ? (*fighter)[Bat::enrichLevel(slot)] : hero.enriched_equipItemLv(slot);
        Worn& worn = wardrobe[set];
        // The first piece sets the level outright, because the initial 0 would win every
        // comparison: levels 6, 3 and 5 must give 3. The test needs the count from before this
        // piece, so the increment comes after it.
        worn.lowestEnrichLevel = worn.pieces == 0 ? level : std::min(worn.lowestEnrichLevel, level);
        ++worn.pieces;
    }
    return wardrobe;
}

// On a tie the lower set number wins, as the first maximum is returned. With nothing worn the
// result is 0, a real set, so callers must look at its piece count too.
int SuitExt::mostWorn(const Wardrobe& wardrobe) {
    return static_cast<int>(std::ranges::max_element(wardrobe, {}, &Worn::pieces) - wardrobe.begin());
}

SuitExt::Worn SuitExt::p_get_suit_countAndMinELv(int side, int set) {
    return wardrobeOf(side)[set];
}

// A second set gives nothing, even with three pieces of its own. As the lowest level counts,
// adding a poorly enriched fourth piece unlocks the stat but lowers the HP bonus.
int SuitExt::get_suit_attr(int side, SuitAttriType type, int key, int base) {
    const Wardrobe wardrobe = wardrobeOf(side);
    const int set = mostWorn(wardrobe);
    const auto [pieces, level] = wardrobe[set];
    const Grants& grants = suit_attribs[set];
    const Bonuses& bonuses = suit_comb_value[set];
    if (type == kHp && pieces >= kHpPieces) return saturate(bonuses.hp.at(level));
    if (type == grants.stat && pieces >= kStatPieces) return saturate(bonuses.stat.at(level));
    return type == grants.effect && pieces >= kSetPieces ? fullSetBonus(set, level, key, base) : 0;
}

int SuitExt::get_suit_magic(int side, SuitAttriType type, int move, int base) {
    return get_suit_attr(side, type, moveKey(move), base);
}

int SuitExt::get_suit_skill(int side, SuitAttriType type, int skill, int base) {
    return get_suit_attr(side, type, skillKey(skill), base);
}

// Set 3 with four pieces gives 34. Set 0 with two gives 2, which is why "none" needs a negative
// value and why 0 is free to mean that there is no battle.
int SuitExt::calc_suit_countAndStid(int side) {
    if (!Battle::sBattle) return 0;
    const Wardrobe wardrobe = wardrobeOf(side);
    const int set = mostWorn(wardrobe);
    return wardrobe[set].pieces > 0 ? 10 * set + wardrobe[set].pieces : -10;
}

// Takes the five pieces of a set to be consecutive item numbers. If two ranges overlapped, the
// lower set would claim the item.
int SuitExt::suit_id_withItemId(int item) {
    if (item < 1) return -1;
    for (int set = 0; set < kSetCount; ++set) {
        if (item >= setPiece(set, 0) && item <= setPiece(set, kSetPieces - 1)) return set;
    }
    return -1;
}

bool SuitExt::item_is_suit(int item) {
    return suit_id_withItemId(item) >= 0;
}

int SuitExt::suit_need_classId(int set) {
    return set > SectId::kNone && set < kSetCount ? set : -1;
}

// Neither argument is checked, so `set` must be a valid index into the offsets.
int SuitExt::setPiece(int set, int piece) {
    return VeskData::class_suit_itemOffset[set] + piece;
}

// Growth is linear on the catalogue value, not compounded: 40 becomes 60 at level 5.
int SuitExt::item_get_attrValue(int item, int column, int enrichLevel) {
    return combat::scaled(combat::itemRow(item)[column], 1 + 0.1F * static_cast<float>(enrichLevel));
}

void SuitExt::do_item_intensify(int bagSlot, bool weapon) {
    UIExt::do_item_intensify(bagSlot, weapon);
}

void SuitExt::do_item_decompose(int bagSlot, bool weapon) {
    UIExt::do_item_decompose(bagSlot, weapon);
}

void SuitExt::do_battle_item_lost(int bagSlot) {
    UIExt::do_battle_item_lost(bagSlot);
}

/*
 * Turns the use of a bag slot into its effect and answers the text to show, which is empty when
 * there is nothing to say. `UseItem` looks up the item's row and picks a helper by its kind; the
 * helpers then look at `Battle::sBattle`, since a running battle keeps hit points of its own and
 * allows fewer uses. Food and medicine leave the bag through `packageItemUseOnce` only after the
 * refusals are passed, so a refused piece is kept.
 */
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Combat/MoveIds.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Player/HeroPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"

namespace {

void drinkInBattle(Player& hero, int slot, Battle& battle) {
    if (battle.drunkenness < 0) return;
    battle.doMagic46Drinkwine(Battle::kHero);
    hero.packageItemUseOnce(slot);
    LREventListener::setEnable(false);
    // The captured shared pointer keeps the battle alive through the delay. By then another battle
    // may have taken its place, so the turn is ended only if this one is still current.
    Vesk::VeskDelay(0.05F, [held = battle.shared_from_this()](int) {
        if (!held->isCurrent()) return;
        LREventListener::PopEventResponderContainToId(uibattle::mainEventResponderId);
        LREventListener::setEnable(false);
        held->tellAndEndTurn(MoveLine::kReeling);
    });
}

/// The more salt he has eaten, the less it dries him.
float saltEffect(int eaten) {
    // `eat` counts the piece before asking, so the first salt arrives here as 1: pieces 1-9 work
    // fully, 10-29 at three quarters, 30-69 at half, and later ones at 0.3.
    if (eaten < 10) return 1;
    if (eaten < 30) return 0.75F;
    return eaten < 70 ? 0.5F : 0.3F;
}

// With `pre_force` 20 the limit is 750. It is tested before eating, so a meal begun at 749 may
// carry `food` past it.
bool isFull(const Player& hero) {
    return hero.food >= 30 * hero.pre_force + 150;
}

/// In his first two years, what he eats still shapes his looks.
bool isChild(const Player& hero) {
    return hero.yearsPlayed() < 2;
}

std::string eat(Player& hero, int slot, int id, const ITEMATTRIB& row) {
    if (Battle::sBattle) {
        if (row.subtype == FoodType::kWine) drinkInBattle(hero, slot, *Battle::sBattle);
        return {};
    }
    // Salt is let through even when he is full.
    if (id != ItemId::kSalt && isFull(hero)) return "你再也吃不下任何东西了";
    const int water = id == ItemId::kSalt ? static_cast<int>(row.water() * saltEffect(++hero.salt_count)) : row.water();
    hero.food = std::max(hero.food + row.food(), 0);
    hero.water = std::max(hero.water + water, 0);
    hero.fp_level += std::max(row.forceGain(), 0);
    if (id == ItemId::kWhiteTofu && isChild(hero)) hero.puren[Puren::kLooksCare] += 2;
    hero.packageItemUseOnce(slot);
    return {};
}

/// False when there is nothing for this medicine to heal.
bool heal(const ITEMATTRIB& row, int& hp, int& limit, int full) {
    // `hp` and `limit` are changed in place. A salve raises only the limit that wounds have
    // lowered; a full heal raises both by the same amount, so `hp` does not overtake `limit`. With
    // full 100, limit 60, hp 50 and value 30 they become 90 and 80.
    const bool restoresHp = row.subtype == MedicineType::kFullHeal;
    if (limit == full && (!restoresHp || hp == full)) return false;
    limit = std::min(limit + row.value, full);
    if (restoresHp) hp = std::min(hp + row.value, full);
    return true;
}

// Works on copies of the battle's values and stores them only when `heal` found something to do.
// Otherwise the piece is neither used up nor counted as ginseng.
std::string healInBattle(Player& hero, int slot, int id, Battle& battle) {
    constexpr int kMostGinseng = 10;
    if (id == ItemId::kSnowGinseng && battle.ginsengEaten >= kMostGinseng) return "一次战斗吃11次雪山参会死人的";
    int hp = battle.getHp(Battle::kHero);
    int limit = battle.getHp(Battle::kHero, Bat::kHpLimit);
    if (!heal(Items::item_attribs[id], hp, limit, battle.getHp(Battle::kHero, Bat::kHpMax))) return {};
    battle.setHp(Battle::kHero, Bat::kHpLimit, limit);
    battle.setHp(Battle::kHero, Bat::kHp, hp);
    if (id == ItemId::kSnowGinseng) ++battle.ginsengEaten;
    hero.packageItemUseOnce(slot);
    return {};
}

/// The older he is, the less a pill ages him.
void grow(Player& hero, int minutes) {
    constexpr int kFractions = 10000;
    constexpr int kYearsOfFullEffect = 4;
    // From the fourth year on the gain is 2 x minutes / years, and what is left below a whole
    // minute is carried in `ud` as ten-thousandths. A pill of 15 minutes at 4 years gives 7.5: the
    // first adds 7 and stores 5000, the second brings that to 10000 and adds 8.
    const int years = hero.yearsPlayed();
    const float gain = years < kYearsOfFullEffect ? minutes : 2.0F * minutes / years;
    int& fraction = hero.ud[Ud::kGrowthFraction];
    addSaturating(fraction, static_cast<int>((gain - static_cast<int>(gain)) * kFractions));
    addSaturating(hero.played_time, static_cast<int>(gain) + std::max(fraction, 0) / kFractions);
    fraction %= kFractions;
}

std::string takeMedicine(Player& hero, int slot, int id, const ITEMATTRIB& row) {
    constexpr int kMostForcePills = 10000;
    const bool heals = row.subtype == MedicineType::kSalve || row.subtype == MedicineType::kFullHeal;
    if (row.subtype == MedicineType::kRevival) return "你现在不需要使用还魂丹";
    // In battle only the healing kinds work; other medicine stays in the bag.
    if (Battle::sBattle) return heals ? healInBattle(hero, slot, id, *Battle::sBattle) : "";
    // The draught of forgetting is drunk from the skill menu.
    if (row.subtype == MedicineType::kForgetSkill) return {};
    if (heals && !heal(row, hero.hp, hero.hp_max, hero.hp_full)) return {};
    if (row.subtype == MedicineType::kGrowthPill) grow(hero, row.value);
    // Once the counter stands at 10000, a pill no longer raises `fp_level`.
    if (row.subtype == MedicineType::kForcePill && hero.lasting_tasks[Lasting::kForcePillsTaken] < kMostForcePills) {
        hero.fp_level += row.value;
        ++hero.lasting_tasks[Lasting::kForcePillsTaken];
    }
    hero.packageItemUseOnce(slot);
    return {};
}

bool hasMasteredTangArts(const Player& hero) {
    constexpr int kMastery = 120;
    constexpr int kArts[] = {SkillId::kColdStarThrow, SkillId::kHundredTurnsStep, SkillId::kIngenuityForce};
    return std::ranges::all_of(kArts, [&](int skill) { return hero.GetSkillLevel(skill) >= kMastery; });
}

std::string refusalToWear(const Player& hero, int slot, int id) {
    if (id == ItemId::kThousandDeviceBox && !hasMasteredTangArts(hero)) return "勤学唐门武功，方能掌控这件奇兵。";
    // A piece already worn skips the sect test, so a change of sect does not stop him from taking
    // it off.
    if (hero.bagAt(slot).equipped() || !Items::item_attribs[id].isSuitPiece()) return {};
    const int sect = SuitExt::suit_need_classId(SuitExt::suit_id_withItemId(id));
    // A negative sect means that the suit is open to all.
    if (sect < 0 || sect == hero.class_id) return {};
    return "此物品只有" + VeskData::class_name.at(sect) + (sect != SectId::kNone ? "弟子" : "") + "才可以装备";
}

// Works as a toggle: using a worn item takes it off. `worn` is read before anything changes.
std::string wear(Player& hero, int slot, int id, const ITEMATTRIB& row) {
    if (std::string refusal = refusalToWear(hero, slot, id); !refusal.empty()) return refusal;
    const bool worn = hero.bagAt(slot).equipped();
    if (row.kind == ItemKind::kWeapon) {
        worn ? hero.UnEquipWeapon() : hero.EquipWeapon(slot);
    } else {
        worn ? hero.UnEquipArmor(row.slot()) : hero.EquipArmor(row.slot(), slot);
    }
    // The battle works from its own copy of the equipment, which has to follow the change.
    if (Battle::sBattle) Battle::sBattle->CopyPlayerEquips();
    return {};
}

/// Hands the item in a bag slot to the region that knows its use.
void useSpecially(points::hero::SpecialUse use, int slot) {
    // A use without a registered handler does nothing.
    if (const auto* handler = points::hero::itemUses.find(use)) (*handler)(slot);
}

std::string useSpecial(Player& hero, int slot, int id, const ITEMATTRIB& row) {
    constexpr int kSetOutForIsland = 2;
    if (id == ItemId::kSectBadge || row.subtype == GoodsType::kVoucher) return SuitExt::UseItem(slot);
    using points::hero::SpecialUse;
    if (id == ItemId::kCardAlbum) {
        // The handler runs later, after this call has returned, so the slot is captured by value.
        UI::PauseKeys(0.01F, [slot](int) { useSpecially(SpecialUse::kCardAlbum, slot); });
    } else if (id == ItemId::kSearchWarrant || (row.subtype == GoodsType::kFragment && row.fragmentPiece() == 0)) {
        useSpecially(SpecialUse::kBossClue, slot);
    } else if (id == ItemId::kMengPoSoup) {
        useSpecially(SpecialUse::kSoup, slot);
    } else if (row.subtype == GoodsType::kInvitation && !Battle::sBattle) {
        hero.doJoinWulin(kSetOutForIsland);
    } else if (row.subtype == GoodsType::kCardPack) {
        useSpecially(SpecialUse::kCardPack, slot);
    }
    return {};
}

}  // namespace

std::string Player::UseItem(int slot) {
    const int id = bagAt(slot).id;
    if (id == 0) return {};
    // Set before the item acts, so it names this slot even when the use is refused; an empty slot
    // leaves the old value.
    last_package_index = slot;
    const ITEMATTRIB& row = Items::item_attribs[id];
    switch (row.kind) {
        case ItemKind::kFood: return eat(*this, slot, id, row);
        case ItemKind::kMedicine: return takeMedicine(*this, slot, id, row);
        case ItemKind::kBook: return Battle::sBattle ? "" : readBook(slot);
        case ItemKind::kOther: return useSpecial(*this, slot, id, row);
        default: return wear(*this, slot, id, row);
    }
}

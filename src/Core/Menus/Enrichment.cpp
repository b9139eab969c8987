/*
 * Works out what one more level costs, how likely it is and what gear gives back, and applies the
 * result to the hero. An EnrichAttempt fixes level, price and chance when it is built; star stones
 * may then shift the chance, shortfall has to come back empty, and make takes the price and rolls.
 */
#include "Core/Menus/Enrichment.h"

#include <algorithm>

#include "Core/Combat/SuitExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

/// From this level on, gems take the place of money.
constexpr int kFirstGemLevel = 9;
constexpr int kStarStoneChance = 8;

/// A save may hold a level that no quality reaches.
const SuitExt::EnrichStep& stepFrom(int level) {
    return SuitExt::suit_enriched_need[std::min<std::size_t>(level, SuitExt::suit_enriched_need.size() - 1)];
}

// Going up from level 0 costs 10000, from level 8 810000.
int moneyFrom(int level) {
    return (level + 1) * (level + 1) * 10000;
}

// From level 9 this asks 6 gems, from level 10 it asks 12; at level 8 the formula gives 0.
int gemsFrom(int level) {
    return 6 * level - 48;
}

EnrichGoods priceFrom(int level, bool weapon) {
    const bool inGems = level >= kFirstGemLevel;
    return {stepFrom(level).stones, weapon ? ItemId::kDarkIron : ItemId::kSatin, stepFrom(level).material, inGems,
            inGems ? gemsFrom(level) : moneyFrom(level)};
}

int shareOf(int amount, float share) {
    // The cast drops the fraction: 0.6 of 4 pieces is 2, and of a single piece 0.
    return static_cast<int>(share * static_cast<float>(amount));
}

}  // namespace

EnrichGoods enrichRefund(int level, bool weapon) {
    constexpr int kMostGems = 100;
    // The item reached its level from the one below, so that step is the base: the step to level 8
    // cost 640000 money, of which 448000 comes back.
    EnrichGoods refund = priceFrom(level - 1, weapon);
    refund.stones = shareOf(refund.stones, 0.6F);
    refund.material = shareOf(refund.material, 0.6F);
    refund.inGems = level >= kFirstGemLevel;
    refund.coins = shareOf(refund.inGems ? gemsFrom(level - 1) : moneyFrom(level - 1), 0.7F);
    if (refund.inGems && refund.coins > kMostGems) refund.coins = 0;
    return refund;
}

void grant(Player& hero, const EnrichGoods& goods) {
    for (int i = 0; i < goods.stones; ++i) hero.GainOneItem(ItemId::kScarletStone);
    for (int i = 0; i < goods.material; ++i) hero.GainOneItem(goods.materialItem);
    goods.inGems ? addSaturating(hero.bs, goods.coins) : addSaturating(hero.money, goods.coins);
}

// Members are set in the order of their declaration; level stands before price and chance, which
// are both worked out from it.
EnrichAttempt::EnrichAttempt(const Player& hero, int bagSlot, bool weapon)
    : slot(bagSlot),
      level(hero.package_getItemEnrichLv(bagSlot)),
      price(priceFrom(level, weapon)),
      chance(stepFrom(level).chance) {}

bool EnrichAttempt::addStarStone(const Player& hero) {
    constexpr int kMostStarStones = 2;
    if (starStones >= std::min(kMostStarStones, hero.GetItemCount(ItemId::kStarStone)) || chance >= 100) return false;
    ++starStones;
    chance = std::min(chance + kStarStoneChance, 100);
    return true;
}

bool EnrichAttempt::removeStarStone() {
    if (starStones == 0) return false;
    --starStones;
    chance -= kStarStoneChance;
    return true;
}

std::string EnrichAttempt::shortfall(const Player& hero) const {
    for (const auto& [item, needed] :
         {std::pair{ItemId::kScarletStone, price.stones}, {price.materialItem, price.material}})
        if (const int missing = needed - hero.GetItemCount(item); missing > 0)
            return platform::format("%s不够，还差%d个", Items::item_names[item], missing);
    // Subtracting in 64 bits leaves the missing amount as a negative number: 30000 money against a
    // price of 40000 gives -10000, reported as 10000.
    std::int64_t left = price.inGems ? hero.bs : hero.money;
    addSaturating(left, -price.coins);
    if (left >= 0) return {};
    return platform::format(price.inGems ? "宝石不够，还差%d个" : "金钱不够，还差%lld金钱", -left);
}

// Does not check whether the hero can pay, so shortfall must be asked first. The price is gone
// even when the roll fails.
bool EnrichAttempt::make(Player& hero) const {
    price.inGems ? addSaturating(hero.bs, -price.coins) : addSaturating(hero.money, -price.coins);
    hero.LoseItem(ItemId::kScarletStone, price.stones);
    if (starStones > 0) hero.LoseItem(ItemId::kStarStone, starStones);
    if (price.material > 0) hero.LoseItem(price.materialItem, price.material);
    // At 58 per cent, the rolls 0 to 57 succeed.
    const bool succeeded = chance >= 100 || platform::randomBelow(100) < chance;
    if (succeeded) hero.package_setItemEnrichLv(slot, level + 1);
    hero.last_package_index = slot;
    return succeeded;
}

/*
 * Lets the hero drink, fish and chop wood. Fishing and chopping check tool and health first, then
 * play their lines, and only in the step after those lines take the health and roll for success.
 */
#include "Core/Map/Gathering.h"

#include <algorithm>
#include <cstdint>

#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"

namespace {

// The basket and the room in the bag are looked at only after the bite, when the health is already
// spent.
void landFish(Player& hero) {
    if (!hero.HasItem(ItemId::kFishBasket, ItemPlace::kBag)) return UI::Say(DialogId::kFishingNoBasket);
    if (!hero.GainOneItem(ItemId::kCarp)) return UI::Say(Player::kBagFull);
    UI::Say(DialogId::kFishingCatch);
}

}  // namespace

void gathering::drinkAtWell(Player& hero) {
    constexpr std::int64_t kCupful = 40;
    // Worked out in 64 bits so that the product cannot overflow. A `pre_force` of 20 allows 720,
    // and a drink at 700 stops there instead of at 740.
    const std::int64_t limit = std::int64_t{hero.pre_force} * 30 + 120;
    if (hero.water >= limit) return UI::DrawMapTip("你已经再也喝不下一滴水了");
    hero.water = saturate(std::min(hero.water + kCupful, limit));
    UI::DrawMapTip("你在井边用杯子舀起井水喝");
}

void gathering::fish(Player& hero) {
    constexpr int kHpCost = 40;
    if (hero.equips[WearSlot::kTool].id != ItemId::kFishingRod) return UI::Say(DialogId::kFishingNoRod);
    if (hero.hp < kHpCost) return UI::Say(DialogId::kFishingTooTired);
    UI::SayInTurn({DialogId::kFishingCast, DialogId::kFishingWait}, [&hero] {
        // Taken before the roll, so a try without a bite costs the same.
        hero.hp -= kHpCost;
        if (!isNimbleEnough(hero)) return UI::Say(DialogId::kFishingNoBite);
        UI::Say(DialogId::kFishingBite, [&hero] { landFish(hero); });
    });
}

void gathering::chopFirewood(Player& hero) {
    constexpr int kCalmChance = 50;
    constexpr int kHpCostOfTheFeeble = 200;
    constexpr int kLeastHpCost = 80;
    // Force of 50 makes the cost 150; from 120 upwards it stays at 80.
    const int hpCost = std::max(kHpCostOfTheFeeble - hero.GetForce(), kLeastHpCost);
    if (hero.equips[Equip::kWeapon].id != ItemId::kHatchet) return UI::Say(DialogId::kWoodNoHatchet);
    // Health must exceed the cost, so at least one point is left.
    if (hero.hp <= hpCost) return UI::Say(DialogId::kWoodTooTired);
    // Room is checked before the work starts, since the result of `GainOneItem` is not looked at
    // later.
    if (hero.isPackageFull(ItemId::kFirewood) < 0) return UI::Say(Player::kBagFull);
    UI::SayInTurn({DialogId::kWoodRollSleeves, DialogId::kWoodGripHatchet, DialogId::kWoodChop}, [&hero, hpCost] {
        hero.hp -= hpCost;
        if (platform::randomBelow(100) >= kCalmChance) return UI::Say(DialogId::kWoodBlownAway);
        hero.GainOneItem(ItemId::kFirewood);
        UI::Say(DialogId::kWoodGathered);
    });
}

bool gathering::isNimbleEnough(const Player& hero) {
    // Agility 20 gives 40 per cent. From 50 on success is certain and zero or less always fails,
    // both without a roll.
    const int chance = 2 * hero.GetAgility();
    return chance >= 100 || (chance > 0 && platform::randomBelow(100) < chance);
}

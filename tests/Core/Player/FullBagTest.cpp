/*
 * Fills the empty bag slots with robes and then tries trades, rewards and exchanges, to check that
 * goods without room are refused and the payment is kept. The first test takes a table of cases
 * through the same steps: give carp, prepare, fill, act, check, empty the bag. The second pays
 * with a whole stack, so that the freed slot can take the goods. Both work on the one Player from
 * Player::si(), partly through script lines given to run and partly by direct calls.
 */
#include <functional>

#include "Core/Map/Gathering.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Ext/Town/Qixiazhen.h"
#include "Ext/Town/Town.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/SignDaysUnit.h"
#include "support/GameTest.h"

namespace {

class FullBagTest : public HeroTest {
protected:
    /// Takes every slot that is still empty with a robe of its own.
    void fillTheBag() {
        for (BagSlot& slot : hero.bag())
            if (slot.empty()) slot = {ItemId::kClothRobe, 0, 1};
    }

    Player& hero = *Player::si();
};

// Whatever the hero would pay with stays his, and what he would get is not said to be given.
TEST_F(FullBagTest, WhatCannotFitTakesNothingAndSaysTheBagIsFull) {
    // before runs while the bag still has room, act runs once it is full, and after is a script
    // that checks what the hero then holds.
    struct Case {
        const char* what;
        std::function<void(Player&)> before;
        std::function<void()> act;
        const char* after;
    };
    const Case kCases[] = {
        {"the angler's sword for thirty of more carp", [](Player&) {},
         [this] { run("meet Jose\nkey confirm 2\nuntil confirm 背包已满\nleave confirm"); },
         "is item[Carp] 40\nis item[BlueEdgeSword] 0"},
        {"a try at the inn girl's cat for a carp", [](Player&) { town::temp(TownTemp::kCatMentioned) = 1; },
         [this] {
             Qixiazhen::KZ_yugang_talk();
             run("wait 0\nexpect 背包已满\nleave confirm");
         },
         "is item[Carp] 40\nis item[DrunkenCat] 0"},
        {"firewood for the strength it costs",
         [](Player& hero) {
             hero.GainOneItem(ItemId::kHatchet);
             hero.EquipWeapon(hero.ExistItem(ItemId::kHatchet, 1));
             hero.hp = 1000;
         },
         [this] {
             gathering::chopFirewood(hero);
             run("wait 0\nexpect 背包已满\nleave confirm");
         },
         "is hp 1000\nis item[Firewood] 0"},
        {"what a fight or a talk earns, given as far as the bag holds it", [](Player&) {},
         [] {
             // The carp join the stack of 40 and make it 42, while the buns would need a slot of
             // their own, so the reply names the carp alone.
             EXPECT_EQ(daily::grantItems({{ItemId::kBun, 3}, {ItemId::kCarp, 2}}), "鲤鱼×2，背包已满");
         },
         "is item[Bun] 0\nis item[Carp] 42"},
        {"a week's sign-in of a piece of the militia's suit", [](Player&) {},
         [] { EXPECT_EQ(SignDaysUnit("44:2,236,1").runDaysUnitOper(0, DaysUnitOper::kGrant), SignDaysUnit::kBagFull); },
         "is item[236] 0"},
        {"an enriched sword broken down for more than its slot holds",
         [](Player& hero) { hero.GainOneItem(ItemId::kBlueEdgeSword); },
         [this] {
             run("enrich BlueEdgeSword 4 8");
             UIExt::do_item_decompose(hero.ExistItem(ItemId::kBlueEdgeSword, 1), true);
             run("wait 0\nkey confirm\nexpect 背包已满\nleave confirm");
         },
         "is item[BlueEdgeSword] 1\nis item[ScarletStone] 0"},
        {"the young chef's album for a dish, which he owes until there is room",
         [](Player& hero) {
             town::temp(TownTemp::kWishedDish) = ItemId::kLionsHead;
             for (int dish = 0; dish < 2; ++dish) hero.GainOneItem(ItemId::kLionsHead);
         },
         [this] {
             run("roll 0");
             Qixiazhen::XDJ_talk_xiaodangjia();
             run("until confirm 背包已满\nleave confirm");
             EXPECT_EQ(town::temp(TownTemp::kWishedDish), ItemId::kLionsHead);
         },
         "is item[LionsHead] 2\nis item[CardAlbum] 0"},
        {"the angler's basket won in a fight, which stays where it fell", [](Player&) {},
         [this] { run("fight Jose\nwin\nexpect 背包已满\nleave confirm"); }, "is item[FishBasket] 0\nis battle 0"},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.what);
        // Forty carp are ten more than the angler's price, so paying him would leave 10 in the
        // slot and free nothing.
        run("give Carp 40");
        row.before(hero);
        fillTheBag();
        row.act();
        run(row.after);
        // Leftover robes would leave no room for the next row's carp. Only the bag is reset here;
        // hp and town::temp values set by a row stay.
        for (BagSlot& slot : hero.bag()) slot = {};
    }
}

// A slot that the payment empties takes what comes in return.
TEST_F(FullBagTest, WhatThePaymentMakesRoomForIsGiven) {
    // Exactly the price: paying 30 of 30 empties the slot, and the sword goes there.
    run("give Carp 30");
    fillTheBag();
    run("meet Jose\nkey confirm 2\nleave confirm\nis item[Carp] 0\nis item[BlueEdgeSword] 1");
    run("enrich BlueEdgeSword 2 5");
    UIExt::do_item_decompose(hero.ExistItem(ItemId::kBlueEdgeSword, 1), true);
    // The 12 stones fit into the one slot that the broken sword leaves, so the notice of a full
    // bag must not appear.
    run("wait 0\nkey confirm\nreject 背包已满\nleave confirm\nis item[BlueEdgeSword] 0\nis item[ScarletStone] 12");
}

}  // namespace

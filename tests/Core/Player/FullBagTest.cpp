#include <functional>

#include "Core/Map/Gathering.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Ext/Town/Qixiazhen.h"
#include "Ext/Town/Town.h"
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
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.what);
        run("give Carp 40");
        row.before(hero);
        fillTheBag();
        row.act();
        run(row.after);
        for (BagSlot& slot : hero.bag()) slot = {};
    }
}

}  // namespace

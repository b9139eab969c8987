// Items as the player meets them: picked in the bag, by keys.
#include <gmock/gmock.h>

#include "Core/Combat/Battle.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using namespace ItemId;
using ::testing::HasSubstr;
using ::testing::Not;

// The helpers build on each other: use and view both go through pick, which expects the bag to
// hold just the item that carry put there.
class ItemsTest : public HeroTest {
protected:
    /// The keys follow each other within one frame.
    static void press(int key, int times = 1) {
        while (times-- > 0) LREventListener::KeyTirgger(key);
    }

    /// Leaves nothing else in the bag.
    void carry(int item, int pieces = 1) {
        // Gear comes off before the slots are emptied, since any of it that returned to the bag
        // later would stay there.
        hero.UnEquipWeapon();
        for (int place = 0; place < Equip::kWeapon; ++place) hero.UnEquipArmor(place);
        for (int slot = 0; slot < hero.package_size; ++slot) hero.DeleteOneItem(slot);
        for (int piece = 0; piece < pieces; ++piece) hero.GainOneItem(item);
    }

    /// Opens the bag, from the command menu in a fight, and the actions of the first item of that kind.
    static void pick(int item) {
        // In a fight the bag is reached through the command menu, while on the map it is opened by
        // a direct call.
        if (Battle::sBattle) {
            press(Key::kRight, 3);
            press(Key::kConfirm);
        } else {
            UI::PlayerItem(UI::ThenRepaintMap);
        }
        // One press for each tab to the right kind. Kinds beyond kBook share its tab, so the count
        // stops there.
        press(Key::kDown, std::min<int>(Items::item_attribs[item].kind, ItemKind::kBook));
        press(Key::kConfirm, 2);
    }

    // Confirms the first action in the list that pick leaves open; view goes one down to the
    // second.
    static void use(int item) {
        pick(item);
        press(Key::kConfirm);
    }

    std::string view(int item) {
        pick(item);
        press(Key::kDown);
        press(Key::kConfirm);
        // The text is read only once the screen has come to rest.
        driver.settle();
        return driver.visibleText();
    }

    /// Enough of the item for whatever it does to happen.
    void carryPlenty(int item) { carry(item, Items::item_repeat[item] ? 6 : 1); }

    Player& hero = *Player::si();
};

TEST_F(ItemsTest, EveryViewHoldsItsWholeTextAtTheHighestLevel) {
    // Set before the loop, so that each page is built with these values.
    for (const int socket : {0, 4, 5, 6}) hero.puren[Puren::kFirstSocket + socket] = 6;
    for (int item = 1; item < Items::kCount; ++item) {
        SCOPED_TRACE(item);
        carry(item);
        run(platform::format("enrich %d 4 25", item));
        const std::string page = view(item);
        EXPECT_THAT(page, HasSubstr(Items::item_names[item]));
        // Line breaks are taken out because the text read from the screen is compared without
        // them.
        EXPECT_THAT(page, HasSubstr(platform::replaceAll(Items::GetItemDesc(item), "\n", "")));
        // Traces of a value that was never filled in or was looked up out of range.
        for (const char* raw : {"%s", "%d", "%%", "越界", "none", "  0", "品质：/"})
            EXPECT_THAT(page, Not(HasSubstr(raw)));
        // A line cut short inside brackets shows up as an uneven count.
        for (const std::string& line : driver.visibleLines())
            EXPECT_EQ(std::ranges::count(line, '('), std::ranges::count(line, ')')) << line;
        press(Key::kCancel, 3);
        // Stops the test here, because a menu left open would swallow the keys meant for the next
        // item.
        ASSERT_TRUE(LREventListener::isTopEvnetResponder());
    }
}

TEST_F(ItemsTest, EveryItemCanBeUsedOnTheMapAndGivesTheKeysBack) {
    run("teach Literacy 10\nset exp 900000\nset potential 1000\nparam qxzboss 2");
    for (int item = 1; item < Items::kCount; ++item) {
        SCOPED_TRACE(item);
        // Repeated for each item, since the one before may have changed these values.
        run("set food 100\nset hp 90\nset hp_max 90");
        carryPlenty(item);
        use(item);
        run("wait 0.2\nrecover\nis responders 1");
    }
}

TEST_F(ItemsTest, EveryItemUsedInAFightAlongWithTheAutoKeyLeavesNoBoxOverTheBlows) {
    for (int item = 1; item < Items::kCount; ++item) {
        SCOPED_TRACE(item);
        // One point below hp_full, so neither hp nor hp_max begins at the top.
        hero.hp = hero.hp_max = hero.hp_full - 1;
        // Restores the opponent from the original table, as the previous fight may have worn him
        // down.
        NPC::NPC_attrib[NpcId::kUrchin] = NPCINFO::NPC_attribute[NpcId::kUrchin];
        carryPlenty(item);
        run("spar Urchin\nturn");
        use(item);
        Battle::sBattle->beginAutoAttack();
        driver.wait(0.2);
        // The item or the blows may have ended the fight or the automatic attack, so the keys are
        // checked only while both go on.
        if (Battle::sBattle && Battle::sBattle->autoAttack) run("is responders 1");
        run("recover\nis battle 0");
    }
}

TEST_F(ItemsTest, TheAutoKeyTakesTheBlinkingArrowAwayWithALongPage) {
    // Twenty line breaks make the description longer than a page, which brings up the arrow.
    hero.weapon_desc = std::string(20, '\n');
    carry(kSelfMadeWeapon);
    run("spar Urchin\nturn");
    view(kSelfMadeWeapon);
    // Makes sure that the arrow is blinking first; otherwise the last check would prove nothing.
    ASSERT_TRUE(RunLoop::hasCallBack(ClockId::kCursor));
    run("key fly");
    EXPECT_FALSE(RunLoop::hasCallBack(ClockId::kCursor));
}

TEST_F(ItemsTest, WineInAFightTakesTheTurnAndFeedsOnlyTheDrunkenFist) {
    // Three portions: the first fight leaves 2, the second drink leaves 1, and the last must not
    // be taken.
    carry(kMulberryWine, 3);
    run("set hp 90000\nset hp_max 90000\nset hp_full 90000\nteach BasicFist 100\nteach DrunkenFist 100\nspar "
        "Urchin\nturn");
    use(kMulberryWine);
    run("wait 0.2\nexpect 站立不稳\nturn\nis item[MulberryWine] 2\nis responders 2");
    // The drunken fist is known but not selected in this fight, so the wine adds nothing.
    EXPECT_EQ(Battle::sBattle->drunkenness, 0);

    run("win\nleave\nselect DrunkenFist\nspar Urchin\nturn");
    use(kMulberryWine);
    run("wait 0.2\nturn");
    // Skill level 100 times 500, divided by the highest level in whole numbers.
    EXPECT_EQ(Battle::sBattle->drunkenness, 100 * 500 / VeskData::level_max);
    // At -1 a further drink is turned down: the count stays at 1.
    Battle::sBattle->drunkenness = -1;
    use(kMulberryWine);
    run("wait 0.2\nis item[MulberryWine] 1\nis keys 1");
}

}  // namespace

/*
 * Checks the menus in two ways: small pieces of arithmetic are called directly with tables of
 * cases, and the screens are opened and driven by scripts. `run` takes such a script line by line,
 * where some commands prepare the hero, others press keys, and expect, reject and is check the
 * text or the state. The scripts work on the same hero that Player::si() returns, so C++ and
 * script can take turns at changing and checking him. A menu that reports back does so through a
 * callback, which the tests catch in a local variable.
 */
#include <filesystem>
#include <fstream>

#include "Core/Combat/Battle.h"
#include "Core/Menus/Enrichment.h"
#include "Core/Menus/GridCursor.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/StatusPages.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/Keys.h"
#include "Core/Shell/VeskTemp.h"
#include "Ext/Town/Town.h"
#include "Platform/Device/Random.h"
#include "support/GameTest.h"

namespace {

using MenusTest = HeroTest;

TEST(GridCursorTest, ScrollsAndWraps) {
    struct Case {
        GridCursor from;
        int key, first, cell;
    };
    // The list has two columns and shows twelve cells; first + cell is the chosen entry. With 13
    // entries, up from 0 wraps to 2 + 10 = 12, the last, but up from 1 goes to 2 + 9 = 11, the
    // last in the right column.
    const Case cases[] = {
        {{13, 0, 0}, Key::kUp, 2, 10},    {{13, 0, 1}, Key::kUp, 2, 9},     {{14, 0, 1}, Key::kUp, 2, 11},
        {{5, 0, 1}, Key::kUp, 0, 3},      {{1, 0, 0}, Key::kUp, 0, 0},      {{20, 4, 1}, Key::kUp, 2, 1},
        {{13, 0, 0}, Key::kLeft, 2, 10},  {{20, 4, 0}, Key::kLeft, 2, 1},   {{13, 0, 11}, Key::kRight, 2, 10},
        {{13, 2, 10}, Key::kRight, 0, 0}, {{13, 0, 10}, Key::kDown, 2, 10}, {{13, 0, 11}, Key::kDown, 0, 1},
    };
    for (auto [cursor, key, first, cell] : cases) {
        SCOPED_TRACE(testing::Message() << cursor.index() << " of " << cursor.count << ", key " << key);
        cursor.move(key);
        EXPECT_EQ(std::pair(cursor.first, cursor.cell), std::pair(first, cell));
    }
}

TEST(GridCursorTest, NeverStandsPastAShortenedList) {
    for (int count = 1; count < 20; ++count) {
        GridCursor cursor{20, 8, 11};
        cursor.resize(count);
        EXPECT_LT(cursor.index(), count);
        // The cursor must end on one of the last two entries, which leaves it room to keep its
        // column. It starts on 8 + 11 = 19, the last of 20.
        EXPECT_GE(cursor.index(), std::max(count - 2, 0));
    }
}

// The bounds above zero fit titles that each span ten more than the one below: 30, 40 and so on up
// to 350, which add up to 6270, the last fame of rank 1. The extreme ints must land on the end
// ranks without overflowing on the way.
TEST(ReputationTest, TitlesWidenWithFameAndStopAtBothEnds) {
    for (const auto& [fame, rank] : {std::pair{0, 33},
                                     {30, 33},
                                     {31, 32},
                                     {70, 32},
                                     {71, 31},
                                     {6270, 1},
                                     {6271, 0},
                                     {INT_MAX, 0},
                                     {-19, 33},
                                     {-20, 34},
                                     {-859, 75},
                                     {-860, 76},
                                     {INT_MIN, 76}})
        EXPECT_EQ(UI::ReputationRank(fame), rank) << fame;
}

TEST(EnrichmentTest, RefundsTurnFromMoneyToGems) {
    struct Case {
        int level, stones, material, coins;
        bool inGems;
    };
    // Level 8 still gets its coins back as money; at level 9 and above the same field counts gems,
    // as inGems tells.
    for (const Case& c :
         {Case{8, 28, 3, 448000, false}, {9, 34, 4, 0, true}, {25, 222, 115, 67, true}, {127, 342, 181, 0, true}}) {
        const EnrichGoods refund = enrichRefund(c.level, true);
        EXPECT_EQ(std::tie(refund.stones, refund.material, refund.coins, refund.inGems),
                  std::tie(c.stones, c.material, c.coins, c.inGems))
            << c.level;
    }
}

TEST_F(MenusTest, AFailedAttemptStillTakesItsPrice) {
    run("enrich ClothRobe 4 9\ngive ScarletStone 140\ngive Satin 24\ngive StarStone 2\nset bs 12");
    Player& hero = *Player::si();
    const int robe = hero.ExistItem(ItemId::kClothRobe, 1);
    // A roll of 13 fails and leaves level 9, and 12 succeeds. Both attempts start at level 9, and
    // together they use up exactly the supplies given above.
    for (const auto& [roll, level] : {std::pair{13U, 9}, {12U, 10}}) {
        EnrichAttempt attempt(hero, robe, false);
        attempt.addStarStone(hero);
        ASSERT_EQ(attempt.shortfall(hero), "");
        platform::scriptRandom({roll});
        attempt.make(hero);
        EXPECT_EQ(hero.package_getItemEnrichLv(robe), level);
    }
    run("is bs 0\nis item[ScarletStone] 0\nis item[StarStone] 0\nis item[Satin] 0");
}

TEST_F(MenusTest, AnItemLostInAFightIsRefundedAndUnmarked) {
    run("wear LongSword\nenrich LongSword 1 5\nset money 0");
    Player& hero = *Player::si();
    const int sword = hero.ExistItem(ItemId::kLongSword, 1);
    hero.package_setItemLock(sword, true);
    UIExt::do_battle_item_lost(sword);
    run("is item[LongSword] 1\nis item[ScarletStone] 12\nis money 175000");
    EXPECT_FALSE(hero.package_isItemLock(sword) || hero.package_isItemAssemble(sword));
}

TEST_F(MenusTest, SavingTellsHowItWent) {
    // Ends in an open expect, to which each use adds the answer it waits for.
    const std::string save = "key cancel\nkey left\nkey confirm\nkey down 3\nkey confirm\nis responders 1\nexpect ";
    run(save + "请稍后再存\nwait 100\n" + save + "存档成功!");

    // A file in the home's place stops even the superuser.
    const std::filesystem::path home = driver.options().home;
    // The folder must go first, for a path that is a directory cannot be opened as a file.
    std::filesystem::remove_all(home);
    std::ofstream{home};
    run("set money 7\n" + save + "存档失败!");
}

TEST_F(MenusTest, TheMarketStaysShutWhileTheClockIsOff) {
    // Ten minutes of difference are still accepted; one second more is not.
    for (const auto& [secondsOff, seen] : {std::pair{601, "系统时间异常，无法进入"}, {600, "很划算的"}}) {
        SafeStore::setServerUnixTime(SafeStore::systemTimeOfNow() + secondsOff);
        UI::BMarketMenu();
        run(std::string("wait 0\nexpect ") + seen + "\nleave");
    }
}

TEST_F(MenusTest, ThePracticeMenuReportsBackWhenThereIsNothingToPractise) {
    int reported = 0;
    UI::PractMenu([&](int value) { reported = value; });
    run("key confirm\nis responders 1");
    // The exchange also clears the value, so the second half cannot pass on the first report.
    EXPECT_EQ(std::exchange(reported, 0), 1);

    // The same when the chosen skill can be given no slot.
    run("teach TaijiFist 1\nselect TaijiFist");
    UI::PractMenu([&](int value) { reported = value; });
    // Changed after the menu is open, so the confirm meets an entry without a skill.
    VeskTemp::temp_array_xi_2[0].id = kNoSkill;
    run("key confirm\nis responders 1");
    EXPECT_EQ(reported, 1);
}

TEST_F(MenusTest, TheLockerListsTheBox) {
    run("set puren[4] 8");
    Player::si()->insertItemToExtbox(ItemId::kBun, 0, 0);
    int reported = 0;
    UI::PlayerItem([&](int value) { reported = value; }, ItemScreenMode::kWithdraw);
    run("wait 0\nexpect 包子×1\nexpect 存储容量：1/8\nkey down 3\nreject 布衣\nkey cancel");
    EXPECT_EQ(reported, -1);
}

TEST_F(MenusTest, TheMarriagePageReadsTheSpousesSave) {
    run("set player_name 阿青\nset sex 1\nset played_time 14400");
    // The hero plays his own spouse long enough to be saved, then becomes somebody else. The last
    // check makes sure that reading the spouse's save has not replaced him.
    Setting::save(Player::si()->toSaveString(), Setting::kSpouseSlot);
    run("set player_name 范蠡\nset sex 0\nset played_time 0\nset married 1\nset consort_name aqing\n"
        "key cancel\nkey confirm\nkey left\nexpect 你老婆是阿青她是一位24岁的女性她长得\nis player_name 范蠡");
}

TEST_F(MenusTest, QuittingAfterLongPlayOffersToSave) {
    run("set temp[30] 361\nset money 4321");
    UI::ExitMenu();
    run("key confirm\nexpect 现在保存吗\nkey confirm");
    EXPECT_FALSE(Input::Running);
    EXPECT_NE(Setting::get(Setting::kCurrentSlot).find("4321"), std::string::npos);
}

TEST_F(MenusTest, ALongColumnTurnsItsPagesAndHandsOtherKeysDown) {
    UI::_draw_player_info({"甲", "乙", "丙", "丁", "戊", "己"}, 5, 100);
    // Five lines fit, so the sixth waits for the next page. In the second round cancel is no key
    // for the column and goes on to open the main menu.
    run("wait 0\nexpect 戊\nreject 己\nkey down\nexpect 己\nis responders 1");
    UI::_draw_player_info({"甲", "乙", "丙", "丁", "戊", "己"}, 5, 100);
    run("key cancel\nexpect 查看物品技能功能\nis responders 2");
}

TEST_F(MenusTest, WhatAFightHasTakenAwayCannotBeTakenUpAgain) {
    run("wear LongSword\nenrich LongSword 1 1\nteach TaijiFist 10\nspar Urchin\nturn");
    // The losses are written straight into the fight, and the script then tries to take up both
    // the sword and the skill from the menus.
    Battle::sBattle->fighters[Battle::kHero].removedSkill = SkillId::kTaijiFist;
    Battle::sBattle->stack_fighterdate_set(Battle::kHero, Bat::kWeapon, Bat::kItemKnockedAway);
    Battle::sBattle->onceGetBattleLog();
    run("until right 物品\nkey confirm\nkey down 2\nkey confirm 2\nexpect 此物品当前不可用\nkey confirm\nkey cancel 2");
    run("key right\nkey confirm 4\nexpect 一笔勾销\nkey confirm\nexpect 太极拳\nis select_skills[0] 255");
}

TEST_F(MenusTest, AnEscortCannotFly) {
    town::temp(TownTemp::kEscortGoal) = 11;
    run("teach BasicLight 60\nset fp 200\nkey fly\nexpect 押镖中不能使用轻功\nis fp 200");
}

TEST_F(MenusTest, ALongIntroductionScrollsAndStopsAtBothEnds) {
    Res::resReplace(TextTable::kSkillPages, SkillId::kTaijiFist, "3##甲##乙##丙##丁##戊##己##庚##辛##壬");
    UIExt::showSkillView(SkillId::kTaijiFist, 1, 0);
    // Seven of the nine lines fit, so two steps down reach the end and the other three do nothing.
    // They must not be counted, or the one step up would not bring back the second line.
    run("key up\nexpect [困难]\nexpect 介绍：甲\nreject 辛\nkey down 5\nexpect 丙丁戊己庚辛壬\nreject 乙\nkey "
        "up\nexpect 乙");
}

}  // namespace

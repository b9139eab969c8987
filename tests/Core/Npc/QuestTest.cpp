#include <climits>
#include <set>

#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

class Quests : public HeroTest {
protected:
    /// What `action` puts on the screen, which is then cleared of it.
    std::string shownBy(const std::function<void()>& action) {
        action();
        driver.settle();
        const std::string text = driver.visibleText();
        LREventListener::PopEventResponderToId(Vesk::mainLRLisionId);
        UI::RepaintMap();
        return text;
    }

    static std::set<int> placedNpcs() {
        std::set<int> placed;
        for (int map = 0; map < 175; ++map)
            for (const int code : MapInfo::GetMapEvent(map)) placed.insert(EventCode::npcOf(code));
        placed.erase(-1);
        return placed;
    }

    Player& hero = *Player::si();
    std::array<int, TempTask::kCount>& state = task::temp_tasks_data;
};

TEST_F(Quests, EverybodyHasSomethingToSayAndToShow) {
    for (const int npc : placedNpcs()) {
        SCOPED_TRACE(npc);
        KTLR::Map::si()->read_NPC_menu_type(npc);
        const std::string view = UI::ViewNPC(npc, true);
        EXPECT_FALSE(view.ends_with('\n')) << "no description";
        const std::string text = view + shownBy([npc] { task::Talk(npc); });
        for (const char* flaw : {"越界", "$o", "$n", "%", "r1", "KT"})
            EXPECT_EQ(text.find(flaw), std::string::npos) << text;
    }
}

TEST_F(Quests, ErrandsNameOnlyPeopleWhoStandOnAMap) {
    const std::set<int> placed = placedNpcs();
    hero.exp = 4001;
    run("teach 1 500");
    for (std::uint32_t roll = 0; roll < 178; ++roll) {
        for (const auto& [ask, slot] :
             {std::pair{&task::FindPeople, TempTask::kFindPeopleTarget}, {&task::KillPeople, TempTask::kKillTarget}}) {
            state = {};
            platform::scriptRandom({roll});
            shownBy(ask);
            EXPECT_TRUE(placed.contains(state[slot])) << "NPC " << state[slot];
        }
    }
}

TEST_F(Quests, RewardsGrowWithTheCounterUpToTheirCap) {
    struct Case {
        int counter, base, rate;
        std::uint32_t roll;
        int gems, exp, potential;
    };
    for (const Case& c : {Case{0, 100, 1, 79, 1, 0, 0},
                          {24, 100, 1, 80, 0, 150, 0},
                          {49, 100, 3, 750, 0, 0, 600},
                          {49, 9000, 1, 749, 0, 7000, 0},
                          {50, 100, INT_MAX, 999, 0, 0, 3500}}) {
        SCOPED_TRACE(c.roll);
        hero.exp = hero.potential = hero.bs = hero.bliss = 0;
        hero.potential_rate = c.rate;
        task::t_gywReWardsTimes = c.counter;
        state[TempTask::kKillFinished] = 1;
        state[TempTask::kKillReward] = c.base;
        platform::scriptRandom({c.roll});
        shownBy(task::GetAward);
        EXPECT_EQ(std::tuple(hero.bs, hero.exp, hero.potential), std::tuple(c.gems, c.exp, c.potential));
        EXPECT_EQ(task::check_award(), -1);
    }
}

TEST_F(Quests, TheConstableKeepsHisHours) {
    struct Case {
        int active, seconds;
        const char* says;
    };
    hero.exp = 90000000000;
    for (const Case& c : {Case{0, 0, "近有恶人"},
                          {1, 599, "在下不是叫你"},
                          {0, 299, "治安良好"},
                          {0, 300, "近有恶人"},
                          {1, 1200, "近有恶人"}}) {
        state[TempTask::kVillainActive] = c.active;
        state[TempTask::kVillainSeconds] = c.seconds;
        EXPECT_NE(shownBy(task::KillWanted).find(c.says), std::string::npos) << c.seconds;
    }
    EXPECT_EQ(NPC::NPC_attrib[NpcId::kVillain].exp, INT_MAX);
    EXPECT_EQ(state[TempTask::kVillainExp] & 1566, 1566) << "the bounty of an easy villain";
}

TEST_F(Quests, VillainsHideOnDifferentMapsWhileAnyIsFree) {
    std::vector<int> maps;
    for (int i = 0; i < 4; ++i) {
        int region = 0;
        platform::scriptRandom({RegionId::kSnowMountain, 2});
        maps.push_back(task::genBadmanLoc(&region));
    }
    EXPECT_EQ(maps, (std::vector{58, 55, 56, 58}));
}

TEST_F(Quests, MastersNameTheFirstUnmetRequirement) {
    using namespace DialogId;
    struct Case {
        const char* change;  ///< On top of the cases before.
        int master, answer;
    };
    for (const Case& c : {Case{"set fp_level 499", NpcId::kShangJianming, kBaguaNeedsForce},
                          {"set fp_level 500\nteach 14 60\nteach 0 29", NpcId::kShangJianming, kBaguaNeedsForceSkill},
                          {"teach 0 30\nteach 11 70\nteach 3 9", NpcId::kShangJianming, kBaguaNeedsBlade},
                          {"teach 3 10", NpcId::kShangJianming, kBaguaSecondAccepts},
                          {"set sex 0", NpcId::kGrannyPing, kFlowerWomenOnly},
                          {"set sex 1\nset married 1", NpcId::kLanFenghuang, kVenomMaidensOnly},
                          {"set married 0", NpcId::kLanFenghuang, kVenomNeedsForceSkill},
                          {"set pre_savvy 19", NpcId::kHuaTuo, kBeastTooClever},
                          {"set pre_savvy 18", NpcId::kHuaTuo, kBeastFirstAccepts},
                          {"set player_name 小唐", NpcId::kTangWuying, kTangNeedsSurname},
                          {"set player_name 唐小", NpcId::kTangWuying, kTangFirstAccepts},
                          {"set ud[167] 23", NpcId::kTangAotian, kNeedsSectForceSkill},
                          {"set ud[167] 15", NpcId::kTangAotian, kTangLeaderAccepts}}) {
        run(c.change);
        const std::string opening = platform::firstCharacters(UI::readDialogText(c.answer), 12);
        EXPECT_NE(shownBy([&] { UI::Apprentice(c.master); }).find(opening), std::string::npos) << c.change;
    }
}

TEST_F(Quests, TheAvengedBanditTellsHisTaleAndThenTeaches) {
    task::temp_skill61_task_state = Revenge::kAvenged;
    run("set exp 60001\nmeet 7\nkey confirm 2\nexpect 当年老夫\nuntil confirm 如今大仇得报\nuntil confirm "
        "获得武功\nleave");
    EXPECT_EQ(hero.GetSkillLevel(SkillId::kCloudThiefHand), 1);
}

TEST_F(Quests, SellingFromTheEndEmptiesTheBagAndClosesTheShop) {
    hero.item_package = {};
    hero.equips = {};
    hero.money = 0;
    std::int64_t worth = 0;
    for (const int item :
         {ItemId::kSteelBlade, ItemId::kCleaver, ItemId::kDagger, ItemId::kLongSword, ItemId::kIronSword}) {
        hero.GainOneItem(item);
        worth += Items::item_attribs[item].price * 7 / 10;
    }
    run("meet 10\nkey confirm\nkey up\nkey confirm\nkey up\nkey confirm\nexpect 菜刀×1\nkey up\nkey confirm\nexpect "
        "钢刀×1");
    run("key confirm 3\nis responders 1\nreject 价格");
    EXPECT_EQ(hero.money, worth);
}

TEST_F(Quests, AShopAsksBeforeItTakesATreasureAndRefusesAMap) {
    hero.item_package = {};
    hero.equips = {};
    run("give 123\ngive 79\nmeet 10\nkey confirm\nkey up\nkey confirm");
    run("key confirm\nexpect 确定卖出太玄经×1\nkey cancel\nis item[123] 1\nexpect 价格");
    run("key confirm 2\nis item[123] 0\nkey confirm\nexpect 无法卖出\nis item[79] 1");
}

TEST_F(Quests, ARecastAlsoTakesTheWeaponOutOfTheStorageBox) {
    hero.puren[Puren::kBoxCapacity] = 8;
    hero.insertItemToExtbox(ItemId::kSelfMadeWeapon, 0, 0);
    KTLR::Map::si()->weapon_cast(1);
    run("key confirm 2\nexpect 你现在可以重新锻造兵器了");
    EXPECT_FALSE(hero.HasItem(ItemId::kSelfMadeWeapon, ItemPlace::kBagOrBox));
}

TEST(WaitingTime, CountsBegunMinutes) {
    for (const auto& [seconds, text] :
         {std::pair{-5, "00分"}, {0, "00分"}, {59, "01分"}, {3600, "1时01分"}, {90061, "1天01时02分"}})
        EXPECT_EQ(UI::_format_wait_time(seconds), text);
}

}  // namespace

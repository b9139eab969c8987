#include "Ext/Town/Town.h"

#include <algorithm>
#include <set>

#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Ext/Tournament/Wulin.h"
#include "support/GameTest.h"

using namespace town;

namespace {

using TownTest = HeroTest;

TEST_F(TownTest, FugitiveIsTracedAndCaught) {
    run("give 216 2\nset exp 5000000\nmeet 273\nroll 1\nkey confirm 2\nexpect 很不太平\nleave");
    run("key confirm 2\nexpect 多多走访百姓\nleave");
    const std::string region = VeskData::map_name.at(temp(TownTemp::kFirstFugitiveRegion + 1));
    const std::string useWarrant = "key cancel\nkey right\nkey confirm\nkey up\nkey confirm 3\n";
    run(useWarrant + "expect 据说逃犯逃到了" + region + "\nis item[216] 1\nleave");

    const std::string hideout = "goto " + std::to_string(temp(TownTemp::kFirstFugitiveMap + 1));
    run(hideout + "\nmeet 276\nset hp 50000\nfight 276\nwin\nexpect 你被奖励了\nleave\n" + hideout);
    EXPECT_EQ(std::ranges::count(world().events, 276), 0);
    run(useWarrant + "expect 未发现逃犯\nis item[216] 1\nleave");
    run("meet 273\nkey confirm 2\nexpect 没有什么大事发生。\nleave\nwait 180\nkey confirm 2\nexpect 很不太平");
}

TEST_F(TownTest, SolvedCasePaysAPageOrExperience) {
    const auto solve = [&](const std::string& rolls) {
        temp(TownTemp::kCaseRunning) = 1;
        run("spar 1\nturn\nroll " + rolls);
        EXPECT_TRUE(Qixiazhen::XY_bt_killend(NpcId::kBaiBaoshan, [](int) {}));
        driver.settle();
    };
    run("set bliss 0\nset exp 0\nset potential 0\nset bs 0\nset ud[151] 1");
    solve("24 4");
    run("is item[207] 1\nis exp 0\nkey confirm\nwin\nleave\nset exp 0\nset potential 0\nset hp 100");
    solve("25 4");
    run("is exp 215\nis potential 86\nis bs 1");
}

TEST_F(TownTest, RaceGivesEveryPlaceOnce) {
    saved(Ud::kRaceClock) = 1;
    for (int tick = 0; tick < 1000; ++tick) Qixiazhen::Duma_add_time(5);
    const std::set<int> places(&saved(Ud::kFirstHorseProgress), &saved(Ud::kFirstHorseProgress) + Ud::kHorseCount);
    EXPECT_EQ(places.size(), 15U);
    EXPECT_EQ(*places.begin(), 100);
    EXPECT_EQ(*places.rbegin(), 114);
}

TEST_F(TownTest, CardFileFollowsTheCompiledNames) {
    for (int card = 0; card < Qixiazhen::kCardCount; ++card) {
        EXPECT_EQ(Qixiazhen::XDJ_get_card(card).name, Qixiazhen::xdj_names[card]);
        EXPECT_FALSE(Qixiazhen::XDJ_get_card(card).biography.empty());
    }
}

TEST_F(TownTest, AlbumCursorWrapsRoundAShortLastRow) {
    for (int card = 0; card < 12; ++card) Qixiazhen::XDJ_add_cardcount(card, 1, CardGrade::kNormal);
    const std::pair<const char*, const char*> cases[] = {{"key left", "第壹拾贰名"},
                                                         {"key right 3\nkey up", "第壹拾贰名"},
                                                         {"key right 5", "第陆名"},
                                                         {"key right 12", "第壹名"},
                                                         {"key down\nkey left", "第伍名"},
                                                         {"key right 2\nkey down 2", "卡牌id错误"},
                                                         {"key right 2\nkey down 3", "第叁名"}};
    for (const auto& [keys, shown] : cases) {
        Qixiazhen::XDJ_show_cardbook();
        run(std::string(keys) + "\nkey confirm\nexpect " + shown + "\nleave");
    }
}

TEST_F(TownTest, FullSetIsRewardedOnce) {
    for (int card = 0; card < Qixiazhen::kCardCount; ++card) Qixiazhen::XDJ_add_cardcount(card, 1, card % 3);
    const std::string claim = "key confirm 2\nkey up\nkey confirm\n";
    run("give 155\nset bs 0\nmeet 232\n" + claim + "key confirm\nexpect 恭喜恭喜\nkey cancel\nis ud[128] 0");
    run(claim + "key left\nis bs 3500\n" + claim + "expect 您已经领过奖品了");
}

TEST_F(TownTest, GeneratedOpponentsFollowTheirLevel) {
    Wulin::GenLurenNpcToBattle(199, "甲", 0, SectId::kTang, {});
    EXPECT_EQ(Wulin::npc_attr.hp, 12880);
    EXPECT_EQ(Wulin::npc_attr.hit, 219);
    EXPECT_EQ(Wulin::GetSkillLevel(SkillId::kColdStarThrow), 199);
    EXPECT_EQ(Wulin::npc_item[0], (NpcItem{313, 1000}));

    Wulin::GenLurenNpcToBattle(200, "乙", 0, SectId::kPoison, {});
    EXPECT_EQ(Wulin::npc_attr.hp, 19000);
    EXPECT_EQ(Wulin::npc_attr.hit, 320);
    EXPECT_EQ(Wulin::npc_skill.skills.size(), 11U);
    EXPECT_EQ(std::ranges::count(Wulin::npc_item, 0, &NpcItem::id), 1) << "unarmed but fully dressed";

    run("set exp 9000000000\nset fp_level 1000");
    Wulin::GenLurenNpcToBattle(-150, "丙", 0, Wulin::kAnySect, {});
    EXPECT_EQ(Wulin::npc_attr.fp, 1500);
    EXPECT_EQ(Wulin::npc_attr.parry, -15);
    EXPECT_EQ(Wulin::npc_attr.exp, 2147483647);
    run("is battle 0\nparam randclsmax 1000\nroll 3 900");
    Wulin::GenLeitaiNpc(100);
    EXPECT_EQ(Wulin::npc_attr.class_id, VeskData::kNoSectOpponent);
    EXPECT_EQ(Wulin::npc_attr.fp, 2 * 4200);
    EXPECT_EQ(Wulin::GetSkillLevel(SkillId::kBasicFist), 220);
}

}  // namespace

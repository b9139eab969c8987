/*
 * Drives the daily and online features through the game's own console script and through direct
 * calls to NetTaskExt, then compares the hero's state, the drawn text and the battle with worked
 * values. Server time, random rolls and HTTP answers are set beforehand, so a check can sit
 * exactly on a boundary. Game state lasts through a test, so its cases run in order, and several
 * tests reset what the last case left behind before they go on.
 */
#include <string>

#include "Core/Combat/Battle.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/LREventListener.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Daily/SignDaysUnit.h"
#include "Online/Online.h"
#include "Platform/Device/Clock.h"
#include "Platform/Device/Random.h"
#include "Platform/Net/Http.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using DailyTest = HeroTest;

// The cases share one hero and their effects add up, so their order matters. After "5,30,10"
// leaves 1800 seconds, "5,3,10" brings another 1800 at 3 instead of 10, which counts as 1800 * 3 /
// 10 = 540, and the total is 2340 at the rate of 10.
TEST_F(DailyTest, SignInRewardsGrowWithAllLivesUpToTheirLimits) {
    struct Case {
        std::string unit;
        const char* text;
        const char* check;
    };
    // An item and a skill past the catalogues' ends give nothing.
    const std::string pastTheItems = "2," + std::to_string(ItemId::kCount);
    const std::string pastTheSkills = "6," + std::to_string(SkillId::kCount) + ",1";
    const Case cases[] = {
        {"0,1000", "4000金钱", "is money 4000"},
        {"1,9", "20宝石", "is bs 20"},
        {"2,11,2", "钢刀×2", "is item[SteelBlade] 2"},
        {"3,2000000000", "300000经验", "is exp 300000"},
        {"5,30,10", "10潜能30分钟", "is lasting_tasks[23] 1800"},
        {"5,3,10", "3潜能30分钟", "is lasting_tasks[23] 2340\nis lasting_tasks[24] 10"},
        {"6,2,100", "300点基本剑术", "is skill[BasicSword] > 0"},
        {"11,2", "2根骨", "is puren[36] 2"},
        {pastTheItems, "", ""},
        {pastTheSkills, "", ""},
        {"5,3", "", ""},
        {"16,1", "", ""},
        {"-2147483648,1", "", ""},
    };
    run("set played_time 11520\nset ud[154] 11520\nset money 0\nset bs 0\nset exp 0");
    for (const auto& [unit, text, check] : cases) {
        // The bar separates entries, so "44:" is entry 0 and the case is entry 1. The text after
        // the second colon must have no effect on the description or the grant.
        const SignDaysUnit rewards("44:|" + unit + ":ignored");
        EXPECT_EQ(rewards.getDescAt(1), text);
        // A unit that is understood answers "0". One that is unknown, incomplete or out of range
        // answers an empty string and has an empty description, so the text column decides both
        // expectations.
        EXPECT_EQ(rewards.runDaysUnitOper(1, DaysUnitOper::kGrant), *text != '\0' ? "0" : "") << unit;
        run(check);
    }
}

// A difference of 600 seconds still passes and 601 does not. The refused fight can still be won,
// but it shows the message about the clock and leaves puren[38] at 0.
TEST_F(DailyTest, TheGateAllowsTenMinutesOfDrift) {
    SafeStore::setServerUnixTime(static_cast<double>(platform::unixTime() - 600));
    EXPECT_TRUE(NetTaskExt::p_checkLocalTimeAndNetwork("无法签到", {}));
    SafeStore::setServerUnixTime(static_cast<double>(platform::unixTime() - 601));
    run("fight WangWeiyang\nexpect 系统时间异常，本次无法获得套装奖励\nkey confirm\nwin\nleave\nis puren[38] 0");
}

TEST_F(DailyTest, AChallengeEndsAfterItsStepsAndPaysTheTierReached) {
    // A new hero never scratches a boss, and no boss may lose health by a move of his own.
    const std::pair<const char*, const char*> cases[] = {
        {"348", "门派耀徽×2"}, {"349", "星耀石×2"}, {"350", "赤炼石×3"}, {"353", "赤炼石×2，星耀石×1"}};
    for (const auto& [boss, reward] : cases) {
        // The huge health keeps the hero alive through all the steps, so the battle ends by its
        // step count and not by his defeat.
        run(std::string("set hp_max 100000000\nset hp 100000000\nfight ") + boss + "\nturn");
        // Holding the pointer keeps the battle alive after "leave", when its step counter and the
        // hero's health are read.
        const std::shared_ptr<Battle> battle = Battle::sBattle;
        // The damage that decides the tier is taken off directly, because the hero's own blows do
        // none.
        battle->fighters[Battle::kOpponent][Bat::kHp] -= 7500;
        run(std::string("finish\nwait 1\nexpect ") + reward + "\nleave");
        EXPECT_GT(battle->getHp(Battle::kHero), 0);
        EXPECT_EQ(battle->stepCounter, 30);
    }

    run("away 0\nparam xlsrwd 10,0;287:5");
    NetTaskExt::p_show_MTTD_reward(50, MTTDType::kStarMine);
    run("wait 1\nexpect 奖励无\nleave");
    EXPECT_EQ(NetTaskExt::p_getLastMTTDDays(MTTDType::kDesert), 2983);
    EXPECT_EQ(NetTaskExt::p_getLastMTTDDays(MTTDType::kStarMine), 2983);
}

// Moving up from the first row must wrap to the tenth and scroll the fourth out of view. The open
// board then loses all but two rows, and moving down from the vanished tenth must land on the
// first.
TEST_F(DailyTest, TheBoardWrapsSurvivesAShorterListAndLeavesNoTimerBehind) {
    std::string rows = R"({"name":"top","sexcl":-70})";
    for (int i = 2; i <= 10; ++i) rows += R"(,{"name":"other","sexcl":9991})";
    platform::answerAllRequestsWith(R"({"err":0,"data":{"rank":0,"list":[)" + rows + "]}}");
    run("visit DesertRanking\nkey confirm\nis keys 0\nwait 1\nexpect 我的排名:无\nkey up\nexpect 10. other\nreject 4. "
        "other");
    Online::m_ranksMap[MTTDType::kDesert].resize(2);
    run("key down\nexpect 1. top\nleave");
    // With events disabled, a timer still running after the board has closed would show in the
    // count of keys during these eleven seconds.
    LREventListener::setEnable(false);
    run("wait 11\nis keys 0");
}

TEST_F(DailyTest, EachRankingStoneFetchesItsOwnList) {
    platform::answerAllRequestsWith(R"({"err":0,"data":{"rank":0,"list":[{"name":"top","sexcl":1}]}})");
    for (const auto& [stone, type] : {std::pair{"DesertRanking", MTTDType::kDesert},
                                      {"MineRanking", MTTDType::kStarMine},
                                      {"RuinsRanking", MTTDType::kBlackRuins}}) {
        run(platform::format("visit %s\nkey confirm\nwait 1\nexpect 1. top\nleave", stone));
        EXPECT_EQ(Online::m_ranksMap[type].size(), 1U) << stone;
    }
    // Three lists in the map after three visits mean that no answer was filed under a further
    // type.
    EXPECT_EQ(Online::m_ranksMap.size(), 3U);
}

TEST_F(DailyTest, ALeaderDropsByTheRollAndGrowsWithHisDefeats) {
    struct Case {
        int leader;
        std::uint32_t roll;
        int drop;
    };
    // The rolls sit on both sides of each limit. For leader 47, roll 19 is the last to give 238,
    // 20 to 399 give 285, and 400 gives nothing.
    const Case cases[] = {{32, 149, 233}, {32, 150, 0}, {47, 19, 238}, {47, 20, 285}, {47, 399, 285}, {47, 400, 0}};
    for (const auto& [leader, roll, drop] : cases) {
        // A new battle for each case starts with no loot, so the last item found can come only
        // from this roll.
        const auto battle = Battle::NewIfNeedDeleteBattle(leader, 0, false, 1);
        platform::seedRandom(1);
        platform::scriptRandom({roll, 3});
        EXPECT_TRUE(NetTaskExt::ZhangmenKilledItemSet());
        EXPECT_EQ(battle->loot.empty() ? 0 : battle->loot.back().id, drop) << leader << ' ' << roll;
    }
    Battle::DeleteBattle();
    run("set puren[38] 125\nparam nr_ratio 0");
    NPC::ResetData(47);
    // The product is taken before the division: written as exp * (7 / 2), the integer quotient
    // would be 3 and not three and a half.
    EXPECT_EQ(NPC::NPC_attrib[47].exp, NPCINFO::NPC_attribute[47].exp * 7 / 2);
}

// A destination's description longer than its box scrolls until its last line is in the box.
TEST_F(DailyTest, AnExpeditionsLongDescriptionScrollsToItsLastLine) {
    // Twelve presses are more than twelve lines can need, so this also covers presses that come
    // after the end has been reached.
    NetTaskExt::onChuzheng_detail(
        "金龙港", "第一行\n第二行\n第三行\n第四行\n第五行\n第六行\n第七行\n第八行\n第九行\n第十行\n第十一行\n末一行",
        {});
    run("key down\nkey confirm\nexpect 第一行\nkey down 12\nexpect 末一行\nexpect 第十一行");
}

// The shadow play pays by the hero's level: 51 potential a level and up to 20 more, 45 experience and up to 25 more,
// at least 256 of each, and a gem on 69 rolls in a hundred.
TEST_F(DailyTest, TheShowPaysByTheHerosLevelAndAGemOnSixtyNineRollsInAHundred) {
    run("teach BasicFist 60\nteach BasicForce 60\nteach BasicParry 60\nteach BasicLight 60");
    Player& hero = *Player::si();
    const std::int64_t level = hero.GetPlayerLevel();
    // At 256 or below, the guaranteed minimum would replace the product of level and rate, and the
    // expectations below would no longer hold.
    ASSERT_GT(level * 45, 256);
    struct Case {
        std::uint32_t potentialRoll, expRoll, gemRoll;
        std::int64_t potentialPerLevel, expPerLevel;
        int gems;
    };
    // The first two rolls wrap: a potential roll of 20 gives 51 + 20 = 71 a level, while 21 starts
    // again at 51, and an experience roll of 26 starts again at 45. Gem rolls 31 to 99 pay, which
    // makes 69 of them.
    const Case cases[] = {{0, 0, 30, 51, 45, 0}, {20, 25, 31, 71, 70, 1}, {21, 26, 99, 51, 45, 1}};
    for (const Case& each : cases) {
        hero.potential = hero.exp = 0;
        hero.bs = 0;
        // The reward is asked for as if the show had begun ten seconds ago.
        NetTaskExt::beginShowAdTime = static_cast<int>(SafeStore::secondsOfNow()) - 10;
        platform::scriptRandom({each.potentialRoll, each.expRoll, each.gemRoll});
        NetTaskExt::Ad_GetRewardCallback(1);
        EXPECT_EQ(hero.potential, level * each.potentialPerLevel) << each.potentialRoll;
        EXPECT_EQ(hero.exp, level * each.expPerLevel) << each.expRoll;
        EXPECT_EQ(hero.bs, each.gems) << each.gemRoll;
        run("leave");
    }
}

TEST_F(DailyTest, TheCooliesHintsDecideTheChiefsMoves) {
    using namespace MoveId;
    // The hints are bits of one number, and the moves are compared in order. With no hint the
    // chief has three moves, with 1 just the fist combo, and with 1, 2, 8 and 16 together the
    // other two, the powder keg first.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {kFistCombo, kWeaponCombo, kPowderKeg}}, {1, {kFistCombo}}, {1 | 8 | 2 | 16, {kPowderKeg, kWeaponCombo}}};
    for (const auto& [hints, moves] : cases) {
        Player::si()->ud[Ud::kPortHints] = hints;
        // The moves are added to a fresh opponent in each round, so those of the case before
        // cannot linger.
        const auto battle = Battle::NewIfNeedDeleteBattle(NpcId::kGoldenDragonChief, 0, false, 1);
        NetTaskExt::Jinlonggang_boss_magicAdd(0);
        EXPECT_EQ(battle->fighters[Battle::kOpponent].usableMoves, moves);
    }
    Battle::DeleteBattle();
}

}  // namespace

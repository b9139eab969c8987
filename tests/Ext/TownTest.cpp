/*
 * Exercises the town's side business, from fugitive hunts and guard duty to horse races, card
 * collecting and generated opponents. A test puts saved or temporary slots into the state it
 * needs, fixes the random numbers where chance decides, plays keys through run, and then reads
 * slots, items or screen text. Scripted numbers are laid just before the step that draws them, so
 * that earlier draws cannot use them up, and an open dialogue or battle is closed before the next
 * case begins.
 */
#include "Ext/Town/Town.h"

#include <algorithm>
#include <climits>
#include <set>

#include "Core/Combat/Battle.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Ext/Tournament/Wulin.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

using namespace town;

namespace {

using TownTest = HeroTest;

TEST_F(TownTest, FugitiveIsTracedAndCaught) {
    run("give SearchWarrant 2\nset exp 5000000\nmeet CaptainXing\nroll 1\nkey confirm 2\nexpect 很不太平\nleave");
    run("key confirm 2\nexpect 多多走访百姓\nleave");
    // Region and hideout are read back from the game's own slots, so the expected text and the
    // journey follow wherever the rolls have sent him.
    const std::string region = VeskData::map_name.at(temp(TownTemp::kFirstFugitiveRegion + 1));
    const std::string useWarrant = "key cancel\nkey right\nkey confirm\nkey up\nkey confirm 3\n";
    run(useWarrant + "expect 据说逃犯逃到了" + region + "\nis item[SearchWarrant] 1\nleave");

    const std::string hideout = "goto " + std::to_string(temp(TownTemp::kFirstFugitiveMap + 1));
    run(hideout + "\nmeet DuanHeisha\nset hp 50000\nfight DuanHeisha\nwin\nexpect 你被奖励了\nleave\n" + hideout);
    EXPECT_EQ(std::ranges::count(world().events, 276), 0);
    // With nobody left to trace the warrant is not used up: the first use took the count from two
    // to one, and this one leaves it there.
    run(useWarrant + "expect 未发现逃犯\nis item[SearchWarrant] 1\nleave");
    run("meet CaptainXing\nkey confirm 2\nexpect 没有什么大事发生。\nleave\nwait 180\nkey confirm 2\nexpect 很不太平");
}

TEST_F(TownTest, AFugitiveCanBeMetInEveryHideoutAndBlocksNoDoor) {
    // Ways out are counted as negative codes and kBack. The number is taken before the fugitive is
    // placed and again after, so a door overwritten by him shows as a smaller count.
    const auto doors = [] {
        return std::ranges::count_if(world().events, [](int code) { return code < 0 || code == EventCode::kBack; });
    };
    for (const auto& region : VeskData::bad_man_map) {
        for (const int map : region) {
            // Zero is an unused place in a region's row, not a map to enter.
            if (map == 0) continue;
            SCOPED_TRACE(map);
            const std::string enter = "goto " + std::to_string(map);
            Qixiazhen::init();
            run(enter);
            const auto doorsWithoutHim = doors();
            // Written straight into the slot, which puts him in the chosen hideout without a
            // warrant or a roll. The map must be entered again afterwards for him to be met.
            temp(TownTemp::kFirstFugitiveMap) = map;
            run(enter + "\nmeet BaiBaoshan\nkey confirm\nexpect 交谈\nleave");
            EXPECT_EQ(doors(), doorsWithoutHim);
        }
    }
}

// The stronghold's chief pays gems for the hero's luck, a roll below a fifteenth of it, and for his ill fame, a sixth
// of how far his name stands from the most infamous; each part is at least one and at most five.
TEST_F(TownTest, TheChiefPaysGemsForLuckAndForIllFame) {
    // With fame 0 the fame part is at its most, five, so the last four rows vary luck alone. Bliss
    // 42 gives a bound of 42 / 15 = 2, which a drawn 2 does not fit, and luck pays one; bliss 45
    // gives 3, the 2 stands and pays two, making seven. Bliss 150 gives 10, and the 7 is cut to
    // five.
    const struct {
        int bliss, fame;
        std::uint32_t roll;
        int gems;
    } cases[] = {
        {0, -860, 0, 2},  // the most infamous, with no luck: one and one
        {0, -620, 0, 3},  // twelve ranks from the most infamous: two
        {0, 0, 0, 6},     // unknown: five
        {42, 0, 2, 6},    // a roll below two
        {45, 0, 2, 7},    // a roll below three
        {150, 0, 7, 10},  // luck, too, pays five at most
    };
    for (const auto& each : cases) {
        run(
            platform::format("set ud[132] 3\ngoto stronghold_floor_5\nset bs 0\nset bliss %d\nset puren[16] %d\n"
                             "fight HuHeifeng",
                             each.bliss, each.fame));
        run("win");
        // Laid after the win, so that the fight cannot draw these numbers; the third is the one
        // that decides the luck part.
        platform::scriptRandom({0, 0, each.roll});
        run("key confirm");
        EXPECT_EQ(Player::si()->bs, each.gems) << each.bliss << " " << each.fame;
        run("leave");
    }
}

TEST_F(TownTest, KeysStayOffFromTheLastGuardsFallToTheStairTip) {
    run("set ud[132] 3\nset ud[138] 1048464\ngoto stronghold_floor_2\nfight BlackWindThug1\nwin");
    // Confirm goes straight to the listener, and the state is checked at once: the battle is
    // already gone while the keys are still off. They return with the tip 0.3 seconds later.
    LREventListener::KeyTirgger(Key::kConfirm);
    run("is battle 0\nis keys 0\nwait 0.3\nexpect 通往三层的楼梯打开了\nis keys 1");
}

TEST_F(TownTest, TheThiefSparesAnExerciseAndFleeingHimEndsTheEmployment) {
    run("set hp 50000\nset ud[134] 1\nset ud[136] 7\nset ud[137] -1\ngoto wang_mansion");
    // The last keys start an exercise, and the 35 seconds pass while it runs. The count in ud[136]
    // still moves from 7 to 8, but the alarm from the roof must not appear.
    run("teach BasicForce 100\nteach TaijiForce 100\nselect TaijiForce\nkey cancel\nkey left\nkey confirm 3\nwait 35");
    run("is ud[136] 8\nreject 房顶\nkey cancel 3\nwait 2\nexpect 野猫");

    run("set hp 50000\nwait 35\nturn");
    // The flag turns the scripted win into a flight, which must clear ud[134] and let the hero
    // walk out to the town.
    Battle::sBattle->escaped = true;
    run("win\nexpect 另请高明\nleave\nis ud[134] 0\nis battle 0\nkey down 2\nis map peace_town");
}

TEST_F(TownTest, SolvedCasePaysAPageOrExperience) {
    // Calls the end of the case directly while a spar is on, with the given rolls waiting. The
    // spar outlasts the call, so the scripts win and leave it before the next case, and zero
    // experience and potential after that win, to keep its pay out of the sums.
    const auto solve = [&](const std::string& rolls) {
        temp(TownTemp::kCaseRunning) = 1;
        run("spar Urchin\nturn\nroll " + rolls);
        EXPECT_TRUE(Qixiazhen::XY_bt_killend(NpcId::kBaiBaoshan, [](int) {}));
        driver.settle();
    };
    run("set bliss 0\nset exp 0\nset potential 0\nset bs 0\nset ud[151] 1");
    solve("24 4");
    run("is item[FlowerFragment5] 1\nis exp 0\nkey confirm\nwin\nleave\nset exp 0\nset potential 0\nset hp 100");
    // A first roll of 24 gave the page and no experience; 25 is the first that pays experience
    // instead. With the same rolls, ten points of bliss raise the pay from 215 to 275 and the
    // potential from 86 to 116.
    solve("25 4");
    run("is exp 215\nis potential 86\nis bs 1");
    run("key confirm\nwin\nleave\nset exp 0\nset potential 0\nset hp 100\nset bliss 10");
    solve("25 4");
    run("is exp 275\nis potential 116");
}

TEST_F(TownTest, RaceGivesEveryPlaceOnce) {
    saved(Ud::kRaceClock) = 1;
    // Far more ticks than a race needs, so the places are compared only when all horses are in.
    for (int tick = 0; tick < 1000; ++tick) Qixiazhen::Duma_add_time(5);
    // Fifteen different values with 100 as the least and 114 as the greatest leave no gap and no
    // tie: each place from the first to the last is held by one horse.
    const std::set<int> places(&saved(Ud::kFirstHorseProgress), &saved(Ud::kFirstHorseProgress) + Ud::kHorseCount);
    EXPECT_EQ(places.size(), 15U);
    EXPECT_EQ(*places.begin(), 100);
    EXPECT_EQ(*places.rbegin(), 114);
}

TEST_F(TownTest, CardFileFollowsTheCompiledNames) {
    for (int card = 0; card < Qixiazhen::kCardCount; ++card) {
        EXPECT_EQ(town::XDJ_get_card(card).name, town::xdj_names[card]);
        EXPECT_FALSE(town::XDJ_get_card(card).biography.empty());
    }
}

TEST(CardFile, MissingLinesAreEmpty) {
    EXPECT_EQ(parseCards("").size(), Qixiazhen::kCardCount);
    // A card takes ten lines: the seventh holds the attack, read as 35 in spite of the character
    // after it, and the eleventh line begins the next card. A first line without the dot is all
    // name, with no nickname. Cards beyond the end of the text are still there, but empty.
    const std::vector<QXZ_XDJ_Card> cards = parseCards("及时雨•宋江\n\n\n\n\n\n35分\n\n\n\n无名氏\n天罡星");
    ASSERT_EQ(cards.size(), Qixiazhen::kCardCount);
    EXPECT_EQ(cards[0].nickname, "及时雨");
    EXPECT_EQ(cards[0].attack, 35);
    EXPECT_EQ(cards[1].name, "无名氏");
    EXPECT_EQ(cards[1].nickname, "");
    EXPECT_EQ(cards.back().name, "");
}

TEST_F(TownTest, AlbumCursorWrapsRoundAShortLastRow) {
    for (int card = 0; card < 12; ++card) town::XDJ_add_cardcount(card, 1, CardGrade::kNormal);
    // Five cards stand in a row, so twelve leave two in the last. Up from index 3 would reach 13
    // and is drawn back to the last card, 11. Down is not drawn back: from 2 it passes 7 to 12, an
    // empty place, and one more press returns to 2.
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

TEST_F(TownTest, APackDrawsItsCardByWeightAndItsGradeByLuck) {
    using namespace CardGrade;
    const struct {
        std::uint32_t weight, luck;
        int card, grade;
    } cases[] = {{7, 2, 0, kGold},        {8, 3, 1, kSilver},      {1097, 11, 35, kSilver},
                 {1098, 12, 36, kNormal}, {1168, 99, 37, kNormal}, {6137, 0, 107, kGold}};
    for (const auto& [weight, luck, card, grade] : cases) {
        const int pack = Player::si()->indexWithGainOneItem(ItemId::kCrispyNoodles, 0);
        platform::scriptRandom({99, weight, luck});
        Qixiazhen::XDJ_use_package(pack);
        EXPECT_EQ(Qixiazhen::XDJ_get_cardcount(card, grade), 1) << weight;
    }
}

TEST_F(TownTest, FullSetIsRewardedOnce) {
    // Grades are dealt in turn, so the set must count as full although no single grade is
    // complete.
    for (int card = 0; card < Qixiazhen::kCardCount; ++card) town::XDJ_add_cardcount(card, 1, card % 3);
    const std::string claim = "key confirm 2\nkey up\nkey confirm\n";
    // Cancelling at the choice of prize must leave ud[128] at 0, or the claim that follows would
    // be turned away.
    run("give CardAlbum\nset bs 0\nmeet Silang\n" + claim + "key confirm\nexpect 恭喜恭喜\nkey cancel\nis ud[128] 0");
    run(claim + "key left\nis bs 3500\n" + claim + "expect 您已经领过奖品了");
}

// A student of the school leaves at his next lesson once he has reached 550, and not one level before.
TEST_F(TownTest, AStudentGraduatesAtHisFirstLessonFromFiveHundredAndFifty) {
    const struct { int level, after; } cases[] = {{549, 550}, {550, 0}, {551, 0}};
    for (const auto& each : cases) {
        Player::si()->ud[Ud::kFirstStudent] = each.level;
        // The level before the lesson decides: 549 is raised to 550 and stays, while 550 empties
        // the place to 0.
        town::WG_p_add_student_level(0, 1);
        EXPECT_EQ(Player::si()->ud[Ud::kFirstStudent], each.after) << each.level;
        run("leave");
    }
}

TEST_F(TownTest, GeneratedOpponentsFollowTheirLevel) {
    // A master's level: there his hit points and his hit grow faster.
    constexpr int kMaster = 200;
    constexpr int kBelow = kMaster - 1;
    // Each call overwrites the shared npc_attr, npc_skill and npc_item, so the checks must come
    // before the next call. At 199 the hit points are 118803 / 10 + 1000 = 12880 in whole numbers,
    // against 19000 at 200.
    Wulin::GenLurenNpcToBattle(kBelow, "甲", 0, SectId::kTang, {});
    EXPECT_EQ(Wulin::npc_attr.hp, kBelow * kBelow * 3 / 10 + 1000);
    EXPECT_EQ(Wulin::npc_attr.hit, kBelow + 20);
    EXPECT_EQ(Wulin::GetSkillLevel(SkillId::kColdStarThrow), kBelow);
    EXPECT_EQ(Wulin::npc_item[0], (NpcItem{ItemId::kTangLotus, 1000}));

    Wulin::GenLurenNpcToBattle(kMaster, "乙", 0, SectId::kPoison, {});
    EXPECT_EQ(Wulin::npc_attr.hp, kMaster * kMaster * 4 / 10 + 3000);
    EXPECT_EQ(Wulin::npc_attr.hit, kMaster * 3 / 2 + 20);
    EXPECT_EQ(Wulin::npc_skill.skills.size(), 11U);
    EXPECT_EQ(std::ranges::count(Wulin::npc_item, 0, &NpcItem::id), 1) << "unarmed but fully dressed";

    // The hero's experience is beyond what an int holds, so the opponent's must stop at INT_MAX. A
    // negative level is accepted and carries through to a negative parry.
    run("set exp 9000000000\nset fp_level 1000");
    Wulin::GenLurenNpcToBattle(-150, "丙", 0, Wulin::kAnySect, {});
    EXPECT_EQ(Wulin::npc_attr.fp, 1500);
    EXPECT_EQ(Wulin::npc_attr.parry, -15);
    EXPECT_EQ(Wulin::npc_attr.exp, INT_MAX);
    run("is battle 0\nparam randclsmax 1000\nroll 3 900");
    Wulin::GenLeitaiNpc(100);
    EXPECT_EQ(Wulin::npc_attr.class_id, VeskData::kNoSectOpponent);
    EXPECT_EQ(Wulin::npc_attr.fp, 2 * 4200);
    EXPECT_EQ(Wulin::GetSkillLevel(SkillId::kBasicFist), 220);
}

}  // namespace

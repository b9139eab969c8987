/*
 * Puts the characters, errands, rewards and masters of the game through their rules, partly over
 * whole tables of maps and people and partly on either side of a single limit. Many tests set the
 * hero and the temporary task array by hand, script the next random rolls, and run one action
 * through shownBy, which returns the screen's text and leaves the map bare for the next. What the
 * action did is then read from that text, from the task array or from the hero. The task array and
 * the NPC table are shared with the game, so a loop sets what it depends on before each pass.
 */
#include <climits>
#include <set>
#include <vector>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Quests.h"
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
#include "support/Extent.h"
#include "support/GameTest.h"

namespace {

class Quests : public HeroTest {
protected:
    /// What `action` puts on the screen, which is then cleared of it.
    std::string shownBy(const std::function<void()>& action) {
        action();
        driver.settle();
        // Read before the responders are popped, since that and the repaint clear away what the
        // action has shown.
        const std::string text = driver.visibleText();
        LREventListener::PopEventResponderToId(Vesk::mainLRLisionId);
        UI::RepaintMap();
        return text;
    }

    static std::set<int> placedNpcs() {
        std::set<int> placed;
        for (int map = 0; map < MapId::kCount; ++map)
            for (const int code : MapInfo::GetMapEvent(map)) placed.insert(EventCode::npcOf(code));
        placed.erase(-1);
        return placed;
    }

    /// What can be bought from, or taken off, somebody who stands on a map.
    static std::set<int> soldOrCarried() {
        std::set<int> items;
        for (const int npc : placedNpcs()) {
            items.insert(NPC::NPC_sell_list[npc].items.begin(), NPC::NPC_sell_list[npc].items.end());
            // Goods on a sell list count whatever their price, but carried ones only if they are
            // not priced in gems.
            for (const NpcItem& item : NPCINFO::NPC_item[npc])
                if (!Items::item_attribs[item.id].isGemPriced()) items.insert(item.id);
        }
        return items;
    }

    /// Backs out of whatever is open, which must leave the bare map.
    void expectWayBackToMap() {
        run("leave\nis battle 0");
        // Taken before the comparison, because shownBy clears the screen.
        const std::string left = driver.visibleText();
        EXPECT_TRUE(left == shownBy(UI::RepaintMap)) << "left on the screen: " << left;
    }

    Player& hero = *Player::si();
    // Refers to the game's own array, so `state = {}` wipes all running errands.
    std::array<int, TempTask::kCount>& state = task::temp_tasks_data;
};

TEST_F(Quests, EverybodyHasSomethingToSayAndToShow) {
    std::set<int> silent;
    for (const int npc : placedNpcs()) {
        SCOPED_TRACE(npc);
        KTLR::Map::si()->read_NPC_menu_type(npc);
        const std::string view = UI::ViewNPC(npc, true);
        EXPECT_FALSE(view.ends_with('\n')) << "no description";
        const std::string talk = shownBy([npc] { task::Talk(npc); });
        // Talk that leaves just the text of the bare map has said nothing.
        if (talk == shownBy(UI::RepaintMap)) silent.insert(npc);
        for (const char* flaw : {"越界", "$o", "$n", "%", "r1", "KT"})
            EXPECT_EQ((view + talk).find(flaw), std::string::npos) << view << talk;
    }
    EXPECT_EQ(silent, (std::set{NpcId::kHuNanfeng, NpcId::kLanFenghuang, NpcId::kGrannyToad}))
        << "only they have no lines";
}

TEST_F(Quests, TheActionMenuLeavesTheWholeNameAboveItInSight) {
    constexpr float kNameSize = 10;
    constexpr float kEntrySize = 9;
    const std::pair<const char*, const char*> kCases[] = {{"meet ShiShuweng", "石书翁"},
                                                          {"meet MilitiaInstructor", "民团教头"}};
    for (const auto& [meet, name] : kCases) {
        run(std::string(meet) + "\nkey confirm\nexpect 交谈查看");
        const float nameBottom = logicalCentreOf(driver, name).y + kNameSize / 2;
        const platform::Vec2 firstEntry = logicalCentreOf(driver, "交谈");
        // The text is centred in a line of SMALL_LINE_H, so the box top works out at half a line
        // above the entry's centre. With the name's lower edge 5 below its own centre, the two may
        // touch but not overlap.
        const float boxTop = firstEntry.y - kEntrySize / 2 - (Video::SMALL_LINE_H - kEntrySize) / 2;
        EXPECT_GE(boxTop, nameBottom) << name;
        run("leave");
    }
}

TEST_F(Quests, ErrandsNameOnlyPeopleWhoStandOnAMap) {
    const std::set<int> placed = placedNpcs();
    hero.exp = 4001;
    run("teach BasicFist 500");
    // A roll is taken modulo the draw's range, so as many rolls as there are people try every host there can be.
    for (std::uint32_t roll = 0; roll < NPC::kCount; ++roll) {
        for (const auto& [ask, slot] :
             {std::pair{&task::FindPeople, TempTask::kFindPeopleTarget}, {&task::KillPeople, TempTask::kKillTarget}}) {
            state = {};
            platform::scriptRandom({roll});
            shownBy(ask);
            EXPECT_TRUE(placed.contains(state[slot])) << "NPC " << state[slot];
        }
    }
}

TEST_F(Quests, AStepOfAWinOrALevelIsDoneOnlyOnceGivenAndPaysOnce) {
    // Borrows the dialogue rows and the reward of a real step; only what is asked for and the slot
    // are changed below.
    const QuestStep bring = NPC::quest_steps.at(0);
    QuestStep beat = bring;
    beat.asks = QuestStep::kBeat;
    beat.what = NpcId::kUrchin;
    beat.slot = Ud::kStepCount - 1;
    // Shares the slot of `beat`, which is why the loop resets the stage for each case.
    QuestStep level = beat;
    level.asks = QuestStep::kLevel;
    level.what = 0;
    level.count = 30;
    const QuestStep steps[] = {beat, level};
    const auto heard = [this](const QuestStep& step, int row) {
        const std::string line = UI::readDialogText(row).substr(0, 15);
        EXPECT_NE(shownBy([&] { quests::talkOfStep(step); }).find(line), std::string::npos) << line;
    };
    struct Case {
        const QuestStep& step;
        std::function<void()> doIt;
    };
    const Case cases[] = {
        {beat, [&steps] { quests::noteStepWin(NpcId::kUrchin, steps); }},
        {level, [this] { run("teach BasicFist 500"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.asks);
        // Hides the fixture's `state`: in this loop it is the stage of the one step.
        int& state = hero.ud.at(Ud::kFirstStep + c.step.slot);
        state = 0;
        // A win before the step is given, or over somebody else, does not count.
        quests::noteStepWin(NpcId::kUrchin, steps);
        quests::noteStepWin(NpcId::kPedlar, steps);
        // The offer comes although the Urchin has just been beaten, which shows that the early win
        // was not stored.
        heard(c.step, c.step.offerRow);
        EXPECT_EQ(state, QuestStep::kGiven);
        quests::noteStepWin(NpcId::kPedlar, steps);
        heard(c.step, c.step.waitingRow);
        c.doIt();
        // Noted only now, so that experience from the training in doIt could not be mistaken for
        // the reward.
        const std::int64_t exp = hero.exp;
        heard(c.step, c.step.thanksRow);
        EXPECT_EQ(state, QuestStep::kRewarded);
        EXPECT_EQ(hero.exp, exp + c.step.exp);
        // A second visit gets the row for afterwards and pays nothing more.
        heard(c.step, c.step.afterRow);
        EXPECT_EQ(hero.exp, exp + c.step.exp);
    }
}

TEST_F(Quests, TheChiefSendsAHeroFartherOnlyOnceHeHasSeenMoreThan4000) {
    struct Case {
        std::int64_t exp;
        int host;
    };
    // The same roll of 100 falls among the 74 nearest of a hero of 4000 and reaches far for one of 4001.
    for (const Case& c : {Case{4000, NpcId::kPedlar}, {4001, NpcId::kQingfeng}}) {
        hero.exp = c.exp;
        state = {};
        // For a hero of 4000 the roll wraps round: 100 modulo 74 is 26. For one of 4001 the range
        // is larger, so the same roll picks someone else.
        platform::scriptRandom({100});
        shownBy(task::FindPeople);
        EXPECT_EQ(state[TempTask::kFindPeopleTarget], c.host) << c.exp;
    }
}

// The cases come in pairs about the two limits: 237 / 3 = 79 and 240 / 3 = 80, then 477 / 3 = 159
// and 480 / 3 = 160. Within a pair the roll is the same, so a different item shows that the list
// has grown.
TEST_F(Quests, TheHousewifeAsksForMoreAtLevels80And160) {
    struct Case {
        int baseSkills;  ///< The level of each of the four, which makes the hero's a third of it.
        std::uint32_t roll;
        int item;
    };
    // A beginner's list, then every common item, then the rare ones too.
    for (const Case& c : {Case{237, 26, ItemId::kFishBasket},
                          {240, 26, ItemId::kWillowJadeBlade},
                          {477, 76, ItemId::kDrumstick},
                          {480, 76, ItemId::kSnakeGall}}) {
        for (const int skill : {SkillId::kBasicForce, SkillId::kBasicFist, SkillId::kBasicLight, SkillId::kBasicParry})
            run(platform::format("teach %d %d", skill, c.baseSkills));
        state = {};
        platform::scriptRandom({c.roll});
        shownBy(task::FindItem);
        EXPECT_EQ(state[TempTask::kFindItemTarget], c.item) << "level " << hero.GetPlayerLevel();
    }
}

TEST_F(Quests, ErrandsAskOnlyForWhatCanBeHad) {
    std::set<int> sources = soldOrCarried();
    sources.insert(ItemId::kCarp);  // fished
    // Bartered for.
    sources.insert(
        {ItemId::kBlueEdgeSword, ItemId::kFistManual, ItemId::kBladeManual, ItemId::kHandCopy, ItemId::kRedWhisk});
    // Level 500 in each of the four makes the hero 500 / 3 = 166, above the 160 required below.
    for (const int skill : {SkillId::kBasicForce, SkillId::kBasicFist, SkillId::kBasicLight, SkillId::kBasicParry})
        run(platform::format("teach %d 500", skill));
    ASSERT_GE(hero.GetPlayerLevel(), 160) << "only such a hero is asked for everything";
    // As many rolls as there are items try every item there can be.
    for (std::uint32_t roll = 0; roll < Items::kCount; ++roll) {
        state = {};
        platform::scriptRandom({roll});
        shownBy(task::FindItem);
        const int item = state[TempTask::kFindItemTarget];
        EXPECT_TRUE(sources.contains(item)) << Items::item_names[item];
    }
}

TEST_F(Quests, EveryServiceOpensAndClosesCleanly) {
    hero.exp = 200000;
    for (const int npc : placedNpcs()) {
        SCOPED_TRACE(npc);
        UI::npc_type = KTLR::Map::si()->read_NPC_menu_type(npc);
        if (UI::npc_type == NpcMenuKind::kNone) continue;
        // Cleared for each character, so that a sect joined in an earlier pass could not change
        // what the next one offers.
        hero.class_id = SectId::kNone;
        const std::string map = shownBy(UI::RepaintMap);
        UI::NPCMainMenu(npc, UI::npc_type, 0);
        // Up from the first entry goes to the last, where the service stands.
        run("key up\nkey confirm\nreject 越界\nreject $o");
        // A change of text alone would not do, for the action menu changes it as well; its entry
        // 交谈 must be gone too.
        EXPECT_TRUE(driver.visibleText() != map && !driver.sees("交谈")) << "nothing opened";
        expectWayBackToMap();
    }
}

TEST_F(Quests, EveryObjectAnswersWhereItStandsAndLeadsBackToTheMap) {
    std::set<int> mute;
    for (int id = 0; id < MapId::kCount; ++id) {
        for (const int code : MapInfo::GetMapEvent(id)) {
            if (!EventCode::isEvent(code)) continue;
            const int event = code - EventCode::kEventBase;
            SCOPED_TRACE(platform::format("event %d on map %d", event, id));
            run(platform::format("goto %d\nvisit %d", id, event));
            // Read after the hero has been placed, so that a difference can only come from what
            // follows the key.
            const std::string before = driver.visibleText();
            run("key confirm\nwait 1\nreject 越界\nreject %");
            if (driver.visibleText() == before) mute.insert(event);
            expectWayBackToMap();
        }
    }
    using namespace MapEvent;
    EXPECT_EQ(mute, (std::set{kBroom, kBucket, kWoodpile, kMeditationSpot, kEldersBook}))
        << "all but the spot wait for a quest";
}

TEST_F(Quests, RewardsGrowWithTheCounterUpToTheirCap) {
    struct Case {
        int counter, base, rate;
        std::uint32_t roll;
        int gems, exp, potential;
    };
    // The roll picks the kind: 79 still gives gems, 80 and 749 experience, 750 and 999 potential.
    // The counter raises the base: 100 becomes 150 at 24 and 200 at 49, which a potential rate of
    // 3 makes 600. Experience stops at 7000 and potential at 3500, even when the rate is INT_MAX
    // and the plain product would not fit an int.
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
    // Far beyond an int, so that the villain measured by it has to stop at INT_MAX.
    hero.exp = 90000000000;
    // An open warrant still holds at 599 seconds and is replaced at 1200; without one, the next
    // comes at 300 but not at 299. The first case gets one at 0 seconds, before any has been
    // issued.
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

TEST_F(Quests, TheEighthVillainIsMeasuredAgainstTheHero) {
    run("set exp 50000\nset fp_level 1000\nteach BasicFist 20");
    // Seven issued makes the next the eighth, and 300 seconds are the wait he needs.
    state[TempTask::kVillainsIssued] = 7;
    state[TempTask::kVillainStrength] = 2;
    state[TempTask::kVillainSeconds] = 300;
    shownBy(task::KillWanted);
    const NPCATTRIB& villain = NPC::NPC_attrib[NpcId::kVillain];
    EXPECT_EQ(villain.force, hero.GetForce() + 23);
    EXPECT_EQ(villain.agility, hero.GetAgility() + 8);
    EXPECT_EQ(std::tuple(villain.fp, villain.fp_plus, villain.exp), std::tuple(1900, 32, 40100));
    // Multiplied before the division, so an odd maximum gives two and a half times rounded down:
    // 101 gives 252.
    EXPECT_EQ(villain.hp, hero.GetHPMax() * 5 / 2);
    // Index 0 holds the number of skills, and their levels stand at 2, 4, 6 and so on.
    EXPECT_EQ(task::bad_man_skill[2], 48) << "the level of his first skill";
}

// A villain's bounty grows with his number, a hundred experience and fifty potential each, up to the fortieth.
TEST_F(Quests, AVillainsBountyGrowsWithHisNumberUpToTheFortieth) {
    run("set exp 50000\nset fp_level 1000\nteach BasicFist 20");
    const struct {
        int earlier;
        int exp;
    } cases[] = {{38, 3900}, {39, 4000}, {50, 4000}};
    // With 38 earlier he is the thirty-ninth, worth 39 * 100 = 3900; the fortieth and the
    // fifty-first both bring 4000.
    for (const auto& each : cases) {
        // Otherwise the villain of the pass before would still be open, and at 300 seconds no new
        // one is given.
        state[TempTask::kVillainActive] = 0;
        state[TempTask::kVillainsIssued] = each.earlier;
        state[TempTask::kVillainSeconds] = 300;
        platform::scriptRandom(std::vector<std::uint32_t>(400, 0));
        shownBy(task::KillWanted);
        EXPECT_EQ(state[TempTask::kVillainExp], each.exp) << each.earlier;
        EXPECT_EQ(state[TempTask::kVillainPotential], each.exp / 2) << each.earlier;
    }
}

TEST_F(Quests, TheFirstVillainOfANewcomerKnowsEverythingAsWellAsHisBestArt) {
    // Below a fighting level of twenty the first villain's skills all stand at the hero's highest, whichever it is.
    run("set exp 3000\nteach BasicForce 5\nteach BasicBlade 5\nteach BaguaBlade 8\nteach BasicParry 11");
    shownBy(task::KillWanted);
    ASSERT_GE(task::bad_man_skill[0], 1);
    for (int i = 0; i < task::bad_man_skill[0]; ++i) EXPECT_EQ(task::bad_man_skill[2 + 2 * i], 11) << i;
}

TEST_F(Quests, VillainsHideOnDifferentMapsWhileAnyIsFree) {
    std::vector<int> maps;
    for (int i = 0; i < 4; ++i) {
        int region = 0;
        // The same rolls every time, so only the maps already taken can change the outcome. The
        // first three calls use up three maps, and the fourth starts again with the first.
        platform::scriptRandom({RegionId::kSnowMountain, 2});
        maps.push_back(task::genBadmanLoc(&region));
    }
    using namespace MapId;
    EXPECT_EQ(maps, (std::vector{kSnowCottage, kSnowSchool, kSnowHall, kSnowCottage}));
}

TEST_F(Quests, MastersNameTheFirstUnmetRequirement) {
    using namespace DialogId;
    struct Case {
        const char* change;  ///< On top of the cases before.
        int master, answer;
    };
    // The cases build on one another, so their order matters. At fp_level 499 Shang Jianming asks
    // for more force; at 500 he goes on to the force skill, at BasicForce 30 to the blade, and at
    // BasicBlade 10 he accepts. Later cases rely on what earlier ones have set, so one put in
    // between changes the hero for all that follow.
    for (const Case& c :
         {Case{"set fp_level 499", NpcId::kShangJianming, kBaguaNeedsForce},
          {"set fp_level 500\nteach PrimalForce 60\nteach BasicForce 29", NpcId::kShangJianming, kBaguaNeedsForceSkill},
          {"teach BasicForce 30\nteach BaguaBlade 70\nteach BasicBlade 9", NpcId::kShangJianming, kBaguaNeedsBlade},
          {"teach BasicBlade 10", NpcId::kShangJianming, kBaguaSecondAccepts},
          {"set sex 0", NpcId::kGrannyPing, kFlowerWomenOnly},
          {"set sex 1\nset married 1", NpcId::kLanFenghuang, kVenomMaidensOnly},
          {"set married 0", NpcId::kLanFenghuang, kVenomNeedsForceSkill},
          {"set pre_savvy 19", NpcId::kHuaTuo, kBeastTooClever},
          {"set pre_savvy 18", NpcId::kHuaTuo, kBeastFirstAccepts},
          {"set player_name 小唐", NpcId::kTangWuying, kTangNeedsSurname},
          {"set player_name 唐小", NpcId::kTangWuying, kTangFirstAccepts},
          {"set ud[167] 23", NpcId::kTangAotian, kNeedsSectForceSkill},
          {"set ud[167] 15", NpcId::kTangAotian, kTangLeaderAccepts},
          {"set fp_level 799", NpcId::kWangWeiyang, kBaguaNeedsForce},
          {"teach PlumBlossomHand 74", NpcId::kTangWanci, kFlowerNeedsFist},
          {"teach PlumBlossomHand 89", NpcId::kSangQinghong, kFlowerNeedsFist},
          {"teach Literacy 99", NpcId::kLiQingzhao, kFlowerNeedsLiteracy},
          {"teach Literacy 100\nset played_time 2880\nset pre_force 18\nset face_level 8", NpcId::kLiQingzhao,
           kFlowerNeedsLooks},
          {"teach UniversalForce 164", NpcId::kYuHongru, kLotusNeedsForceSkill},
          {"teach UniversalForce 165\nset pre_force 29", NpcId::kYuHongru, kLotusNeedsStrength},
          {"teach LawlessFist 89", NpcId::kHuaShilang, kNinjaNeedsTraining},
          {"teach Ninjutsu 165\nset pre_force 21", NpcId::kHeZhongyang, kNinjaNeedsStrength},
          {"set fp_level 1499", NpcId::kTaoistQingxu, kTaijiNeedsForce},
          {"set fp_level 1500\nteach TaijiForce 165\nteach TaijiFist 150\nset pre_savvy 17", NpcId::kTaoistQingxu,
           kTaijiNeedsSavvy},
          {"set pre_agility 21", NpcId::kSnowInstructor, kSnowNeedsAgility},
          {"set pre_agility 23\nteach SnowForce 44", NpcId::kFengWanjian, kSnowNeedsForceSkill},
          {"set pre_aptitude 28", NpcId::kBaiRuide, kSnowNeedsAptitude},
          {"teach FiveAnimalsStep 59", NpcId::kCrocodileGod, kBeastNeedsAnimalPlay},
          {"teach FiveAnimalsStep 109\nteach DragonElephantForce 150\nteach CrocodileBlade 160\nteach TigerFist 165",
           NpcId::kNakelulu, kBeastNeedsMoreTraining},
          {"set pre_savvy 27", NpcId::kGeHong, kMaoshanTooDull},
          {"set pre_savvy 28\nteach CelestialWay 29", NpcId::kMasterLiusun, kMaoshanNeedsDoctrine},
          {"set pre_savvy 30\nset mp_level 1199", NpcId::kMaoYing, kMaoshanNeedsMana},
          {"teach Requiem 99", NpcId::kAlucard, kNeedsSectForceSkill},
          {"set fp_level 2636", NpcId::kDracula, kChaosNeedsHealth},
          {"set pre_aptitude 34", NpcId::kGrannyToad, kVenomNeedsAptitude},
          {"teach PoisonForce 120\nteach ScarletPalm 149", NpcId::kLanFenghuang, kVenomNeedsFist}}) {
        run(c.change);
        const std::string opening = platform::firstCharacters(UI::readDialogText(c.answer), 12);
        EXPECT_NE(shownBy([&] { UI::Apprentice(c.master); }).find(opening), std::string::npos) << c.change;
    }
}

TEST_F(Quests, ASparWantsBothSidesAtLeastHalfFitAndSaysWhoIsNot) {
    struct Case {
        int heroHp, partnerHp;
        const char* refusal;  ///< null when the spar starts
    };
    NPCATTRIB& partner = NPC::NPC_attrib[NpcId::kSoldier];
    hero.hp_full = 100;
    // Rounded down, so a partner with an odd maximum may be a little under one half and still
    // count as fit: 50 of 101 would do.
    const int half = partner.hp_full / 2;
    // The second case has both sides unfit, and the hero is the one named, so his side is checked
    // first. The case that starts a fight comes last, so that no battle of its making stands while
    // the refusals are checked.
    for (const Case& c : {Case{49, partner.hp_full, "你的气血不到一半"},
                          {49, half - 1, "你的气血不到一半"},
                          {50, half - 1, "对方的气血不到一半"},
                          {50, half, nullptr}}) {
        hero.hp = c.heroHp;
        partner.hp = c.partnerHp;
        const std::string shown = shownBy([] { UI::EnterTryBattle(NpcId::kSoldier); });
        // A spar that starts below half ends at once, so it is the refusal that tells.
        if (c.refusal != nullptr) {
            EXPECT_NE(shown.find(c.refusal), std::string::npos) << c.heroHp << " and " << c.partnerHp << ": " << shown;
        }
        EXPECT_EQ(Battle::sBattle != nullptr, c.refusal == nullptr) << c.heroHp << " and " << c.partnerHp;
    }
}

TEST_F(Quests, TheBanditAsksForRevengeOnlyOfASeasonedHeroWithoutHisArt) {
    struct Case {
        const char* change;  ///< On top of the cases before.
        int stage;
    };
    // Each limit is tried alone: 60000 is not enough even without the art, 60001 is no use with
    // it, and only 60001 without it brings the offer.
    for (const Case& c : {Case{"set exp 60000", Revenge::kNotOffered},
                          {"set exp 60001\nteach CloudThiefHand 1", Revenge::kNotOffered},
                          {"set exp 60001\nteach CloudThiefHand 0", Revenge::kOffered}}) {
        task::temp_skill61_task_state = Revenge::kNotOffered;
        run(c.change);
        shownBy([] { task::Talk(NpcId::kOneLeggedBandit); });
        EXPECT_EQ(task::temp_skill61_task_state, c.stage) << c.change;
    }
}

TEST_F(Quests, TheAvengedBanditTellsHisTaleAndThenTeaches) {
    task::temp_skill61_task_state = Revenge::kAvenged;
    // `until` repeats the key until the text turns up, so the number of pages in the tale may
    // change.
    run("set exp 60001\nmeet OneLeggedBandit\nkey confirm 2\nexpect 当年老夫\nuntil confirm 如今大仇得报\nuntil "
        "confirm "
        "获得武功\nleave");
    EXPECT_EQ(hero.GetSkillLevel(SkillId::kCloudThiefHand), 1);
}

TEST_F(Quests, AFullSkillListIsRefusedAndNothingIsSaidToBeLearned) {
    for (SkillSlot& slot : hero.skills) slot = {.id = SkillId::kLiteracy, .level = 1};
    run("meet ShiShuweng\nkey confirm\nkey up\nkey confirm 2\nexpect 您的武功列表已经满了");
    run("key cancel\nwait 1\nis responders 1\nis keys 1");

    task::temp_skill61_task_state = Revenge::kAvenged;
    // The second way to a new skill, with the list still full. The bandit may go through his
    // lines, but no page may claim that the skill was gained; the loop lasts as long as either
    // word of his speech is in sight.
    run("set exp 60001\nmeet OneLeggedBandit\nkey confirm 2\nuntil confirm 传授于你");
    while (driver.sees("探云手") || driver.sees("用得上")) run("reject 获得武功\nkey confirm");
    run("is responders 1");
}

TEST_F(Quests, AFailedForgeTestTakesBackOnlyTheLentBlade) {
    run("set exp 100000\nwear SteelBlade\nenrich SteelBlade 2 5");
    // The slot of the hero's own blade, which he must still be wearing after the test.
    const int own = hero.equips[Equip::kWeapon].bagIndex;
    run("meet GanJiang\nkey confirm 2\nuntil confirm 大砍刀\nis item[SteelBlade] 2\nuntil confirm 不过如此");
    expectWayBackToMap();
    // The count alone would not show which blade was taken back, so the slot and the enrichment
    // are checked as well.
    EXPECT_EQ(hero.GetItemCount(ItemId::kSteelBlade), 1);
    EXPECT_EQ(hero.equips[Equip::kWeapon].bagIndex, own);
    EXPECT_EQ(hero.bag()[own].enrichLevel(), 5);
    EXPECT_EQ(hero.lasting_tasks[Lasting::kForgeTestPassed], 0);
}

TEST_F(Quests, TheSpouseIsGreetedOrMissedByTheRightWord) {
    struct Case {
        int sex;
        const char *spouse, *says;
    };
    for (const Case& c :
         {Case{0, "小师妹", "老公好"}, {1, "大师兄", "老婆好"}, {0, "", "您的老婆不见了"}, {1, "", "您的老公不见了"}}) {
        hero.sex = c.sex;
        // Set again each time, since a missing spouse ends the marriage, as the last check shows.
        hero.married = 1;
        hero.consort_name = c.spouse;
        EXPECT_NE(shownBy([] { KTLR::Map::si()->map_event(MapEvent::kSpouse); }).find(c.says), std::string::npos)
            << c.says;
        EXPECT_EQ(hero.married, hero.consort_name.empty() ? 0 : 1);
    }
}

TEST_F(Quests, ArcadePointsCanMakeSeveralLevels) {
    const std::string report = shownBy([] { KTLR::Map::si()->game_return_to_map(SkillId::kBasicLight, 500); });
    const SkillSlot& skill = hero.skills[hero.SetNewSkill(SkillId::kBasicLight)];
    EXPECT_GT(skill.level, 1);
    // Points left over must be fewer than the next level needs, or another level would have been
    // due.
    EXPECT_LT(skill.progress, skill.threshold);
    EXPECT_NE(report.find(platform::format("进步了:%d级%d点", skill.level, skill.progress)), std::string::npos)
        << report;
}

TEST_F(Quests, SellingFromTheEndEmptiesTheBagAndClosesTheShop) {
    // Emptied so that the list holds just the five weapons below and the money is theirs alone.
    hero.item_package = {};
    hero.equips = {};
    hero.money = 0;
    std::int64_t worth = 0;
    for (const int item :
         {ItemId::kSteelBlade, ItemId::kCleaver, ItemId::kDagger, ItemId::kLongSword, ItemId::kIronSword}) {
        hero.GainOneItem(item);
        // Rounded down for each item: a price of 15 would add 105 / 10 = 10. Working on the sum of
        // the prices could come out higher.
        worth += Items::item_attribs[item].price * 7 / 10;
    }
    run("meet Grandet\nkey confirm\nkey up\nkey confirm\nkey up\nkey confirm\nexpect 菜刀×1\nkey up\nkey "
        "confirm\nexpect "
        "钢刀×1");
    // With the last item sold nothing is left to choose, and the shop has to close by itself.
    run("key confirm 3\nis responders 1\nreject 价格");
    EXPECT_EQ(hero.money, worth);
}

TEST_F(Quests, AShopAsksBeforeItTakesATreasureAndRefusesAMap) {
    hero.item_package = {};
    hero.equips = {};
    run("give TaixuanScripture\ngive AzureDragonMap\nmeet Grandet\nkey confirm\nkey up\nkey confirm");
    // Cancel must keep the scripture and go back to the price list; two more confirms sell it. The
    // map is then refused and stays in the bag.
    run("key confirm\nexpect 确定卖出太玄经×1\nkey cancel\nis item[TaixuanScripture] 1\nexpect 价格");
    run("key confirm 2\nis item[TaixuanScripture] 0\nkey confirm\nexpect 无法卖出\nis item[AzureDragonMap] 1");
}

TEST_F(Quests, ARecastAlsoTakesTheWeaponOutOfTheStorageBox) {
    hero.puren[Puren::kBoxCapacity] = 8;
    // The weapon is put in the box and not in the bag, so a recast that cleared only the bag would
    // leave it there.
    hero.insertItemToExtbox(ItemId::kSelfMadeWeapon, 0, 0);
    KTLR::Map::si()->weapon_cast(1);
    run("key confirm 2\nexpect 你现在可以重新锻造兵器了");
    EXPECT_FALSE(hero.HasItem(ItemId::kSelfMadeWeapon, ItemPlace::kBagOrBox));
}

// A minute counts as soon as it has begun, so a positive wait shows its whole minutes plus one: 59
// gives 0 + 1, and 3600 gives 60 + 1, which is 1 hour 01. 90061 is one day, one hour and 61
// seconds, hence 02. Nothing left, or less than nothing, shows 00.
TEST(WaitingTime, CountsBegunMinutes) {
    for (const auto& [seconds, text] :
         {std::pair{-5, "00分"}, {0, "00分"}, {59, "01分"}, {3600, "1时01分"}, {90061, "1天01时02分"}})
        EXPECT_EQ(UI::_format_wait_time(seconds), text);
}

}  // namespace

/*
 * Checks the hero's rules for items, skills, training, meditation, death and recovery by setting
 * up a state, calling one Player method and comparing its answer and the changed fields. Script
 * lines given to run set and check values by name, while direct calls cover what needs a return
 * value. Many tests sit on a limit, with one value just short of it and the next just enough.
 * Steps within a test build on each other, so their order matters. The hero, the random source and
 * statics such as Player::bedRest are shared state.
 */
#include <functional>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Messages.h"
#include "Core/Res/Res.h"
#include "Core/Shell/VeskTemp.h"
#include "Platform/Device/Random.h"
#include "support/GameTest.h"

namespace {

using namespace ItemId;

class HeroRulesTest : public HeroTest {
protected:
    // Adds one of the item before using it, so repeated calls need no separate give. An item whose
    // use is refused stays in the bag, which later counts rely on.
    std::string use(int item) { return hero.UseItem(hero.indexWithGainOneItem(item, 0)); }

    Player& hero = *Player::si();
};

TEST_F(HeroRulesTest, SparesGoBeforeWhatIsWornAndStoringOneLeavesTheWornOneOn) {
    // Three blades in all, one of them worn. One goes to the box and one is lost, which leaves a
    // count of 1 with equips[15] still filled.
    run("set puren[4] 2\nwear SteelBlade\ngive SteelBlade 2");
    EXPECT_EQ(hero.movePackageToExtbox(2, 1, true), 1);
    hero.LoseItem(kSteelBlade, 1);
    run("is item[SteelBlade] 1\nis equips[15] SteelBlade");
    EXPECT_EQ(hero.movePackageToExtbox(1, 1, true), 0);
    // Asking for more blades than the hero has is allowed, and it ends with the worn one gone from
    // equips[15] too.
    hero.LoseItem(kSteelBlade, 5);
    run("is equips[15] None");
}

TEST_F(HeroRulesTest, AFullBagOrStackTakesNoMore) {
    run("set puren[4] 1\ngive Bun\ngive SteelBlade 30");
    // The list is judged as a whole: room on the bun stack does not help when the dagger finds no
    // free slot.
    const ItemGain kPieces[] = {{kBun}, {kBun, 1}, {kDagger}};
    EXPECT_EQ(hero.canGainItems(kPieces), -2);
    // The boxed stack already has the highest count its bit field can hold, so one more bun would
    // overflow it. The move answers -1 and the bun stays in the bag.
    hero.extbox[0] = {kBun, BoxSlot::kCount.mask()};
    EXPECT_EQ(hero.movePackageToExtbox(1, 1, true), -1);
    run("is item[Bun] 1");
}

TEST_F(HeroRulesTest, AnEnrichedPieceComesBackFromTheBoxAsItWas) {
    run("set puren[4] 1");
    const int slot = hero.indexWithGainOneItem(kSteelBlade, 2);
    hero.package_setItemEnrichLv(slot, 7);
    const BagSlot before = hero.bagAt(slot);
    hero.movePackageToExtbox(slot, 1, true);
    // With false as the last argument the move runs the other way, from box slot 0 to the bag. The
    // piece must return to the slot it left, because the whole BagSlot is compared there.
    hero.movePackageToExtbox(0, Player::kWholeStack, false);
    EXPECT_EQ(hero.bagAt(slot), before);
}

TEST_F(HeroRulesTest, AFourthForceSkillOustsTheFirst) {
    // The fourth choice pushes out PrimalForce and leaves three. Choosing ThreeFlowersForce again
    // then takes it off, so two ids remain.
    run("select PrimalForce\nselect ThreeFlowersForce\nselect UniversalForce\nselect Ninjutsu\nselect "
        "ThreeFlowersForce");
    EXPECT_EQ(hero.selectedForceSkills(), (std::vector{26, 25}));
    hero.DeleteSkill(26, false);
    EXPECT_EQ(hero.selectedForceSkills(), std::vector{25});
}

TEST_F(HeroRulesTest, StudyCostsWhatItShouldAndRefusesInOrder) {
    run("teach Literacy 300\nset potential 9\nset money 26");
    // The second argument is the teacher's level. At 299 he is below the hero's 300 and is
    // refused, while an equal 300 gets past this check.
    EXPECT_EQ(hero.StudySkill(0, 299), StudyResult::kBeyondTeacher);
    EXPECT_EQ(hero.StudySkill(0, 300), StudyResult::kNeedsExperience);
    run("set exp 360000");
    EXPECT_EQ(hero.StudySkill(0, 300), StudyResult::kNeedsMoney);
    run("set money 27");
    EXPECT_EQ(hero.StudySkill(0, 300), StudyResult::kProgress);
    EXPECT_EQ(hero.skills[0].progress, 81);
    // The lesson before took the whole 27 of money, since 26 was too little. Both money and
    // potential are now short, and the lack of potential is named first.
    EXPECT_EQ(hero.StudySkill(0, 300), StudyResult::kNeedsPotential);

    // The spider hand takes a level only from a hero who has a mottled spider.
    run("teach SpiderHand 10\nset potential 1000");
    const int spider = hero.SetNewSkill(SkillId::kSpiderHand);
    // With progress already at the threshold, the next lesson would bring a level, and that is
    // when the spider is asked for.
    hero.skills[spider].threshold = hero.skills[spider].progress = 1;
    EXPECT_EQ(hero.StudySkill(spider, 300), StudyResult::kNeedsSpider);
    run("give MottledSpider");
    EXPECT_EQ(hero.StudySkill(spider, 300), StudyResult::kLevelGained);
}

TEST_F(HeroRulesTest, PracticeNamesEachThingThatIsLackingInTurn) {
    run("teach BaguaBlade 20");
    // Each row keeps what the earlier rows set and removes one obstacle, so the next one shows.
    // Reordering the rows changes the answers. The base skill has to reach BaguaBlade's own level
    // of 20, so 19 fails, and a force level of 209 is one short.
    const std::pair<const char*, PracticeResult> kSteps[] = {
        {"set hp_max 99", PracticeResult::kWounded},
        {"set hp_max 100", PracticeResult::kWrongWeapon},
        {"wear SteelBlade", PracticeResult::kNoBaseSkill},
        {"teach BasicBlade 19", PracticeResult::kBaseSkillTooLow},
        {"teach BasicBlade 20", PracticeResult::kForceSkillTooLow},
        {"teach BasicForce 38", PracticeResult::kForceSkillTooLow},
        {"teach BasicForce 40\nset fp_level 209", PracticeResult::kNeedsForce},
        {"set fp_level 210", PracticeResult::kProgress}};
    for (const auto& [change, result] : kSteps) {
        run(change);
        EXPECT_EQ(hero.PracticeSkill(0), result) << change;
    }
    EXPECT_EQ(hero.skills[0].progress, 7);
    // A rest in the villa's bed triples what practice gains.
    Player::bedRest = 1;
    hero.PracticeSkill(0);
    // 7 from the first practice and 21 from the rested one make 28.
    EXPECT_EQ(hero.skills[0].progress, 7 + 3 * 7);
    // bedRest is static and would outlive this test, tripling the practice gains of whichever test
    // came next.
    Player::bedRest = 0;
}

TEST_F(HeroRulesTest, DerivedValuesFollowTheirFormulas) {
    run("teach BasicFist 95\nset puren[0] 4\nset puren[33] 3\nset puren[25] 9\nset played_time 288000\nset fp_level "
        "400");
    EXPECT_EQ(hero.GetForce(), 38);
    EXPECT_EQ(hero.GetHPMax(), 2920);
    run("teach BaguaPalm 90\nselect BaguaPalm\nselect BaguaPalm 4\nis level 37\nwear SelfMadeWeapon\nis level 0");
    // GetForce follows what is learnt, selected and worn at the time of the call: 38 before the
    // palm and the weapon, 63 after them.
    EXPECT_EQ(hero.GetForce(), 63);
}

TEST_F(HeroRulesTest, MeditationFillsThePoolThenDeepensItUpToALimit) {
    EXPECT_EQ(hero.Meditation(), MeditationResult::kNoBaseSkill);
    run("teach BasicForce 40\nteach Literacy 16");
    EXPECT_EQ(hero.Meditation(), MeditationResult::kNothingSelected);
    run("teach PrimalForce 20\nselect PrimalForce\nset exp 2000\nset played_time 1440\nset fp_level 451\nset fp 901");
    // The pool counts as full at twice fp_level. 901 is below 902, so the first call adds 10 and
    // gives 911. That is past 902, so the second call empties the pool and raises the level to
    // 452.
    const std::tuple<MeditationResult, int, int> kSteps[] = {{MeditationResult::kProgress, 911, 451},
                                                             {MeditationResult::kProgress, 0, 452}};
    for (const auto& expected : kSteps) {
        const MeditationResult result = hero.Meditation();
        EXPECT_EQ(std::tuple(result, hero.fp, hero.fp_level), expected);
    }
    // 904 is twice 452, so the pool is full again, but this time the level may not rise.
    run("set fp 904");
    EXPECT_EQ(hero.Meditation(), MeditationResult::kAtLimit);

    // Age and experience deepen mana only for the sect of spells.
    run("teach BasicSpell 40\nteach ThunderSpell 20\nselect ThunderSpell\nset mp_level 400\nset mp 800");
    EXPECT_EQ(hero.Think(), MeditationResult::kAtLimit);
    // mp goes back to 800, twice the level of 400, so that the class is the only difference from
    // the refused call.
    run("set class_id 8\nset mp 800");
    EXPECT_EQ(hero.Think(), MeditationResult::kProgress);
}

TEST_F(HeroRulesTest, ASkinGivesItsBonusesEvenWhenItsLookIsHiddenAndLosesThemWithTheItem) {
    use(kFoxSkin);
    EXPECT_EQ(hero.meImgOff(), 20548);
    run("set ud[252] 1");
    // The script wrote ud directly, so the look has to be worked out again by hand. Savvy keeps
    // the skin's 20 points, 40 against 20, until the item itself is lost.
    hero.p_skinCheck();
    EXPECT_EQ(hero.meImgOff(), 20000);
    EXPECT_EQ(hero.GetSavvy(), 40);
    hero.LoseItem(kFoxSkin, 1);
    EXPECT_EQ(hero.GetSavvy(), 20);
}

TEST_F(HeroRulesTest, ListsPutWhatIsWornFirstAndTheLastUsedBeforeThat) {
    const auto listed = [&](int kinds) {
        // CopyItemData returns the number of entries and leaves them in the shared
        // temp_array_ta_2, where id is a bag slot and not an item. They are translated at once,
        // before the next call writes over them.
        std::vector<int> items(hero.CopyItemData(kinds, ItemPlace::kBag, CopyItemInfo::kAll));
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = hero.bagAt(VeskTemp::temp_array_ta_2[i].id).id;
        return items;
    };
    use(kStrawSandals);
    use(kLeatherVest);
    run("give FishBasket\ngive WoundSalve\ngive Bun");
    EXPECT_EQ(listed(3), (std::vector{kLeatherVest, kStrawSandals, kClothRobe}));
    EXPECT_EQ(listed(100011), (std::vector{kBun, kWoundSalve, kFishBasket}));
    EXPECT_EQ(listed(1000000), std::vector<int>{});
}

TEST_F(HeroRulesTest, ItemsRefuseAndWork) {
    run("set food 750");
    EXPECT_EQ(use(kBun), "你再也吃不下任何东西了");
    EXPECT_EQ(use(kBaguaSuitHead), "此物品只有八卦门弟子才可以装备");
    EXPECT_EQ(use(kFistManual), "你还是个文盲!");
    run("teach Literacy 10");
    EXPECT_EQ(use(kFistManual), "你学会了基本拳脚");
    EXPECT_EQ(use(kFistManual), "你的实战经验不足");
    use(kWoundSalve);
    run("is item[WoundSalve] 1\nset played_time 144000");
    for (int pills = 0; pills < 3; ++pills) use(kGrowthPill);
    // Seven is no multiple of three, so the pills do not add equal amounts; the check covers their
    // total.
    run("is played_time 144007");
}

TEST_F(HeroRulesTest, SaltWearsOffAndForcePillsHaveALimit) {
    const int dries = Items::item_attribs[kSalt].water();
    // Each count is the last before a share applies: with 8 eaten the ninth portion works in full,
    // with 9 the tenth gives three quarters. Food and water are reset for each row so that no
    // effect carries over, and the cast drops the fraction.
    for (const auto& [eaten, share] : {std::pair{8, 1.0F}, {9, 0.75F}, {29, 0.5F}, {69, 0.3F}}) {
        hero.salt_count = eaten;
        hero.food = hero.water = 5000;
        EXPECT_EQ(use(kSalt), "");
        EXPECT_EQ(hero.water, 5000 + static_cast<int>(dries * share)) << eaten;
    }
    // One pill short of the limit: the first still adds its value to fp_level, the second is used
    // up without adding anything.
    hero.lasting_tasks[Lasting::kForcePillsTaken] = 9999;
    for (int pills = 0; pills < 2; ++pills) use(kOverseasElixir);
    EXPECT_EQ(hero.fp_level, Items::item_attribs[kOverseasElixir].value);
    run("is item[OverseasElixir] 0");
}

TEST_F(HeroRulesTest, EachKindOfBookTeachesAtItsOwnPrice) {
    run("teach Literacy 20\nteach BasicFist 10\nset exp 9000000\nset hp 5000\nset potential 59");
    SkillSlot& fist = hero.skills[hero.skillSlotOf(SkillId::kBasicFist)];
    // A threshold of 30 takes two readings to pass, and both cost hp. The fist goes from 10 to 11
    // here, and the scripture then lifts it to 12 and Literacy from 20 to 21.
    fist.threshold = 30;
    EXPECT_EQ(use(kFistManual), "你埋头研读,似乎有点心得");
    EXPECT_EQ(use(kFistManual), "你的功夫进步了");
    EXPECT_EQ(hero.hp, 5000 - 2 * Items::item_attribs[kFistManual].readingHpCost());

    EXPECT_EQ(use(kTaixuanScripture), "你的功夫整体得到了提升！");
    run("is skill[BasicFist] 12\nis skill[Literacy] 21\nis item[TaixuanScripture] 0");
    EXPECT_EQ(use(kIceRune), "你学会了御冰符的画法。");
    EXPECT_EQ(use(kIceRune), "你已经学会符文的画法了。");
    // The first rune was used up in learning; the second was refused and is still there.
    run("is item[IceRune] 1");

    EXPECT_EQ(use(kSpiderHandManual), "需要斑斓蛛才能学习");
    run("give MottledSpider");
    use(kSpiderHandManual);
    EXPECT_EQ(use(kSpiderHandManual), "需要斑斓蛛才能继续提升");
    EXPECT_EQ(use(kSpiderHandManual), "你的潜能不足");
    // 28 is what remains of the 59 potential and is too little for another reading, while 31 is
    // enough. The level also costs the second spider.
    run("is potential 28\nset potential 31\ngive MottledSpider");
    EXPECT_EQ(use(kSpiderHandManual), "你的功夫进步了");
    run("is skill[SpiderHand] 2\nis item[MottledSpider] 0");
}

TEST_F(HeroRulesTest, TheInvitationDoesNothingInAFightAndSailsOutsideOne) {
    run("fight Hooligan");
    use(kInvitation);
    run("is item[Invitation] 1\nis battle 1\nwin\nleave confirm");
    use(kInvitation);
    run("wait 7\nis map hero_island\nis item[Invitation] 0\nis responders 1");
}

TEST_F(HeroRulesTest, ARevivalUndoesADeathButForItsRounding) {
    run("teach BasicFist 1\nset money 1003\nset exp 1000\nset bliss 3\ngive RevivalPill");
    // The draws have to be scripted before PlayerDead, which uses them to settle the losses.
    platform::scriptRandom({0, 5});
    hero.PlayerDead();
    run("is money 802\nis exp 900\nis bliss -2\nis skill[BasicFist] 0");
    hero.PlayerDeadUseHuanhundan();
    // Death leaves four fifths of the money, 802 of 1003. A quarter more gives 1002.5, cut to
    // 1002, so one coin is lost to rounding.
    run("is money 1002\nis exp 1000\nis bliss 3\nis skill[BasicFist] 1\nis item[RevivalPill] 0");
}

// Catching breath needs fifty of force, in its level and in store, and healing a wound a hundred and fifty.
TEST_F(HeroRulesTest, BreathAndHealingNeedTheirForceBothLearntAndInStore) {
    struct Case {
        std::string (Player::*exercise)();
        int level, store;
        Message outcome;
    };
    const Case kCases[] = {
        {&Player::Breathing, 50, 50, Message::kBreathDone},
        {&Player::Breathing, 49, 50, Message::kBreathNeedsForce},
        {&Player::Breathing, 50, 49, Message::kBreathNeedsForce},
        {&Player::Recovery, 150, 150, Message::kHealingEffort},
        {&Player::Recovery, 149, 150, Message::kHealingNeedsForce},
        {&Player::Recovery, 150, 149, Message::kHealingNeedsForce},
    };
    run("teach BasicForce 100\nteach TaijiForce 40\nselect TaijiForce");
    for (const Case& c : kCases) {
        // hp below hp_max leaves breath to catch, and hp_max below hp_full is a wound to heal. A
        // successful exercise changes these values, so every row sets them afresh.
        hero.hp_full = 400;
        hero.hp_max = 300;
        hero.hp = 200;
        hero.fp_level = c.level;
        hero.fp = c.store;
        const std::string said = std::invoke(c.exercise, hero);
        EXPECT_EQ(said, Res::message(c.outcome)) << c.level << " " << c.store;
    }
}

TEST_F(HeroRulesTest, TheTickHealsWhileFoodAndWaterLastAndEndsThePotentialBonus) {
    // The single point of food runs out during the wait, by when hp has risen by 2. The 10 in
    // lasting_tasks[23] also runs down to 0 in that time.
    run("set hp 50\nset food 1\nset lasting_tasks[23] 10\nwait 41\nis hp 52\nis food 0\nis water 98\nis "
        "lasting_tasks[23] 0");
}

}  // namespace

/*
 * Plays out duels on the shared battle state and checks the numbers they leave. A test begins a
 * fight, overwrites fighter values, pins the random rolls, then drives a blow, a turn or a script
 * command and compares hit points, items or log lines. Beginning comes before touching a fighter,
 * because it sets the fighters up afresh; the player's bag and box carry over and are reset by
 * hand. Changes made in battle may wait in a queue until the log is fetched, so several tests
 * fetch it before reading a result.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Core/Combat/AttackRows.h"
#include "Core/Combat/DuelTest.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Npc/Task.h"
#include "Core/Res/Items.h"

using ::testing::HasSubstr;

namespace {

constexpr int kHero = Battle::kHero;
constexpr int kOpponent = Battle::kOpponent;

// Adds two helpers to the common fixture: one dresses the hero in a suit, the other measures a
// blow without letting its effects stand, so that several blows can be compared from the same
// position.
class Duel : public DuelTest {
protected:
    // Fills consecutive slots from firstSlot, each piece enriched one level above the one before.
    // The first piece is thus the least enriched: four pieces from level 11 carry 11, 12, 13 and
    // 14. With no pieces nothing is worn.
    static void wearSet(int set, int pieces, int enrichLevel, int firstSlot = 2) {
        for (int piece = 0; piece < pieces; ++piece) {
            me()[Bat::equipment(firstSlot + piece)] = SuitExt::setPiece(set, piece);
            me()[Bat::enrichLevel(firstSlot + piece)] = enrichLevel + piece;
        }
    }
    /// The damage of a blow that leaves the fighters as they were.
    static int blow() {
        const int damage = battle().PhyAttack(false, false);
        // Without this the queued loss of hit points would carry into the next measurement, and
        // tests that subtract one blow from another would compare different positions.
        battle().ClearActiveQueue();
        return damage;
    }
};

TEST_F(Duel, PanelValuesAddSkillsBuffsAndGems) {
    begin();
    select(me(), SkillId::kCraneStep, 100, 100);
    me()[Bat::kExperience] = 250000;
    me()[Bat::kHit] = 100;
    me().sockets[static_cast<int>(Socket::kHit)] = 4;
    me().buffs = {buff(BfType::kAttackUp, 1.6, 2), buff(BfType::kAttackUp, 1.6, 2), buff(BfType::kVolley, 500, 2)};
    // Strength 40 counts twice, and 2000 / 15 is cut to 133, so the plain attack is 333. The two
    // buffs of 1.6 add 2 and not 3: each is cut to a whole number before they are summed.
    EXPECT_EQ(battle().CalcAttack(kHero), 40 * 2 + 2 * 60 + 2000 / 15 + 2);
    EXPECT_EQ(battle().CalcPanelHit(kHero), 109 + 50 + 2 * (40 + 30) + 144 + 66);
    EXPECT_EQ(battle().CalcPanelAvoid(kHero), 115 + 185 + 2 * 30 + 66);
    EXPECT_EQ(battle().CalcPanelParry(kHero), 3 * 40 + 100);

    // The level moves in steps rather than with each point of the total: 156 and 168 both give 15,
    // while 144 still gives 12.
    for (const auto& [total, level] : {std::pair{144, 12}, {156, 15}, {168, 15}, {4000, 255}}) {
        begin();
        select(me(), SkillId::kTaijiFist, total / 4, total / 2);
        EXPECT_EQ(battle().CalcFighterLevel(kHero), level) << total;
    }
}

TEST_F(Duel, SetBonusesFollowTheMostWornSetAndItsLeastEnrichedPiece) {
    using enum SuitAttriType;
    // Each row gives the set, pieces worn, least enrichment, bonus asked for, move in play and
    // value expected. Bonuses open at piece counts: two pieces of set 1 give no life, three give
    // 400. Extra damage is tied to a move: five pieces of set 2 at level 2 give 100, a fifth of
    // the 500 passed in, for move 8 and nothing for move 9.
    const struct {
        int set, pieces, level;
        SuitAttriType type;
        int move, expected;
    } cases[] = {
        {1, 2, 10, kHp, 0, 0},           {1, 3, 10, kHp, 0, 400},
        {1, 3, 10, kForce, 0, 0},        {1, 4, 11, kForce, 0, 419},
        {3, 5, 4, kHitCeiling, 0, 6},    {3, 5, 3, kHitCeiling, 0, 4},
        {2, 5, 2, kExtraDamage, 8, 100}, {2, 5, 2, kExtraDamage, 9, 0},
        {2, 4, 2, kExtraDamage, 8, 0},   {8, 5, 0, kExtraDamage, 21, 10},
        {8, 5, 0, kExtraDamage, 22, 0},  {0, 5, 0, kDefence, 0, 100},
        {4, 5, 0, kExtraDamage, 28, 50}, {5, 5, 0, kExtraDamage, 29, 50},
        {6, 5, 0, kExtraDamage, 4, 50},  {10, 5, 0, kExtraDamage, 54, 25},
    };
    for (const auto& test : cases) {
        begin();
        wearSet(test.set, test.pieces, test.level);
        EXPECT_EQ(SuitExt::get_suit_magic(kHero, test.type, test.move, 500), test.expected) << &test - cases;
    }

    begin();
    // Two sets of three pieces each, in slots 2 to 4 and 6 to 8, make a tie. The answer packs set
    // and count into one number, 2 * 10 + 3 = 23, so set 2 is the one chosen.
    wearSet(4, 3, 0);
    wearSet(2, 3, 0, 6);
    EXPECT_EQ(SuitExt::calc_suit_countAndStid(kHero), 23);
    battle().stack_fighterdate_set(kHero, Bat::kHp, 700);
    // The new value is visible here at once, although the battle log has not been fetched since it
    // was set.
    EXPECT_EQ(battle().getHp(kHero), 700);
    EXPECT_EQ(battle().stackB_find(kHero, Bat::kHp), 500);

    begin();
    wearSet(1, 3, 10);
    // With three pieces on, the three-piece line is ticked and the lines for four and five stay
    // unticked.
    EXPECT_THAT(SuitExt::get_suit_attr_desc(ItemId::kBaguaSuitHead, 0, false, true),
                HasSubstr("套　✔3件:生命+400\n　　　4件:内力+400\n　　　5件:每回合10%概率回复+200生命和内力\n"));
    EXPECT_THAT(SuitExt::get_enrich_suit_attr_desc(ItemId::kFlowerSuitHead, 0, 2),
                HasSubstr("柳浪闻莺伤害+10% ➢ +20%"));
}

TEST_F(Duel, AGemAndTheBaguaSetRestoreTheirWearerAfterHisTurn) {
    // Gem and set add up: an emerald with five pieces restores 100 + 100 life and 100 force. The
    // set needs its fifth piece and a roll under 10, so a roll of 10, or four pieces with a roll
    // of 1, restores nothing.
    const struct {
        int gem, pieces;
        std::uint32_t roll;
        int hp, force, mana;
    } cases[] = {
        {ItemId::kEmerald, 0, 1, 100, 0, 0},
        {ItemId::kRuby, 0, 1, 0, 100, 0},
        {ItemId::kSapphire, 0, 1, 0, 0, 100},
        {ItemId::kEmerald, 5, 1, 200, 100, 0},
        {0, 5, 10, 0, 0, 0},
        {0, 4, 1, 0, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        begin();
        wearSet(SectId::kBagua, test.pieces, 0);
        me()[Bat::equipment(WearSlot::kGem)] = test.gem;
        me()[Bat::kHp] = me()[Bat::kFp] = me()[Bat::kMp] = 500;
        fixRolls(test.roll);
        passTurn();
        EXPECT_EQ(std::tuple(me()[Bat::kHp], me()[Bat::kFp], me()[Bat::kMp]),
                  std::tuple(500 + test.hp, 500 + test.force, 500 + test.mana));
    }
}

TEST_F(Duel, ArmourHoldsBackSevenTenthsUnlessTheBlowHasArmourBreak) {
    begin();
    // Strength counts twice in the attack value: 2 * 1500 + 120 + 133 = 3253, a third of which is
    // 1084.
    me()[Bat::kStrength] = 1500;
    fixRolls(60);
    const int bare = blow();
    foe()[Bat::kDefence] = 1;
    // Three tenths is below the floor of a third of the attack value, 3253.
    EXPECT_EQ(blow(), 1084 + 60);
    // Armour break cancels the defence completely, so the blow equals the one struck before any
    // armour was worn.
    me()[Bat::kArmourBreak] = 1;
    EXPECT_EQ(blow(), bare);
    me()[Bat::kCritChance] = 10000;
    // The rate is in ten-thousandths: 5000 adds half of the blow again.
    me()[Bat::kCritRate] = 5000;
    EXPECT_EQ(blow(), bare + bare / 2);
}

// The second of the blood seals' rows adds three tenths of the life that the foe has over the striker, and never
// takes any away.
TEST_F(Duel, ABloodSealAddsAShareOfTheFoesLeadInLife) {
    begin();
    fixRolls(kLucky);
    battle().trick = {.move = AttackRows::kBloodSeals.first + 1};
    const auto sealed = [] {
        const int damage = battle().PhyAttack(true, false);
        battle().ClearActiveQueue();
        return damage;
    };
    // Measured while both sides have equal life, so the seal's share is nil and the later
    // differences are that share alone.
    const int even = sealed();
    // A foe at 11000 leads the striker's 10000 by 1000, and three tenths of that is 300. At 9000
    // the lead is negative and the addition stops at 0 instead of taking 300 away.
    for (const auto& [foeHp, extra] : {std::pair{11000, 300}, {9000, 0}}) {
        foe()[Bat::kHp] = foeHp;
        EXPECT_EQ(sealed(), even + extra) << foeHp;
    }
}

TEST_F(Duel, TheHitChanceKeepsItsBoundsWhateverTheValues) {
    // The extremes also guard the arithmetic against overflow. The chance never falls below 30 for
    // the hero or 5 for the opponent, and the hero's stops at 95.
    const struct {
        int side, hit, dodge, chance;
    } cases[] = {
        {kHero, 0, INT_MAX, 30}, {kOpponent, 0, INT_MAX, 5}, {kHero, INT_MAX, 0, 95}, {kHero, -1000000, 0, 30}};
    for (const auto& test : cases) {
        begin();
        battle().actingSide = test.side;
        battle().fighters[test.side][Bat::kHit] = test.hit;
        battle().fighters[Battle::other(test.side)][Bat::kDodge] = test.dodge;
        // A blow lands when the roll is below the chance. With a chance of 30, a roll of 29
        // strikes and a roll of 30 misses, so the pair of rolls pins the bound exactly.
        fixRolls(test.chance - 1);
        EXPECT_GT(blow(), 0) << &test - cases;
        fixRolls(test.chance);
        EXPECT_EQ(blow(), 0) << &test - cases;
    }
}

TEST_F(Duel, TheGemsOfTheSelfMadeWeaponActOnceItHasLanded) {
    const auto strikeWithGem = [](Socket socket, std::uint32_t rolls) {
        begin();
        me().heroValues[Puren::kFirstSocket + static_cast<int>(socket)] = 6;
        me()[Bat::kWeapon] = ItemId::kSelfMadeWeapon;
        // Has to follow the gem value and the weapon, since it carries the sockets over to the
        // fighter from them.
        battle().updateEquipSolt();
        fixRolls(rolls);
        return battle().PhyAttack();
    };
    const int damage = strikeWithGem(Socket::kBleed, 49);
    // The bleeding takes 250 beyond the blow's own damage. Both are already gone from the foe when
    // PhyAttack returns, unlike in blow(), which discards its effects.
    EXPECT_EQ(foe()[Bat::kHp], 10000 - damage - 250);

    // The stun takes hold on rolls below 10, so 9 and 10 stand on either side of the edge.
    for (const std::uint32_t roll : {9, 10}) {
        strikeWithGem(Socket::kStun, roll);
        EXPECT_EQ(battle().buff_has_valid(kOpponent, BfType::kStunned) != nullptr, roll < 10);
    }
    for (const std::uint32_t roll : {24, 25}) {
        strikeWithGem(Socket::kSilence, roll);
        // Chosen after the strike, because strikeWithGem begins a new fight. The skill gives the
        // foe a move he would use, so that an empty choice can only come from the silence.
        select(foe(), SkillId::kSnowForce, 200);
        // Full life keeps the damage just taken from swaying the opponent's choice of move.
        foe()[Bat::kHp] = foe()[Bat::kHpLimit];
        battle().actingSide = kOpponent;
        battle().NPCActive();
        EXPECT_EQ(foe().chosenMove, roll < 25 ? MoveId::kNone : MoveId::kIceHeart);
    }

    strikeWithGem(Socket::kWeaken, 60);
    battle().actingSide = kOpponent;
    const int weakened = blow();
    // The same blow is measured again with the gems switched off. The rolls stay fixed, so the
    // difference is the weakening alone, give or take one for rounding.
    me().gemsActive = false;
    // Fifteen hundredths of the attack value, 333.
    EXPECT_NEAR(blow() - weakened, 50, 1);
}

TEST_F(Duel, APalmStruckWithABladeInHandIsNotAimedByTheBlade) {
    begin();
    Items::item_attribs[ItemId::kDagger].hit = 1'000'000;
    me()[Bat::kWeapon] = ItemId::kDagger;
    foe()[Bat::kDodge] = 100'000;
    // A roll of 60 lies between the hero's bounds of 30 and 95. Against this dodge the palm is
    // held to the lower bound and misses, while the blade's huge hit value lifts its blow to the
    // upper one.
    fixRolls(60);
    battle().trickset(-1, 0, 0, 0);
    EXPECT_EQ(battle().PhyAttack(true), 0);
    EXPECT_GT(battle().PhyAttack(), 0);
}

TEST_F(Duel, ChangingSkillsKeepsTheSectsKnowledgeAndLeavesAStruckOutSkillOut) {
    run("set class_id 8\nteach CelestialWay 100\nteach CelestialPalm 100\nteach ThunderSpell 100\nselect "
        "CelestialPalm\nfight Soldier");
    battle().strikeOutSkill(kHero, Bat::kFistSlot);
    run("select ThunderSpell");
    // Copies the player's selection into the fight again. The palm is still selected there, so the
    // struck-out slot has to be remembered or the skill would come back.
    battle().CopyPlayerSelectSkills();
    EXPECT_EQ(me()[Bat::kSpellSkill], SkillId::kThunderSpell);
    EXPECT_EQ(me()[Bat::kKnowledgeLevel], 100);
    EXPECT_EQ(me()[Bat::kFistSkill], Bat::kNoSkill);
}

TEST_F(Duel, AVillainNowAndThenLeavesGemsOrStones) {
    // The first roll decides on gems, and its limit grows with the villains issued: at 1 a roll of
    // 4 wins and 5 does not, at 9 a roll of 19 wins and 20 does not. After a miss the second roll
    // decides on stones and the third is their number, where 0 leaves the plain reward.
    const struct {
        int issued;
        const char* rolls;
        const char* bonus;
        int gems, stones;
    } cases[] = {
        {1, "4 2", "2 个宝石", 2, 0}, {9, "19 9", "3 个宝石", 3, 0}, {1, "5 7 3", "3 个赤炼石", 0, 3},
        {9, "20 8", "点潜能", 0, 0},  {1, "5 7 0", "点潜能", 0, 0},
    };
    run("set bliss 150\nteach BasicForce 400\nteach BasicFist 400\nteach BasicLight 400\nteach BasicParry 400\nteach "
        "TaijiFist 400\nteach TaijiForce 400\n"
        "teach ConfluenceStep 400\nselect TaijiFist\nselect TaijiForce\nselect ConfluenceStep\nselect TaijiFist 4");
    Player& hero = *Player::si();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rolls);
        begin(NpcId::kVillain);
        hero.bs = 0;
        // The bag outlives a fight, so without this the prizes of one case would be counted in the
        // next.
        hero.item_package = {};
        task::temp_tasks_data[TempTask::kVillainsIssued] = test.issued;
        run(std::string("roll ") + test.rolls);
        battle().TaskEnd(NpcId::kVillain, [](int) {});
        run(std::string("wait 0.1\nexpect ") + test.bonus + "\nkey confirm");
        EXPECT_EQ(hero.bs, test.gems);
        EXPECT_EQ(hero.GetItemCount(ItemId::kScarletStone), test.stones);
    }
}

TEST_F(Duel, AnAltarsLordTakesBackOneCopyOfHisMapEvenFromTheFirstSlot) {
    const struct { int maps, left; } cases[] = {{1, 0}, {2, 1}};
    Player& hero = *Player::si();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.maps);
        begin(NpcId::kAzureDragonLord);
        hero.item_package = {};
        for (int map = 0; map < test.maps; ++map) hero.GainOneItem(ItemId::kAzureDragonMap);
        // ExistItem answers with a bag index, so 0 here means the first slot and not absence. Code
        // that took 0 for missing would leave the map with the hero.
        ASSERT_EQ(hero.ExistItem(ItemId::kAzureDragonMap, 1), 0);
        battle().TaskEnd(NpcId::kAzureDragonLord, [](int) {});
        run("wait 0.1\nexpect 50000点经验\nkey confirm");
        EXPECT_EQ(hero.GetItemCount(ItemId::kAzureDragonMap), test.left);
    }
}

TEST_F(Duel, LifeStealReturnsAShareOfASmallBlow) {
    begin();
    // Life is lowered first to leave room for the gain. The steal is in ten-thousandths: half of
    // 625 is 312 after cutting, which gives 5312.
    me()[Bat::kHp] = 5000;
    me()[Bat::kLifeSteal] = 5000;
    battle().lose(kOpponent, Bat::kHp, 625);
    battle().onceGetBattleLog();
    EXPECT_EQ(me()[Bat::kHp], 5312);
}

TEST_F(Duel, PoisonStrikesAfterThePoisonersTurnAndDecays) {
    begin();
    foe().buffs = {{.kind = BfType::kPoison, .value = 400, .duration = 99, .triggerRow = 171}};
    // Tripling counts for one strike: the first takes 3 * 400 = 1200. The poison then halves, and
    // the next strike, after the foe's own turn has passed, takes a plain 200.
    foe().poisonTripled = true;
    passTurn();
    EXPECT_EQ(foe()[Bat::kHp], 10000 - 1200);
    EXPECT_THAT(told(), HasSubstr("对手体内毒素"));
    passTurn();
    passTurn();
    EXPECT_EQ(foe()[Bat::kHp], 10000 - 1200 - 200);
}

TEST_F(Duel, AMoveIsActiveThenCoolsDownByTheStepsOfBothSides) {
    begin();
    // Two steps active, then three of cooling. A step is one side's turn, so the six readings are
    // on, on, 3, 2, 1, 0, and the cooldown does not start to run while the move is active.
    battle().magicCd(kHero, MoveId::kTigerRoar, 2, 3);
    std::string states;
    for (int step = 0; step < 6; ++step, passTurn()) {
        states += battle().isUsingMagic(kHero, MoveId::kTigerRoar)
                      ? "on"
                      : std::to_string(battle().getMagicCd(kHero, MoveId::kTigerRoar));
    }
    EXPECT_EQ(states, "onon3210");
}

TEST_F(Duel, TheUndyingKingRisesOnceOnBorrowedLife) {
    begin();
    select(foe(), SkillId::kDemonForce, 255);
    // Called after the skill is selected, so that its passive effect is in force when the life
    // reaches 0.
    battle().refreshPassivitySkill();
    foe()[Bat::kHp] = 0;
    battle().BattleStep();
    run("turn");
    EXPECT_EQ(foe()[Bat::kHp], 10000);
    fixRolls(kUnlucky);
    run("key confirm");
    EXPECT_EQ(foe()[Bat::kHpLimit], 8500);
    run("win\nexpect 大获全胜");
}

TEST_F(Duel, PassiveCombosAddBlowsOnlyToAPlainAttack) {
    // Lucky rolls let each combo fire if it may. The weapon combo needs a weapon in hand, and a
    // chosen move rules the fist combo out, which leaves a single landed blow.
    const struct {
        int move, weapon, chosen, blows;
    } cases[] = {{MoveId::kWeaponCombo, ItemId::kDagger, MoveId::kNone, 2},
                 {MoveId::kWeaponCombo, 0, MoveId::kNone, 1},
                 {MoveId::kFistCombo, 0, MoveId::kNone, 2},
                 {MoveId::kFistCombo, 0, MoveId::kPowderKeg, 1}};
    for (const auto& test : cases) {
        begin();
        fixRolls(kLucky);
        me().usableMoves = {test.move};
        me()[Bat::kWeapon] = test.weapon;
        me().chosenMove = test.chosen;
        battle().PhyAttack();
        passTurn();
        EXPECT_EQ(std::ranges::count_if(battle().stepLog, &_StepUnit::landed), test.blows) << &test - cases;
    }
}

TEST_F(Duel, AMissedSwordMoveLendsNoFollowUpToTheOtherSide) {
    begin();
    battle().lastAttackMove = Skill::a_next.front().move;
    battle().initStepHp();
    Magic::UseMagic(MoveId::kPowderKeg);
    battle().onceGetBattleLog();
    fixRolls(kLucky);
    passTurn();
    // 10000 less the 4000 of the powder keg. Another blow landing on the foe during the passed
    // turn would show as a lower figure.
    EXPECT_EQ(foe()[Bat::kHp], 6000);
}

TEST_F(Duel, TheCopyOfAWeaponThatIsInHandIsTheOneThrown) {
    begin();
    Player& hero = *Player::si();
    wield(ItemId::kSteelStaff);
    const int first = hero.equips[Equip::kWeapon].bagIndex;
    const int second = hero.getEmptyPackage();
    hero.item_package[second] = {ItemId::kSteelStaff, 0, 1};
    // Using the second copy puts it in the hero's hand while the first stays in the bag. Both have
    // the same item id, so the throw has to go by bag index to remove the right one.
    hero.UseItem(second);
    // A marker is written in place of a weapon id; fetching the log then settles the loss in the
    // bag.
    battle().stack_fighterdate_set(kHero, Bat::kWeapon, Bat::kItemThrown);
    battle().onceGetBattleLog();
    EXPECT_EQ(hero.package_getItemId(first), ItemId::kSteelStaff);
    EXPECT_EQ(hero.package_getItemId(second), 0);

    wield(ItemId::kCoinDart, 200);
    hero.package_setItemQuality(hero.equips[Equip::kWeapon].bagIndex, 0);
    battle().stack_fighterdate_set(kHero, Bat::kWeapon, Bat::kItemKnockedAway);
    battle().onceGetBattleLog();
    // Being disarmed costs 10 of the 200 darts, not the whole stack, yet the slot is still marked
    // as lost for this fight.
    EXPECT_EQ(hero.GetItemCount(ItemId::kCoinDart), 190);
    EXPECT_TRUE(battle().isBagSlotLost(hero.ExistItem(ItemId::kCoinDart, 1)));
}

TEST_F(Duel, ASalveUsedAfterAChangeOfWeaponHolds) {
    begin();
    me()[Bat::kHp] = me()[Bat::kHpLimit] = 5000;
    wield(ItemId::kDagger);
    run("give WoundSalve");
    Player::si()->UseItem(Player::si()->ExistItem(ItemId::kWoundSalve, 1));
    battle().onceGetBattleLog();
    EXPECT_EQ(me()[Bat::kHpLimit], 5000 + Items::item_attribs[ItemId::kWoundSalve].value);
}

TEST_F(Duel, TheSpiderComesForThreeGallsInTheBagAndTheBoxTogether) {
    // The spider needs three galls in all but eats one, from the bag first: one in the bag and two
    // in the box leave 0 and 2. With none in the bag the box pays, going from 3 to 2.
    struct Case {
        int inBag, inBox;
        int spiders, bagAfter, boxAfter;
    };
    Player& hero = *Player::si();
    hero.puren[Puren::kBoxCapacity] = 8;
    for (const Case& c : {Case{1, 0, 0, 1, 0}, Case{2, 0, 0, 2, 0}, Case{1, 1, 0, 1, 1}, Case{3, 0, 1, 2, 0},
                          Case{1, 2, 1, 0, 2}, Case{0, 3, 1, 0, 2}}) {
        // Bag and box survive from case to case, so the leftovers are cleared before the new galls
        // are handed out.
        hero.LoseOneItem(ItemId::kSnakeGall);
        hero.LoseOneItem(ItemId::kMottledSpider);
        hero.extbox.fill({});
        for (int piece = 0; piece < c.inBag; ++piece) hero.GainOneItem(ItemId::kSnakeGall);
        if (c.inBox > 0) hero.extbox[3] = {ItemId::kSnakeGall, c.inBox};
        begin(NpcId::kCentipedeEnvoy, true);
        battle().stepCounter = 21;
        battle().actingSide = kOpponent;
        passTurn();
        SCOPED_TRACE(testing::Message() << c.inBag << " in the bag, " << c.inBox << " in the box");
        EXPECT_EQ(hero.GetItemCount(ItemId::kMottledSpider), c.spiders);
        EXPECT_EQ(hero.GetItemCount(ItemId::kSnakeGall), c.bagAfter);
        EXPECT_EQ(hero.CountItem(ItemId::kSnakeGall, ItemPlace::kBox), c.boxAfter);
    }
}

TEST_F(Duel, LootLeavesOutSetPiecesAndMostHiddenWeapons) {
    const NpcItems carried{{{ItemId::kBaguaSuitHead, 1}, {ItemId::kCoinDart, 300}, {ItemId::kBun, 2}}};
    NPC::NPC_item[NpcId::kSoldier] = carried;
    run("fight Soldier\nwin\nleave confirm\nis item[BaguaSuitHead] 0\nis item[CoinDart] 30\nis item[Bun] 2");
    // The table is shared by later fights, so thinning the loot, here from 300 darts to 30, must
    // not write back into it.
    EXPECT_EQ(NPC::NPC_item[NpcId::kSoldier], carried);
}

TEST_F(Duel, TheMonksDrinkingBoutEndsWithAnEscape) {
    begin(NpcId::kWineMonk);
    task::task_in_get_skill62 = true;
    battle().escaped = true;
    battle().BattleStep();
    EXPECT_FALSE(task::task_in_get_skill62);
}

TEST_F(Duel, SixBadgesMakeASetPieceAndSixVouchersSomethingOfTheirGrade) {
    Player& hero = *Player::si();
    const auto use = [&hero](int item) { return SuitExt::UseItem(hero.ExistItem(item, 1)); };
    run("give SectBadge 5");
    EXPECT_EQ(use(ItemId::kSectBadge), "需要6块碎片才可以使用");
    // Brings the badges to seven. A use takes six, so one has to remain afterwards.
    run("give SectBadge 2");
    platform::scriptRandom({10, 4});
    EXPECT_EQ(use(ItemId::kSectBadge), "");
    run("wait 0.1\nexpect 获得 苗疆云蛊鞋 x1\nis item[SectBadge] 1\nis item[PoisonSuitFeet] 1");

    for (int draw = 0; draw < 100; ++draw) {
        // Exactly six vouchers fill the first slot and are used up, so the prize lands in that
        // same slot, where it is read back.
        hero.item_package = {{{ItemId::kCommonVoucher, 0, 6}}};
        ASSERT_EQ(use(ItemId::kCommonVoucher), "");
        const ITEMATTRIB& prize = Items::item_attribs[hero.package_getItemId(0)];
        EXPECT_TRUE(prize.quality == 0 && prize.price <= 1000 && !prize.isGemPriced()) << hero.package_getItemId(0);
    }
}

TEST_F(Duel, HugeValuesSaturate) {
    // Too large for an int: plain narrowing would leave 0, whereas the copy has to stop at
    // INT_MAX.
    Player::si()->exp = 1LL << 32;
    begin();
    battle().CopyPlayerData();
    EXPECT_EQ(me()[Bat::kExperience], INT_MAX);

    begin();
    // Takes the attack of 333 down to -50, which cancels against a defence of 50. The formula must
    // still give a usable damage when the two sum to zero.
    me().buffs = {buff(BfType::kAttackDown, 333 + 50, 2)};
    foe()[Bat::kDefence] = 50;
    fixRolls(kLucky);
    EXPECT_EQ(Magic::Calc4(kHero, kOpponent, 10, 0), 155);
}

TEST_F(Duel, NarrationTakesTheActorsPointOfViewAndLeavesNamesAlone) {
    begin();
    // The name holds characters that the narration also uses for the persons, so replacing them
    // after the name is inserted would garble it.
    foe().name = "SB你N";
    battle().actingSide = kOpponent;
    battle().e(LineKind::kSpecialMove, 82);
    battle().actingSide = kHero;
    // Two numbers travel in one: 4 picks the result of the hit and 37, scaled by the factor, the
    // condition added in brackets.
    battle().e(LineKind::kHitResult, 4 + 37 * kConditionFactor);
    battle().e(LineKind::kHitResult, StatusLine::kCannotMove);
    EXPECT_THAT(battle().currentUnit.lines,
                ::testing::ElementsAre("SB你N念动真言，掌中祭起一团烁烁金光，向你劈面掷去。",
                                       "结果重重的击中，SB你N吐出一口鲜血(SB你N看起来充满活力，一点也不累)",
                                       "你现在动弹不得！"));
}

}  // namespace

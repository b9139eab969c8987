/*
 * Plays battle moves in a fixed duel and compares what each did with a short text, the lines told
 * and the record left. A table of rows is the shared input: one test plays the rows as written,
 * another takes only their skill levels to try the thresholds, and a third looks up the first row
 * of a move. A row goes through prepare, which sets up the fighters and then the rolls, and on to
 * outcomeOf, which uses the move and turns the difference between the fighters before and after
 * into text. The duel, the hero and the item tables are shared state, so a row has to be prepared
 * before its move is used.
 */
#include <algorithm>
#include <set>

#include "Core/Combat/DuelTest.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Res/Items.h"
#include "Platform/Strings.h"

using namespace MoveId;
using namespace SkillId;
using platform::format;

namespace {

// One use of one move. The position of a row matters too: the stance test takes the first row it
// finds for a move, so for a stance that row has to be one that succeeds.
struct MoveCase {
    int move;
    /// Selected at level 200 on a base of 200. A level above 1 is the least that the move accepts.
    std::vector<SkillNeed> skills;
    // Handed to fixRolls as the last step of prepare, either as one of the named values or as a
    // plain number where the result hangs on a particular roll.
    std::uint32_t rolls;
    /// The user's changes | the target's | active turns and cooldown. A buff is kind:value x turns @chance.
    std::string outcome;
    // Rows of the move descriptions whose wording must appear in the told text in this order. When
    // it is empty the narration goes unchecked, as in the rows that end in a refusal.
    std::vector<int> lines;
    // Runs after the common setup and the skills, so it can override them: one row lowers the hero
    // to 99 Mp to be refused. Most rows leave it empty, which is why it is tested before the call.
    std::function<void()> prepare{};
};

// The helpers are static and work on the duel in progress, so they also serve tests that set up a
// fight by hand.
class SpecialMoves : public DuelTest {
protected:
    // The order counts: begin starts the duel, the common values and skills follow, then the row's
    // own changes, and the rolls are fixed once nothing else is left to set.
    static void prepare(const MoveCase& test) {
        begin();
        // Sets the six lowest bits, so that moves which depend on them are open by default. Rows
        // clear some to be refused: 0x38 lacks the lowest three and stops kPalmThunder, 0x1f lacks
        // the sixth and stops kFirestorm.
        Player::si()->lasting_tasks[Lasting::kRunesLearned] = 0x3f;
        // Hp starts 1000 below its limit, so there is room for a gain to show, and a change to one
        // of the two is told apart from a change to the other.
        me()[Bat::kHp] = 8000;
        me()[Bat::kHpLimit] = 9000;
        // The level in the row is not used here. At 200 a skill also gives the same damage and
        // durations whatever threshold the row names.
        for (const SkillNeed& need : test.skills) select(me(), need.skill, 200, 200);
        if (test.prepare) test.prepare();
        fixRolls(test.rolls);
    }

    /// What blows do depends on the move tables, so they are counted and their damage is left out.
    static std::string changes(const Fighter& before, const Fighter& after, bool struck) {
        std::string text;
        // Written even when no blow landed, so "hits0" tells a move that struck and missed from
        // one that did not strike.
        if (struck) text = format("hits%d ", std::ranges::count_if(battle().stepLog, &_StepUnit::landed));
        for (const auto& [pool, name] :
             {std::pair{Bat::kHp, "hp"}, {Bat::kHpLimit, "limit"}, {Bat::kFp, "fp"}, {Bat::kMp, "mp"}}) {
            // An unchanged pool adds nothing, so an untouched fighter gives an empty text. After
            // blows Hp and its limit are skipped, while Fp and Mp are still compared.
            if (after[pool] == before[pool] || (struck && pool <= Bat::kHpLimit)) continue;
            // The sign is always printed and each part ends in a space. Hp going from 8000 to 5600
            // gives "hp-2400 ", and the expected texts count on that space before the bar.
            text += format("%s%+d ", name, after[pool] - before[pool]);
        }
        // Lists the buffs held afterwards, not only the new ones, so a buff set by the row shows
        // up as well. In the kRedLotus row three buffs go in and only "0:7x3" is left, which
        // proves that the move took the other two away.
        for (const BuffUnit& buff : after.buffs) {
            // Poison that comes with blows is given by name alone, without value or turns. Other
            // values are printed with %g, which drops trailing zeros, so 0.3 stays "0.3" and 100
            // stays "100".
            text += struck && buff.kind == BfType::kPoison ? "poison"
                                                           : format("%d:%gx%d", buff.kind, buff.value, buff.duration);
            // A certain buff carries no chance: "12:0.5x10@40" acts at 40 percent, while "2:44x10"
            // is at 100.
            text += buff.chance == 100 ? " " : format("@%d ", buff.chance);
        }
        return text;
    }

    // Uses the move as the hero and returns either the refusal or the three parts joined by bars.
    // A hero who lost 300 Fp against an untouched foe gives "fp-300 " + "| " + "" + "| 0,0", that
    // is "fp-300 | | 0,0".
    static std::string outcomeOf(int move) {
        // Has to be a copy taken before the move, because the live fighters are what it is
        // compared with afterwards.
        const auto before = battle().fighters;
        // An empty string means that the move was accepted. A refusal text is itself the outcome,
        // and nothing further is run or compared.
        if (std::string refusal = Magic::UseMagic(move); !refusal.empty()) return refusal;
        battle().onceGetBattleLog();
        // Only the first record is read, so a test that uses a second move in the same duel clears
        // the records beforehand.
        const MoveRecord record = me().moveRecords.front();
        // The hero is never treated as struck, so Hp that a move costs its user is always shown.
        // For the foe, a last attack move of 0 or more means that blows were dealt.
        return changes(before[0], me(), false) + "| " + changes(before[1], foe(), battle().lastAttackMove >= 0) +
               format("| %d,%d", record.activeTurns, record.cooldown);
    }

    /// The longest stretch of a line that no placeholder interrupts.
    static std::string wordingOf(int row) {
        // The told text has names where the description has placeholders, so the raw line cannot
        // be searched for as a whole.
        std::string line = Magic::GetMagicDesc(row);
        // The four placeholders become one separator: "aSBbbbKTcc" turns into "a~bbb~cc", and the
        // piece returned is "bbb".
        for (const char* token : {"SB", "SP", "KT", "ST"}) line = platform::replaceAll(line, token, "~");
        // Length is counted in bytes, and of equally long pieces the first is taken. The longest
        // piece is the least likely to match some other line by chance.
        return std::ranges::max(platform::split(line, "~"), {}, &std::string::size);
    }

    // Changes the shared item table as well as the hero's weapon. The 100 pieces matter: a row
    // that puts kCoinDart straight into the weapon slot, without wield, is refused for having too
    // few.
    static void darts() {
        Items::item_attribs[ItemId::kCoinDart].value = 10;
        wield(ItemId::kCoinDart, 100);
    }
    // Gives kVenomWorms something to work on. From this value of 50 the two rows expect 100 with
    // the unlucky roll and 50 with the lucky one, both still at 99 turns.
    static void poisoned() { battle().buff_add(Battle::kOpponent, buff(BfType::kPoison, 50, 99)); }
    static std::vector<MoveCase> cases();
};

// clang-format off
std::vector<MoveCase> SpecialMoves::cases() {
    // Level 0 keeps the skill selected for the spell but tells the threshold test to pass over it.
    const SkillNeed way{kCelestialWay, 0};
    // The leader has more inner force, fighting level and experience; both stay below level 50.
    const auto ahead = [](Fighter& leader, Fighter& behind) {
        leader[Bat::kFp] = 4000;
        behind[Bat::kFp] = 400;
        leader[Bat::kFightingLevel] = 40;
        behind[Bat::kFightingLevel] = 0;
        leader[Bat::kExperience] = 1000;
        behind[Bat::kExperience] = 0;
    };
    // Several rows come in pairs around a limit: kDeath works on a foe with 2999 Hp and is refused
    // at 3000, and kChainLightning needs 1500 Mp and is refused at 1499. The row that switches
    // kPowderKeg off follows the other rows of that move, because the flag belongs to Magic and
    // not to the duel. Keep it last when adding rows.
    return {
    {kMeteorThrow, {{kUniversalForce, 120}, {kWildWindStaff, 120}}, kLucky, "fp-300 | hp-5000 limit-5000 | 0,6", {14, 15}},
    {kMeteorThrow, {{kUniversalForce, 0}, {kWildWindStaff, 0}}, kUnlucky, "fp-300 4:0x2 | | 0,0", {14, 16}},
    {kMeteorThrow, {{kUniversalForce, 0}, {kWildWindStaff, 0}}, kLucky, "膂力不够,无法使用绝招", {}, [] { me()[Bat::kStrength] = 32; }},
    {kMeteorThrow, {{kUniversalForce, 0}, {kWildWindStaff, 0}}, 50, "fp-300 | hp-7500 limit-7500 | 0,6", {14, 15}, [ahead] { ahead(me(), foe()); }},
    {kMeteorThrow, {{kUniversalForce, 0}, {kWildWindStaff, 0}}, 50, "fp-300 | | 0,0", {14, 116}, [ahead] { ahead(foe(), me()); }},
    {kRollingThunder, {{kUniversalForce, 90}}, 5, "fp-100 1:26x10 0:2600x10 | | 0,0", {12}},
    {kRedLotus, {{kUniversalForce, 120}, {kRedLotusDoctrine, 0}}, kLucky, "limit+550 fp-100 0:7x3 | | 0,6", {13},
        [] { me().buffs = {buff(BfType::kHitUp, 7, 3), buff(BfType::kHpRegen, 7, 3), buff(BfType::kPoison, 7, 3)}; }},
    {kIceHeart, {{kSnowForce, 90}}, kLucky, "fp-100 6:1540x6 | | 0,0", {43}},
    {kIceHeart, {{kSnowForce, 0}}, kLucky, "fp-100 6:1540x6 | 17:0x3 6:1540x6 | 0,0", {}, [] { foe().buffs = {buff(BfType::kMirror, 0, 3)}; }},
    {kIceHeart, {{kSnowForce, 0}}, kLucky, "你已经在使用冰心诀了。", {}, [] { me().buffs = {buff(BfType::kDefenceUp, 1, 3)}; }},
    {kSixSnowflakes, {{kSnowForce, 90}, {kSnowSword, 90}}, kLucky, "fp-200 4:0x2 | hits5 | 0,6", {45}},
    {kSixSnowflakes, {{kSnowForce, 0}, {kSnowSword, 0}}, kLucky, "fp-200 4:0x2 | hits6 | 0,6", {45}, [] { Player::si()->lasting_tasks[Lasting::kSnowLeaderTaught] = 1; }},
    {kGodsTumble, {{kSnowForce, 150}, {kSnowGrapple, 90}}, kLucky, "fp-200 | hp-300 fp-300 4:0x6 | 6,6", {46, 47}},
    {kGodsTumble, {{kSnowForce, 0}, {kSnowGrapple, 0}}, kUnlucky, "fp-200 4:0x2 | | 0,0", {46, 48}},
    {kGodsTumble, {}, kLucky, "对手目前正自顾不暇，放手攻击吧。", {}, [] { foe().buffs = {buff(BfType::kStunned, 0, 3)}; }},
    {kThreeFlowers, {{kThreeFlowersForce, 90}}, kLucky, "fp-100 2:44x10 3:610x10 | 29:100x2 | 0,0", {5}},
    {kFallingPetals, {{kThreeFlowersForce, 120}, {kFlowerWhip, 120}}, kLucky, "fp-200 | hp-150 4:0x4 | 4,4", {7, 10}},
    {kFallingPetals, {{kThreeFlowersForce, 0}, {kFlowerWhip, 0}}, kUnlucky, "fp-200 4:0x3 | | 4,4", {7, 11}},
    {kFallingPetals, {{kThreeFlowersForce, 0}, {kFlowerWhip, 0}}, kLucky, "fp-200 | | 0,0", {7, 8}, [] { foe()[Bat::kWeapon] = ItemId::kDagger; }},
    {kWillowOrioles, {{kThreeFlowersForce, 150}, {kWillowBlade, 150}, {kPlumBlossomHand, 0}}, kLucky, "fp-200 | hits3 | 0,6", {4}},
    {kWillowOrioles, {{kThreeFlowersForce, 0}, {kWillowBlade, 0}, {kPlumBlossomHand, 0}}, kUnlucky, "fp-200 | hits1 16:0x1 | 0,6", {4}},
    {kWillowOrioles, {{kThreeFlowersForce, 0}, {kWillowBlade, 0}}, kLucky, "必须要装备一剪梅花手技能", {}},
    {kBearForm, {{kDragonElephantForce, 150}}, kLucky, "fp-100 6:450x8 1:400x8 | | 8,0", {55}},
    {kBearForm, {{kDragonElephantForce, 0}}, kLucky, "你正在使用变鹰术", {}, [] { battle().magicCd(0, kEagleForm, 1, 0); }},
    {kTigerRoar, {{kDragonElephantForce, 150}, {kTigerFist, 0}}, kLucky, "fp-150 | hp-200 4:0x6 | 6,6", {49, 50}},
    {kTigerRoar, {{kDragonElephantForce, 0}}, kUnlucky, "fp-150 4:0x2 | | 2,6", {49, 51}},

    {kFlashBolt, {{kThunderSpell, 37}, way}, kLucky, "mp-110 | hp-230 | 0,0", {82, 91}},
    {kFlashBolt, {{kThunderSpell, 0}, way}, 85, "hp-105 mp-110 | | 0,0", {82, 83}, [] { foe()[Bat::kFp] = 11000; }},
    {kFlashBolt, {}, kLucky, "你的法力不足", {}, [] { me()[Bat::kMp] = 99; }},
    {kThunderBolt, {{kThunderSpell, 37}, way}, kLucky, "mp-160 | hp-286 | 0,4", {84, 91}},
    {kPalmThunder, {{kThunderSpell, 120}, {kGuyiForce, 135}, way}, kLucky, "mp-210 | hp-380 18:75x6 | 0,8", {93, 100}},
    {kPalmThunder, {}, kLucky, "掌心雷需习的敕雷符咒的画法方可使用。", {}, [] { Player::si()->lasting_tasks[Lasting::kRunesLearned] = 0x38; }},
    {kChainLightning, {{kThunderSpell, 180}}, kLucky, "mp-2000 4:0x2 | hp-600 | 0,20", {123, 131, 125, 129}},
    {kChainLightning, {{kThunderSpell, 0}}, kUnlucky, "mp-500 4:0x2 | fp-200 | 0,20", {123, 131, 124, 129}, [] { me()[Bat::kMp] = 1500; }},
    {kChainLightning, {{kThunderSpell, 0}}, kLucky, "你的法力不足", {}, [] { me()[Bat::kMp] = 1499; }},
    {kFireBolt, {{kFireSpell, 52}, way}, kLucky, "mp-110 | hp-209 7:20x8 | 0,0", {57, 97, 63}},
    {kFireBolt, {{kFireSpell, 0}, way}, 10, "mp-110 | hp-319 | 0,0", {57, 63, 97}, [] { me().hitStreaks[0] = 2; }},
    {kFireball, {{kFireSpell, 80}}, kLucky, "mp-160 | | 0,0", {117}},
    {kTrueFire, {{kFireSpell, 120}, {kGuyiForce, 170}}, kLucky, "mp-510 | hp-400 | 0,8", {66, 67}, [] { foe()[Bat::kWeapon] = ItemId::kDagger; }},
    {kFirestorm, {{kFireSpell, 200}}, kLucky, "mp-830 | | 0,0", {118}},
    {kFirestorm, {}, kLucky, "火风暴需请教茅山祖师茅盈后方可习得。", {}, [] { Player::si()->lasting_tasks[Lasting::kRunesLearned] = 0x1f; }},
    {kIceBolt, {{kIceSpell, 45}, way}, kLucky, "mp-110 | hp-192 4:0x4 | 0,0", {69, 76}},
    {kMistDart, {{kIceSpell, 90}, way}, kLucky, "mp-210 | hp-286 | 0,4", {71, 76}},
    {kMistDart, {{kIceSpell, 0}, way}, kUnlucky, "mp-210 | | 0,4", {71, 78}},
    {kIceSwords, {{kIceSpell, 150}, way}, 75, "mp-800 4:0x2 | hp-1083 | 0,20", {126, 127, 127, 128, 129}},
    {kBlizzard, {{kIceSpell, 150}, way}, kLucky, "mp-400 | 4:0x11 | 0,8", {79, 80}},
    {kBlizzard, {{kIceSpell, 0}, way}, 40, "mp-400 | | 0,8", {79, 81}},

    {kPalmBlade, {{kPrimalForce, 105}, {kBaguaPalm, 105}}, kLucky, "fp-200 0:1100x10 1:40x10 | 15:0.3x10 | 0,0", {0}},
    {kPalmBlade, {{kPrimalForce, 135}, {kEightFormationPalm, 135}}, kLucky, "fp-200 0:1800x10 1:70x10 | 15:0.3x10 | 0,0", {0}},
    {kPalmBlade, {{kBaguaPalm, 0}}, kLucky, "必须要装备混元一气功技能", {}},
    {kTrigramBlades, {{kBaguaBlade, 105}, {kPrimalForce, 105}, {kBaguaPalm, 0}}, kLucky, "fp-300 | hits4 | 0,6", {2}},
    {kSmokeScreen, {{kNinjutsu, 90}}, kLucky, "fp-150 0:3000x10 11:100x10 | | 0,0", {19}},
    {kSmokeScreen, {{kNinjutsu, 0}}, 50, "fp-150 | | 0,0", {19, 20}},
    {kShadowDouble, {{kNinjutsu, 110}, {kLawlessFist, 0}}, kLucky, "fp-250 12:0.5x10@40 | 29:65x10@65 | 0,0", {17}},
    {kWhirlwindCuts, {{kNinjutsu, 120}, {kMapleBlade, 90}}, kLucky, "fp-300 10:1.5x1@50 4:0x2 | hits3 | 2,4", {21}},
    {kWindCleaver, {{kNinjutsu, 120}, {kMapleBlade, 120}}, kUnlucky, "fp-350 4:0x2 | hits1 16:0x1 | 2,4", {22}},
    {kShock, {{kTaijiForce, 90}, {kTaijiFist, 90}}, 4, "fp-150 | hp-100 limit-100 | 0,6", {39, 40}},
    {kShock, {{kTaijiForce, 0}, {kTaijiFist, 0}}, kLucky, "hp-100 fp-150 4:0x4 | | 0,0", {39, 114}, [] { foe()[Bat::kFp] = 4000; }},
    {kPress, {{kTaijiForce, 105}, {kTaijiFist, 105}}, 30, "fp-150 | fp-40 | 0,6", {29, 30}},
    {kPress, {{kTaijiForce, 0}, {kTaijiFist, 0}}, kUnlucky, "fp-204 | | 0,6", {29, 31}},
    {kTangledRings, {{kTaijiForce, 150}, {kTaijiFist, 150}}, kLucky, "fp-150 | 4:0x2 | 2,6", {33, 34}},
    {kYinYang, {{kTaijiForce, 180}, {kTaijiFist, 180}}, kLucky, "fp-200 0:0x4 13:0x4 | hits1 | 0,6", {115}},
    {kYinYang, {{kTaijiFist, 0}}, 1, "fp-200 0:10000x4 2:250x4 | hits1 | 0,6", {115}, [] { select(me(), kTaijiForce, 500, 500); }},
    {kEntwine, {{kTaijiForce, 120}, {kTaijiSword, 120}}, 3, "fp-100 | 4:0x7 | 0,6", {23, 24}},
    {kUnbrokenCircles, {{kTaijiForce, 120}, {kTaijiSword, 120}}, kLucky, "fp-110 0:0x10 3:0x10 | | 0,6", {26}},
    {kMoonRings, {{kTaijiForce, 180}, {kTaijiSword, 180}}, kLucky, "fp-300 | hits3 | 0,6", {28}},
    {kFormationBlades, {{kBaguaBlade, 135}, {kPrimalForce, 105}, {kEightFormationPalm, 105}}, kLucky, "fp-1000 0:0x1 4:0x2 | hits4 | 0,8", {2}},
    {kFormationBlades, {{kBaguaBlade, 0}, {kPrimalForce, 0}, {kEightFormationPalm, 0}}, kUnlucky, "fp-2000 0:450x1 4:0x2 | hits0 | 0,8", {2}},
    {kSummonEagle, {{kDragonElephantForce, 180}}, 7, "fp-250 | 7:27x12 | 0,0", {54}},
    {kEagleForm, {{kDragonElephantForce, 150}, {kEagleClaw, 0}}, kLucky, "fp-200 2:40x12 3:4000x12 | | 12,0", {52}},
    {kEagleForm, {{kDragonElephantForce, 0}}, kLucky, "你还未学过鹰爪功", {}},
    {kCrossWaltz, {{kRequiem, 105}, {kCrossSword, 105}}, kLucky, "fp-100 9:30x6 | hits1 | 0,0", {101}},
    {kCrossShudder, {{kRequiem, 120}, {kCrossSword, 120}}, kLucky, "fp-200 10:1.44x6@60 | hits1 | 0,0", {103}},
    {kTorment, {{kRequiem, 120}, {kSevenSinsSeal, 120}}, kLucky, "hp-2400 fp-300 | hp-3600 | 0,6", {106, 107}},
    {kDeath, {{kRequiem, 180}, {kSevenSinsSeal, 180}}, kLucky, "fp-500 | hp-2999 limit-10000 | 0,0", {109}, [] { foe()[Bat::kHp] = 2999; }},
    {kDeath, {{kRequiem, 0}, {kSevenSinsSeal, 0}}, kLucky, "对方血量过多，无法施法", {}, [] { foe()[Bat::kHp] = 3000; }},

    {kMightySwing, {}, kLucky, "fp-500 | hp-5000 limit-5000 | 0,0", {122, 132}},
    {kMightySwing, {}, kLucky, "你的内力不足", {}, [] { me()[Bat::kFp] = 499; }},
    {kImprison, {}, kLucky, "fp-500 | 4:0x6 | 0,0", {133, 135}},
    {kImprison, {}, kLucky, "你刚用完外功，还是先歇歇吧。", {}, [] { me().buffs = {buff(BfType::kStunned, 0, 1)}; }},
    {kPickpocket, {{kCloudThiefHand, 0}}, kLucky, "fp-200 | | 0,0", {136, 137}, [] { NPC::NPC_attrib[NpcId::kSoldier].money = 100; }},
    {kPickpocket, {{kCloudThiefHand, 0}}, 53, "fp-200 | | 0,0", {136, 138}},
    {kEightImmortals, {}, kLucky, "fp-200 | hp-700 limit-700 | 0,0", {141}, [] { battle().drunkenness = 700; }},
    {kEightImmortals, {}, kLucky, "fp-200 | | 0,0", {140}, [] { battle().drunkenness = -1; }},
    {kEightImmortals, {}, kLucky, "你现在毫无醉意，无法使用八仙过海。", {}},
    {kJudgesBrush, {{kPrisonStaff, 0}}, kLucky, "fp-500 | hits1 | 0,6", {142}},
    {kSamsara, {{kDemonForce, 225}}, kLucky, "fp-400 17:0x4 | | 0,0", {143}},
    {kUndyingKing, {{kDemonForce, 255}}, kLucky, "此绝招为被动技能!", {}, [] { Magic::Effect(0); }},
    {kWeaponCombo, {}, kLucky, "此绝招为被动技能!", {}},
    {kFistCombo, {}, kLucky, "此绝招为被动技能!", {}},
    {kPowderKeg, {}, kLucky, "hp-2000 fp-500 | hp-4000 | 0,6", {147, 148}},
    {kPowderKeg, {}, kLucky, "你刚用引爆炸药桶绝技不久，现在还不能使用外功。", {}, [] { battle().magicCd(0, kPowderKeg, 0, 1); }},
    {kPowderKeg, {}, kLucky, "绝招不可用，联网检查或反馈问题！", {}, [] { Magic::MAGIC_ENABLE[kPowderKeg] = false; }},
    {kDragonVolley, {{kColdStarThrow, 120}}, kLucky, "fp-200 30:200x100 | | 0,0", {149}, darts},
    {kDragonVolley, {{kColdStarThrow, 0}}, kLucky, "未装备暗器", {}},
    {kDragonVolley, {}, kLucky, Magic::GetMagicDesc(150), {}, [] { me().buffs = {buff(BfType::kVolley, 1, 9)}; }},
    {kPearBlossomRain, {{kColdStarThrow, 120}, {kIngenuityForce, 120}}, kLucky, "fp-500 | hp-500 | 0,8", {151, 152}, darts},
    {kPearBlossomRain, {{kColdStarThrow, 0}, {kIngenuityForce, 0}}, kLucky, "暗器数量不足", {}, [] { me()[Bat::kWeapon] = ItemId::kCoinDart; }},
    {kTrickBox, {{kIngenuityForce, 0}}, kLucky, "fp-100 | hits1 5:300x4 | 0,0", {153}},
    {kTrickBox, {{kIngenuityForce, 0}}, 6, "fp-100 | hits1 29:0x4@40 | 0,0", {159}, [] { Player::si()->ud[Ud::kBoxWeaponsLoaded] = 6; }},
    {kSpiderCord, {{kSoulBreakerWhip, 0}}, kLucky, "fp-200 | 33:1.09x4@28 | 0,10", {163, 164}},
    {kSpiderFangs, {{kSpiderHand, 0}}, kLucky, "fp-200 | hits3 poison | 2,6", {162}},
    {kVenomWorms, {{kPoisonForce, 0}}, kUnlucky, "fp-300 | 32:100x99 | 2,6", {165, 166}, poisoned},
    {kVenomWorms, {{kPoisonForce, 0}}, kLucky, "fp-300 | 32:50x99 | 2,6", {165, 167}, poisoned},
    {kPoisonSurge, {{kPoisonForce, 0}}, kUnlucky, "fp-500 | | 2,6", {168, 169}},
    };
}
// clang-format on

TEST_F(SpecialMoves, EachHasItsOwnCostEffectNarrationAndCooldown) {
    // Collects the moves seen. Several rows for a move count once, so the size at the end can be
    // compared with the number of moves.
    std::set<int> covered;
    for (const MoveCase& test : cases()) {
        SCOPED_TRACE(Magic::MAGIC_NAME[test.move]);
        covered.insert(test.move);
        prepare(test);
        EXPECT_EQ(outcomeOf(test.move), test.outcome);
        // Each search starts one byte after the start of the previous match. A row listed twice,
        // such as 127 for kIceSwords, therefore has to be told twice.
        std::size_t place = 0;
        for (const int row : test.lines) {
            place = told().find(wordingOf(row), place);
            ASSERT_NE(place++, std::string::npos) << "line " << row << " is missing from\n" << told();
        }
    }
    // Fails when a move is added without a row in the table.
    EXPECT_EQ(std::ssize(covered), MoveId::kCount);
}

// Tries each threshold from both sides with a base of 20, which makes up ten levels. For a need of
// 120, level 109 comes to 119 and is refused, while 110 comes to 120 and passes.
TEST_F(SpecialMoves, AreRefusedFreeOfChargeOneLevelShortOfWhatTheyNeed) {
    for (const MoveCase& test : cases()) {
        for (const auto& [skill, level] : test.skills) {
            // Level 0 means that the row states no threshold, so there is nothing to be one short
            // of.
            if (level == 0) continue;
            SCOPED_TRACE(Magic::MAGIC_NAME[test.move]);
            // The message names the skill, so a refusal over one of the row's other skills does
            // not pass for this one.
            const std::string tooLow = "你的" + Skill::skill_name[skill] + "修为不够";
            // Done again for each skill, so that the others are back at 200 and only the one under
            // test is low.
            prepare(test);
            select(me(), skill, level - 11, 20);
            EXPECT_EQ(Magic::UseMagic(test.move), tooLow);
            // The move is used directly, not through outcomeOf, and the queue must hold no cost or
            // effect after the refusal.
            EXPECT_TRUE(battle().pending.changes.empty());
            select(me(), skill, level - 10, 20);
            // Only this refusal has to be gone. The move may still be turned down for another
            // reason, as kUndyingKing is for being passive.
            EXPECT_NE(Magic::UseMagic(test.move), tooLow);
        }
    }
}

TEST_F(SpecialMoves, AStanceIsRefusedWhileItLasts) {
    // Kept in a variable because the iterator found below points into it.
    const std::vector<MoveCase> all = cases();
    for (const int move : {kRollingThunder, kThreeFlowers, kBearForm, kPalmBlade, kShadowDouble, kUnbrokenCircles,
                           kSummonEagle, kEagleForm, kCrossWaltz, kCrossShudder, kSamsara}) {
        // Dereferenced without a check, so each move listed above needs a row in the table.
        prepare(*std::ranges::find(all, move, &MoveCase::move));
        outcomeOf(move);
        // Without this the record of the first use, such as the 8 active turns of kBearForm, could
        // be what stops the second. Cleared, the refusal has to come from the effect that is still
        // running.
        me().moveRecords = {};
        EXPECT_EQ(outcomeOf(move), "你已经在使用" + Magic::MAGIC_NAME[move] + "了。");
    }
}

TEST_F(SpecialMoves, TheListFollowsTheForceSkillsAndTheWeapon) {
    // The moves are compared as a sequence, so their order counts. The rows vary one thing at a
    // time: the same kTaijiForce skills with bare hands, a sword or a blade, kIceSpell with and
    // without kGuyiForce, and theft in a fight and in a spar.
    const struct {
        std::vector<int> skills;
        int weapon;
        std::vector<int> moves;
        bool spar = false;
    } lists[] = {
        {{kTaijiForce, kTaijiFist, kTaijiSword}, 0, {kPress, kTangledRings, kYinYang, kShock}},
        {{kTaijiForce, kTaijiFist, kTaijiSword}, ItemId::kLongSword, {kEntwine, kUnbrokenCircles, kMoonRings}},
        {{kTaijiForce, kTaijiFist, kTaijiSword}, ItemId::kSteelBlade, {}},
        {{kPrimalForce, kBaguaBlade, kBaguaPalm}, ItemId::kSteelBlade, {kTrigramBlades, kFormationBlades}},
        {{kGuyiForce, kIceSpell}, 0, {kIceBolt, kMistDart, kBlizzard, kIceSwords}},
        {{kIceSpell}, 0, {}},
        {{kPoisonForce, kSpiderHand}, 0, {kSpiderFangs}},
        {{kPrisonStaff}, ItemId::kSteelStaff, {}},
        {{kPrisonStaff}, ItemId::kJudgeBrush, {kJudgesBrush}},
        {{kPrisonStaff}, ItemId::kSteelStaff, {kJudgesBrush}},
        {{kCloudThiefHand}, 0, {kPickpocket}},
        {{kCloudThiefHand}, 0, {}, true},
    };
    // The order of the rows matters. kPrisonStaff with kSteelStaff gives no move at first, but
    // gives kJudgesBrush once the row with kJudgeBrush has run, so something learned there lasts
    // beyond a new begin.
    for (const auto& list : lists) {
        begin(NpcId::kSoldier, list.spar);
        for (const int skill : list.skills) select(me(), skill, 200, 200);
        me()[Bat::kWeapon] = list.weapon;
        // Fills usableMoves from the selected skills and the weapon, so it has to follow both.
        Magic::Effect(Battle::kHero);
        EXPECT_EQ(me().usableMoves, list.moves);
    }
    begin();
    select(me(), kSnowForce, 200);
    // The slot holds two skills: the second force goes into the bits from 16 up, and the one
    // selected before stays in the lower half. The list must then name the moves of both.
    me()[Bat::kForceSkill] |= kNinjutsu << 16;
    EXPECT_EQ(battle().getMagicDesc(Battle::kHero), "\n绝招:冰心诀 忍法影分身 忍法烟幕术 ");
}

TEST_F(SpecialMoves, AChargedSpellIsReleasedNextTurnAndStaysChargedAfterAMiss) {
    // Only the skills and the rolls of this row are used. The expected text and lines are never
    // looked at.
    prepare({kFirestorm, {{kFireSpell, 0}, {kCelestialWay, 0}}, kUnlucky, "", {}});
    outcomeOf(kFirestorm);
    // The first use only charges the spell, and two turns pass before the hero acts again and
    // releases it.
    passTurn();
    passTurn();
    battle().PlayerActive();
    EXPECT_EQ(foe()[Bat::kFp], 1000);
    // A miss must not use up the charge.
    EXPECT_EQ(me().charge.move, kFirestorm);

    // Gives the hero another go at once, with the same charge and a lucky roll.
    battle().actingSide = Battle::kHero;
    fixRolls(kLucky);
    // In whole numbers the sum below is 197 + 10 + 136 = 343, and half of that is 171.
    battle().PlayerActive();
    // Half the target's maximum, and half of 2170 / 11 + 10 + 1500 / 11.
    EXPECT_EQ(foe()[Bat::kHp], 10000 - 5000 - 171);
    // A hit does use up the charge, so the spell is not released again.
    EXPECT_EQ(me().charge.move, MoveId::kNone);
}

TEST_F(SpecialMoves, TheBrushStrikesOutOneSkillAFight) {
    prepare({kJudgesBrush, {{kPrisonStaff, 0}}, 2, "", {}});
    // Three skills to choose from, so the test can tell which one is struck out and that the
    // others remain.
    for (const int skill : {kTaijiFist, kTaijiForce, kCraneStep}) select(foe(), skill, 100);
    outcomeOf(kJudgesBrush);
    EXPECT_TRUE(told().ends_with("对手的「鹤翔身法」被判官挥笔划去，将无法施展。\n")) << told();
    // Lifts the cooldown of 6, so that the second use is limited by the once-a-fight rule and not
    // by the record.
    me().moveRecords = {};
    outcomeOf(kJudgesBrush);
    EXPECT_EQ(foe()[Bat::kDodgeSkill], Bat::kNoSkill);
    // The second use must leave the remaining skills alone.
    EXPECT_EQ(foe()[Bat::kForceSkill], kTaijiForce);
}

TEST_F(SpecialMoves, TheftIsCappedSucceedsOnceAndNeverPaysTheHeroForTheOpponentsSkill) {
    begin();
    fixRolls(kLucky);
    // Starting from nothing, the money at the end is exactly what the thefts brought in.
    Player::si()->money = 0;
    NPC::NPC_attrib[NpcId::kSoldier].money = 100000;
    // Both sides get the skill, so a payment to the hero on the opponent's account would show.
    for (Fighter& fighter : battle().fighters) select(fighter, kCloudThiefHand, 300);
    // Checked before the hero succeeds, since a zero after that could also come from the rule of
    // one success.
    EXPECT_EQ(battle().doMagic45Check(Battle::kOpponent), 0);
    // The result is the loss of the one robbed, hence the minus sign; the hero gains the same
    // amount. Of a purse of 100000 only 30000 can be taken.
    EXPECT_EQ(battle().doMagic45Check(Battle::kHero), -30000);
    EXPECT_EQ(battle().doMagic45Check(Battle::kHero), 0);
    EXPECT_EQ(Player::si()->money, 30000);
}

TEST_F(SpecialMoves, TheKeyIsStolenOnceAndThenThereIsOnlyThePurse) {
    const int key = NPC::NPC_drop_hidden_item.front().loot[0].item;
    // The hero's bag carries over from the first fight to the second. The first theft yields the
    // key, and with the key owned the second yields money, so the count stays at 1.
    for (const char* haul : {"暗器房钥匙", "金钱"}) {
        begin(NpcId::kTangHuaiyi);
        select(me(), kCloudThiefHand, 300);
        fixRolls(kLucky);
        outcomeOf(kPickpocket);
        EXPECT_TRUE(told().ends_with(haul + std::string("收入囊中。\n"))) << told();
        EXPECT_EQ(Player::si()->GetItemCount(key), 1);
    }
}

}  // namespace

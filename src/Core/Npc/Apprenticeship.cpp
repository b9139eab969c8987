/*
 * Decides whether a master takes the hero as a disciple, and enters the hero in his sect if so.
 * Each master is a row of kMasters with his conditions, and Apprentice walks them in order until
 * one fails. A failed condition ends the talk with its own refusal; otherwise the acceptance is
 * spoken, then the kowtow, and becomeDisciple writes the sect and the teacher. The master travels
 * through these dialogues in UI::pre_apprentice_id, because the continuations capture nothing.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

using namespace DialogId;
using namespace SkillId;
using Test = std::function<bool(const Player&)>;

// One condition of a master, paired with the dialogue row he answers with when it is not met.
struct Requirement {
    Test isMet;
    int refusal;
};

// With an empty requirement list a master takes whoever passes the sect test in Apprentice.
struct Master {
    int npc;
    int acceptance;
    std::vector<Requirement> requirements;  ///< In the order he tests them.
};

/// `measure` is a field or a getter of the hero.
Test atLeast(int least, auto measure) {
    // std::invoke reads a data member and calls a member function alike, so &Player::fp_level and
    // &Player::GetForce both fit here. The limit itself passes: atLeast(22, ...) accepts 22.
    return [=](const Player& hero) { return std::invoke(measure, hero) >= least; };
}

Test level(int least, int skill) {
    // Counts the level of this one skill, with no help from a basic skill.
    return [=](const Player& hero) { return hero.GetSkillLevel(skill) >= least; };
}

Test level(int least, int skill, int base) {
    // Counts half of the basic skill as well, through GetSkillTypeLevel. That function looks up
    // the hero itself, which is why the parameter has no name.
    return [=](const Player&) { return UI::GetSkillTypeLevel(skill, base) >= least; };
}

bool isWoman(const Player& hero) {
    // A sex of 0 is a man; every other value counts as a woman.
    return hero.sex != 0;
}
bool isMaiden(const Player& hero) {
    return isWoman(hero) && hero.married == 0;
}
bool isBeauty(const Player& hero) {
    // Both parts are needed: at least two years of played time, and a face level of 9 or more,
    // since 8 still fails.
    return hero.played_time >= 2 * Player::kMinutesPerYear && hero.SetFaceLevel() > 8;
}
bool isSimple(const Player& hero) {
    // This is an upper limit, unlike the atLeast tests: 18 passes and 19 is refused. It reads the
    // pre_savvy field and not GetSavvy.
    return hero.pre_savvy < 19;
}
bool isOfTangFamily(const Player& hero) {
    // Compares just the beginning of the name, so whatever follows the surname is free.
    return hero.player_name.starts_with("唐");
}
bool passedTheElders(const Player& hero) {
    // One bit for each of four elders, and all must be set: 0x7 fails, while 0xf passes, as does
    // 0x1f because higher bits are masked off.
    constexpr int kAllFour = 0xf;
    return (hero.ud[Ud::kEldersBeaten] & kAllFour) == kAllFour;
}

// clang-format off
const std::vector<Master> kMasters = {
    {NpcId::kShangBaozhen, kBaguaFirstAccepts, {}},
    {NpcId::kShangJianming, kBaguaSecondAccepts, {
        {atLeast(500, &Player::fp_level), kBaguaNeedsForce},
        {level(75, kPrimalForce, kBasicForce), kBaguaNeedsForceSkill},
        {level(75, kBaguaBlade, kBasicBlade), kBaguaNeedsBlade}}},
    {NpcId::kWangWeiyang, kBaguaLeaderAccepts, {
        {atLeast(800, &Player::fp_level), kBaguaNeedsForce},
        {level(150, kPrimalForce, kBasicForce), kBaguaNeedsForceSkill},
        {level(150, kBaguaBlade, kBasicBlade), kBaguaLeaderNeedsBlade}}},

    {NpcId::kGrannyPing, kFlowerFirstAccepts, {
        {isWoman, kFlowerWomenOnly}}},
    {NpcId::kTangWanci, kFlowerSecondAccepts, {
        {isWoman, kFlowerWomenOnly},
        {level(75, kPlumBlossomHand, kBasicFist), kFlowerNeedsFist}}},
    {NpcId::kSangQinghong, kFlowerSecondAccepts, {
        {isWoman, kFlowerWomenOnly},
        {level(90, kPlumBlossomHand, kBasicFist), kFlowerNeedsFist}}},
    {NpcId::kLiQingzhao, kFlowerLeaderAccepts, {
        {isWoman, kFlowerWomenOnly},
        {level(100, kLiteracy), kFlowerNeedsLiteracy},
        {isBeauty, kFlowerNeedsLooks},
        {atLeast(1000, &Player::fp_level), kFlowerNeedsForce}}},

    {NpcId::kElderFang, kLotusAccepts, {}},
    {NpcId::kYuHongru, kLotusAccepts, {
        {level(180, kUniversalForce, kBasicForce), kLotusNeedsForceSkill},
        {atLeast(30, &Player::GetForce), kLotusNeedsStrength}}},

    {NpcId::kTengwangwan, kNinjaAccepts, {}},
    {NpcId::kHuaShilang, kNinjaAccepts, {
        {level(90, kLawlessFist, kBasicFist), kNinjaNeedsTraining}}},
    {NpcId::kHeZhongyang, kNinjaLeaderAccepts, {
        {level(180, kNinjutsu, kBasicForce), kNinjaNeedsTraining},
        {atLeast(22, &Player::GetForce), kNinjaNeedsStrength}}},

    {NpcId::kTaoistCangyue, kTaijiAccepts, {}},
    {NpcId::kTaoistGusong, kTaijiAccepts, {}},
    {NpcId::kTaoistQingxu, kTaijiLeaderAccepts, {
        {atLeast(1500, &Player::fp_level), kTaijiNeedsForce},
        {level(180, kTaijiForce, kBasicForce), kTaijiNeedsForceSkill},
        {level(150, kTaijiFist, kBasicFist), kTaijiNeedsFist},
        {atLeast(28, &Player::GetSavvy), kTaijiNeedsSavvy}}},

    {NpcId::kSnowInstructor, kSnowFirstAccepts, {
        {atLeast(22, &Player::GetAgility), kSnowNeedsAgility}}},
    {NpcId::kFengWanjian, kSnowSecondAccepts, {
        {atLeast(23, &Player::GetAgility), kSnowNeedsAgility},
        {level(60, kSnowForce, kBasicForce), kSnowNeedsForceSkill}}},
    {NpcId::kBaiRuide, kSnowLeaderAccepts, {
        {atLeast(1200, &Player::fp_level), kSnowNeedsForce},
        {atLeast(32, &Player::GetAptitude), kSnowNeedsAptitude}}},

    {NpcId::kHuaTuo, kBeastFirstAccepts, {
        {isSimple, kBeastTooClever}}},
    {NpcId::kCrocodileGod, kBeastSecondAccepts, {
        {level(60, kFiveAnimalsStep), kBeastNeedsAnimalPlay}}},
    {NpcId::kNakelulu, kBeastLeaderAccepts, {
        {level(110, kFiveAnimalsStep), kBeastNeedsMoreTraining},
        {level(165, kDragonElephantForce, kBasicForce), kBeastNeedsMoreTraining},
        {level(165, kCrocodileBlade, kBasicBlade), kBeastNeedsMoreTraining},
        {level(165, kTigerFist, kBasicFist), kBeastNeedsMoreTraining}}},

    {NpcId::kGeHong, kMaoshanFirstAccepts, {
        {atLeast(28, &Player::pre_savvy), kMaoshanTooDull}}},
    {NpcId::kMasterLiusun, kMaoshanSecondAccepts, {
        {atLeast(28, &Player::GetSavvy), kMaoshanTooDull},
        {level(80, kCelestialWay, kLiteracy), kMaoshanNeedsDoctrine}}},
    {NpcId::kMaoYing, kMaoshanLeaderAccepts, {
        {atLeast(40, &Player::GetSavvy), kMaoshanNeedsLearning},
        {atLeast(1200, &Player::mp_level), kMaoshanNeedsMana}}},

    {NpcId::kJige, kChaosFirstAccepts, {}},
    {NpcId::kAlucard, kChaosSecondAccepts, {
        {level(100, kRequiem), kNeedsSectForceSkill},
        {level(80, kRevelation), kChaosNeedsRevelation}}},
    {NpcId::kDracula, kChaosLeaderAccepts, {
        {atLeast(800, &Player::GetHPMax), kChaosNeedsHealth}}},

    {NpcId::kTangWuying, kTangFirstAccepts, {
        {isOfTangFamily, kTangNeedsSurname}}},
    {NpcId::kTangAotian, kTangLeaderAccepts, {
        {passedTheElders, kNeedsSectForceSkill}}},

    {NpcId::kGrannyToad, kVenomFirstAccepts, {
        {isWoman, kVenomWomenOnly},
        {atLeast(38, &Player::GetAptitude), kVenomNeedsAptitude}}},
    {NpcId::kLanFenghuang, kVenomLeaderAccepts, {
        {isMaiden, kVenomMaidensOnly},
        {level(120, kPoisonForce), kVenomNeedsForceSkill},
        {level(150, kScarletPalm), kVenomNeedsFist}}},
};
// clang-format on

void becomeDisciple(int /*unused*/) {
    UI::RepaintMap();
    // Sect and teacher are set together, and the sect comes from the master's own attributes, so
    // the two cannot disagree.
    Player::si()->class_id = NPCINFO::NPC_attribute[UI::pre_apprentice_id].class_id;
    Player::si()->teacher_id = UI::pre_apprentice_id;
}

}  // namespace

void UI::Apprentice(int master) {
    // Must come first, because master is used as an index into NPC_attribute just below.
    if (!NPC::isValid(master)) return;
    const Player& hero = *Player::si();
    RepaintMap();
    // A hero without a sect may ask anybody, and a member may ask the masters of his own sect. A
    // master of another sect is turned down here, before his requirements are looked at.
    if (hero.class_id != SectId::kNone && hero.class_id != NPCINFO::NPC_attribute[master].class_id)
        return ShowDialog(kAlreadyHasSect);

    // Set even when a refusal follows. becomeDisciple reads it after both the acceptance and the
    // kowtow have been shown.
    pre_apprentice_id = master;
    const auto asked = std::ranges::find(kMasters, master, &Master::npc);
    // A character without a row in kMasters says nothing; the map has merely been repainted.
    if (asked == kMasters.end()) return;
    // The first unmet requirement picks the refusal, so the order in the table decides what the
    // hero hears. A man who asks Li Qingzhao hears that she takes women, whatever else he lacks.
    for (const Requirement& requirement : asked->requirements)
        if (!requirement.isMet(hero)) return ApprenticeWords(requirement.refusal);
    ApprenticeWords(asked->acceptance, [](int) { ApprenticeWords(kKowtowToMaster, becomeDisciple); });
}

void UI::ApprenticeWords(int row, const Continuation& cont) {
    // $o in the text stands for the name of the character being talked to, taken from the shared
    // npc_name.
    DrawDialog(platform::replaceAll(readDialogText(row), "$o", npc_name), cont);
}

int UI::GetSkillTypeLevel(int skill, int baseSkill) {
    const Player& hero = *Player::si();
    // The half is rounded down: skill 60 with basic skill 30 or 31 gives 75, but with 29 it gives
    // 74 and misses a limit of 75. The sum is made in 64 bits and then brought into the range of
    // an int, so large levels cannot wrap around.
    return saturate(std::int64_t{hero.GetSkillLevel(skill)} + hero.GetSkillLevel(baseSkill) / 2);
}

// The three dungeons and the online duel: one fight a day against a boss, paid and ranked by the damage dealt.
#include <algorithm>
#include <array>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Vesk.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/ComExt.h"
#include "Online/Daily/DragonPort.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

// One row ties together the record and ranking type, the map, the boss and the rewards of a
// challenge, so that any of the first three can serve as the key to the rest.
struct Challenge {
    int type;
    int map;
    int boss;
    /// The online parameter of its rewards: damages from the highest down, a ";", and the items for each.
    const char* parameter;
    // Used when the service's text does not split into two halves, as when it sends none.
    const char* usualRewards;
};

// Must differ from every real map's id, since `LoadMap_preProcess` uses it to keep the duel out of
// its search.
constexpr int kNoMap = -1;
// The first three rows stand in the order of the dungeon menu, whose index `enterDungeon` uses
// directly. In each text the number of thresholds must equal the number of rewards, or nothing is
// paid.
constexpr auto kChallenges = std::to_array<Challenge>({
    {MTTDType::kDesert, MapId::kDesert, NpcId::kPaiyuanPatriarch, "pysprwd",
     "1000000,500000,100000,50000,10000,5000,0;285:7,285:6,285:5,285:4,285:3,285:2,285:1"},
    {MTTDType::kStarMine, MapId::kStarMine, NpcId::kStarBeast, "xlsrwd",
     "500000,300000,80000,10000,2000,0;287:6,287:5,287:4,287:3,287:2,287:1"},
    {MTTDType::kBlackRuins, MapId::kBlackRuins, NpcId::kBlackRockMonster, "qhsrwd",
     "1000000,500000,100000,50000,10000,5000,1000,0;286:8,286:7,286:6,286:5,286:4,286:3,286:2,286:1"},
    {MTTDType::kDuel, kNoMap, NpcId::kContender, "biwurwd",
     "1000000,500000,100000,50000,10000,5000,1000,0;"
     "286:6|287:4,286:5|287:3,286:4|287:2,286:4|287:1,286:3|287:1,286:2|287:1,286:2|287:0,286:1|287:0"},
});

// Bit 2 of 255 is set, so the dungeons are open unless the service says otherwise; the duel has
// its own parameter and can be closed separately.
constexpr daily::Switch kDungeonSwitch{"mttd_sw", 255, 2};
constexpr daily::LowestBuild kDungeonBuild{"mttd_bud", 126};
constexpr daily::Switch kDuelSwitch{"biwu_sw", 15, 1};
constexpr daily::LowestBuild kDuelBuild{"biwu_bud", 150};

// Boss fights are cut off at this step, so the damage dealt until then is what counts, not a
// victory.
constexpr int kLastStep = 30;
constexpr int kBossHpMax = 10000;
constexpr const char* kAlreadyFought = "今天已攻打，明天再来吧";

/// The boss's HP when the present fight began.
int g_bossHpAtStart = 0;

// Searches by whichever field is given, such as `&Challenge::boss`. The answer points into the
// constant table, so it stays valid, and is null when no row matches.
const Challenge* findChallenge(int Challenge::*field, int value) {
    const auto* found = std::ranges::find(kChallenges, value, field);
    return found != kChallenges.end() ? found : nullptr;
}

bool isBoss(int npc) {
    return findChallenge(&Challenge::boss, npc) != nullptr;
}

bool isFightingBoss() {
    return Battle::sBattle && isBoss(Battle::sBattle->opponentId);
}

bool wasRunToday(int type) {
    // Not a test for equality: with day 3000 on record, a clock that says 2999 still counts the
    // run as done.
    return NetTaskExt::p_getLastMTTDDays(type) >= NetTaskExt::p_getFactDaysForm2017();
}

// Stops at the first condition that fails, so the player reads one refusal.
bool admits(const daily::Switch& opening, const daily::LowestBuild& build) {
    return daily::admitsFighter("无法进入副本") && daily::require(opening.isOn(), "副本服务暂时关闭") &&
           daily::require(build.isMet(), "旧版本无法进入副本，请更新");
}

// Pays the first tier that the damage reaches, which is why thresholds must fall from left to
// right. With the desert's usual rewards a damage of 120000 misses 1000000 and 500000 but reaches
// 100000, the third tier, and earns "285:5". A damage below the last threshold earns nothing, as
// when the boss ends with more HP than he began with.
daily::ItemCounts rewardFor(const Challenge& challenge, int damage) {
    std::vector<std::string> halves = platform::split(DataSync::online_getString(challenge.parameter, ""), ";");
    if (halves.size() < 2) halves = platform::split(challenge.usualRewards, ";");
    const std::vector<std::string> thresholds = platform::split(halves[0], ",");
    const std::vector<std::string> rewards = platform::split(halves[1], ",");
    if (thresholds.size() != rewards.size()) return {};
    for (std::size_t tier = 0; tier < thresholds.size(); ++tier)
        if (damage >= platform::leadingInteger(thresholds[tier])) return daily::parseItemCounts(rewards[tier]);
    return {};
}

void enterDungeon(int entry) {
    const Challenge& dungeon = kChallenges.at(entry);
    // The limit of one run a day holds for the dungeons only while the service sends a positive
    // "mttd_rank"; the duel checks it without that condition.
    const bool barred = DataSync::online_getInt("mttd_rank", 0) > 0 && wasRunToday(dungeon.type);
    if (daily::require(!barred, kAlreadyFought)) KTLR::Map::si()->arriveAt(dungeon.map);
}

void startDuel() {
    if (!daily::require(!wasRunToday(MTTDType::kDuel), kAlreadyFought)) return;
    NPC::ResetData(NpcId::kContender);
    // The contender is a single character whose name is overwritten for each duel, so it has to be
    // in place before the battle opens.
    NPC::NPC_names[NpcId::kContender] = DataSync::app_parmas("biwu_name", "肉山");
    UI::npc_image_id = ImageId::kFatBrawler;
    UI::EnterBattle(NpcId::kContender);
}

}  // namespace

void NetTaskExt::Show_Daliy_MTTD() {
    constexpr int kMenuX = 26;
    if (admits(kDungeonSwitch, kDungeonBuild))
        daily::showMenu({"派元荒漠", "星灵矿场", "黑石废墟"}, kMenuX, enterDungeon);
}

void NetTaskExt::Show_OnlineBiwuMenu() {
    if (!admits(kDuelSwitch, kDuelBuild)) return;
    // The day's limit is tested inside `startDuel`, so the ranking can still be opened after the
    // fight.
    daily::showMenu({"比武", "榜单"}, KTLR::Map::si()->hitX,
                    [](int entry) { entry == 0 ? startDuel() : Show_MTTD_Rank(MTTDType::kDuel); });
}

// Answers false for an opponent who is no challenge's boss, and then changes nothing.
bool NetTaskExt::Daliy_MTTD_End(int npc) {
    const Challenge* challenge = findChallenge(&Challenge::boss, npc);
    if (challenge == nullptr) return false;
    // Worked out now and captured by value, because the battle may be gone when the delayed call
    // runs. A boss who started with 900000 HP and has 780000 left took 120000.
    const int damage = g_bossHpAtStart - Battle::sBattle->getHp(Battle::kOpponent);
    // The board opens once the battle has left the screen.
    Vesk::VeskDelay(0.001F, [damage, type = challenge->type](int) { p_show_MTTD_reward(damage, type); });
    // Marks the boss dead even when he survived the last step. `LoadMap_preProcess` decides anew
    // from the day's record whether he stands on the map.
    KTLR::Map::SetNPCDead(npc, 1);
    return true;
}

void NetTaskExt::p_show_MTTD_reward(int damage, int type) {
    constexpr int kHeaderY = 32;
    constexpr int kRows = 4;
    const Challenge* challenge = findChallenge(&Challenge::type, type);
    // An unknown type is paid by the star mine's table, while its day and its ranking are still
    // kept under its own number.
    if (challenge == nullptr) challenge = findChallenge(&Challenge::type, MTTDType::kStarMine);
    // The run is recorded before the reward and the upload, so a failed connection does not grant
    // a second one.
    p_setLastMTTDDays(type, p_getFactDaysForm2017());
    const std::string items = daily::grantItems(rewardFor(*challenge, damage));
    const std::string title =
        platform::format("本次战斗打出%d点伤害，奖励\n%s\n伤害排行榜：", damage, items.empty() ? "无" : items);
    // Opens the board at once with the reward in its title; the ranking follows when the service
    // has answered.
    Show_MTTD_Rank(type, title, kHeaderY, kRows, false);
    // The ranking is asked for only after the damage has been reported, so that it can include
    // this fight. Neither step looks at success, so the board is refreshed even when both fail.
    Online::setMTTDHurt(type, damage, [type](bool, const std::string&) {
        Online::getMTTDRank(type, 0, [](bool, const std::string&) { daily::refreshBoardAfter(0.02F); });
    });
}

// Answers true for a map that is dealt with here: the dragon port, which has its own loading, or a
// dungeon.
bool ComExt::LoadMap_preProcess(int mapId) {
    if (mapId == MapId::kGoldenDragonPort) {
        NetTaskExt::Jinlonggang_map_load();
        return true;
    }
    // Without this test an id of -1 would match the duel's row and be taken for a dungeon.
    const Challenge* dungeon = mapId != kNoMap ? findChallenge(&Challenge::map, mapId) : nullptr;
    if (dungeon != nullptr) KTLR::Map::si()->setNpcAlive(dungeon->boss, !wasRunToday(dungeon->type));
    return dungeon != nullptr;
}

// Has to run at the start of each boss fight, before any blow: `Daliy_MTTD_End` measures the
// damage from the HP noted here. Other fights leave the note untouched.
void ComExt::Battle_After_CopyData() {
    if (!isFightingBoss()) return;
    Battle::sBattle->fighters[Battle::kOpponent][Bat::kHpMax] = kBossHpMax;
    g_bossHpAtStart = Battle::sBattle->getHp(Battle::kOpponent);
}

// Also true when there is no battle at all, which spares the caller a test for null.
bool ComExt::Battle_reason_round_end() {
    return !Battle::sBattle || (isFightingBoss() && Battle::sBattle->stepCounter >= kLastStep);
}

bool ComExt::Battle_Npc_Xiqi(int npc) {
    constexpr int kPercent = 30;
    // A draw of 29 passes and one of 30 does not, which makes 30 in 100. A boss is ruled out
    // before the draw.
    return !isBoss(npc) && platform::randomBelow(100) < kPercent;
}

// Fleeing is barred from boss fights, whose end is what records the day's run and pays for the
// damage.
bool ComExt::Battle_Can_bEscape() {
    return !isFightingBoss();
}

// Bosses are kept out because their return depends on the day's record, which `LoadMap_preProcess`
// applies; reviving them by the general rule would bypass it.
bool ComExt::AutoAlive_isNpc_can_alive(int npc) {
    return npc != NpcId::kZhangZhaozhong && npc != NpcId::kWeiZhuang && !isBoss(npc) && !daily::isOfDragonPort(npc);
}

/*
 * Keeps the hero's tournament record for the year and pays out the prize. The ring level in
 * `lasting_tasks` selects one row of a prize table, and that row feeds both the text shown in a
 * preview and the goods handed over on a claim. A claim goes through the menu check, then a test
 * for bag space, then the gains, and last the clearing of the award record. An unregistered hero's
 * level, wins and losses are reset before he can enter again.
 */
#include <algorithm>
#include <array>

#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Tournament/Wulin.h"
#include "Platform/Strings.h"

namespace {

using namespace ItemId;

struct Award {
    int money;  ///< and as much experience
    int potential;
    int porridge;
    std::array<int, 4> items;  ///< 0 for none
};

/// For ring levels below 20, and then for each further ten.
constexpr Award kAwards[] = {
    {5000, 0, 5, {}},
    {10000, 0, 5, {}},
    {15000, 0, 5, {}},
    {20000, 0, 5, {}},
    {25000, 0, 5, {}},
    {30000, 0, 10, {kCloudPatternBoots}},
    {35000, 0, 10, {kCloudPatternBoots}},
    {40000, 0, 10, {kCloudPatternBoots}},
    {45000, 0, 15, {kCloudPatternBoots}},
    {50000, 0, 15, {kCloudPatternBoots, kShadowRobe}},
    {55000, 5000, 15, {kBlueCloudShoes, kShadowRobe}},
    {60000, 10000, 20, {kBlueCloudShoes, kShadowRobe}},
    {65000, 15000, 20, {kBlueCloudShoes, kShadowRobe}},
    {70000, 20000, 20, {kBlueCloudShoes, kShadowRobe}},
    {75000, 25000, 25, {kBlueCloudShoes, kTideRobe}},
    {80000, 30000, 25, {kWorldWalkerShoes, kTideRobe}},
    {85000, 35000, 25, {kWorldWalkerShoes, kTideRobe}},
    {90000, 40000, 30, {kWorldWalkerShoes, kTideRobe}},
    {95000, 45000, 30, {kWorldWalkerShoes, kMoonShadowRobe}},
    {100000, 50000, 30, {kWorldWalkerShoes, kMoonShadowRobe, kSilkwormSash}},
    {150000, 60000, 35, {kCloudChaserBoots, kMoonShadowRobe, kSilkwormSash}},
    {200000, 70000, 35, {kCloudChaserBoots, kMoonShadowRobe, kSilkwormSash}},
    {300000, 80000, 35, {kCloudChaserBoots, kSeaRainbowDress, kSilkwormSash}},
    {400000, 90000, 40, {kCloudChaserBoots, kSeaRainbowDress, kLionDragonBelt}},
    {500000, 100000, 50, {kCloudChaserBoots, kSeaRainbowDress, kLionDragonBelt, kTaixuanScripture}},
};

constexpr int kNotRegistered = 2;
constexpr int kLevelsPerTitle = 5;

const Award& awardFor(int ringLevel) {
    // The first two tens share a row, so the quotient is held at 1 or more before it becomes an
    // index. Level 15 gives row 0, level 37 gives 3 - 1 = 2 and 15000 money, and level 250 or
    // above stays on the last row.
    return kAwards[std::clamp<int>(ringLevel / 10, 1, std::size(kAwards)) - 1];
}

// Lists each porridge as an entry of its own, because the payout gains one item per entry. Level
// 60 yields one pair of boots and ten porridges, eleven entries in all.
std::vector<ItemGain> piecesOf(const Award& award) {
    std::vector<ItemGain> pieces;
    for (const int item : award.items)
        if (item != 0) pieces.push_back({item});
    pieces.insert(pieces.end(), award.porridge, {kLabaPorridge});
    return pieces;
}

std::string describe(const Award& award) {
    constexpr int kItemsOnFirstLine = 3;
    std::string text = platform::format("本届大会你获得奖励：\n金钱：%d\n经验：%d\n", award.money, award.money);
    if (award.potential > 0) text += platform::format("潜能：%d\n", award.potential);
    text += "物品：";
    // Stops at the first 0, so a row's items must stand at the front of its array.
    for (int i = 0; i < std::ssize(award.items) && award.items[i] != 0; ++i) {
        text += Items::item_names[award.items[i]] + "，";
        // Breaks the line after the third item and again after a fourth, so the porridge then
        // starts a line of its own.
        if (i + 1 >= kItemsOnFirstLine) text += "\n" + std::string(13, ' ');
    }
    return text + platform::format("%s×%d", Items::item_names[kLabaPorridge], award.porridge);
}

}  // namespace

bool Wulin::hasAward() {
    // The record also counts the current run of wins on top of `kAwardWaits`, hence the comparison
    // with "at least" and not with equality.
    return Player::si()->lasting_tasks[Lasting::kTournamentAward] >= kAwardWaits;
}

// The entry record is compared with the current year count, so a registration lapses by itself
// when the year changes.
bool Wulin::isRegisteredThisYear() {
    return Player::si()->lasting_tasks[Lasting::kTournamentEntry] == Player::si()->yearsPlayed();
}

void Wulin::p_tryResetNotJoin() {
    constexpr int kVeteranLevel = 300;
    constexpr int kVeteransStart = 60;
    // A registered hero keeps his level and results, which makes repeated calls within a
    // tournament harmless.
    if (isRegisteredThisYear()) return;
    auto& record = Player::si()->lasting_tasks;
    record[Lasting::kTournamentEntry] = kNotRegistered;
    // Reads the best level ever reached, which this reset leaves alone: a best of 300 starts the
    // hero at 60, a best of 299 at 0.
    record[Lasting::kRingLevel] = record[Lasting::kBestRingLevel] >= kVeteranLevel ? kVeteransStart : 0;
    record[Lasting::kTournamentWins] = record[Lasting::kTournamentLosses] = 0;
}

void Wulin::OnGetAwardMenu() {
    if (!hasAward()) return UI::Tell("你的奖励似乎已经领取过了");
    // An award left from an earlier tournament can still be claimed while a new one is open, as
    // long as the hero has not registered for it.
    if (isRegisteredThisYear() && task::isTournamentOpen()) return UI::Tell("比赛还没有结束，等结束了再来吧！");
    try_push_award(false);
}

std::string Wulin::try_push_award(bool preview) {
    Player& hero = *Player::si();
    const Award& award = awardFor(hero.lasting_tasks[Lasting::kRingLevel]);
    if (preview) return describe(award);
    const std::vector<ItemGain> pieces = piecesOf(award);
    // All pieces are tested together before the first is gained. A full bag therefore changes
    // nothing, and the award stays waiting for another try.
    if (hero.canGainItems(pieces) < 0) {
        UI::Tell("你的背包已经放不下本次大会的奖励，请腾出背包，重新领取奖励！");
        return "获取数据错误";
    }
    for (const ItemGain& piece : pieces) hero.GainOneItem(piece.id);
    addSaturating(hero.money, award.money);
    addSaturating(hero.exp, award.money);
    addSaturating(hero.potential, award.potential);
    // Marks the award as taken and also wipes the run of wins stored in the same number.
    hero.lasting_tasks[Lasting::kTournamentAward] = 0;
    // Ends the registration once the tournament is over; during an open one the entry stays as it
    // was.
    if (!task::isTournamentOpen()) hero.lasting_tasks[Lasting::kTournamentEntry] = kNotRegistered;
    std::string text = describe(award);
    UI::DialogBxExt(text, BoxKind::kFrameless, false, 0, 0);
    return text;
}

void Wulin::OnViewMenu(int entry) {
    // The longest line of prizes needs a box a little wider than the usual one.
    if (entry != 0) return UI::DialogBx(try_push_award(true), UI::TITLE_X, 8);
    const auto& record = Player::si()->lasting_tasks;
    const int level = record[Lasting::kRingLevel];
    // Five levels share a title: level 23 gives index 4. Levels past the list keep its last title.
    const char* title = chenghao[std::clamp<int>(level / kLevelsPerTitle, 0, std::size(chenghao) - 1)];
    UI::Tell(platform::format("比武等级：%d级\n获胜场数：%d次\n失败场数：%d次\n比武评价：%s", level,
                              record[Lasting::kTournamentWins], record[Lasting::kTournamentLosses], title));
}

/*
 * Runs the bank counter: talking to the banker opens a menu that shows the account, takes a
 * deposit or pays a withdrawal, and a separate call turns elapsed seconds into interest. The
 * account is two integers in the hero's puren array, principal and interest, which the functions
 * here change through references. An offer function works out the largest amount and its callback
 * relies on that limit, so the two have to be changed together. Interest is earned on the
 * principal alone and is paid out first.
 */
#include <algorithm>
#include <limits>

#include "Core/Npc/NpcMenus.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/NPC.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;
using platform::format;

namespace {

int& principal() {
    return hero().puren[Puren::kBankPrincipal];
}

int& interest() {
    return hero().puren[Puren::kBankInterest];
}

// Summed in 64 bits, since principal and interest together may exceed an int.
std::int64_t balance() {
    return std::int64_t{principal()} + interest();
}

void tell(const std::string& text) {
    UI::Announce(text, UI::Refresh);
}

/// A hundredth of the maximum, cut to its leading digit.
int stepFor(int maximum) {
    constexpr int kSmallestStep = 1000;
    // A maximum of 4567890 gives 45678 here, then a unit of 10000 and a step of 40000. For 150000
    // the result is the smallest step, 1000.
    const int hundredth = maximum / 100;
    int unit = 1;
    while (hundredth / unit >= 10) unit *= 10;
    return std::max(hundredth / unit * unit, kSmallestStep);
}

void askAmount(int maximum, int initial, void (*onAmount)(int)) {
    const auto onClosed = [onAmount](int key, int amount) {
        UI::RepaintMap();
        if (!(key & Key::kConfirm)) return UI::Refresh();
        onAmount(amount);
    };
    UIUtils::ShowInputNum(maximum, initial, 30, 40, 70, onClosed, 10 * stepFor(maximum), stepFor(maximum), 1.0F);
}

// The purse is not checked here: the maximum that offerDeposit sets for the input has to keep the
// amount within it.
void deposit(int amount) {
    constexpr int kLeastDeposit = 10000;
    constexpr int kHighestPrincipal = 858993472;
    if (amount < kLeastDeposit) return UI::DrawTip("这点钱也来存，至少要10000金钱吧！");
    if (static_cast<float>(std::int64_t{principal()} + amount) > static_cast<float>(kHighestPrincipal))
        return UI::DrawTip(format("个人账户最多只能存本金%d金钱", kHighestPrincipal));
    hero().money -= amount;
    principal() += amount;
    tell(format("存入 %d 金钱", amount));
}

void withdraw(int asked) {
    // A purse holds no more than this, and what does not fit stays in the account.
    constexpr std::int64_t kFullPurse = std::numeric_limits<int>::max();
    const int amount =
        saturate(std::min<std::int64_t>(asked, kFullPurse - std::clamp<std::int64_t>(hero().money, 0, kFullPurse)));
    // With 300 of interest and 1000 asked, 300 comes out of the interest and the remaining 700 out
    // of the principal.
    const int ofInterest = std::min(amount, interest());
    interest() -= ofInterest;
    addSaturating(principal(), std::int64_t{ofInterest} - amount);
    hero().money += amount;
    tell(format("取出 %d 金钱", amount));
}

void showAccount() {
    constexpr const char* kStatement =
        "　　　　 欢迎来到平安票号！\n"
        "账面余额为：%lld 金钱\n"
        "存入本金为：%d 金钱\n"
        "获得利息为：%d 金钱\n"
        "当前利率为：%.2f%%";
    const double percent = town::Qianzhuang_get_lilv() * 100.0;
    UI::Tell(format(kStatement, balance(), principal(), interest(), percent), UI::Refresh);
}

void offerDeposit() {
    constexpr int kLeastWealth = 100000;
    if (hero().money < kLeastWealth) return tell("本钱庄100000金钱起步");
    const int maximum = saturate(hero().money);
    askAmount(maximum, stepFor(maximum), deposit);
}

void offerWithdrawal() {
    if (principal() <= 0 && interest() <= 0) return tell("你还没有存过钱呢！");
    askAmount(saturate(balance()), 0, withdraw);
}

}  // namespace

// True means that the conversation has been dealt with here; false leaves it to the caller.
bool Qixiazhen::Qianzhuang_Trade(int npc) {
    if (npc == NpcId::kYoungChef && !hero().HasItem(ItemId::kCardAlbum, ItemPlace::kBagOrBox)) {
        UI::RepaintMap();
        UI::Announce(UI::readDialogText(DialogId::kCardsNeedAlbum));
        return true;
    }
    if (npc != NpcId::kLuChangqing) return false;
    UI::RepaintMap();
    if (DataSync::online_getInt("qianzhuang", 0) == 0) {
        // His counter follows the notice, which it would otherwise cover before it is read.
        UI::Say("平安票号服务暂时关闭！", [npc] { UI::TradeWithNPC(false, NPC::CopyItemList(npc)); });
    } else {
        UI::OfferBeside({{"查询", showAccount}, {"存金", offerDeposit}, {"取金", offerWithdrawal}});
    }
    return true;
}

float town::Qianzhuang_get_lilv() {
    const bool newcomer = hero().yearsPlayed() < DataSync::online_getInt("qzagelv", 15);
    // A value of 70 becomes a rate of 0.07. The clamp below holds whatever comes from online
    // between 0.001 and 0.5.
    const int thousandths = newcomer ? DataSync::online_getInt("qzlv1", 70) : DataSync::online_getInt("qzlv2", 40);
    return static_cast<float>(std::clamp(thousandths, 1, 500)) / 1000;
}

int town::Qianzhuang_get_lilx() {
    return interest();
}

void Qixiazhen::Qianzhuang_calc_lixiin(int seconds) {
    constexpr float kSecondsPerDay = 86400;
    if (principal() < 1) return;
    // A principal of 100000 at 0.07 earns 7000 in 86400 seconds, so 60 seconds add about 4.86: 4
    // are booked as interest and 0.86 stays in tmp_lixi for the next call.
    tmp_lixi += static_cast<float>(seconds) / kSecondsPerDay * Qianzhuang_get_lilv() * static_cast<float>(principal());
    if (tmp_lixi <= 1) return;
    const int whole = saturate(tmp_lixi);
    addSaturating(interest(), whole);
    tmp_lixi -= static_cast<float>(whole);
}
